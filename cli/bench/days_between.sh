#!/usr/bin/env bash
# qvx --batch --jobs 1 against dateutils on the lines its peers answer: one
# million random CE dates of 1900 to 2100, each counted from 2000-01-01
# (the sentence line qvx writes by default, its notes and breakdown
# included, against ddiff's count of days), and each moved by 1,000 days
# (against dadd). Prints lines a second and the ratios, each tool writing
# a new file and each writing to /dev/null (the sentence lines are about
# eleven times as many bytes as ddiff's numbers, and writing them is part
# of the first figure), and checks that both tools give the same days and
# dates. The goals: the count of days at 1.2 x ddiff or faster, and at
# 2 x ddiff with --output tsv (its line for scripts, written to a file too).
#
#   bash cli/bench/days_between.sh        builds qvx (Release) into build-qvx-bench/
#   QVX=/path/to/qvx bash cli/bench/days_between.sh
#   ROUNDS=9 LINES_TOTAL=1000000   (the defaults)
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
repo=$(cd "$here/../.." && pwd)
lines=${LINES_TOTAL:-1000000}
rounds=${ROUNDS:-9}

need=()
command -v dateutils.ddiff >/dev/null || need+=(dateutils)
command -v cmake >/dev/null || need+=(cmake)
command -v ninja >/dev/null || need+=(ninja-build)
command -v g++ >/dev/null || need+=(g++)
if [ ${#need[@]} -gt 0 ]; then
  sudo=; [ "$(id -u)" -eq 0 ] || sudo=sudo
  $sudo apt-get update -qq
  $sudo apt-get install -y -qq "${need[@]}"
fi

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
awk -v n="$lines" 'function fl(x) { return x < 0 && x != int(x) ? int(x) - 1 : int(x) }
  function civil(z,   era, doe, yoe, doy, mp, d, m, y) {
    z += 719468; era = fl(z / 146097); doe = z - era * 146097
    yoe = fl((doe - fl(doe / 1460) + fl(doe / 36524) - fl(doe / 146096)) / 365)
    y = yoe + era * 400; doy = doe - (365 * yoe + fl(yoe / 4) - fl(yoe / 100))
    mp = fl((5 * doy + 2) / 153); d = doy - fl((153 * mp + 2) / 5) + 1
    m = mp < 10 ? mp + 3 : mp - 9; if (m <= 2) y++
    return sprintf("%04d-%02d-%02d", y, m, d) }
  BEGIN { srand(2000); lo = -25567; hi = 47481
    for (i = 0; i < n; i++) printf "%s\n", civil(lo + int(rand() * (hi - lo + 1))) }' > "$work/dates.txt"
awk '{ printf "2000-01-01\t\t%s\n", $0 }' "$work/dates.txt" > "$work/between.txt"
awk '{ printf "%s\t1000\t\n", $0 }' "$work/dates.txt" > "$work/plus.txt"

now() { date +%s.%N; }
seconds() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.4f", b - a }'; }
smaller() { awk -v a="$1" -v b="$2" 'BEGIN { print (a == "" || b < a) ? b : a }'; }

# The tools take turns, so that a change in the machine's load hits all of
# them; the best of the rounds counts. Each writes a new file (the last
# round's is removed first, outside the time): truncating it would charge
# the tool with the longer output for freeing the last one's pages.
timed() {  # output file, then the command; prints its seconds
  local out=$1 t0 t1
  shift
  rm -f "$out"
  t0=$(now); "$@" > "$out"; t1=$(now)
  seconds "$t0" "$t1"
}
untimed() {  # the command with its output thrown away; prints its seconds
  local t0 t1
  t0=$(now); "$@" > /dev/null; t1=$(now)
  seconds "$t0" "$t1"
}
between=; ddiff=; plus=; dadd=; between0=; ddiff0=; tsv=
for _ in $(seq "$rounds"); do
  between=$(smaller "$between" "$(timed "$work/between.out" "$QVX" --batch --jobs 1 < "$work/between.txt")")
  tsv=$(smaller "$tsv" "$(timed "$work/tsv.out" "$QVX" --batch --jobs 1 --output tsv < "$work/between.txt")")
  ddiff=$(smaller "$ddiff" "$(timed "$work/ddiff.out" dateutils.ddiff -f '%d' 2000-01-01 < "$work/dates.txt")")
  plus=$(smaller "$plus" "$(timed "$work/plus.out" "$QVX" --batch --jobs 1 < "$work/plus.txt")")
  dadd=$(smaller "$dadd" "$(timed "$work/dadd.out" dateutils.dadd -f '%F' +1000d < "$work/dates.txt")")
  between0=$(smaller "$between0" "$(untimed "$QVX" --batch --jobs 1 < "$work/between.txt")")
  ddiff0=$(smaller "$ddiff0" "$(untimed dateutils.ddiff -f '%d' 2000-01-01 < "$work/dates.txt")")
done

# The same answers: qvx's count ("= 23,507 days") and its date after "= ".
days_same=$(cmp -s <(sed -E 's/.* = (-?[0-9,]+) days?.*/\1/; s/,//g' "$work/between.out") "$work/ddiff.out" \
  && echo identical || echo DIFFERENT)
# The TSV line's count is its fourth field.
tsv_same=$(cmp -s <(cut -f4 "$work/tsv.out") "$work/ddiff.out" && echo identical || echo DIFFERENT)
dates_same=$(cmp -s <(sed -E 's/.* = ([0-9-]+) CE.*/\1/' "$work/plus.out") "$work/dadd.out" \
  && echo identical || echo DIFFERENT)

awk -v n="$lines" -v b="$between" -v d="$ddiff" -v p="$plus" -v a="$dadd" -v ds="$days_same" \
    -v t="$tsv" -v ts="$tsv_same" -v tb="$(wc -c < "$work/tsv.out")" \
    -v as="$dates_same" -v b0="$between0" -v d0="$ddiff0" -v sample="$(sed -n 2p "$work/between.out")" \
    -v qb="$(wc -c < "$work/between.out")" -v db="$(wc -c < "$work/ddiff.out")" 'BEGIN {
  printf "input: %d lines of random CE dates 1900..2100, --jobs 1; a line of days between: %s\n", n, sample
  printf "qvx --batch, days between from 2000-01-01:  %8.3f s  %10.0f lines/s  (%d bytes written)\n", b, n / b, qb
  printf "dateutils.ddiff -f %%d 2000-01-01:           %8.3f s  %10.0f lines/s  (%d bytes written)\n", d, n / d, db
  printf "ratio qvx/ddiff (lines/s):                   %8.2f  (goal >= 1.2)  days %s\n", d / b, ds
  printf "  the same, output to /dev/null:       %8.3f s against %.3f s, ratio %.2f  (goal >= 1.2)\n", b0, d0, d0 / b0
  printf "qvx --batch --output tsv, days between:     %8.3f s  %10.0f lines/s  (%d bytes written)\n", t, n / t, tb
  printf "ratio qvx tsv/ddiff (lines/s):               %8.2f  (goal >= 2)  days %s\n", d / t, ts
  printf "qvx --batch, date plus 1000 days:           %8.3f s  %10.0f lines/s\n", p, n / p
  printf "dateutils.dadd -f %%F +1000d:                %8.3f s  %10.0f lines/s\n", a, n / a
  printf "ratio qvx/dadd (lines/s):                    %8.2f  dates %s\n", a / p, as
}'
[ "$days_same" = identical ] && [ "$tsv_same" = identical ] && [ "$dates_same" = identical ]
