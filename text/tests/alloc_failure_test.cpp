// lt under memory exhaustion: every allocation it makes is failed in turn,
// and each time it must answer with one of its two memory results (or load
// fine once it no longer hits the failure), never crash or leak texts.
//
// This binary replaces the global operator new, so it holds nothing else.

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <new>
#include <string>

#include "text/tests/temp_folder.h"
#include "text/text_library.h"

namespace {
// When armed, the allocation with this index (counting from 0) fails.
bool armed = false;
long failAt = -1;
long seen = 0;
}  // namespace

// The replacement pair is malloc/free underneath; GCC cannot see that the
// two sides match.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
    if (armed && seen++ == failAt) throw std::bad_alloc();
    if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
#pragma GCC diagnostic pop

namespace {

TEST(LtMemoryExhaustion, EachAllocationFailingInTurn) {
    TempFolder folder;
    const std::string path =
        folder.Write("t.dat", "# texts\n13 en ISO week dates\n13 de ISO-Wochendaten\n310 es quorvex\n");
    bool sawRead = false, sawTable = false;
    long k = 0;
    for (;; ++k) {
        ASSERT_LT(k, 10000) << "lt never stopped allocating";
        seen = 0;
        failAt = k;
        armed = true;
        const int32_t r = lt(path.c_str(), 0);
        armed = false;
        SCOPED_TRACE(k);
        if (r == 3) break;  // allocation k is past everything lt needs
        ASSERT_TRUE(r == -8 || r == -2) << r;
        sawRead |= r == -8;
        sawTable |= r == -2;
        std::array<char, 32> buffer{};
        EXPECT_EQ(gt(13, 0, buffer.data(), 32, 1), 0) << "a failed load leaves no texts";
    }
    EXPECT_TRUE(sawRead) << "the file buffer's allocation was failed at least once";
    EXPECT_TRUE(sawTable) << "the table's allocations were failed at least once";
    std::array<char, 32> buffer{};
    EXPECT_EQ(gt(13, 1, buffer.data(), 32, 1), 15);
}

}  // namespace
