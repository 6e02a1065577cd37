#!/usr/bin/env bash
# The default --jobs of qvx --batch against every N from 1 to the CPUs qvx
# may use, on ten million and on a hundred thousand lines of random CE dates
# converted into ISO week dates (the input of cli/bench/run): the best of
# the rounds for each (and the median), all taken by turns, the default's
# time over the best N's, the involuntary context switches of the default
# and of the best N, and whether every N gives the same output; each round
# waits up to ten seconds for a moment when no other process runs. Then
# the round trip of one line through qvx --batch run as a coprocess (a line
# written into its pipe, its answer read back before the next is written),
# with --jobs 1 and with the default: the median and the tenth percentile
# over many lines.
#
#   bash cli/bench/jobs.sh          builds qvx (Release) into build-qvx-bench/
#   QVX=/path/to/qvx bash cli/bench/jobs.sh
#   BIG_ROUNDS=5 SMALL_ROUNDS=100 TRIPS=2000   (the defaults)
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
repo=$(cd "$here/../.." && pwd)
big_rounds=${BIG_ROUNDS:-5}
small_rounds=${SMALL_ROUNDS:-100}
trips=${TRIPS:-2000}

need=()
[ -x /usr/bin/time ] || need+=(time)
[ -x /usr/bin/python3 ] || need+=(python3)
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

# The input of cli/bench/run: random days by a fixed seed as CE dates.
awk -v n=1000000 'function fl(x) { return x < 0 && x != int(x) ? int(x) - 1 : int(x) }
  function civil(z,   era, doe, yoe, doy, mp, d, m, y) {
    z += 719468; era = fl(z / 146097); doe = z - era * 146097
    yoe = fl((doe - fl(doe / 1460) + fl(doe / 36524) - fl(doe / 146096)) / 365)
    y = yoe + era * 400; doy = doe - (365 * yoe + fl(yoe / 4) - fl(yoe / 100))
    mp = fl((5 * doy + 2) / 153); d = doy - fl((153 * mp + 2) / 5) + 1
    m = mp < 10 ? mp + 3 : mp - 9; if (m <= 2) y++
    return sprintf("%04d-%02d-%02d", y, m, d) }
  BEGIN { srand(1601); lo = -134774; hi = 776140   # 1601-01-01 .. 4094-12-31
    for (i = 0; i < n; i++) printf "%s\t\t\n", civil(lo + int(rand() * (hi - lo + 1))) }' \
  > "$work/in1m.txt"
for _ in 1 2 3 4 5 6 7 8 9 10; do cat "$work/in1m.txt"; done > "$work/in10m.txt"
head -n 100000 "$work/in1m.txt" > "$work/in100k.txt"
rm "$work/in1m.txt"

/usr/bin/python3 - "$QVX" "$work" "$big_rounds" "$small_rounds" "$trips" <<'PY'
import hashlib, os, statistics, subprocess, sys, time

qvx, work, big_rounds, small_rounds, trips = sys.argv[1], sys.argv[2], *map(int, sys.argv[3:])
cpus = len(os.sched_getaffinity(0))
cases = [str(n) for n in range(1, cpus + 1)] + ["default"]
ok = True


def args(case):
    return [qvx, "--batch", "--second-cal", "ISO"] + ([] if case == "default" else ["--jobs", case])


def runnable():
    with open("/proc/stat") as f:
        for line in f:
            if line.startswith("procs_running"):
                return int(line.split()[1])
    return 0


def wait_for_quiet(limit=10.0):
    """Waits up to limit seconds for a moment with no other process running
    (this one and at most one more runnable, five times in a row); whether
    one came. On a shared machine the rounds then take turns with the load."""
    end = time.time() + limit
    while time.time() < end:
        quiet = True
        for _ in range(5):
            if runnable() > 2:
                quiet = False
                break
            time.sleep(0.02)
        if quiet:
            return True
        time.sleep(0.05)
    return False


def involuntary(case, path):
    with open(path, "rb") as f:
        run = subprocess.run(["/usr/bin/time", "-f", "%c"] + args(case), stdin=f,
                             stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)
    return int(run.stderr.strip().splitlines()[-1])


for name, rounds in (("in10m.txt", big_rounds), ("in100k.txt", small_rounds)):
    path = os.path.join(work, name)
    times = {c: [] for c in cases}
    quiet_rounds = 0
    for _ in range(rounds):
        quiet_rounds += wait_for_quiet()
        for c in cases:  # by turns, so that a change of the machine's load hits all
            with open(path, "rb") as f:
                t0 = time.perf_counter()
                subprocess.run(args(c), stdin=f, stdout=subprocess.DEVNULL, check=True)
                times[c].append(time.perf_counter() - t0)
    best = {c: min(v) for c, v in times.items()}
    middle = {c: statistics.median(v) for c, v in times.items()}
    top = min((c for c in cases if c != "default"), key=lambda c: best[c])
    ratio = best["default"] / best[top]
    top_middle = min((c for c in cases if c != "default"), key=lambda c: middle[c])
    ok &= ratio <= 1.05
    lines = 10_000_000 if name == "in10m.txt" else 100_000
    print(f"{lines} lines, best of {rounds} rounds by turns, {quiet_rounds} of them begun on a quiet "
          f"machine ({cpus} CPUs):")
    print("  " + "  ".join(f"{c}: {best[c] * 1000:.1f}" for c in cases) + " ms")
    print(f"  default {best['default'] * 1000:.2f} ms, best --jobs {top} {best[top] * 1000:.2f} ms: "
          f"{ratio:.3f} x best (goal <= 1.05); medians: default {middle['default'] * 1000:.2f} ms, "
          f"best --jobs {top_middle} {middle[top_middle] * 1000:.2f} ms, "
          f"{middle['default'] / middle[top_middle]:.3f} x; involuntary context switches: default "
          f"{involuntary('default', path)}, --jobs {top} {involuntary(top, path)}")
    if name == "in100k.txt":
        sums = set()
        for c in cases:
            with open(path, "rb") as f:
                sums.add(hashlib.md5(subprocess.run(args(c), stdin=f, capture_output=True).stdout).hexdigest())
        same = len(sums) == 1
        ok &= same
        print(f"  output of every --jobs from 1 to {cpus} and the default: {'identical' if same else 'DIFFERENT'}")


def round_trip(case):
    """Seconds from writing one line into the coprocess's pipe to reading its answer."""
    p = subprocess.Popen(args(case), stdin=subprocess.PIPE, stdout=subprocess.PIPE, bufsize=0)
    fin, fout = p.stdin.fileno(), p.stdout.fileno()
    times = []
    for i in range(trips + 100):
        line = b"2024-05-%02d\t\t\n" % (1 + i % 28)
        t0 = time.perf_counter()
        os.write(fin, line)
        answer = b""
        while not answer.endswith(b"\n"):
            answer += os.read(fout, 4096)
        if i >= 100:  # the first lines warm up
            times.append(time.perf_counter() - t0)
    p.stdin.close()
    p.wait()
    times.sort()
    return statistics.median(times), times[len(times) // 10]


one, default = round_trip("1"), round_trip("default")
print(f"coprocess round trip of one line over {trips} lines: --jobs 1 median {one[0] * 1e6:.1f} us "
      f"(tenth percentile {one[1] * 1e6:.1f}), default median {default[0] * 1e6:.1f} us "
      f"(tenth percentile {default[1] * 1e6:.1f}): {default[0] / one[0]:.2f} x --jobs 1 (goal <= 1.1)")
ok &= default[0] <= 1.1 * one[0]
sys.exit(0 if ok else 1)
PY
