// The user's settings file qvx.usr: what it holds, where it lives, how it is
// read, written and applied. Plain C++, no widgets; the main window wires its
// controls to it.
//
// API in one place:
//
//   UserSettings            every value the 15 lines of the file carry, named
//                           after the controls and variables they belong to.
//   DefaultUserSettings()   the state of a first run and after Reset.
//
//   user_file_path.h
//     BuildUserFilePath(fileName, folderName[, env])
//                           "<config folder>/<folderName>/<fileName>", the
//                           folder created when missing. The main window
//                           passes "qvx.usr" and program text 310.
//
//   settings_file_format.h  (bytes only, no file system)
//     FormatUserSettings(s) the 15 CR LF lines written at Quit.
//     ParseUserSettings(b)  the reader: SettingsReadResult with the outcome
//                           (Complete, LastLineMissing, Defaults) and the
//                           settings to apply.
//
//   settings_file_io.h
//     ReadUserSettingsFile(path)         never fails: a missing, unreadable,
//                                        oversized or broken file gives
//                                        Defaults.
//     WriteUserSettingsFile(path, s)     replaces the file atomically (temp
//                                        file, fsync, rename); failure comes
//                                        back as a value, the old file stays.
//     DeleteUserSettingsFile(path)       Reset; a missing file is no error.
//
//   apply_settings.h
//     SettingsSink                       one std::function per control group.
//     ApplyDefaultOptions(sink, lang)    SetDefaultOptions, in its order, with
//                                        the desktop's language.
//     ApplyReadSettings(result, sink, lang)
//                                        ReadSettings steps 2 to 7, in their
//                                        order (date format and separator
//                                        before the saved texts, so that
//                                        texts written in that format come
//                                        back unchanged); lang for defaults.
//
//   default_language.h
//     DefaultLanguage(env)               the desktop's language from LANGUAGE,
//                                        LC_ALL, LC_MESSAGES, LANG.
//
//   month_display_options.h
//     MonthDisplayOptions: lines 9 and 10, kept by the month display.
//
// Start-up:  ApplyDefaultOptions(sink, lang); ...; ApplyReadSettings(
//                ReadUserSettingsFile(path), sink, lang);
// Reset:     DeleteUserSettingsFile(path); ApplyDefaultOptions(sink, lang);
// Quit:      WriteUserSettingsFile(path, settingsGatheredFromTheWindow);
#pragma once

#include <cstdint>
#include <string>

#include "calendar/date_record.h"
#include "settings/month_display_options.h"

// Character codes of the separators as line 2 stores them.
inline constexpr int16_t DateSepCodeDash = 45;    // "-"
inline constexpr int16_t DateSepCodeDot = 46;     // "."
inline constexpr int16_t DateSepCodeSlash = 47;   // "/"
inline constexpr int16_t ThousSepCodeNone = 0;    // ""
inline constexpr int16_t ThousSepCodeComma = 44;  // ","
inline constexpr int16_t ThousSepCodeDot = 46;    // "."

struct UserSettings {
    int16_t intLanguage = 0;                           // line 1, taken as it stands;
                                                       // the defaults take the desktop's
    DateFormat intSavedDateFormat = YMD;               // line 2: MDY, DMY or YMD
    int16_t intSavedDateSepCode = DateSepCodeDash;     // line 2: 45, 46 or 47
    int16_t intSavedThousSepCode = ThousSepCodeComma;  // line 2: 44, 46 or 0
    int16_t intTodayCal = CE;                          // line 3, taken as it stands
    CalendarKind intFirstCal = CE;                     // line 3: GetCal (1)
    CalendarKind intSecondCal = CE;                    // line 3: GetCal (2)
    int16_t chkIncludeFirstDate = 0;                   // lines 4 to 8: check box
    int16_t chkIncludeWeekends = 1;                    //   values, 0 or 1
    int16_t chkVerbose = 1;
    int16_t chkHyphen = 1;
    int16_t chkSaveOutput = 1;
    MonthDisplayOptions monthDisplay;  // lines 9 and 10
    std::string txbFirstDate;          // lines 11 to 14; written
    std::string txbDateDiff;           //   only when chkSaveOutput
    std::string txbSecondDate;         //   is 1
    std::string txbOutput;
    bool optMonths = false;  // line 15: optMonths, else optDays

    bool operator==(const UserSettings&) const = default;
};

UserSettings DefaultUserSettings();

// strDateSep and strThousSep for a stored code, and back. Codes outside the
// options fall back as the settings file does (dash, comma).
std::string DateSepText(int16_t code);
std::string ThousSepText(int16_t code);
int16_t DateSepCode(const std::string& sep);
int16_t ThousSepCode(const std::string& sep);
