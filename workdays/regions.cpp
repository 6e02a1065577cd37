#include "workdays/regions.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "calendar/text_utils.h"

bool IsRegionCode(std::string_view code) {
    if (code.empty() || code.size() > 16) return false;
    for (char c : code)
        if (!((c >= 'A' && c <= 'Z') || IsDigit(c) || c == '-')) return false;
    return true;
}

namespace {

bool ReadSmallFile(const std::string& path, size_t limit, std::string& out) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (fd < 0) return false;
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_size < 0 ||
        static_cast<unsigned long long>(st.st_size) > limit) {
        ::close(fd);
        return false;
    }
    out.assign(size_t(st.st_size) + 1, '\0');
    size_t have = 0;
    while (have < out.size()) {
        const ssize_t n = ::read(fd, out.data() + have, out.size() - have);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        have += size_t(n);
    }
    ::close(fd);
    if (have > limit) return false;
    out.resize(have);
    return true;
}

}  // namespace

RegionIndex ParseRegionIndex(std::string_view text) {
    RegionIndex index;
    if (text.size() > MaxRegionIndexBytes) return index;
    index.read = true;
    while (!text.empty()) {
        std::string_view line = TakeLine(text, LineEnds::LfOrCrLf);
        if (line.empty() || line[0] == '#') continue;
        std::vector<std::string> f;
        for (;;) {
            const size_t tab = line.find('\t');
            f.emplace_back(line.substr(0, tab));
            if (tab == std::string_view::npos) break;
            line.remove_prefix(tab + 1);
        }
        if (f.size() != 5 || !IsRegionCode(f[0]) || f[1].empty() || (f[4] != "-" && f[4] != f[0] + ".txt")) continue;
        if (FindRegion(index, f[0]) != nullptr) continue;
        index.regions.push_back({f[0], f[1], f[2], f[3], f[4]});
    }
    return index;
}

RegionIndex ReadRegionIndex(const std::string& folder) {
    std::string text;
    if (folder.empty() || !ReadSmallFile(folder + "/index.tsv", MaxRegionIndexBytes, text)) return {};
    return ParseRegionIndex(text);
}

const Region* FindRegion(const RegionIndex& index, std::string_view code) {
    for (const Region& r : index.regions)
        if (EqualsIgnoringCase(r.code, code)) return &r;
    return nullptr;
}

std::vector<const Region*> RegionParts(const RegionIndex& index, std::string_view code) {
    std::vector<const Region*> parts;
    for (const Region& r : index.regions)
        if (!r.parent.empty() && EqualsIgnoringCase(r.parent, code)) parts.push_back(&r);
    return parts;
}

std::string RegionFilePath(const std::string& folder, const Region& region) { return folder + "/" + region.file; }
