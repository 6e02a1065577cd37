// The texts of the days-off dialog: its captions, the line that says what
// the holiday file holds, and the holiday reader's messages, in the
// interface language. Plain C++, so that they are tested without a display.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "calendar/date_record.h"
#include "compute/days_off_in_force.h"
#include "workdays/holiday_messages.h"
#include "workdays/regions.h"

// The item in language; else its English text; else the English key
// itself, so that no control of the dialog is left without a caption.
std::string DaysOffCaption(std::string_view english, int16_t language);

// What the holidays of a load cover, e.g. "14 holidays from 2024-01-01 to
// 2025-12-26, 3 dates every year" (DaysOffSummaryText); haveFile false:
// "No holiday file.".
std::string DaysOffSummaryLine(const DaysOffLoad& load, bool haveFile, int16_t language, DateFormat format);

// One of the reader's messages, "Line 12: " and its text for a line of the
// file, the text alone for the file as a whole.
std::string HolidayMessageLine(const HolidayMessage& message, int16_t language);

// The message of a computation that needs the holidays while they are
// still being read: it names what is being read, the holiday file, the
// region's holidays or both.
std::string DaysOffStillBeingReadText(bool holidayFile, bool region, int16_t language);

// A region as the chooser lists it, its code first so that typing the code
// finds it: "DE - Germany (Deutschland)"; the local name alone when it
// holds the English one ("ZA - South Africa / Suid-Afrika / ...") or is it.
std::string RegionChoiceText(const Region& region);

// Whether the region's holidays of a load cannot be used: its file is
// missing, cannot be read, or gives none; the dialog says so.
bool RegionHolidaysUnusable(const DaysOffLoad& load);
