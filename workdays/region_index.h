// The built-in regions: the list in the regions folder (index.tsv: code,
// English name, local name, parent country, file) and the code of a region
// as the settings keep it. The list is read as any file from outside:
// bounded in size and lines, a line that does not fit left out.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

inline constexpr size_t MaxRegionIndexBytes = 256 * 1024;
inline constexpr size_t MaxRegions = 1000;

struct Region {
    std::string code;     // "DE-BY", "GB-SCT", "US"
    std::string english;  // "Bavaria"
    std::string local;    // "Bayern"
    std::string parent;   // the country of a state, "" for a country
    std::string file;     // the holiday file in the folder, "" for none (a country whose parts have their own)
    bool operator==(const Region&) const = default;
};

// An ISO 3166 code as the list writes them: two capital letters, then
// optionally "-" and one to three capital letters or digits.
bool IsRegionCode(std::string_view text);

// The regions of the list's text in its order; comment lines (#) and
// lines that are not five fields of a code, two names, a parent code or
// nothing, and a file name (no "/", or "-") are left out; so is a code
// given twice, after its first line. A text over MaxRegionIndexBytes
// gives no regions.
std::vector<Region> ParseRegionIndex(std::string_view text);
// The list of the folder (index.tsv); empty when it cannot be read.
std::vector<Region> ReadRegionIndex(const std::string& folder);

// The region of a code in the list; null when none.
const Region* FindRegion(const std::vector<Region>& regions, std::string_view code);
// The states of a country, in the list's order.
std::vector<const Region*> StatesOf(const std::vector<Region>& regions, std::string_view country);
