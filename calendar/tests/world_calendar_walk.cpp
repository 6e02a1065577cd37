// Walks every day number of a range in the world's calendars
// (world_walk.h says what is checked); scripts/exhaustive can run it in
// shards over MinJdn..MaxJdn as it runs range_check. Prints one summary
// line in range_check's shape and the first failures; exits 1 on any
// failure, 2 on a wrong argument.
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
    int64_t from = MinJdn, to = MaxJdn, stride = 11;
    for (int i = 1; i < argc; ++i) {
        int64_t* target = nullptr;
        if (!std::strcmp(argv[i], "--from"))
            target = &from;
        else if (!std::strcmp(argv[i], "--to"))
            target = &to;
        else if (!std::strcmp(argv[i], "--text-stride"))
            target = &stride;
        if (!target || i + 1 >= argc || !ParseArg(argv[++i], *target)) {
            std::fprintf(stderr,
                         "usage: world_calendar_walk [--from JDN] [--to JDN] [--text-stride N]\n"
                         "  walks every JDN from..to (default %d..%d) in the Hebrew, Islamic,\n"
                         "  Persian, Coptic, Ethiopian and Maya calendars; every N-th day\n"
                         "  (default 11, 0 for none) also writes each as text and reads it back.\n",
                         MinJdn, MaxJdn);
            return 2;
        }
    }
    if (from < MinJdn || to > MaxJdn || from > to || stride < 0) {
        std::fprintf(stderr, "world_calendar_walk: the range must lie inside %d..%d\n", MinJdn, MaxJdn);
        return 2;
    }
    const auto started = std::chrono::steady_clock::now();
    WorldWalkResult result;
    WalkWorldCalendars(from, to, stride, result);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    std::fputs(result.report.c_str(), stdout);
    std::printf("range %" PRId64 "..%" PRId64 " days %" PRId64 " text-checks %" PRId64 " failures %" PRId64
                " seconds %.1f windows 1\n",
                from, to, result.days, result.textChecks, result.failures, seconds);
    if (result.days != to - from + 1) {
        std::printf("FAIL walked %" PRId64 " days, expected %" PRId64 "\n", result.days, to - from + 1);
        return 1;
    }
    return result.failures == 0 ? 0 : 1;
}
