// A batch allocates its buffers once: the number of heap allocations does
// not grow with the number of lines.
#include <fcntl.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <new>
#include <string>

#include "cli/options.h"
#include "cli/run.h"

namespace {
std::atomic<int64_t> allocations{0};
}

// The replacements pair malloc with free; GCC cannot see that through the
// replaced operators and warns at every inlined delete.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

void* operator new(std::size_t size) {
    ++allocations;
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace {

// Runs a batch of lines copies of line; returns the allocations it made.
int64_t AllocationsOfBatch(const QvxOptions& options, const std::string& line, int lines) {
    char inPath[] = "/tmp/qvx_batch_in_XXXXXX";
    const int in = mkstemp(inPath);
    {
        std::ofstream file(inPath, std::ios::binary);
        for (int i = 0; i < lines; ++i) file << line << '\n';
    }
    lseek(in, 0, SEEK_SET);
    const int out = open("/dev/null", O_WRONLY);
    const int64_t before = allocations.load();
    RunBatch(options, in, out, out);
    const int64_t made = allocations.load() - before;
    close(in);
    close(out);
    std::remove(inPath);
    return made;
}

TEST(QvxBatchMemory, AllocationsDoNotGrowWithLines) {
    QvxOptions options;
    options.compute.intSecondCal = ISO;
    options.today = "2024-05-17";
    std::string error;
    ASSERT_TRUE(InitQvx(options, error)) << error;
    const char* const lines[] = {"2024-05-17\t\t", "1986-10-01\t\t", "2024-01-01\t10",
                                 "\t-10\t2024-W02-4", "2024-01-01\t\t2024-W52-2"};
    for (const char* line : lines) {
        SCOPED_TRACE(line);
        const int64_t few = AllocationsOfBatch(options, line, 100);
        const int64_t many = AllocationsOfBatch(options, line, 20000);
        EXPECT_LE(many, few + 2) << "allocations grow with the number of lines";
    }
}

}  // namespace
