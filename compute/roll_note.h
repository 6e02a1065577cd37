// The note of a result line whose date a roll rule moved: " (2026-05-17 is
// a day off: the next working day)", in the interface language, the day off
// written in the result's form.
#pragma once

#include <cstdint>
#include <string>

#include "calendar/date_record.h"
#include "workdays/roll.h"

// Appends the note to out; nothing when the date stayed. start: the start
// of a count of working days moved ("counted from the next working day"),
// not the result.
void AppendRollNote(std::string& out, RollMove move, bool start, int32_t dayOff, CalendarKind kind,
                    DateFormat format, int16_t hyphen, int16_t language);
