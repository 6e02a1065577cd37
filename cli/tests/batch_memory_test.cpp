// A batch allocates its buffers once: the number of heap allocations does
// not grow with the number of lines, and the memory it holds does not grow
// with the length of a line, in this process and in the qvx program.
#include <fcntl.h>
#include <sys/mman.h>
#include <malloc.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <new>
#include <string>
#include <thread>
#include <vector>

#include "cli/line_reader.h"
#include "cli/options.h"
#include "cli/run.h"

namespace {
std::atomic<int64_t> allocations{0};
// Bytes held through operator new, and the most held since the last reset.
std::atomic<int64_t> heldBytes{0};
std::atomic<int64_t> peakHeldBytes{0};

void Hold(void* p) {
    const int64_t now = heldBytes += int64_t(malloc_usable_size(p));
    int64_t peak = peakHeldBytes.load();
    while (now > peak && !peakHeldBytes.compare_exchange_weak(peak, now)) {}
}
void Release(void* p) {
    if (p) heldBytes -= int64_t(malloc_usable_size(p));
}
}  // namespace

// The replacements pair malloc with free; GCC cannot see that through the
// replaced operators and warns at every inlined delete.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

void* operator new(std::size_t size) {
    ++allocations;
    if (void* p = std::malloc(size ? size : 1)) {
        Hold(p);
        return p;
    }
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
    Release(p);
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    Release(p);
    std::free(p);
}
// The array and the nothrow forms too: a sanitizer's runtime brings its own,
// which would not pass through the ones above (and std::stable_sort's
// buffer, from the nothrow form, would then come back to free).
void* operator new[](std::size_t size) { return operator new(size); }
void operator delete[](void* p) noexcept { operator delete(p); }
void operator delete[](void* p, std::size_t) noexcept { operator delete(p); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    ++allocations;
    void* p = std::malloc(size ? size : 1);
    if (p) Hold(p);
    return p;
}
void* operator new[](std::size_t size, const std::nothrow_t& tag) noexcept { return operator new(size, tag); }
void operator delete(void* p, const std::nothrow_t&) noexcept { operator delete(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { operator delete(p); }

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
    const char* const lines[] = {
        "2024-05-17\t\t",           "1986-10-01\t\t", "2024-01-01\t10", "\t-10\t2024-W02-4",
        "2024-01-01\t\t2024-W52-2", "2024-02-30\t\t", "\t\t",           "1000\t\t"};
    // With threads the fewer lines are enough to fill every chunk of the
    // ring (half as many again as the jobs, at most 4096 lines or 32 KiB of
    // input each) and to start every thread: a thread more starts only
    // while the lines left take many times what it costs, which 25 blocks
    // of the shortest of these lines do.
    struct Run {
        int32_t jobs;
        int few, many;
    };
    for (const Run run : {Run{1, 100, 20000}, Run{3, 100000, 400000}}) {
        options.jobs = run.jobs;
        for (const char* line : lines) {
            SCOPED_TRACE(testing::Message() << line << " with " << run.jobs << " jobs");
            const int64_t few = AllocationsOfBatch(options, line, run.few);
            const int64_t many = AllocationsOfBatch(options, line, run.many);
            EXPECT_LE(many, few + 2) << "allocations grow with the number of lines";
        }
    }
}

// The input of the long-line runs: a line of longLine bytes (none for 0)
// and ten short lines, written to fd from one small buffer by a thread of
// its own, then fd is closed.
std::thread FeedLongLine(int fd, int64_t longLine) {
    return std::thread([fd, longLine] {
        // Made once, by the first run, so that the feeder's buffer is never
        // counted as held by the batch under measurement.
        static const std::vector<char> sevens(size_t(1) << 20, '7');
        auto put = [fd](const char* data, size_t size) {
            while (size > 0) {
                const ssize_t n = write(fd, data, size);
                if (n <= 0) return false;  // the reader is gone
                data += n;
                size -= size_t(n);
            }
            return true;
        };
        bool ok = true;
        for (int64_t left = longLine; ok && left > 0; left -= int64_t(sevens.size()))
            ok = put(sevens.data(), size_t(std::min<int64_t>(left, int64_t(sevens.size()))));
        if (ok && longLine > 0) ok = put("\n", 1);
        for (int i = 0; ok && i < 10; ++i) ok = put("2024-05-17\t\t\n", 13);
        close(fd);
    });
}

// The most heap memory RunBatch held above what was held before it.
int64_t PeakHeapOfBatch(const QvxOptions& options, int64_t longLine) {
    int p[2];
    EXPECT_EQ(pipe(p), 0);
    const int out = open("/dev/null", O_WRONLY);
    std::thread feeder = FeedLongLine(p[1], longLine);
    const int64_t before = heldBytes.load();
    peakHeldBytes = before;
    RunBatch(options, p[0], out, out);
    const int64_t peak = peakHeldBytes.load() - before;
    feeder.join();
    close(p[0]);
    close(out);
    return peak;
}

// The most heap memory RunBatch held on lines copies of line from a file.
int64_t PeakHeapOfBatchFromFile(const QvxOptions& options, const std::string& line, int lines) {
    const int in = memfd_create("batch-in", 0);
    std::string text;
    for (int i = 0; i < lines; ++i) text += line + "\n";
    EXPECT_EQ(write(in, text.data(), text.size()), ssize_t(text.size()));
    lseek(in, 0, SEEK_SET);
    const int out = open("/dev/null", O_WRONLY);
    const int64_t before = heldBytes.load();
    peakHeldBytes = before;
    RunBatch(options, in, out, out);
    const int64_t peak = peakHeldBytes.load() - before;
    close(in);
    close(out);
    return peak;
}

TEST(QvxBatchMemory, HeapDoesNotGrowWithTheLengthOfALine) {
    QvxOptions options;
    options.today = "2024-05-17";
    std::string error;
    ASSERT_TRUE(InitQvx(options, error)) << error;
    options.jobs = 1;
    PeakHeapOfBatch(options, 0);  // the first run fills the tables of the program texts
    const int64_t shortLines = PeakHeapOfBatch(options, 0);
    const int64_t longLine = PeakHeapOfBatch(options, int64_t(256) << 20);
    EXPECT_GT(shortLines, 0);
    EXPECT_LE(longLine, shortLines + shortLines / 10)
        << "ten short lines " << shortLines << " bytes, with a 256 MiB line " << longLine;

    // On several threads how many chunks of the ring a pipe keeps in use
    // is a matter of timing; a long line holds no more than a batch that
    // uses them all (many short lines from a file).
    options.jobs = 3;
    const int64_t allChunks = PeakHeapOfBatchFromFile(options, "2024-05-17\t\t", 20000);
    const int64_t longLineOnThreads = PeakHeapOfBatch(options, int64_t(256) << 20);
    EXPECT_GT(allChunks, int64_t(4 * BlockCapacity));  // a ring of four chunks for three jobs
    EXPECT_LE(longLineOnThreads, allChunks + allChunks / 10)
        << "every chunk in use " << allChunks << " bytes, with a 256 MiB line " << longLineOnThreads;
}

// Peak resident memory (kB) of a qvx --batch run on the long-line input.
// The child is forked from this process, so its peak counts at least the
// anonymous memory of this process at the fork (also returned, in kB).
int64_t PeakRssOfQvx(int64_t longLine, const char* jobs, int64_t& parentAnonKb) {
    parentAnonKb = 0;
    {
        std::ifstream status("/proc/self/status");
        std::string key;
        while (status >> key) {
            if (key == "RssAnon:") {
                status >> parentAnonKb;
                break;
            }
        }
    }
    int p[2];
    EXPECT_EQ(pipe(p), 0);
    char program[] = QVX_BINARY;
    char batch[] = "--batch";
    std::string jobsOption = std::string("--jobs=") + jobs;
    char* argv[] = {program, batch, jobsOption.data(), nullptr};
    // The environment, made before the fork: under AddressSanitizer its
    // use-after-return check takes fake stack pages by the frame sizes a
    // run goes through, which is not memory the batch holds.
    std::vector<std::string> environment;
    for (char** e = environ; *e != nullptr; ++e) environment.emplace_back(*e);
    for (std::string& e : environment)
        if (e.rfind("ASAN_OPTIONS=", 0) == 0) e += ":detect_stack_use_after_return=0";
    std::vector<char*> envp;
    for (std::string& e : environment) envp.push_back(e.data());
    envp.push_back(nullptr);
    const pid_t pid = fork();
    if (pid == 0) {
        const int null = open("/dev/null", O_WRONLY);
        dup2(p[0], 0);
        dup2(null, 1);
        dup2(null, 2);
        close(p[1]);
        execve(program, argv, envp.data());
        _exit(127);
    }
    close(p[0]);
    std::thread feeder = FeedLongLine(p[1], longLine);
    int status = 0;
    rusage usage{};
    EXPECT_EQ(wait4(pid, &status, 0, &usage), pid);
    feeder.join();
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == (longLine > 0 ? 1 : 0)) << status;
    return usage.ru_maxrss;
}

TEST(QvxBatchMemory, QvxPeakMemoryForA1GiBLineIsThatOfTenShortLines) {
    // A write to a qvx that ended early must fail, not end this process.
    struct sigaction ignore {
    }, old{};
    ignore.sa_handler = SIG_IGN;
    sigaction(SIGPIPE, &ignore, &old);
    for (const char* jobs : {"1", "4"}) {
        SCOPED_TRACE(testing::Message() << "--jobs " << jobs);
        int64_t parentKb = 0;
        const int64_t shortKb = PeakRssOfQvx(0, jobs, parentKb);
        const int64_t longKb = PeakRssOfQvx(int64_t(1) << 30, jobs, parentKb);
        EXPECT_LE(longKb * 10, shortKb * 11)
            << "peak of ten short lines " << shortKb << " kB, with a 1 GiB line " << longKb
            << " kB (this process holds " << parentKb << " kB)";
        RecordProperty(std::string("peak_kb_ten_short_lines_jobs_") + jobs, std::to_string(shortKb));
        RecordProperty(std::string("peak_kb_1gib_line_jobs_") + jobs, std::to_string(longKb));
    }
    sigaction(SIGPIPE, &old, nullptr);
}

}  // namespace
