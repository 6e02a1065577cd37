// qvx --month YEAR MONTH: the month page exactly as the month display
// copies it to the clipboard (title line, grid and, with --iso, the ISO
// week dates), lines ended by CR LF as there.
#include "cli/month_command.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>

#include "calendar/date_record.h"
#include "monthdisplay/month_page.h"
#include "monthdisplay/month_year.h"
#include "text/program_text.h"
#include "text/translation.h"

namespace {

constexpr const char* kUsage =
    "usage: qvx --month YEAR MONTH [--julian] [--monday] [--iso] [--no-year-digit]\n"
    "           [--lang en|de|es]\n"
    "  YEAR a whole number, MONTH 1 to 12. --iso adds the ISO week dates of the\n"
    "  rows (Common Era with --monday only); --no-year-digit leaves out their final\n"
    "  digit of the year.\n";

int Fail(const std::string& message, int status) {
    std::fprintf(stderr, "qvx: %s\n%s", message.c_str(), status == 2 ? kUsage : "");
    return status;
}

bool ReadMonth(std::string_view text, int16_t& month) {
    int32_t value = 0;
    if (!ParseWholeYear(text, value) || value < 1 || value > 12) return false;
    month = int16_t(value);
    return true;
}

}  // namespace

int RunMonthCommand(int argc, char** argv) {
    bool julian = false, monday = false, iso = false, yearDigit = true;
    int16_t language = 0;
    std::string positional[2];
    int positionals = 0;
    bool sawMonth = false;
    for (int i = 1; i < argc; ++i) {
        const std::string_view a = argv[i];
        if (a == "--month" && !sawMonth) {
            sawMonth = true;
        } else if (a == "--julian") {
            julian = true;
        } else if (a == "--monday") {
            monday = true;
        } else if (a == "--iso") {
            iso = true;
        } else if (a == "--no-year-digit") {
            yearDigit = false;
        } else if (a == "--lang" || a.substr(0, 7) == "--lang=") {
            std::string_view value;
            if (a == "--lang") {
                if (i + 1 >= argc) return Fail("--lang needs en, de or es", 2);
                value = argv[++i];
            } else {
                value = a.substr(7);
            }
            if (value == "en") language = 0;
            else if (value == "de") language = 1;
            else if (value == "es") language = 2;
            else return Fail("--lang needs en, de or es, not \"" + std::string(value) + "\"", 2);
        } else if (positionals < 2 && (a.empty() || a[0] != '-' || (a.size() > 1 && a[1] >= '0' && a[1] <= '9'))) {
            positional[positionals++] = std::string(a);
        } else {
            return Fail("unexpected argument \"" + std::string(a) + "\"", 2);
        }
    }
    if (positionals != 2) return Fail("--month needs a year and a month", 2);
    if (iso && (julian || !monday)) {
        return Fail("--iso needs the Common Era calendar with Monday first (--monday, no --julian)", 2);
    }

    const int32_t loaded = LoadProgramText("qvx.dat");
    if (loaded <= 0) {
        std::string message = ProgramTextLoadMessage(loaded, ExecutableFolder() + "/qvx.dat");
        for (size_t at = message.find("\r\n"); at != std::string::npos; at = message.find("\r\n", at))
            message.erase(at, 1);
        return Fail(message, 1);
    }
    FillTranslationTable();
    InitCalendarTables();
    intLanguage = language;
    intTextLanguage = language;  // as the month display sets it when it is activated

    auto yearRefused = [&] {
        const std::string& text = Translate("Please specify year", language);
        return Fail((text.empty() ? std::string("Please specify year") : text) + ": \"" + positional[0] + "\"", 1);
    };
    int32_t year = 0;
    if (!ParseWholeYear(positional[0], year)) return yearRefused();
    int16_t month = 0;
    if (!ReadMonth(positional[1], month)) return Fail("the month is 1 to 12, not \"" + positional[1] + "\"", 2);
    // As the month display: a month none of whose days can be shown.
    if (!ReadMonthYear(positional[0], month, julian, year)) return yearRefused();

    const MonthGrid grid = BuildMonthGrid(year, month, julian, monday, language);
    const std::string isoText = iso ? IsoWeekDatesText(grid.FirstCellJdn, grid.Rows, yearDigit, language) : "";
    const std::string text = MonthClipboardText(MonthTitleLine(month, positional[0], julian, language),
                                                grid.Text, iso, GetProgramText(13), isoText);
    if (std::fwrite(text.data(), 1, text.size(), stdout) != text.size() || std::fflush(stdout) != 0) {
        return Fail("cannot write the month page", 1);
    }
    return 0;
}
