// The days off that Compute leaves out when weekend days are not counted:
// the user's weekend and holidays, laid out for counting once, when they
// change, and shared read-only by every computation (and every batch
// thread) that uses them.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "workdays/days_off.h"
#include "workdays/holiday_messages.h"
#include "workdays/working_days.h"

struct DaysOffInForce {
    DaysOff daysOff;
    WorkingDays prepared;
    std::string holidayFile;  // where the holidays came from, "" for none
    std::string region;       // the built-in region whose holidays count too, "" for none
};

// What loading the user's choice gives: the days off for ComputeOptions
// (null for Saturday and Sunday without a holiday file, so that every
// result line reads as it always has), the reader's messages, and what the
// holidays cover, for the line that describes them.
struct DaysOffLoad {
    std::shared_ptr<const DaysOffInForce> inForce;
    std::vector<HolidayMessage> messages;
    size_t oneOffCount = 0;  // holidays on one day each
    size_t yearlyCount = 0;  // dates that are holidays every year
    size_t ruleCount = 0;    // rules, each repeating after its period of 400-year cycles
    int32_t firstJdn = 0;    // the first and last one-off holiday, when there is one
    int32_t lastJdn = 0;
    // The region's file and what reading it found (the messages above are
    // the holiday file's).
    std::string regionFile;
    std::vector<HolidayMessage> regionMessages;
};

// The folder of the built-in regions: regions/ beside the program.
std::string RegionsFolder();

// Reads holidayFile (none when empty) and the holidays of the built-in
// region with the code `region` (none when empty), and lays out weekend and
// holidays; both count. The holiday file's names come first where both
// name a day. A weekend of all seven days is the caller's to refuse
// (IsUsableWeekend); a code that no region has gives a FileMissing for its
// file.
DaysOffLoad LoadDaysOff(uint8_t weekend, const std::string& holidayFile, const std::string& region = "",
                        const std::string& regionsFolder = RegionsFolder());
