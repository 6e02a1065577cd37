// The byte searches of the batch's line framing against plain loops: every
// length around the widths they work in (16 bytes, 240-byte rounds), with
// the bytes they look for at every place, and bytes that differ only in
// their sign.
#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "cli/byte_scan.h"

namespace {

LfTabMask PlainMask(const std::string& bytes) {
    LfTabMask m{0, 0};
    for (size_t i = 0; i < bytes.size() && i < 16; ++i) {
        m.lf |= uint32_t(bytes[i] == '\n') << i;
        m.tab |= uint32_t(bytes[i] == '\t') << i;
    }
    return m;
}

TEST(QvxByteScan, MasksOfSixteenBytesAndFewer) {
    std::mt19937 random(17);
    const char alphabet[] = {'\n', '\t', '\r', 'a', '\0', char(0x8a), char(0x89), char(0xff)};
    for (int round = 0; round < 2000; ++round) {
        std::string bytes(16, ' ');
        for (char& c : bytes) c = alphabet[random() % sizeof alphabet];
        SCOPED_TRACE(testing::PrintToString(bytes));
        const LfTabMask full = LfTabMask16(bytes.data());
        const LfTabMask plain = PlainMask(bytes);
        EXPECT_EQ(full.lf, plain.lf);
        EXPECT_EQ(full.tab, plain.tab);
        // Fewer bytes: those past them count as neither, whatever they are.
        for (size_t n = 0; n < 16; ++n) {
            const LfTabMask part = LfTabMaskShort(bytes.data(), n);
            const LfTabMask expected = PlainMask(bytes.substr(0, n));
            EXPECT_EQ(part.lf, expected.lf) << n;
            EXPECT_EQ(part.tab, expected.tab) << n;
        }
    }
}

TEST(QvxByteScan, CountLfsAgreesWithAPlainCount) {
    std::mt19937 random(5);
    struct Row {
        const char* name;
        int lfPerMille;  // the share of LFs
    };
    const Row rows[] = {{"no LF", 0}, {"a few", 30}, {"half", 500}, {"nearly all", 990}, {"all LF", 1000}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        std::string bytes(2000, 'x');
        for (char& c : bytes)
            if (int(random() % 1000) < row.lfPerMille) c = '\n';
        // Lengths around the rounds of 240 and the 16 bytes of a step; the
        // start moves too.
        for (size_t start : {size_t(0), size_t(1), size_t(7)}) {
            for (size_t n = 0; n + start <= bytes.size(); n += (n < 520 ? 1 : 37)) {
                size_t plain = 0;
                for (size_t i = 0; i < n; ++i) plain += bytes[start + i] == '\n';
                ASSERT_EQ(CountLfs(bytes.data() + start, n), plain)
                    << "start " << start << ", " << n << " bytes";
            }
        }
    }
}

TEST(QvxByteScan, CountBytesBelow14AgreesWithAPlainCount) {
    std::mt19937 random(7);
    // Every byte value, the controls up to CR as many as those just above
    // them and the bytes with the sign bit set (which are not below 14).
    std::string bytes(2000, 'x');
    for (char& c : bytes) c = char(random() % 2 ? random() % 28 : random() % 256);
    for (size_t start : {size_t(0), size_t(3)}) {
        for (size_t n = 0; n + start <= bytes.size(); n += (n < 520 ? 1 : 37)) {
            size_t plain = 0;
            for (size_t i = 0; i < n; ++i) plain += static_cast<unsigned char>(bytes[start + i]) < 14;
            ASSERT_EQ(CountBytesBelow14(bytes.data() + start, n), plain) << "start " << start << ", " << n << " bytes";
        }
    }
}

TEST(QvxByteScan, HasAsciiLetterAtEveryLengthAndPlace) {
    // Every byte in every place of every length up to 40, among bytes that
    // are none: the letters at the edges of their ranges, the bytes beside
    // them, and those that differ from a letter in the bit of case or of sign.
    for (size_t n = 0; n <= 40; ++n) {
        const std::string none(n, '7');
        ASSERT_FALSE(HasAsciiLetter(none.data(), n)) << n;
        for (size_t at = 0; at < n; ++at) {
            for (int c = 0; c < 256; ++c) {
                std::string text = none;
                text[at] = char(c);
                const bool letter = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
                ASSERT_EQ(HasAsciiLetter(text.data(), n), letter)
                    << "byte " << c << " at " << at << " of " << n;
            }
        }
    }
}

TEST(QvxByteScan, AllDecimalDigitsAtEveryLengthAndPlace) {
    // Every byte in every place of every length up to 40: a digit keeps the
    // answer, any other byte makes it false.
    for (size_t n = 0; n <= 40; ++n) {
        const std::string digits(n, '7');
        ASSERT_TRUE(AllDecimalDigits(digits.data(), n)) << n;
        for (size_t at = 0; at < n; ++at) {
            for (int c = 0; c < 256; ++c) {
                std::string text = digits;
                text[at] = char(c);
                ASSERT_EQ(AllDecimalDigits(text.data(), n), c >= '0' && c <= '9')
                    << "byte " << c << " at " << at << " of " << n;
            }
        }
    }
    // Bytes that would carry into the next one.
    for (const char* text : {"0\xfa",
                             "\xff"
                             "9",
                             "9\xf6"
                             "9",
                             "\xfa\xfa\xfa\xfa\xfa\xfa\xfa\xfa"})
        EXPECT_FALSE(AllDecimalDigits(text, std::strlen(text))) << text;
    EXPECT_TRUE(AllDecimalDigits("0123456789012345678", 19));
}

// Lengths up to 200: the fixed loads of a line of up to 128 bytes and the
// loop of a longer one.
TEST(QvxByteScan, HasByteBelow14AtEveryPlace) {
    const struct {
        char byte;
        bool below14;
    } rows[] = {{'\r', true},        {'\n', true},        {'\0', true},        {char(13), true},
                {char(14), false},   {' ', false},        {char(0x7f), false}, {char(0x80), false},
                {char(0x8a), false}, {char(0x8d), false}, {char(0xff), false}};
    for (const auto& row : rows) {
        for (size_t n = 1; n <= 200; ++n) {
            for (size_t at = 0; at < n; ++at) {
                std::string text(n, 'x');
                text[at] = row.byte;
                ASSERT_EQ(HasByteBelow14(text.data(), n), row.below14)
                    << "byte " << int(static_cast<unsigned char>(row.byte)) << " at " << at << " of " << n;
            }
        }
    }
    for (size_t n = 0; n <= 200; ++n) EXPECT_FALSE(HasByteBelow14(std::string(n, '~').data(), n)) << n;
}

}  // namespace
