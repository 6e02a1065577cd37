// The texts the world's calendars share: how month names are compared,
// the numeric and long forms the readers take and refuse, and the month
// tables of every calendar (each name, in each language and spelling,
// reads as its own month and as no other).
#include "calendar/world_date_text.h"

#include <gtest/gtest.h>

#include <map>
#include <random>

#include "calendar/coptic_calendar.h"
#include "calendar/ethiopian_calendar.h"
#include "calendar/hebrew_calendar.h"
#include "calendar/islamic_calendar.h"
#include "calendar/locale_digits.h"
#include "calendar/maya_calendar.h"
#include "calendar/persian_calendar.h"

namespace {

TEST(WorldDateText, MonthNameKeys) {
    struct Row {
        const char* name;
        const char* key;
    };
    const Row rows[] = {
        {"Tishri", "tishri"},
        {"Rabi' al-Awwal", "rabialawwal"},
        {"rabi al awwal", "rabialawwal"},
        {"Rabiʿ al-ʾAwwal", "rabialawwal"},
        {"Dhu al-Ḥijja", "dhualhijja"},
        {"Tišri", "tisri"},
        {"nisán", "nisan"},
        {"Mäskäräm", "maskaram"},
        {"Ṭərr", "terr"},
        {"Straße", "strasse"},
        {"Adar II", "adarii"},
        {"Adar 2", "adar2"},
        {"K'ank'in", "kankin"},
        {"Sha’ban", "shaban"},
        {"a\xff", "a?"},
        {"日本", "??"},
        {"", ""},
    };
    for (const Row& r : rows) EXPECT_EQ(MonthNameKey(r.name), r.key) << r.name;
}

// A table of two months, to read the shapes of the texts against.
constexpr CalendarMonthName kTwoMonths[] = {
    {1, {"First", "Erster", "primero"}, "Premier|One"},
    {2, {"Second Month", "Zweiter", "segundo"}, "Deuxieme"},
};

TEST(WorldDateText, ShapesTheReaderTakes) {
    const MonthNameIndex twoMonths = IndexMonthNames(kTwoMonths);
    struct Row {
        const char* text;
        ReadStatus status;
        int64_t year, month, day;
    };
    const Row rows[] = {
        {"12-3-4", ReadStatus::Read, 12, 3, 4},
        {"0012-03-04", ReadStatus::Read, 12, 3, 4},
        {"-12-03-04", ReadStatus::Read, -12, 3, 4},
        {"-0-03-04", ReadStatus::Read, 0, 3, 4},
        {"1,234,567-01-02", ReadStatus::Read, 1234567, 1, 2},
        {"1.234.567-01-02", ReadStatus::Read, 1234567, 1, 2},
        {"1 234 567-01-02", ReadStatus::Read, 1234567, 1, 2},
        {"1\u00a0234-01-02", ReadStatus::Read, 1234, 1, 2},
        {"1\u202f234-01-02", ReadStatus::Read, 1234, 1, 2},
        {"1'234-01-02", ReadStatus::Read, 1234, 1, 2},
        {" \t12-03-04 TST\r\n", ReadStatus::Read, 12, 3, 4},
        {"12-03-04 tst", ReadStatus::Read, 12, 3, 4},
        {"12-03-99", ReadStatus::Read, 12, 3, 99},
        {"4 First 12", ReadStatus::Read, 12, 1, 4},
        {"4. Erster 12", ReadStatus::Read, 12, 1, 4},
        {"4 de primero de 12", ReadStatus::Read, 12, 1, 4},
        {"4 DE SEGUNDO DEL 12", ReadStatus::Read, 12, 2, 4},
        {"4 second   month 12 TST", ReadStatus::Read, 12, 2, 4},
        {"4 Second-Month 12", ReadStatus::Read, 12, 2, 4},
        {"4 premier -12", ReadStatus::Read, -12, 1, 4},
        {"4 One 1,234", ReadStatus::Read, 1234, 1, 4},
        {"2147483647-01-01", ReadStatus::Read, 2147483647, 1, 1},
        {"-2147483648-01-01", ReadStatus::Read, -2147483648LL, 1, 1},
        {"2147483648-01-01", ReadStatus::OutOfRange, 0, 0, 0},
        {"4 First 99999999999999999999", ReadStatus::OutOfRange, 0, 0, 0},
        {"1,,234-01-02", ReadStatus::NotValid, 0, 0, 0},
        {",1234-01-02", ReadStatus::NotValid, 0, 0, 0},
        {"1234,-01-02", ReadStatus::NotValid, 0, 0, 0},
        {"12-0,3-04", ReadStatus::NotValid, 0, 0, 0},
        {"12-03", ReadStatus::NotValid, 0, 0, 0},
        {"12-03-04-05", ReadStatus::NotValid, 0, 0, 0},
        {"12/03/04", ReadStatus::NotValid, 0, 0, 0},
        {"12--03-04", ReadStatus::NotValid, 0, 0, 0},
        {"--12-03-04", ReadStatus::NotValid, 0, 0, 0},
        {"+12-03-04", ReadStatus::NotValid, 0, 0, 0},
        {"12-03-04TST", ReadStatus::NotValid, 0, 0, 0},
        {"12-03-04 TST TST", ReadStatus::NotValid, 0, 0, 0},
        {"TST", ReadStatus::NotValid, 0, 0, 0},
        {"", ReadStatus::NotValid, 0, 0, 0},
        {"   ", ReadStatus::NotValid, 0, 0, 0},
        {"First 4 12", ReadStatus::NotValid, 0, 0, 0},
        {"4 First", ReadStatus::NotValid, 0, 0, 0},
        {"4 Third 12", ReadStatus::NotValid, 0, 0, 0},
        {"4 de de 12", ReadStatus::NotValid, 0, 0, 0},
        {"4th First 12", ReadStatus::NotValid, 0, 0, 0},
        {"4 First 12.", ReadStatus::NotValid, 0, 0, 0},
        {"4 First 1,,2", ReadStatus::NotValid, 0, 0, 0},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.text);
        WorldDateFields f;
        ASSERT_EQ(ReadWorldDateFields(r.text, "TST", twoMonths, f), r.status);
        if (r.status != ReadStatus::Read) continue;
        EXPECT_EQ(f.year, r.year);
        EXPECT_EQ(f.month, r.month);
        EXPECT_EQ(f.day, r.day);
    }
    // A text longer than any date is not read, however it ends.
    WorldDateFields f;
    EXPECT_EQ(ReadWorldDateFields(std::string(MaxDateTextLength, ' ') + "12-03-04", "TST", twoMonths, f),
              ReadStatus::NotValid);
    EXPECT_EQ(ReadWorldDateFields(std::string(MaxDateTextLength - 8, ' ') + "12-03-04", "TST", twoMonths, f),
              ReadStatus::Read);
}

TEST(WorldDateText, WritingYearsAndLongDates) {
    ASSERT_TRUE(SetGroupingLocale("en_US.UTF-8"));
    EXPECT_EQ(FormatYearMonthDay(5785, 7, 1, " HEB"), "5785-07-01 HEB");
    EXPECT_EQ(FormatYearMonthDay(-3760, 7, 1, ""), "-3760-07-01");
    EXPECT_EQ(FormatYearMonthDay(0, 12, 30, ""), "0-12-30");
    EXPECT_EQ(FormatYearMonthDay(9999, 1, 1, ""), "9999-01-01");
    EXPECT_EQ(FormatYearMonthDay(10000, 1, 1, ""), "10,000-01-01");
    EXPECT_EQ(FormatYearMonthDay(-5920500, 1, 1, ""), "-5,920,500-01-01");
    EXPECT_EQ(FormatLongDate(1, kTwoMonths[1], 12345, 0), "1 Second Month 12,345");
    EXPECT_EQ(FormatLongDate(1, kTwoMonths[1], 12, 1), "1. Zweiter 12");
    EXPECT_EQ(FormatLongDate(1, kTwoMonths[1], -12, 2), "1 de segundo de -12");
    EXPECT_EQ(FormatLongDate(1, kTwoMonths[1], 12, 3), "");
    ASSERT_TRUE(SetGroupingLocale("C"));
    EXPECT_EQ(FormatYearMonthDay(10000, 1, 1, ""), "10000-01-01");
    SetGroupingLocale("");
}

// One calendar's table and reader, for the checks of every table.
struct Table {
    const char* name;
    std::span<const CalendarMonthName> names;
    int16_t months;
    int32_t year;  // a year with every month and day 1 of each
    ReadStatus (*parse)(std::string_view, WorldDate&);
};

TEST(WorldDateText, EveryMonthTable) {
    const Table tables[] = {
        {"Hebrew", HebrewMonthNames(), 13, 5784, ParseHebrewDate},
        {"Islamic", IslamicMonthNames(), 12, 1446, ParseIslamicDate},
        {"Persian", PersianMonthNames(), 12, 1403, ParsePersianDate},
        {"Coptic", CopticMonthNames(), 13, 1741, ParseCopticDate},
        {"Ethiopian", EthiopianMonthNames(), 13, 2017, ParseEthiopianDate},
        {"Tzolk'in", TzolkinDayNames(), 20, 0, nullptr},
        {"Haab'", HaabMonthNames(), 19, 0, nullptr},
    };
    for (const Table& t : tables) {
        SCOPED_TRACE(t.name);
        std::map<std::string, int16_t> monthOfKey;
        bool seen[21] = {};
        int64_t names = 0;
        for (const CalendarMonthName& row : t.names) {
            ASSERT_GE(row.month, 1);
            ASSERT_LE(row.month, t.months);
            seen[row.month] = true;
            std::vector<std::string> all;
            for (std::string_view w : row.written) {
                EXPECT_FALSE(w.empty()) << row.month;
                all.emplace_back(w);
            }
            std::string_view rest = row.spellings;
            while (!rest.empty()) {
                const size_t bar = rest.find('|');
                all.emplace_back(rest.substr(0, bar));
                rest = bar == std::string_view::npos ? std::string_view() : rest.substr(bar + 1);
            }
            for (const std::string& name : all) {
                SCOPED_TRACE(name);
                const std::string key = MonthNameKey(name);
                ASSERT_FALSE(key.empty());
                EXPECT_EQ(key.find('?'), std::string::npos);
                const auto [it, inserted] = monthOfKey.emplace(key, row.month);
                EXPECT_EQ(it->second, row.month) << "the same name for two months";
                ++names;
                if (t.parse == nullptr) continue;
                WorldDate d;
                const std::string text = "1 " + name + " " + std::to_string(t.year);
                ASSERT_EQ(t.parse(text, d), ReadStatus::Read) << text;
                EXPECT_EQ(d.month, row.month) << text;
                EXPECT_EQ(d.day, 1);
                EXPECT_EQ(d.year, t.year);
            }
        }
        for (int16_t m = 1; m <= t.months; ++m) EXPECT_TRUE(seen[m]) << "no name for month " << m;
        EXPECT_GE(names, 3 * t.months);
    }
}

// Texts from outside, mangled at random from dates of every form and of
// random bytes: every reader gives one of its three results, and a text
// it reads names a valid date whose own text reads back as the same day.
TEST(WorldDateText, MangledTextsAreReadSafely) {
    struct Reader {
        ReadStatus (*parse)(std::string_view, WorldDate&);
        bool (*toJdn)(WorldDate&);
        std::string (*format)(const WorldDate&, int16_t);
    };
    const Reader readers[] = {
        {ParseHebrewDate, HebrewDateToJdn, FormatHebrewDate},
        {ParseIslamicDate, IslamicDateToJdn, FormatIslamicDate},
        {ParsePersianDate, PersianDateToJdn, FormatPersianDate},
        {ParseCopticDate, CopticDateToJdn, FormatCopticDate},
        {ParseEthiopianDate, EthiopianDateToJdn, FormatEthiopianDate},
    };
    const std::string seeds[] = {"5785-07-01 HEB",         "1 Tishri 5785",           "10 de adar II de 5784",
                                 "-5,920,500-12-30",       "30. Dhu l-Hiddscha 1445", "13.0.0.0.0 MAYA",
                                 "1 Rabiʿ al-ʾAwwal 1446", "-1.19.19.17.19",          "6 Pagume 2015 ETH",
                                 "2147483647-13-06"};
    const char alphabet[] = "0123456789-., 'deHEBMAYAIr\t\r\n\xc2\xa0\xe2\x80\xaf\xff";
    std::mt19937 rng(20240521);
    int64_t read = 0;
    for (int i = 0; i < 100'000; ++i) {
        std::string text = seeds[rng() % std::size(seeds)];
        const int edits = int(rng() % 4);
        for (int e = 0; e < edits; ++e) {
            const size_t at = text.empty() ? 0 : rng() % (text.size() + 1);
            const char c = alphabet[rng() % (sizeof alphabet - 1)];
            switch (rng() % 3) {
                case 0:
                    text.insert(text.begin() + long(at), c);
                    break;
                case 1:
                    if (at < text.size()) text.erase(at, 1);
                    break;
                default:
                    if (at < text.size()) text[at] = c;
                    break;
            }
        }
        if (rng() % 50 == 0) text.assign(rng() % 300, char(rng()));
        for (const Reader& r : readers) {
            WorldDate d;
            const ReadStatus status = r.parse(text, d);
            ASSERT_TRUE(status == ReadStatus::Read || status == ReadStatus::NotValid ||
                        status == ReadStatus::OutOfRange)
                << text;
            if (status != ReadStatus::Read) continue;
            ++read;
            ASSERT_TRUE(d.jdn >= MinJdn && d.jdn <= MaxJdn) << text;
            WorldDate again = d;
            ASSERT_TRUE(r.toJdn(again)) << text;
            ASSERT_EQ(again.jdn, d.jdn) << text;
            WorldDate back;
            ASSERT_EQ(r.parse(r.format(d, 1), back), ReadStatus::Read) << text;
            ASSERT_EQ(back.jdn, d.jdn) << text;
        }
        MayaLongCount m;
        const ReadStatus status = ParseMayaLongCount(text, m);
        ASSERT_TRUE(status == ReadStatus::Read || status == ReadStatus::NotValid ||
                    status == ReadStatus::OutOfRange)
            << text;
        if (status == ReadStatus::Read) {
            MayaLongCount back;
            ASSERT_EQ(ParseMayaLongCount(FormatMayaLongCount(m, 0), back), ReadStatus::Read) << text;
            ASSERT_EQ(back.jdn, m.jdn) << text;
        }
    }
    EXPECT_GT(read, 10'000);  // the mangling leaves many texts readable
}

}  // namespace
