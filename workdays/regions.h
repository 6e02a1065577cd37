// The built-in regions: a folder of holiday text files, one a region named
// by its ISO 3166 code (DE-BY.txt, US.txt), and index.tsv listing them, one
// line a region: code, English name, local name, parent country (empty for
// a country), file ("-" for a country whose parts have their own), all
// separated by TAB; lines beginning with # are comments.
#pragma once

#include <string>
#include <string_view>
#include <vector>

struct Region {
    std::string code, english, local, parent, file;
    bool HasFile() const { return file != "-"; }
};

// A region's code: capital letters, digits and "-", at most 16 (DE-BY).
// Only such a code names a file, so it is safe as a file name.
bool IsRegionCode(std::string_view code);

// The index is read with the bounds of a holiday file; a line that is not
// five fields, or names a file that is not CODE.txt, is left out.
inline constexpr size_t MaxRegionIndexBytes = size_t{1} << 20;
struct RegionIndex {
    bool read = false;  // the index could be read
    std::vector<Region> regions;
};
RegionIndex ReadRegionIndex(const std::string& folder);
RegionIndex ParseRegionIndex(std::string_view text);

// The region of a code, in any case; null when none has it.
const Region* FindRegion(const RegionIndex& index, std::string_view code);
// The regions whose parent is `code` (the states of a country).
std::vector<const Region*> RegionParts(const RegionIndex& index, std::string_view code);

// Where a region's file lies in the folder.
std::string RegionFilePath(const std::string& folder, const Region& region);

// The line numbers that a region's rule lines get when they are merged
// with the user's file: after every line a file can have.
inline constexpr int32_t RegionLineOffset = int32_t{1} << 26;
