// Lower case and cutting of UTF-8 interface texts, whatever the locale.

#include "text/utf8_text.h"

#include <gtest/gtest.h>

#include <clocale>
#include <string>

namespace {

// Each row goes through LowerCaseText and is compared byte for byte. In the two-byte range the
// small letter is 0x20 further on, so C3 80 becomes C3 A0 and C3 9E becomes C3 BE. C3 97 lies
// inside that range yet has to stay, and C3 9F lies just past its end.
TEST(LowerCaseText, Table) {
    struct Row {
        const char* name;
        std::string text;
        std::string lower;
    };
    const Row rows[] = {
        {"empty", "", ""},
        {"ASCII", "Days Months YEAR", "days months year"},
        {"digits and signs kept", "Second -> First 2024", "second -> first 2024"},
        {"small accented letters kept", "días año", "días año"},
        {"accented capitals", "ÁÉÍÓÚÑÜ", "áéíóúñü"},
        {"first and last of the range", "\xC3\x80\xC3\x9E", "\xC3\xA0\xC3\xBE"},
        {"multiplication sign kept", "\xC3\x97", "\xC3\x97"},
        {"sharp s kept", "\xC3\x9F", "\xC3\x9F"},
        {"other scripts kept", "\xCE\x91\xD0\x96", "\xCE\x91\xD0\x96"},
        {"lead byte at the end", "A\xC3", "a\xC3"},
        {"stray continuation bytes", "\x80Z\x9E", "\x80z\x9E"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(LowerCaseText(row.text), row.lower);
    }
}

TEST(LowerCaseText, DoesNotDependOnTheLocale) {
    // In a single-byte locale the C library lowers the lead byte of an
    // accented letter (0xC3 is a capital there); this function must not.
    const char* chosen = std::setlocale(LC_CTYPE, "de_DE.ISO-8859-1");
    // Locale names differ between systems, so a second single-byte locale is tried before giving
    // up.
    if (chosen == nullptr) chosen = std::setlocale(LC_CTYPE, "en_US.ISO-8859-1");
    // A failed setlocale leaves the locale as it was, so skipping here needs no restore.
    if (chosen == nullptr) GTEST_SKIP() << "no single-byte locale installed";
    EXPECT_EQ(LowerCaseText("Días"), "días");
    EXPECT_EQ(LowerCaseText("AÑO"), "año");
    // The locale belongs to the whole process, so it is put back for the tests that follow. The
    // checks above are EXPECT, not ASSERT, so a failure still reaches this line.
    std::setlocale(LC_CTYPE, "C");
}

TEST(LeftCharacters, Table) {
    struct Row {
        const char* name;
        std::string text;
        // Counted in characters, not bytes: 2 of "sábado" gives "sá", which is three bytes.
        size_t n;
        std::string left;
    };
    const Row rows[] = {
        {"ASCII", "Monday", 3, "Mon"},
        {"more than there are", "Mon", 8, "Mon"},
        {"none", "lunes", 0, ""},
        {"two-byte letter inside", "miércoles", 3, "mié"},
        {"two-byte letter last", "sábado", 2, "sá"},
        {"cut after eight", "miércoles", 8, "miércole"},
        {"three-byte character",
         "a\xE2\x82\xAC"
         "b",
         2, "a\xE2\x82\xAC"},
        {"four-byte character", "\xF0\x9F\x98\x80x", 1, "\xF0\x9F\x98\x80"},
        {"truncated character at the end", "ab\xC3", 3, "ab\xC3"},
        {"stray continuation bytes count one each", "\x80\x80z", 2, "\x80\x80"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(LeftCharacters(row.text, row.n), row.left);
        // Ties the two functions together: "Mon" cut at 8 counts min(8, 3) = 3, "miércoles" cut at
        // 8 counts min(8, 9) = 8.
        EXPECT_EQ(CharacterCount(row.left), std::min(row.n, CharacterCount(row.text)));
    }
    EXPECT_EQ(CharacterCount("miércoles"), 9u);
    EXPECT_EQ(CharacterCount(""), 0u);
}

}  // namespace
