#!/usr/bin/python3
"""The built-in regions against Debian's python3-workalendar.

For every region of data/regions/index.tsv and every year 1990 to 2050, the
days our expansion gives (printed by holiday_rules_dump) must equal the
holidays the reference gives, but for the differences listed in DIFFERENCES
below, each with its reason: a holiday the reference does not know, or one
it gets wrong by the law in force. A listed difference of which no day
differs in a region is a failure too, so the table stays true (a listed
day that another holiday covers in some year is no failure). Dates and working-day markers are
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


def substitutes(*selectors):
    """The substitute days of the UK rule: each holiday of the selectors on a
    Saturday or Sunday, in date order, gives the next weekday that is no
    holiday and no substitute already."""
    def dates(y):
        days = sorted({d for sel in selectors for d in sel(y)})
        taken, out = set(days), []
        for d in days:
            if d.weekday() < SAT:
                continue
            s = d + timedelta(days=1)
            while s.weekday() >= SAT or s in taken:
                s += timedelta(days=1)
            taken.add(s)
            out.append(s)
        return out
    return dates


def nearest_substitutes(*selectors):
    """Each date of the selectors on a Saturday gives the Friday before, on a
    Sunday the Monday after."""
    def dates(y):
        out = []
        for sel in selectors:
            for d in sel(y):
                if d.weekday() == SAT:
                    out.append(d - timedelta(days=1))
                elif d.weekday() == SUN:
                    out.append(d + timedelta(days=1))
        return out
    return dates


def but(selector, *texts):
    """The dates of the selector but those given."""
    left = {date.fromisoformat(t) for t in texts}
    return lambda y: [d for d in selector(y) if d not in left]


def on(*texts):
    days = [date.fromisoformat(t) for t in texts]
    return lambda y: [d for d in days if d.year == y]


def years(selector, first=FIRST, last_year=LAST):
    return lambda y: selector(y) if first <= y <= last_year else []


def monday_after_weekend(selector):
    """The first working day after each date of the selector that falls on a
    Saturday or Sunday."""
    return lambda y: [d + timedelta(days=7 - d.weekday()) for d in selector(y) if d.weekday() >= SAT]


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
    ("GB-ENG GB-NIR", THEIRS, easter(0), "Easter Sunday is no bank holiday"),
    ("GB*", THEIRS, on("1995-05-01"), "the early May bank holiday of 1995 was moved to 8 May (VE Day)"),
    ("GB*", OURS, on("1995-05-08"), "the early May bank holiday of 1995 was moved to 8 May (VE Day)"),
    ("GB*", OURS, on("2023-05-08"), "the coronation bank holiday of 2023 is not in the reference"),
    ("GB-SCT", THEIRS, on("2020-05-04"), "the reference's Scotland keeps the May Day of 2020 on 4 May; it was moved "
     "to 8 May (VE Day)"),
    ("GB-SCT", OURS, on("1999-12-31", "2002-06-03", "2011-04-29", "2012-06-05", "2020-05-08", "2022-06-03",
                        "2022-09-19"),
     "the reference's Scotland has none of the days given once by proclamation"),
    ("GB-SCT", OURS, easter(-2), "the reference's Scotland holds only the days its cities share; Good Friday is a "
     "bank holiday in all of Scotland"),
    ("GB-SCT", OURS, but(last(5, MON), "2002-05-27", "2012-05-28", "2022-05-30"),
     "the spring bank holiday is not in the reference's Scotland"),
    ("GB-SCT", OURS, on("2002-06-04", "2012-06-04", "2022-06-02"),
     "the spring bank holiday, moved in the jubilee years, is not in the reference's Scotland"),
    ("GB-SCT", OURS, nth(8, MON, 1), "the summer bank holiday is not in the reference's Scotland"),
    ("GB-SCT", OURS, years(fixed(11, 30), 2007), "St Andrew's Day, a bank holiday since 2007, is not in the "
     "reference's Scotland"),
    ("GB-SCT", OURS, substitutes(fixed(1, 1), fixed(1, 2), years(fixed(11, 30), 2007), fixed(12, 25), fixed(12, 26)),
     "the reference's Scotland gives no substitute days"),
    ("CH", THEIRS, years(fixed(8, 1), 1990, 1993), "the National Day is a holiday since 1994"),
    ("IS", OURS, easter(0), "Easter Sunday is a holiday by law (Lög um helgidagafrið); not in the reference"),
    ("IS", OURS, easter(49), "Whit Sunday is a holiday by law (Lög um helgidagafrið); not in the reference"),
    ("US", OURS, years(fixed(6, 19), 2021), "Juneteenth, a federal holiday since 2021, is not in the reference's "
     "federal calendar"),
    ("US", OURS, nearest_substitutes(years(fixed(6, 19), 2021)), "Juneteenth on a weekend, kept on the Friday or Monday"),
    ("CA", OURS, easter(-2), "Good Friday is a federal holiday; the reference's Canada holds only the days every "
     "province shares"),
    ("CA", OURS, on_or_before(5, 24, MON), "Victoria Day is a federal holiday; not in the reference's Canada"),
    ("CA", OURS, nth(10, MON, 2), "Thanksgiving is a federal holiday; not in the reference's Canada"),
    ("CA", OURS, fixed(11, 11), "Remembrance Day is a federal holiday; not in the reference's Canada"),
    ("CA", OURS, monday_after_weekend(fixed(11, 11)), "Remembrance Day on a weekend, kept on the Monday"),
    ("CA", OURS, fixed(12, 26), "Boxing Day is a federal holiday; not in the reference's Canada"),
    ("CA", OURS, substitutes(fixed(12, 25), fixed(12, 26)), "Christmas and Boxing Day on a weekend give the Monday "
     "and the Tuesday; the reference moves Christmas only"),
    ("CA", OURS, years(fixed(9, 30), 2021), "the National Day for Truth and Reconciliation, a federal holiday since "
     "2021, is not in the reference"),
    ("CA", OURS, monday_after_weekend(years(fixed(9, 30), 2021)), "the National Day for Truth and Reconciliation on a "
     "weekend, kept on the Monday"),
    ("AU", THEIRS, years(fixed(1, 26), 1990, 1993), "Australia Day is on 26 January in every state since 1994"),
    ("AU", THEIRS, years(monday_after_weekend(fixed(1, 26)), 1990, 1993),
     "Australia Day is on 26 January in every state since 1994"),
    ("AU", OURS, lambda y: [d for d in fixed(4, 25)(y) if d.weekday() >= SAT],
     "the reference moves ANZAC Day off a weekend; it stays on 25 April, and only some states add a Monday"),
    ("AU", THEIRS, monday_after_weekend(fixed(4, 25)),
     "only some states add a Monday for ANZAC Day on a weekend"),
    ("NZ", THEIRS, years(monday_after_weekend(fixed(2, 6)), 1990, 2013),
     "Waitangi Day on a weekend gives the Monday since 2014"),
    ("NZ", THEIRS, years(monday_after_weekend(fixed(4, 25)), 1990, 2013),
     "ANZAC Day on a weekend gives the Monday since 2014"),
    ("NZ", OURS, on("2022-06-24", "2023-07-14", "2024-06-28", "2025-06-20", "2026-07-10", "2027-06-25", "2028-07-14",
                    "2029-07-06", "2030-06-21", "2031-07-11", "2032-07-02", "2033-06-24", "2034-07-07", "2035-06-29",
                    "2036-07-18", "2037-07-10", "2038-06-25", "2039-07-15", "2040-07-06", "2041-07-19", "2042-07-11",
                    "2043-07-03", "2044-06-24", "2045-07-07", "2046-06-29", "2047-07-19", "2048-07-03", "2049-06-25",
                    "2050-07-15"),
     "Matariki, a holiday since 2022, is not in the reference"),
    ("BR", OURS, easter(-2), "Good Friday is a holiday by Lei 9.093/1995; not in the reference"),
    ("BR", OURS, years(fixed(11, 20), 2024), "Black Consciousness Day, national since 2024, is not in the reference"),
    ("MX", THEIRS, nearest_substitutes(fixed(1, 1), fixed(5, 1), fixed(9, 16), fixed(12, 25)),
     "the reference moves a holiday on a weekend to the Friday or Monday; Mexican law moves none"),
    ("MX", THEIRS, fixed(12, 31), "the reference adds 31 December in most years (it tests the next 1 January's "
     "weekday the wrong way round)"),
    ("MX", THEIRS, years(nth(2, MON, 1), 1990, 2005), "the Constitution Day is on a Monday since 2006; on 5 February "
     "before"),
    ("MX", OURS, years(fixed(2, 5), 1990, 2005), "the Constitution Day was on 5 February until 2005"),
    ("MX", THEIRS, years(nth(3, MON, 3), 1990, 2005), "Benito Juárez's birthday is on a Monday since 2006; on "
     "21 March before"),
    ("MX", OURS, years(fixed(3, 21), 1990, 2005), "Benito Juárez's birthday was on 21 March until 2005"),
    ("MX", THEIRS, years(nth(11, MON, 3), 1990, 2005), "the Revolution Day is on a Monday since 2006; on 20 November "
     "before"),
    ("MX", OURS, years(fixed(11, 20), 1990, 2005), "the Revolution Day was on 20 November until 2005"),
    ("MX", OURS, on("1994-12-01", "2000-12-01", "2006-12-01", "2012-12-01", "2018-12-01", "2024-10-01", "2030-10-01",
                    "2036-10-01", "2042-10-01", "2048-10-01"),
     "the day the President takes office is a day of rest; not in the reference"),
    ("ZA", OURS, on("2021-11-01", "2022-12-27", "2023-12-15", "2024-05-29"),
     "days declared once under s. 2A of the Act that the reference does not have"),
    ("BG", OURS, on("1994-05-03", "2005-05-03", "2016-05-03", "2027-05-04", "2032-05-04", "2040-05-08"),
     "a holiday on a weekend gives the first working day after it (Labour Code Art. 154 (2)); "
     "the reference gives the Monday even when it is Easter Monday"),
    ("BG", OURS, on("1995-12-27", "2000-12-27", "2006-12-27", "2017-12-27", "2023-12-27", "2028-12-27",
                    "2034-12-27", "2045-12-27"),
     "Christmas Eve on a Sunday gives a working day too; the reference moves only Christmas"),
    ("CY", THEIRS, easter(-48), "the reference keeps Clean Monday by the Western Easter; Cyprus by the Orthodox"),
    ("CY", THEIRS, easter(-2), "the reference keeps Good Friday by the Western Easter; Cyprus by the Orthodox"),
    ("CY", THEIRS, easter(-1), "Holy Saturday is no public holiday; the reference has it, by the Western Easter"),
    ("CY", THEIRS, easter(0), "the reference keeps Easter by the Western computus; Cyprus by the Orthodox"),
    ("CY", THEIRS, easter(1), "the reference keeps Easter Monday by the Western Easter; Cyprus by the Orthodox"),
    ("CY", THEIRS, easter(2), "the reference keeps Easter Tuesday by the Western Easter; Cyprus by the Orthodox"),
    ("CY", THEIRS, easter(50), "the reference keeps Whit Monday by the Western Easter; Cyprus by the Orthodox"),
    ("CY", OURS, easter(-48, True), "Clean Monday by the Orthodox Easter"),
    ("CY", OURS, easter(-2, True), "Good Friday by the Orthodox Easter"),
    ("CY", OURS, easter(0, True), "Easter Sunday by the Orthodox Easter"),
    ("CY", OURS, easter(1, True), "Easter Monday by the Orthodox Easter"),
    ("CY", OURS, easter(2, True), "Easter Tuesday by the Orthodox Easter"),
    ("CY", OURS, easter(50, True), "Whit Monday (Kataklysmos) by the Orthodox Easter"),
    ("CY", THEIRS, fixed(7, 15), "the reference has the Dormition on 15 July; it is 15 August"),
    ("CY", OURS, fixed(8, 15), "the Dormition is on 15 August"),
    ("CZ", THEIRS, years(fixed(5, 8), 1990, 1991), "Victory Day was on 9 May until 1991"),
    ("CZ", OURS, years(fixed(5, 9), 1990, 1991), "Victory Day was on 9 May until 1991"),
    ("CZ", THEIRS, years(fixed(9, 28), 1990, 1999), "Statehood Day is a holiday since 2000 (zákon 245/2000 Sb.)"),
    ("CZ", THEIRS, years(fixed(11, 17), 1990, 1999), "17 November is a holiday since 2000 (zákon 245/2000 Sb.)"),
    ("DK", THEIRS, fixed(12, 24), "Christmas Eve is no holiday by the Helligdagsloven"),
    ("DK", THEIRS, years(easter(26), 2024), "Great Prayer Day was abolished from 2024"),
    ("EE", THEIRS, years(fixed(12, 24), 1990, 2004), "Christmas Eve is a holiday since 2005"),
    ("FI", THEIRS, on("1990-05-24"), "from 1973 to 1990 Ascension Day was kept on the Saturday after"),
    ("FI", OURS, on("1990-05-26"), "from 1973 to 1990 Ascension Day was kept on the Saturday after"),
    ("GR", THEIRS, on("2021-05-01", "2024-05-01"), "Labour Day was moved out of Easter week in 2021 and 2024"),
    ("GR", OURS, on("2021-05-04", "2024-05-07"), "Labour Day was moved out of Easter week in 2021 and 2024"),
    ("HU", THEIRS, years(fixed(11, 1), 1990, 1999), "All Saints' Day is a holiday since 2000"),
    ("IE", OURS, on("2022-03-18"), "the once-off public holiday of 18 March 2022 is not in the reference"),
    ("IE", OURS, years(lambda y: [d for d in fixed(2, 1)(y) if d.weekday() == FRI] or nth(2, MON, 1)(y), 2023),
     "St Brigid's Day, a holiday since 2023, is not in the reference"),
    ("IT", OURS, easter(0), "Easter Sunday is a holiday by legge 260/1949; the reference leaves it out"),
    ("IT", OURS, on("2011-03-17"), "the 150th anniversary of the unification, a holiday once, is not in the reference"),
    ("IT", OURS, years(nth(6, SUN, 1), 1990, 2000), "from 1977 to 2000 the Republic Day was the first Sunday of June"),
    ("IT", THEIRS, years(fixed(6, 2), 1990, 2000), "from 1977 to 2000 the Republic Day was the first Sunday of June"),
    ("LV", THEIRS, years(monday_after_weekend(fixed(11, 18)), 1990, 2006),
     "the Proclamation Day gives the next working day since the amendment of 2007; the reference always"),
    ("LV", OURS, years(fixed(5, 4), 2002, 2004), "the Restoration of Independence Day is a holiday since 2002; "
     "the reference starts in 2005"),
    ("LV", OURS, on("2018-07-09", "2023-05-29", "2023-07-10"), "once-off holidays not in the reference"),
    ("NL", THEIRS, easter(-2), "Good Friday is no public holiday by the Algemene termijnenwet"),
    ("PL", THEIRS, years(fixed(1, 6), 1990, 2010), "Epiphany is a holiday again since 2011"),
    ("PL", OURS, on("2018-11-12"), "the 100th anniversary of independence, a holiday once, is not in the reference"),
    ("PL", OURS, years(fixed(12, 24), 2025), "Christmas Eve is a day off since 2025; not in the reference"),
    ("RO", THEIRS, years(fixed(1, 24), 1990, 2016), "Union Day is a holiday since 2017"),
    ("RO", THEIRS, years(easter(-2, True), 1990, 2017), "Good Friday is a holiday since 2018"),
    ("RO", THEIRS, years(easter(49, True), 1990, 2007), "Whit Sunday is a holiday since 2008"),
    ("RO", THEIRS, years(easter(50, True), 1990, 2007), "Whit Monday is a holiday since 2008"),
    ("RO", THEIRS, years(fixed(8, 15), 1990, 2008), "the Dormition is a holiday since 2009"),
    ("RO", THEIRS, on("1990-08-23"), "23 August was no longer a holiday in 1990; the National Day is 1 December"),
    ("RO", THEIRS, years(fixed(11, 30), 1990, 2011), "St Andrew's Day is a holiday since 2012"),
    ("RO", OURS, years(fixed(1, 6), 2024), "Epiphany, a holiday since 2024, is not in the reference"),
    ("RO", OURS, years(fixed(1, 7), 2024), "St John the Baptist, a holiday since 2024, is not in the reference"),
    ("SK", THEIRS, years(fixed(11, 17), 1990, 2000), "17 November is a holiday since 2001"),
    ("SK", THEIRS, years(fixed(9, 1), 2024), "Constitution Day is no day off from 2024 (zákon 330/2023 Z. z.)"),
    ("SE", OURS, years(easter(50), 1990, 2004), "Whit Monday was a holiday until 2004"),
    ("SE", THEIRS, years(fixed(6, 6), 1990, 2004), "the National Day is a holiday since 2005"),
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
        matched = [0] * len(listed)
        for y in range(FIRST, LAST + 1):
            mine, ref = ours.get(y, set()), theirs.get(y, set())
            extra = {OURS: mine - ref, THEIRS: ref - mine}
            for i, (_, side, selector, reason) in enumerate(listed):
                for d in selector(y):
                    if d in extra[side]:
                        extra[side].discard(d)
                        explained += 1
                        matched[i] += 1
            for side in (OURS, THEIRS):
                for d in sorted(extra[side]):
                    unlisted.setdefault((side, names.get(d, "")), []).append(d)
                    region_failures += 1
            for d in sorted(working.get(y, set())):
                unlisted.setdefault(("a working day of ours", ""), []).append(d)
                region_failures += 1
        for (side, name), days in sorted(unlisted.items(), key=lambda item: item[1][0]):
            limit = len(days) if os.environ.get("REGION_REFERENCE_ALL") else 6
            shown = ", ".join(f"{d} {d:%a}" for d in days[:limit]) + (", ..." if len(days) > limit else "")
            label = f" ({name})" if name else ""
            print(f"{code}: {len(days)} days {side}{label}: {shown}")
        for count, (_, side, selector, reason) in zip(matched, listed):
            if count == 0:
                print(f"{code}: listed as {side} ({reason}), but no day of it differs")
                region_failures += 1
        status = "agrees" if region_failures == 0 else f"{region_failures} unlisted or stale"
        print(f"{code}: {status}, {explained} listed days differ, {FIRST}-{LAST}")
        failures += region_failures
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
