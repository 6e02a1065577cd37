#!/usr/bin/env bash
# qvx --batch counting and adding working days: one million lines of random
# CE dates of 1900 to 2100, half of them days between two dates, half a date
# plus or minus up to 20,000 days, all with --no-weekends. Measured without
# days off (Saturday and Sunday, every line as it has always been) and with
# a weekend of Friday and Saturday and a generated file of 10,000 holidays
# of the same years; the goal is the second within 1.2 x the first. With
# QVX_BEFORE=/path/to/an/older/qvx the run without days off is also timed
# with that binary (a batch without days off as fast as before).
#
#   bash cli/bench/days_off.sh            builds qvx (Release) into build-qvx-bench/
#   QVX=/path/to/qvx bash cli/bench/days_off.sh
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
repo=$(cd "$here/../.." && pwd)
lines=${LINES_TOTAL:-1000000}
rounds=${ROUNDS:-5}
# One job by default: the figure is then the cost of a line. On every core
# the one-time read of the holiday file (about 5 ms for 10,000 holidays)
# weighs against a wall time of a tenth of a second.
jobs=${JOBS:-1}

if [ -z "${QVX:-}" ]; then
  cmake -S "$repo" -B "$repo/build-qvx-bench" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DQUORVEX_BUILD_TESTS=OFF -DQUORVEX_BUILD_BENCH=OFF >/dev/null
  cmake --build "$repo/build-qvx-bench" --target qvx >/dev/null
  QVX=$repo/build-qvx-bench/bin/qvx
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# CE dates from day numbers counted from 1970-01-01 (days-from-civil
# inverse); 1900-01-01 is -25567, 2100-12-31 is 47481.
civil='function fl(x) { return x < 0 && x != int(x) ? int(x) - 1 : int(x) }
  function civil(z,   era, doe, yoe, doy, mp, d, m, y) {
    z += 719468; era = fl(z / 146097); doe = z - era * 146097
    yoe = fl((doe - fl(doe / 1460) + fl(doe / 36524) - fl(doe / 146096)) / 365)
    y = yoe + era * 400; doy = doe - (365 * yoe + fl(yoe / 4) - fl(yoe / 100))
    mp = fl((5 * doy + 2) / 153); d = doy - fl((153 * mp + 2) / 5) + 1
    m = mp < 10 ? mp + 3 : mp - 9; if (m <= 2) y++
    return sprintf("%04d-%02d-%02d", y, m, d) }'

awk "$civil"' BEGIN { srand(10000); lo = -25567; hi = 47481
    while (n < 10000) { z = lo + int(rand() * (hi - lo + 1)); if (!(z in seen)) { seen[z]; n++ } }
    for (z in seen) printf "%s holiday %d\n", civil(z), z }' > "$work/holidays.txt"

awk -v n="$lines" "$civil"' BEGIN { srand(1900); lo = -25567; hi = 47481
    for (i = 0; i < n; i++) {
      a = civil(lo + int(rand() * (hi - lo + 1)))
      if (i % 2 == 0) printf "%s\t\t%s\n", a, civil(lo + int(rand() * (hi - lo + 1)))
      else printf "%s\t%d\t\n", a, int(rand() * 40001) - 20000
    } }' > "$work/in.txt"

now() { date +%s.%N; }
seconds() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.4f", b - a }'; }
smaller() { awk -v a="$1" -v b="$2" 'BEGIN { print (a == "" || b < a) ? b : a }'; }

# The runs take turns, so that a change in the machine's load hits all of
# them; the best of the rounds counts.
plain_time=; off_time=; before_time=
for _ in $(seq "$rounds"); do
  t0=$(now); "$QVX" --batch --jobs "$jobs" --no-weekends < "$work/in.txt" > "$work/plain.out"; t1=$(now)
  plain_time=$(smaller "$plain_time" "$(seconds "$t0" "$t1")")
  t0=$(now)
  "$QVX" --batch --jobs "$jobs" --no-weekends --weekend fri,sat --holidays "$work/holidays.txt" \
    < "$work/in.txt" > "$work/off.out"
  t1=$(now)
  off_time=$(smaller "$off_time" "$(seconds "$t0" "$t1")")
  if [ -n "${QVX_BEFORE:-}" ]; then
    t0=$(now); "$QVX_BEFORE" --batch --no-weekends < "$work/in.txt" > "$work/before.out"; t1=$(now)
    before_time=$(smaller "$before_time" "$(seconds "$t0" "$t1")")
  fi
done

# Every line computed, and the days off named in the notes.
plain_lines=$(wc -l < "$work/plain.out")
off_lines=$(wc -l < "$work/off.out")
noted=$(grep -c 'not counting weekend days (Fri, Sat) and' "$work/off.out" || true)
errors=$(grep -c '^error' "$work/off.out" || true)
same_before=
if [ -n "${QVX_BEFORE:-}" ]; then
  same_before=$(cmp -s "$work/plain.out" "$work/before.out" && echo identical || echo DIFFERENT)
fi

awk -v n="$lines" -v p="$plain_time" -v o="$off_time" -v b="$before_time" -v pl="$plain_lines" \
    -v ol="$off_lines" -v noted="$noted" -v errors="$errors" -v same="$same_before" -v jobs="$jobs" 'BEGIN {
  printf "input: %d lines of random CE dates 1900..2100, days between and plus or minus days, --jobs %d\n", n, jobs
  printf "qvx --batch --no-weekends:                    %8.3f s  %10.0f lines/s\n", p, n / p
  printf "  with --weekend fri,sat and 10,000 holidays: %8.3f s  %10.0f lines/s\n", o, n / o
  printf "ratio with days off / without (time):         %8.2f  (goal <= 1.2)\n", o / p
  if (b != "") {
    printf "the qvx of QVX_BEFORE without days off:       %8.3f s  %10.0f lines/s, ratio %.2f; output %s\n", b, n / b, p / b, same
  }
  printf "output lines %d and %d; %d lines name the days off, %d error lines\n", pl, ol, noted, errors
}'
awk -v p="$plain_time" -v o="$off_time" 'BEGIN { exit !(o <= 1.2 * p) }'
[ "$plain_lines" -eq "$lines" ] && [ "$off_lines" -eq "$lines" ] && [ "$errors" -eq 0 ]
