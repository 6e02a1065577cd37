// The options both Compute fuzz targets take from their first bytes: byte 0
// the two fields' forms, byte 1 the date format, the separators and the
// language, byte 2 the check boxes, days or months (bit 4, read by each
// target) and the answer to the which-field-to-clear dialog.
#pragma once

#include <cstdint>

#include "calendar/date_record.h"
#include "calendar/form_table.h"
#include "compute/compute_options.h"
#include "compute/compute_window.h"
#include "text/languages.h"
#include "text/translation.h"

inline ComputeOptions FuzzedOptions(const uint8_t* data) {
    constexpr size_t n = kDateFormCount;  // every form of the table
    ComputeOptions o;
    o.intFirstCal = kDateForms[data[0] % n].kind;
    o.intSecondCal = kDateForms[(data[0] / n) % n].kind;
    o.dateFormat = DateFormat(data[1] % 3);
    o.intIncludeFirstDate = int16_t(data[2] & 1);
    o.intIncludeWeekends = int16_t((data[2] >> 1) & 1);
    o.intVerbose = int16_t((data[2] >> 2) & 1);
    o.intHyphen = int16_t((data[2] >> 3) & 1);
    o.language = int16_t((data[1] / 27) % LanguageCount);
    return o;
}

// The separators live in module state.
inline void SetFuzzedModuleOptions(const uint8_t* data) {
    static const char* const dateSeps[3] = {"-", "/", "."};
    static const char* const thousSeps[3] = {",", ".", ""};
    strDateSep = dateSeps[(data[1] / 3) % 3];
    strThousSep = thousSeps[(data[1] / 9) % 3];
}

inline ClearChoice FuzzedClearChoice(const uint8_t* data) {
    static const ClearChoice answers[4] = {ClearChoice::FirstDate, ClearChoice::DateDiff,
                                           ClearChoice::SecondDate, ClearChoice::Cancel};
    return answers[(data[2] >> 5) & 3];
}
