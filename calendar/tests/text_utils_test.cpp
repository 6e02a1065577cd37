#include "calendar/text_utils.h"
#include "calendar/utf8.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(TextUtils, RemoveKeepAndClean) {
    EXPECT_EQ(RemoveSpaces(" 2024 - 05 -17 "), "2024-05-17");
    EXPECT_EQ(RemoveSpaces(""), "");
    EXPECT_EQ(RemoveCharacters("a-b-c-d", "-", 1), "abcd");
    EXPECT_EQ(RemoveCharacters("a-b-c-d", "-", 4), "a-bcd");
    EXPECT_EQ(RemoveCharacters("a-b-c-d", "-", 0), "abcd");
    EXPECT_EQ(RemoveCharacters("a-b", "-", 99), "a-b");
    EXPECT_EQ(RemoveCharacters("a,b.c", ",.", 1), "abc");
    EXPECT_EQ(KeepOnly("(2024) CE", "0123456789"), "2024");
    EXPECT_EQ(KeepOnly("abc", ""), "");

    struct Row {
        const char* text;
        bool minus, plus;
        const char* out;
    };
    const Row rows[] = {
        {"-2,460,000", true, false, "-2460000"},
        {"-2,460,000", false, false, "2460000"},
        {"+12", false, true, "+12"},
        {"+12", false, false, "12"},
        {"1-2+3", true, true, "123"},
        {"--5", true, false, "-5"},
        {"abc", true, true, ""},
        {"", true, true, ""},
        {" -7 ", true, false, "-7"},
    };
    for (const Row& r : rows) EXPECT_EQ(CleanNumber(r.text, r.minus, r.plus), r.out) << r.text;
}

TEST(TextUtils, IsNumberText) {
    struct Row {
        const char* text;
        bool sign, commas, result;
    };
    const Row rows[] = {
        {"123", false, false, true},   {" 123 ", false, false, true},    {"-123", true, false, true},
        {"-123", false, false, false}, {"+2,460,000", true, true, true}, {"2,460,000", true, false, false},
        {"", true, true, false},       {"   ", true, true, false},       {"+", true, true, false},
        {"-", true, true, false},      {",", true, true, false},         {"5-", true, true, false},
        {"--5", true, true, false},    {"1.5", true, true, false},       {"1 2", true, true, false},
    };
    for (const Row& r : rows)
        EXPECT_EQ(IsNumberText(r.text, r.sign, r.commas), r.result) << "'" << r.text << "'";
}

TEST(TextUtils, CountLeftTrim) {
    EXPECT_EQ(CountOccurrences("2024-05-17", "-"), 2);
    EXPECT_EQ(CountOccurrences("aaaa", "aa"), 2);
    EXPECT_EQ(CountOccurrences("", "-"), 0);
    EXPECT_EQ(CountOccurrences("abc", ""), 0);
    EXPECT_EQ(LeftN("abcdef", 3), "abc");
    EXPECT_EQ(LeftN("abc", 0), "");
    EXPECT_EQ(LeftN("abc", -5), "");
    EXPECT_EQ(LeftN("abc", 99), "abc");
    EXPECT_EQ(Trim("  a b \t"), "a b");
    EXPECT_EQ(Trim(""), "");
}

TEST(TextUtils, NumericValue) {
    struct Row {
        const char* text;
        int64_t value;
    };
    const Row rows[] = {
        {"123", 123},
        {"  42abc", 42},
        {"-17-05", -17},
        {"+9", 9},
        {"", 0},
        {"abc", 0},
        {"-", 0},
        {"2.4", 2},
        {"2.5", 3},
        {"-2.5", -3},
        {"0053", 53},
        {"1 2", 1},
        {"99999999999999999999999999999999999999999", 1'000'000'000'000'000},
        {"-99999999999999999999999999999999999999999", -1'000'000'000'000'000},
    };
    for (const Row& r : rows) {
        const int64_t v = NumericValue(r.text);
        if (r.value == 1'000'000'000'000'000 || r.value == -1'000'000'000'000'000)
            EXPECT_GE(v < 0 ? -v : v, r.value < 0 ? -r.value : r.value) << r.text;  // saturated
        else
            EXPECT_EQ(v, r.value) << r.text;
    }
}

}  // namespace

TEST(TextUtils, TrimKeepsEachCallersSet) {
    const struct {
        const char* name;
        std::string_view text;
        TrimOf what;
        std::string_view trimmed;
    } rows[] = {
        {"spaces only: a tab stays", " \t2024 \t ", TrimOf::Spaces, "\t2024 \t"},
        {"spaces only: all spaces", "   ", TrimOf::Spaces, ""},
        {"spaces only: line breaks stay", " \r\na\r\n ", TrimOf::Spaces, "\r\na\r\n"},
        {"blanks: tabs go, a CR stays", "\t 2024\r ", TrimOf::Blanks, "2024\r"},
        {"blanks and line ends", "\r\n\t 20 24 \n", TrimOf::BlanksAndLineEnds, "20 24"},
        {"inside is kept", "a \t b", TrimOf::Blanks, "a \t b"},
        {"trailing blanks of a value", "2024-05-17 x \t", TrimOf::Blanks, "2024-05-17 x"},
        {"blanks: VT and FF stay", "\v 2024\f", TrimOf::Blanks, "\v 2024\f"},
        {"line ends: VT and FF stay", "\v\r\n2024\f", TrimOf::BlanksAndLineEnds, "\v\r\n2024\f"},
        {"white space: VT and FF go too", "\v\f \t\r\nVEVENT \f\v\r\n", TrimOf::WhiteSpace, "VEVENT"},
        {"white space: other control bytes stay", "\x01 a \x1f", TrimOf::WhiteSpace, "\x01 a \x1f"},
        {"empty", "", TrimOf::BlanksAndLineEnds, ""},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(TrimView(row.text, row.what), row.trimmed);
        // The end-only trim removes the same set from the end and nothing else.
        const std::string_view end = TrimEndView(row.text, row.what);
        EXPECT_EQ(TrimView(end, row.what), row.trimmed);
        EXPECT_EQ(row.text.substr(0, end.size()), end);
        EXPECT_TRUE(end.size() == row.text.size() || TrimView(row.text.substr(end.size()), row.what).empty());
    }
    EXPECT_TRUE(IsBlank(' ') && IsBlank('\t') && !IsBlank('\r') && !IsBlank('\n'));
    EXPECT_TRUE(IsLineEnd('\r') && IsLineEnd('\n') && !IsLineEnd(' '));
}

TEST(TextUtils, Utf8OfEachLength) {
    const struct {
        uint32_t code;
        const char* bytes;
    } rows[] = {
        {0x2C, ","},    {0xA0, "\xC2\xA0"},  {0x202F, "\xE2\x80\xAF"}, {0x1F600, "\xF0\x9F\x98\x80"},
        {0x7F, "\x7F"}, {0x7FF, "\xDF\xBF"}, {0xFFFF, "\xEF\xBF\xBF"}, {0x10FFFF, "\xF4\x8F\xBF\xBF"}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.code);
        std::string out = "x";
        AppendUtf8(out, row.code);
        EXPECT_EQ(out, std::string("x") + row.bytes);
    }
}

TEST(TextUtils, DigitsAreAsciiOnly) {
    for (int c = -128; c < 128; ++c) {
        SCOPED_TRACE(c);
        EXPECT_EQ(IsDigit(char(c)), c >= '0' && c <= '9');
    }
}

TEST(TextUtils, TakeLineAtEachChoiceOfLineEnds) {
    using L = std::vector<std::string_view>;
    const struct {
        const char* name;
        std::string_view text;
        L lfOrCrLf;    // the program's own files
        L alsoLoneCr;  // the holiday files
    } rows[] = {
        {"LF", "a\nb\n", {"a", "b"}, {"a", "b"}},
        {"CR LF", "a\r\nb\r\n", {"a", "b"}, {"a", "b"}},
        {"CR LF at the end of the text", "a\r\n", {"a"}, {"a"}},
        {"last line without its end", "a\r\nb", {"a", "b"}, {"a", "b"}},
        {"one line, no end", "a b ", {"a b "}, {"a b "}},
        {"empty lines kept", "\n\r\nx", {"", "", "x"}, {"", "", "x"}},
        {"a lone CR", "a\rb\nc\r", {"a\rb", "c"}, {"a", "b", "c"}},
        {"lone CRs only: the last one ends the text", "\r\r", {"\r"}, {"", ""}},
        {"CR CR LF", "a\r\r\n", {"a\r"}, {"a", ""}},
        {"LF CR", "a\n\rb", {"a", "\rb"}, {"a", "", "b"}},
        {"trailing blanks stay", "a \t\r\nb \rc", {"a \t", "b \rc"}, {"a \t", "b ", "c"}},
        {"nothing", "", {}, {}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        for (const LineEnds ends : {LineEnds::LfOrCrLf, LineEnds::LfCrLfOrCr}) {
            std::string_view rest = row.text;
            L lines;
            while (!rest.empty()) lines.push_back(TakeLine(rest, ends));
            EXPECT_EQ(lines, ends == LineEnds::LfOrCrLf ? row.lfOrCrLf : row.alsoLoneCr);
        }
    }
    // A line already cut at its LF loses the CR of CR LF, one CR only.
    EXPECT_EQ(WithoutFinalCr("a\r"), "a");
    EXPECT_EQ(WithoutFinalCr("a\r\r"), "a\r");
    EXPECT_EQ(WithoutFinalCr("\ra"), "\ra");
    EXPECT_EQ(WithoutFinalCr("\r"), "");
    EXPECT_EQ(WithoutFinalCr(""), "");
}

TEST(TextUtils, LettersAndCaseAreAsciiOnly) {
    for (int c = -128; c < 128; ++c) {
        SCOPED_TRACE(c);
        const bool upper = c >= 'A' && c <= 'Z', lower = c >= 'a' && c <= 'z';
        EXPECT_EQ(IsAsciiLetter(char(c)), upper || lower);
        EXPECT_EQ(LowerAscii(char(c)), upper ? char(c + 32) : char(c));
    }
    const struct {
        const char* name;
        std::string_view a, b;
        bool equal;
    } rows[] = {
        {"case", "Begin:VCalendar", "BEGIN:vcalendar", true},
        {"digits and signs unchanged", "--05-MON-1", "--05-mon-1", true},
        {"@ and [ are no letters", "@[", "`{", false},
        {"UTF-8 bytes are not folded", "\xC3\x89", "\xC3\xA9", false},
        {"lengths differ", "mon", "monday", false},
        {"empty", "", "", true},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(EqualsIgnoringCase(row.a, row.b), row.equal);
        EXPECT_EQ(EqualsIgnoringCase(row.b, row.a), row.equal);
    }
    EXPECT_TRUE(StartsWithIgnoringCase("Orthodox-Easter+1", "orthodox"));
    EXPECT_TRUE(StartsWithIgnoringCase("x", ""));
    EXPECT_FALSE(StartsWithIgnoringCase("east", "easter"));
    EXPECT_TRUE(EndsWithIgnoringCase("2024-05-17 ce", "CE"));
    EXPECT_FALSE(EndsWithIgnoringCase("E", "CE"));
    EXPECT_FALSE(EndsWithIgnoringCase("2024-05-17 CE.", "CE"));
}

TEST(TextUtils, LineFeedsForCrLfAndLoneCr) {
    const struct {
        const char* name;
        std::string_view text;
        std::string_view withLf;
    } rows[] = {
        {"CR LF", "a\r\nb\r\n", "a\nb\n"},
        {"lone CR", "a\rb\r", "a\nb\n"},
        {"LF kept", "a\nb", "a\nb"},
        {"CR CR LF", "a\r\r\nb", "a\n\nb"},
        {"LF CR", "a\n\rb", "a\n\nb"},
        {"empty", "", ""},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        std::string out = "x";
        AppendWithLineFeeds(out, row.text);
        EXPECT_EQ(out, "x" + std::string(row.withLf));
    }
}
