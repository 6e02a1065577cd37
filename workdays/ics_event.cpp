#include "workdays/ics_event.h"

#include <string>

namespace {

struct ParserFree {
    void operator()(icalparser* p) const { Ical()->icalparser_free(p); }
};
using Parser = std::unique_ptr<icalparser, ParserFree>;

}  // namespace

IcalComponent BuildIcalEvent(const IcsScan& scan, const IcsEvent& event,
                             std::vector<HolidayMessage>& messages) {
    const IcalLibrary& ical = *Ical();
    IcalComponent built(ical.icalcomponent_new(ICAL_VEVENT_COMPONENT));
    Parser parser(ical.icalparser_new());
    // libical takes lines it may write to.
    std::string begin, line, end;
    std::vector<icalproperty*> read;
    for (size_t i = event.firstLine; i < event.firstLine + event.lineCount; ++i) {
        const IcsLine& l = scan.lines[i];
        begin = "BEGIN:VEVENT";
        line.assign(scan.text, l.begin, l.size);
        end = "END:VEVENT";
        ical.icalparser_add_line(parser.get(), begin.data());
        IcalComponent stray(ical.icalparser_add_line(parser.get(), line.data()));
        IcalComponent one(ical.icalparser_add_line(parser.get(), end.data()));
        if (!one || stray) {
            // Not what a property line gives: a parser of its own for the rest.
            parser.reset(ical.icalparser_new());
            messages.push_back({l.number, HolidayMessageKind::CalendarError});
            continue;
        }
        bool complaint = false;
        read.clear();
        for (icalproperty* p = ical.icalcomponent_get_first_property(one.get(), ICAL_ANY_PROPERTY); p;
             p = ical.icalcomponent_get_next_property(one.get(), ICAL_ANY_PROPERTY)) {
            if (ical.icalproperty_isa(p) == ICAL_XLICERROR_PROPERTY) {
                complaint = true;
            } else {
                read.push_back(p);
            }
        }
        if (complaint) messages.push_back({l.number, HolidayMessageKind::CalendarError});
        if (read.size() >= IcalKeptValues && l.values > read.size())
            messages.push_back({l.number, HolidayMessageKind::TooManyValues});
        if (read.size() == 1) {
            ical.icalcomponent_remove_property(one.get(), read[0]);
            ical.icalcomponent_add_property(built.get(), read[0]);
        } else {
            // Taking each out of a long list would walk it each time.
            for (icalproperty* p : read)
                ical.icalcomponent_add_property(built.get(), ical.icalproperty_new_clone(p));
        }
    }
    ical.icalerror_clear_errno();
    return built;
}
