#!/usr/bin/env bash
# Builds the .deb from a build folder and checks it as Debian's tools see it: lintian reports no
# error and no warning, the AppStream metadata and the installed tree validate, the manual pages
# render without a warning and describe every command, the release notes, the metadata and the
# pages carry the version being packed, the service unit of the feed verifies and is not enabled,
# and the bash completion completes commands, options and file names. A check whose tool is
# missing is skipped with a note (Debian packages: lintian, appstream, man-db, systemd).
# Usage: test-deb-lint.sh BUILD_DIR VERSION SOURCE_DIR. Exits 77 (skipped) when the Debian
# packaging tools are missing.
set -euo pipefail
build=$1
version=$2
source=$3

for tool in cpack dpkg-deb; do
  if ! command -v "$tool" >/dev/null; then
    echo "SKIPPED: $tool is not installed (Debian: cmake, dpkg)"
    exit 77
  fi
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() {
  echo "FAILED: $*"
  exit 1
}
skip() {
  echo "SKIPPED: $*"
}

if ! cpack --config "$build/CPackConfig.cmake" -G DEB -B "$work/out" >"$work/cpack.log" 2>&1; then
  cat "$work/cpack.log"
  fail "cpack could not build the package"
fi
deb=$(find "$work/out" -maxdepth 1 -name "kestrelwing_${version}_*.deb")
[ -f "$deb" ] || fail "no kestrelwing_${version}_*.deb in $(ls "$work/out")"
root="$work/root"
dpkg-deb --extract "$deb" "$root"
usr="$root/usr"
export HOME="$work/home"
export XDG_DATA_HOME="$HOME/.local/share"

# --- lintian: not one error or warning (its notes, "I:", are not asked for).
if command -v lintian >/dev/null; then
  if ! lintian --fail-on error,warning --tag-display-limit 0 "$deb" >"$work/lintian.log" 2>&1 ||
    grep -qE '^[EW]: ' "$work/lintian.log"; then
    cat "$work/lintian.log"
    fail "lintian reports errors or warnings"
  fi
else
  skip "lintian is not installed (Debian: lintian)"
fi

# --- The version: the release notes, the AppStream release and the manual pages name it.
changelog="$usr/share/doc/kestrelwing/changelog.gz"
[ -f "$usr/share/doc/kestrelwing/copyright" ] || fail "no copyright file"
[ -f "$changelog" ] || fail "no changelog.gz"
top=$(gzip -dc "$changelog" | head -n 1)
[[ "$top" == "kestrelwing ($version) "* ]] ||
  fail "the newest entry of packaging/changelog is not version $version: $top"
metainfo="$usr/share/metainfo/org.kestrelwing.Kestrelwing.metainfo.xml"
if [ -x "$usr/bin/kestrelwing" ]; then
  [ -f "$metainfo" ] || fail "no AppStream metadata"
  release=$(grep -m 1 -o '<release version="[^"]*"' "$metainfo" || true)
  [ "$release" = "<release version=\"$version\"" ] ||
    fail "the newest release of the AppStream metadata is not version $version: $release"
fi
pages=("$usr/share/man/man1/kestrelwing-cli.1.gz")
[ -x "$usr/bin/kestrelwing" ] && pages+=("$usr/share/man/man1/kestrelwing.1.gz")
[ -x "$usr/bin/kestrelwing-feed" ] && pages+=("$usr/share/man/man1/kestrelwing-feed.1.gz")
for page in "${pages[@]}"; do
  [ -f "$page" ] || fail "no manual page $(basename "$page")"
  gzip -dc "$page" | grep -q "^\.TH .* \"Kestrelwing $version\"" ||
    fail "$(basename "$page") does not name version $version"
done

# --- AppStream: the metadata, and the tree it describes (its menu entry is there).
if [ -f "$metainfo" ]; then
  if command -v appstreamcli >/dev/null; then
    appstreamcli validate --no-net "$metainfo" >"$work/appstream.log" 2>&1 &&
      appstreamcli validate-tree --no-net "$root" >>"$work/appstream.log" 2>&1 || {
      cat "$work/appstream.log"
      fail "appstreamcli does not accept the metadata"
    }
  else
    skip "appstreamcli is not installed (Debian: appstream)"
  fi
  # Each screenshot is one of docs/screens, at the size it is said to have.
  while read -r name width height; do
    png="$source/docs/screens/$name"
    [ -f "$png" ] || fail "the screenshot $name is not in docs/screens"
    read -r -a size <<<"$(od -An -tu1 -j16 -N8 "$png")"
    actual_width=$(((size[0] << 24) + (size[1] << 16) + (size[2] << 8) + size[3]))
    actual_height=$(((size[4] << 24) + (size[5] << 16) + (size[6] << 8) + size[7]))
    [ "$actual_width $actual_height" = "$width $height" ] ||
      fail "docs/screens/$name is ${actual_width}x$actual_height, the metadata says ${width}x$height"
  done < <(sed -n 's|.*<image type="source" width="\([0-9]*\)" height="\([0-9]*\)">https://kestrelwing.org/screens/\([^<]*\)</image>.*|\3 \1 \2|p' "$metainfo")
fi

# --- The manual pages render without a warning, and kestrelwing-cli(1) has every command.
warnings() { # page.gz: what formatting it says on standard error
  if command -v man >/dev/null; then
    LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z "$1" 2>&1 >/dev/null
  else
    gzip -dc "$1" | groff -ww -man -Tutf8 -z 2>&1
  fi
}
text() { # page.gz, width: the page as plain text
  if command -v man >/dev/null; then
    LC_ALL=C.UTF-8 MANWIDTH=$2 man -E UTF-8 -l "$1" 2>/dev/null
  else
    gzip -dc "$1" | groff -man -Tutf8 -P-cbou -rLL="$2"n 2>/dev/null
  fi | sed 's/.\x08//g'
}
if command -v man >/dev/null || command -v groff >/dev/null; then
  for page in "${pages[@]}"; do
    said=$(warnings "$page" || true)
    [ -z "$said" ] || fail "$(basename "$page") renders with warnings: $said"
  done
  # Wide enough that no synopsis wraps: each command heads a paragraph of its own.
  manual=$(text "$usr/share/man/man1/kestrelwing-cli.1.gz" 250)
  commands=$("$usr/bin/kestrelwing-cli" --help | sed -n '/^commands:/,/^$/s/^  \([a-z0-9-]*\) .*/\1/p')
  [ -n "$commands" ] || fail "kestrelwing-cli --help lists no commands"
  for command in $commands; do
    grep -qE "^ {7}$command( |$)" <<<"$manual" ||
      fail "kestrelwing-cli(1) does not describe the command $command (packaging/man/kestrelwing-cli.1)"
  done
else
  skip "neither man nor groff is installed (Debian: man-db)"
fi

# --- The feed's service unit: installed, valid, and enabled by nothing in the package.
if [ -x "$usr/bin/kestrelwing-feed" ]; then
  unit="$usr/lib/systemd/system/kestrelwing-feed.service"
  [ -f "$unit" ] || fail "no kestrelwing-feed.service"
  mkdir "$work/control"
  dpkg-deb --control "$deb" "$work/control"
  for script in preinst postinst prerm postrm; do
    if grep -qsE 'systemctl|deb-systemd-helper' "$work/control/$script"; then
      fail "the package's $script starts or enables a service"
    fi
  done
  [ ! -d "$root/etc/systemd" ] || fail "the package enables a unit: $(find "$root/etc/systemd")"
  if command -v systemd-analyze >/dev/null; then
    # Checked as installed, but with the program and its page from the unpacked package.
    mkdir "$work/units"
    sed "s|/usr/bin/kestrelwing-feed|$usr/bin/kestrelwing-feed|" "$unit" >"$work/units/kestrelwing-feed.service"
    # Only what it says of this unit counts: the host's own units are none of the package's business.
    if ! MANPATH="$usr/share/man" systemd-analyze verify "$work/units/kestrelwing-feed.service" \
      >"$work/unit.log" 2>&1 || grep -q kestrelwing-feed "$work/unit.log"; then
      cat "$work/unit.log"
      fail "systemd-analyze verify rejects kestrelwing-feed.service"
    fi
  else
    skip "systemd-analyze is not installed (Debian: systemd)"
  fi
fi

# --- The bash completion, as bash calls it: with COMP_WORDS and COMP_CWORD set.
completion="$usr/share/bash-completion/completions/kestrelwing-cli"
[ -f "$completion" ] || fail "no bash completion"
mkdir -p "$work/files/folder"
touch "$work/files/mine.sfl" "$work/files/pool.sfs" "$work/files/tickets.txt" "$work/files/draws.csv"
# Prints what completing the words offers, one a line.
offers() {
  (
    # As in the interactive shell that bash completes in.
    set +euo pipefail
    cd "$work/files"
    PATH="$usr/bin:$PATH"
    # shellcheck source=/dev/null
    source "$completion"
    COMP_WORDS=(kestrelwing-cli "$@")
    COMP_CWORD=$#
    _kestrelwing_cli
    printf '%s\n' "${COMPREPLY[@]}" | LC_ALL=C sort
  )
}
expect() { # what is offered, then the words
  local wanted=$1
  shift
  local got
  got=$(offers "$@" | paste -sd ' ')
  [ "$got" = "$wanted" ] || fail "completing 'kestrelwing-cli $*' offers '$got', not '$wanted'"
}
expect "filter" fi
expect "tickets" tic
expect "add prizes report" tickets ""
expect "--draw --draws" tickets add --dra
expect "tickets.txt" tickets add --in t
expect "print-result" pr
expect "--app-dir" --app
expect "folder" --app-dir ""
expect "filter" --app-dir folder fi
expect "--filters" filter --fil
expect "--game --help --in --out" filter --filters mine.sfl --
expect "folder mine.sfl" filter --filters ""
expect "tickets.txt" filter --in t
expect "tickets.txt" filter --in = t
expect "folder pool.sfs" coverage --pool-file ""
expect "63 64 65" select --wheel ""
expect "random random-draws" select --mode ran
expect "draws.csv folder" import ""
offers "" | grep -qx games || fail "completing 'kestrelwing-cli ' does not offer games"

echo "package $(basename "$deb") passes lintian and the checks of its metadata, pages, unit and completion"
