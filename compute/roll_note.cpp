#include "compute/roll_note.h"

#include <optional>
#include <string_view>

#include "compute/date_forms.h"
#include "compute/report_words.h"

namespace {

// The words of each move; their texts hold %1 for the day off.
struct MoveWords {
    RollMove move;
    ReportWord result;  // the result moved
    ReportWord start;   // the start of a count of working days moved
};

constexpr MoveWords kMoveWords[] = {
    {RollMove::Next, ReportWord::RolledToNext, ReportWord::CountedFromNext},
    {RollMove::Previous, ReportWord::RolledToPrevious, ReportWord::CountedFromPrevious},
    {RollMove::PreviousForMonth, ReportWord::RolledToPreviousForMonth, ReportWord::CountedFromPreviousForMonth},
    {RollMove::NextForMonth, ReportWord::RolledToNextForMonth, ReportWord::CountedFromNextForMonth},
};

}  // namespace

void AppendRollNote(std::string& out, RollMove move, bool start, int32_t dayOff, CalendarKind kind,
                    DateFormat format, int16_t hyphen, int16_t language) {
    const MoveWords* words = nullptr;
    for (const MoveWords& m : kMoveWords)
        if (m.move == move) words = &m;
    if (words == nullptr) return;
    // The result's form; a day off beyond the ordinal dates' years (the day
    // after 9999-12-31) is written as a CE date with its form.
    std::optional<std::string> date = FormatJdnInKind(dayOff, kind, format, hyphen, false);
    if (!date) date = FormatJdnInKind(dayOff, CE, format, hyphen, true);
    const std::string_view pattern = ReportWordText(language, start ? words->start : words->result);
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
