#!/usr/bin/python3
"""qvx --roll against numpy's busday_offset(..., roll=...), on random dates,
weekend sets and holidays, through qvx --batch.

numpy rolls a date that is no valid day ('following', 'preceding',
'modifiedfollowing', 'modifiedpreceding'), then steps the offset in valid
days. qvx's rules map onto it as follows (weekmask: our --weekend, the
days it marks 0; holidays: a holiday file of the same days):
- weekend days counted: the calendar result d + n (d - n for the second
  date minus n; one day less far with --include-first) is rolled, as
  busday_offset(result, 0, roll);
- --no-weekends: the start is rolled, then n working days are stepped, as
  busday_offset(d, n, roll) (n - 1 with --include-first: the rolled start
  is a working day and counts).
Holidays are one-off dates and yearly --MM-DD dates (expanded for numpy
over the years of the run), dense enough in places that rolls run across
several days and across month ends.

usage: roll_reference_test.py QVX [SETS] [SEED]
Exit 77 (skipped) when numpy cannot be imported.
"""
import datetime
import os
import random
import subprocess
import sys
import tempfile

try:
    import numpy as np
except ImportError as e:  # pragma: no cover
    print("skipped: python3-numpy is needed (%s)" % e)
    sys.exit(77)

JDN_OF_ORDINAL_1 = 1721425  # date(1, 1, 1).toordinal() == 1 is JDN 1721426
DAY_NAMES = ["mon", "tue", "wed", "thu", "fri", "sat", "sun"]  # numpy's weekmask order
RULES = {"following": "following", "preceding": "preceding",
         "modified-following": "modifiedfollowing", "modified-preceding": "modifiedpreceding"}


def jdn(d):
    return d.toordinal() + JDN_OF_ORDINAL_1


def np_day(j):
    return np.datetime64(datetime.date.fromordinal(j - JDN_OF_ORDINAL_1), "D")


def from_np(value):
    return jdn(value.astype(datetime.date))


def make_set(rnd):
    """A weekend, holidays and a window of dates around them."""
    mask = [rnd.random() < 0.3 for _ in range(7)]  # True: a day off
    if all(mask):
        mask[rnd.randrange(7)] = False
    if rnd.random() < 0.3:  # the common weekends too
        mask = [False] * 5 + [True, True] if rnd.random() < 0.5 else [False] * 4 + [True, True, False]
    first_year = rnd.choice([rnd.randint(1600, 2400), rnd.randint(1, 9990)])
    years = rnd.randint(1, 4)
    start = jdn(datetime.date(first_year, 1, 1))
    end = jdn(datetime.date(first_year + years - 1, 12, 31))
    density = rnd.choice([0.0, 0.02, 0.1, 0.3, 0.6])
    one_off = sorted(j for j in range(start, end + 1) if rnd.random() < density)
    yearly = set()
    for _ in range(rnd.randint(0, 6)):
        month = rnd.randint(1, 12)
        # Month ends and beginnings most of all: the modified rules turn there.
        day = rnd.choice([1, 2, 28, 29, 30, 31, rnd.randint(1, 31)])
        try:
            datetime.date(2000, month, day)  # a day of a leap year
        except ValueError:
            continue
        yearly.add((month, day))
    # For numpy: the yearly days of every year the rolls and steps can reach.
    expanded = set(one_off)
    for year in range(max(1, first_year - 3), min(9999, first_year + years + 3) + 1):
        for month, day in yearly:
            try:
                expanded.add(jdn(datetime.date(year, month, day)))
            except ValueError:
                pass  # 29 February of a common year
    return mask, one_off, sorted(yearly), sorted(expanded), start, end


def write_holidays(path, one_off, yearly):
    with open(path, "w", encoding="utf-8") as f:
        for j in one_off:
            f.write("%s Day %d\n" % (datetime.date.fromordinal(j - JDN_OF_ORDINAL_1).isoformat(), j))
        for month, day in yearly:
            f.write("--%02d-%02d Yearly\n" % (month, day))


def run_qvx(qvx, args, lines):
    r = subprocess.run([qvx, "--batch", "--jobs", "1", "--first-cal", "JDN", "--second-cal", "JDN",
                        "--thousands", "none", "--no-verbose"] + args,
                       input="".join(lines).encode(), stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                       check=False)
    if r.returncode != 0:
        raise SystemExit("qvx %s failed (%d): %s" % (" ".join(args), r.returncode, r.stderr.decode()[:400]))
    return r.stdout.decode().split("\n")[:-1]


def result_of(line):
    at = line.index(" = ") + 3
    return int(line[at:line.index(" JDN", at)])


def main():
    qvx = sys.argv[1]
    sets = int(sys.argv[2]) if len(sys.argv) > 2 else 40
    seed = int(sys.argv[3]) if len(sys.argv) > 3 else 22
    rnd = random.Random(seed)
    checked = moved = month_turns = 0
    failures = []
    with tempfile.TemporaryDirectory() as tmp:
        holidays = os.path.join(tmp, "holidays.txt")
        for set_index in range(sets):
            mask, one_off, yearly, expanded, start, end = make_set(rnd)
            write_holidays(holidays, one_off, yearly)
            weekmask = "".join("0" if off else "1" for off in mask)
            weekend = ",".join(n for n, off in zip(DAY_NAMES, mask) if off) or "none"
            cal = np.busdaycalendar(weekmask=weekmask, holidays=[np_day(j) for j in expanded])
            # Dates in the window, and some near its month ends.
            cases = []
            for _ in range(300):
                d = rnd.randint(start, end)
                n = rnd.choice([0, 1, -1, rnd.randint(-40, 40), rnd.randint(-400, 400)])
                cases.append((d, n, rnd.random() < 0.5))  # True: second date minus n
            for rule, np_rule in RULES.items():
                for weekends in (True, False):
                    for include_first in (False, True):
                        args = ["--weekend", weekend, "--holidays", holidays, "--roll", rule]
                        if not weekends:
                            args.append("--no-weekends")
                        if include_first:
                            args.append("--include-first")
                        lines = ["\t%d\t%d\n" % (n, d) if minus else "%d\t%d\t\n" % (d, n)
                                 for d, n, minus in cases]
                        out = run_qvx(qvx, args, lines)
                        if len(out) != len(cases):
                            raise SystemExit("qvx gave %d lines for %d" % (len(out), len(cases)))
                        for (d, n, minus), line in zip(cases, out):
                            step = -n if minus else n
                            # --include-first: a day less far (n = 0 stays).
                            shorter = step - (1 if step > 0 else -1 if step < 0 else 0)
                            if weekends:
                                plain = d + (shorter if include_first else step)
                                want = from_np(np.busday_offset(np_day(plain), 0, roll=np_rule,
                                                                busdaycal=cal))
                                did_move = want != plain
                            else:
                                offset = shorter if include_first else step
                                want = from_np(np.busday_offset(np_day(d), offset, roll=np_rule,
                                                                busdaycal=cal))
                                did_move = bool(not np.is_busday(np_day(d), busdaycal=cal))
                            checked += 1
                            try:
                                got = result_of(line)
                            except ValueError:
                                got = None
                            has_note = " is a day off: " in line
                            if got != want or has_note != did_move:
                                failures.append("set %d %s: %s -> %s, numpy %d%s" % (
                                    set_index, " ".join(args[4:]), line.strip(), got, want,
                                    "" if has_note == did_move else " (note %s)" % has_note))
                            if did_move:
                                moved += 1
                            if "another month" in line:
                                month_turns += 1
    for f in failures[:20]:
        print(f)
    print("%d results checked, %d moved by a roll, %d turned back at a month's end; %d differ"
          % (checked, moved, month_turns, len(failures)))
    # The rolls must have been put to the test, not passed by.
    if moved < checked // 10 or month_turns == 0:
        print("too few rolls: the cases do not test the rules")
        return 1
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
