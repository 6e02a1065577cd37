#include "workdays/ics_event.h"

#include <algorithm>
#include <string>
#include <string_view>

namespace {

struct ParserFree {
    void operator()(icalparser* p) const { Ical()->icalparser_free(p); }
};
using Parser = std::unique_ptr<icalparser, ParserFree>;

// The properties the reader looks at (holiday_ics.cpp). libical reads the
// others too, for their complaints and their count, and they are freed with
// their line.
bool Used(icalproperty_kind kind) {
    switch (kind) {
        case ICAL_DTSTART_PROPERTY:
        case ICAL_DTEND_PROPERTY:
        case ICAL_DURATION_PROPERTY:
        case ICAL_RRULE_PROPERTY:
        case ICAL_RDATE_PROPERTY:
        case ICAL_EXDATE_PROPERTY:
        case ICAL_SUMMARY_PROPERTY:
        case ICAL_STATUS_PROPERTY: return true;
        default: return false;
    }
}

// One line at a time between a BEGIN:VEVENT and an END:VEVENT of ours.
class LineParser {
public:
    // The event libical makes of the line (which it may write to); nullptr
    // when it makes none, or a component besides, which is not what a
    // property line gives.
    IcalComponent Parse(std::string& line) {
        const IcalLibrary& ical = *Ical();
        if (!parser_) parser_.reset(ical.icalparser_new());
        begin_ = "BEGIN:VEVENT";
        end_ = "END:VEVENT";
        ical.icalparser_add_line(parser_.get(), begin_.data());
        IcalComponent stray(ical.icalparser_add_line(parser_.get(), line.data()));
        IcalComponent one(ical.icalparser_add_line(parser_.get(), end_.data()));
        if (!one || stray) {
            // A parser of its own for the rest.
            parser_.reset();
            return nullptr;
        }
        return one;
    }

private:
    Parser parser_;
    std::string begin_, end_;
};

// The line's part before its first colon on its own, for the complaints
// about its name and parameters; libical's complaint that it has no value
// is not one about the line.
bool HeadComplains(const icalcomponent* headOnly) {
    const IcalLibrary& ical = *Ical();
    icalcomponent* c = const_cast<icalcomponent*>(headOnly);
    for (icalproperty* p = ical.icalcomponent_get_first_property(c, ICAL_XLICERROR_PROPERTY); p;
         p = ical.icalcomponent_get_next_property(c, ICAL_XLICERROR_PROPERTY)) {
        icalparameter* type = ical.icalproperty_get_first_parameter(p, ICAL_XLICERRORTYPE_PARAMETER);
        if (type == nullptr || ical.icalparameter_get_xlicerrortype(type) != ICAL_XLICERRORTYPE_VALUEPARSEERROR)
            return true;
    }
    return false;
}

// The name and the short parameters of a plain head (IsPlainHead): what
// libical needs to read the values as the whole line would have them read.
std::string ShortHead(std::string_view head) {
    constexpr size_t kShort = 64;
    size_t at = head.find(';');
    std::string out(head.substr(0, at));
    while (at != std::string_view::npos) {
        const size_t next = head.find(';', at + 1);
        const std::string_view token = head.substr(at, next == std::string_view::npos ? next : next - at);
        if (token.size() <= kShort + 1) out += token;
        at = next;
    }
    return out;
}

}  // namespace

IcalComponent BuildIcalEvent(const IcsScan& scan, const IcsEvent& event,
                             std::vector<HolidayMessage>& messages) {
    const IcalLibrary& ical = *Ical();
    // libical copies a line's parameters for each value; beyond this much
    // the values are read apart from the long parameters.
    constexpr size_t kSplitBytes = size_t{1} << 20;
    IcalComponent built(ical.icalcomponent_new(ICAL_VEVENT_COMPONENT));
    LineParser parser;
    std::string text, values;  // a line at a time
    std::vector<icalproperty*> read;
    for (size_t i = event.firstLine; i < event.firstLine + event.lineCount; ++i) {
        const IcsLine& l = scan.lines[i];
        UnfoldIcsLine(scan, l, text);
        const bool split = l.plainHead && l.values > 1 && std::min<size_t>(l.values, IcalKeptValues) * l.head > kSplitBytes;
        bool complaint = false;
        IcalComponent one;
        if (split) {
            // The name, the short parameters and the values; then the
            // line up to its first colon, in its own place.
            values = ShortHead(std::string_view(text).substr(0, l.head));
            values += std::string_view(text).substr(l.head);
            text.resize(l.head + 1);
            IcalComponent head = parser.Parse(text);
            if (head) {
                complaint = HeadComplains(head.get());
                head.reset();
                one = parser.Parse(values);
            }
        } else {
            one = parser.Parse(text);
        }
        if (!one) {
            messages.push_back({l.number, HolidayMessageKind::CalendarError});
            continue;
        }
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
            if (Used(ical.icalproperty_isa(read[0]))) {
                ical.icalcomponent_remove_property(one.get(), read[0]);
                ical.icalcomponent_add_property(built.get(), read[0]);
            }
        } else {
            // The values of a list without their parameters' copies (taking
            // each out of a long list would walk it each time).
            for (icalproperty* p : read) {
                const icalproperty_kind kind = ical.icalproperty_isa(p);
                if (!Used(kind)) continue;
                icalproperty* value = ical.icalproperty_new(kind);
                ical.icalproperty_set_value(value, ical.icalvalue_new_clone(ical.icalproperty_get_value(p)));
                ical.icalcomponent_add_property(built.get(), value);
            }
        }
    }
    ical.icalerror_clear_errno();
    return built;
}
