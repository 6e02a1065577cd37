// Easter Sunday by the two computuses, as a JDN. Exact for every 32-bit
// year: the year is first moved by whole cycles of its computus (5,700,000
// years for the Gregorian one, 532 for the Julian one) to a positive one,
// so that a negative year follows the same cycles as a positive one and
// the arithmetic runs in unsigned 64-bit numbers.
#pragma once

#include <cstdint>

// The Western Easter Sunday of CE year `year` (the Gregorian computus).
int64_t WesternEasterJdn(int32_t year);

// Easter Sunday by the Julian computus for year `year` of the Julian
// calendar, as a JDN, so that it can be written as a CE date (2024 gives
// 2024-05-05 CE). The Julian and the CE year of that day are the same for
// every year from -10662 to 33807.
int64_t OrthodoxEasterJdn(int32_t year);
