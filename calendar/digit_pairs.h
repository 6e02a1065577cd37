// Two decimal digits at a time, for the writers of dates.
#pragma once

#include <cstdint>
#include <cstring>

namespace digit_pairs {

inline constexpr char kPairs[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";

// The two digits of v < 100 ("07" for 7), with one load and one store.
inline char* Put(char* p, uint32_t v) {
    std::memcpy(p, kPairs + 2 * v, 2);
    return p + 2;
}

}  // namespace digit_pairs
