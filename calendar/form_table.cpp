#include "calendar/form_table.h"

#include "calendar/text_utils.h"

std::string CalendarAbbreviation[CalendarKindCount];

void FillCalendarAbbreviations() {
    // Whole new strings moved in (assigning the literals trips a false
    // -Wrestrict of GCC 12 at -O3).
    for (const DateForm& form : kDateForms)
        CalendarAbbreviation[form.kind] = std::string(form.Abbreviation());
}

namespace {
// Filled before main as well, for code that reads the table without the
// start-up.
const bool kAbbreviationsFilled = (FillCalendarAbbreviations(), true);
}  // namespace

const DateForm* FormNamed(std::string_view text) {
    for (const DateForm& form : kDateForms)
        if (EqualsIgnoringCase(form.Abbreviation(), text)) return &form;
    return nullptr;
}

std::string FormText(const DateForm& row, EuroDate& record, const FormTextOptions& options) {
    char text[64];
    const size_t length = row.write(record, options, text, sizeof text);
    if (length <= sizeof text) return std::string(text, length);
    std::string longer(length, '\0');  // separators far longer than any the options give
    row.write(record, options, longer.data(), longer.size());
    return longer;
}
