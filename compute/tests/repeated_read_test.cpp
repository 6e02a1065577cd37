// A date field that reads the text it read last time takes what that read
// gave (ComputeState::lastRead): every line must come out as from a state
// that never read anything, whatever changed in between (the text, the
// form, the date format, the separators, the hyphen option).
#include <random>
#include <string>

#include "compute_test_support.h"

namespace {

class RepeatedReadTest : public ComputeTest {
protected:
    void TearDown() override { ResetModuleOptions(); }
};

// The same text read again after one option changed. (The separators are
// assigned whole strings: GCC 12 warns falsely of a literal's assignment
// inlined here.)
TEST_F(RepeatedReadTest, EachOptionChangesTheReading) {
    const struct {
        const char* name;
        const char* text;
        void (*change)(ComputeOptions&);
    } rows[] = {
        {"thousands separator", "12345-06-07", [](ComputeOptions&) { strThousSep = std::string("."); }},
        {"no thousands separator", "12345-06-07", [](ComputeOptions&) { strThousSep.clear(); }},
        {"date separator", "2001.02.03", [](ComputeOptions&) { strDateSep = std::string("."); }},
        {"date format", "01-02-03", [](ComputeOptions& o) { o.dateFormat = DMY; }},
        {"Julian", "2001-02-03", [](ComputeOptions& o) { o.intFirstCal = JC; }},
        {"ISO week", "2001-02-03", [](ComputeOptions& o) { o.intFirstCal = ISO; }},
        {"day number", "2451545", [](ComputeOptions& o) { o.intFirstCal = JDN; }},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        ResetModuleOptions();
        ComputeState shared;
        ComputeOptions o;
        for (int round = 0; round < 2; ++round) {
            if (round == 1) row.change(o);
            MemoryWindow a, b;
            // A date and a difference: a lone date is not remembered.
            for (MemoryWindow* w : {&a, &b}) {
                w->field[0] = row.text;
                w->field[1] = "1";
                w->options = o;
            }
            ComputeState fresh;
            cmdCompute_Click(a, shared);
            cmdCompute_Click(b, fresh);
            EXPECT_EQ(a.output.view(), b.output.view()) << round;
            EXPECT_EQ(a.field[0].view(), b.field[0].view()) << round;
        }
    }
}

// A difference read again: after the thousands separator changed, and
// after a window that showed the record alone read it (without a
// canonical text to give back).
TEST_F(RepeatedReadTest, ADifferenceReadAgain) {
    const struct {
        const char* name;
        const char* diff;
        bool aloneFirst;
        const char* thousands;
    } rows[] = {
        {"thousands separator", "1000", false, "."},
        {"no thousands separator", "-12345", false, ""},
        {"after the record alone", "2,000", true, ","},
        {"long", "+1,234,567,890", false, ","},
        {"one digit", "7", false, ","},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        ResetModuleOptions();
        ComputeState shared;
        for (int round = 0; round < 2; ++round) {
            if (round == 1) strThousSep = row.thousands;
            MemoryWindow a, b;
            if (round == 0 && row.aloneFirst) a.LendRecord(true, false);
            for (MemoryWindow* w : {&a, &b}) {
                w->field[0] = "2001-02-03";
                w->field[1] = row.diff;
            }
            ComputeState fresh;
            cmdCompute_Click(a, shared);
            cmdCompute_Click(b, fresh);
            if (round == 0 && row.aloneFirst) continue;
            EXPECT_EQ(a.output.view(), b.output.view()) << round;
            EXPECT_EQ(a.field[1].view(), b.field[1].view()) << round;
            EXPECT_EQ(shared.lngDateDiff, fresh.lngDateDiff) << round;
        }
    }
}

TEST_F(RepeatedReadTest, LinesComeOutAsFromANewState) {
    // Texts of every length around the 8 to 16 bytes remembered, years that
    // take a thousands separator, texts that are not valid, a few repeated
    // often enough for runs of hits and runs of misses.
    const char* const dates[] = {"2000-01-01",   "2000-01-01",   "2000-01-01", "01.02.2003",   "02/01/2003",
                                 "12345-06-07",  "12345-06-07", "-44-03-15",    "2024-02-30", "123456-01-01", "7-1-1",
                                 "2024-5-17 CE", "1999-12-31x", "2000-01-01 ", "",            "1,234,567-01-01"};
    const char* const diffs[] = {"", "", "", "10", "-3", "1000", "1000", "x", "12345678901234567"};
    const char* const dateSeps[] = {"-", ".", "/"};
    const char* const thousSeps[] = {",", ".", ""};
    const CalendarKind kinds[] = {CE, CE, JC, ISO, JDN};
    std::mt19937 random(31);
    const auto pick = [&random](size_t n) { return std::uniform_int_distribution<size_t>(0, n - 1)(random); };
    ComputeState shared;
    int hits = 0;  // lines whose first date was the one before
    const char* lastFirst = dates[0];
    const char* lastSecond = dates[0];
    ComputeOptions o;
    for (int i = 0; i < 6000; ++i) {
        // The options change now and then, so that a text read again meets
        // other options too.
        switch (pick(16)) {  // one option at a time
            case 0: strDateSep = dateSeps[pick(3)]; break;
            case 1: strThousSep = thousSeps[pick(3)]; break;
            case 2: o.dateFormat = DateFormat(pick(3)); break;
            case 3: o.intHyphen = int16_t(pick(2)); break;
            case 4: o.intFirstCal = kinds[pick(5)]; break;
            case 5: o.intSecondCal = kinds[pick(5)]; break;
            default: break;
        }
        // Long runs of one first date; else each field's text of the line
        // before half of the time.
        const char* first = i % 400 < 100 ? dates[0] : pick(2) ? lastFirst : dates[pick(std::size(dates))];
        const char* diff = diffs[pick(std::size(diffs))];
        const char* second = diff[0] != '\0' ? "" : pick(2) ? lastSecond : dates[pick(std::size(dates))];
        hits += std::string_view(lastFirst) == first;
        lastFirst = first;
        if (second[0] != '\0') lastSecond = second;
        MemoryWindow a, b;
        for (MemoryWindow* w : {&a, &b}) {
            w->field[0] = first;
            w->field[1] = diff;
            w->field[2] = second;
            w->options = o;
        }
        ComputeState fresh;
        cmdCompute_Click(a, shared);
        cmdCompute_Click(b, fresh);
        SCOPED_TRACE(std::string(first) + " | " + diff + " | " + second + " sep " + strDateSep + " thousands " +
                     strThousSep);
        ASSERT_EQ(a.output.view(), b.output.view());
        for (size_t f = 0; f < 3; ++f) ASSERT_EQ(a.field[f].view(), b.field[f].view()) << f;
        ASSERT_EQ(a.messages.size(), b.messages.size());
        for (size_t m = 0; m < a.messages.size(); ++m) ASSERT_EQ(a.messages[m].text, b.messages[m].text);
    }
    EXPECT_GT(hits, 2000);
}

}  // namespace
