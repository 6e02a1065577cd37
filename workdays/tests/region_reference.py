#!/usr/bin/python3
"""The built-in regions against Debian's python3-workalendar.

For every region of data/regions/index.tsv and every year 1990 to 2050, the
days our expansion gives (printed by holiday_rules_dump) must equal the
holidays the reference gives, but for the differences listed in DIFFERENCES
below, each with its reason: a holiday the reference does not know, or one
it gets wrong by the law in force. A listed difference that does not occur
is a failure too, so the table stays true. Dates and working-day markers are
compared; names are not.

Usage: region_reference.py HOLIDAY_RULES_DUMP REGIONS_DIR [CODE ...]
Exit 0 when all agree, 1 on a difference, 77 (skipped) when the reference
cannot be imported.
"""
import os
import subprocess
import sys
import warnings
from datetime import date, timedelta

FIRST, LAST = 1990, 2050

try:
    warnings.filterwarnings("ignore")
    from dateutil import easter as du_easter
    from workalendar.registry import registry
    from workalendar.europe import UnitedKingdom
    from workalendar.europe.scotland import Scotland
except ImportError as e:
    print(f"SKIP: the reference python3-workalendar cannot be imported ({e}); "
          "scripts/install-deps installs it")
    sys.exit(77)

# Our code -> the reference's calendar class.
_CALENDARS = registry.get_calendars(include_subregions=True)
SPECIAL = {"GB-ENG": UnitedKingdom, "GB-SCT": Scotland}


def reference_calendar(code):
    if code in SPECIAL:
        return SPECIAL[code]
    return _CALENDARS.get(code)


# Selectors: a year -> the dates a listed difference covers in that year.
MON, TUE, WED, THU, FRI, SAT, SUN = range(7)


def fixed(month, day):
    def dates(y):
        try:
            return [date(y, month, day)]
        except ValueError:
            return []
    return dates


def nth(month, weekday, n):
    def dates(y):
        d = date(y, month, 1)
        d += timedelta(days=(weekday - d.weekday()) % 7 + 7 * (n - 1))
        return [d] if d.month == month else []
    return dates


def last(month, weekday):
    def dates(y):
        d = date(y + month // 12, month % 12 + 1, 1) - timedelta(days=1)
        return [d - timedelta(days=(d.weekday() - weekday) % 7)]
    return dates


def on_or_before(month, day, weekday):
    def dates(y):
        d = date(y, month, day)
        return [d - timedelta(days=(d.weekday() - weekday) % 7)]
    return dates


def on_or_after(month, day, weekday):
    def dates(y):
        d = date(y, month, day)
        return [d + timedelta(days=(weekday - d.weekday()) % 7)]
    return dates


def easter(offset=0, orthodox=False):
    method = du_easter.EASTER_ORTHODOX if orthodox else du_easter.EASTER_WESTERN
    return lambda y: [du_easter.easter(y, method) + timedelta(days=offset)]


def on(*texts):
    days = [date.fromisoformat(t) for t in texts]
    return lambda y: [d for d in days if d.year == y]


def years(selector, first=FIRST, last_year=LAST):
    return lambda y: selector(y) if first <= y <= last_year else []


def weekend(selector):
    """The dates of the selector that fall on a Saturday or Sunday."""
    return lambda y: [d for d in selector(y) if d.weekday() >= SAT]


def weekday(selector):
    return lambda y: [d for d in selector(y) if d.weekday() < SAT]


OURS, THEIRS = "only ours", "only the reference's"

# (regions, which side has the days, selector, reason); see applies() for
# the regions.
DIFFERENCES = [
    ("DE*", OURS, on("1990-06-17"),
     "17 June, the Day of German Unity of West Germany until 1990, is not in the reference"),
    ("DE* -DE-SN", OURS, years(on_or_before(11, 22, WED), 1990, 1994),
     "the Day of Repentance and Prayer was a holiday in every state until 1994; the reference "
     "has it in Saxony only"),
    ("DE-BE", OURS, on("2025-05-08"),
     "the 80th anniversary of the end of the war, a holiday by the law of 2024, is not in the reference"),
    ("DE-BB", OURS, easter(49), "Whit Sunday is a holiday by the Feiertagsgesetz; the reference has only Easter Sunday"),
    ("DE-MV", OURS, years(fixed(3, 8), 2023), "International Women's Day, a holiday since 2023, is not in the reference"),
    ("DE-ST", THEIRS, years(fixed(1, 6), 1990, 1992), "Epiphany is a holiday since 1993; the reference has it in every year"),
    ("DE-TH", OURS, years(fixed(9, 20), 2019), "World Children's Day, a holiday since 2019, is not in the reference"),
]


def applies(regions, code):
    """Regions are codes separated by blanks; "DE*" is DE and its parts, and
    a code after "-" is left out: "DE* -DE-SN"."""
    def matches(pattern):
        if pattern.endswith("*"):
            return code == pattern[:-1] or code.startswith(pattern[:-1] + "-")
        return code == pattern
    patterns = regions.split()
    return (any(matches(p) for p in patterns if not p.startswith("-"))
            and not any(matches(p[1:]) for p in patterns if p.startswith("-")))


def our_days(dump, path):
    out = subprocess.run([dump, path, str(FIRST), str(LAST)], capture_output=True, text=True)
    if out.returncode != 0:
        raise RuntimeError(f"{path}: {out.stderr.strip()}")
    days, working = {}, {}
    for line in out.stdout.splitlines():
        parts = line.split()
        d = date.fromisoformat(parts[0])
        (working if len(parts) > 1 else days).setdefault(d.year, set()).add(d)
    return days, working


def reference_days(cls):
    cal = cls()
    days, names = {}, {}
    for y in range(FIRST - 1, LAST + 2):
        for d, name in cal.holidays(y):
            if FIRST <= d.year <= LAST:
                days.setdefault(d.year, set()).add(d)
                names[d] = name
    return days, names


def read_index(regions_dir):
    rows = []
    with open(os.path.join(regions_dir, "index.tsv"), encoding="utf-8") as f:
        for line in f:
            line = line.rstrip("\n")
            if not line or line.startswith("#"):
                continue
            code, english, local, parent, file_name = line.split("\t")
            rows.append((code, file_name))
    return rows


def main():
    if len(sys.argv) < 3:
        print(__doc__)
        return 2
    dump, regions_dir = sys.argv[1], sys.argv[2]
    only = set(sys.argv[3:])
    failures = 0
    index = read_index(regions_dir)
    codes = {code for code, file_name in index if file_name != "-"}
    for region in sorted({d[0] for d in DIFFERENCES}):
        if not any(applies(region, code) for code in codes):
            print(f"{region}: differences are listed for a region that has no file")
            failures += 1
    for code, file_name in index:
        if file_name == "-" or (only and code not in only):
            continue
        cls = reference_calendar(code)
        if cls is None:
            print(f"{code}: the reference has no calendar for it")
            failures += 1
            continue
        ours, working = our_days(dump, os.path.join(regions_dir, file_name))
        theirs, names = reference_days(cls)
        listed = [d for d in DIFFERENCES if applies(d[0], code)]
        region_failures = 0
        explained = 0
        unlisted = {}
        for y in range(FIRST, LAST + 1):
            mine, ref = ours.get(y, set()), theirs.get(y, set())
            extra = {OURS: mine - ref, THEIRS: ref - mine}
            for _, side, selector, reason in listed:
                for d in selector(y):
                    if d in extra[side]:
                        extra[side].discard(d)
                        explained += 1
                    else:
                        print(f"{code} {d} {d:%a}: listed as {side} ({reason}), but it is not")
                        region_failures += 1
            for side in (OURS, THEIRS):
                for d in sorted(extra[side]):
                    unlisted.setdefault((side, names.get(d, "")), []).append(d)
                    region_failures += 1
            for d in sorted(working.get(y, set())):
                unlisted.setdefault(("a working day of ours", ""), []).append(d)
                region_failures += 1
        for (side, name), days in sorted(unlisted.items(), key=lambda item: item[1][0]):
            shown = ", ".join(f"{d} {d:%a}" for d in days[:6]) + (", ..." if len(days) > 6 else "")
            label = f" ({name})" if name else ""
            print(f"{code}: {len(days)} days {side}{label}: {shown}")
        status = "agrees" if region_failures == 0 else f"{region_failures} unlisted or stale"
        print(f"{code}: {status}, {explained} listed days differ, {FIRST}-{LAST}")
        failures += region_failures
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
