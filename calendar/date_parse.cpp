#include "calendar/date_parse.h"

#include <cstring>

#include "calendar/engine.h"
#include "calendar/text_utils.h"

namespace {

// A JDN text with "." as date separator: the dots may only stand where
// thousands separators stand (4th, 8th and 12th character from the end).
bool DotsInThousandsPlaces(std::string_view t) {
    const int32_t dots = CountOccurrences(t, ".");
    if (dots == 0) return true;
    if (dots > 3) return false;
    if (t.size() < size_t(4 * dots + 1)) return false;
    for (int32_t i = 1; i <= dots; ++i)
        if (t[t.size() - size_t(4 * i)] != '.') return false;
    return true;
}

int16_t ParseJdnKind(const std::string& t, std::string_view dateSep, EuroDate& d) {
    if (dateSep == "/") {
        if (t.find('/') != std::string::npos) return 0;
    } else if (dateSep == "-") {
        const int32_t minus = CountOccurrences(t, "-");
        if (minus > 1 || (minus == 1 && t[0] != '-')) return 0;
    } else if (dateSep == ".") {
        if (!DotsInThousandsPlaces(t)) return 0;
    }
    int16_t status = 0;
    d.Jdn = ParseLongText(t, status);
    return status;
}

int16_t ParseEuroKind(const std::string& t, std::string_view dateSep, int16_t kind,
                      int16_t format, EuroDate& d) {
    if (dateSep != "-" && dateSep != "/" && dateSep != ".") return 0;
    std::string cleaned = t;
    KeepDateCharacters(cleaned, dateSep);
    const int32_t minus = CountOccurrences(cleaned, "-");
    if (dateSep == "-") {
        if (minus != 2 && minus != 3) return 0;
    } else if (minus > 1 || CountOccurrences(cleaned, dateSep) != 2) {
        return 0;
    }
    // The engine reads the private, NUL-terminated cleaned copy.
    const int32_t letter = kind == JC ? LetterJulian : LetterGregorian;
    const int32_t result = str_to_date(cleaned.data(), format, &d, letter);
    if (result == -5) return -1;
    if (result != 0) return 0;
    if (d.Year > MaxAbsYear || d.Year < -MaxAbsYear) return -1;
    EuroDateToJdn(d);
    return 1;
}

}  // namespace

int16_t ParseDate(std::string_view text, std::string_view dateSep, int16_t kind, int16_t format,
                  EuroDate& d) {
    const std::string t = RemoveSpaces(text);
    if (kind == JDN) return ParseJdnKind(t, dateSep, d);
    if (kind == CE || kind == JC) return ParseEuroKind(t, dateSep, kind, format, d);
    return 0;
}

int32_t ParseLongText(std::string_view text, int16_t& status) {
    std::string t = CleanNumber(text, true, false);
    const bool negative = !t.empty() && t[0] == '-';
    if (negative) t.erase(0, 1);
    if (t.empty()) {
        status = 0;
        return 0;
    }
    const size_t limit = std::strlen(MaxLongText);
    if (t.size() > limit || (t.size() == limit && t > MaxLongText)) {
        status = -1;
        return 0;
    }
    int64_t v = 0;
    for (char c : t) v = v * 10 + (c - '0');
    if (negative) v = -v;
    status = (v > MaxJdn || v < MinJdn) ? -1 : 1;
    return int32_t(v);
}

int16_t ParseJdnText(std::string_view text, int32_t& value) {
    std::string t = Trim(text);
    // The program writes day numbers with the current thousands separator;
    // it is read back like a comma.
    if (!strThousSep.empty() && strThousSep != ",")
        t = RemoveCharacters(t, strThousSep, 1);
    if (!IsNumberText(t, true, true)) return 0;
    const bool negative = t[0] == '-';
    const std::string digits = RemoveCharacters(t, "+-,", 1);
    if (digits.size() >= 11) return -1;
    if (digits.size() == 10 && NumericValue(digits.substr(0, 2)) >= 21) return -1;
    int64_t v = 0;
    for (char c : digits) v = v * 10 + (c - '0');
    value = int32_t(negative ? -v : v);
    return 1;
}

void KeepDateCharacters(std::string& text, std::string_view separator) {
    // In place, and the separator compared directly: this runs for every
    // CE/JC date read.
    size_t kept = 0;
    for (const char c : text) {
        bool keep = (c >= '0' && c <= '9') || c == '-';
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

bool DateKeyAllowed(int32_t key, int32_t length, int32_t limit, std::string_view extra,
                    bool admitW) {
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
