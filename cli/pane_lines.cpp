#include "cli/pane_lines.h"

#include <cstdint>
#include <cstring>

#include "cli/byte_scan.h"

namespace {

// Whether the two bytes at p are CR LF, compared at once.
bool IsCrLf(const char* p) {
    uint16_t two, crLf;
    std::memcpy(&two, p, 2);
    std::memcpy(&crLf, "\r\n", 2);
    return two == crLf;
}

}  // namespace

void EndPaneLineSlowly(TextBuffer& out, size_t start) {
    const size_t n = out.size();
    size_t kept = start;
    for (size_t i = start; i < n; ++i)
        if (out[i] != '\r' && out[i] != '\n') out[kept++] = out[i];
    out.erase(kept);
    out.push_back('\n');
}

bool EndPaneLine(TextBuffer& out, size_t start) {
    const size_t n = out.size();
    if (n - start >= 2 && IsCrLf(out.data() + n - 2)) {
        out.erase(n - 1);  // first: after the store of a char the size would be read again
        out[n - 2] = '\n';
        return true;
    }
    EndPaneLineSlowly(out, start);
    return false;
}

void CheckPaneLines(TextBuffer& out, size_t base, size_t lines, const std::vector<QuickLine>& quick) {
    if (quick.empty() || CountBytesBelow14(out.data() + base, out.size() - base) == lines) return;
    // Bytes are only left out, so the lines move down in place.
    const size_t n = out.size();
    size_t kept = quick.front().begin;
    size_t i = kept;
    for (const QuickLine& q : quick) {
        for (; i < q.begin; ++i) out[kept++] = out[i];  // the lines between, as they are
        for (; i + 1 < q.end; ++i)
            if (out[i] != '\r' && out[i] != '\n') out[kept++] = out[i];
        out[kept++] = '\n';
        i = q.end;
    }
    for (; i < n; ++i) out[kept++] = out[i];
    out.erase(kept);
}
