// The byte searches of the batch's line framing, which every line goes
// through: the LF and the TABs of a line, the LFs of a block, and whether
// a pane line holds a control character. Sixteen bytes at a time with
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

// Whether text holds a byte below 14 (CR, LF or another control
// character): the pane text or the message of every line is checked for
// line ends, and the rare one that has one takes the slow way.
inline bool HasByteBelow14(const char* text, size_t n) {
#ifdef __SSE2__
    if (n >= 16) {
        // The smallest byte of each lane, from loads that may overlap: up
        // to 48 bytes without a loop.
        const auto load = [text](size_t i) {
            return _mm_loadu_si128(reinterpret_cast<const __m128i*>(text + i));
        };
        __m128i least = _mm_min_epu8(load(0), load(n - 16));
        least = _mm_min_epu8(least, load(n < 32 ? n - 16 : 16));
        for (size_t i = 32; i + 16 < n; i += 16) least = _mm_min_epu8(least, load(i));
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
