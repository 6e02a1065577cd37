// The reader and writer of CE, JC and JDN texts against their former
// versions (former_date_text.cpp): the same status, the same record and the
// same text for a few hundred thousand generated inputs and every edge the
// generators know (separators, signs, blanks, parentheses, suffixes,
// overlong numbers, years beyond the limits, odd formats and separators).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "calendar/date_format.h"
#include "calendar/date_parse.h"
#include "calendar/date_record.h"
#include "calendar/engine.h"
#include "calendar/tests/former_date_text.h"

namespace {

using Rng = std::mt19937_64;

int32_t Uniform(Rng& rng, int64_t lo, int64_t hi) {
    return int32_t(std::uniform_int_distribution<int64_t>(lo, hi)(rng));
}
bool Chance(Rng& rng, int percent) { return Uniform(rng, 0, 99) < percent; }
template <class T, size_t N>
const T& Pick(Rng& rng, const T (&items)[N]) {
    return items[size_t(Uniform(rng, 0, int64_t(N) - 1))];
}

// A record with every field set, so that a field a reader writes or leaves
// shows.
EuroDate Sentinel() { return EuroDate{111, 222, 333, 444, 555, 666}; }

bool Same(const EuroDate& a, const EuroDate& b) { return std::memcmp(&a, &b, sizeof a) == 0; }

std::string Show(std::string_view text) {
    std::string out;
    for (const unsigned char c : text) {
        if (c >= 32 && c < 127) {
            out += char(c);
        } else {
            char hex[8];
            std::snprintf(hex, sizeof hex, "\\x%02x", c);
            out += hex;
        }
    }
    return out;
}

// Years that matter: small, grouped, at the limits, beyond them, at the
// ends of 32 bits.
int64_t SomeYear(Rng& rng) {
    static const int64_t edges[] = {0,
                                    1,
                                    9,
                                    99,
                                    999,
                                    9999,
                                    10000,
                                    99999,
                                    5799999,
                                    5800000,
                                    5800001,
                                    5870000,
                                    9999999,
                                    99999999,
                                    2147483647,
                                    2147483648,
                                    99999999999,
                                    1000000000000,
                                    123456789012345};
    switch (Uniform(rng, 0, 3)) {
        case 0:
            return Uniform(rng, 0, 3000);
        case 1:
            return Uniform(rng, 0, 5'900'000);
        case 2:
            return Pick(rng, edges);
        default:
            return Uniform(rng, 0, INT32_MAX);
    }
}

std::string Digits(Rng& rng, int64_t value, int pad) {
    std::string s = std::to_string(value);
    if (int(s.size()) < pad) s.insert(0, size_t(pad) - s.size(), '0');
    if (Chance(rng, 5)) s.insert(0, size_t(Uniform(rng, 1, 12)), '0');  // leading zeros
    return s;
}

// Digits with thousands separators somewhere (where the program writes
// them, or anywhere).
std::string Grouped(Rng& rng, std::string digits) {
    if (!Chance(rng, 40) || digits.size() < 4) return digits;
    const char group = Chance(rng, 70) ? ',' : Pick(rng, ".' /");
    if (Chance(rng, 80)) {
        for (int i = int(digits.size()) - 3; i > 0; i -= 3) digits.insert(size_t(i), 1, group);
    } else {
        digits.insert(size_t(Uniform(rng, 0, int64_t(digits.size()))), 1, group);
    }
    return digits;
}

const char kAlphabet[] = "0123456789--//..,,  ()+CEJ\t\x01x\xff";

// A text shaped like a CE/JC date in some order, with some separator, and
// then a few random edits.
std::string DateLike(Rng& rng) {
    const char seps[] = {'-', '-', '/', '.', ',', ' '};
    const char sep = Pick(rng, seps);
    const char sep2 = Chance(rng, 90) ? sep : Pick(rng, seps);
    const int64_t year = SomeYear(rng);
    std::string y = Grouped(rng, Digits(rng, year, 1));
    if (Chance(rng, 40)) y = (Chance(rng, 60) ? "(-" + y + ")" : "-" + y);
    if (Chance(rng, 3)) y = "+" + y;
    const std::string m = Digits(rng, Uniform(rng, -1, 14), Chance(rng, 70) ? 2 : 1);
    const std::string d = Digits(rng, Uniform(rng, -1, 33), Chance(rng, 70) ? 2 : 1);
    std::string text;
    switch (Uniform(rng, 0, 2)) {
        case 0:
            text = y + sep + m + sep2 + d;
            break;
        case 1:
            text = d + sep + m + sep2 + y;
            break;
        default:
            text = m + sep + d + sep2 + y;
            break;
    }
    if (Chance(rng, 30)) text += Chance(rng, 50) ? " CE" : " JC";
    if (Chance(rng, 10)) text.insert(0, "  ");
    const int edits = Chance(rng, 50) ? 0 : Uniform(rng, 1, 3);
    for (int e = 0; e < edits && !text.empty(); ++e) {
        const size_t at = size_t(Uniform(rng, 0, int64_t(text.size()) - 1));
        switch (Uniform(rng, 0, 2)) {
            case 0:
                text.erase(at, 1);
                break;
            case 1:
                text.insert(at, 1, Pick(rng, kAlphabet));
                break;
            default:
                text[at] = Pick(rng, kAlphabet);
                break;
        }
    }
    return text;
}

// A text shaped like a day number: digits, signs, groups, dots, blanks.
std::string NumberLike(Rng& rng) {
    std::string text =
        Grouped(rng, Digits(rng, Chance(rng, 50) ? Uniform(rng, 0, INT32_MAX) : SomeYear(rng), 1));
    if (Chance(rng, 30)) text.insert(0, 1, Pick(rng, "-+ "));
    if (Chance(rng, 10)) text.insert(size_t(Uniform(rng, 0, int64_t(text.size()))), 1, Pick(rng, kAlphabet));
    if (Chance(rng, 10)) text += Pick(rng, " -.");
    return text;
}

std::string Noise(Rng& rng) {
    std::string text(size_t(Uniform(rng, 0, 24)), ' ');
    for (char& c : text) c = Chance(rng, 5) ? char(Uniform(rng, 0, 255)) : Pick(rng, kAlphabet);
    return text;
}

// Texts around and beyond the length a field holds: runs of blanks or
// leading zeros, or a suffix of other characters.
std::string Long(Rng& rng) {
    std::string text = Chance(rng, 50) ? DateLike(rng) : NumberLike(rng);
    const size_t more = size_t(Uniform(rng, 40, 90));
    const size_t at = size_t(Uniform(rng, 0, int64_t(text.size())));
    switch (Uniform(rng, 0, 2)) {
        case 0:
            text.insert(at, more, ' ');
            break;
        case 1:
            text.insert(at, more, '0');
            break;
        default:
            text.append(more, Pick(rng, "x,()"));
            break;
    }
    return text;
}

std::string SomeText(Rng& rng) {
    switch (Uniform(rng, 0, 11)) {
        case 0:
        case 1:
            return Noise(rng);
        case 2:
        case 3:
            return NumberLike(rng);
        case 4:
            return Long(rng);
        default:
            return DateLike(rng);
    }
}

TEST(FormerDateText, ParseDateAndParseLongTextGiveTheFormerResults) {
    Rng rng(20240517);
    const char* const seps[] = {"-", "/", "."};
    const std::string odd[] = {"", ",", " ", "--", "x", std::string(1, '\0'), "-/", "/."};
    const int16_t kinds[] = {CE, JC, JDN, ORD, ISO, -1};
    const int16_t formats[] = {MDY, DMY, YMD, 3, -1, 200};
    int64_t statuses[3] = {0, 0, 0};  // -1, 0, 1 of CE/JC texts
    int calls = 0;
    for (int n = 0; n < 300'000; ++n) {
        const std::string text = SomeText(rng);
        for (int i = 0; i < 10; ++i) {
            const std::string sep = i < 9 ? seps[i / 3] : Pick(rng, odd);
            const int16_t kind = i < 9 ? kinds[(i + n) % 3] : Pick(rng, kinds);
            const int16_t format = i < 9 ? int16_t(i % 3) : Pick(rng, formats);
            EuroDate now = Sentinel(), then = Sentinel();
            // The former readers gave the status as its number.
            const int16_t s = int16_t(ParseDate(text, sep, kind, format, now));
            const int16_t f = former::ParseDate(text, sep, kind, format, then);
            ++calls;
            if (s != f || !Same(now, then)) {
                ADD_FAILURE() << "ParseDate(\"" << Show(text) << "\", \"" << Show(sep) << "\", " << kind
                              << ", " << format << "): " << s << " against " << f << ", Jdn " << now.Jdn
                              << " against " << then.Jdn;
                return;
            }
            if (kind == CE || kind == JC) ++statuses[f + 1];
        }
        ReadStatus status = ReadStatus(7);
        int16_t f = 7;
        const int32_t v = ParseLongText(text, status);
        const int16_t s = int16_t(status);
        const int32_t w = former::ParseLongText(text, f);
        if (s != f || v != w) {
            ADD_FAILURE() << "ParseLongText(\"" << Show(text) << "\"): " << v << " (" << s << ") against "
                          << w << " (" << f << ")";
            return;
        }
    }
    EXPECT_EQ(calls, 3'000'000);
    // The generators reach every outcome, each many times.
    EXPECT_GT(statuses[0], 10'000);  // out of range
    EXPECT_GT(statuses[1], 10'000);  // not a date
    EXPECT_GT(statuses[2], 10'000);  // read
}

// Ten characters, the length of "2024-05-17" that has a reading path of
// its own: every month and day (0 to 32) of a few years in each order and
// separator, and each character of some of them replaced by a digit, a
// separator, a sign or a foreign byte.
TEST(FormerDateText, TenCharacterTextsGiveTheFormerResults) {
    const char* const seps[] = {"-", "/", "."};
    const char* const years[] = {"0000", "0001", "1900", "2024", "9999"};
    const std::string swaps = "09:-/., +x\xff";
    int calls = 0, read = 0;
    const auto check = [&](const std::string& text) {
        for (const char* sep : seps)
            for (int16_t kind : {int16_t(CE), int16_t(JC)})
                for (int16_t format = 0; format < 3; ++format) {
                    EuroDate now = Sentinel(), then = Sentinel();
                    // The former reader gave the status as its number.
                    const int16_t s = int16_t(ParseDate(text, sep, kind, format, now));
                    ASSERT_EQ(s, former::ParseDate(text, sep, kind, format, then))
                        << Show(text) << " " << sep;
                    ASSERT_TRUE(Same(now, then)) << Show(text) << " " << sep << " " << format;
                    ++calls;
                    read += s == int16_t(ReadStatus::Read);
                }
    };
    for (const char* year : years)
        for (int month = 0; month <= 13; ++month)
            for (int day = 0; day <= 32; ++day)
                for (const char* sep : seps) {
                    char m[3], d[3];
                    std::snprintf(m, sizeof m, "%02d", month);
                    std::snprintf(d, sizeof d, "%02d", day);
                    for (const std::string& text :
                         {std::string(year) + sep + m + sep + d, std::string(d) + sep + m + sep + year,
                          std::string(m) + sep + d + sep + year}) {
                        ASSERT_EQ(text.size(), 10u);
                        check(text);
                        if (day != 1 && day != 29 && day != 31) continue;
                        for (size_t at = 0; at < text.size(); ++at)
                            for (const char c : swaps) {
                                std::string changed = text;
                                changed[at] = c;
                                check(changed);
                            }
                    }
                }
    EXPECT_GT(calls, 1'000'000);
    EXPECT_GT(read, 50'000);
}

// The inline reader of the usual ten characters and its canonical variant
// against the former full reader: where either reads a text, the former
// reader reads it to the same record (and the canonical one only a text
// that the writer writes back unchanged); where it declines, the record is
// untouched. Texts from every generator, random ten-byte texts of digits
// and separators, and every usual text of a few years; every separator,
// odd ones included, and every date format, odd numbers included.
TEST(UsualDateText, InlineReadersAgreeWithTheFormerReader) {
    Rng rng(20270103);
    const std::string seps[] = {"-", "/", ".", ",", " ", "", "--", "0", std::string(1, '\0'), "\xff"};
    const int16_t formats[] = {MDY, DMY, YMD, 3, -1, 200};
    int64_t calls = 0, usual = 0, canonical = 0;
    const auto check = [&](const std::string& text, const std::string& sep, int16_t format, bool julian) {
        const int16_t kind = julian ? JC : CE;
        EuroDate want = Sentinel();
        const int16_t status = former::ParseDate(text, sep, kind, format, want);
        EuroDate a = Sentinel(), b = Sentinel();
        const bool read = ReadUsualEuroText(text, sep, format, julian, a);
        const bool asWritten = ReadUsualEuroText<true>(text, sep, format, julian, b);
        ++calls;
        usual += read;
        canonical += asWritten;
        const bool writtenBack =
            status == int16_t(ReadStatus::Read) && FormatEuroDate(want, format, sep, ",", 0) == text;
        // The canonical reader takes every text of eight digits and two
        // separators that the writer writes back unchanged, for the
        // separators ParseDate takes.
        const bool mustTake =
            writtenBack && text.size() == 10 &&
            std::count_if(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }) == 8 &&
            (sep == "-" || sep == "/" || sep == ".");
        const bool ok = (read ? status == int16_t(ReadStatus::Read) && Same(a, want) : Same(a, Sentinel())) &&
                        (asWritten ? read && writtenBack && Same(b, want) : Same(b, Sentinel())) &&
                        (asWritten || !mustTake);
        if (!ok)
            ADD_FAILURE() << "\"" << Show(text) << "\", \"" << Show(sep) << "\", format " << format
                          << (julian ? " JC" : " CE") << ": usual " << read << ", canonical " << asWritten
                          << ", former status " << status;
        return ok;
    };
    const auto everyWay = [&](const std::string& text) {
        for (const std::string& sep : seps)
            for (const int16_t format : formats)
                for (const bool julian : {false, true})
                    if (!check(text, sep, format, julian)) return false;
        return true;
    };
    for (int n = 0; n < 100'000; ++n) {
        if (!everyWay(SomeText(rng))) return;
        // Ten bytes, mostly digits and separators, now and then anything.
        std::string ten(10, '0');
        for (char& c : ten)
            c = Chance(rng, 3)    ? char(Uniform(rng, 0, 255))
                : Chance(rng, 75) ? char('0' + Uniform(rng, 0, 9))
                                  : Pick(rng, "-/.,+ ");
        if (!everyWay(ten)) return;
    }
    for (int year = 0; year <= 9999; year += year < 1100 ? 1 : 37)
        for (int month = 1; month <= 12; ++month)
            for (const int day : {1, 28, 29, 30, 31})
                for (const char* sep : {"-", "/", "."}) {
                    char text[3][16];
                    std::snprintf(text[0], sizeof text[0], "%04d%s%02d%s%02d", year, sep, month, sep, day);
                    std::snprintf(text[1], sizeof text[1], "%02d%s%02d%s%04d", day, sep, month, sep, year);
                    std::snprintf(text[2], sizeof text[2], "%02d%s%02d%s%04d", month, sep, day, sep, year);
                    for (const char* t : text)
                        for (const int16_t format : {MDY, DMY, YMD})
                            for (const bool julian : {false, true})
                                if (!check(t, sep, format, julian)) return;
                }
    EXPECT_GT(calls, 10'000'000);
    EXPECT_GT(usual, 200'000);
    EXPECT_GT(canonical, 150'000);
    EXPECT_GT(usual, canonical);  // years below 1000 read, but not as written
}

TEST(FormerDateText, StrToDateGivesTheFormerResults) {
    Rng rng(5800000);
    const int32_t letters[] = {LetterGregorian, LetterJulian, LetterUnset, LetterIsoWeek, -1};
    const int32_t formats[] = {MDY, DMY, YMD, 3, -7};
    int64_t results[6] = {0, 0, 0, 0, 0, 0};  // 0, -1 .. -5
    for (int n = 0; n < 200'000; ++n) {
        // Cleaned texts, as ParseDate gives them, with any separator, and
        // now and then a character the cleaning would have dropped.
        std::string text;
        if (Chance(rng, 70)) {
            const char sep = Chance(rng, 80) ? Pick(rng, "-/.") : char(Uniform(rng, 1, 255));
            for (const char c : DateLike(rng)) {
                if ((c >= '0' && c <= '9') || c == '-')
                    text += c;
                else if (c == '/' || c == '.' || Chance(rng, 5))
                    text += sep;
            }
        } else {
            text = Noise(rng);
            text.erase(std::find(text.begin(), text.end(), '\0'), text.end());
        }
        const int32_t letter = Pick(rng, letters);
        const int32_t format = Pick(rng, formats);
        std::vector<char> a(text.begin(), text.end()), b(text.begin(), text.end());
        a.push_back('\0');
        b.push_back('\0');
        EuroDate now = Sentinel(), then = Sentinel();
        const int32_t s = str_to_date(a.data(), format, &now, letter);
        const int32_t f = former::str_to_date(b.data(), format, &then, letter);
        if (s != f || !Same(now, then)) {
            ADD_FAILURE() << "str_to_date(\"" << Show(text) << "\", " << format << ", " << letter
                          << "): " << s << " against " << f;
            return;
        }
        if (f <= 0 && f >= -5) ++results[-f];
    }
    // Every result of the reader comes up, each many times.
    for (const int64_t count : results) EXPECT_GT(count, 2'000);
}

TEST(FormerDateText, FormatEuroDateGivesTheFormerTexts) {
    Rng rng(17052024);
    const int32_t edges[] = {INT32_MIN, INT32_MIN + 1, -5'800'001, -10000, -9999, -1,     0,      1,
                             99,        100,           9999,       10000,  99999, 100000, 999999, 1000000,
                             5'800'000, INT32_MAX};
    const std::string dateSeps[] = {"-",
                                    "/",
                                    ".",
                                    "",
                                    ",",
                                    " ",
                                    "--",
                                    "abcdefgh",
                                    "abcdefghijk",
                                    std::string(1, '\0'),
                                    std::string(40, '=')};
    const std::string thousSeps[] = {"", ",", ".", "-", "/", std::string(1, '\0'), ",,", " ", "\xff"};
    const int16_t formats[] = {MDY, DMY, YMD, 3, -1, 9};
    const int16_t suffixes[] = {0, 1, -1};
    const int32_t letters[] = {LetterGregorian, LetterJulian, LetterIsoWeek, LetterUnset, 'A', 999};
    for (int n = 0; n < 300'000; ++n) {
        EuroDate d = Sentinel();
        d.Year = Chance(rng, 30) ? Pick(rng, edges) : Uniform(rng, -int64_t(SomeYear(rng)), SomeYear(rng));
        d.Month = Chance(rng, 90) ? Uniform(rng, 1, 12) : Pick(rng, edges);
        d.Day = Chance(rng, 90) ? Uniform(rng, 1, 31) : Uniform(rng, -120, 120);
        d.Calendar = Pick(rng, letters);
        const std::string& dateSep = Chance(rng, 30) ? Pick(rng, dateSeps) : dateSeps[n % 3];
        const std::string& thousSep = Chance(rng, 30) ? Pick(rng, thousSeps) : thousSeps[1 + n % 2];
        const int16_t format = Pick(rng, formats);
        const int16_t suffix = Pick(rng, suffixes);
        const std::string want = former::FormatEuroDate(d, format, dateSep, thousSep, suffix);
        const std::string got = FormatEuroDate(d, format, dateSep, thousSep, suffix);
        // Into a buffer of exactly the length, and one too short (nothing written).
        std::vector<char> exact(want.size() + 1, '#'), shorter(want.size() + 1, '#');
        const size_t n1 = FormatEuroDate(d, format, dateSep, thousSep, suffix, exact.data(), want.size());
        const size_t n2 = want.empty() ? 0
                                       : FormatEuroDate(d, format, dateSep, thousSep, suffix, shorter.data(),
                                                        want.size() - 1);
        const bool ok = got == want && n1 == want.size() &&
                        std::string_view(exact.data(), want.size()) == want && exact.back() == '#' &&
                        n2 == want.size() &&
                        std::all_of(shorter.begin(), shorter.end(), [](char c) { return c == '#'; });
        if (!ok) {
            ADD_FAILURE() << "FormatEuroDate(" << d.Year << ", " << d.Month << ", " << d.Day << ", "
                          << d.Calendar << "; " << format << ", \"" << Show(dateSep) << "\", \""
                          << Show(thousSep) << "\", " << suffix << "): \"" << Show(got) << "\" against \""
                          << Show(want) << "\"";
            return;
        }
    }
}

// The inline writer's shapes: years of one to four digits, month and day
// of one and two digits (and 0 and 99), every order and separator, with
// and without the calendar.
TEST(FormerDateText, FormatEuroDateOfYearsUpTo9999GivesTheFormerTexts) {
    int calls = 0;
    for (int32_t year = 0; year <= 9999; year += (year < 1100 || year > 9900) ? 1 : 7)
        for (const int32_t month : {0, 1, 9, 10, 12, 99})
            for (const int32_t day : {0, 1, 9, 10, 28, 31, 99})
                for (const char* sep : {"-", "/", ".", ","})
                    for (const int16_t format : {MDY, DMY, YMD, int16_t(3)})
                        for (const int32_t letter : {LetterGregorian, LetterJulian}) {
                            const EuroDate d{year, month, day, letter, 0, 0};
                            const int16_t suffix = int16_t((year + day) % 2);
                            ++calls;
                            char text[EuroDateTextCapacity];
                            const std::string want = former::FormatEuroDate(d, format, sep, ",", suffix);
                            const size_t n = FormatEuroDate(d, format, sep, ",", suffix, text, sizeof text);
                            ASSERT_EQ(std::string_view(text, n), want)
                                << year << " " << month << " " << day << " " << sep << " " << format;
                        }
    EXPECT_GT(calls, 1'000'000);
}

TEST(FormerDateText, SeparateThousandsGivesTheFormerTexts) {
    Rng rng(2460448);
    const std::string separators[] = {"", ",", ".", std::string(1, '\0'), "ab", " ", "\xff"};
    for (int n = 0; n < 200'000; ++n) {
        std::string number;
        switch (Uniform(rng, 0, 4)) {
            case 0:
                number = std::to_string(Uniform(rng, INT32_MIN, INT32_MAX));
                break;
            case 1:
                number = std::string(size_t(Uniform(rng, 0, 24)), '9');
                break;
            case 2:
                number = NumberLike(rng);
                break;
            case 3:
                number = Noise(rng);
                break;
            default:
                number = std::to_string(Uniform(rng, -99999, 99999));
                number.insert(size_t(Uniform(rng, 0, int64_t(number.size()))), 1,
                              Chance(rng, 50) ? '\0' : '-');
                if (Chance(rng, 30)) number += std::string(size_t(Uniform(rng, 1, 40)), '7');
                break;
        }
        const std::string& separator = Pick(rng, separators);
        const std::string want = former::SeparateThousands(number, separator);
        const std::string got = SeparateThousands(number, separator);
        std::vector<char> exact(want.size() + 1, '#'), shorter(want.size() + 1, '#');
        const size_t n1 = SeparateThousands(number, separator, exact.data(), want.size());
        const size_t n2 =
            want.empty() ? 0 : SeparateThousands(number, separator, shorter.data(), want.size() - 1);
        const bool ok = got == want && n1 == want.size() &&
                        std::string_view(exact.data(), want.size()) == want && exact.back() == '#' &&
                        n2 == want.size() &&
                        std::all_of(shorter.begin(), shorter.end(), [](char c) { return c == '#'; });
        if (!ok) {
            ADD_FAILURE() << "SeparateThousands(\"" << Show(number) << "\", \"" << Show(separator)
                          << "\"): \"" << Show(got) << "\" against \"" << Show(want) << "\"";
            return;
        }
    }
}

}  // namespace
