#include "workdays/ics_scan.h"

#include <algorithm>

#include "calendar/text_utils.h"

namespace {

using K = HolidayMessageKind;

// libical trims white space, VT and FF included, at the end of a line or a
// name.
std::string_view TrimEnd(std::string_view s) { return TrimEndView(s, TrimOf::WhiteSpace); }
std::string_view Trim(std::string_view s) { return TrimView(s, TrimOf::WhiteSpace); }

// The characters c of a line that are not escaped with a backslash.
size_t CountUnescaped(std::string_view line, char c) {
    size_t n = 0;
    for (size_t i = 0; i < line.size(); ++i)
        if (line[i] == c && (i == 0 || line[i - 1] != '\\')) ++n;
    return n;
}

// The physical lines of the text, one after another.
class PhysicalLines {
public:
    explicit PhysicalLines(std::string_view text) : rest_(text) {}

    // The next line without its line end; false at the end of the text.
    // A lone CR ends a line, as in the holiday text files.
    bool Next(std::string_view& line) {
        if (rest_.empty()) return false;
        line = TakeLine(rest_, LineEnds::LfCrLfOrCr);
        ++number_;
        return true;
    }
    // The next line continues the one just read: it begins with a blank.
    bool Continues() const { return !rest_.empty() && IsBlank(rest_.front()); }
    int32_t Number() const { return number_; }

private:
    std::string_view rest_;
    int32_t number_ = 0;
};

enum class LineKind : int16_t { Begin, End, Property };

// A line is a BEGIN or END line when its name (up to the first ';' or ':',
// without blanks at its end) is BEGIN or END in any case: the same test
// libical makes. The component's name is what follows the first ':'.
LineKind Classify(std::string_view line, std::string_view& name) {
    const size_t sep = line.find_first_of(";:");
    if (sep == std::string_view::npos) return LineKind::Property;
    const std::string_view word = TrimEnd(line.substr(0, sep));
    const bool begin = EqualsIgnoringCase(word, "BEGIN");
    if (!begin && !EqualsIgnoringCase(word, "END")) return LineKind::Property;
    const size_t colon = line.find(':', sep);
    name = colon == std::string_view::npos ? std::string_view() : Trim(line.substr(colon + 1));
    return begin ? LineKind::Begin : LineKind::End;
}

struct Open {
    std::string name;
    int32_t line = 0;
    bool calendar = false;  // a VCALENDAR inside nothing
    bool event = false;     // a VEVENT directly inside such a calendar
    // An event's own lines so far.
    size_t firstLine = 0;
    size_t weight = 0;
    bool tooLarge = false;
    HolidayMessageKind tooLargeBy = HolidayMessageKind::EventTooLarge;
};

class Scanner {
public:
    IcsScan Run(std::string_view text);

private:
    // false: a bound of the whole file is crossed; the scan ends.
    // Where a line is in the text, line ends and blanks of folding included.
    struct RawLine {
        size_t begin = 0;
        size_t size = 0;
    };
    bool Line(std::string_view line, int32_t number, RawLine raw);
    bool EventLine(Open& event, std::string_view line, int32_t number, RawLine raw);
    void Close(Open& open, int32_t endLine);
    void Say(int32_t line, K kind);
    IcsScan Refuse(K kind) {
        IcsScan refused;
        refused.messages.push_back({0, kind});
        return refused;
    }

    IcsScan scan_;
    std::vector<Open> open_;
    size_t components_ = 0;
    size_t weight_ = 0;
    size_t calendars_ = 0;       // calendars read to their END
    size_t calendarEvents_ = 0;  // scan_.events before the open calendar's
    K refusal_ = K::NotACalendar;
};

void SortByLine(std::vector<HolidayMessage>& messages) {
    std::stable_sort(messages.begin(), messages.end(),
                     [](const HolidayMessage& a, const HolidayMessage& b) { return a.line < b.line; });
}

void Scanner::Say(int32_t line, K kind) {
    // No more than the first MaxHolidayMessages + 1 by line are ever shown:
    // a file of stray lines keeps those alone.
    constexpr size_t kShown = MaxHolidayMessages + 1;
    scan_.messages.push_back({line, kind});
    if (scan_.messages.size() >= 2 * kShown) {
        SortByLine(scan_.messages);
        scan_.messages.resize(kShown);
    }
}

IcsScan Scanner::Run(std::string_view text) {
    // The file reader's bound, which also keeps line numbers in range.
    if (text.size() > MaxHolidayFileBytes) return Refuse(K::FileTooLarge);
    scan_.text = text;
    PhysicalLines physical(text);
    std::string content;  // a folded line, unfolded while it is looked at
    std::string_view part;
    while (physical.Next(part)) {
        const int32_t number = physical.Number();
        const char* begin = part.data();
        std::string_view line = part;
        if (physical.Continues()) {
            content.assign(part);
            while (physical.Continues()) {
                physical.Next(part);
                content.append(part.substr(1));
            }
            line = content;
        }
        line = TrimEnd(line);
        if (line.empty()) continue;
        const RawLine raw{size_t(begin - text.data()), size_t(part.data() + part.size() - begin)};
        if (!Line(line, number, raw)) return Refuse(refusal_);
    }
    // A calendar still open: the text ends inside it.
    if (!open_.empty() && open_.front().calendar) {
        scan_.events.resize(calendarEvents_);
        if (calendars_ > 0) Say(open_.front().line, K::CalendarCutOff);
    }
    if (calendars_ == 0) return Refuse(K::NotACalendar);
    SortByLine(scan_.messages);
    scan_.usable = true;
    return std::move(scan_);
}

bool Scanner::Line(std::string_view line, int32_t number, RawLine raw) {
    std::string_view name;
    switch (Classify(line, name)) {
        case LineKind::Begin: {
            if (++components_ > MaxCalendarComponents) {
                refusal_ = K::TooManyComponents;
                return false;
            }
            if (open_.size() >= MaxCalendarDepth) {
                refusal_ = K::CalendarTooDeep;
                return false;
            }
            Open o;
            o.name = name;
            o.line = number;
            o.calendar = open_.empty() && EqualsIgnoringCase(name, "VCALENDAR");
            o.event = open_.size() == 1 && open_.front().calendar && EqualsIgnoringCase(name, "VEVENT");
            o.firstLine = scan_.lines.size();
            if (o.calendar) calendarEvents_ = scan_.events.size();
            open_.push_back(std::move(o));
            return true;
        }
        case LineKind::End: {
            size_t at = open_.size();
            while (at > 0 && !EqualsIgnoringCase(open_[at - 1].name, name)) --at;
            if (at == 0) {
                Say(number, K::StrayEnd);
                return true;
            }
            while (open_.size() > at) {
                Say(open_.back().line, K::MissingEnd);
                Close(open_.back(), number);
                open_.pop_back();
            }
            Close(open_.back(), number);
            open_.pop_back();
            return true;
        }
        case LineKind::Property:
            if (!open_.empty() && open_.back().event) return EventLine(open_.back(), line, number, raw);
            return true;
    }
    return true;
}

bool Scanner::EventLine(Open& event, std::string_view line, int32_t number, RawLine raw) {
    if (event.tooLarge) return true;
    const size_t semicolons = CountUnescaped(line, ';');
    if (semicolons > MaxLineSemicolons) {
        Say(number, K::TooManySemicolons);
        return true;
    }
    const size_t values = 1 + CountUnescaped(line, ',');
    const size_t weight = std::min(values, IcalKeptValues) * (1 + semicolons);
    const size_t head = std::min(line.find(':'), line.size());
    const bool plainHead = head < line.size() && IsPlainHead(line.substr(0, head));
    // The copies of the name and parameters that libical would make (at
    // most 500 x 16 MiB): they end at the line's last colon at the latest
    // (libical reads a TZID up to it).
    const size_t copied = std::min(line.rfind(':'), line.size());
    const bool copiesTooLong =
        !plainHead && values > 1 && std::min(values, IcalKeptValues) * copied > MaxCopiedParameterBytes;
    if (event.weight + weight > MaxEventProperties || copiesTooLong) {
        // Its lines so far go; the rest of it is not kept.
        event.tooLarge = true;
        if (!(event.weight + weight > MaxEventProperties)) event.tooLargeBy = K::ParametersTooLong;
        weight_ -= event.weight;
        scan_.lines.resize(event.firstLine);
        return true;
    }
    event.weight += weight;
    weight_ += weight;
    if (weight_ > MaxCalendarProperties) {
        refusal_ = K::TooManyProperties;
        return false;
    }
    scan_.lines.push_back({number, uint32_t(raw.begin), uint32_t(raw.size), uint32_t(line.size()),
                           uint32_t(values), uint32_t(head), plainHead});
    return true;
}

void Scanner::Close(Open& open, int32_t endLine) {
    if (open.event) {
        if (open.tooLarge) {
            Say(open.line, open.tooLargeBy);
        } else {
            scan_.events.push_back({open.line, endLine, open.firstLine, scan_.lines.size() - open.firstLine});
        }
    }
    if (open.calendar) ++calendars_;
}

}  // namespace

IcsScan ScanCalendar(std::string_view text) { return Scanner().Run(text); }

void UnfoldIcsLine(const IcsScan& scan, const IcsLine& line, std::string& out) {
    std::string_view rest = scan.text.substr(line.begin, line.rawSize);
    out.assign(TakeLine(rest, LineEnds::LfCrLfOrCr));
    while (!rest.empty() && out.size() < line.size) out.append(TakeLine(rest, LineEnds::LfCrLfOrCr).substr(1));
    out.resize(line.size);
}

bool IsPlainHead(std::string_view head) {
    // libical looks for separators outside quotes and not after a
    // backslash, and never at the first character it looks at.
    if (head.empty() || head.front() == ';' || head.find_first_of("\"\\") != std::string_view::npos) return false;
    // A name and parameters so short that handing them to libical again
    // costs nothing; a longer parameter is left out of the second part,
    // which must then not change how the values are read. (libical copies
    // the name of each value's property too.)
    constexpr size_t kShort = 64;
    size_t at = head.find(';');
    if (std::min(at, head.size()) > kShort) return false;
    while (at != std::string_view::npos) {
        const size_t next = head.find(';', at + 1);
        const std::string_view token = head.substr(at + 1, next == std::string_view::npos ? next : next - at - 1);
        // A parameter without "=" ends libical's reading of parameters
        // there; blanks around a token it trims away.
        if (token.empty() || TrimView(token.substr(0, 1), TrimOf::WhiteSpace).empty() || token.front() == '=')
            return false;
        const size_t equals = token.find('=');
        if (equals == std::string_view::npos) return false;
        const std::string_view name = TrimEnd(token.substr(0, equals));
        if (EqualsIgnoringCase(name, "TZID")) return false;
        if (token.size() > kShort && EqualsIgnoringCase(name, "VALUE")) return false;
        at = next;
    }
    return true;
}
