#include "calendar/text_utils.h"

#include <algorithm>
#include <cstdint>

namespace {

bool InSet(char c, std::string_view set) { return set.find(c) != std::string_view::npos; }
// Each set of TrimOf as bits 0..32 (every byte it holds is a space or
// below): one shift and test for each byte, on every field read.
constexpr uint64_t Bit(char c) { return uint64_t(1) << c; }
constexpr uint64_t kTrimmed[] = {
    Bit(' '),
    Bit(' ') | Bit('\t'),
    Bit(' ') | Bit('\t') | Bit('\r') | Bit('\n'),
    Bit(' ') | Bit('\t') | Bit('\r') | Bit('\n') | Bit('\v') | Bit('\f'),
};
static_assert(std::size(kTrimmed) == size_t(TrimOf::WhiteSpace) + 1);

bool IsTrimmed(char c, TrimOf what) {
    return unsigned(c) <= ' ' && (kTrimmed[size_t(what)] >> unsigned(c) & 1) != 0;
}

}  // namespace

std::string_view TrimView(std::string_view text, TrimOf what) {
    while (!text.empty() && IsTrimmed(text.front(), what)) text.remove_prefix(1);
    return TrimEndView(text, what);
}

std::string_view TrimEndView(std::string_view text, TrimOf what) {
    while (!text.empty() && IsTrimmed(text.back(), what)) text.remove_suffix(1);
    return text;
}

std::string_view TakeLine(std::string_view& rest, LineEnds ends) {
    if (ends == LineEnds::LfOrCrLf) {
        const size_t end = rest.find('\n');
        const std::string_view line = rest.substr(0, end);
        rest.remove_prefix(end == std::string_view::npos ? rest.size() : end + 1);
        return WithoutFinalCr(line);
    }
    // One pass over the line's bytes: find_first_of would search the set
    // for each byte, and a search for the LF first would cross a whole file
    // of lone CRs for each of its lines.
    size_t end = 0;
    while (end < rest.size() && !IsLineEnd(rest[end])) ++end;
    const std::string_view line = rest.substr(0, end);
    const bool crLf = end + 1 < rest.size() && rest[end] == '\r' && rest[end + 1] == '\n';
    rest.remove_prefix(std::min(end + (crLf ? 2 : 1), rest.size()));
    return line;
}

void AppendWithLineFeeds(std::string& out, std::string_view text) {
    if (text.find('\r') == std::string_view::npos) {  // as a rule: copied at once
        out.append(text);
        return;
    }
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r') {
            out.push_back('\n');
            if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
        } else {
            out.push_back(text[i]);
        }
    }
}

std::string RemoveSpaces(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text)
        if (c != ' ') out += c;
    return out;
}

std::string RemoveCharacters(std::string_view text, std::string_view set, int32_t start) {
    // Positions before start (counted from 1) are kept as they are.
    const size_t keep = start > 1 ? std::min<size_t>(size_t(start) - 1, text.size()) : 0;
    std::string out(text.substr(0, keep));
    for (size_t i = keep; i < text.size(); ++i)
        if (!InSet(text[i], set)) out += text[i];
    return out;
}

std::string KeepOnly(std::string_view text, std::string_view set) {
    std::string out;
    for (char c : text)
        if (InSet(c, set)) out += c;
    return out;
}

std::string CleanNumber(std::string_view text, bool minusAllowed, bool plusAllowed) {
    const std::string kept = KeepOnly(text, "0123456789-+");
    std::string out;
    out.reserve(kept.size());
    for (size_t i = 0; i < kept.size(); ++i) {
        const char c = kept[i];
        if (IsDigit(c) || (i == 0 && ((c == '-' && minusAllowed) || (c == '+' && plusAllowed)))) out += c;
    }
    return out;
}

bool IsNumberText(std::string_view text, bool signAllowed, bool commasAllowed) {
    std::string_view t = text;
    t = TrimView(t, TrimOf::BlanksAndLineEnds);
    if (t.empty()) return false;
    if (signAllowed && (t.front() == '+' || t.front() == '-')) t.remove_prefix(1);
    // A sign or commas without any digit are not a number.
    bool digit = false;
    for (char c : t) {
        if (IsDigit(c))
            digit = true;
        else if (!(commasAllowed && c == ','))
            return false;
    }
    return digit;
}

int32_t CountOccurrences(std::string_view text, std::string_view part) {
    if (text.empty() || part.empty()) return 0;
    int32_t count = 0;
    if (part.size() == 1) {  // the readers count single separators, once per date read
        for (const char c : text) count += c == part[0];
        return count;
    }
    for (size_t pos = text.find(part); pos != std::string_view::npos;
         pos = text.find(part, pos + part.size()))
        ++count;
    return count;
}

std::string LeftN(std::string_view text, int32_t n) {
    if (n <= 0) return {};
    return std::string(text.substr(0, size_t(n)));
}

std::string Trim(std::string_view text) { return std::string(TrimView(text, TrimOf::BlanksAndLineEnds)); }

int64_t NumericValue(std::string_view text) {
    // Far beyond every limit of the program, far below the 64-bit range.
    constexpr int64_t kCap = 1'000'000'000'000'000;
    size_t i = 0;
    while (i < text.size() && IsTrimmed(text[i], TrimOf::BlanksAndLineEnds)) ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    int64_t whole = 0;
    for (; i < text.size() && IsDigit(text[i]); ++i)
        if (whole < kCap) whole = whole * 10 + (text[i] - '0');
    // A decimal fraction rounds half away from zero; only its first digit counts.
    if (i < text.size() && text[i] == '.' && i + 1 < text.size() && IsDigit(text[i + 1]) &&
        text[i + 1] >= '5' && whole < kCap)
        ++whole;
    return negative ? -whole : whole;
}
