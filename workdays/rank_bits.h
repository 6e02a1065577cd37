// A set of numbers in a bounded range as bits, with counts per 64-bit word
// and a sample of where every 64th gap lies: how many members lie below a
// number (rank) and which number is the k-th non-member (select) are a few
// table lookups and word operations, with no branch that depends on the
// data. The build refuses ranges wider than MaxRankBits.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

inline constexpr int64_t MaxRankBits = int64_t(1) << 26;  // 8 MiB of bits at most

struct RankBits {
    int64_t base = 0;  // the smallest member
    int64_t bits = 0;  // members lie in base .. base + bits - 1; the last one is a member
    int64_t ones = 0;  // members
    std::vector<uint64_t> words;
    std::vector<int32_t> onesBefore;  // members in the words before each word (one more entry)
    std::vector<int32_t> gapWord;     // the word that holds non-member 64 s (from base)
};

namespace rank_bits {

// Bits set in a word, without depending on a popcount instruction.
constexpr uint64_t ByteCounts(uint64_t x) {
    x = x - ((x >> 1) & 0x5555'5555'5555'5555);
    x = (x & 0x3333'3333'3333'3333) + ((x >> 2) & 0x3333'3333'3333'3333);
    return (x + (x >> 4)) & 0x0F0F'0F0F'0F0F'0F0F;
}
constexpr int32_t Count(uint64_t x) { return int32_t((ByteCounts(x) * 0x0101'0101'0101'0101) >> 56); }

// Bit positions of the set bits of each byte value.
inline constexpr std::array<std::array<uint8_t, 8>, 256> kInByte = [] {
    std::array<std::array<uint8_t, 8>, 256> t{};
    for (int b = 0; b < 256; ++b) {
        int k = 0;
        for (int i = 0; i < 8; ++i)
            if (b & (1 << i)) t[size_t(b)][size_t(k++)] = uint8_t(i);
    }
    return t;
}();

// The position of set bit r (from 0) of x, which has more than r set bits.
constexpr int32_t Select(uint64_t x, int32_t r) {
    constexpr uint64_t L = 0x0101'0101'0101'0101, H = 0x8080'8080'8080'8080;
    const uint64_t upTo = ByteCounts(x) * L;  // byte i: set bits in bytes 0..i
    // Bytes whose running count is at most r: those wholly before the bit.
    const uint64_t before = ((uint64_t(r) * L | H) - upTo) & H;
    const int32_t byte = int32_t(((before >> 7) * L) >> 56);
    const int32_t below = byte == 0 ? 0 : int32_t((upTo >> (8 * byte - 8)) & 0xFF);
    return 8 * byte + kInByte[size_t((x >> (8 * byte)) & 0xFF)][size_t(r - below)];
}
static_assert(Select(0b1011'0000, 2) == 7 && Select(uint64_t(1) << 63, 0) == 63);
static_assert(Select(~uint64_t(0), 40) == 40 && Count(~uint64_t(0)) == 64);

}  // namespace rank_bits

// sorted: ascending, no duplicates. False when the range is too wide.
template <typename T>
bool BuildRankBits(const std::vector<T>& sorted, RankBits& out) {
    out = RankBits{};
    if (sorted.empty()) return true;
    const int64_t bits = int64_t(sorted.back()) - int64_t(sorted.front()) + 1;
    if (bits > MaxRankBits) return false;
    out.base = sorted.front();
    out.bits = bits;
    out.ones = int64_t(sorted.size());
    out.words.assign(size_t((bits + 63) / 64), 0);
    for (T v : sorted) {
        const uint64_t i = uint64_t(int64_t(v) - out.base);
        out.words[size_t(i >> 6)] |= uint64_t(1) << (i & 63);
    }
    out.onesBefore.assign(out.words.size() + 1, 0);
    for (size_t k = 0; k < out.words.size(); ++k)
        out.onesBefore[k + 1] = out.onesBefore[k] + rank_bits::Count(out.words[k]);
    const int64_t gaps = bits - out.ones;
    for (size_t k = 0; k < out.words.size(); ++k) {
        const int64_t gapsAfter = 64 * int64_t(k + 1) - out.onesBefore[k + 1];
        // The sampled gaps up to this word's last one lie here.
        while (int64_t(out.gapWord.size()) * 64 < std::min(gapsAfter, gaps))
            out.gapWord.push_back(int32_t(k));
    }
    return true;
}

// Members below x.
inline int64_t RankBelow(const RankBits& r, int64_t x) {
    if (x <= r.base) return 0;
    if (x >= r.base + r.bits) return r.ones;
    const uint64_t i = uint64_t(x - r.base);
    const uint64_t word = r.words[size_t(i >> 6)] & ((uint64_t(1) << (i & 63)) - 1);
    return r.onesBefore[size_t(i >> 6)] + rank_bits::Count(word);
}

inline bool RankHas(const RankBits& r, int64_t x) {
    if (x < r.base || x >= r.base + r.bits) return false;
    const uint64_t i = uint64_t(x - r.base);
    return (r.words[size_t(i >> 6)] >> (i & 63)) & 1;
}

// The non-member x with x - RankBelow(x) == t: below base every number is
// one, above the last member too.
inline int64_t SelectGap(const RankBits& r, int64_t t) {
    if (t < r.base) return t;                     // below every member
    const int64_t g = t - r.base;                 // non-members from base on, before x
    if (g >= r.bits - r.ones) return t + r.ones;  // above every member
    size_t k = size_t(r.gapWord[size_t(g >> 6)]);
    while (64 * int64_t(k + 1) - r.onesBefore[k + 1] <= g) ++k;
    const int32_t inWord = int32_t(g - (64 * int64_t(k) - r.onesBefore[k]));
    return r.base + 64 * int64_t(k) + rank_bits::Select(~r.words[k], inWord);
}
