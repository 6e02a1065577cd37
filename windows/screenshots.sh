#!/usr/bin/env bash
# Screenshots of the month display (with and without the ISO panel), the
# enlarged output (with and without a selection), the help window and the
# "Copied" notice, in English, German and Spanish, taken on a virtual X
# server into docs/screenshots/: at scale factor 1, and at scale factor 2
# (QT_SCALE_FACTOR=2, as on a 192 DPI screen) with the suffix _192dpi, as the
# main window's pictures are named.
# Usage: windows/screenshots.sh [build folder]   (default: build-aux)
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-$root/build-aux}"
cmake -S "$root" -B "$build" -G Ninja -DQUORVEX_BUILD_TOOLS=ON >/dev/null
cmake --build "$build" --target aux_screenshots program_text >/dev/null
shots="$root/docs/screenshots"
mkdir -p "$shots"
cd "$build/bin"
LC_ALL=C QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1600x1200x24 -dpi 96" \
  ./aux_screenshots "$shots"

# Scale factor 2: the same pictures in a folder of their own, then renamed.
scaled="$(mktemp -d)"
trap 'rm -rf "$scaled"' EXIT
LC_ALL=C QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR=2 xvfb-run -a -s "-screen 0 3200x2400x24 -dpi 96" \
  ./aux_screenshots "$scaled" | sed "s|$scaled/||"
for picture in "$scaled"/*.png; do
  name="$(basename "$picture" .png)"
  mv "$picture" "$shots/${name}_192dpi.png"
  echo "wrote $shots/${name}_192dpi.png"
done
