#include "maintext/today_text.h"

#include "calendar/form_table.h"
#include "compute/date_forms.h"
#include "text/languages.h"
#include "text/translation.h"

namespace {

// The cycle is the order of the option buttons.
size_t CycleIndex(CalendarKind kind) {
    const DateForm* form = FindForm(kind);
    return form != nullptr && form->HasButton() ? size_t(form->button) : 0;  // unknown kinds show as CE
}

CalendarKind Shown(CalendarKind kind) { return kButtonForms[CycleIndex(kind)]; }

}  // namespace

CalendarKind NextTodayCal(CalendarKind kind) {
    return kButtonForms[(CycleIndex(kind) + 1) % kButtonForms.size()];
}

CalendarKind PreviousTodayCal(CalendarKind kind) {
    return kButtonForms[(CycleIndex(kind) + kButtonForms.size() - 1) % kButtonForms.size()];
}

std::string TodayDisplayDateText(int32_t jdn, CalendarKind todayCal, DateFormat format, int16_t hyphen) {
    // Written as a result line writes the form, with its suffix; the form's
    // writer takes any day, as the display shows whatever today is.
    const DateForm& form = FormOf(Shown(todayCal));
    EuroDate record;
    record.Jdn = jdn;
    std::string text = FormText(form, record, CurrentFormTextOptions(format, hyphen, false));
    if (form.suffixInResults) text += form.suffix;
    return text;
}

TodayLines BuildTodayLines(CalendarKind todayCal, int16_t language, DateFormat format, int16_t hyphen) {
    const int32_t today = TodayJdn();
    const CalendarKind shown = Shown(todayCal);
    const std::string der = (language == LanguageGerman && FormOf(shown).articleInToday) ? "der " : "";

    TodayLines lines;
    lines.todaysDate[0] = Translate("Today is", language) + " " + DayNames(language, DayOfWeek(today)) + ",";
    lines.todaysDate[1] = der + TodayDisplayDateText(today, shown, format, hyphen);
    lines.weekFromToday[0] = Translate("A week from today is", language);
    lines.weekFromToday[1] = der + TodayDisplayDateText(today + 7, shown, format, hyphen);
    return lines;
}
