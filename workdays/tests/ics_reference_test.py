#!/usr/bin/python3
"""The days off of the iCalendar reader against a brute-force expansion by
python3-icalendar and python3-dateutil, on the test fixtures and on rules
made at random: every frequency, intervals, COUNT and UNTIL, BYDAY with
ordinals, BYMONTHDAY, BYYEARDAY, BYMONTH, BYSETPOS, EXDATE, RDATE and
events of several days.

The reference follows the rules as the reader documents them: the first day
is always the first instance and counts toward COUNT (dateutil leaves it out
when the rule does not give it, so it is added here); BYSETPOS picks from a
whole week of a weekly rule (dateutil starts the first week at the first
day, so its start is moved back to the week's first day and the days before
the first day are dropped here); UNTIL holds for its whole day; BYHOUR,
BYMINUTE and BYSECOND are never written, as all-day events may not have
them.

usage: ics_reference_test.py LIST_DAYS_OFF FIXTURE_FOLDER [RULES] [SEED]
Exit 77 (skipped) when the two modules cannot be imported.
"""
import datetime
import os
import random
import subprocess
import sys
import tempfile

try:
    import icalendar
    from dateutil import rrule as du
except ImportError as e:  # pragma: no cover
    print("skipped: python3-icalendar and python3-dateutil are needed (%s)" % e)
    sys.exit(77)

JDN_OF_ORDINAL_1 = 1721425  # date(1, 1, 1).toordinal() == 1 is JDN 1721426
LAST = datetime.date(9999, 12, 31)
FREQS = {"YEARLY": du.YEARLY, "MONTHLY": du.MONTHLY, "WEEKLY": du.WEEKLY, "DAILY": du.DAILY,
         "HOURLY": du.HOURLY, "MINUTELY": du.MINUTELY, "SECONDLY": du.SECONDLY}
DAYS = ["MO", "TU", "WE", "TH", "FR", "SA", "SU"]


def jdn(d):
    return d.toordinal() + JDN_OF_ORDINAL_1


def as_list(v):
    if v is None:
        return []
    return v if isinstance(v, list) else [v]


def dates_of(prop):
    """The dates of EXDATE or RDATE properties; None for a value with a time."""
    out = []
    for p in as_list(prop):
        for v in p.dts:
            if isinstance(v.dt, datetime.datetime):
                return None
            out.append(v.dt)
    return out


def rule_starts(rule, start, last):
    """The instance days of a rule (an icalendar vRecur) from `start` (a date)
    up to `last`, ascending."""
    freq = FREQS[rule["FREQ"][0]]
    interval = int(rule.get("INTERVAL", [1])[0])
    count = int(rule["COUNT"][0]) if "COUNT" in rule else None
    until = rule["UNTIL"][0] if "UNTIL" in rule else None
    if isinstance(until, datetime.datetime):
        until = until.date()
    wkst = DAYS.index(rule.get("WKST", ["MO"])[0])
    kw = {"interval": interval, "wkst": wkst}
    names = {"BYMONTH": "bymonth", "BYMONTHDAY": "bymonthday", "BYYEARDAY": "byyearday",
             "BYWEEKNO": "byweekno", "BYSETPOS": "bysetpos"}
    for key, arg in names.items():
        if key in rule:
            kw[arg] = [int(x) for x in rule[key]]
    if "BYDAY" in rule:
        wd = []
        for text in rule["BYDAY"]:
            n = text[:-2]
            day = getattr(du, text[-2:])
            wd.append(day(int(n)) if n not in ("", "+") else day)
        kw["byweekday"] = wd
    dtstart = datetime.datetime(start.year, start.month, start.day)
    if freq == du.WEEKLY:
        # A whole first week, from its first day; the weekday a rule
        # without day parts takes from the first day, said outright.
        if not any(k in kw for k in ("byweekno", "byyearday", "bymonthday", "byweekday")):
            kw["byweekday"] = [start.weekday()]
        back = (start.weekday() - wkst) % 7
        dtstart -= datetime.timedelta(days=back)
    end = min(last, until) if until else last
    r = du.rrule(freq, dtstart=dtstart, until=datetime.datetime(end.year, end.month, end.day, 23, 59, 59), **kw)
    days = []
    counted = 0
    first = True
    for t in r:
        d = t.date()
        if d < start:
            continue
        if first:
            first = False
            if d != start:
                days.append(start)
                counted += 1
                if count is not None and counted >= count:
                    return days
        if not days or days[-1] != d:
            days.append(d)
        counted += 1
        if count is not None and counted >= count:
            break
    if first:
        days.append(start)  # the rule gave nothing: the first day alone
    return days


def reference_days(text, first, last):
    """The holidays of an iCalendar text within first..last (dates)."""
    cal = icalendar.Calendar.from_ical(text)
    off = set()
    for ev in cal.walk("VEVENT"):
        if str(ev.get("STATUS", "")).upper() == "CANCELLED":
            continue
        if ev.get("DTSTART") is None:
            continue
        start = ev.get("DTSTART").dt
        if isinstance(start, datetime.datetime):
            continue
        length = 1
        if ev.get("DTEND") is not None:
            end = ev.get("DTEND").dt
            if not isinstance(end, datetime.datetime) and end > start:
                length = (end - start).days
        elif ev.get("DURATION") is not None:
            length = max(1, ev.get("DURATION").dt.days)
        exdates = set(dates_of(ev.get("EXDATE")) or [])
        starts = []
        rules = as_list(ev.get("RRULE"))
        for rule in rules:
            starts += rule_starts(rule, start, last)
        if not rules:
            starts.append(start)
        starts += dates_of(ev.get("RDATE")) or []
        for s in starts:
            if s in exdates:
                continue
            for k in range(length):
                try:
                    d = s + datetime.timedelta(days=k)
                except OverflowError:
                    break
                if first <= d <= last:
                    off.add(d)
    return off


def reader_days(tool, path, first, last):
    out = subprocess.run([tool, path, str(jdn(first)), str(jdn(last))], capture_output=True, text=True,
                         check=True)
    return {datetime.date.fromisoformat(line) for line in out.stdout.split()}, out.stderr


def compare(tool, path, text, first, last, what):
    want = reference_days(text, first, last)
    have, messages = reader_days(tool, path, first, last)
    if want == have:
        return True
    extra = sorted(have - want)[:5]
    missing = sorted(want - have)[:5]
    print("MISMATCH %s (%s .. %s)\n  reader only: %s\n  reference only: %s\n  reader said: %s"
          % (what, first, last, extra, missing, messages.strip()))
    return False


def random_rule(rng):
    """An RRULE text, its first day and the span to compare over."""
    freq = rng.choice(["YEARLY"] * 4 + ["MONTHLY"] * 4 + ["WEEKLY"] * 3 + ["DAILY"] * 2 +
                      ["HOURLY", "MINUTELY", "SECONDLY"])
    start = datetime.date(rng.randint(1400, 2300), rng.randint(1, 12), rng.randint(1, 28))
    parts = ["FREQ=" + freq]
    # How far the span reaches: past a whole period of the rule for the
    # slower frequencies, where the days repeat.
    years = {"YEARLY": 2600, "MONTHLY": 1300, "WEEKLY": 900, "DAILY": 450}.get(freq, 3)
    if freq in ("HOURLY", "MINUTELY", "SECONDLY"):
        # libical reads an INTERVAL of at most 32767.
        step = {"HOURLY": (1, 60), "MINUTELY": (200, 4000), "SECONDLY": (20000, 32767)}[freq]
        parts.append("INTERVAL=%d" % rng.randint(*step))
    elif rng.random() < 0.5:
        parts.append("INTERVAL=%d" % rng.choice([2, 3, 4, 5, 6, 7, 12]))
    if freq in ("YEARLY", "MONTHLY") or rng.random() < 0.3:
        kind = rng.randint(0, 4)
        if kind == 1:
            n = rng.choice([1, 2, 3, 4, -1, -2]) if freq in ("YEARLY", "MONTHLY") else 0
            days = rng.sample(DAYS, rng.randint(1, 2))
            parts.append("BYDAY=" + ",".join(("%d" % n if n else "") + d for d in days))
            if freq == "YEARLY" and rng.random() < 0.6:
                parts.append("BYMONTH=%s" % ",".join(str(m) for m in sorted(rng.sample(range(1, 13), rng.randint(1, 3)))))
        elif kind == 2:
            parts.append("BYMONTHDAY=%s" % ",".join(str(x) for x in rng.sample([1, 2, 13, 15, 28, 29, 30, 31, -1, -2, -10], rng.randint(1, 3))))
            if freq == "YEARLY" and rng.random() < 0.5:
                parts.append("BYMONTH=%d" % rng.randint(1, 12))
        elif kind == 3 and freq == "YEARLY":
            parts.append("BYYEARDAY=%s" % ",".join(str(x) for x in rng.sample([1, 60, 100, 200, 365, 366, -1, -306], rng.randint(1, 2))))
        elif kind == 4:
            parts.append("BYDAY=%s" % ",".join(rng.sample(DAYS, rng.randint(2, 5))))
            if freq in ("YEARLY", "MONTHLY", "WEEKLY") and rng.random() < 0.7:
                parts.append("BYSETPOS=%s" % ",".join(str(x) for x in rng.sample([1, 2, 3, -1, -2], rng.randint(1, 2))))
            elif freq == "YEARLY":
                parts.append("BYMONTH=%d" % rng.randint(1, 12))
    elif freq == "WEEKLY" and rng.random() < 0.5:
        parts.append("BYDAY=%s" % ",".join(rng.sample(DAYS, rng.randint(1, 3))))
        if rng.random() < 0.3:
            parts.append("WKST=%s" % rng.choice(DAYS))
    end = rng.random()
    if freq in ("HOURLY", "MINUTELY", "SECONDLY") and end >= 0.5:
        end = 0.2  # without an end their periods can be too long to follow
    if end < 0.3:
        parts.append("COUNT=%d" % rng.randint(1, 40))
    elif end < 0.5:
        until = start + datetime.timedelta(days=rng.randint(0, 365 * min(years, 60)))
        parts.append("UNTIL=%s" % until.strftime("%Y%m%d"))
    first = start - datetime.timedelta(days=rng.randint(0, 3000))
    last = min(LAST, start + datetime.timedelta(days=int(365.25 * years)))
    return ";".join(parts), start, first, last


def random_event(rng):
    rule, start, first, last = random_rule(rng)
    lines = ["DTSTART;VALUE=DATE:" + start.strftime("%Y%m%d"), "RRULE:" + rule]
    shape = rng.random()
    if shape < 0.15:
        lines.append("DTEND;VALUE=DATE:" + (start + datetime.timedelta(days=rng.randint(0, 4))).strftime("%Y%m%d"))
    elif shape < 0.25:
        lines.append("DURATION:P%dD" % rng.randint(1, 10))
    if rng.random() < 0.3:
        # Exceptions on days of the rule and elsewhere.
        some = [start + datetime.timedelta(days=rng.randint(0, 800)) for _ in range(rng.randint(1, 3))]
        lines.append("EXDATE;VALUE=DATE:" + ",".join(sorted({d.strftime("%Y%m%d") for d in some + [start]})))
    if rng.random() < 0.2:
        lines.append("RDATE;VALUE=DATE:" + (start + datetime.timedelta(days=rng.randint(-50, 900))).strftime("%Y%m%d"))
    body = "".join(l + "\r\n" for l in lines)
    text = ("BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Test//EN\r\nBEGIN:VEVENT\r\nUID:x@test\r\n"
            "DTSTAMP:20240101T000000Z\r\nSUMMARY:rule\r\n" + body + "END:VEVENT\r\nEND:VCALENDAR\r\n")
    return text, first, last, rule


def main():
    tool, fixtures = sys.argv[1], sys.argv[2]
    rules = int(sys.argv[3]) if len(sys.argv) > 3 else 300
    seed = int(sys.argv[4]) if len(sys.argv) > 4 else 5545
    ok = True
    checked = 0
    for name in sorted(os.listdir(fixtures)):
        if not name.endswith(".ics"):
            continue
        path = os.path.join(fixtures, name)
        with open(path, "rb") as f:
            text = f.read()
        try:
            icalendar.Calendar.from_ical(text)
        except Exception:
            continue  # a broken file, for the reader's messages
        ok &= compare(tool, path, text, datetime.date(1200, 1, 1), datetime.date(3400, 12, 31), name)
        checked += 1
    rng = random.Random(seed)
    with tempfile.TemporaryDirectory() as folder:
        path = os.path.join(folder, "rule.ics")
        for i in range(rules):
            text, first, last, rule = random_event(rng)
            with open(path, "w", newline="") as f:
                f.write(text)
            ok &= compare(tool, path, text, first, last, "rule %d: %s\n%s" % (i, rule, text))
            checked += 1
    print("%d calendars compared" % checked)
    return 0 if ok else 1


if __name__ == "__main__":
    sys.exit(main())
