// The shape of an iCalendar text, found by our own pass over it before any
// of it reaches libical: where each event of each calendar begins and which
// lines are its own, with every bound checked first. libical is then given
// one event at a time, line by line (ics_event.h), and never sees a BEGIN or
// END line, a nested component or a line that is not an event's own, so its
// recursion, its component lists and its own handling of stray lines are
// never reached.
//
// Lines end at CR LF, LF or a lone CR; a line that begins with a space or a
// tab continues the one before it (the blank is dropped); blanks at the end
// of a line do not count. BEGIN:NAME opens a component, END:NAME closes the
// open one of that name (any case):
// - an END with no open component of its name is left out (StrayEnd), so a
//   stray line costs nothing but itself;
// - an END that closes a component around the innermost open one closes
//   that one too (MissingEnd at its BEGIN line);
// - the events are the VEVENT components directly inside a VCALENDAR that
//   is not inside anything; the lines directly inside an event are its
//   own, those of components inside it (alarms) are not read;
// - a calendar that the text ends inside is left out (CalendarCutOff at its
//   BEGIN line when another calendar is read; NotACalendar alone when none
//   is).
//
// The bounds, each far above what real calendars need (a national holiday
// file holds a few thousand events of some ten lines each, components
// nest three deep, a line carries a few parameters). libical builds one
// property for every value a line lists (CATEGORIES:a,b,c; libical keeps
// the first 500) and copies the line's parameters into each, so a line
// "weighs" values x (1 + parameters) property records; its time and memory
// grow with that weight, the time of its parameter parsing with
// parameters x line length.
// - components nested more than MaxCalendarDepth deep, more than
//   MaxCalendarComponents BEGIN lines, or events that weigh more than
//   MaxCalendarProperties together: the file is refused, one message
//   (line 0) and no holidays;
// - an event that weighs more than MaxEventProperties is left out
//   (EventTooLarge at its BEGIN line);
// - a line of an event with more than MaxLineSemicolons semicolons (not
//   escaped with a backslash; they separate the parameters) is left out
//   (TooManySemicolons).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "workdays/holiday_messages.h"

inline constexpr size_t MaxCalendarDepth = 32;
inline constexpr size_t MaxCalendarComponents = 100'000;
inline constexpr size_t MaxCalendarProperties = 1'000'000;
inline constexpr size_t MaxEventProperties = 10'000;
inline constexpr size_t MaxLineSemicolons = 32;
// The values of one line that libical keeps (the rest it drops unasked).
inline constexpr size_t IcalKeptValues = 500;

// A line of an event, unfolded: IcsScan::text.substr(begin, size).
struct IcsLine {
    int32_t number = 0;  // the line of the text where it begins (from 1)
    size_t begin = 0;
    size_t size = 0;
    size_t values = 1;  // 1 + the commas not escaped with a backslash
};

struct IcsEvent {
    int32_t line = 0;      // its BEGIN line
    int32_t endLine = 0;   // the line that closes it
    size_t firstLine = 0;  // its own lines: IcsScan::lines[firstLine, firstLine + lineCount)
    size_t lineCount = 0;
};

struct IcsScan {
    // false: the file cannot be read as a calendar; messages says why.
    bool usable = false;
    std::vector<IcsEvent> events;  // in the order of the text
    std::vector<IcsLine> lines;
    std::string text;  // the events' lines, one after another
    // What the pass found wrong, ordered by line.
    std::vector<HolidayMessage> messages;
};

// The text as it is (no byte order mark; it ends where the caller's text
// ends).
IcsScan ScanCalendar(std::string_view text);
