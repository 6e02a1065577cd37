#include "workdays/holiday_file.h"

#include <algorithm>
#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "workdays/holiday_ics.h"
#include "workdays/holiday_text.h"

namespace {

HolidayReadResult Only(HolidayMessageKind kind) {
    HolidayReadResult r;
    r.messages.push_back({0, kind});
    return r;
}

template <typename Call>
auto Retry(Call call) {
    for (;;) {
        auto r = call();
        if (r != -1 || errno != EINTR) return r;
    }
}

}  // namespace

HolidayReadResult ReadHolidayBytes(std::string_view bytes, bool asRules) {
    return LooksLikeCalendar(bytes) ? ReadHolidayCalendar(bytes) : ReadHolidayText(bytes, asRules);
}

HolidayReadResult ReadHolidayFile(const std::string& path, bool asRules) {
    if (path.empty()) return Only(HolidayMessageKind::FileMissing);
    // O_NONBLOCK keeps a FIFO put in the file's place from hanging the read.
    const int fd = Retry([&] { return ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK); });
    if (fd < 0)
        return Only(errno == ENOENT || errno == ENOTDIR ? HolidayMessageKind::FileMissing
                                                        : HolidayMessageKind::FileUnreadable);
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_size < 0) {
        ::close(fd);
        return Only(HolidayMessageKind::FileUnreadable);
    }
    if (static_cast<unsigned long long>(st.st_size) > MaxHolidayFileBytes) {
        ::close(fd);
        return Only(HolidayMessageKind::FileTooLarge);
    }
    // Read at most one byte more than allowed, in case the file grows.
    std::string bytes(static_cast<size_t>(st.st_size) + 1, '\0');
    size_t have = 0;
    for (;;) {
        if (have == bytes.size()) {
            if (bytes.size() > MaxHolidayFileBytes) break;
            bytes.resize(std::min(bytes.size() * 2 + 4096, MaxHolidayFileBytes + 1));
        }
        const ssize_t n = Retry([&] { return ::read(fd, bytes.data() + have, bytes.size() - have); });
        if (n < 0) {
            ::close(fd);
            return Only(HolidayMessageKind::FileUnreadable);
        }
        if (n == 0) break;
        have += static_cast<size_t>(n);
    }
    ::close(fd);
    if (have > MaxHolidayFileBytes) return Only(HolidayMessageKind::FileTooLarge);
    bytes.resize(have);
    return ReadHolidayBytes(bytes, asRules);
}
