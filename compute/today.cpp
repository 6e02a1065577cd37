// Today's date for the Today buttons and the Compute of three empty fields.
#include "compute/today.h"

#include "compute/date_forms.h"

std::string TodayFieldText(CalendarKind kind, DateFormat format, int16_t hyphen) {
    // Written as a converted field is; a today outside the ordinal years
    // (only an injected date can be) leaves the text empty.
    return FormatJdnInKind(TodayJdn(), kind, format, hyphen, false).value_or(std::string());
}

void cmdToday_Click(ComputeWindow& w, int16_t index) {
    const int16_t field = static_cast<int16_t>(index + 1);
    const ComputeOptions options = w.Options();
    const CalendarKind kind = field == 1 ? options.intFirstCal : options.intSecondCal;
    w.SetFieldText(field == 1 ? InputField::FirstDate : InputField::SecondDate,
                   TodayFieldText(kind, options.dateFormat, options.intHyphen));
    w.SetTheFocus();
}
