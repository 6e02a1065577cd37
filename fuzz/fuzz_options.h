// The options both Compute fuzz targets take from their first bytes: byte 0
// the two fields' forms, byte 1 the date format (the separators and the
// language are module state, set by the caller from the same byte), byte 2
// the check boxes.
#pragma once

#include <cstdint>

#include "compute/compute_options.h"

inline ComputeOptions FuzzedOptions(const uint8_t* data) {
    static const CalendarKind kinds[7] = {CE, JC, JDN, ORD, ISO, LPW, LPM};
    ComputeOptions o;
    o.intFirstCal = kinds[data[0] % 7];
    o.intSecondCal = kinds[(data[0] / 7) % 7];
    o.dateFormat = DateFormat(data[1] % 3);
    o.intIncludeFirstDate = int16_t(data[2] & 1);
    o.intIncludeWeekends = int16_t((data[2] >> 1) & 1);
    o.intVerbose = int16_t((data[2] >> 2) & 1);
    o.intHyphen = int16_t((data[2] >> 3) & 1);
    return o;
}
