#include "cli/pane_lines.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The pane texts of a block written and ended as a batch ends them
// (EndPaneLine, the block checked at its end), against each text ended
// the slow way on its own.
struct Ended {
    std::string quick, slow;
};
Ended EndBoth(const std::vector<std::string>& panes) {
    TextBuffer out = "before\n";  // a block's output need not start at 0
    const size_t base = out.size();
    std::vector<QuickLine> quick;
    std::string slow = "before\n";
    for (const std::string& pane : panes) {
        const size_t begin = out.size();
        out.append(pane);
        if (EndPaneLine(out, begin)) quick.push_back({begin, out.size()});
        TextBuffer one;
        one.append(pane);
        EndPaneLineSlowly(one, 0);
        slow.append(one.view());
    }
    CheckPaneLines(out, base, panes.size(), quick);
    return {std::string(out.view()), slow};
}

TEST(QvxPaneLines, BlockCheckGivesWhatEachLineEndedSlowlyGives) {
    const std::string date = "2000-01-01 CE plus 1,000 days = 2002-09-27 CE, Friday";
    const struct {
        const char* name;
        std::vector<std::string> panes;
    } rows[] = {
        {"clean lines", {date + "\r\n", date + "\r\n", date + "\r\n"}},
        {"an LF inside a line", {date + "\r\n", "a\nb\r\n", date + "\r\n"}},
        {"a CR inside the first line", {"a\rb\r\n", date + "\r\n"}},
        {"CR LF inside the last line", {date + "\r\n", "a\r\nb\r\n"}},
        {"a line of CR LF alone", {"\r\n", date + "\r\n"}},
        {"a line of CR LF twice", {"\r\n\r\n", "x\r\n"}},
        {"a line without CR LF among others", {"a\nb", "c\r\nd\r\n", "e\r"}},
        {"a TAB and other controls kept", {"a\tb\x01\r\n", "c\x0b\x0c\r\n", "\r\n"}},
        {"only slow lines", {"a\nb", "c"}},
        {"an empty text", {"", "a\rb\r\n"}},
    };
    for (const auto& row : rows) {
        const Ended e = EndBoth(row.panes);
        EXPECT_EQ(e.quick, e.slow) << row.name;
    }
}

}  // namespace
