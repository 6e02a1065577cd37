// The batch's line reader: lines on both sides of the bound, read from a
// file and from a pipe fed in small pieces, and what a batch writes for a
// line that is too long.
#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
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

}  // namespace
