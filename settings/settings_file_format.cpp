#include "settings/settings_file_format.h"

#include "calendar/form_table.h"
#include "calendar/text_utils.h"

#include <algorithm>
#include <array>
#include <optional>

namespace {

// One field of a line: its text, quotes removed and doubled quotes undone.
struct Field {
    std::string text;
};

// Fields of one line; no line of the file has more than three.
inline constexpr size_t MaxFieldsPerLine = 3;
struct Line {
    std::array<Field, MaxFieldsPerLine> fields;
    size_t count = 0;
};

class Cursor {
public:
    explicit Cursor(std::string_view bytes) : bytes_(bytes) {}

    bool AtEnd() const { return pos_ >= bytes_.size(); }
    char Peek() const { return bytes_[pos_]; }

    void SkipBlanks() {
        while (!AtEnd() && IsBlank(Peek())) ++pos_;
    }

    // CR LF, LF or CR; true when one was consumed.
    bool TakeLineEnd() {
        if (AtEnd()) return false;
        if (Peek() == '\r') {
            ++pos_;
            if (!AtEnd() && Peek() == '\n') ++pos_;
            return true;
        }
        if (Peek() == '\n') {
            ++pos_;
            return true;
        }
        return false;
    }

    bool AtLineEnd() const { return AtEnd() || Peek() == '\r' || Peek() == '\n'; }

    // Reads one field starting at the current position. False on a quote
    // left open, text after a closing quote, or a field over the size limit.
    bool TakeField(Field& field) {
        field.text.clear();
        SkipBlanks();
        if (!AtEnd() && Peek() == '"') {
            ++pos_;
            // Copy the runs between quotes at once; a doubled quote is one
            // quote of the text, a single one ends the field.
            size_t stored = 0;
            for (;;) {
                const size_t quote = bytes_.find('"', pos_);
                if (quote == std::string_view::npos) return false;  // quote never closed
                stored += quote - pos_;
                if (stored > MaxSavedTextBytes) return false;
                field.text.append(bytes_.substr(pos_, quote - pos_));
                pos_ = quote + 1;
                if (AtEnd() || Peek() != '"') break;
                ++pos_;
                stored += 2;
                if (stored > MaxSavedTextBytes) return false;
                field.text.push_back('"');
            }
            SkipBlanks();
            return AtLineEnd() || Peek() == ',';
        }
        const size_t start = pos_;
        while (!AtLineEnd() && Peek() != ',') ++pos_;
        size_t end = pos_;
        while (end > start && IsBlank(bytes_[end - 1])) --end;
        if (end - start > MaxSavedTextBytes) return false;
        field.text.assign(bytes_.substr(start, end - start));
        return true;
    }

    // Reads a whole line of exactly `expected` fields and its line end (or
    // the end of the file). False when the file has no line left here or
    // the line is malformed.
    bool TakeLine(size_t expected, Line& line) {
        line.count = 0;
        if (AtEnd()) return false;  // the line is missing
        for (;;) {
            if (line.count == expected) return false;  // too many fields
            if (!TakeField(line.fields[line.count])) return false;
            ++line.count;
            if (!AtEnd() && Peek() == ',') {
                ++pos_;
                continue;
            }
            break;
        }
        if (!AtEnd() && !TakeLineEnd()) return false;
        return line.count == expected;
    }

private:
    std::string_view bytes_;
    size_t pos_ = 0;
};

// A 16-bit integer written in decimal with an optional sign, blanks around
// it allowed; nothing else.
std::optional<int16_t> ParseInt16(std::string_view text) {
    text = TrimView(text, TrimOf::Blanks);
    bool negative = false;
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    if (text.empty()) return std::nullopt;
    int32_t value = 0;  // stays below 10 * 32769, no overflow
    for (char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + (c - '0');
        if (value > 32768) return std::nullopt;
    }
    if (negative) value = -value;
    if (value > INT16_MAX || value < INT16_MIN) return std::nullopt;
    return static_cast<int16_t>(value);
}

// Check box value of a line read as text: its leading number (blanks
// skipped, optional sign, digits, optional decimal point and fraction),
// rounded to an integer with halves going to the even neighbour. A check
// box is only ever 0 or 1 and only 1 switches it on, so every other number
// gives 0.
int16_t CheckBoxValue(std::string_view text) {
    size_t i = 0;
    while (i < text.size() && IsBlank(text[i])) ++i;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) {
        if (text[i] == '-') return 0;  // no negative number rounds to 1
        ++i;
    }
    // Integer part: only 0 or 1 can round to 1; remember which, or "more".
    int32_t whole = 0;
    bool anyDigit = false;
    for (; i < text.size() && IsDigit(text[i]); ++i) {
        anyDigit = true;
        if (whole < 2) whole = whole * 10 + (text[i] - '0');
    }
    // Fraction compared with one half: below, exactly, or above.
    int fractionVsHalf = -1;
    if (i < text.size() && text[i] == '.') {
        ++i;
        bool first = true;
        for (; i < text.size() && IsDigit(text[i]); ++i) {
            anyDigit = true;
            const int d = text[i] - '0';
            if (first) {
                fractionVsHalf = d < 5 ? -1 : (d > 5 ? 1 : 0);
                first = false;
            } else if (fractionVsHalf == 0 && d != 0) {
                fractionVsHalf = 1;
            }
        }
    }
    if (!anyDigit) return 0;
    if (whole == 1) return fractionVsHalf < 0 ? 1 : 0;  // 1.5 goes to 2
    if (whole == 0) return fractionVsHalf > 0 ? 1 : 0;  // 0.5 goes to 0
    return 0;
}

// Calendar options of line 3: the kind of a form with an option button,
// anything else CE.
CalendarKind CalendarOptionFromCode(int16_t code) {
    const DateForm* form = FindForm(code);
    return form != nullptr && form->HasButton() ? code : CE;
}

DateFormat DateFormatFromCode(int16_t code) {
    if (code == MDY) return MDY;
    if (code == DMY) return DMY;
    return YMD;
}

int16_t DateSepOptionFromCode(int16_t code) {
    if (code == DateSepCodeDot || code == DateSepCodeSlash) return code;
    return DateSepCodeDash;
}

int16_t ThousSepOptionFromCode(int16_t code) {
    if (code == ThousSepCodeNone || code == ThousSepCodeDot) return code;
    return ThousSepCodeComma;
}

SettingsReadResult Failed(int16_t line) {
    SettingsReadResult result;
    result.outcome = SettingsReadOutcome::Defaults;
    result.failedLine = line;
    result.settings = DefaultUserSettings();
    return result;
}

void AppendQuoted(std::string& out, std::string_view text) {
    out.push_back('"');
    for (;;) {
        const size_t quote = text.find('"');
        if (quote == std::string_view::npos) break;
        out.append(text.substr(0, quote + 1));
        out.push_back('"');
        text.remove_prefix(quote + 1);
    }
    out.append(text);
    out.push_back('"');
}

size_t StoredSize(char c) { return c == '"' ? 2 : 1; }

}  // namespace

SettingsReadResult ParseUserSettings(std::string_view bytes) {
    if (bytes.size() > MaxUserFileBytes) return Failed(0);
    Cursor in(bytes);
    Line line;
    UserSettings s = DefaultUserSettings();

    // Lines 1 to 3: integers.
    if (!in.TakeLine(1, line)) return Failed(1);
    const auto language = ParseInt16(line.fields[0].text);
    if (!language) return Failed(1);
    s.intLanguage = *language;

    if (!in.TakeLine(3, line)) return Failed(2);
    std::array<int16_t, 3> codes{};
    for (size_t k = 0; k < 3; ++k) {
        const auto v = ParseInt16(line.fields[k].text);
        if (!v) return Failed(2);
        codes[k] = *v;
    }
    s.intSavedDateFormat = DateFormatFromCode(codes[0]);
    s.intSavedDateSepCode = DateSepOptionFromCode(codes[1]);
    s.intSavedThousSepCode = ThousSepOptionFromCode(codes[2]);

    if (!in.TakeLine(3, line)) return Failed(3);
    for (size_t k = 0; k < 3; ++k) {
        const auto v = ParseInt16(line.fields[k].text);
        if (!v) return Failed(3);
        codes[k] = *v;
    }
    s.intTodayCal = codes[0];
    s.intFirstCal = CalendarOptionFromCode(codes[1]);
    s.intSecondCal = CalendarOptionFromCode(codes[2]);

    // Lines 4 to 8: texts whose leading number is the check box value.
    int16_t* const checkBoxes[] = {&s.chkIncludeFirstDate, &s.chkIncludeWeekends, &s.chkVerbose, &s.chkHyphen,
                                   &s.chkSaveOutput};
    int16_t lineNumber = 4;
    for (int16_t* box : checkBoxes) {
        if (!in.TakeLine(1, line)) return Failed(lineNumber);
        *box = CheckBoxValue(line.fields[0].text);
        ++lineNumber;
    }

    // Lines 9 and 10: the month display.
    if (!in.TakeLine(1, line)) return Failed(9);
    s.monthDisplay.optMonday = line.fields[0].text == "Mon";
    if (!in.TakeLine(1, line)) return Failed(10);
    s.monthDisplay.optJulian = line.fields[0].text == "JC";

    // Lines 11 to 14: the saved texts, exactly as stored.
    std::string* const texts[] = {&s.txbFirstDate, &s.txbDateDiff, &s.txbSecondDate, &s.txbOutput};
    lineNumber = 11;
    for (std::string* text : texts) {
        if (!in.TakeLine(1, line)) return Failed(lineNumber);
        *text = std::move(line.fields[0].text);
        ++lineNumber;
    }

    // Line 15: from here on a failure only means days.
    SettingsReadResult result;
    result.settings = std::move(s);
    std::optional<int16_t> unit;
    if (in.TakeLine(1, line)) unit = ParseInt16(line.fields[0].text);
    if (unit) {
        result.outcome = SettingsReadOutcome::Complete;
        result.failedLine = 0;
        result.settings.optMonths = *unit == 1;
    } else {
        result.outcome = SettingsReadOutcome::LastLineMissing;
        result.failedLine = 15;
        result.settings.optMonths = false;
    }
    return result;
}

std::string_view SavedOutputText(std::string_view text, size_t limit) {
    if (text.size() + static_cast<size_t>(std::count(text.begin(), text.end(), '"')) <= limit) return text;

    // Walk back from the end while the tail fits.
    size_t start = text.size();
    size_t stored = 0;
    while (start > 0 && stored + StoredSize(text[start - 1]) <= limit) {
        --start;
        stored += StoredSize(text[start]);
    }
    // Prefer the first whole line of the tail: the part after a line break.
    for (size_t i = start; i < text.size(); ++i) {
        if (text[i] == '\n') return text.substr(i + 1);
    }
    // One endless line: do not begin inside a multi-byte character.
    while (start < text.size() && (static_cast<unsigned char>(text[start]) & 0xC0) == 0x80) ++start;
    return text.substr(start);
}

std::string FormatUserSettings(const UserSettings& s) {
    const bool saveTexts = s.chkSaveOutput == 1;
    const std::string_view texts[] = {s.txbFirstDate, s.txbDateDiff, s.txbSecondDate, s.txbOutput};

    std::string out;
    size_t reserve = 128;
    if (saveTexts) {
        for (std::string_view t : texts) reserve += t.size() + 2;
    }
    out.reserve(reserve);

    auto integer = [&out](int32_t v) { out += std::to_string(v); };
    auto end = [&out] { out += "\r\n"; };

    integer(s.intLanguage);
    end();
    integer(s.intSavedDateFormat);
    out.push_back(',');
    integer(s.intSavedDateSepCode);
    out.push_back(',');
    integer(s.intSavedThousSepCode);
    end();
    integer(s.intTodayCal);
    out.push_back(',');
    integer(s.intFirstCal);
    out.push_back(',');
    integer(s.intSecondCal);
    end();
    for (int16_t box :
         {s.chkIncludeFirstDate, s.chkIncludeWeekends, s.chkVerbose, s.chkHyphen, s.chkSaveOutput}) {
        integer(box);
        end();
    }
    AppendQuoted(out, s.monthDisplay.optMonday ? "Mon" : "Sun");
    end();
    AppendQuoted(out, s.monthDisplay.optJulian ? "JC" : "CE");
    end();
    for (std::string_view t : texts) {
        AppendQuoted(out, saveTexts ? SavedOutputText(t) : std::string_view{});
        end();
    }
    integer(s.optMonths ? 1 : 0);
    end();
    return out;
}
