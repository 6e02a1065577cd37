#include "cli/field_check.h"

#include "calendar/form_table.h"

#include "calendar/text_utils.h"

namespace {

// The length of the run of digits at the start of text.
size_t DigitRun(std::string_view text) {
    size_t n = 0;
    while (n < text.size() && IsDigit(text[n])) ++n;
    return n;
}

bool IsThousandsSeparator(char c) { return c == ',' || c == '.' || c == ' '; }

}  // namespace

bool IsWholeNumberText(std::string_view text) {
    text = TrimView(text, TrimOf::Blanks);
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) text.remove_prefix(1);
    const size_t lead = DigitRun(text);
    if (lead == 0) return false;
    if (lead == text.size()) return true;
    // Grouped: one to three digits, then groups of three, each after the
    // one separator the number uses.
    if (lead > 3) return false;
    const char separator = text[lead];
    text.remove_prefix(lead);
    while (!text.empty()) {
        if (text.front() != separator || !IsThousandsSeparator(separator)) return false;
        text.remove_prefix(1);
        if (DigitRun(text) != 3) return false;
        text.remove_prefix(3);
    }
    return true;
}

bool HoldsOnlyFormLetters(std::string_view text, CalendarKind kind) {
    size_t i = 0;
    while (i < text.size() && !IsAsciiLetter(text[i])) ++i;
    if (i == text.size()) return true;  // as a rule: no letter at all

    text = TrimView(text, TrimOf::Blanks);
    // The abbreviation the output pane and the today line write after a
    // date of this form (none for a kind outside the table).
    const DateForm* form = FindForm(kind);
    if (form != nullptr && form->readsNames) return true;  // its reader judges the month's name
    if (form != nullptr) {
        const std::string_view abbreviation = form->Abbreviation();
        if (EndsWithIgnoringCase(text, abbreviation)) {
            text.remove_suffix(abbreviation.size());
            text = TrimView(text, TrimOf::Blanks);
        }
    }
    // "der 2024-05-17 CE", as the German today line shows a CE or JC date.
    if (form != nullptr && form->articleInToday && text.size() > 3 && StartsWithIgnoringCase(text, "der") &&
        IsBlank(text[3])) {
        text.remove_prefix(3);
    }
    for (const char c : text) {
        if (!IsAsciiLetter(c)) continue;
        if (kind == ISO && LowerAscii(c) == 'w') continue;  // 2024-W20-5; the reader checks where it stands
        return false;
    }
    return true;
}

std::optional<InputField> RefusedField(const QvxFields& f) {
    // Which fields hold text is decided as Compute decides it: on the texts
    // trimmed of spaces.
    bool first = !TrimView(f.first, TrimOf::Spaces).empty();
    bool diff = !TrimView(f.diff, TrimOf::Spaces).empty();
    bool second = !TrimView(f.second, TrimOf::Spaces).empty();
    if (!first && !second) return std::nullopt;  // today, or a difference alone: nothing is read
    if (first && diff && second) {
        switch (f.clear) {
            case ClearChoice::FirstDate:
                first = false;
                break;
            case ClearChoice::DateDiff:
                diff = false;
                break;
            case ClearChoice::SecondDate:
                second = false;
                break;
            case ClearChoice::Cancel:
                return std::nullopt;
        }
    }
    const auto refused = [&](InputField field) {
        switch (field) {
            case InputField::FirstDate:
                return first && !HoldsOnlyFormLetters(f.first, f.firstKind);
            case InputField::DateDiff:
                return diff && !IsWholeNumberText(f.diff);
            case InputField::SecondDate:
                return second && !HoldsOnlyFormLetters(f.second, f.secondKind);
        }
        return false;
    };
    // Compute reads a difference in months before its date; in days the
    // second date comes first (the first date is the only one, or the last).
    const bool monthsFirst = f.months && diff && (first != second);
    const InputField order[3] = {
        monthsFirst ? InputField::DateDiff : InputField::SecondDate,
        monthsFirst ? InputField::SecondDate : InputField::DateDiff,
        InputField::FirstDate,
    };
    for (const InputField field : order)
        if (refused(field)) return field;
    return std::nullopt;
}

int16_t NotValidMessage(InputField field) {
    switch (field) {
        case InputField::FirstDate:
            return 1;
        case InputField::DateDiff:
            return 4;
        case InputField::SecondDate:
            return 6;
    }
    return 4;
}
