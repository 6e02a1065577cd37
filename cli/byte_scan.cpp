#include "cli/byte_scan.h"

size_t CountLfs(const char* p, size_t n) {
    // Counted in bytes, 240 at a time (no count passes 255), so that the
    // compiler compares and adds sixteen or more bytes a step; a wider count
    // would cost it as many steps again to widen each byte.
    constexpr size_t Round = 240;
    size_t count = 0;
    size_t i = 0;
    for (; n - i >= Round; i += Round) {
        uint8_t c = 0;
        for (size_t k = 0; k < Round; ++k) c = uint8_t(c + (p[i + k] == '\n'));
        count += c;
    }
    uint8_t c = 0;
    for (; i < n; ++i) c = uint8_t(c + (p[i] == '\n'));
    return count + c;
}

size_t CountBytesBelow14(const char* p, size_t n) {
    // As CountLfs, in byte counts of 240 bytes each.
    constexpr size_t Round = 240;
    const auto* u = reinterpret_cast<const unsigned char*>(p);
    size_t count = 0;
    size_t i = 0;
    for (; n - i >= Round; i += Round) {
        uint8_t c = 0;
        for (size_t k = 0; k < Round; ++k) c = uint8_t(c + (u[i + k] < 14));
        count += c;
    }
    uint8_t c = 0;
    for (; i < n; ++i) c = uint8_t(c + (u[i] < 14));
    return count + c;
}
