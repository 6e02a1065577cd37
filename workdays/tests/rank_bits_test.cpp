// Rank and gap selection over sets of numbers against counting one by one,
// and the bucket index against std::lower_bound.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>

#include "workdays/bucket_index.h"
#include "workdays/rank_bits.h"

namespace {

// The set gives the members sorted and without duplicates, as the walk in the test below needs
// them. The run is added whatever the density, but just where it overlaps base to base + width.
std::vector<int64_t> RandomSet(std::mt19937& random, int64_t base, int64_t width, double density,
                               int64_t runFrom, int64_t runLength) {
    std::set<int64_t> s;
    std::bernoulli_distribution take(density);
    for (int64_t v = base; v < base + width; ++v)
        if (take(random) || (v >= runFrom && v < runFrom + runLength)) s.insert(v);
    return {s.begin(), s.end()};
}

TEST(RankBits, RankAndGapsMatchCountingOneByOne) {
    std::mt19937 random(11);
    const struct {
        const char* name;
        int64_t base, width;
        double density;
        int64_t runFrom, runLength;
    } sets[] = {
        {"empty", 0, 0, 0, 0, 0},
        {"one member", -5, 1, 1, -5, 1},
        {"sparse", -4'000'000'000, 5'000, 0.02, 0, 0},
        {"half", 1'000, 3'000, 0.5, 0, 0},
        {"dense with a long run", 7, 4'000, 0.9, 500, 1'000},
        {"runs across words", 0, 1'000, 0.05, 63, 130},
        {"all", 100, 640, 1, 0, 0},
    };
    for (const auto& c : sets) {
        SCOPED_TRACE(c.name);
        const std::vector<int64_t> members =
            RandomSet(random, c.base, c.width, c.density, c.runFrom, c.runLength);
        RankBits bits;
        ASSERT_TRUE(BuildRankBits(members, bits));
        const BucketIndex index = BuildBucketIndex(members);
        // Going 70 past both ends covers more than a word of 64 bits outside the range, where the
        // rank is 0 or the full count.
        const int64_t lo = c.base - 70, hi = c.base + c.width + 70;
        int64_t below = 0;
        size_t next = 0;
        int64_t gaps = 0;
        for (int64_t x = lo; x <= hi; ++x) {
            // members below x, counted as the walk passes them
            while (next < members.size() && members[next] < x) ++next, ++below;
            ASSERT_EQ(RankBelow(bits, x), below) << x;
            ASSERT_EQ(CountBelow(index, members, x), below) << x;
            const bool member = next < members.size() && members[next] == x;
            ASSERT_EQ(RankHas(bits, x), member) << x;
            if (!member) {
                // The gap number of a non-member is x less the members below it. With 5 as the
                // sole member, 4 is gap 4 and 6 is gap 5.
                ASSERT_EQ(SelectGap(bits, x - below), x) << x;
                ++gaps;
            }
        }
        // The margins alone give 70 + 71 = 141 gaps, so a set without inner gaps passes too.
        EXPECT_GT(gaps, 100);
    }
}

TEST(RankBits, RefusesTooWideARange) {
    RankBits bits;
    // The range includes both ends: 0 to MaxRankBits takes one bit too many, 0 to MaxRankBits - 1
    // just fits.
    EXPECT_FALSE(BuildRankBits(std::vector<int64_t>{0, MaxRankBits}, bits));
    EXPECT_TRUE(BuildRankBits(std::vector<int64_t>{0, MaxRankBits - 1}, bits));
    EXPECT_EQ(RankBelow(bits, MaxRankBits - 1), 1);
    // Two members lie below, so the gap number comes back raised by 2.
    EXPECT_EQ(SelectGap(bits, MaxRankBits - 1), MaxRankBits + 1);
}

TEST(RankBits, SelectInAWord) {
    std::mt19937_64 random(5);
    for (int i = 0; i < 20'000; ++i) {
        // The and of two draws leaves about a quarter of the bits set.
        const uint64_t x = random() & random();
        int32_t r = 0;
        for (int32_t bit = 0; bit < 64; ++bit)
            if ((x >> bit) & 1) {
                ASSERT_EQ(rank_bits::Select(x, r++), bit) << x;
            }
        ASSERT_EQ(rank_bits::Count(x), r);
    }
}

}  // namespace
