#!/usr/bin/env bash
# qvx --batch --output text, tsv and json on the same lines, one job: a
# million random CE dates converted into ISO week dates (the input of
# cli/bench/run), and 300,000 days between two random dates of 1900 to 2100
# with --no-weekends and a few holidays. The best of the rounds, the three
# taken by turns, and each format's time over the text's.
#
#   bash cli/bench/output.sh          builds qvx (Release) into build-qvx-bench/
#   QVX=/path/to/qvx bash cli/bench/output.sh
#   ROUNDS=7   (the default)
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
repo=$(cd "$here/../.." && pwd)
rounds=${ROUNDS:-7}

if [ -z "${QVX:-}" ]; then
  cmake -S "$repo" -B "$repo/build-qvx-bench" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DQUORVEX_BUILD_TESTS=OFF -DQUORVEX_BUILD_BENCH=OFF >/dev/null
  cmake --build "$repo/build-qvx-bench" --target qvx >/dev/null
  QVX=$repo/build-qvx-bench/bin/qvx
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

civil='function fl(x) { return x < 0 && x != int(x) ? int(x) - 1 : int(x) }
  function civil(z,   era, doe, yoe, doy, mp, d, m, y) {
    z += 719468; era = fl(z / 146097); doe = z - era * 146097
    yoe = fl((doe - fl(doe / 1460) + fl(doe / 36524) - fl(doe / 146096)) / 365)
    y = yoe + era * 400; doy = doe - (365 * yoe + fl(yoe / 4) - fl(yoe / 100))
    mp = fl((5 * doy + 2) / 153); d = doy - fl((153 * mp + 2) / 5) + 1
    m = mp < 10 ? mp + 3 : mp - 9; if (m <= 2) y++
    return sprintf("%04d-%02d-%02d", y, m, d) }'
awk "$civil"' BEGIN { srand(1601); lo = -134774; hi = 776140
    for (i = 0; i < 1000000; i++) printf "%s\t\t\n", civil(lo + int(rand() * (hi - lo + 1))) }' \
  > "$work/conversions.txt"
awk "$civil"' BEGIN { srand(1900); lo = -25567; hi = 47481
    for (i = 0; i < 300000; i++)
      printf "%s\t\t%s\n", civil(lo + int(rand() * (hi - lo + 1))), civil(lo + int(rand() * (hi - lo + 1))) }' \
  > "$work/between.txt"
printf '2024-12-24 Eve\n2024-12-25\n2024-12-26\n--01-01 New Year\n' > "$work/holidays.txt"

now() { date +%s.%N; }
run() {  # label, input, qvx arguments...
  local label=$1 input=$2
  shift 2
  local text= tsv= json=
  for _ in $(seq "$rounds"); do
    for format in text tsv json; do
      local t0 t1 t
      t0=$(now)
      "$QVX" --batch --jobs 1 --output "$format" "$@" < "$input" > /dev/null 2>&1 || true
      t1=$(now)
      t=$(awk -v a="$t0" -v b="$t1" 'BEGIN { printf "%.4f", b - a }')
      case $format in
        text) text=$(awk -v a="$text" -v b="$t" 'BEGIN { print (a == "" || b < a) ? b : a }') ;;
        tsv) tsv=$(awk -v a="$tsv" -v b="$t" 'BEGIN { print (a == "" || b < a) ? b : a }') ;;
        json) json=$(awk -v a="$json" -v b="$t" 'BEGIN { print (a == "" || b < a) ? b : a }') ;;
      esac
    done
  done
  awk -v l="$label" -v a="$text" -v b="$tsv" -v c="$json" 'BEGIN {
    printf "%s: text %.3f s, tsv %.3f s (%.2f x text), json %.3f s (%.2f x text)\n", l, a, b, b / a, c, c / a }'
}
run "1000000 conversions CE to ISO" "$work/conversions.txt" --second-cal ISO
run "300000 days between, --no-weekends and holidays" "$work/between.txt" --no-weekends \
  --holidays "$work/holidays.txt"
echo "(--jobs 1, best of $rounds rounds by turns)"
