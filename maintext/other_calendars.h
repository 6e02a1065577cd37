// The rules of the "Other calendars" window: the first date field's date in
// every form of the table of date forms, one row each, and what a date
// typed into a row does when it is put into the first field. Plain C++, so
// that the rows, their texts and the messages are tested without a display.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "calendar/date_record.h"
#include "calendar/form_table.h"
#include "compute/field_edit.h"

// The window's captions: the item in language, else its English text,
// else the English key itself (the rule of the days-off dialog).
std::string OtherCalendarsCaption(std::string_view english, int16_t language);

// The long form of jdn in a form ("1 Tishri 5785") in language, for a
// form whose row has one; "" for the others.
std::string LongFormText(const DateForm& form, int32_t jdn, int16_t language);

// What the first date field holds, as the window tells it.
enum class FirstDateState : int16_t {
    Empty,     // blanks or nothing: no row has a text
    NotValid,  // not a date of the field's form: no row has a text
    Shown,     // every row shows the date
};

struct OtherCalendarRow {
    CalendarKind kind = CE;
    std::string name;      // the form's name in the language
    std::string text;      // the date in the form, without suffix; "" when the form has none for it
    std::string longText;  // its long form, or why the form has no date for it; "" for neither
};

struct OtherCalendarsView {
    FirstDateState state = FirstDateState::Empty;
    std::string status;  // the line above the rows: what the field holds
    std::vector<OtherCalendarRow> rows;  // every form of the table, in its order
};

// The rows for the first field's text read in firstKind; in every state
// every form has its row, so that the window's rows never change in number.
OtherCalendarsView OtherCalendarsFor(std::string_view firstText, CalendarKind firstKind,
                                     const FieldTextOptions& options, int16_t language);

// One row as the clipboard takes it: the name, the text with the form's
// suffix and the long form, separated by tabs; a row without a date is its
// name alone.
std::string OtherCalendarLine(const OtherCalendarRow& row);
// Every row, one a line, the lines ending in CR LF.
std::string OtherCalendarLines(const OtherCalendarsView& view);

enum class TypedDateAction : int16_t {
    Nothing,  // the typed text is blank: nothing changes
    Refused,  // validation message `message` is shown, nothing changes
    Applied,  // the first field takes firstText
};

struct TypedDateResult {
    TypedDateAction action = TypedDateAction::Nothing;
    std::string firstText;
    int16_t message = -1;  // Refused: 1 not valid, 3 out of range, 9 no date of the first field's form
};

// A date typed into the row of rowKind, read in that form and written in
// the first field's form firstKind, as Second -> First moves a date.
TypedDateResult ApplyTypedDate(std::string_view typed, CalendarKind rowKind, CalendarKind firstKind,
                               const FieldTextOptions& options);
