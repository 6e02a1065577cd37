#include "maintext/other_calendars.h"

#include "calendar/text_utils.h"
#include "compute/date_forms.h"
#include "maintext/caption_texts.h"
#include "maintext/days_off_dialog_texts.h"

namespace {

constexpr bool kNotForCompute = false;

}  // namespace

std::string OtherCalendarsCaption(std::string_view english, int16_t language) {
    return DaysOffCaption(english, language);
}

// The long-form column: empty for a form that has no long form.
std::string LongFormText(const DateForm& form, int32_t jdn, int16_t language) {
    return form.longForm != nullptr ? form.longForm(jdn, language) : std::string();
}

OtherCalendarsView OtherCalendarsFor(std::string_view firstText, CalendarKind firstKind,
                                     const FieldTextOptions& options, int16_t language) {
    OtherCalendarsView view;
    const std::string trimmed = Trim(firstText);
    int32_t jdn = 0;
    if (trimmed.empty()) {
        view.state = FirstDateState::Empty;
        view.status = OtherCalendarsCaption("The first date field is empty.", language);
    } else if (ReadKindText(trimmed, firstKind, options.format, options.hyphen, kNotForCompute, jdn) !=
                   ReadStatus::Read ||
               !FormOf(firstKind).Holds(jdn)) {
        view.state = FirstDateState::NotValid;
        view.status = OtherCalendarsCaption("The first date is not a date of its form.", language);
    } else {
        view.state = FirstDateState::Shown;
        view.status = OtherCalendarsCaption("The first date in every form:", language);
    }
    view.rows.reserve(kDateFormCount);
    for (const DateForm& form : kDateForms) {
        OtherCalendarRow row;
        row.kind = form.kind;
        row.name = CalendarOptionName(form.kind, language);
        if (view.state == FirstDateState::Shown) {
            if (form.Holds(jdn)) {
                if (auto text = FormatJdnInKind(jdn, form.kind, options.format, options.hyphen, false)) {
                    row.text = std::move(*text);
                    row.longText = LongFormText(form, jdn, language);
                }
            }
            if (row.text.empty()) row.longText = OtherCalendarsCaption("No date of this form", language);
        }
        view.rows.push_back(std::move(row));
    }
    return view;
}

std::string OtherCalendarLine(const OtherCalendarRow& row) {
    std::string line = row.name;
    if (row.text.empty()) return line;
    line += '\t';
    line += row.text;
    line += FormOf(row.kind).suffix;
    if (!row.longText.empty()) {
        line += '\t';
        line += row.longText;
    }
    return line;
}

std::string OtherCalendarLines(const OtherCalendarsView& view) {
    std::string lines;
    for (const OtherCalendarRow& row : view.rows) {
        lines += OtherCalendarLine(row);
        lines += "\r\n";
    }
    return lines;
}

TypedDateResult ApplyTypedDate(std::string_view typed, CalendarKind rowKind, CalendarKind firstKind,
                               const FieldTextOptions& options) {
    TypedDateResult result;
    const std::string trimmed = Trim(typed);
    if (trimmed.empty()) return result;
    result.action = TypedDateAction::Refused;
    EuroDate record;
    const ReadStatus status =
        ReadKindText(trimmed, rowKind, options.format, options.hyphen, kNotForCompute, record);
    if (status != ReadStatus::Read) {
        result.message = status == ReadStatus::NotValid ? 1 : 3;
        return result;
    }
    EuroDate target;
    target.Jdn = record.Jdn;
    if (!FormOf(firstKind).Holds(record.Jdn) ||
        !AppendJdnInKind(result.firstText, target, firstKind, options.format, options.hyphen, false)) {
        result.firstText.clear();
        result.message = 9;
        return result;
    }
    result.action = TypedDateAction::Applied;
    return result;
}
