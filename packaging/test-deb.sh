#!/usr/bin/env bash
# Builds the .deb from a build folder, unpacks it into a temporary root and uses the programs there as
# a new user would: nothing in the user's home yet, the per-user folder made and seeded on first use.
# Usage: test-deb.sh BUILD_DIR VERSION. Exits 77 (skipped) when the Debian packaging tools are missing.
set -euo pipefail
build=$1
version=$2

for tool in cpack dpkg-deb dpkg-shlibdeps; do
  if ! command -v "$tool" >/dev/null; then
    echo "SKIPPED: $tool is not installed (Debian: cmake, dpkg, dpkg-dev)"
    exit 77
  fi
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() {
  echo "FAILED: $*"
  exit 1
}

if ! cpack --config "$build/CPackConfig.cmake" -G DEB -B "$work/out" >"$work/cpack.log" 2>&1; then
  cat "$work/cpack.log"
  fail "cpack could not build the package"
fi
deb=$(find "$work/out" -maxdepth 1 -name "kestrelwing_${version}_*.deb")
[ -f "$deb" ] || fail "no kestrelwing_${version}_*.deb in $(ls "$work/out")"

depends=$(dpkg-deb --field "$deb" Depends)
for package in libqt6core6 libqt6sql6-sqlite; do
  [[ "$depends" == *"$package"* ]] || fail "Depends lacks $package: $depends"
done

root="$work/root"
dpkg-deb --extract "$deb" "$root"
export HOME="$work/home"
export XDG_DATA_HOME="$HOME/.local/share"
cli="$root/usr/bin/kestrelwing-cli"

"$cli" --help | grep -q "^usage: kestrelwing-cli" || fail "kestrelwing-cli --help"
[ "$("$cli" --version)" = "kestrelwing-cli $version" ] || fail "kestrelwing-cli --version: $("$cli" --version)"
games=$("$cli" games) || fail "kestrelwing-cli games"
[[ "$games" == *"CA649"* ]] || fail "the catalogue lacks CA649: $games"

# The first command made the per-user folder from the seed: its settings name the Canadian game.
folder="$XDG_DATA_HOME/Kestrelwing"
for file in data/Drawbook.ini data/db.sqlite help/index.html RollMatrix/RollMatrix.sqlite; do
  [ -f "$folder/$file" ] || fail "the per-user folder lacks $file"
done
[ "$("$cli" current)" = "CA649" ] || fail "the current game of the seeded settings is $("$cli" current)"

if [ -x "$root/usr/bin/kestrelwing" ]; then
  [ "$("$root/usr/bin/kestrelwing" --version)" = "kestrelwing $version" ] || fail "kestrelwing --version"
  desktop="$root/usr/share/applications/org.kestrelwing.Kestrelwing.desktop"
  [ -f "$desktop" ] || fail "no menu entry"
  [ -f "$root/usr/share/icons/hicolor/scalable/apps/org.kestrelwing.Kestrelwing.svg" ] || fail "no icon"
  for language in pt_BR pl fr it de es; do
    [ -f "$root/usr/share/kestrelwing/translations/kestrelwing_$language.qm" ] || fail "no $language catalogue"
  done
  if command -v desktop-file-validate >/dev/null; then
    desktop-file-validate "$desktop" || fail "the menu entry is not valid"
  fi
fi
echo "package $(basename "$deb") installs and runs"
