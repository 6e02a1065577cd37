// An event of an iCalendar file built by libical from the lines the scan
// found for it (ics_scan.h). Each line is parsed on its own, between a
// BEGIN:VEVENT and an END:VEVENT of ours, so that what libical makes of a
// line is known by the line's number: where it complains (an X-LIC-ERROR
// property, in its terms) the reader says CalendarError at that line and
// keeps what libical could read of it; where it drops values of a list
// (it keeps IcalKeptValues), TooManyValues. Nothing of libical's reaches
// standard error: it is given no BEGIN or END but ours, and its errors are
// not fatal.
//
// The memory it takes is one line's: the event keeps only the properties
// the reader looks at (DTSTART, DTEND, DURATION, RRULE, RDATE, EXDATE,
// SUMMARY, STATUS), those of a list as their values alone; the others go
// with their line. A list whose name and parameters libical would copy
// for each value to more than 1 MiB in all is handed to it in two parts
// when their form is plain (IsPlainHead): the part before the first colon
// alone, for its complaints, then the name, the short parameters and the
// values, whose reading depends on no other parameter.
#pragma once

#include "workdays/ical_library.h"

#include <memory>
#include <vector>

#include "workdays/holiday_messages.h"
#include "workdays/ics_scan.h"

struct IcalComponentFree {
    void operator()(icalcomponent* c) const { Ical()->icalcomponent_free(c); }
};
using IcalComponent = std::unique_ptr<icalcomponent, IcalComponentFree>;

// The VEVENT with the properties of the event's lines; the messages in the
// order of its lines. Only once Ical() has loaded the library.
IcalComponent BuildIcalEvent(const IcsScan& scan, const IcsEvent& event,
                             std::vector<HolidayMessage>& messages);
