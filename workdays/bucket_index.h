// A sorted list of numbers with an index of equal-width buckets over its
// values: the position of a value is a table lookup and a search within one
// bucket, which holds about one entry when the values are spread evenly
// (a plain binary search over thousands of holidays costs a mispredicted
// branch at every step). Crowded buckets still take a binary search, so the
// worst case stays logarithmic. There are at most as many buckets as values.
#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

struct BucketIndex {
    int64_t base = 0;            // the smallest value
    int32_t shift = 0;           // a bucket is 2^shift values wide
    std::vector<int32_t> first;  // first[b]: entries below base + (b << shift)
};

template <typename T>
BucketIndex BuildBucketIndex(const std::vector<T>& sorted) {
    BucketIndex index;
    if (sorted.empty()) return index;
    index.base = sorted.front();
    const uint64_t span = uint64_t(int64_t(sorted.back()) - index.base) + 1;
    while ((span >> index.shift) + 1 > sorted.size()) ++index.shift;
    const uint64_t buckets = (span >> index.shift) + 1;
    index.first.resize(size_t(buckets) + 1);
    size_t i = 0;
    for (uint64_t b = 0; b <= buckets; ++b) {
        const int64_t start = index.base + int64_t(b << index.shift);
        while (i < sorted.size() && sorted[i] < start) ++i;
        index.first[size_t(b)] = int32_t(i);
    }
    return index;
}

// The number of entries below x (std::lower_bound).
template <typename T>
int64_t CountBelow(const BucketIndex& index, const std::vector<T>& sorted, int64_t x) {
    if (sorted.empty() || x <= index.base) return 0;
    if (x > int64_t(sorted.back())) return int64_t(sorted.size());
    const uint64_t b = uint64_t(x - index.base) >> index.shift;
    const auto lo = sorted.begin() + index.first[size_t(b)];
    const auto hi = sorted.begin() + index.first[size_t(b) + 1];
    return std::lower_bound(lo, hi, x) - sorted.begin();
}
