#include "monthpage/month_open.h"

#include "calendar/date_parse.h"
#include "calendar/text_utils.h"

MonthToShow MonthToOpen(std::string_view firstDateText, CalendarKind kind, DateFormat format,
                        std::string_view dateSep, int32_t todayJdn) {
    const std::string text = Trim(firstDateText);
    EuroDate d;
    bool read = false;
    if (!text.empty() && (kind == CE || kind == JC || kind == JDN)) {
        read = ParseDate(text, dateSep, kind, format, d) == 1;
    }
    if (read) {
        d.Calendar = kind == JC ? LetterJulian : LetterGregorian;
    } else {
        d.Calendar = LetterGregorian;
        d.Jdn = todayJdn;
    }
    JdnToEuroDate(d);
    return MonthToShow{d.Year, int16_t(d.Month)};
}
