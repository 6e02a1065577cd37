// The list of built-in regions as a reader of outside text: the lines it
// leaves out, its bound, a FIFO in its place, codes in any case, and the
// list as shipped with its countries and states.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <string>

#include "workdays/regions.h"

namespace {

std::vector<std::string> Codes(const RegionIndex& index) {
    std::vector<std::string> codes;
    for (const Region& r : index.regions) codes.push_back(r.code);
    return codes;
}

TEST(RegionList, KeepsTheLinesThatFitAndLeavesOutTheRest) {
    const std::string text =
        "# comment\n"
        "DE\tGermany\tDeutschland\t\tDE.txt\r\n"
        "DE-BY\tBavaria\tBayern\tDE\tDE-BY.txt\n"
        "GB\tUnited Kingdom\tUnited Kingdom\t\t-\n"
        "\n"
        "GB-SCT\tScotland\tScotland / Alba\tGB\tGB-SCT.txt\n"
        "DE\tAgain\tNochmal\t\tDE.txt\n"                 // a code twice: the first stays
        "XX\tFour fields\tVier\tXX.txt\n"                // too few fields
        "XY\tSix\tSechs\t\tXY.txt\textra\n"              // too many
        "xx\tLower\tLower\t\txx.txt\n"                   // no code
        "Z/\tSlash\tSchraegstrich\t\tZ/.txt\n"
        "ZZ\tPath\tPfad\t\t../etc/passwd\n"              // a file elsewhere
        "ZY\tOther\tAndere\t\tZX.txt\n"                  // another region's file
        "ZW\t\tEmpty name\t\tZW.txt\n"                   // no English name
        "AT\tAustria\tÖsterreich\t\tAT.txt";             // no final line end
    const RegionIndex index = ParseRegionIndex(text);
    EXPECT_TRUE(index.read);
    EXPECT_EQ(Codes(index), (std::vector<std::string>{"DE", "DE-BY", "GB", "GB-SCT", "AT"}));
    ASSERT_NE(FindRegion(index, "DE"), nullptr);
    EXPECT_EQ(FindRegion(index, "DE")->english, "Germany") << "the first line of a code";
    ASSERT_NE(FindRegion(index, "gb-sct"), nullptr) << "codes in any case";
    EXPECT_EQ(FindRegion(index, "GB-SCT")->local, "Scotland / Alba");
    EXPECT_FALSE(FindRegion(index, "GB")->HasFile());
    EXPECT_TRUE(FindRegion(index, "AT")->HasFile());
    EXPECT_EQ(RegionFilePath("/r", *FindRegion(index, "AT")), "/r/AT.txt");
    EXPECT_EQ(FindRegion(index, "FR"), nullptr);
    ASSERT_EQ(RegionParts(index, "DE").size(), 1u);
    EXPECT_EQ(RegionParts(index, "de")[0]->code, "DE-BY");
    EXPECT_TRUE(RegionParts(index, "AT").empty());
    EXPECT_TRUE(RegionParts(index, "").empty()) << "the countries are no one's parts";
}

TEST(RegionList, ReadsOnlyARegularFileWithinItsBound) {
    const std::string dir = ::testing::TempDir() + "region_list_test";
    ::mkdir(dir.c_str(), 0700);
    const std::string path = dir + "/index.tsv";
    std::remove(path.c_str());
    EXPECT_FALSE(ReadRegionIndex(dir).read) << "missing";
    EXPECT_FALSE(ReadRegionIndex("").read) << "no folder";
    ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
    EXPECT_FALSE(ReadRegionIndex(dir).read) << "a FIFO does not hang the read";
    std::remove(path.c_str());
    {
        std::ofstream f(path);
        f << "NO\tNorway\tNorge / Noreg\t\tNO.txt\n";
    }
    const RegionIndex one = ReadRegionIndex(dir);
    EXPECT_TRUE(one.read);
    EXPECT_EQ(Codes(one), std::vector<std::string>{"NO"});
    {
        std::ofstream f(path, std::ios::app);
        f << std::string(MaxRegionIndexBytes, '#');
    }
    EXPECT_FALSE(ReadRegionIndex(dir).read) << "a list over the bound is not read at all";
    EXPECT_FALSE(ParseRegionIndex(std::string(MaxRegionIndexBytes + 1, '#')).read);
    std::remove(path.c_str());
    ::rmdir(dir.c_str());
}

TEST(RegionList, TheShippedListHasEveryCountryAndItsStates) {
    const RegionIndex index = ReadRegionIndex(QUORVEX_REGIONS_DIR);
    ASSERT_TRUE(index.read);
    ASSERT_GT(index.regions.size(), 50u);
    for (const char* code : {"DE", "DE-BY", "DE-TH", "GB-ENG", "GB-SCT", "GB-NIR", "US", "CA", "CH", "NO", "IS"})
        EXPECT_NE(FindRegion(index, code), nullptr) << code;
    EXPECT_EQ(RegionParts(index, "DE").size(), 16u);
    EXPECT_EQ(RegionParts(index, "GB").size(), 3u);
    ASSERT_NE(FindRegion(index, "GB"), nullptr);
    EXPECT_FALSE(FindRegion(index, "GB")->HasFile()) << "the parts have their own";
    for (const Region& r : index.regions) {
        SCOPED_TRACE(r.code);
        if (!r.parent.empty()) {
            EXPECT_NE(FindRegion(index, r.parent), nullptr) << "a part of a listed country";
        }
        if (!r.HasFile()) {
            EXPECT_FALSE(RegionParts(index, r.code).empty()) << "no file: its parts have theirs";
        }
    }
}

}  // namespace
