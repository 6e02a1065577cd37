#!/usr/bin/env bash
# The time of one qvx computation from launch to exit, against GNU date
# computing the same day: LAUNCHES runs of each (200 by default), one of
# each in turn so that a burst of load on the machine slows both, each
# started with posix_spawn and waited for. Prints the median and the 10th
# and 90th percentile of both and the ratio of the medians, and the shared
# libraries qvx needs at start-up.
#
#   QVX=/path/to/qvx bash bench/launch.sh    (bench/run gives its qvx)
#   bash bench/launch.sh                     builds qvx (Release) into build-qvx-bench/
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
repo=$(cd "$here/.." && pwd)
launches=${LAUNCHES:-200}

if [ -z "${QVX:-}" ]; then
  cmake -S "$repo" -B "$repo/build-qvx-bench" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DQUORVEX_BUILD_TESTS=OFF -DQUORVEX_BUILD_BENCH=OFF >/dev/null
  cmake --build "$repo/build-qvx-bench" --target qvx >/dev/null
  QVX=$repo/build-qvx-bench/bin/qvx
fi

# Both give 20 May 2024; a run that fails or says something else is no
# measurement.
ours=("$QVX" --first 2024-05-17 --diff 3)
date_cmd=(date -d 2024-05-17+3days)
out=$("${ours[@]}")
case "$out" in
  *2024-05-20*) ;;
  *) echo "qvx did not compute: $out" >&2; exit 1 ;;
esac
out=$("${date_cmd[@]}")
case "$out" in
  *"May 20"*) ;;
  *) echo "date did not compute: $out" >&2; exit 1 ;;
esac

/usr/bin/python3 - "$launches" "${#ours[@]}" "${ours[@]}" "${date_cmd[@]}" <<'PY'
import os, shutil, sys, time

launches = int(sys.argv[1])
n = int(sys.argv[2])
ours = sys.argv[3:3 + n]
theirs = sys.argv[3 + n:]
theirs[0] = shutil.which(theirs[0])
null = os.open(os.devnull, os.O_WRONLY)
actions = [(os.POSIX_SPAWN_DUP2, null, 1)]

def once(argv):
    t0 = time.perf_counter_ns()
    pid = os.posix_spawn(argv[0], argv, os.environ, file_actions=actions)
    _, status = os.waitpid(pid, 0)
    t1 = time.perf_counter_ns()
    if os.waitstatus_to_exitcode(status) != 0:
        sys.exit(f"{argv[0]} failed")
    return (t1 - t0) / 1e6

for argv in (ours, theirs):  # the files into the page cache
    once(argv)
times = {"qvx": [], "date": []}
for _ in range(launches):
    times["qvx"].append(once(ours))
    times["date"].append(once(theirs))

def pct(values, p):
    s = sorted(values)
    return s[min(len(s) - 1, int(p * len(s)))]

def median(values):
    s = sorted(values)
    m = len(s) // 2
    return s[m] if len(s) % 2 else (s[m - 1] + s[m]) / 2

print(f"one computation, {launches} launches each, alternating:")
for name, argv in (("qvx", ours), ("date", theirs)):
    v = times[name]
    print(f"  {name:5} {median(v):.3f} ms median (10 %: {pct(v, 0.1):.3f}, 90 %: {pct(v, 0.9):.3f})"
          f"   {' '.join(os.path.basename(a) if i == 0 else a for i, a in enumerate(argv))}")
print(f"  qvx / date: {median(times['qvx']) / median(times['date']):.2f}")
PY
echo "shared libraries qvx needs at start-up:"
readelf -d "$QVX" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/  \1/p'
