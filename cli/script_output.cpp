#include "cli/script_output.h"

#include <bit>
#include <charconv>
#include <cstring>
#include <iterator>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

#include "calendar/digit_pairs.h"
#include "cli/visible_text.h"
#include "text/translation.h"
#include "workdays/days_off.h"

namespace {

constexpr char kHex[] = "0123456789abcdef";
constexpr int16_t English = 0;  // field values are the same in every interface language

// The kinds' names, indexed by RecordKind.
constexpr std::string_view kKindNames[] = {"none",       "conversion",  "days_between", "plus_days",
                                           "minus_days", "plus_months", "minus_months"};
static_assert(std::size(kKindNames) == size_t(RecordKind::MinusMonths) + 1, "a name for every kind");

void AppendHex(TextBuffer& out, const char* prefix, unsigned char c) {
    out.append(prefix);
    out.push_back(kHex[c >> 4]);
    out.push_back(kHex[c & 15]);
}

void AppendNumber(TextBuffer& out, int64_t n) {
    char* const at = out.Room(24);
    out.Keep(size_t(std::to_chars(at, at + 24, n).ptr - at));
}

// Whether a word of eight bytes holds a byte that both formats write
// otherwise: below 0x20, 0x7f or above, the backslash or the double quote.
// Each test tells whether some byte of the word is such a byte.
inline uint64_t SpecialBytes(uint64_t w) {
    constexpr uint64_t Ones = 0x0101010101010101u;
    constexpr uint64_t Highs = 0x8080808080808080u;
    const uint64_t below = (w - 0x20 * Ones) & ~w;  // a byte below 0x20
    const uint64_t above = (w + 0x01 * Ones) | w;   // a byte of 0x7f or more
    const uint64_t b = w ^ ('\\' * Ones), q = w ^ ('"' * Ones);
    const uint64_t equal = ((b - Ones) & ~b) | ((q - Ones) & ~q);  // a backslash or a quote
    return (below | above | equal) & Highs;
}

// The special bytes of text, as SpecialBytes gives them for its words:
// eight bytes at a time, the last word overlapping the one before; a text
// of four to seven bytes as two words of four that overlap; a shorter one
// in a word of blanks.
inline uint64_t SpecialBytes(std::string_view text) {
    const size_t n = text.size();
    const char* const p = text.data();
    uint64_t w = 0;
    if (n < 8) {
        if (n >= 4) {
            uint32_t a, b;
            std::memcpy(&a, p, 4);
            std::memcpy(&b, p + n - 4, 4);
            return SpecialBytes(uint64_t(a) | uint64_t(b) << 32);
        }
        if (n == 0) return 0;
        w = 0x2020202020202020u;
        for (size_t i = 0; i < n; ++i) w = w << 8 | static_cast<unsigned char>(p[i]);
        return SpecialBytes(w);
    }
    uint64_t flags = 0;
    for (size_t i = 0; i + 8 < n; i += 8) {
        std::memcpy(&w, p + i, 8);
        flags |= SpecialBytes(w);
    }
    std::memcpy(&w, p + n - 8, 8);
    return flags | SpecialBytes(w);
}

// Whether text holds only what both formats write as it stands:
// printable ASCII but the backslash and the double quote (every date and
// number).
bool IsPlain(std::string_view text) { return SpecialBytes(text) == 0; }

bool IsLineEnd(std::string_view text, size_t i) {
    return text[i] == '\n' || (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n');
}

// The weekend days as --weekend writes them. A batch has one weekend: its
// text is made once a thread, again only for another weekend.
std::string_view WeekendText(uint8_t weekend) {
    if (weekend == 0) return "none";
    thread_local uint8_t made = 0;
    thread_local std::string text;
    if (made != weekend) {
        text = FormatWeekendDays(weekend);
        made = weekend;
    }
    return text;
}

std::string_view WeekdayName(int16_t weekday) { return DayNames(English, weekday); }

// The fields of a record, in the order of its kind's columns: each format
// writes them with its own separators. A Name is one of the program's own
// words (a kind, an English weekday, weekend days), written as it is; a
// Text is escaped where it needs it.
template <class Writer>
void WriteFields(Writer& w, const ComputeRecord& r) {
    w.Name("kind", kKindNames[size_t(r.kind)]);
    if (r.kind == RecordKind::None) return;
    w.Date("first", r.first);
    w.Date("second", r.second);
    switch (r.kind) {
        case RecordKind::Conversion:
            break;
        case RecordKind::DaysBetween:
        case RecordKind::PlusDays:
        case RecordKind::MinusDays:
            w.Number("days", r.count);
            break;
        case RecordKind::PlusMonths:
        case RecordKind::MinusMonths:
            w.Number("months", r.count);
            break;
        case RecordKind::None:
            return;
    }
    if (r.kind != RecordKind::DaysBetween) {
        w.Text("result", r.result);
        w.Name("weekday", WeekdayName(r.weekday));
    }
    if (r.kind == RecordKind::DaysBetween || r.kind == RecordKind::PlusDays ||
        r.kind == RecordKind::MinusDays) {
        w.Flag("include_first", r.includeFirst);
        w.Name("weekend", WeekendText(r.weekendLeftOut));
        w.Number("holidays", r.holidaysLeftOut);
    }
}

struct TsvWriter {
    TextBuffer& out;
    bool first = true;
    void Separator() {
        if (!first) out.push_back('\t');
        first = false;
    }
    void Text(std::string_view, std::string_view text) {
        Separator();
        AppendTsvField(out, text);
    }
    void Name(std::string_view, std::string_view name) {
        Separator();
        out.append(name);
    }
    void Date(std::string_view name, std::string_view date) { Text(name, date); }
    void Number(std::string_view, int64_t n) {
        Separator();
        AppendNumber(out, n);
    }
    void Flag(std::string_view, bool on) {
        Separator();
        out.push_back(on ? '1' : '0');
    }
};

struct JsonWriter {
    TextBuffer& out;
    bool first = true;
    void Key(std::string_view name) {
        out.append(first ? "{\"" : ",\"");
        first = false;
        out.append(name);
        out.append("\":");
    }
    void Text(std::string_view name, std::string_view text) {
        Key(name);
        AppendJsonString(out, text);
    }
    void Name(std::string_view name, std::string_view word) {
        Key(name);
        out.push_back('"');
        out.append(word);
        out.push_back('"');
    }
    // The date of an empty field is null.
    void Date(std::string_view name, std::string_view date) {
        if (!date.empty()) return Text(name, date);
        Key(name);
        out.append("null");
    }
    void Number(std::string_view name, int64_t n) {
        Key(name);
        AppendNumber(out, n);
    }
    void Flag(std::string_view name, bool on) {
        Key(name);
        out.append(on ? "true" : "false");
    }
};

// Whether the n bytes at p hold a byte that both formats write otherwise
// (SpecialBytes); reads up to 15 bytes past them, which must be there.
inline bool HasSpecialByte(const char* p, size_t n) {
#ifdef __SSE2__
    for (size_t i = 0; i < n; i += 16) {
        const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + i));
        // Signed: the bytes of 0x80 and above are below 0x20 too.
        const __m128i special =
            _mm_or_si128(_mm_or_si128(_mm_cmplt_epi8(b, _mm_set1_epi8(0x20)), _mm_cmpeq_epi8(b, _mm_set1_epi8(0x7f))),
                         _mm_or_si128(_mm_cmpeq_epi8(b, _mm_set1_epi8('\\')), _mm_cmpeq_epi8(b, _mm_set1_epi8('"'))));
        uint32_t mask = uint32_t(_mm_movemask_epi8(special));
        if (n - i < 16) mask &= (1u << (n - i)) - 1;
        if (mask != 0) return true;
    }
    return false;
#else
    return SpecialBytes(std::string_view(p, n)) != 0;
#endif
}

// Room for a record's line beyond its three texts: the longest kind,
// weekday and weekend names, two numbers, the JSON keys and the
// punctuation (about 210 bytes), and the 15 bytes HasSpecialByte reads
// past the last text.
constexpr size_t PlainLineRoom = 320;

// Writes n at p, which has room for 24 bytes; returns the end.
inline char* PutNumber(char* p, int64_t n) {
    if (n <= -100'000 || n >= 100'000) return std::to_chars(p, p + 24, n).ptr;
    if constexpr (std::endian::native == std::endian::little) {
        // Up to five digits, the number of days of nearly every count,
        // without a branch on their count or the sign (the counts of
        // random spans would mispredict them): the five digits with their
        // leading zeros in a word, shifted past those zeros and stored at
        // once.
        *p = '-';
        p += n < 0;
        const uint32_t m = uint32_t(n < 0 ? -n : n);
        const uint32_t rest = m % 10'000;
        const auto pair = [](uint32_t v) {  // two digits, the first in the lower byte
            uint16_t two;
            std::memcpy(&two, digit_pairs::kPairs + 2 * v, 2);
            return uint64_t(two);
        };
        const uint64_t digits = uint64_t('0' + m / 10'000) | pair(rest / 100) << 8 | pair(rest % 100) << 24;
        const unsigned count = 1 + (m >= 10) + (m >= 100) + (m >= 1'000) + (m >= 10'000);
        const uint64_t word = digits >> (8 * (5 - count));
        std::memcpy(p, &word, 8);
        return p + count;
    }
    // Up to five digits, the number of days of nearly every count.
    if (n < 0) *p++ = '-';
    uint32_t m = uint32_t(n < 0 ? -n : n);
    if (m >= 10'000) {
        *p++ = char('0' + m / 10'000);
        m %= 10'000;
        return digit_pairs::Put(digit_pairs::Put(p, m / 100), m % 100);
    }
    if (m >= 1'000) return digit_pairs::Put(digit_pairs::Put(p, m / 100), m % 100);
    if (m >= 100) {
        *p++ = char('0' + m / 100);
        return digit_pairs::Put(p, m % 100);
    }
    if (m >= 10) return digit_pairs::Put(p, m);
    *p++ = char('0' + m);
    return p;
}

// Either format's line of a record whose texts are plain, written into
// room reserved for all of it: no escape and no test of room per field.
template <bool Json>
struct PlainWriter {
    char* const start;
    char* p = start;
    bool first = true;
    // The texts from outside the program's own words, as written.
    const char* texts[3] = {};
    size_t lengths[3] = {};
    size_t count = 0;

    // Whether every text written is plain: tested where it was written,
    // with room to read past it.
    bool Plain() const {
        if (count > 3) return false;
        for (size_t i = 0; i < count; ++i)
            if (HasSpecialByte(texts[i], lengths[i])) return false;
        return true;
    }
    void Remember(std::string_view text) {
        if (count < 3) {
            texts[count] = p;
            lengths[count] = text.size();
        }
        ++count;  // a fourth makes the line not plain (see Plain)
    }

    void Put(std::string_view text) {
        TextBuffer::Copy(p, text.data(), text.size());
        p += text.size();
    }
    void Key(std::string_view name) {
        if constexpr (Json) {
            Put(first ? "{\"" : ",\"");
            Put(name);
            Put("\":");
        } else if (!first) {
            *p++ = '\t';
        }
        first = false;
    }
    void Quoted(std::string_view text) {
        if constexpr (Json) *p++ = '"';
        Put(text);
        if constexpr (Json) *p++ = '"';
    }
    void Text(std::string_view name, std::string_view text) {
        Key(name);
        if constexpr (Json) *p++ = '"';
        Remember(text);
        Put(text);
        if constexpr (Json) *p++ = '"';
    }
    void Name(std::string_view name, std::string_view word) {
        Key(name);
        Quoted(word);
    }
    void Date(std::string_view name, std::string_view date) {
        if (Json && date.empty()) {
            Key(name);
            Put("null");
        } else {
            Text(name, date);
        }
    }
    void Number(std::string_view name, int64_t n) {
        Key(name);
        p = PutNumber(p, n);
    }
    void Flag(std::string_view name, bool on) {
        Key(name);
        if constexpr (Json)
            Put(on ? "true" : "false");
        else
            *p++ = on ? '1' : '0';
    }
    size_t End(std::string_view end) {
        Put(end);
        return size_t(p - start);
    }
};

// Copies text to p and returns the end.
inline char* PutText(char* p, std::string_view text) {
    TextBuffer::Copy(p, text.data(), text.size());
    return p + text.size();
}

// The TSV line of a record, LF included, written straight into room
// reserved for all of it (PlainLineRoom beyond its texts): the columns of
// its kind in one pass, without the field-by-field writer. Returns its
// length, or 0 when a text needs escaping (then the slow writer writes it).
size_t PutPlainTsvLine(char* const start, const ComputeRecord& r) {
    char* p = PutText(start, kKindNames[size_t(r.kind)]);
    if (r.kind == RecordKind::None) {
        *p++ = '\n';
        return size_t(p - start);
    }
    // The texts are tested where they come from, eight bytes at a time
    // (testing them where they were just written would wait for those
    // writes).
    if (!IsPlain(r.first) || !IsPlain(r.second) || !IsPlain(r.result)) return 0;
    *p++ = '\t';
    p = PutText(p, r.first);
    *p++ = '\t';
    p = PutText(p, r.second);
    *p++ = '\t';
    const bool days = r.kind == RecordKind::DaysBetween || r.kind == RecordKind::PlusDays ||
                      r.kind == RecordKind::MinusDays;
    if (r.kind != RecordKind::Conversion) {
        p = PutNumber(p, r.count);
        *p++ = '\t';
    }
    if (r.kind != RecordKind::DaysBetween) {
        p = PutText(p, r.result);
        *p++ = '\t';
        p = PutText(p, WeekdayName(r.weekday));
        *p++ = '\t';
    }
    if (days) {
        *p++ = r.includeFirst ? '1' : '0';
        *p++ = '\t';
        p = PutText(p, WeekendText(r.weekendLeftOut));
        *p++ = '\t';
        p = PutNumber(p, r.holidaysLeftOut);
        *p++ = '\t';
    }
    p[-1] = '\n';  // the TAB after the last column
    return size_t(p - start);
}

}  // namespace

namespace {

// What the two line formats write where a text needs an escape.
struct Escapes {
    const char* badByte;  // a byte outside a valid UTF-8 sequence: its hex, or this text alone
    bool badByteHex;
    const char* control;  // the prefix of another control's hex
    bool quote;           // '"' escaped
};
constexpr Escapes kTsvEscapes{"\\x", true, "\\x", false};
constexpr Escapes kJsonEscapes{"\\ufffd", false, "\\u00", true};

void AppendEscaped(TextBuffer& out, std::string_view text, const Escapes& e) {
    for (size_t i = 0; i < text.size();) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (c >= 0x80) {
            const size_t n = Utf8SequenceLength(text, i);
            if (n == 0) {
                if (e.badByteHex)
                    AppendHex(out, e.badByte, c);
                else
                    out.append(e.badByte);  // no character: the replacement character stands for it
                ++i;
            } else if (c == 0xc2 && static_cast<unsigned char>(text[i + 1]) <= 0x9f) {
                AppendHex(out, "\\u00", static_cast<unsigned char>(text[i + 1]));  // a C1 control
                i += 2;
            } else {
                out.append(text.substr(i, n));
                i += n;
            }
            continue;
        }
        if (IsLineEnd(text, i)) {
            out.append("\\n");
            i += c == '\r' ? 2 : 1;
            continue;
        }
        if (c == '"' && e.quote)
            out.append("\\\"");
        else if (c == '\\')
            out.append("\\\\");
        else if (c == '\t')
            out.append("\\t");
        else if (c == '\r')
            out.append("\\r");
        else if (c < 0x20 || c == 0x7f)
            AppendHex(out, e.control, c);
        else
            out.push_back(static_cast<char>(c));
        ++i;
    }
}

}  // namespace

void AppendTsvField(TextBuffer& out, std::string_view text) {
    if (IsPlain(text)) {
        out.append(text);
        return;
    }
    AppendEscaped(out, text, kTsvEscapes);
}

void AppendJsonString(TextBuffer& out, std::string_view text) {
    out.push_back('"');
    if (IsPlain(text))
        out.append(text);
    else
        AppendEscaped(out, text, kJsonEscapes);
    out.push_back('"');
}

void AppendRecordLine(TextBuffer& out, OutputFormat format, const ComputeRecord& record) {
    // Written as plain texts first (every record Compute fills: its texts
    // are dates it wrote), kept unless a text needs escaping after all.
    const size_t texts = record.first.size() + record.second.size() + record.result.size();
    char* const start = out.Room(texts + PlainLineRoom);
    if (format == OutputFormat::Json) {
        PlainWriter<true> w{start};
        WriteFields(w, record);
        if (w.Plain()) return out.Keep(w.End("}\n"));
    } else if (const size_t n = PutPlainTsvLine(start, record)) {
        return out.Keep(n);
    }
    if (format == OutputFormat::Json) {
        JsonWriter w{out};
        WriteFields(w, record);
        out.append("}\n");
    } else {
        TsvWriter w{out};
        WriteFields(w, record);
        out.push_back('\n');
    }
}

void AppendErrorLine(TextBuffer& out, OutputFormat format, std::string_view message) {
    if (format == OutputFormat::Json) {
        out.append("{\"kind\":\"error\",\"error\":");
        AppendJsonString(out, message);
        out.append("}\n");
    } else {
        out.append("error\t");
        AppendTsvField(out, message);
        out.push_back('\n');
    }
}
