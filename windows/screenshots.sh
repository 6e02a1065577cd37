#!/usr/bin/env bash
# Screenshots of the month display (with and without the ISO panel), the
# enlarged output and the help window, in English and German, taken on a
# virtual X server into docs/screenshots/.
# Usage: windows/screenshots.sh [build folder]   (default: build-aux)
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-$root/build-aux}"
[ -d "$build" ] || cmake -S "$root" -B "$build" -G Ninja >/dev/null
cmake --build "$build" --target aux_screenshots program_text >/dev/null
mkdir -p "$root/docs/screenshots"
cd "$build/bin"
LC_ALL=C QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1600x1200x24 -dpi 96" \
  ./aux_screenshots "$root/docs/screenshots"
