#include "monthpage/month_open.h"

#include "calendar/form_table.h"
#include "calendar/text_utils.h"

MonthToShow MonthToOpen(std::string_view firstDateText, CalendarKind kind, DateFormat format,
                        std::string_view dateSep, int32_t todayJdn) {
    const std::string text = Trim(firstDateText);
    EuroDate d;
    bool read = false;
    const DateForm* form = FindForm(kind);
    if (!text.empty() && form != nullptr && form->opensMonthPage) {
        const FormTextOptions options{format, 1, dateSep, strThousSep, false};
        read = form->read(text, options, d) == ReadStatus::Read;
    }
    if (read) {
        // The page is a Julian month for a Julian date, else a Common Era one.
        d.Calendar = form->letter == LetterJulian ? LetterJulian : LetterGregorian;
    } else {
        d.Calendar = LetterGregorian;
        d.Jdn = todayJdn;
    }
    JdnToEuroDate(d);
    return MonthToShow{d.Year, int16_t(d.Month)};
}
