#include "calendar/date_parse.h"

#include <cstring>
#include <string>

#include "calendar/engine.h"
#include "calendar/text_utils.h"

namespace {

// The texts are read where they stand, without a copy and without
// allocating: the blanks " " that the day-number checks leave out and the
// characters that the cleaning of a CE/JC text drops are skipped in place.

// A JDN text with "." as date separator: the dots may only stand where
// thousands separators stand (4th, 8th and 12th character from the end,
// blanks not counted).
bool DotsInThousandsPlaces(std::string_view text) {
    int32_t dots = 0;
    size_t length = 0;  // without blanks
    for (const char c : text) {
        dots += c == '.';
        length += c != ' ';
    }
    if (dots == 0) return true;
    if (dots > 3) return false;
    if (length < size_t(4 * dots + 1)) return false;
    // Walk back over the characters other than blanks; every 4th is a dot.
    int32_t seen = 0;
    for (size_t i = text.size(); i-- > 0 && seen < 4 * dots;) {
        if (text[i] == ' ') continue;
        if (++seen % 4 == 0 && text[i] != '.') return false;
    }
    return true;
}

ReadStatus ParseJdnKind(std::string_view text, std::string_view dateSep, EuroDate& d) {
    if (dateSep == "/") {
        if (text.find('/') != std::string_view::npos) return ReadStatus::NotValid;
    } else if (dateSep == "-") {
        // At most one "-", and only as the first character other than a blank.
        int32_t minus = 0;
        const size_t first = text.find_first_not_of(' ');
        for (const char c : text) minus += c == '-';
        if (minus > 1 || (minus == 1 && text[first] != '-')) return ReadStatus::NotValid;
    } else if (dateSep == ".") {
        if (!DotsInThousandsPlaces(text)) return ReadStatus::NotValid;
    }
    // ParseLongText drops the blanks itself.
    ReadStatus status = ReadStatus::NotValid;
    d.Jdn = ParseLongText(text, status);
    return status;
}

// What the cleaning keeps of a CE/JC text, for each date separator: a
// digit (its value), the separator, and "-" (the same character when the
// separator is "-"); everything else is dropped.
enum : uint8_t { kDropped = 10, kMinus, kSeparator };

struct CharClasses {
    uint8_t of[256];
};

constexpr CharClasses MakeClasses(unsigned char sep) {
    CharClasses t{};
    for (uint8_t& c : t.of) c = kDropped;
    for (unsigned c = '0'; c <= '9'; ++c) t.of[c] = uint8_t(c - '0');
    t.of[unsigned('-')] = kMinus;
    t.of[sep] = kSeparator;
    return t;
}

constexpr CharClasses kClassesMinus = MakeClasses('-');
constexpr CharClasses kClassesSlash = MakeClasses('/');
constexpr CharClasses kClassesDot = MakeClasses('.');

// Status of the engine's result, and the day number of a date read.
ReadStatus Finish(int32_t result, EuroDate& d) {
    if (result == DateTextYearOutOfRange) return ReadStatus::OutOfRange;
    if (result != DateTextParsed) return ReadStatus::NotValid;
    if (d.Year > MaxAbsYear || d.Year < -MaxAbsYear) return ReadStatus::OutOfRange;
    EuroDateToJdn(d);
    return ReadStatus::Read;
}

// The cleaning, its counts of "-" and of separators, and the engine's
// reader, as written down.
ReadStatus ReadByCleaning(std::string_view text, char sep, int16_t kind, int16_t format, EuroDate& d) {
    std::string cleaned(text);
    const char separator[1] = {sep};
    KeepDateCharacters(cleaned, std::string_view(separator, 1));
    int32_t minus = 0, seps = 0;
    for (const char c : cleaned) {
        minus += c == '-';
        seps += c == sep;
    }
    if (sep == '-') {
        if (minus != 2 && minus != 3) return ReadStatus::NotValid;
    } else if (minus > 1 || seps != 2) {
        return ReadStatus::NotValid;
    }
    const int32_t letter = kind == JC ? LetterJulian : LetterGregorian;
    return Finish(str_to_date(cleaned.data(), format, &d, letter), d);
}

// The same reading in one pass over the text, without a copy. The cleaned
// text must be three runs of digits joined by the separator, the year's run
// with an optional "-" in front: then the counts of "-" and of separators
// hold by themselves, and the separator is the engine's separator, the
// first kept character that is neither a digit nor "-". The numbers are
// exact in 64 bits up to 19 digits; a longer one (leading zeros, say) is
// left to ReadByCleaning (kLongNumber, a state of the one pass only).
constexpr ReadStatus kLongNumber = ReadStatus(2);
constexpr uint32_t kExactDigits = 19;

// How the one pass ends: the three runs read, not three runs, or a run
// longer than 64 bits hold exactly.
enum class Runs : int16_t { Read, NotThree, LongNumber };

// The three numbers of a date text and the sign of its year.
struct DateRuns {
    uint64_t value[3];
    bool negative;
};

// A run of 1 to kExactDigits digits at p, read into value; p is left
// after it.
[[gnu::always_inline]] inline bool ReadDigitRun(const char*& p, const char* end, uint64_t& value) {
    const char* const start = p;
    uint64_t v = 0;
    for (; p != end && IsDigit(*p); ++p) v = v * 10 + unsigned(*p - '0');
    value = v;
    return p != start && size_t(p - start) <= kExactDigits;
}

// The separator or "-" at p, passed over.
[[gnu::always_inline]] inline bool Skip(const char*& p, const char* end, char c) {
    if (p == end || *p != c) return false;
    ++p;
    return true;
}

// The usual text, as typed and as the program writes it: three runs of
// digits joined by the separator, the year's run with an optional "-" in
// front, and nothing else. Read in a tight pass; false for any other text,
// which ReadAnyRuns reads with the same result where this one succeeds.
bool ReadPlainRuns(std::string_view text, char sep, bool yearFirst, DateRuns& runs) {
    // A text with a form or other letters after it fails at its end: at once.
    if (text.empty() || !IsDigit(text.back())) return false;
    const char* p = text.data();
    const char* const end = p + text.size();
    runs.negative = yearFirst && Skip(p, end, '-');
    if (!ReadDigitRun(p, end, runs.value[0]) || !Skip(p, end, sep)) return false;
    if (!ReadDigitRun(p, end, runs.value[1]) || !Skip(p, end, sep)) return false;
    if (!yearFirst) runs.negative = Skip(p, end, '-');
    return ReadDigitRun(p, end, runs.value[2]) && p == end;
}

// Any text: characters the cleaning drops are skipped, and a "-" before
// a run's digits is the year's sign.
Runs ReadAnyRuns(std::string_view text, const CharClasses& classes, char sep, int yearPos, bool yearFirst,
                 DateRuns& runs) {
    const bool minusSeparates = sep == '-';
    uint64_t* const value = runs.value;
    uint64_t current = 0;
    int number = 0;       // which of the three runs is being read
    uint32_t digits = 0;  // in the current run
    // A year in front with its "-" as the first character, as the program
    // writes it: taken without a branch on the sign.
    const unsigned first = text.empty() ? 0u : static_cast<unsigned char>(text[0]);
    const size_t leadingSign = size_t(yearFirst) & size_t(first == '-');
    bool signed_ = leadingSign != 0;  // the current run has its "-"
    bool negative = signed_;
    for (const char c : text.substr(leadingSign)) {
        const uint8_t cls = classes.of[static_cast<unsigned char>(c)];
        if (cls < 10) {  // a digit
            current = current * 10 + cls;
            ++digits;
            continue;
        }
        if (cls == kDropped) continue;
        if (cls == kSeparator && digits != 0) {
            // "-" as separator after digits, or another separator.
            if (number == 2) return Runs::NotThree;
            if (digits > kExactDigits) return Runs::LongNumber;
            value[number++] = current;
            current = 0;
            digits = 0;
            signed_ = false;
            continue;
        }
        // A "-" before the digits of a run: only the year's, only once.
        const bool minus = cls == kMinus || minusSeparates;
        if (!minus || digits != 0 || signed_ || number != yearPos) return Runs::NotThree;
        signed_ = negative = true;
    }
    if (number != 2 || digits == 0) return Runs::NotThree;
    if (digits > kExactDigits) return Runs::LongNumber;
    value[2] = current;
    runs.negative = negative;
    return Runs::Read;
}

// Read, NotValid, OutOfRange, or kLongNumber for a number too long for
// one pass.
[[gnu::always_inline]] inline ReadStatus ReadInOnePass(std::string_view text, const CharClasses& classes,
                                                       char sep, int16_t kind, int16_t format, EuroDate& d) {
    const bool yearFirst = format == YMD;
    const int yearPos = yearFirst ? 0 : 2;
    const int monthPos = format == DMY ? 1 : (yearFirst ? 1 : 0);
    DateRuns runs;
    if (!ReadPlainRuns(text, sep, yearFirst, runs)) {
        const Runs read = ReadAnyRuns(text, classes, sep, yearPos, yearFirst, runs);
        if (read == Runs::LongNumber) return kLongNumber;
        if (read == Runs::NotThree) return ReadStatus::NotValid;
    }

    // The engine's checks, in its order.
    const uint64_t magnitude = runs.value[yearPos];
    if (magnitude > uint64_t(MaxAbsYear)) return ReadStatus::OutOfRange;
    const int32_t year = runs.negative ? -int32_t(magnitude) : int32_t(magnitude);
    const uint64_t month = runs.value[monthPos];
    const uint64_t day = runs.value[3 - yearPos - monthPos];
    if (month < 1 || month > 12 || day < 1 || day > 31) return ReadStatus::NotValid;
    // Past the 28th the day must be in its month; the record is only
    // written for a date read.
    const bool julian = kind == JC;
    if (day > 28 && day > uint64_t(engine_core::MonthLength(year, int32_t(month), julian)))
        return ReadStatus::NotValid;
    d.Year = year;
    d.Month = int32_t(month);
    d.Day = int32_t(day);
    d.Calendar = julian ? LetterJulian : LetterGregorian;
    d.Jdn = engine_core::JdnOfCivilSaturated(year, int32_t(month), int32_t(day), julian);
    return ReadStatus::Read;
}

// Inline in ParseDate, with the one pass: the reader of every CE/JC field.
[[gnu::always_inline]] inline ReadStatus ParseEuroKind(std::string_view text, std::string_view dateSep,
                                                       int16_t kind, int16_t format, EuroDate& d) {
    if (dateSep.size() != 1) return ReadStatus::NotValid;
    const char sep = dateSep[0];
    const CharClasses* classes = sep == '-'   ? &kClassesMinus
                                 : sep == '/' ? &kClassesSlash
                                 : sep == '.' ? &kClassesDot
                                              : nullptr;
    if (classes == nullptr) return ReadStatus::NotValid;
    const ReadStatus status = ReadInOnePass(text, *classes, sep, kind, format, d);
    if (status != kLongNumber) return status;
    return ReadByCleaning(text, sep, kind, format, d);
}

}  // namespace

ReadStatus ParseDate(std::string_view text, std::string_view dateSep, int16_t kind, int16_t format,
                     EuroDate& d) {
    if (kind == JDN) return ParseJdnKind(text, dateSep, d);
    if (kind == CE || kind == JC) {
        if (ReadUsualEuroText(text, dateSep, format, kind == JC, d)) return ReadStatus::Read;
        return ParseEuroKind(text, dateSep, kind, format, d);
    }
    return ReadStatus::NotValid;
}

ReadStatus ReadJdnForm(std::string_view text, const FormTextOptions& o, EuroDate& record) {
    if (!o.strictDayNumber) return ParseDate(text, o.dateSep, JDN, o.format, record);
    int32_t jdn = 0;
    const ReadStatus status = ParseJdnText(text, jdn);
    if (status == ReadStatus::Read) record.Jdn = jdn;
    return status;
}

int32_t ParseLongText(std::string_view text, ReadStatus& status) {
    // Of the digits, "-" and "+" of the text, a first "-" makes the value
    // negative; every other "-" and "+" and everything else drops out.
    bool negative = false;
    bool first = true;
    size_t digits = 0;
    uint64_t v = 0;  // exact for the first 10 digits
    for (const char c : text) {
        if (IsDigit(c)) {
            if (++digits <= 10) v = v * 10 + uint64_t(c - '0');
        } else if (c == '-' || c == '+') {
            negative |= first && c == '-';
        } else {
            continue;
        }
        first = false;
    }
    if (digits == 0) {
        status = ReadStatus::NotValid;
        return 0;
    }
    // More than 10 digits (leading zeros count) or 10 beyond 2147483647.
    if (digits > 10 || v > uint64_t(INT32_MAX)) {
        status = ReadStatus::OutOfRange;
        return 0;
    }
    const int64_t value = negative ? -int64_t(v) : int64_t(v);
    status = (value > MaxJdn || value < MinJdn) ? ReadStatus::OutOfRange : ReadStatus::Read;
    return int32_t(value);
}

ReadStatus ParseJdnText(std::string_view text, int32_t& value) {
    std::string t = Trim(text);
    // The program writes day numbers with the current thousands separator;
    // it is read back like a comma.
    if (!strThousSep.empty() && strThousSep != ",") t = RemoveCharacters(t, strThousSep, 1);
    if (!IsNumberText(t, true, true)) return ReadStatus::NotValid;
    const bool negative = t[0] == '-';
    const std::string digits = RemoveCharacters(t, "+-,", 1);
    if (digits.size() >= 11) return ReadStatus::OutOfRange;
    if (digits.size() == 10 && NumericValue(digits.substr(0, 2)) >= 21) return ReadStatus::OutOfRange;
    int64_t v = 0;
    for (char c : digits) v = v * 10 + (c - '0');
    value = int32_t(negative ? -v : v);
    return ReadStatus::Read;
}

void KeepDateCharacters(std::string& text, std::string_view separator) {
    // In place, and the separator compared directly: this runs for every
    // CE/JC date read.
    size_t kept = 0;
    for (const char c : text) {
        bool keep = IsDigit(c) || c == '-';
        for (size_t i = 0; !keep && i < separator.size(); ++i) keep = separator[i] == c;
        if (keep) text[kept++] = c;
    }
    text.resize(kept);
}

namespace {

bool KeyInSet(int32_t key, std::string_view set) {
    if (key <= 0 || key > 255) return false;
    return set.find(char(key)) != std::string_view::npos;
}

bool IsControlKey(int32_t key) { return key == 8 || key == 3 || key == 22 || key == 24; }

}  // namespace

bool DateKeyAllowed(int32_t key, int32_t length, int32_t limit, std::string_view extra, bool admitW) {
    if (IsControlKey(key)) return true;
    if (admitW && (key == 'W' || key == 'w')) return true;
    if (length >= limit) return false;
    return KeyInSet(key, "1234567890- ,.()") || KeyInSet(key, extra);
}

bool DateDiffKeyAllowed(int32_t key, int32_t length, int32_t limit, std::string_view extra) {
    if (IsControlKey(key)) return true;
    if (length >= limit) return false;
    return KeyInSet(key, "1234567890-") || KeyInSet(key, extra);
}
