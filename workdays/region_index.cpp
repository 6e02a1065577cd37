#include "workdays/region_index.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <set>

namespace {

bool IsCapital(char c) { return c >= 'A' && c <= 'Z'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The fields of a line split at TAB, at most `most` + 1 of them.
std::vector<std::string_view> Fields(std::string_view line, size_t most) {
    std::vector<std::string_view> fields;
    for (;;) {
        const size_t tab = line.find('\t');
        fields.push_back(line.substr(0, tab));
        if (tab == std::string_view::npos || fields.size() > most) break;
        line.remove_prefix(tab + 1);
    }
    return fields;
}

// A file name of the folder itself: no path, no control character.
bool IsPlainFileName(std::string_view name) {
    if (name.empty() || name == "." || name == ".." || name.size() > 64) return false;
    for (const char c : name)
        if (c == '/' || static_cast<unsigned char>(c) < 0x20 || c == 0x7F) return false;
    return true;
}

bool IsName(std::string_view name) {
    if (name.empty() || name.size() > 200) return false;
    for (const char c : name)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) return false;
    return true;
}

}  // namespace

bool IsRegionCode(std::string_view t) {
    if (t.size() < 2 || !IsCapital(t[0]) || !IsCapital(t[1])) return false;
    if (t.size() == 2) return true;
    if (t[2] != '-' || t.size() < 4 || t.size() > 6) return false;
    for (size_t i = 3; i < t.size(); ++i)
        if (!IsCapital(t[i]) && !IsDigit(t[i])) return false;
    return true;
}

std::vector<Region> ParseRegionIndex(std::string_view text) {
    std::vector<Region> regions;
    std::set<std::string, std::less<>> seen;
    if (text.size() > MaxRegionIndexBytes) return regions;
    while (!text.empty() && regions.size() < MaxRegions) {
        const size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (line.empty() || line.front() == '#') continue;
        const std::vector<std::string_view> f = Fields(line, 5);
        if (f.size() != 5 || !IsRegionCode(f[0]) || !IsName(f[1]) || !IsName(f[2])) continue;
        if (!f[3].empty() && !IsRegionCode(f[3])) continue;
        if (f[4] != "-" && !IsPlainFileName(f[4])) continue;
        if (!seen.insert(std::string(f[0])).second) continue;
        regions.push_back({std::string(f[0]), std::string(f[1]), std::string(f[2]), std::string(f[3]),
                           f[4] == "-" ? std::string() : std::string(f[4])});
    }
    return regions;
}

std::vector<Region> ReadRegionIndex(const std::string& folder) {
    // As a holiday file: a FIFO in its place does not hang the read, and
    // only a regular file within the bound is read.
    const std::string path = folder + "/index.tsv";
    int fd = -1;
    do {
        fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) return {};
    struct stat st {};
    std::string text;
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_size >= 0 &&
        static_cast<unsigned long long>(st.st_size) <= MaxRegionIndexBytes) {
        // One byte more than the bound tells a file grown since from one that fits.
        text.resize(MaxRegionIndexBytes + 1);
        size_t got = 0;
        while (got < text.size()) {
            const ssize_t n = ::read(fd, text.data() + got, text.size() - got);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) break;
            got += static_cast<size_t>(n);
        }
        text.resize(got);
    }
    ::close(fd);
    return ParseRegionIndex(text);
}

const Region* FindRegion(const std::vector<Region>& regions, std::string_view code) {
    for (const Region& r : regions)
        if (r.code == code) return &r;
    return nullptr;
}

std::vector<const Region*> StatesOf(const std::vector<Region>& regions, std::string_view country) {
    std::vector<const Region*> states;
    for (const Region& r : regions)
        if (!country.empty() && r.parent == country) states.push_back(&r);
    return states;
}
