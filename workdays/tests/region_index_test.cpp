// The list of built-in regions: its lines read, bad ones left out, codes
// found in any case, a country's parts.
#include <gtest/gtest.h>

#include "workdays/regions.h"

namespace {

TEST(RegionIndex, LinesAndCodes) {
    const RegionIndex index = ParseRegionIndex(
        "# comment\n"
        "DE\tGermany\tDeutschland\t\tDE.txt\n"
        "DE-BY\tBavaria\tBayern\tDE\tDE-BY.txt\r\n"
        "GB\tUnited Kingdom\tUnited Kingdom\t\t-\n"
        "GB-SCT\tScotland\tAlba\tGB\tGB-SCT.txt\n"
        "\n"
        "XX\tfour fields\t\tXX.txt\n"
        "YY\ta file of another name\tYY\t\t../etc/passwd\n"
        "../ZZ\tnot a code\tZZ\t\t../ZZ.txt\n"
        "de\tlower case\tde\t\tde.txt\n"
        "DE\tGermany again\tDeutschland\t\tDE.txt\n");
    ASSERT_TRUE(index.read);
    ASSERT_EQ(index.regions.size(), 4u);
    EXPECT_EQ(index.regions[1].local, "Bayern");
    EXPECT_EQ(index.regions[1].parent, "DE");
    ASSERT_NE(FindRegion(index, "de-by"), nullptr);
    EXPECT_EQ(FindRegion(index, "de-by")->code, "DE-BY");
    EXPECT_EQ(FindRegion(index, "XX"), nullptr);
    EXPECT_FALSE(FindRegion(index, "GB")->HasFile());
    ASSERT_EQ(RegionParts(index, "gb").size(), 1u);
    EXPECT_EQ(RegionParts(index, "GB")[0]->code, "GB-SCT");
    EXPECT_EQ(RegionFilePath("/x/regions", *FindRegion(index, "DE")), "/x/regions/DE.txt");
    EXPECT_FALSE(ReadRegionIndex("/nonexistent").read);
    const RegionIndex shipped = ReadRegionIndex(QUORVEX_REGIONS_DIR);
    EXPECT_TRUE(shipped.read);
    EXPECT_GE(shipped.regions.size(), 57u);
}

}  // namespace
