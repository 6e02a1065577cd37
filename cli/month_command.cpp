// qvx --month YEAR MONTH: the month page exactly as the month display
// copies it to the clipboard (title line, grid and, with --iso, the ISO
// week dates), lines ended by CR LF as there.
#include "cli/month_command.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>

#include "calendar/date_record.h"
#include "calendar/text_utils.h"
#include "cli/options.h"
#include "cli/visible_text.h"
#include "compute/start_up_tables.h"
#include "monthpage/month_page.h"
#include "monthpage/month_year.h"
#include "text/program_text.h"
#include "text/program_text_numbers.h"
#include "text/translation.h"

namespace {

int Fail(const std::string& message, int status) {
    std::fprintf(stderr, "qvx: %s\n%s", message.c_str(), status == 2 ? QvxShortUsage : "");
    return status;
}

bool ReadMonth(std::string_view text, int16_t& month) {
    int32_t value = 0;
    if (!ParseWholeYear(text, value) || value < 1 || value > 12) return false;
    month = int16_t(value);
    return true;
}

}  // namespace

int RunMonthCommand(const QvxOptions& options) {
    const QvxMonthOptions& m = options.month;
    const int16_t language = options.compute.language;
    if (m.iso && (m.julian || !m.monday)) {
        return Fail("--iso needs the Common Era calendar with Monday first (--monday, no --julian)", 2);
    }

    const int32_t loaded = LoadProgramTextsAndTables("qvx.dat");
    if (loaded <= 0) {
        // CR LF between its lines, as the window shows it; the terminal wants LF.
        std::string message;
        AppendWithLineFeeds(message, ProgramTextLoadMessage(loaded, VisibleText(ExecutableFolder()) + "/qvx.dat"));
        return Fail(message, 1);
    }
    intTextLanguage = language;  // as the month display sets it when it is activated

    auto yearRefused = [&] {
        return Fail(std::string(TranslateOrEnglish("Please specify year", language)) + ": \"" +
                        VisibleText(m.year) + "\"",
                    1);
    };
    int32_t year = 0;
    if (!ParseWholeYear(m.year, year)) return yearRefused();
    int16_t month = 0;
    if (!ReadMonth(m.month, month))
        return Fail("the month is 1 to 12, not \"" + VisibleText(m.month) + "\"", 2);
    // As the month display: a month none of whose days can be shown.
    if (!ReadMonthYear(m.year, month, m.julian, year)) return yearRefused();

    const MonthGrid grid = BuildMonthGrid(year, month, m.julian, m.monday, language);
    const std::string isoText =
        m.iso ? IsoWeekDatesText(grid.firstCellJdn, grid.rows, m.yearDigit, language) : "";
    const std::string text = MonthClipboardText(MonthTitleLine(month, m.year, m.julian, language), grid.text,
                                                m.iso, GetProgramText(TextIsoWeekDates), isoText);
    if (std::fwrite(text.data(), 1, text.size(), stdout) != text.size() || std::fflush(stdout) != 0) {
        return Fail(std::string(TranslateOrEnglish("cannot write the month page", language)), 1);
    }
    return 0;
}
