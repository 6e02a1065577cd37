#include "text/utf8_text.h"

namespace {

// A byte that continues a character (10xxxxxx).
bool IsContinuation(unsigned char c) { return (c & 0xC0) == 0x80; }

// The length of the character that starts at text[i]: a lead byte and the
// continuation bytes that follow it, at most four in all; any other byte
// alone.
size_t CharacterLength(std::string_view text, size_t i) {
    if (static_cast<unsigned char>(text[i]) < 0xC0) return 1;
    size_t n = 1;
    while (n < 4 && i + n < text.size() && IsContinuation(static_cast<unsigned char>(text[i + n]))) ++n;
    return n;
}

}  // namespace

std::string LowerCaseText(std::string_view text) {
    std::string out(text);
    LowerCaseInPlace(out);
    return out;
}

void LowerCaseInPlace(std::string& text) {
    for (size_t i = 0; i < text.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (c >= 'A' && c <= 'Z') {
            text[i] = static_cast<char>(c - 'A' + 'a');
        } else if (c == 0xC3 && i + 1 < text.size()) {
            // U+00C0..U+00DE are C3 80..C3 9E; their small letters are 0x20 on.
            const unsigned char next = static_cast<unsigned char>(text[i + 1]);
            if (next >= 0x80 && next <= 0x9E && next != 0x97) text[i + 1] = static_cast<char>(next + 0x20);
            ++i;
        }
    }
}

std::string LeftCharacters(std::string_view text, size_t n) {
    size_t end = 0;
    for (size_t taken = 0; taken < n && end < text.size(); ++taken) end += CharacterLength(text, end);
    return std::string(text.substr(0, end));
}

size_t CharacterCount(std::string_view text) {
    size_t count = 0;
    for (size_t i = 0; i < text.size(); i += CharacterLength(text, i)) ++count;
    return count;
}
