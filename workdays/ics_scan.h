// The shape of an iCalendar text, found by a pass of our own before any of
// it reaches libical: the calendars, their events and each event's own
// lines, with every bound checked first. libical is then given one event at
// a time, a line at a time (ics_event.h): it never sees a BEGIN or END
// line, a nested component or a line outside an event, so its recursion
// (freeing a deeply nested tree overflows the stack), its handling of stray
// lines (a note on stderr, and the next event lost) and its slow paths are
// never reached.
//
// Lines end at CR LF, LF or a lone CR; a line that begins with a space or a
// tab continues the one before it (without that blank); blanks at the end
// of a line do not count. BEGIN:NAME opens a component and END:NAME closes
// the open one of that name (names in any case):
// - an END with no open component of its name is left out (StrayEnd), so a
//   stray line costs nothing but itself;
// - an END that closes a component around the innermost open one closes
//   that one too (MissingEnd at the BEGIN line of the one closed so);
// - the events are the VEVENT components directly inside a VCALENDAR that
//   is inside nothing; the lines directly inside an event are its own,
//   those of components inside it (alarms) are not read;
// - a calendar that the text ends inside is left out (CalendarCutOff at its
//   BEGIN line when another calendar is read, NotACalendar alone when
//   none is).
//
// The bounds, far above what real calendars need (a national holiday
// export holds a few thousand events of about ten lines, nested three
// deep, a line with a parameter or two):
// - at most 32 components nested in one another, 100,000 BEGIN lines, and
//   a weight of 1,000,000 for all events together: beyond any of them the
//   file is refused, one message (line 0) and no holidays;
// - an event that weighs more than 10,000 is left out (EventTooLarge at its
//   BEGIN line);
// - a line of an event with more than 32 semicolons that no backslash
//   escapes is left out (TooManySemicolons): libical reads each parameter
//   (they follow semicolons) by searching the rest of the line, so its
//   time grows with their number times the line's length;
// - the text as a whole, MaxHolidayFileBytes (FileTooLarge).
// A line weighs what libical builds of it: a property for each value it
// lists (CATEGORIES:a,b,c makes three; libical keeps the first 500 and
// drops the rest, which the reader reports), each with a copy of the
// line's parameters: values x (1 + semicolons), counting the commas and
// semicolons that no backslash escapes. Each costs libical up to about a
// microsecond and a few hundred bytes while its line is read.
//
// Those copies are also as long as the name and parameters: 500 values
// after 1 MiB of parameters would cost libical 1 GB. The reader hands such
// a line to libical in two parts when the part before its first colon has
// a plain form (IsPlainHead), which gives the same values and complaints
// without the copies (ics_event.h). A line of several values without that
// form makes its event too large when its values times the bytes before
// its last colon (where its parameters end at the latest) come to more
// than MaxCopiedParameterBytes.
//
// The scan keeps no copy of the text: a line is where it is in the text,
// unfolded when libical is handed it.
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
inline constexpr size_t MaxCopiedParameterBytes = size_t{32} << 20;
// The values of one line that libical keeps (the rest it drops unasked).
inline constexpr size_t IcalKeptValues = 500;

// A line of an event (UnfoldIcsLine).
// Offsets and counts within the text fit in 32 bits (a million lines take
// 28 MB).
static_assert(MaxHolidayFileBytes < (size_t{1} << 31));
struct IcsLine {
    int32_t number = 0;  // the line of the text where it begins (from 1)
    uint32_t begin = 0;    // in IcsScan::text
    uint32_t rawSize = 0;  // there, folding included
    uint32_t size = 0;     // unfolded, without blanks at its end
    uint32_t values = 1;   // 1 + the commas not escaped with a backslash
    uint32_t head = 0;     // the bytes before its first colon (all when it has none)
    bool plainHead = false;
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
    std::string_view text;  // the text scanned: the caller's, which must outlive the scan
    // What the pass found wrong, ordered by line: the first
    // MaxHolidayMessages + 1 at most, as no more are shown.
    std::vector<HolidayMessage> messages;
};

// The text as it is (no byte order mark; it ends where the caller's text
// ends).
IcsScan ScanCalendar(std::string_view text);

// The line unfolded, into out.
void UnfoldIcsLine(const IcsScan& scan, const IcsLine& line, std::string& out);

// Whether libical reads the part of a line before its first colon plainly:
// a short name, then parameters NAME=VALUE apart at semicolons, the values
// after that colon; then the line can be handed to it in two parts
// (ics_event.h). Quotes, backslashes, a parameter without "=", a TZID
// (libical reads it up to the line's last colon) and a long VALUE are not
// plain.
bool IsPlainHead(std::string_view head);
