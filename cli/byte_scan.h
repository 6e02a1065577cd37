// The byte searches of the batch's line framing, which every line goes
// through: the LF and the TABs of a line, the LFs of a block, whether a
// line holds a letter and its difference digits alone, and whether a pane
// line holds a control character. Sixteen bytes at a time with
// SSE2, plain loops without it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

// Bit i of lf (of tab) is set when byte i of sixteen is an LF (a TAB).
struct LfTabMask {
    uint32_t lf;
    uint32_t tab;
};

// The masks of the 16 bytes at p.
inline LfTabMask LfTabMask16(const char* p) {
#ifdef __SSE2__
    const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
    return {uint32_t(_mm_movemask_epi8(_mm_cmpeq_epi8(bytes, _mm_set1_epi8('\n')))),
            uint32_t(_mm_movemask_epi8(_mm_cmpeq_epi8(bytes, _mm_set1_epi8('\t'))))};
#else
    LfTabMask m{0, 0};
    for (unsigned i = 0; i < 16; ++i) {
        m.lf |= uint32_t(p[i] == '\n') << i;
        m.tab |= uint32_t(p[i] == '\t') << i;
    }
    return m;
#endif
}

// The masks of the n < 16 bytes at p, copied out first so that no byte
// past them is read.
inline LfTabMask LfTabMaskShort(const char* p, size_t n) {
    char bytes[16] = {};  // a zero is neither LF nor TAB
    std::memcpy(bytes, p, n);
    return LfTabMask16(bytes);
}

// The number of LFs in the n bytes at p.
size_t CountLfs(const char* p, size_t n);
// The number of bytes below 14 (the control characters up to CR) in the
// n bytes at p.
size_t CountBytesBelow14(const char* p, size_t n);

// Whether the n bytes at text hold an ASCII letter: a batch line without
// one holds no date that qvx refuses for its letters.
inline bool HasAsciiLetter(const char* text, size_t n) {
#ifdef __SSE2__
    // (byte | 0x20) - 'a' is below 26 for A to Z and a to z alone.
    const auto letters = [](__m128i bytes) {
        const __m128i x = _mm_sub_epi8(_mm_or_si128(bytes, _mm_set1_epi8(0x20)), _mm_set1_epi8('a'));
        return _mm_cmpeq_epi8(_mm_min_epu8(x, _mm_set1_epi8(25)), x);
    };
    if (n >= 16) {
        // Loads that may overlap: the last one ends at the last byte.
        const auto load = [text](size_t i) {
            return _mm_loadu_si128(reinterpret_cast<const __m128i*>(text + i));
        };
        __m128i any = _mm_or_si128(letters(load(0)), letters(load(n - 16)));
        for (size_t i = 16; i + 16 < n; i += 16) any = _mm_or_si128(any, letters(load(i)));
        return _mm_movemask_epi8(any) != 0;
    }
    if (n >= 8) {
        // The first eight bytes and the last eight, which may overlap.
        const __m128i both =
            _mm_unpacklo_epi64(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(text)),
                               _mm_loadl_epi64(reinterpret_cast<const __m128i*>(text + n - 8)));
        return _mm_movemask_epi8(letters(both)) != 0;
    }
#endif
    for (size_t i = 0; i < n; ++i)
        if (static_cast<unsigned char>((text[i] | 0x20) - 'a') < 26) return true;
    return false;
}

// Whether the n bytes at text are all decimal digits (true for none): the
// difference of nearly every batch line. Four or eight bytes at a time, in
// loads that may overlap; a byte is a digit when its high half is 3 and
// adding 6 keeps it so (a carry out of a byte comes only from one whose high
// half is not 3, which fails already).
inline bool AllDecimalDigits(const char* text, size_t n) {
    constexpr uint64_t High = 0xF0F0F0F0F0F0F0F0u, Threes = 0x3030303030303030u, Sixes = 0x0606060606060606u;
    const auto digits = [](uint64_t w, uint64_t mask) {
        return (w & High & mask) == (Threes & mask) && ((w + Sixes) & High & mask) == (Threes & mask);
    };
    if (n < 4) {
        for (size_t i = 0; i < n; ++i)
            if (static_cast<unsigned char>(text[i] - '0') > 9) return false;
        return true;
    }
    if (n < 8) {
        uint32_t a, b;
        std::memcpy(&a, text, 4);
        std::memcpy(&b, text + n - 4, 4);
        return digits(a, 0xFFFFFFFFu) && digits(b, 0xFFFFFFFFu);
    }
    uint64_t w;
    for (size_t i = 0; i + 8 < n; i += 8) {
        std::memcpy(&w, text + i, 8);
        if (!digits(w, ~uint64_t{0})) return false;
    }
    std::memcpy(&w, text + n - 8, 8);
    return digits(w, ~uint64_t{0});
}

// Whether text holds a byte below 14 (CR, LF or another control
// character): the pane text or the message of every line is checked for
// line ends, and the rare one that has one takes the slow way.
inline bool HasByteBelow14(const char* text, size_t n) {
#ifdef __SSE2__
    if (n >= 16) {
        // The smallest byte of each lane, from loads that may overlap.
        const auto load = [text](size_t i) {
            return _mm_loadu_si128(reinterpret_cast<const __m128i*>(text + i));
        };
        const size_t last = n - 16;
        __m128i least = _mm_min_epu8(load(0), load(last));
        if (n <= 128) {
            // Every result line: a fixed eight loads, those past the end
            // moved back to the last sixteen bytes, so that no loop's count
            // follows the line's length (which varies from line to line, and
            // a loop's end would be mispredicted).
            const auto at = [last](size_t i) { return i < last ? i : last; };
            least = _mm_min_epu8(least, _mm_min_epu8(load(at(16)), load(at(32))));
            least = _mm_min_epu8(least, _mm_min_epu8(load(at(48)), load(at(64))));
            least = _mm_min_epu8(least, _mm_min_epu8(load(at(80)), load(at(96))));
        } else {
            for (size_t i = 16; i < last; i += 16) least = _mm_min_epu8(least, load(i));
        }
        const __m128i below = _mm_cmpeq_epi8(_mm_min_epu8(least, _mm_set1_epi8(13)), least);
        return _mm_movemask_epi8(below) != 0;
    }
#endif
    constexpr uint64_t Ones = 0x0101010101010101u;
    constexpr uint64_t Highs = 0x8080808080808080u;
    if (n < 8) {
        for (size_t i = 0; i < n; ++i)
            if (static_cast<unsigned char>(text[i]) < 14) return true;
        return false;
    }
    // Eight bytes at a time, the flags of all words at once; the last word
    // may overlap the one before it.
    uint64_t flags = 0;
    uint64_t w;
    for (size_t i = 0; i + 8 < n; i += 8) {
        std::memcpy(&w, text + i, 8);
        flags |= (w - 14 * Ones) & ~w;
    }
    std::memcpy(&w, text + n - 8, 8);
    flags |= (w - 14 * Ones) & ~w;
    return (flags & Highs) != 0;
}
