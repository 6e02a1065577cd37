// Day counting and the breakdowns of a difference into larger units.
#pragma once

#include <cstdint>

#include "calendar/date_record.h"
#include "calendar/engine.h"
#include "calendar/iso_ordinal.h"

int32_t DaysElapsed(EuroDate& later, EuroDate& earlier, int32_t& status);
int16_t DaysInYear(int32_t& year, int32_t& status);
int16_t DaysInMonth(const EuroDate& d, int32_t& status);

// status is a DayCountStatus (calendar/engine.h): DaysInYear and DaysInMonth
// leave it as it was when they count, so set it to DaysCounted first.

// Earlier date first. status DaysCounted when every part is good; another
// DayCountStatus when a part came out negative or the engine could not count.
void YearsMonthsDaysBetween(const EuroDate& first, const EuroDate& second, int32_t& years, int16_t& months,
                            int16_t& days, int32_t& status);
void YearsWeeksDaysBetween(const IsoWeekDate& first, const IsoWeekDate& second, int32_t& years,
                           int16_t& weeks, int16_t& days, int32_t& status);
void YearsDaysBetween(const EuroDate& first, const EuroDate& second, int32_t& years, int16_t& days,
                      int32_t& status);
