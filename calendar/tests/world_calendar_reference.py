#!/usr/bin/python3
"""The world's calendars against an independent reference, Debian's
python3-convertdate, through the world_calendar_dump tool.

Usage: world_calendar_reference.py DUMP_TOOL [--count N] [--seed S]

For each calendar, on N random day numbers (default 100,000) wherever
convertdate's definition is the same as ours, on the anchors and on each
calendar's edge days: the date of each day number (ours against
convertdate's), the day number of convertdate's date through our
date-to-day conversion, the day number of our date through convertdate's,
and which months have a 30th (or 6th epagomenal) day.

Where the definitions differ:
- Persian: convertdate reckons the new year from the March equinox (an
  astronomical model), ours by the 33-year rule. Every day of the years
  where the two agree throughout (1277 to 1502 AP) is checked; elsewhere
  the new years may differ by one day, and those years are listed.
- Ethiopian: convertdate has none; its Coptic dates with the year plus
  276 are the Ethiopian dates by definition (same epoch in the Julian
  year, same months, same leap rule).
- Hebrew: convertdate rounds a negative Julian date toward zero (a day
  late); before JD 0 its conversions are used whole 689,472-year cycles
  later, after which the calendar repeats day for day.
- Maya: convertdate's long count refuses days before 0.0.0.0.0, and its
  Tzolk'in and Haab' truncate a negative Julian date toward zero; those
  days are checked through its long-count-to-day conversion only.

Exit status 0 when all agree, 1 on any difference, 77 (skipped) when
python3-convertdate cannot be imported.
"""
import functools
import random
import subprocess
import sys

try:
    from convertdate import coptic, gregorian, hebrew, islamic, mayan, persian
except ImportError:
    print("SKIP: python3-convertdate is not installed (scripts/install-deps installs it)")
    sys.exit(77)

MIN_JDN = -2_100_000_000
MAX_JDN = 2_100_000_000
MAYA_EPOCH = 584_283
FORMS = ["HEB", "ISL", "PER", "COP", "ETH"]
# Persian years in which convertdate's astronomical new years and the
# 33-year rule agree throughout.
PERSIAN_AGREE = (1277, 1502)

# convertdate counts Julian dates from noon, so a day begins at JD n - 0.5;
# its functions give the JD of the day's start.
def start_of(jdn):
    return jdn - 0.5


def day_of(jd):
    return int(jd + 0.5)


def ce(y, m, d):
    return day_of(gregorian.to_jd(y, m, d))


# The equinoxes are costly to compute; each year's is computed once.
persian.equinox_jd = functools.lru_cache(maxsize=None)(persian.equinox_jd)

# convertdate's Hebrew conversions round a negative Julian date toward
# zero, a day late; before JD 0 they are used whole cycles of 689,472
# years (251,827,457 days) later, after which the calendar repeats day for
# day.
HEBREW_CYCLE_YEARS = 689_472
HEBREW_CYCLE_DAYS = 251_827_457


def hebrew_from_jd(jd):
    k = 0 if jd >= 0 else int(-jd) // HEBREW_CYCLE_DAYS + 1
    y, m, d = hebrew.from_jd(jd + k * HEBREW_CYCLE_DAYS)
    return y - k * HEBREW_CYCLE_YEARS, m, d


def hebrew_to_jd(y, m, d):
    k = 0 if y > 0 else -y // HEBREW_CYCLE_YEARS + 1
    return hebrew.to_jd(y + k * HEBREW_CYCLE_YEARS, m, d) - k * HEBREW_CYCLE_DAYS


REFERENCE = {
    "HEB": (hebrew_from_jd, hebrew_to_jd),
    "ISL": (islamic.from_jd, islamic.to_jd),
    "PER": (persian.from_jd, persian.to_jd),
    "COP": (coptic.from_jd, coptic.to_jd),
    "ETH": (lambda jd: (lambda y, m, d: (y + 276, m, d))(*coptic.from_jd(jd)),
            lambda y, m, d: coptic.to_jd(y - 276, m, d)),
}


def month_has(form, y, m, day):
    """Whether convertdate's calendar has day `day` in month m of year y."""
    if form == "HEB":
        if m == 13 and not hebrew.leap(y):
            return False
        return day <= hebrew.month_days(y, m)
    if form == "ISL":
        return day <= islamic.month_length(y, m)
    if form == "PER":
        return day <= persian.month_length(y, m)
    cy = y - 276 if form == "ETH" else y
    return day <= coptic.month_length(cy, m)


def run(tool, args, lines):
    out = subprocess.run([tool] + args, input="\n".join(lines) + "\n", capture_output=True, text=True,
                         check=True, timeout=600).stdout.split("\n")
    return out[:len(lines)]


class Check:
    def __init__(self):
        self.failures = 0
        self.counts = {}

    def fail(self, what):
        self.failures += 1
        if self.failures <= 30:
            print("FAIL", what)

    def count(self, form, n=1):
        self.counts[form] = self.counts.get(form, 0) + n


def anchors():
    """The anchors: (form, JDN, date)."""
    return [
        ("HEB", ce(2024, 10, 3), (5785, 7, 1)),
        ("HEB", ce(2024, 3, 20), (5784, 13, 10)),
        ("ISL", ce(2024, 7, 8), (1446, 1, 1)),
        ("PER", ce(2024, 3, 20), (1403, 1, 1)),
        ("PER", ce(2025, 3, 21), (1404, 1, 1)),
        ("COP", ce(2024, 9, 11), (1741, 1, 1)),
        ("ETH", ce(2024, 9, 11), (2017, 1, 1)),
        ("MAYA", ce(2012, 12, 21), (13, 0, 0, 0, 0)),
    ]


def edge_days():
    """Day numbers at the edges of months and years, by convertdate's own
    conversions: the first and last day of every month of years of every
    kind, the epagomenal days, the 30th of Dhu al-Hijja and of Esfand,
    and the baktun turns on both sides of 0.0.0.0.0."""
    days = {form: set() for form in FORMS + ["MAYA"]}
    hebrew_years = list(range(5600, 5900)) + list(range(-200, 200)) + [-5_000_000, 5_000_000]
    for y in hebrew_years:
        for m in range(1, 14 if hebrew.leap(y) else 13):
            first = day_of(hebrew.to_jd(y, m, 1))
            days["HEB"].update([first, first + hebrew.month_days(y, m) - 1])
    for y in list(range(-60, 61)) + list(range(1400, 1500)):
        for m in range(1, 13):
            first = day_of(islamic.to_jd(y, m, 1))
            days["ISL"].update([first, first + islamic.month_length(y, m) - 1])
    for y in range(PERSIAN_AGREE[0], PERSIAN_AGREE[1] + 1):
        days["PER"].update([day_of(persian.to_jd(y, 1, 1)) - 1, day_of(persian.to_jd(y, 1, 1))])
    for y in list(range(-12, 13)) + list(range(1730, 1750)):
        for form, year in (("COP", y), ("ETH", y + 276)):
            first = day_of(coptic.to_jd(y, 13, 1))
            days[form].update(range(first - 1, first + coptic.month_length(y, 13) + 1))
    for b in range(-30, 31):
        turn = MAYA_EPOCH + 144_000 * b
        days["MAYA"].update([turn - 1, turn, turn + 1])
    for form in days:
        days[form].update([MIN_JDN, MIN_JDN + 1, MAX_JDN - 1, MAX_JDN])
    return days


def main():
    args = sys.argv[1:]
    if not args:
        print(__doc__)
        return 2
    tool = args[0]
    count, seed = 100_000, 20240521
    i = 1
    while i < len(args):
        if args[i] == "--count":
            count = int(args[i + 1])
        elif args[i] == "--seed":
            seed = int(args[i + 1])
        else:
            print(__doc__)
            return 2
        i += 2
    rng = random.Random(seed)
    c = Check()

    edges = edge_days()
    per_first = day_of(persian.to_jd(PERSIAN_AGREE[0], 1, 1))
    per_last = day_of(persian.to_jd(PERSIAN_AGREE[1] + 1, 1, 1)) - 1
    days = {}
    for form in FORMS + ["MAYA"]:
        if form == "PER":
            # Every day of the years where both agree, and as many random ones again.
            sample = list(range(per_first, per_last + 1))
            sample += [rng.randint(per_first, per_last) for _ in range(max(0, count - len(sample)))]
            edges[form] = {j for j in edges[form] if per_first <= j <= per_last}
        else:
            sample = [rng.randint(MIN_JDN, MAX_JDN) for _ in range(count)]
        days[form] = sample + sorted(edges[form]) + [j for f, j, _ in anchors() if f == form]

    # Our dates of every day number.
    everything = sorted({j for form in days for j in days[form]})
    ours = {}
    for line in run(tool, ["jdn"], [str(j) for j in everything]):
        v = [int(x) for x in line.split()]
        ours[v[0]] = v[1:]

    for form, jdn, expected in anchors():
        if form == "MAYA":
            got = tuple(ours[jdn][15:20])
        else:
            k = FORMS.index(form)
            got = tuple(ours[jdn][3 * k:3 * k + 3])
        if got != expected:
            c.fail("anchor %s %d: ours %s, not %s" % (form, jdn, got, expected))

    # The anchors as texts, through our readers.
    for form, jdn, expected in anchors():
        if form == "MAYA":
            text = "%d.%d.%d.%d.%d MAYA" % expected
        else:
            text = "%d-%02d-%02d %s" % (expected + (form,))
        line = run(tool, ["text", form], [text])[0]
        if line != "1 %d" % jdn:
            c.fail("anchor text %r read as %s, not day %d" % (text, line, jdn))

    for k, form in enumerate(FORMS):
        from_jd, to_jd = REFERENCE[form]
        theirs_of = {}
        for j in days[form]:
            mine = tuple(ours[j][3 * k:3 * k + 3])
            theirs = tuple(int(x) for x in from_jd(start_of(j)))
            theirs_of[j] = theirs
            if mine != theirs:
                c.fail("%s jdn %d: ours %s, convertdate %s" % (form, j, mine, theirs))
            back = day_of(to_jd(*mine))
            if back != j:
                c.fail("%s %s: convertdate gives jdn %d, not %d" % (form, mine, back, j))
            c.count(form)
        # convertdate's dates through our date-to-day conversion.
        sample = list(theirs_of.items())
        lines = run(tool, ["date", form], ["%d %d %d" % t for _, t in sample])
        for (j, t), line in zip(sample, lines):
            if line != str(j):
                c.fail("%s %s: ours gives %s, convertdate %d" % (form, t, line, j))
        # Which months have a 30th day (or a 6th epagomenal day), in the
        # years of the first thousand days of the sample.
        probes = []
        for j, (y, _, _) in list(theirs_of.items())[:1000]:
            for m in range(1, 14 if form in ("HEB", "COP", "ETH") else 13):
                for day in ((5, 6) if m == 13 and form != "HEB" else (29, 30, 31) if form == "PER" else (29, 30)):
                    probes.append((y, m, day))
        lines = run(tool, ["date", form], ["%d %d %d" % p for p in probes])
        for p, line in zip(probes, lines):
            if (not line.startswith("x")) != month_has(form, *p):
                c.fail("%s %d-%d-%d: ours %s, convertdate %s" % (form, *p, line, month_has(form, *p)))

    # The Persian new years outside the years that agree: off by one day
    # at most, and listed.
    differing = [(y, day_of(persian.to_jd(y, 1, 1))) for y in range(1000, 1700)]
    lines = run(tool, ["date", "PER"], ["%d 1 1" % y for y, _ in differing])
    listed = []
    for (y, theirs), line in zip(differing, lines):
        mine = int(line)
        if mine != theirs:
            if PERSIAN_AGREE[0] <= y <= PERSIAN_AGREE[1] or abs(mine - theirs) != 1:
                c.fail("PER new year %d: ours %d, convertdate %d" % (y, mine, theirs))
            listed.append("%d (%+d)" % (y, mine - theirs))
    print("Persian years 1000-1699 AP whose new year differs from convertdate's astronomical one "
          "(ours minus theirs): " + ", ".join(listed))

    # Maya: the long count where convertdate has it, its day number
    # everywhere, the Tzolk'in and Haab' for positive Julian dates.
    lc_lines = []
    for j in days["MAYA"]:
        v = ours[j][15:24]
        lc = tuple(v[:5])
        if j >= MAYA_EPOCH:
            theirs = tuple(int(x) for x in mayan.from_jd(start_of(j)))
            if lc != theirs:
                c.fail("MAYA jdn %d: ours %s, convertdate %s" % (j, lc, theirs))
        if day_of(mayan.to_jd(*lc)) != j:
            c.fail("MAYA %s: convertdate gives %d, not %d" % (lc, day_of(mayan.to_jd(*lc)), j))
        if j > 0:
            number, name = mayan.to_tzolkin(start_of(j))
            hday, hmonth = mayan.to_haab(start_of(j))
            theirs = (number, mayan.TZOLKIN.index(name) + 1, hday, mayan.HAAB.index(hmonth) + 1)
            if tuple(v[5:9]) != theirs:
                c.fail("MAYA jdn %d: calendar round %s, convertdate %s" % (j, tuple(v[5:9]), theirs))
        lc_lines.append((j, "%d %d %d %d %d" % lc))
        c.count("MAYA")
    for (j, text), line in zip(lc_lines, run(tool, ["date", "MAYA"], [t for _, t in lc_lines])):
        if line != str(j):
            c.fail("MAYA %s: ours gives %s, not %d" % (text, line, j))

    print("days checked: " + ", ".join("%s %d" % (f, c.counts.get(f, 0)) for f in FORMS + ["MAYA"]))
    if c.failures:
        print("%d differences from convertdate" % c.failures)
        return 1
    print("all agree with convertdate")
    return 0


if __name__ == "__main__":
    sys.exit(main())
