#include "calendar/world_date_text.h"

#include <algorithm>
#include <cstdio>
#include <vector>

#include "calendar/locale_digits.h"
#include "calendar/text_utils.h"

namespace {

// Numbers saturate here while read: beyond any year, month or day, and
// far inside 64 bits, whatever the count of digits.
constexpr int64_t kSaturation = int64_t(1) << 40;

// The code point of the UTF-8 sequence at text[i] and its length; length 0
// for a malformed sequence.
uint32_t DecodeUtf8(std::string_view text, size_t i, size_t& length) {
    const auto byte = [&](size_t k) { return uint32_t(static_cast<unsigned char>(text[k])); };
    const uint32_t b0 = byte(i);
    length = 0;
    if (b0 < 0x80) {
        length = 1;
        return b0;
    }
    size_t n;
    uint32_t c;
    if ((b0 & 0xE0) == 0xC0) {
        n = 2;
        c = b0 & 0x1F;
    } else if ((b0 & 0xF0) == 0xE0) {
        n = 3;
        c = b0 & 0x0F;
    } else if ((b0 & 0xF8) == 0xF0) {
        n = 4;
        c = b0 & 0x07;
    } else {
        return 0;
    }
    if (i + n > text.size()) return 0;
    for (size_t k = 1; k < n; ++k) {
        if ((byte(i + k) & 0xC0) != 0x80) return 0;
        c = (c << 6) | (byte(i + k) & 0x3F);
    }
    length = n;
    return c;
}

// The bytes of a digit group separator at text[i] (0 when there is none):
// the ASCII ones and the no-break, thin and narrow no-break spaces, the
// right single quote and the Arabic thousands separator, which locales
// use.
size_t GroupSeparatorAt(std::string_view text, size_t i) {
    const char c = text[i];
    if (c == ',' || c == '.' || c == '\'' || c == ' ') return 1;
    size_t length;
    const uint32_t cp = DecodeUtf8(text, i, length);
    if (cp == 0x00A0 || cp == 0x2009 || cp == 0x202F || cp == 0x2019 || cp == 0x066C) return length;
    return 0;
}

// Reads digits at text[i..] with group separators between them when
// grouped; false when there is no digit or a separator is not between two
// digits. i ends after the number.
bool ReadNumber(std::string_view text, size_t& i, bool grouped, int64_t& value) {
    value = 0;
    if (i >= text.size() || !IsDigit(text[i])) return false;
    for (;;) {
        while (i < text.size() && IsDigit(text[i])) {
            value = value >= kSaturation ? kSaturation : value * 10 + (text[i] - '0');
            ++i;
        }
        if (!grouped || i >= text.size()) return true;
        const size_t sep = GroupSeparatorAt(text, i);
        if (sep == 0) return true;
        if (i + sep >= text.size() || !IsDigit(text[i + sep])) return false;
        i += sep;
    }
}

// [-]year-month-day, the whole text.
bool ReadNumericForm(std::string_view t, WorldDateFields& f) {
    size_t i = 0;
    const bool negative = !t.empty() && t[0] == '-';
    if (negative) ++i;
    int64_t year, month, day;
    if (!ReadNumber(t, i, true, year)) return false;
    if (i >= t.size() || t[i] != '-') return false;
    ++i;
    if (!ReadNumber(t, i, false, month)) return false;
    if (i >= t.size() || t[i] != '-') return false;
    ++i;
    if (!ReadNumber(t, i, false, day) || i != t.size()) return false;
    f.year = negative ? -year : year;
    f.month = month;
    f.day = day;
    return true;
}

std::vector<std::string_view> SplitAtBlanks(std::string_view t) {
    std::vector<std::string_view> tokens;
    size_t i = 0;
    while (i < t.size()) {
        while (i < t.size() && IsBlank(t[i])) ++i;
        const size_t start = i;
        while (i < t.size() && !IsBlank(t[i])) ++i;
        if (i > start) tokens.push_back(t.substr(start, i - start));
    }
    return tokens;
}

// day month-name year: the day perhaps with a "." after it, "de" (or
// "del") before and after a Spanish month name.
bool ReadLongForm(std::string_view t, const MonthNameIndex& names, WorldDateFields& f) {
    const std::vector<std::string_view> tokens = SplitAtBlanks(t);
    if (tokens.size() < 3) return false;
    std::string_view dayText = tokens.front();
    if (dayText.size() > 1 && dayText.back() == '.') dayText.remove_suffix(1);
    size_t i = 0;
    int64_t day;
    if (!ReadNumber(dayText, i, false, day) || i != dayText.size()) return false;

    const std::string_view yearText = tokens.back();
    i = 0;
    const bool negative = yearText[0] == '-';
    if (negative) ++i;
    int64_t year;
    if (!ReadNumber(yearText, i, true, year) || i != yearText.size()) return false;

    size_t first = 1, last = tokens.size() - 1;  // the month name's tokens: [first, last)
    if (last - first > 1 && EqualsIgnoringCase(tokens[first], "de")) ++first;
    if (last - first > 1 &&
        (EqualsIgnoringCase(tokens[last - 1], "de") || EqualsIgnoringCase(tokens[last - 1], "del")))
        --last;
    std::string name;
    for (size_t k = first; k < last; ++k) {
        if (k > first) name += ' ';
        name.append(tokens[k]);
    }
    const int64_t month = MonthOfName(name, names);
    if (month == 0) return false;
    f.year = negative ? -year : year;
    f.month = month;
    f.day = day;
    return true;
}

// Folding of U+00C0..U+017F to a base letter; '?' for a character that is
// not a letter.
constexpr std::string_view kLatinFold =
    "aaaaaaaceeeeiiiidnooooo?ouuuuy?s"  // U+00C0..U+00DF
    "aaaaaaaceeeeiiiidnooooo?ouuuuy?y"  // U+00E0..U+00FF
    "aaaaaaccccccccddddeeeeeeeeeegggggggghhhhiiiiiiiiiiiijjkkkllllllllllnnnnnnnnn"
    "oooooooorrrrrrsssssssstttttt"
    "uuuuuuuuuuuuwwyyyzzzzzzs";  // U+0100..U+017F
static_assert(kLatinFold.size() == 0x180 - 0xC0);

// Characters of Latin Extended Additional that transliterations use (dots
// and lines below, a dot above), and the schwa.
struct Fold {
    uint32_t from;
    char to;
};
constexpr Fold kOtherFolds[] = {
    {0x1E0C, 'd'}, {0x1E0D, 'd'}, {0x1E0E, 'd'}, {0x1E0F, 'd'}, {0x1E24, 'h'}, {0x1E25, 'h'},
    {0x1E2A, 'h'}, {0x1E2B, 'h'}, {0x1E96, 'h'}, {0x1E32, 'k'}, {0x1E33, 'k'}, {0x1E56, 'p'},
    {0x1E57, 'p'}, {0x1E62, 's'}, {0x1E63, 's'}, {0x1E6C, 't'}, {0x1E6D, 't'}, {0x1E6E, 't'},
    {0x1E6F, 't'}, {0x1E92, 'z'}, {0x1E93, 'z'}, {0x018F, 'e'}, {0x0259, 'e'},
};

char FoldOther(uint32_t c) {
    for (const Fold& f : kOtherFolds)
        if (f.from == c) return f.to;
    return '?';
}

// Apostrophes of every kind, and the marks that decomposed accents leave.
bool IsDroppedMark(uint32_t c) {
    return c == 0x00B4 || c == 0x02BB || c == 0x02BC || c == 0x02BE || c == 0x02BF || c == 0x2018 ||
           c == 0x2019 || (c >= 0x0300 && c <= 0x036F);
}

}  // namespace

std::string WorldYearText(int32_t year) {
    const int64_t magnitude = year < 0 ? -int64_t(year) : int64_t(year);
    return magnitude >= 10000 ? GroupDigitsByLocale(year) : std::to_string(year);
}

std::string FormatYearMonthDay(int32_t year, int32_t month, int32_t day, std::string_view suffix) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "-%02d-%02d", int(month), int(day));
    std::string out = WorldYearText(year);
    out += buf;
    out += suffix;
    return out;
}

std::string FormatLongDate(int32_t day, const CalendarMonthName& month, int32_t year, int16_t language) {
    if (language < 0 || language >= LongFormLanguageCount) return "";
    const LongDatePattern& p = LongDatePatterns[size_t(language)];
    std::string out = std::to_string(day);
    out += p.afterDay;
    out += month.written[size_t(language)];
    out += p.afterMonth;
    out += WorldYearText(year);
    return out;
}

std::string_view StripFormSuffix(std::string_view text, std::string_view abbreviation) {
    if (text.size() > MaxDateTextLength) return {};
    std::string_view t = TrimView(text, TrimOf::BlanksAndLineEnds);
    const size_t n = abbreviation.size();
    if (n > 0 && t.size() > n && IsBlank(t[t.size() - n - 1]) &&
        EqualsIgnoringCase(t.substr(t.size() - n), abbreviation))
        t = TrimView(t.substr(0, t.size() - n), TrimOf::BlanksAndLineEnds);
    return t;
}

ReadStatus ReadWorldDateFields(std::string_view text, std::string_view abbreviation,
                               const MonthNameIndex& names, WorldDateFields& fields) {
    const std::string_view t = StripFormSuffix(text, abbreviation);
    if (t.empty()) return ReadStatus::NotValid;
    WorldDateFields f;
    if (!ReadNumericForm(t, f) && !ReadLongForm(t, names, f)) return ReadStatus::NotValid;
    if (f.year > INT32_MAX || f.year < INT32_MIN) return ReadStatus::OutOfRange;
    fields = f;
    return ReadStatus::Read;
}

MonthNameIndex IndexMonthNames(std::span<const CalendarMonthName> names) {
    MonthNameIndex index;
    auto add = [&](std::string_view name, int16_t month) {
        std::string key = MonthNameKey(name);
        if (!key.empty()) index.keys.emplace_back(std::move(key), month);
    };
    for (const CalendarMonthName& row : names) {
        for (std::string_view written : row.written) add(written, row.month);
        std::string_view rest = row.spellings;
        while (!rest.empty()) {
            const size_t bar = rest.find('|');
            add(rest.substr(0, bar), row.month);
            rest = bar == std::string_view::npos ? std::string_view() : rest.substr(bar + 1);
        }
    }
    std::sort(index.keys.begin(), index.keys.end());
    return index;
}

int16_t MonthOfName(std::string_view name, const MonthNameIndex& index) {
    const std::string key = MonthNameKey(name);
    const auto it = std::lower_bound(
        index.keys.begin(), index.keys.end(), key,
        [](const std::pair<std::string, int16_t>& e, const std::string& k) { return e.first < k; });
    return it != index.keys.end() && it->first == key && !key.empty() ? it->second : 0;
}

std::string MonthNameKey(std::string_view name) {
    std::string key;
    size_t i = 0;
    while (i < name.size()) {
        size_t length;
        const uint32_t c = DecodeUtf8(name, i, length);
        if (length == 0) {
            key += '?';
            ++i;
            continue;
        }
        i += length;
        if ((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')) {
            key += char(c);
        } else if (c >= 'A' && c <= 'Z') {
            key += char(c - 'A' + 'a');
        } else if (c == ' ' || c == '\t' || c == '-' || c == '\'' || c == '`' || c == '.' ||
                   IsDroppedMark(c)) {
            // not part of the name
        } else if (c == 0xDF) {
            key += "ss";
        } else if (c >= 0xC0 && c < 0x180) {
            key += kLatinFold[c - 0xC0];
        } else {
            key += FoldOther(c);
        }
    }
    return key;
}

ReadStatus FinishWorldDateRead(const WorldDateFields& fields, bool (*toJdn)(WorldDate&), WorldDate& d) {
    if (fields.month < 1 || fields.month > 99 || fields.day < 1 || fields.day > 99)
        return ReadStatus::NotValid;
    WorldDate r;
    r.year = int32_t(fields.year);
    r.month = int16_t(fields.month);
    r.day = int16_t(fields.day);
    if (!toJdn(r))
        return r.status == WorldDateStatus::BeyondLimits ? ReadStatus::OutOfRange : ReadStatus::NotValid;
    if (!InDateTextRange(r.jdn)) return ReadStatus::OutOfRange;
    d = r;
    return ReadStatus::Read;
}
