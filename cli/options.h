// The command line of qvx: one table of options for the computation and
// the month page alike (same spellings, same case rules, one usage text).
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "calendar/date_record.h"
#include "cli/script_output.h"
#include "compute/compute_options.h"
#include "compute/compute_window.h"
#include "compute/days_off_in_force.h"
#include "workdays/days_off.h"

// qvx --month YEAR MONTH: the month page instead of a computation.
struct QvxMonthOptions {
    std::string year, month;  // the two arguments as given
    bool julian = false;
    bool monday = false;
    bool iso = false;
    bool yearDigit = true;
};

struct QvxOptions {
    std::string first, diff, second;
    ComputeOptions compute;
    bool months = false;
    std::string dateSep = "-";
    std::string thousSep = ",";
    std::string today;  // YYYY-MM-DD, empty for the local date
    ClearChoice clear = ClearChoice::DateDiff;
    bool batch = false;
    int32_t jobs = 0;  // --batch threads; 0: the CPUs qvx may use
    OutputFormat output = OutputFormat::Text;  // --output
    bool help = false;
    bool monthPage = false;  // --month
    QvxMonthOptions month;
    // The days off left out with --no-weekends (the days-off dialog's
    // choice): --weekend and --holidays, and, once loaded, the days off
    // that compute.daysOff points to (null for Saturday and Sunday without
    // holidays), kept alive here.
    uint8_t weekend = DefaultWeekend;
    std::string holidayFile;
    std::string region;       // --region CODE: a built-in region's holidays count too
    bool regionList = false;  // --region list
    std::shared_ptr<const DaysOffInForce> daysOff;
};

// The most threads --jobs asks for.
inline constexpr int32_t MaxQvxJobs = 256;

// Reads argv[1..argc-1]; false with a short reason in error on a usage
// error (outside text in it already made visible). "--name value" and
// "--name=value" are both accepted; a later option overrides an earlier
// one. The options of the month page go only with --month, the
// computation's only without it.
bool ParseQvxOptions(int argc, char** argv, QvxOptions& options, std::string& error);

// A valid Common Era date written YYYY-MM-DD, year 0001 or later.
bool IsTodayText(std::string_view text);

extern const char* const QvxUsage;       // --help
extern const char* const QvxShortUsage;  // after a usage error
