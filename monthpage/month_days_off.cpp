#include "monthpage/month_days_off.h"

#include <string_view>

#include "calendar/date_record.h"
#include "calendar/text_utils.h"

namespace {

constexpr size_t kCellWidth = 5;

}  // namespace

std::vector<GridDayOff> GridDaysOff(const MonthGrid& grid, const WorkingDays& w, const DaysOff& daysOff) {
    std::vector<GridDayOff> marks;
    const std::string_view text = grid.text;
    // Skip the heading line; each row line is a blank and seven cells.
    size_t start = text.find("\r\n");
    for (int16_t row = 0; row < grid.rows && start != std::string_view::npos; ++row) {
        start += 2;
        const size_t end = text.find("\r\n", start);
        const std::string_view line = text.substr(start, end == std::string_view::npos ? end : end - start);
        start = end;
        for (size_t c = 0; c < 7; ++c) {
            const int64_t jdn = int64_t(grid.firstCellJdn) + 7 * int64_t(row) + int64_t(c);
            if (jdn < MinJdn || jdn > MaxJdn) continue;  // a blank cell
            const DayOffKind kind = KindOfDay(w, int32_t(jdn));
            if (kind == DayOffKind::Working) continue;
            // The day number is the cell's run of characters that are not blanks.
            const size_t cell = 1 + kCellWidth * c;
            if (cell >= line.size()) break;
            const std::string_view cellText = line.substr(cell, kCellWidth);
            const std::string_view day = TrimView(cellText, TrimOf::Spaces);
            if (day.empty()) continue;
            GridDayOff mark;
            mark.line = int16_t(row + 1);
            mark.column = int16_t(cell + size_t(day.data() - cellText.data()));
            mark.length = int16_t(day.size());
            mark.jdn = int32_t(jdn);
            mark.kind = kind;
            if (kind == DayOffKind::Holiday) mark.name = HolidayName(daysOff, int32_t(jdn));
            marks.push_back(std::move(mark));
        }
    }
    return marks;
}
