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

// Keeps the text this reading noted (LookBack) and what reading it gave.
[[gnu::noinline]] void KeepRead(ComputeState& s, bool first, uint64_t key, size_t fieldLength) {
    ComputeState::DateRead& last = s.lastRead[first ? 0 : 1];
    const TextBuffer& withCal = first ? s.strFirstDateWithCal : s.strSecondDateWithCal;
    if (key == 0 || last.pendingLength == 0 || !Remembered(withCal)) return;
    const TextWords c = WordsOf(withCal);
    last.key = key;
    last.text[0] = last.pending[0];
    last.text[1] = last.pending[1];
    last.textLength = last.pendingLength;
    last.withCal[0] = c.first;
    last.withCal[1] = c.last;
    last.withCalLength = uint8_t(withCal.size());
    last.fieldLength = uint8_t(fieldLength);
    last.record = first ? s.recFirstDate : s.recSecondDate;
}

// Whether this reading looks for the text read last time and keeps its
// own: each of the first eight after the last one read again, then every
// 16th, so that a run of other texts costs a count a line.
template <class Read>
bool LooksBack(Read& last) {
    if (last.misses < 8) return true;
    return (++last.sample & 15) == 0;
}

// Whether the field reads the text it read last time: then the record
// and the texts are what that reading gave. Otherwise the text is noted
// for KeepRead (before the field is set, which ends its view).
[[gnu::noinline]] bool LookBack(ComputeWindow& w, ComputeState& s, std::string_view text, bool first,
                                uint64_t key) {
    ComputeState::DateRead& last = s.lastRead[first ? 0 : 1];
    if (IsLastText(last, text) && last.key == key && key != 0) {
        last.misses = 0;
        (first ? s.recFirstDate : s.recSecondDate) = last.record;
        TextBuffer& withCal = first ? s.strFirstDateWithCal : s.strSecondDateWithCal;
        const size_t n = last.withCalLength;
        withCal.clear();
        PutWords(withCal.Room(16), last.withCal, n);
        withCal.Keep(n);
        if (w.ShowsFieldTexts())
            w.SetFieldText(first ? InputField::FirstDate : InputField::SecondDate,
                           withCal.view().substr(0, last.fieldLength));
        return true;
    }
    if (last.misses < 8) ++last.misses;
    last.pendingLength = 0;
    if (Remembered(text)) {
        const TextWords t = WordsOf(text);
        last.pending[0] = t.first;
        last.pending[1] = t.last;
        last.pendingLength = uint8_t(text.size());
    }
    return false;
}

bool EvaluateDate(ComputeWindow& w, ComputeState& s, std::string_view text, bool first) {
    const CalendarKind kind = first ? s.options.intFirstCal : s.options.intSecondCal;
    const DateFormat format = s.options.dateFormat;
    EuroDate& record = first ? s.recFirstDate : s.recSecondDate;
    // The canonical text is written once, into the text with its form: the
    // field gets it without the form.
    TextBuffer& withCal = first ? s.strFirstDateWithCal : s.strSecondDateWithCal;
    const FormTextOptions options = CurrentFormTextOptions(format, s.options.intHyphen, true);
    const bool looks = s.rememberReads && LooksBack(s.lastRead[first ? 0 : 1]);
    if (looks && LookBack(w, s, text, first, ReadKey(kind, options))) return true;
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
    if (w.ShowsFieldTexts()) w.SetFieldText(first ? InputField::FirstDate : InputField::SecondDate, withCal);
    const size_t fieldLength = withCal.size();
    AppendAbbreviation(withCal, kind);
    if (looks) KeepRead(s, first, ReadKey(kind, options), fieldLength);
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
    const bool looks = LooksBack(last);
    if (looks && IsLastText(last, text) &&
        (!line || (last.canonicalLength != 0 && last.thousands == thousands))) {
        // The difference read last time (a difference that was read).
        last.misses = 0;
        s.lngDateDiff = last.value;
        if (line) {
            TextBuffer& canonical = s.fieldTexts[1];
            canonical.clear();
            PutWords(canonical.Room(16), last.canonical, last.canonicalLength);
            canonical.Keep(last.canonicalLength);
            if (w.ShowsFieldTexts()) w.SetFieldText(InputField::DateDiff, canonical);
        }
        return true;
    }
    const bool remember = looks && Remembered(text);
    if (looks && last.misses < 8) ++last.misses;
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
        if (w.ShowsFieldTexts()) w.SetFieldText(InputField::DateDiff, canonical);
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
