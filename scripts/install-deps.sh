#!/usr/bin/env bash
# Installs the Debian packages the build, the tests and the program need, when any is missing.
set -euo pipefail

packages=(
  cmake g++ make pkg-config
  qt6-base-dev qt6-charts-dev libqt6opengl6-dev libqt6sql6-sqlite libxkbcommon-dev libgl-dev
  qt6-httpserver-dev qt6-websockets-dev  # kestrelwing-feed; its CMake package needs WebSockets too
  qt6-tools-dev qt6-l10n-tools  # Qt Linguist from CMake: lupdate and lrelease build the window's catalogues
  qt6-translations-l10n  # Qt's own catalogues (qtbase_*.qm), loaded beside the window's
  libgtest-dev
  poppler-utils  # pdftotext: the tests read the printed reports back
  dpkg-dev  # dpkg-shlibdeps: the .deb's dependencies (./package.sh and its test)
  libzip-dev  # BCLC publishes its results as 649.zip
  libboost-math-dev  # Boost.Math, header-only: the binomial and chi-square tails of the statistics
  file      # CPack reads the programs with it to find their dependencies
  lintian   # the package test: no lintian error or warning on the .deb
  appstream # the package test: appstreamcli validates the AppStream metadata
  man-db    # the package test: the manual pages render without a warning (man, groff)
  fonts-dejavu-core
)

missing=()
for package in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$package")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

echo "Installing: ${missing[*]}"
sudo=""
if [ "$(id -u)" -ne 0 ]; then
  sudo="sudo"
fi
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -q
$sudo apt-get install -y --no-install-recommends "${missing[@]}"
