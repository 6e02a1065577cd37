// The command line of qvx.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "calendar/date_record.h"
#include "compute/compute_options.h"
#include "compute/compute_window.h"

struct QvxOptions {
    std::string first, diff, second;
    ComputeOptions compute;
    bool months = false;
    std::string dateSep = "-";
    std::string thousSep = ",";
    int16_t language = 0;
    std::string today;  // YYYY-MM-DD, empty for the local date
    ClearChoice clear = ClearChoice::DateDiff;
    bool batch = false;
    bool help = false;
};

// Reads argv[1..argc-1]; false with a short reason in error on a usage
// error. "--name value" and "--name=value" are both accepted; a later
// option overrides an earlier one.
bool ParseQvxOptions(int argc, char** argv, QvxOptions& options, std::string& error);

// Whether arg is an option whose value is the next argument ("--first").
bool OptionTakesValue(std::string_view arg);

// "CE", "jdn", ...; false for anything else.
bool ParseKindName(std::string_view name, CalendarKind& kind);

// A valid Common Era date written YYYY-MM-DD, year 0001 or later.
bool IsTodayText(std::string_view text);

extern const char* const QvxUsage;       // --help
extern const char* const QvxShortUsage;  // after a usage error
