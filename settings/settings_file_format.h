// The bytes of the settings file: 15 lines, each ended by CR LF, fields
// separated by ",". Integers in decimal; texts between double quotes,
// written as they are (commas and line breaks included).
//
// A double quote inside a text is stored doubled ("" stands for "), as in
// the common comma-separated format: a text without quotes is written
// unchanged, every file without doubled quotes reads exactly as before, and
// the field still ends at the first single quote, so the line structure
// stays readable.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "settings/user_settings.h"

inline constexpr int16_t SettingsLineCount = 15;

// A saved text takes at most this many bytes in the file (doubled quotes
// counted). The writer keeps the end of a longer output pane, from a line
// start; the reader refuses a longer field, so whatever is written reads back.
inline constexpr size_t MaxSavedTextBytes = size_t{16} << 20;
// Largest file the reader looks at; anything bigger gives the defaults
// without being read. Four full texts and the short lines fit well within.
inline constexpr size_t MaxUserFileBytes = size_t{80} << 20;

enum class SettingsReadOutcome : int16_t {
    Complete,         // all 15 lines read
    LastLineMissing,  // lines 1 to 14 read; line 15 missing or unreadable: days
    Defaults,         // no usable file, or a failure before line 15
};

struct SettingsReadResult {
    SettingsReadOutcome outcome = SettingsReadOutcome::Defaults;
    // Line at which reading stopped (1 to 15); 0 when all 15 were read or
    // when there was no file to read.
    int16_t failedLine = 0;
    // What to apply: the defaults when outcome is Defaults, optMonths false
    // when it is LastLineMissing.
    UserSettings settings;
};

// The reader. Any bytes are accepted; the time is linear in their length.
// Lines end with CR LF (a lone LF or CR is taken too); blanks around a field
// are skipped; a text may also be written without quotes (up to the next
// comma or line end, trimmed). A line with the wrong number of fields, an
// integer field that is not a 16-bit integer, a quote left open or anything
// but a comma or the line end after a closing quote is a failure of that
// line.
SettingsReadResult ParseUserSettings(std::string_view bytes);

// The writer: exactly the 15 lines; lines 11 to 14 hold the texts only when
// chkSaveOutput is 1, else "".
std::string FormatUserSettings(const UserSettings& settings);

// The part of an output pane text that the writer keeps: all of it when its
// stored size fits MaxSavedTextBytes, else its end from the first line start
// that makes it fit (or, for one endless line, from a character boundary).
std::string_view SavedOutputText(std::string_view text, size_t limit = MaxSavedTextBytes);
