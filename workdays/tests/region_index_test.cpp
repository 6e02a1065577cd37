// The list of built-in regions as a reader of outside text: codes, the
// lines it leaves out, its bounds, a FIFO in its place, and the list as
// shipped with its countries and states.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <string>

#include "workdays/region_index.h"

namespace {

TEST(RegionIndex, CodesAsTheListWritesThem) {
    const struct {
        const char* text;
        bool code;
    } rows[] = {
        {"DE", true},     {"DE-BY", true},  {"GB-SCT", true}, {"US", true},      {"AB-1", true},
        {"FR-75C", true}, {"", false},      {"D", false},     {"de", false},     {"DE-", false},
        {"DE-by", false}, {"DE_BY", false}, {"DEU", false},   {"DE-ABCD", false}, {"DE-BY ", false},
        {"../x", false},  {"DE/BY", false},
    };
    for (const auto& row : rows) EXPECT_EQ(IsRegionCode(row.text), row.code) << '"' << row.text << '"';
}

TEST(RegionIndex, KeepsTheLinesThatFitAndLeavesOutTheRest) {
    const std::string text =
        "# comment\n"
        "DE\tGermany\tDeutschland\t\tDE.txt\r\n"
        "DE-BY\tBavaria\tBayern\tDE\tDE-BY.txt\n"
        "GB\tUnited Kingdom\tUnited Kingdom\t\t-\n"
        "\n"
        "GB-SCT\tScotland\tScotland / Alba\tGB\tGB-SCT.txt\n"
        "DE\tAgain\tNochmal\t\tDE2.txt\n"                 // a code twice: the first stays
        "XX\tFour fields\tVier\tXX.txt\n"                 // too few fields
        "XY\tSix\tSechs\t\tXY.txt\textra\n"               // too many
        "xx\tLower\tLower\t\txx.txt\n"                    // no code
        "ZZ\tPath\tPfad\t\t../etc/passwd\n"               // a file elsewhere
        "ZY\tDot\tPunkt\t\t..\n"
        "ZW\t\tEmpty name\t\tZW.txt\n"                    // no English name
        "ZV\tControl\tSteuer\x01zeichen\t\tZV.txt\n"      // a control character in a name
        "ZU\tParent\tEltern\tnot a code\tZU.txt\n"
        "AT\tAustria\tÖsterreich\t\tAT.txt";              // no final line end
    const std::vector<Region> regions = ParseRegionIndex(text);
    const std::vector<Region> expected = {
        {"DE", "Germany", "Deutschland", "", "DE.txt"},
        {"DE-BY", "Bavaria", "Bayern", "DE", "DE-BY.txt"},
        {"GB", "United Kingdom", "United Kingdom", "", ""},
        {"GB-SCT", "Scotland", "Scotland / Alba", "GB", "GB-SCT.txt"},
        {"AT", "Austria", "Österreich", "", "AT.txt"},
    };
    EXPECT_EQ(regions, expected);
    ASSERT_NE(FindRegion(regions, "GB-SCT"), nullptr);
    EXPECT_EQ(FindRegion(regions, "GB-SCT")->english, "Scotland");
    EXPECT_EQ(FindRegion(regions, "FR"), nullptr);
    ASSERT_EQ(StatesOf(regions, "DE").size(), 1u);
    EXPECT_EQ(StatesOf(regions, "DE")[0]->code, "DE-BY");
    EXPECT_TRUE(StatesOf(regions, "AT").empty());
    EXPECT_TRUE(StatesOf(regions, "").empty()) << "the countries are no one's states";
}

TEST(RegionIndex, BoundedInSizeAndRegions) {
    std::string many;
    for (int i = 0; i < 26 * 26 && many.size() < MaxRegionIndexBytes - 64; ++i) {
        const char code[3] = {char('A' + i / 26), char('A' + i % 26), 0};
        many += std::string(code) + "\tName\tName\t\t" + code + ".txt\n";
    }
    EXPECT_EQ(ParseRegionIndex(many).size(), std::min<size_t>(26 * 26, MaxRegions));
    std::string large = many;
    large.resize(MaxRegionIndexBytes + 1, '#');
    EXPECT_TRUE(ParseRegionIndex(large).empty()) << "a list over the bound is not read at all";
}

TEST(RegionIndex, ReadsOnlyARegularFileOfTheFolder) {
    const std::string dir = ::testing::TempDir() + "region_index_test";
    ::mkdir(dir.c_str(), 0700);
    const std::string path = dir + "/index.tsv";
    std::remove(path.c_str());
    EXPECT_TRUE(ReadRegionIndex(dir).empty()) << "missing";
    ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
    EXPECT_TRUE(ReadRegionIndex(dir).empty()) << "a FIFO does not hang the read";
    std::remove(path.c_str());
    {
        std::ofstream f(path);
        f << "NO\tNorway\tNorge / Noreg\t\tNO.txt\n";
    }
    ASSERT_EQ(ReadRegionIndex(dir).size(), 1u);
    std::remove(path.c_str());
    ::rmdir(dir.c_str());
}

TEST(RegionIndex, TheShippedListHasEveryCountryAndItsStates) {
    const std::vector<Region> regions = ReadRegionIndex(QUORVEX_REGIONS_DIR);
    ASSERT_GT(regions.size(), 50u);
    for (const char* code : {"DE", "DE-BY", "DE-TH", "GB-ENG", "GB-SCT", "GB-NIR", "US", "CA", "CH", "NO", "IS"})
        EXPECT_NE(FindRegion(regions, code), nullptr) << code;
    EXPECT_EQ(StatesOf(regions, "DE").size(), 16u);
    EXPECT_EQ(StatesOf(regions, "GB").size(), 3u);
    ASSERT_NE(FindRegion(regions, "GB"), nullptr);
    EXPECT_TRUE(FindRegion(regions, "GB")->file.empty()) << "the parts have their own";
    for (const Region& r : regions) {
        SCOPED_TRACE(r.code);
        if (!r.parent.empty()) {
            EXPECT_NE(FindRegion(regions, r.parent), nullptr) << "a state of a listed country";
        }
        if (r.file.empty()) {
            EXPECT_FALSE(StatesOf(regions, r.code).empty()) << "no file: its states have theirs";
        }
    }
}

}  // namespace
