// The days off of a built-in region, alone and with the user's file: the
// region's holidays count and keep their names, the file's names stay where
// both have a day, the description stays the file's, and a region that
// cannot be had is said to be so.
#include <sys/stat.h>

#include <cstdio>
#include <fstream>
#include <string>

#include "compute/days_off_in_force.h"
#include "compute/days_off_texts.h"
#include "compute_test_support.h"
#include "workdays/working_days.h"

namespace {

int32_t Jdn(int32_t y, int32_t m, int32_t d) {
    EuroDate e{y, m, d, LetterGregorian, 0, 0};
    return EuroDateToJdn(e);
}

std::string WriteFile(const std::string& name, const std::string& bytes) {
    const std::string path = ::testing::TempDir() + name;
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
}

TEST_F(ComputeTest, ARegionsHolidaysCountWithTheFilesAndKeepTheirNames) {
    const std::string file = WriteFile("region_days_off_own.txt", "2026-01-07 Own day\n--01-06 My Epiphany\n");
    const DaysOffLoad region = LoadDaysOff(DefaultWeekend, "", "DE-BY", QUORVEX_REGIONS_DIR);
    ASSERT_NE(region.inForce, nullptr) << "a region alone puts days off in force";
    for (const HolidayMessage& m : region.regionMessages) EXPECT_GT(m.line, 0) << "the file as a whole is read";
    EXPECT_TRUE(region.messages.empty());
    EXPECT_EQ(region.regionFile, std::string(QUORVEX_REGIONS_DIR) + "/DE-BY.txt");
    EXPECT_EQ(region.inForce->region, "DE-BY");
    const DaysOff& off = region.inForce->daysOff;
    EXPECT_EQ(HolidayName(off, Jdn(2026, 1, 6)), "Heilige Drei Könige / Epiphany");
    EXPECT_EQ(HolidayName(off, Jdn(2026, 8, 15)), "Mariä Himmelfahrt / Assumption Day");
    EXPECT_EQ(HolidayName(off, Jdn(2026, 1, 7)), "");
    // The counts describe every day off in force, the region's with the file's.
    EXPECT_EQ(region.oneOffCount + region.yearlyCount + region.ruleCount, 16u);
    EXPECT_EQ(KindOfDay(region.inForce->prepared, Jdn(2026, 1, 6)), DayOffKind::Holiday);

    const DaysOffLoad both = LoadDaysOff(DefaultWeekend, file, "DE-BY", QUORVEX_REGIONS_DIR);
    ASSERT_NE(both.inForce, nullptr);
    EXPECT_EQ(both.oneOffCount, region.oneOffCount + 1) << "the file's day with the region's";
    EXPECT_EQ(both.yearlyCount, region.yearlyCount + 1);
    const DaysOff& all = both.inForce->daysOff;
    EXPECT_EQ(HolidayName(all, Jdn(2026, 1, 7)), "Own day");
    EXPECT_EQ(HolidayName(all, Jdn(2026, 1, 6)), "My Epiphany") << "the file's name stays";
    EXPECT_EQ(HolidayName(all, Jdn(2026, 12, 25)), "1. Weihnachtstag / Christmas Day");
    // Counting without weekend days leaves out both: 2026-01-05 to 01-09,
    // Tuesday and Wednesday off.
    EXPECT_EQ(WorkingDaysBetween(both.inForce->prepared, Jdn(2026, 1, 4), Jdn(2026, 1, 9), false), 3);
    // And the counting note names holidays, as with a file.
    std::string note;
    AppendDaysOffCountingNote(note, *region.inForce, 1, 0);
    EXPECT_EQ(note, "not counting weekend days (Sat, Sun) and 1 holiday");
}

TEST_F(ComputeTest, ARegionThatCannotBeHadIsSaidToBeSo) {
    const std::string folder = ::testing::TempDir() + "region_days_off_folder";
    ::mkdir(folder.c_str(), 0700);
    WriteFile("region_days_off_folder/index.tsv",
              "AA\tGone\tGone\t\tAA.txt\n"
              "BB\tEmpty\tEmpty\t\tBB.txt\n"
              "CC\tParts only\tParts\t\t-\n"
              "CC-X\tPart\tPart\tCC\tCC-X.txt\n");
    WriteFile("region_days_off_folder/BB.txt", "# nothing\n");
    WriteFile("region_days_off_folder/CC-X.txt", "--03-03 Third\n");
    const struct {
        const char* name;
        const char* code;
        bool unavailable;
    } rows[] = {
        {"not in the list", "ZZ", true},
        {"its file is missing", "AA", true},
        {"its file holds no holidays", "BB", true},
        {"a country whose parts have their own", "CC", true},
        {"a part", "CC-X", false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const DaysOffLoad load = LoadDaysOff(DefaultWeekend, "", row.code, folder);
        EXPECT_EQ(load.regionMessages.empty(), !row.unavailable);
        ASSERT_NE(load.inForce, nullptr);
        EXPECT_EQ(HolidayName(load.inForce->daysOff, Jdn(2026, 3, 3)), row.unavailable ? "" : "Third");
        EXPECT_TRUE(load.messages.empty()) << "the holiday file's messages only";
    }
    EXPECT_EQ(LoadDaysOff(DefaultWeekend, "", "DE", folder + "/nowhere").regionMessages,
              (std::vector<HolidayMessage>{{0, HolidayMessageKind::FileMissing}}));
    EXPECT_EQ(LoadDaysOff(DefaultWeekend, "", "ZZ", folder).regionMessages,
              (std::vector<HolidayMessage>{{0, HolidayMessageKind::FileMissing}}));
    EXPECT_EQ(LoadDaysOff(DefaultWeekend, "", "CC", folder).regionMessages,
              (std::vector<HolidayMessage>{{0, HolidayMessageKind::NoHolidays}}));
    EXPECT_EQ(LoadDaysOff(DefaultWeekend, "", "").inForce, nullptr) << "no region, no file: as always";
    for (const char* name : {"index.tsv", "BB.txt", "CC-X.txt"}) std::remove((folder + "/" + name).c_str());
    ::rmdir(folder.c_str());
}

}  // namespace
