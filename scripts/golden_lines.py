"""The inputs of the golden run: mixed batch lines, single computations and
the holiday files they use, the same every time (a fixed seed)."""
import os
import random
import sys

work = sys.argv[1]
rng = random.Random(20240517)


def ce(y, m, d, sep="-"):
    return f"{y}{sep}{m:02d}{sep}{d:02d}"


def some_year():
    r = rng.random()
    if r < 0.6:
        return rng.randint(1, 9999)
    if r < 0.8:
        return rng.randint(-9999, 0)
    return rng.choice([-5_800_000, 5_800_000, -1_234_567, 1_234_567, rng.randint(-5_000_000, 5_000_000)])


def some_date():
    y = some_year()
    if rng.random() < 0.5:
        return ce(y, rng.randint(1, 12), rng.randint(1, 28))
    kind = rng.randrange(12)
    m, d = rng.randint(1, 12), rng.randint(1, 31)
    if kind == 0:
        return ce(y, m, d) + " CE"
    if kind == 1:
        return ce(y, m, d) + " JC"
    if kind == 2:
        return f"{y}-W{rng.randint(1, 53):02d}-{rng.randint(1, 7)}"
    if kind == 3:
        return f"{y}-{rng.randint(1, 366):03d}"
    if kind == 4:
        return f"{rng.randint(-2_200_000_000, 2_200_000_000):,}"
    if kind == 5:
        return f"{y}-{rng.randint(1, 53):02d}-{rng.randint(1, 7)} LPW"
    if kind == 6:
        return ce(y, rng.randint(1, 13), rng.randint(1, 35)) + " LPM"
    if kind == 7:
        return ce(y, m, d, rng.choice([".", "/"]))
    if kind == 8:
        return rng.choice(["", " ", "today", "x", "2024-02-30", "2023-02-29", "0000-01-01", "2024/05/17",
                           "17.05.2024", "2024-13-01", "+2024-05-17", "2024-5-7", "2,024-05-17", "--",
                           "\u00e9t\u00e9", "2024\u00a0-05-17", "2024-05-17\x7f", "9" * 40])
    return ce(y, m, d)


def some_diff():
    r = rng.random()
    if r < 0.3:
        return ""
    if r < 0.7:
        return str(rng.randint(-100_000, 100_000))
    if r < 0.85:
        return f"{rng.randint(-3_000_000_000, 3_000_000_000):,}"
    return rng.choice(["0", "-0", "+5", " 10 ", "1,000", "1.000", "-12 345", "abc", "1.5", "3 weeks", "1-2",
                       "2147483647", "-2147483648", "99999999999"])


lines = []
for i in range(3000):
    first, diff, second = some_date(), some_diff(), some_date()
    shape = rng.randrange(6)
    if shape == 0:
        second = ""
    elif shape == 1:
        first = ""
    elif shape == 2:
        diff = ""
    lines.append(f"{first}\t{diff}\t{second}")
lines += ["", "\t", "\t\t", "\t\t\t", "a\tb", "2024-05-17\t\t2024-05-17\tmore", "x" * 70_000]
with open(os.path.join(work, "lines.txt"), "wb") as f:
    body = "\n".join(lines)
    # Some lines end in CR LF, one holds bytes that are not UTF-8, the last has no LF.
    body = body.replace("\n", "\r\n", 200)
    f.write(body.encode("utf-8") + b"\n\xff\xfe\t5\t\x9b31m\n2024-05-17\t1\t")

singles = []
for i in range(120):
    args = []
    first, diff, second = some_date(), some_diff(), some_date()
    if rng.random() < 0.8 and first.strip():
        args += ["--first", first]
    if rng.random() < 0.5 and diff.strip():
        args += ["--diff", diff]
    if rng.random() < 0.6 and second.strip():
        args += ["--second", second]
    if rng.random() < 0.4:
        args += ["--first-cal", rng.choice(["CE", "JC", "JDN", "ORD", "ISO", "LPW", "LPM"])]
    if rng.random() < 0.4:
        args += ["--second-cal", rng.choice(["CE", "JC", "JDN", "ORD", "ISO", "LPW", "LPM"])]
    if rng.random() < 0.2:
        args += ["--months"]
    if rng.random() < 0.2:
        args += ["--no-weekends"]
    if rng.random() < 0.2:
        args += ["--lang", rng.choice(["de", "es", "en"])]
    singles.append("\t".join(a for a in args if a != ""))
singles += ["--help", "--bogus", "--lang\txx", "--first\t2024-05-17\t--jobs\t4", "--month\t2024\t13"]
with open(os.path.join(work, "singles.txt"), "w", encoding="utf-8") as f:
    f.write("\n".join(s for s in singles if s) + "\n")

with open(os.path.join(work, "holidays.txt"), "w", encoding="utf-8") as f:
    f.write("# holidays\n2024-12-24 Eve\n2024-12-25 Christmas\n2024-12-26\n--01-01 New Year\n--02-29 Leap\n"
            "-0044-03-15 Ides\n--07-04 Independence\nnot a date\n")

with open(os.path.join(work, "holidays.ics"), "w", encoding="utf-8", newline="") as f:
    f.write("BEGIN:VCALENDAR\r\nVERSION:2.0\r\n"
            "BEGIN:VEVENT\r\nDTSTART;VALUE=DATE:20240101\r\nRRULE:FREQ=YEARLY\r\nSUMMARY:New Year\r\nEND:VEVENT\r\n"
            "BEGIN:VEVENT\r\nDTSTART;VALUE=DATE:20240527\r\nRRULE:FREQ=YEARLY;BYMONTH=5;BYDAY=-1MO\r\n"
            "SUMMARY:Memorial\r\nEND:VEVENT\r\n"
            "BEGIN:VEVENT\r\nDTSTART;VALUE=DATE:20241224\r\nDTEND;VALUE=DATE:20241227\r\nSUMMARY:Xmas\r\nEND:VEVENT\r\n"
            "END:VCALENDAR\r\n")
