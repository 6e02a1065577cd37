#include "compute/roll_note.h"

#include <optional>
#include <string_view>

#include "compute/date_forms.h"
#include "text/translation.h"

namespace {

// The texts of each move, by their English text in the translation table;
// %1 is the day off.
struct MoveTexts {
    RollMove move;
    const char* result;  // the result moved
    const char* start;   // the start of a count of working days moved
};

constexpr MoveTexts kMoveTexts[] = {
    {RollMove::Next, "%1 is a day off: the next working day",
     "%1 is a day off: counted from the next working day"},
    {RollMove::Previous, "%1 is a day off: the previous working day",
     "%1 is a day off: counted from the previous working day"},
    {RollMove::PreviousForMonth, "%1 is a day off: the previous working day, as the next is in another month",
     "%1 is a day off: counted from the previous working day, as the next is in another month"},
    {RollMove::NextForMonth, "%1 is a day off: the next working day, as the previous is in another month",
     "%1 is a day off: counted from the next working day, as the previous is in another month"},
};

}  // namespace

void AppendRollNote(std::string& out, RollMove move, bool start, int32_t dayOff, CalendarKind kind,
                    DateFormat format, int16_t hyphen, int16_t language) {
    const MoveTexts* texts = nullptr;
    for (const MoveTexts& t : kMoveTexts)
        if (t.move == move) texts = &t;
    if (texts == nullptr) return;
    // The result's form; a day off beyond the ordinal dates' years (the day
    // after 9999-12-31) is written as a CE date with its form.
    std::optional<std::string> date = FormatJdnInKind(dayOff, kind, format, hyphen, false);
    if (!date) date = FormatJdnInKind(dayOff, CE, format, hyphen, true);
    const std::string_view pattern = TranslateOrEnglish(start ? texts->start : texts->result, language);
    out.append(" (");
    const size_t at = pattern.find("%1");
    if (at == std::string_view::npos) {
        out.append(pattern);
    } else {
        out.append(pattern.substr(0, at));
        out.append(date.value_or(std::string()));
        out.append(pattern.substr(at + 2));
    }
    out.append(")");
}
