// The pane and field buffer against std::string: the short copies of every
// length around their cases, the long ones, appends of its own bytes, and
// text written in place; and the pane Compute writes in place.
#include "compute/text_buffer.h"

#include "compute_test_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

std::string Letters(size_t n, char first) {
    std::string s(n, ' ');
    for (size_t i = 0; i < n; ++i) s[i] = char(first + i % 26);
    return s;
}

TEST(TextBuffer, AppendsOfEveryShortAndLongLengthAreTheText) {
    for (size_t start = 0; start < 70; start += 7) {
        for (size_t n = 0; n <= 40; ++n) {
            TextBuffer b;
            std::string s = Letters(start, 'a');
            b.append(s);
            const std::string more = Letters(n, 'A');
            b.append(more);
            s += more;
            ASSERT_EQ(b.view(), s) << start << " + " << n;
        }
    }
}

TEST(TextBuffer, AppendOfItsOwnBytesSurvivesGrowing) {
    for (size_t n = 1; n <= 200; n += 13) {
        TextBuffer b(Letters(n, 'a'));
        const std::string expected = Letters(n, 'a') + Letters(n, 'a');
        b.append(b.view());
        ASSERT_EQ(b.view(), expected) << n;
    }
}

TEST(TextBuffer, TextWrittenInPlaceIsKeptAsFarAsAsked) {
    struct Case {
        size_t before, room, kept;
    };
    const Case cases[] = {{0, 64, 10}, {0, 64, 0}, {0, 64, 64}, {63, 64, 12}, {64, 1, 1}, {100, 500, 499}};
    for (const Case& c : cases) {
        TextBuffer b(Letters(c.before, 'a'));
        char* to = b.Room(c.room);
        const std::string written = Letters(c.room, 'A');
        for (size_t i = 0; i < c.room; ++i) to[i] = written[i];
        b.Keep(c.kept);
        ASSERT_EQ(b.view(), Letters(c.before, 'a') + written.substr(0, c.kept)) << c.before << " " << c.room;
        b.append("!");
        ASSERT_EQ(b.back(), '!');
    }
}

}  // namespace

// Compute writes the same lines into a memory window's pane in place (the
// state holding the pane, as qvx's batch does) as through AppendOutput,
// and a copy of the window has a pane of its own.
TEST_F(ComputeTest, ThePaneWrittenInPlaceGetsTheSameLines) {
    const char* const rows[][3] = {{"2024-05-17", "", ""},
                                   {"2024-05-17", "", "2025-06-30"},
                                   {"2024-05-17", "-10", ""},
                                   {"", "400", "2024-05-17"}};
    MemoryWindow through, inPlace;
    ComputeState s, t;
    t.pane = &inPlace.output;
    for (const auto& row : rows) {
        for (MemoryWindow* w : {&through, &inPlace})
            for (size_t i = 0; i < 3; ++i) w->field[i] = row[i];
        cmdCompute_Click(through, s);
        cmdCompute_Click(inPlace, t);
    }
    EXPECT_EQ(inPlace.output.view(), through.output.view());
    EXPECT_EQ(inPlace.insertionPoint, through.insertionPoint);
    EXPECT_EQ(std::count(through.output.view().begin(), through.output.view().end(), '\n'), 4);

    MemoryWindow copy = through;
    copy.field[0] = "2024-05-18";
    copy.field[1] = "";
    copy.field[2] = "";
    ComputeState u;
    cmdCompute_Click(copy, u);
    EXPECT_EQ(copy.output.view(), std::string(through.output.view()) + "2024-05-18 CE, Saturday\r\n");
    EXPECT_EQ(copy.insertionPoint, int64_t(copy.output.size()) - 1);
}
