// qvx: the Compute of the main window on the command line.
#include <malloc.h>
#include <unistd.h>

#include <cstdio>
#include <string>

#include "cli/days_off_option.h"
#include "cli/month_command.h"
#include "cli/options.h"
#include "cli/run.h"
#include "settings/file_size_signal.h"

namespace {

// The threads of a batch take what they allocate from one heap that grows
// in large steps: no arena of its own for each thread, no mapping of its
// own for each large buffer. Starting a thread or filling a chunk for the
// first time then changes the address space seldom, which would make the
// other threads wait while they touch their pages. A single computation
// allocates a few kilobytes and keeps malloc's defaults.
void ShareOneGrowingHeap() {
    mallopt(M_ARENA_MAX, 1);
    mallopt(M_MMAP_THRESHOLD, 32 << 20);  // the largest a heap takes
    mallopt(M_TOP_PAD, 64 << 20);
}

}  // namespace

int main(int argc, char** argv) {
    IgnoreFileSizeSignal();  // an over-limit write reports EFBIG like any failed write
    QvxOptions options;
    std::string error;
    if (!ParseQvxOptions(argc, argv, options, error)) {
        std::fprintf(stderr, "qvx: %s\n%s", error.c_str(), QvxShortUsage);
        return 2;
    }
    if (options.batch) ShareOneGrowingHeap();
    if (options.help) {
        // A closed or full standard output is a failure like any other write.
        if (std::fputs(QvxUsage, stdout) < 0 || std::fflush(stdout) != 0) {
            std::fputs("qvx: cannot write standard output\n", stderr);
            return 1;
        }
        return 0;
    }
    if (const int status = RunRegionOption(options); status >= 0) return status;
    if (options.monthPage) return RunMonthCommand(options);
    if (!InitQvx(options, error)) {
        std::fprintf(stderr, "qvx: %s\n", error.c_str());
        return 1;
    }
    // After InitQvx: the holiday file's messages are in the interface language.
    std::string messages;
    const bool daysOffUsable = LoadQvxDaysOff(options, messages);
    std::fputs(messages.c_str(), stderr);
    if (!daysOffUsable) return 1;
    return options.batch ? RunBatch(options, STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO)
                         : RunSingle(options, STDOUT_FILENO, STDERR_FILENO);
}
