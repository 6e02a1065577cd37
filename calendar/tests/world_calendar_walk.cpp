// Walks every day number of a range in the world's calendars
// (world_walk.h says what is checked); scripts/exhaustive can run it in
// shards over MinJdn..MaxJdn as it runs range_check. Prints one summary
// line in range_check's shape and the first failures; exits 1 on any
// failure, 2 on a wrong argument.
#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cinttypes>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "calendar/date_record.h"
#include "world_walk.h"

namespace {

bool ParseArg(const char* s, int64_t& out) {
    char* end = nullptr;
    errno = 0;
    const long long v = std::strtoll(s, &end, 10);
    if (errno != 0 || end == s || *end != '\0') return false;
    out = v;
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    // Years beyond four digits are grouped as the locale groups digits.
    std::setlocale(LC_ALL, "");
    int64_t from = MinJdn, to = MaxJdn, stride = 11, window = 0, every = 0;
    for (int i = 1; i < argc; ++i) {
        int64_t* target = nullptr;
        if (!std::strcmp(argv[i], "--from"))
            target = &from;
        else if (!std::strcmp(argv[i], "--to"))
            target = &to;
        else if (!std::strcmp(argv[i], "--text-stride"))
            target = &stride;
        else if (!std::strcmp(argv[i], "--window"))
            target = &window;
        else if (!std::strcmp(argv[i], "--every"))
            target = &every;
        if (!target || i + 1 >= argc || !ParseArg(argv[++i], *target)) {
            std::fprintf(stderr,
                         "usage: world_calendar_walk [--from JDN] [--to JDN] [--text-stride N]\n"
                         "                           [--window W --every N]\n"
                         "  walks every JDN from..to (default %d..%d) in the Hebrew, Islamic,\n"
                         "  Persian, Coptic, Ethiopian and Maya calendars; every N-th day\n"
                         "  (default 11, 0 for none) also writes each as text and reads it back.\n"
                         "  With --window and --every: only W days in a row every N days, and\n"
                         "  the last W days of the range.\n",
                         MinJdn, MaxJdn);
            return 2;
        }
    }
    if (from < MinJdn || to > MaxJdn || from > to || stride < 0) {
        std::fprintf(stderr, "world_calendar_walk: the range must lie inside %d..%d\n", MinJdn, MaxJdn);
        return 2;
    }
    if ((window > 0) != (every > 0) || window < 0 || every < window) {
        std::fprintf(stderr, "world_calendar_walk: --window W and --every N go together, 0 < W <= N\n");
        return 2;
    }
    if (window == 0) window = every = to - from + 1;  // one window: the whole range

    const auto started = std::chrono::steady_clock::now();
    WorldWalkResult result;
    int64_t expected = 0, windows = 0;
    // Windows every `every` days from `from`, and one ending at `to`; each
    // walk checks its first day against the reference.
    int64_t walkedTo = from - 1;
    for (int64_t first = from; first <= to; first += every) {
        const int64_t last = std::min(to, first + window - 1);
        WalkWorldCalendars(first, last, stride, result);
        expected += last - first + 1;
        walkedTo = last;
        ++windows;
        if (to - first < every) break;
    }
    if (walkedTo < to) {
        const int64_t first = std::max(walkedTo + 1, to - window + 1);
        WalkWorldCalendars(first, to, stride, result);
        expected += to - first + 1;
        ++windows;
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    std::fputs(result.report.c_str(), stdout);
    std::printf("range %" PRId64 "..%" PRId64 " days %" PRId64 " text-checks %" PRId64 " failures %" PRId64
                " seconds %.1f windows %" PRId64 "\n",
                from, to, result.days, result.textChecks, result.failures, seconds, windows);
    if (result.days != expected) {
        std::printf("FAIL walked %" PRId64 " days, expected %" PRId64 "\n", result.days, expected);
        return 1;
    }
    return result.failures == 0 ? 0 : 1;
}
