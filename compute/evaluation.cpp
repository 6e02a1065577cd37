// Reading the three input fields: each is read in the form its options
// select, rewritten in canonical form, or refused with a message.
#include <cstring>

#include "calendar/date_parse.h"
#include "compute/compute.h"
#include "compute/date_forms.h"
#include "compute/validation_messages.h"

namespace {

// The key of a CE or JC date read (ComputeState::DateRead): the form, the
// date format, the hyphen option and the separators of at most one
// character, which are all that reading such a text and writing it back
// depend on (the reader sets every field of the record). 0 for anything
// else, which is not remembered.
uint64_t ReadKey(CalendarKind kind, const FormTextOptions& o) {
    if ((kind != CE && kind != JC) || o.dateSep.size() > 1 || o.thousSep.size() > 1) return 0;
    const auto byte = [](std::string_view sep) { return sep.empty() ? uint64_t{0x100} : uint8_t(sep[0]); };
    return uint64_t(uint8_t(kind)) | uint64_t(uint8_t(o.format)) << 8 | uint64_t(uint16_t(o.hyphen)) << 16 |
           byte(o.dateSep) << 32 | byte(o.thousSep) << 41 | uint64_t{1} << 50;
}

// A text of 1 to 16 bytes as two words, exact for texts of one length:
// its first and last eight bytes, or its first and last four, or each of
// its one to three bytes.
struct TextWords {
    uint64_t first, last;
};
bool Remembered(std::string_view text) { return !text.empty() && text.size() <= 16; }
TextWords WordsOf(std::string_view text) {
    const size_t n = text.size();
    const char* const p = text.data();
    TextWords w{0, 0};
    if (n >= 8) {
        std::memcpy(&w.first, p, 8);
        std::memcpy(&w.last, p + n - 8, 8);
    } else if (n >= 4) {
        uint32_t a, b;
        std::memcpy(&a, p, 4);
        std::memcpy(&b, p + n - 4, 4);
        w.first = uint64_t(a) | uint64_t(b) << 32;
    } else {
        const auto byte = [p](size_t i) { return uint64_t(static_cast<unsigned char>(p[i])); };
        w.first = byte(0) | byte(n / 2) << 8 | byte(n - 1) << 16;
    }
    return w;
}
// Writes the n bytes words stand for (WordsOf of a text of n bytes) at
// to, which has room for 16.
void PutWords(char* to, const uint64_t (&words)[2], size_t n) {
    if (n >= 8) {
        std::memcpy(to, &words[0], 8);
        std::memcpy(to + n - 8, &words[1], 8);
    } else if (n >= 4) {
        const uint32_t a = uint32_t(words[0]), b = uint32_t(words[0] >> 32);
        std::memcpy(to, &a, 4);
        std::memcpy(to + n - 4, &b, 4);
    } else {
        to[0] = char(words[0]);
        to[n / 2] = char(words[0] >> 8);
        to[n - 1] = char(words[0] >> 16);
    }
}

// Whether text is the one remembered.
template <class Read>
bool IsLastText(const Read& last, std::string_view text) {
    if (text.size() != last.textLength) return false;  // a length of 0 is never remembered
    const TextWords w = WordsOf(text);
    return ((w.first ^ last.text[0]) | (w.last ^ last.text[1])) == 0;
}

// Remembers a text read and what it gave.
[[gnu::noinline]] void Remember(ComputeState::DateRead& last, uint64_t key, TextWords t, size_t textLength,
                                const EuroDate& record, std::string_view withCal, size_t fieldLength) {
    if (key == 0 || !Remembered(withCal)) return;
    const TextWords c = WordsOf(withCal);
    last.key = key;
    last.text[0] = t.first;
    last.text[1] = t.last;
    last.textLength = uint8_t(textLength);
    last.withCal[0] = c.first;
    last.withCal[1] = c.last;
    last.withCalLength = uint8_t(withCal.size());
    last.fieldLength = uint8_t(fieldLength);
    last.record = record;
}

// Whether the text read now is to be remembered: each of the first eight
// after the last one read again, then every 16th.
template <class Read>
bool ToRemember(Read& last) {
    if (last.misses < 8) {
        ++last.misses;
        return true;
    }
    return (++last.sample & 15) == 0;
}

// The date the field read last time, as reading it again gives it.
[[gnu::noinline]] void Recall(ComputeWindow& w, ComputeState::DateRead& last, bool first, EuroDate& record,
                              TextBuffer& withCal) {
    last.misses = 0;
    record = last.record;
    const size_t n = last.withCalLength;
    withCal.clear();
    PutWords(withCal.Room(16), last.withCal, n);
    withCal.Keep(n);
    if (w.ShowsLine())
        w.SetFieldText(first ? InputField::FirstDate : InputField::SecondDate,
                       withCal.view().substr(0, last.fieldLength));
}

bool EvaluateDate(ComputeWindow& w, ComputeState& s, std::string_view text, bool first) {
    const CalendarKind kind = first ? s.options.intFirstCal : s.options.intSecondCal;
    const DateFormat format = s.options.dateFormat;
    EuroDate& record = first ? s.recFirstDate : s.recSecondDate;
    // The canonical text is written once, into the text with its form: the
    // field gets it without the form.
    TextBuffer& withCal = first ? s.strFirstDateWithCal : s.strSecondDateWithCal;
    const FormTextOptions options = CurrentFormTextOptions(format, s.options.intHyphen, true);
    ComputeState::DateRead& last = s.lastRead[first ? 0 : 1];
    if (s.rememberReads && IsLastText(last, text)) [[unlikely]] {
        if (last.key == ReadKey(kind, options)) {
            Recall(w, last, first, record, withCal);
            return true;
        }
    }
    withCal.clear();
    const ReadStatus status = ReadAndAppendDate(withCal, text, kind, options, record);
    if (status != ReadStatus::Read) {
        // (Only a day its form has no date for, an ordinal date outside
        // years 1 to 9999, is read but not written, and its reader refuses
        // those already.)
        const bool notValid = status == ReadStatus::NotValid;
        ShowValidationMessage(w, first ? (notValid ? 1 : 3) : (notValid ? 6 : 8), s.options.language);
        return false;
    }
    // The text as read, before setting the field ends its view.
    const bool remember = s.rememberReads && Remembered(text) && ToRemember(last);
    const TextWords words = remember ? WordsOf(text) : TextWords{};
    if (w.ShowsLine()) w.SetFieldText(first ? InputField::FirstDate : InputField::SecondDate, withCal);
    const size_t fieldLength = withCal.size();
    AppendAbbreviation(withCal, kind);
    if (remember) [[unlikely]]
        Remember(last, ReadKey(kind, options), words, text.size(), record, withCal, fieldLength);
    return true;
}

}  // namespace

bool EvaluateFirstDate(ComputeWindow& w, ComputeState& s, std::string_view text) {
    return EvaluateDate(w, s, text, true);
}

bool EvaluateSecondDate(ComputeWindow& w, ComputeState& s, std::string_view text) {
    return EvaluateDate(w, s, text, false);
}

bool EvaluateDateDiff(ComputeWindow& w, ComputeState& s, std::string_view text) {
    if (text.empty()) {
        s.lngDateDiff = 0;
        return true;
    }
    const bool line = w.ShowsLine();
    ComputeState::DiffRead& last = s.lastDiff;
    const char thousands = strThousSep.empty() ? '\0' : strThousSep[0];
    if (IsLastText(last, text) && (!line || (last.canonicalLength != 0 && last.thousands == thousands))) {
        // The difference read last time (a difference that was read).
        last.misses = 0;
        s.lngDateDiff = last.value;
        if (line) {
            TextBuffer& canonical = s.fieldTexts[1];
            canonical.clear();
            PutWords(canonical.Room(16), last.canonical, last.canonicalLength);
            canonical.Keep(last.canonicalLength);
            w.SetFieldText(InputField::DateDiff, canonical);
        }
        return true;
    }
    const bool remember = Remembered(text) && ToRemember(last);
    const TextWords words = remember ? WordsOf(text) : TextWords{};
    ReadStatus status = ReadStatus::NotValid;
    s.lngDateDiff = ParseLongText(text, status);
    if (status != ReadStatus::Read) {
        ShowValidationMessage(w, status == ReadStatus::NotValid ? 4 : 5, s.options.language);
        return false;
    }
    // The canonical text, for the field and the line.
    TextBuffer& canonical = s.fieldTexts[1];
    if (line) {
        canonical.clear();
        AppendGroupedNumber(canonical, s.lngDateDiff);
        w.SetFieldText(InputField::DateDiff, canonical);
    }
    if (remember) [[unlikely]] {
        last.text[0] = words.first;
        last.text[1] = words.last;
        last.textLength = uint8_t(text.size());
        last.value = s.lngDateDiff;
        last.thousands = thousands;
        last.canonicalLength = 0;
        if (line && Remembered(canonical)) {
            const TextWords c = WordsOf(canonical);
            last.canonical[0] = c.first;
            last.canonical[1] = c.last;
            last.canonicalLength = uint8_t(canonical.size());
        }
    }
    return true;
}
