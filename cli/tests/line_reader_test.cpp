// The batch's line reader: lines on both sides of the bound, read from a
// file and from a pipe fed in small pieces, and what a batch writes for a
// line that is too long.
#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "cli/line_reader.h"
#include "cli/options.h"
#include "cli/run.h"

namespace {

constexpr size_t Bound = MaxBatchLine;

std::string Sevens(size_t n) { return std::string(n, '7'); }

// What Next gives, one entry a call: a line's text, or "<too long>".
const std::string TooLong = "<too long>";

std::vector<std::string> ReadAll(int fd, bool& readFailed) {
    LineReader reader(fd);
    std::vector<std::string> got;
    std::string_view line;
    for (;;) {
        const LineRead r = reader.Next(line);
        if (r == LineRead::End) break;
        got.push_back(r == LineRead::TooLong ? TooLong : std::string(line));
    }
    readFailed = reader.ReadFailed();
    return got;
}

int MemoryFileWith(const std::string& text) {
    const int fd = memfd_create("line-reader-test", 0);
    EXPECT_GE(fd, 0);
    EXPECT_EQ(write(fd, text.data(), text.size()), ssize_t(text.size()));
    lseek(fd, 0, SEEK_SET);
    return fd;
}

// Reads text from a pipe that a second thread fills in pieces of piece
// bytes, so that the reads end at other places than in a file.
std::vector<std::string> ReadThroughPipe(const std::string& text, size_t piece) {
    int p[2];
    EXPECT_EQ(pipe(p), 0);
    std::thread writer([&] {
        for (size_t at = 0; at < text.size();) {
            const ssize_t n = write(p[1], text.data() + at, std::min(piece, text.size() - at));
            if (n <= 0) break;
            at += size_t(n);
        }
        close(p[1]);
    });
    bool failed = false;
    std::vector<std::string> got = ReadAll(p[0], failed);
    writer.join();
    close(p[0]);
    EXPECT_FALSE(failed);
    return got;
}

TEST(QvxLineReader, LinesOnBothSidesOfTheBound) {
    struct Row {
        const char* name;
        std::string input;
        std::vector<std::string> lines;
    };
    std::string around;  // short lines between long ones of the bound - 2 .. + 3
    std::vector<std::string> aroundLines;
    for (size_t n = Bound - 2; n <= Bound + 3; ++n) {
        around += "a\n" + Sevens(n) + "\n";
        aroundLines.push_back("a");
        aroundLines.push_back(n <= Bound ? Sevens(n) : TooLong);
    }
    std::string many;  // short lines across many reads
    for (int i = 0; i < 30000; ++i) many += "2024-05-17\t\t\n";
    const Row rows[] = {
        {"empty input", "", {}},
        {"empty lines", "\n\n", {"", ""}},
        {"last line without LF", "a\nbc", {"a", "bc"}},
        {"line of the bound", Sevens(Bound) + "\nx\n", {Sevens(Bound), "x"}},
        {"one byte over the bound", Sevens(Bound + 1) + "\nx\n", {TooLong, "x"}},
        {"line of the bound without LF", "x\n" + Sevens(Bound), {"x", Sevens(Bound)}},
        {"one over the bound without LF", "x\n" + Sevens(Bound + 1), {"x", TooLong}},
        {"twice the bound", Sevens(2 * Bound) + "\nx", {TooLong, "x"}},
        {"LF just past twice the bound", Sevens(2 * Bound + 1) + "\n\n", {TooLong, ""}},
        {"three megabytes", Sevens(3'000'000) + "\nx\n", {TooLong, "x"}},
        {"two long lines in a row",
         Sevens(Bound + 9) + "\n" + Sevens(Bound * 5) + "\nx\n",
         {TooLong, TooLong, "x"}},
        {"the CR of CR LF is part of the line",
         Sevens(Bound - 1) + "\r\n" + Sevens(Bound) + "\r\n",
         {Sevens(Bound - 1) + "\r", TooLong}},
        {"long and short lines by turns", around, aroundLines},
        {"many short lines", many, std::vector<std::string>(30000, "2024-05-17\t\t")},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const int fd = MemoryFileWith(row.input);
        bool failed = true;
        EXPECT_EQ(ReadAll(fd, failed), row.lines);
        EXPECT_FALSE(failed);
        close(fd);
        for (size_t piece : {size_t(1) << 20, size_t(4093), size_t(65537)}) {
            SCOPED_TRACE("pipe, pieces of " + std::to_string(piece));
            EXPECT_EQ(ReadThroughPipe(row.input, piece), row.lines);
        }
    }
}

// A line as BlockLines gives it: its text, or "<too long>", and the places
// of its first three TABs (its length for each it lacks).
struct BlockLine {
    std::string text;
    size_t tabs[3];
    bool operator==(const BlockLine&) const = default;
};

std::ostream& operator<<(std::ostream& os, const BlockLine& l) {
    return os << testing::PrintToString(l.text) << " tabs " << l.tabs[0] << " " << l.tabs[1] << " "
              << l.tabs[2];
}

std::vector<BlockLine> PlainSplit(const std::string& bytes) {
    std::vector<BlockLine> lines;
    for (size_t at = 0; at < bytes.size();) {
        const size_t lf = std::min(bytes.find('\n', at), bytes.size());
        BlockLine l{bytes.substr(at, lf - at), {}};
        size_t tab = 0;
        for (size_t& t : l.tabs) {
            tab = std::min(l.text.find('\t', tab), l.text.size());
            t = tab++;
        }
        if (l.text.size() > Bound) l = {TooLong, {0, 0, 0}};
        lines.push_back(l);
        at = lf + 1;
    }
    return lines;
}

// The lines of a block holding bytes at the start of its buffer, the rest of
// which holds LFs and TABs that must not count.
std::vector<BlockLine> BlockSplit(const std::string& bytes) {
    LineBlock block;
    EXPECT_LE(bytes.size(), BlockCapacity);
    for (size_t i = 0; i < BlockCapacity; ++i) block.bytes[i] = i % 2 ? '\n' : '\t';
    std::copy(bytes.begin(), bytes.end(), block.bytes.get());
    block.size = bytes.size();
    std::vector<BlockLine> lines;
    BlockLines withTabs(block);
    BlockLines plain(block);
    std::string_view line;
    LineTabs tabs;
    for (LineRead r; (r = withTabs.Next(line, tabs)) != LineRead::End;) {
        if (r == LineRead::TooLong) {
            lines.push_back({TooLong, {0, 0, 0}});
        } else {
            lines.push_back({std::string(line), {tabs.first, tabs.second, tabs.third}});
        }
        // The lines without their TABs are the same.
        std::string_view same;
        EXPECT_EQ(plain.Next(same), r);
        if (r == LineRead::Line) {
            EXPECT_EQ(same, line);
        }
    }
    EXPECT_EQ(plain.Next(line), LineRead::End);
    return lines;
}

TEST(QvxBlockLines, LinesAndTabsAtEveryPlaceAgainstTheBlockEnd) {
    struct Row {
        std::string name;
        std::string bytes;
    };
    std::vector<Row> rows = {
        {"15 bytes at the block end", Sevens(15)},
        {"16 bytes at the block end", Sevens(16)},
        {"17 bytes at the block end", Sevens(17)},
        {"LF as the 16th byte, the last", Sevens(15) + "\n"},
        {"LF as the 17th byte, the last", Sevens(16) + "\n"},
        {"LF as the 18th byte, the last", Sevens(17) + "\n"},
        {"TAB as the last byte", "2024-05-17\t"},
        {"TAB as the 16th byte, the last", Sevens(15) + "\t"},
        {"TAB as the 17th byte, the last", Sevens(16) + "\t"},
        {"TABs on both sides of 16 bytes", Sevens(15) + "\t\t" + Sevens(3) + "\n"},
        {"the third TAB in the third 16 bytes", "\t" + Sevens(20) + "\t" + Sevens(20) + "\t\n"},
        {"four TABs in four 16 bytes", "\t" + Sevens(16) + "\t" + Sevens(16) + "\t" + Sevens(16) + "\t\n"},
        {"sixteen TABs", std::string(16, '\t') + "\n" + std::string(17, '\t')},
        {"CR as the 16th byte, LF the 17th", Sevens(15) + "\r\n" + Sevens(3)},
        {"empty lines", "\n\n\n"},
        {"a line of the bound", Sevens(Bound) + "\n\t\n"},
        {"a line over the bound with TABs", std::string(Bound + 1, '\t') + "\nx\ty"},
    };
    // Every length up to 50 of bytes drawn from few, so that LF, TAB and CR
    // fall on every place of the 16 bytes and the block ends on each.
    std::mt19937 random(3);
    for (size_t n = 0; n <= 50; ++n) {
        for (int round = 0; round < 40; ++round) {
            std::string bytes(n, 'x');
            for (char& c : bytes) c = "\n\t\rx7"[random() % (n < 20 ? 5 : 4 + round % 2)];
            rows.push_back({"drawn, " + std::to_string(n) + " bytes", bytes});
        }
    }
    // A block that fills its buffer: the last line ends where it does.
    const std::string unit = "2024-05-17\t\t\n";
    for (const std::string& last : {Sevens(15), Sevens(16), Sevens(17), Sevens(16) + "\n", Sevens(16) + "\t",
                                    std::string("\t\t2024-05-17\r\n"), std::string("\n")}) {
        const size_t units = (BlockCapacity - last.size()) / unit.size();
        std::string bytes(BlockCapacity - last.size() - units * unit.size(), '\n');
        for (size_t i = 0; i < units; ++i) bytes += unit;
        bytes += last;
        rows.push_back({"a full buffer ending in " + testing::PrintToString(last), bytes});
    }
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name + ": " + testing::PrintToString(row.bytes.substr(0, 60)));
        EXPECT_EQ(BlockSplit(row.bytes), PlainSplit(row.bytes));
    }
}

TEST(QvxLineReader, FailedReadEndsTheLines) {
    const int fd = open("/", O_RDONLY | O_DIRECTORY);  // read() fails with EISDIR
    ASSERT_GE(fd, 0);
    bool failed = false;
    EXPECT_TRUE(ReadAll(fd, failed).empty());
    EXPECT_TRUE(failed);
    close(fd);
}

std::string Contents(int fd) {
    std::string text(size_t(lseek(fd, 0, SEEK_END)), '\0');
    EXPECT_EQ(pread(fd, text.data(), text.size(), 0), ssize_t(text.size()));
    return text;
}

TEST(QvxBatchLongLine, OneErrorLineInItsPlaceAndTheNextLineComputed) {
    QvxOptions options;
    options.today = "2024-05-17";
    std::string error;
    ASSERT_TRUE(InitQvx(options, error)) << error;
    const std::string tooLong = "error: The line is too long: a line holds at most 65536 bytes.\n";
    const std::string notValid =
        "error: First date is not valid in specified calendar using specified date format.\n";
    const std::string friday = "2024-05-17 CE, Friday\n";
    struct Row {
        const char* name;
        std::string input;
        std::string out;
        int tooLongMessages;  // on standard error
    };
    const Row rows[] = {
        {"a line of the bound is computed", Sevens(Bound) + "\n2024-05-17\n", notValid + friday, 0},
        {"one byte more is too long", "2024-05-17\n" + Sevens(Bound + 1) + "\n2024-05-17\n",
         friday + tooLong + friday, 1},
        {"a long line of fields", std::string(Bound, '\t') + "\t\n2024-05-17\n", tooLong + friday, 1},
        {"too long at the end without LF", "2024-05-17\n" + Sevens(5 * Bound), friday + tooLong, 1},
        {"one after the other", Sevens(Bound * 3) + "\n" + Sevens(Bound * 2) + "\n", tooLong + tooLong, 2},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const int in = MemoryFileWith(row.input);
        const int out = memfd_create("out", 0);
        const int err = memfd_create("err", 0);
        EXPECT_EQ(RunBatch(options, in, out, err), 1);
        EXPECT_EQ(Contents(out), row.out);
        const std::string errText = Contents(err);
        int messages = 0;
        for (size_t at = errText.find("qvx: The line is too long"); at != std::string::npos;
             at = errText.find("qvx: The line is too long", at + 1))
            ++messages;
        EXPECT_EQ(messages, row.tooLongMessages) << errText;
        for (int fd : {in, out, err}) close(fd);
    }
}

// Spaces around the fields move their TABs and the line's end to every
// place of the sixteen bytes the batch reads at a time; Compute trims them,
// so each line is answered as it is without them.
TEST(QvxBatchFields, FieldsAtEveryPlaceAnsweredAsWithoutSpaces) {
    QvxOptions options;
    options.today = "2024-05-17";
    std::string error;
    ASSERT_TRUE(InitQvx(options, error)) << error;
    const std::vector<std::string> lines[] = {
        {"2024-05-17", "", ""},
        {"2024-01-01", "10"},
        {"", "10", "2024-01-11"},
        {"2024-01-01", "", "2024-12-31"},
        {"2024-01-01", "10", "2024-01-11"},  // all three: the field to clear is asked
        {"a", "b", "c", "d"},                // a fourth field
        {"2024-02-30"},                      // a message
        {""},
    };
    std::string padded, plain;
    for (const std::vector<std::string>& fields : lines) {
        for (size_t pad = 0; pad <= 40; ++pad) {
            for (const char* end : {"\n", "\r\n"}) {
                for (size_t i = 0; i < fields.size(); ++i) {
                    const char* tab = i + 1 < fields.size() ? "\t" : "";
                    padded += std::string(i == 0 ? pad : (pad * 7 + i) % 19, ' ') + fields[i] +
                              std::string((pad * 3 + i) % 5, ' ') + tab;
                    plain += fields[i] + tab;
                }
                padded += end;
                plain += end;
            }
        }
    }
    const auto run = [&options](const std::string& input, std::string& out, std::string& err) {
        const int in = MemoryFileWith(input);
        const int outFd = memfd_create("out", 0);
        const int errFd = memfd_create("err", 0);
        const int status = RunBatch(options, in, outFd, errFd);
        out = Contents(outFd);
        err = Contents(errFd);
        for (int fd : {in, outFd, errFd}) close(fd);
        return status;
    };
    std::string paddedOut, paddedErr, plainOut, plainErr;
    EXPECT_EQ(run(padded, paddedOut, paddedErr), run(plain, plainOut, plainErr));
    EXPECT_EQ(paddedOut, plainOut);
    EXPECT_EQ(paddedErr, plainErr);
    EXPECT_EQ(std::count(plainOut.begin(), plainOut.end(), '\n'),
              std::count(plain.begin(), plain.end(), '\n'));
}

}  // namespace

namespace {

// Whether more input is at hand after each block: what decides whether a
// batch starts another thread.
TEST(BlockReader, MoreAtHandAfterEachBlock) {
    const struct {
        const char* name;
        std::string input;
        std::vector<bool> more;  // after each block
    } rows[] = {
        {"a few short lines", "2024-05-17\t\t\n2024-05-18\t\t\n", {false}},
        // Each read fills its 32 KiB but the last; seven-byte lines.
        {"three reads of lines", Sevens(BlockReadSize * 5 / 2 / 8 * 8), {true, true, false}},
        // More than a block's lines in one read: the rest is held.
        {"many empty lines", std::string(MaxBlockLines + 10, '\n'), {true, false}},
        // One full read of eight blocks' lines, and no more input: the last
        // block ends what was at hand.
        {"a full read of empty lines",
         std::string(BlockReadSize, '\n'),
         {true, true, true, true, true, true, true, false}},
        // A line too long to be held: read past up to its LF by full reads,
        // the last of which ends at the LF; then two short lines.
        {"a line too long", Sevens(3 * Bound) + "\n1\n2\n", {true, false}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        std::string input = row.input;
        if (row.name == std::string("three reads of lines"))
            for (size_t i = 7; i < input.size(); i += 8) input[i] = '\n';
        const int fd = MemoryFileWith(input);
        BlockReader reader(fd);
        LineBlock block;
        std::vector<bool> more;
        while (reader.Next(block)) more.push_back(reader.MoreAtHand());
        EXPECT_EQ(more, row.more);
        close(fd);
    }
}

}  // namespace
