// Outside text echoed on a terminal: controls and every byte outside a
// valid UTF-8 character escaped, characters kept.
#include <gtest/gtest.h>

#include <string>

#include "cli/visible_text.h"

namespace {

TEST(VisibleText, EscapesWhatATerminalWouldActOn) {
    const struct {
        std::string text, shown;
    } rows[] = {
        {"plain", "plain"},
        {"back\\slash", "back\\\\slash"},
        {"\x1b[2J", "\\x1b[2J"},
        {std::string("nul\0", 4), "nul\\x00"},
        {"\t\r\n\x7f", "\\x09\\x0d\\x0a\\x7f"},
        // C1 controls written as UTF-8.
        {"\xc2\x80", "\\u0080"},
        {"\xc2\x9b"
         "31m",
         "\\u009b31m"},
        {"\xc2\x9f", "\\u009f"},
        // Characters, from two to four bytes, at the edges of their ranges.
        {"\xc2\xa0", "\xc2\xa0"},
        {"caf\xc3\xa9", "caf\xc3\xa9"},
        {"\xdf\xbf", "\xdf\xbf"},
        {"\xe0\xa0\x80", "\xe0\xa0\x80"},
        {"\xed\x9f\xbf", "\xed\x9f\xbf"},
        {"\xee\x80\x80", "\xee\x80\x80"},
        {"\xef\xbf\xbf", "\xef\xbf\xbf"},
        {"\xf0\x90\x80\x80", "\xf0\x90\x80\x80"},
        {"\xf0\x9f\x98\x80", "\xf0\x9f\x98\x80"},
        {"\xf4\x8f\xbf\xbf", "\xf4\x8f\xbf\xbf"},
        // Bytes outside any character, one escape each.
        {"\x9b"
         "31m",
         "\\x9b31m"},
        {"\x80", "\\x80"},
        {"\xbf", "\\xbf"},
        {"\xc0\xaf", "\\xc0\\xaf"},  // a shorter form exists
        {"\xc1\xbf", "\\xc1\\xbf"},
        {"\xe0\x9f\xbf", "\\xe0\\x9f\\xbf"},
        {"\xed\xa0\x80", "\\xed\\xa0\\x80"},  // a surrogate
        {"\xf0\x8f\xbf\xbf", "\\xf0\\x8f\\xbf\\xbf"},
        {"\xf4\x90\x80\x80", "\\xf4\\x90\\x80\\x80"},  // past U+10FFFF
        {"\xf5\x80\x80\x80", "\\xf5\\x80\\x80\\x80"},
        {"\xff\xfe", "\\xff\\xfe"},
        {"\xe2\x82", "\\xe2\\x82"},         // cut short at the end
        {"\xe2\x82x", "\\xe2\\x82x"},       // cut short before another byte
        {"\xc3\xc3\xa9", "\\xc3\xc3\xa9"},  // a lead byte, then a character
        {"\xf0\x9f\x98", "\\xf0\\x9f\\x98"},
        {"\xc2", "\\xc2"},
    };
    for (const auto& row : rows) EXPECT_EQ(VisibleText(row.text), row.shown) << row.shown;
}

}  // namespace
