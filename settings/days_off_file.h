// The user's days off, kept in a file of their own beside qvx.usr (qvx.usr
// keeps its fifteen lines): the weekend days and the holiday file. Written
// with the settings file's atomic writer.
//
//   weekend=sat,sun
//   holidays=/home/me/holidays.ics
//
// A holiday file name holding a line end (CR or LF) goes on a line of its
// own key with those bytes and "%" escaped as %0D, %0A and %25, so that
// every other name is written as it always was:
//
//   holidays-escaped=/home/me/two%0Alines.ics
//
// Two more keys are written only when they are set, so that the file of
// the defaults stays as it was: the built-in region whose public holidays
// count with the file's, by its code, and the roll rule for a result on a
// day off, by its name (workdays/roll.h):
//
//   region=DE-BY
//   roll=modified-following
//
// Lines of other keys are ignored (a later version may add some; an older
// one ignores holidays-escaped and uses no holidays, and ignores region and
// roll); of the two holiday keys the later line holds. A weekend that
// cannot be read, or one of all seven days, reads as Saturday and Sunday;
// an escaped name that cannot be read is left out; a roll rule of another
// name reads as none, a region that is no code (IsRegionCode) as none.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "settings/settings_file_io.h"
#include "workdays/days_off.h"
#include "workdays/roll.h"

inline constexpr const char* DaysOffFileName = "qvx.off";
inline constexpr size_t MaxDaysOffFileBytes = 64 * 1024;

struct DaysOffSettings {
    uint8_t weekend = DefaultWeekend;
    std::string holidayFile;  // "" for none
    std::string region;       // "" for none
    RollRule roll = RollRule::None;
    bool operator==(const DaysOffSettings&) const = default;
};

// The days-off file in the folder of the settings file userSettingsFile.
std::string DaysOffFilePath(const std::string& userSettingsFile);

DaysOffSettings ParseDaysOffSettings(std::string_view text);
// Every holiday file name is kept, one holding a line end escaped.
std::string FormatDaysOffSettings(const DaysOffSettings& settings);

// A missing or unreadable file gives the defaults.
DaysOffSettings ReadDaysOffFile(const std::string& path);
SettingsWriteResult WriteDaysOffFile(const std::string& path, const DaysOffSettings& settings,
                                     const SettingsFileOps& ops = SystemFileOps());
// Reset: deletes the file as DeleteUserSettingsFile does the settings file
// (true when it is gone, also when it never was); a link is kept and the
// file it leads to gets the defaults.
bool DeleteDaysOffFile(const std::string& path);
