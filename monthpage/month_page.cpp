#include "monthpage/month_page.h"

#include "calendar/date_record.h"
#include "calendar/engine_core.h"
#include "calendar/iso_ordinal.h"
#include "calendar/text_utils.h"
#include "text/translation.h"
#include "text/utf8_text.h"

namespace {

constexpr std::string_view kCrLf = "\r\n";

// Sunday 0 .. Saturday 6 of column c (0..6).
int16_t ColumnDay(int16_t c, bool mondayFirst) { return mondayFirst ? int16_t((c + 1) % 7) : c; }

// Names are cut and padded by characters, not bytes (Spanish "miércoles"):
// LeftCharacters.

std::string RightN(const std::string& text, size_t n) {
    return text.size() <= n ? text : text.substr(text.size() - n);
}

void TrimTrailingBlanks(std::string& text) { text.resize(TrimEndView(text, TrimOf::Spaces).size()); }

bool WithinLimits(int64_t jdn) { return jdn >= MinJdn && jdn <= MaxJdn; }

// A cell beyond the day-number limits: the width of a day cell in blanks.
constexpr std::string_view kBlankCell = "     ";

EuroDate DayOf(int32_t jdn, int32_t letter) {
    EuroDate d;
    d.Jdn = jdn;
    d.Calendar = letter;
    JdnToEuroDate(d);
    return d;
}

}  // namespace

std::string MonthHeadingLine(bool mondayFirst, int16_t language) {
    std::string line;
    for (int16_t c = 0; c < 7; ++c) {
        line += ' ';
        line += LeftCharacters(DayNames(language, ColumnDay(c, mondayFirst)), 3);
        line += ' ';
    }
    return line;
}

MonthGrid BuildMonthGrid(int32_t year, int16_t month, bool julian, bool mondayFirst, int16_t language) {
    const int32_t letter = julian ? LetterJulian : LetterGregorian;
    // Exact 64-bit day numbers: at the ends of the range the 1st or the last
    // day may lie beyond the limits (month 13 is January of the next year).
    const int64_t first = engine_core::JdnOfCivil(year, month, 1, julian);
    const int64_t last = engine_core::JdnOfCivil(year, month + 1, 1, julian) - 1;

    // Back to the first day of the week on or before the 1st (JDN 0 is a
    // Monday).
    const int64_t weekStart = mondayFirst ? 1 : 0;
    const int64_t sinceWeekStart = (((first + 1 - weekStart) % 7) + 7) % 7;
    int64_t jdn = first - sinceWeekStart;

    MonthGrid grid;
    grid.firstCellJdn = engine_core::SaturateToInt32(jdn);
    grid.text = MonthHeadingLine(mondayFirst, language);
    while (grid.rows < 6) {
        ++grid.rows;
        std::string row;
        for (int c = 0; c < 7; ++c, ++jdn) {
            if (!WithinLimits(jdn)) {
                row += kBlankCell;
                continue;
            }
            const EuroDate cell = DayOf(int32_t(jdn), letter);
            if (cell.Day < 10) row += ' ';
            row += ' ';
            row += std::to_string(cell.Day);
            row += "  ";
        }
        grid.text += kCrLf;
        grid.text += ' ';
        grid.text += row;
        // The row's last cell is the month's last day or lies beyond it.
        if (jdn - 1 >= last) break;
    }
    return grid;
}

std::string IsoWeekDatesText(int32_t firstCellJdn, int16_t rows, bool withYearDigit, int16_t language) {
    std::string text;
    for (int16_t c = 0; c < 7; ++c) {
        const std::string& name = DayNames(language, ColumnDay(c, true));
        if (withYearDigit) {
            std::string column = LeftCharacters(name, 8);
            column.append(8 - CharacterCount(column), ' ');
            text += column;
            text += ' ';
        } else {
            text += ' ';
            text += LeftCharacters(name, 3);
            text += "   ";
        }
    }
    if (withYearDigit) TrimTrailingBlanks(text);

    for (int16_t r = 0; r < rows; ++r) {
        const int64_t monday = int64_t(firstCellJdn) + 7 * int64_t(r);
        std::string row;
        if (WithinLimits(monday) || WithinLimits(monday + 6)) {
            // Every day of the row has the same ISO year and week: take them
            // from a day within the limits.
            IsoWeekDate iso;
            iso.Jdn = WithinLimits(monday) ? int32_t(monday) : MinJdn;
            JdnToIsoWeekDate(iso);
            std::string week = RightN(FormatIsoWeekDate(iso, 1), withYearDigit ? 7 : 5);
            week.pop_back();  // the weekday; each column adds its own
            for (char digit = '1'; digit <= '7'; ++digit) {
                if (WithinLimits(monday + (digit - '1'))) {
                    row += week;
                    row += digit;
                } else {
                    row.append(week.size() + 1, ' ');
                }
                row += "  ";
            }
        }
        TrimTrailingBlanks(row);
        text += kCrLf;
        text += row;
    }
    return text;
}

std::string MonthTitleLine(int16_t month, std::string_view yearText, bool julian, int16_t language) {
    std::string title = MonthNames(language, month);
    title += ' ';
    title += yearText;
    title += " (";
    title += Translate(julian ? "Julian Calendar" : "Common Era Calendar", language);
    title += ')';
    return title;
}

std::string MonthClipboardText(std::string_view title, std::string_view gridText, bool isoShown,
                               std::string_view isoHeading, std::string_view isoText) {
    std::string text(title);
    text += kCrLf;
    text += kCrLf;
    text += gridText;
    if (isoShown) {
        text += kCrLf;
        text += kCrLf;
        text += isoHeading;
        text += kCrLf;
        text += kCrLf;
        text += isoText;
    }
    return text;
}
