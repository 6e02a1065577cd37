#!/usr/bin/python3
"""qvx --batch --output json and tsv over every input of the qvx_batch fuzz
corpus, read back by strict readers.

Usage: script_output_corpus.py QVX CORPUS_FOLDER

The corpus files are joined into one batch (each whole, and each without
the three bytes the fuzz target takes its options from), which qvx reads
under a range of options. Every line of the json output must decode as
UTF-8 without a single replacement and parse as one JSON object with the
keys of its kind, in their order and of their types (no duplicate key, no
NaN or Infinity); every line of the tsv output must decode as UTF-8 and
hold the columns of its kind. Each input line gives exactly one output
line, and the json output is the same on one job and on four.

Exit status 0 when every line reads, 1 otherwise.
"""
import json
import os
import re
import subprocess
import sys
import tempfile

KEYS = {
    "conversion": ["first", "second", "result", "weekday"],
    "days_between": ["first", "second", "days", "include_first", "weekend", "holidays"],
    "plus_days": ["first", "second", "days", "result", "weekday", "include_first", "weekend", "holidays"],
    "plus_months": ["first", "second", "months", "result", "weekday"],
    "none": [],
    "error": ["error"],
}
KEYS["minus_days"] = KEYS["plus_days"]
KEYS["minus_months"] = KEYS["plus_months"]
WEEKDAYS = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"}
WEEKEND = re.compile(r"none|(mon|tue|wed|thu|fri|sat|sun)(,(mon|tue|wed|thu|fri|sat|sun))*")


def reject_constant(name):
    raise ValueError("not JSON: " + name)


def pairs_without_duplicates(pairs):
    keys = [k for k, _ in pairs]
    if len(set(keys)) != len(keys):
        raise ValueError("a key twice: " + ", ".join(keys))
    return pairs


def is_int(value):
    return isinstance(value, int) and not isinstance(value, bool)


def check_value(key, value):
    """The type and range of one field; None when it holds."""
    if key in ("first", "second"):
        ok = value is None or (isinstance(value, str) and value != "")
    elif key in ("result", "error"):
        ok = isinstance(value, str) and value != ""
    elif key == "weekday":
        ok = value in WEEKDAYS
    elif key == "days":
        ok = is_int(value) and abs(value) <= 2**31
    elif key in ("months", "holidays"):
        ok = is_int(value) and 0 <= value <= 2**31
    elif key == "include_first":
        ok = isinstance(value, bool)
    elif key == "weekend":
        ok = isinstance(value, str) and WEEKEND.fullmatch(value) is not None
    else:
        ok = False
    return None if ok else f"{key} {value!r}"


def check_json_line(raw):
    text = raw.decode("utf-8", errors="strict")
    pairs = json.loads(text, parse_constant=reject_constant, object_pairs_hook=pairs_without_duplicates)
    if not isinstance(pairs, list) or not pairs or pairs[0][0] != "kind":
        return "not an object that starts with its kind"
    kind = pairs[0][1]
    if kind not in KEYS:
        return f"unknown kind {kind!r}"
    keys = [k for k, _ in pairs[1:]]
    if keys != KEYS[kind]:
        return f"{kind}: keys {keys}"
    for key, value in pairs[1:]:
        problem = check_value(key, value)
        if problem:
            return f"{kind}: {problem}"
    return None


def check_tsv_line(raw):
    text = raw.decode("utf-8", errors="strict")
    fields = text.split("\t")
    kind = fields[0]
    if kind not in KEYS:
        return f"unknown kind {kind!r}"
    if len(fields) != 1 + len(KEYS[kind]):
        return f"{kind}: {len(fields)} columns"
    for field in fields:
        if any(ord(c) < 0x20 or 0x7F <= ord(c) <= 0x9F for c in field):
            return f"{kind}: a control character in {field!r}"
    for key, field in zip(KEYS[kind], fields[1:]):
        if key in ("days", "months", "holidays") and not re.fullmatch(r"-?[0-9]+", field):
            return f"{kind}: {key} {field!r}"
        if key == "include_first" and field not in ("0", "1"):
            return f"{kind}: include_first {field!r}"
    return None


def main():
    qvx, corpus = sys.argv[1], sys.argv[2]
    batch = bytearray()
    names = sorted(os.listdir(corpus))
    for name in names:
        with open(os.path.join(corpus, name), "rb") as f:
            data = f.read()
        for part in (data, data[3:]):
            batch += part
            if not part.endswith(b"\n"):
                batch += b"\n"
    lines = batch.count(b"\n")

    with tempfile.TemporaryDirectory() as work:
        holidays = os.path.join(work, "holidays.txt")
        with open(holidays, "w") as f:
            f.write("2024-12-25 Christmas\n--01-01 New Year\n2024-05-17\n")
        batch_path = os.path.join(work, "batch")
        with open(batch_path, "wb") as f:
            f.write(batch)
        option_sets = [
            [],
            ["--no-weekends", "--holidays", holidays, "--include-first"],
            ["--no-weekends", "--weekend", "fri,sat", "--clear", "cancel"],
            ["--months"],
            ["--first-cal", "JDN", "--second-cal", "ORD"],
            ["--first-cal", "ISO", "--second-cal", "LPW", "--no-hyphen"],
            ["--first-cal", "LPM", "--second-cal", "LPM", "--months", "--clear", "first"],
            ["--first-cal", "JC", "--second-cal", "CE", "--clear", "second"],
            ["--lang", "de", "--format", "DMY", "--sep", ".", "--thousands", "."],
            ["--lang", "es", "--format", "MDY", "--sep", "/", "--thousands", "none", "--no-weekends"],
        ]
        failures = 0
        for options in option_sets:
            for form, check in (("json", check_json_line), ("tsv", check_tsv_line)):
                args = [qvx, "--batch", "--today", "2024-05-17", "--jobs", "1", "--output", form] + options
                with open(batch_path, "rb") as f:
                    run = subprocess.run(args, stdin=f, capture_output=True)
                label = " ".join(["--output", form] + options)
                if run.returncode not in (0, 1) or not run.stdout.endswith(b"\n"):
                    print(f"{label}: exit status {run.returncode}, output ends {run.stdout[-20:]!r}")
                    failures += 1
                    continue
                out = run.stdout[:-1].split(b"\n")
                if len(out) != lines:
                    print(f"{label}: {len(out)} lines for {lines}")
                    failures += 1
                bad = 0
                for n, raw in enumerate(out, 1):
                    try:
                        problem = check(raw)
                    except ValueError as e:  # a decoding or parsing error
                        problem = str(e)
                    if problem:
                        bad += 1
                        if bad <= 5:
                            print(f"{label}: line {n}: {problem}: {raw[:200]!r}")
                if bad:
                    failures += 1
                    print(f"{label}: {bad} of {len(out)} lines do not read")
                if form == "json" and options == option_sets[1]:
                    many = list(args)
                    many[args.index("--jobs") + 1] = "4"
                    with open(batch_path, "rb") as f:
                        again = subprocess.run(many, stdin=f, capture_output=True)
                    if again.stdout != run.stdout or again.returncode != run.returncode:
                        print(f"{label}: --jobs 4 gives another output")
                        failures += 1
        print(f"{len(names)} corpus files, {lines} lines, {len(option_sets)} option sets, "
              f"{'all lines read' if failures == 0 else str(failures) + ' runs failed'}")
        return 0 if failures == 0 else 1


if __name__ == "__main__":
    sys.exit(main())
