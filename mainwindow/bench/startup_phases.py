# Where a launch's time goes: LAUNCHES launches of each probe, one of each in
# turn, every probe told to write its marks (exit_at_first_frame.h). Prints
# the median time of each stretch between marks, and of the whole launch
# as the launcher waits for the process, for each probe and their
# difference.
#   startup_phases.py <launches> <quorvex probe> <bare probe>
import os
import statistics
import sys
import tempfile
import time

launches = int(sys.argv[1])
probes = {"quorvex": sys.argv[2], "bare": sys.argv[3]}
null = os.open(os.devnull, os.O_WRONLY)
actions = [(os.POSIX_SPAWN_DUP2, null, 1), (os.POSIX_SPAWN_DUP2, null, 2)]
folder = tempfile.mkdtemp()
files = {name: os.path.join(folder, name + ".marks") for name in probes}
totals = {name: [] for name in probes}


def once(name, record):
    env = dict(os.environ)
    env["QUORVEX_PROBE_MARKS"] = files[name] if record else os.devnull
    start = time.monotonic_ns()
    env["QUORVEX_PROBE_START"] = str(start)
    pid = os.posix_spawn(probes[name], [probes[name]], env, file_actions=actions)
    _, status = os.waitpid(pid, 0)
    if os.waitstatus_to_exitcode(status) != 0:
        sys.exit(f"{probes[name]} failed")
    if record:
        totals[name].append((time.monotonic_ns() - start) / 1e6)


for name in probes:  # the files into the page cache
    once(name, False)
for _ in range(launches):
    for name in probes:
        once(name, True)

stretches = [("main", "to main()"), ("built", "main() to the window built"),
             ("paint", "built to the first paint event"), ("frame", "first paint to the frame shown")]
median = {}
for name in probes:
    rows = [dict(kv.split("=") for kv in line.split()) for line in open(files[name])]
    if len(rows) != launches:
        sys.exit(f"{probes[name]} wrote {len(rows)} lines of marks for {launches} launches")
    previous = {id(r): 0.0 for r in rows}
    for mark, _ in stretches:
        values = []
        for r in rows:
            values.append(float(r[mark]) - previous[id(r)])
            previous[id(r)] = float(r[mark])
        median[name, mark] = statistics.median(values)
    median[name, "total"] = statistics.median(totals[name])

print(f"Where the time goes, median of {launches} launches each, alternating (wall clock):")
print()
print("| stretch | quorvex | bare | difference |")
print("|---|---:|---:|---:|")
for mark, title in stretches + [("total", "whole launch")]:
    q, b = median["quorvex", mark], median["bare", mark]
    print(f"| {title} | {q:.2f} ms | {b:.2f} ms | {q - b:+.2f} ms |")
