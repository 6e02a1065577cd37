// Day counting and the breakdowns of a difference into larger units.
#pragma once

#include <cstdint>

#include "calendar/date_record.h"
#include "calendar/iso_ordinal.h"

int32_t DaysElapsed(EuroDate& later, EuroDate& earlier, int32_t& status);
int16_t DaysInYear(int32_t& year, int32_t& status);
int16_t DaysInMonth(const EuroDate& d, int32_t& status);

// Earlier date first. status 0 when every part is good; nonzero when a part
// came out negative or the engine could not count.
void YearsMonthsDaysBetween(const EuroDate& first, const EuroDate& second, int32_t& years, int16_t& months,
                            int16_t& days, int32_t& status);
void YearsWeeksDaysBetween(const IsoWeekDate& first, const IsoWeekDate& second, int32_t& years,
                           int16_t& weeks, int16_t& days, int32_t& status);
void YearsDaysBetween(const EuroDate& first, const EuroDate& second, int32_t& years, int16_t& days,
                      int32_t& status);
