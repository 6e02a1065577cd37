#!/usr/bin/env bash
# The time of one qvx computation from launch to exit, against GNU date
# computing the same day and against the floor (a C++ program on the
# shared libstdc++ that prints the same line): LAUNCHES runs of each (200
# by default), one of each in turn so that a burst of load on the machine
# slows all, each started with posix_spawn and waited for. Prints the
# median and the 10th and 90th percentile of each with its page faults,
# the ratios of the medians, and the shared libraries qvx needs at
# start-up.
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

# The floor: the least a C++ program linked to the shared libstdc++ pays
# to start, print one line and exit, built here with the same compiler.
probe_dir=$(mktemp -d)
trap 'rm -rf "$probe_dir"' EXIT
cat >"$probe_dir/floor.cpp" <<'CPP'
#include <cstdio>
#include <string>
int main(int argc, char** argv) {
    std::string line("2024-05-17 CE plus 3 days = 2024-05-20 CE, Monday, excluding 1st date");
    if (argc > 1) line += argv[1];
    std::puts(line.c_str());
    return 0;
}
CPP
"${CXX:-c++}" -O2 -o "$probe_dir/floor" "$probe_dir/floor.cpp"

# Both give 20 May 2024; a run that fails or says something else is no
# measurement.
ours=("$QVX" --first 2024-05-17 --diff 3)
floor_cmd=("$probe_dir/floor")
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

/usr/bin/python3 - "$launches" "${#ours[@]}" "${ours[@]}" "${floor_cmd[@]}" "${date_cmd[@]}" <<'PY'
import os, shutil, sys, time

launches = int(sys.argv[1])
n = int(sys.argv[2])
ours = sys.argv[3:3 + n]
floor = [sys.argv[3 + n]]
theirs = sys.argv[4 + n:]
theirs[0] = shutil.which(theirs[0])
programs = {"qvx": ours, "floor": floor, "date": theirs}
null = os.open(os.devnull, os.O_WRONLY)
actions = [(os.POSIX_SPAWN_DUP2, null, 1)]

def once(argv):
    t0 = time.perf_counter_ns()
    pid = os.posix_spawn(argv[0], argv, os.environ, file_actions=actions)
    _, status, usage = os.wait4(pid, 0)
    t1 = time.perf_counter_ns()
    if os.waitstatus_to_exitcode(status) != 0:
        sys.exit(f"{argv[0]} failed")
    return (t1 - t0) / 1e6, usage.ru_minflt

for argv in programs.values():  # the files into the page cache
    once(argv)
times = {name: [] for name in programs}
faults = {name: [] for name in programs}
for _ in range(launches):
    for name, argv in programs.items():
        t, f = once(argv)
        times[name].append(t)
        faults[name].append(f)

def pct(values, p):
    s = sorted(values)
    return s[min(len(s) - 1, int(p * len(s)))]

def median(values):
    s = sorted(values)
    m = len(s) // 2
    return s[m] if len(s) % 2 else (s[m - 1] + s[m]) / 2

print(f"one computation, {launches} launches each, in turn:")
for name, argv in programs.items():
    v = times[name]
    shown = ' '.join(os.path.basename(a) if i == 0 else a for i, a in enumerate(argv))
    if name == "floor":
        shown = "a C++ program on the shared libstdc++ printing the line"
    print(f"  {name:5} {median(v):.3f} ms median (10 %: {pct(v, 0.1):.3f}, 90 %: {pct(v, 0.9):.3f}),"
          f" {median(faults[name]):.0f} page faults   {shown}")
m = {name: median(v) for name, v in times.items()}
print(f"  qvx / date: {m['qvx'] / m['date']:.2f}   floor / date: {m['floor'] / m['date']:.2f}"
      f"   qvx - floor: {m['qvx'] - m['floor']:.3f} ms")
PY
echo "shared libraries qvx needs at start-up:"
readelf -d "$QVX" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/  \1/p'
