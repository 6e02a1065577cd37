// The days off of qvx's --weekend, --holidays and --region: loaded once
// before any computation and shared read-only by all of them.
#pragma once

#include <string>

#include "cli/options.h"
#include "workdays/holiday_messages.h"

// A message after which a result would not be the one asked for: one of
// the whole file whose kind means that none of its holidays is used (the
// file is missing, cannot be read, is too large, or is no calendar it can
// read, or is a calendar beyond its bounds: HolidayFileNotUsed). Other messages (a bad line, an event left
// out) are warnings: the rest of the file is used.
bool IsHolidayFileFailure(const HolidayMessage& message);

// Loads the days off into options.daysOff and points options.compute.daysOff
// at them. Each message of the holiday file (and of the region's file)
// becomes a line of messages,
// "qvx: FILE: Line 3: ..." in the interface language (--lang), the
// file name with its control characters escaped. false when the holiday
// file cannot be used (IsHolidayFileFailure): then nothing is computed.
bool LoadQvxDaysOff(QvxOptions& options, std::string& messages);

// --region list: the built-in regions (code, English name, local name), one
// a line, on standard output; --region CODE: a code that no region has (or
// a country whose parts have the holidays) is a usage error. The exit
// status, or -1 to go on.
int RunRegionOption(const QvxOptions& options);
