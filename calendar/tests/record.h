// A date record with year, month, day and calendar letter set, everything
// else 0, as the tests build them.
#pragma once

#include "calendar/date_record.h"

inline EuroDate Record(int32_t y, int32_t m, int32_t d, int32_t letter) {
    EuroDate r;
    r.Year = y;
    r.Month = m;
    r.Day = d;
    r.Calendar = letter;
    return r;
}
