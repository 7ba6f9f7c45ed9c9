#!/usr/bin/env bash
# Renders the PNG icon from the SVG after the SVG changed (Debian's librsvg2-bin); commit both.
set -euo pipefail
cd "$(dirname "$0")"
rsvg-convert --width 256 --height 256 org.kestrelwing.Kestrelwing.svg --output org.kestrelwing.Kestrelwing.png
