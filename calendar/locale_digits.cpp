// Digit grouping as the user's locale (LC_NUMERIC) groups digits, read
// once and shared by every thread behind one mutex.
#include "calendar/locale_digits.h"

#include <cstdint>
#include <locale>
#include <mutex>

#include "calendar/utf8.h"

namespace {

using u64 = uint64_t;

// Digit grouping of the locale: separator (UTF-8) and group sizes.
struct Grouping {
    std::string separator;
    std::string sizes;  // as numpunct::grouping gives them
};

Grouping GroupingOf(const std::locale& loc) {
    Grouping g;
    // The wide facet gives the whole separator character even where it
    // takes more than one byte (a narrow no-break space, for instance).
    const auto& np = std::use_facet<std::numpunct<wchar_t>>(loc);
    g.sizes = np.grouping();
    const uint32_t c = uint32_t(np.thousands_sep());
    if (c == 0 || c > 0x10FFFF) {
        g.sizes.clear();
    } else {
        AppendUtf8(g.separator, c);
    }
    return g;
}

Grouping GroupingOfName(const std::string& name, bool& found) {
    try {
        found = true;
        return GroupingOf(std::locale(name.c_str()));
    } catch (const std::exception&) {
        // An unknown or broken locale setting: plain digits.
        found = false;
        return {};
    }
}

std::mutex& GroupingMutex() {
    static std::mutex m;
    return m;
}

// Read once; SetGroupingLocale replaces it.
Grouping& CachedGrouping() {
    static Grouping g = [] {
        bool found;
        return GroupingOfName("", found);
    }();
    return g;
}

std::string GroupDigits(const std::string& digits, const Grouping& g) {
    if (g.separator.empty() || g.sizes.empty()) return digits;
    // Group sizes count from the right; the last size repeats; a size of 0
    // or CHAR_MAX ends the grouping.
    size_t cuts[32];
    size_t ncuts = 0;
    size_t remaining = digits.size();
    size_t gi = 0;
    int size = static_cast<unsigned char>(g.sizes[0]);
    while (size > 0 && size < 127 && remaining > size_t(size) && ncuts < 32) {
        cuts[ncuts++] = size_t(size);
        remaining -= size_t(size);
        if (gi + 1 < g.sizes.size()) size = static_cast<unsigned char>(g.sizes[++gi]);
    }
    std::string out = digits.substr(0, remaining);
    size_t pos = remaining;
    for (size_t i = ncuts; i-- > 0;) {
        out += g.separator;
        out.append(digits, pos, cuts[i]);
        pos += cuts[i];
    }
    return out;
}

}  // namespace

bool SetGroupingLocale(const std::string& name) {
    bool found;
    Grouping g = GroupingOfName(name, found);
    std::lock_guard<std::mutex> lock(GroupingMutex());
    CachedGrouping() = std::move(g);
    return found;
}

std::string GroupDigitsByLocale(int64_t value) {
    const bool negative = value < 0;
    const u64 magnitude = negative ? u64(0) - u64(value) : u64(value);
    std::string digits = std::to_string(magnitude);
    {
        std::lock_guard<std::mutex> lock(GroupingMutex());
        digits = GroupDigits(digits, CachedGrouping());
    }
    return negative ? "-" + digits : digits;
}
