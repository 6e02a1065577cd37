// qvx --batch on several threads: the same output and exit status as on
// one for every kind of input, read from a file or from a pipe in small
// pieces; and a line written into a pipe is answered before the input
// ends, whatever the number of jobs.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "cli/days_off_option.h"
#include "cli/line_reader.h"
#include "cli/options.h"
#include "cli/run.h"

namespace {

struct Outcome {
    int status = -1;
    std::string out;
    std::string err;
    bool operator==(const Outcome&) const = default;
};

std::string Contents(int fd) {
    std::string text(size_t(lseek(fd, 0, SEEK_END)), '\0');
    EXPECT_EQ(pread(fd, text.data(), text.size(), 0), ssize_t(text.size()));
    return text;
}

// A batch of input, read from a file, or from a pipe that a thread fills
// in pieces of piece bytes (0: a file).
Outcome Batch(const QvxOptions& options, const std::string& input, size_t piece) {
    const int out = memfd_create("out", 0);
    const int err = memfd_create("err", 0);
    Outcome o;
    if (piece == 0) {
        const int in = memfd_create("in", 0);
        EXPECT_EQ(write(in, input.data(), input.size()), ssize_t(input.size()));
        lseek(in, 0, SEEK_SET);
        o.status = RunBatch(options, in, out, err);
        close(in);
    } else {
        int p[2];
        EXPECT_EQ(pipe(p), 0);
        std::thread writer([&] {
            for (size_t at = 0; at < input.size();) {
                const ssize_t n = write(p[1], input.data() + at, std::min(piece, input.size() - at));
                if (n <= 0) break;
                at += size_t(n);
            }
            close(p[1]);
        });
        o.status = RunBatch(options, p[0], out, err);
        writer.join();
        close(p[0]);
    }
    o.out = Contents(out);
    o.err = Contents(err);
    close(out);
    close(err);
    return o;
}

std::string Repeated(const std::string& lines, int times) {
    std::string all;
    for (int i = 0; i < times; ++i) all += lines;
    return all;
}

TEST(QvxBatchJobs, OutputAndStatusAreThoseOfOneJob) {
    QvxOptions base;
    base.today = "2024-05-17";
    std::string error;
    ASSERT_TRUE(InitQvx(base, error)) << error;

    const std::string mixed =
        "2024-05-17\t\t\n"
        "2024-01-01\t10\n"
        "\t10\t2024-01-11\r\n"
        "\t10\t2024-W02-4\r\n"
        "2024-02-30\n"
        "\t5\n"
        "\n"
        "1000\t\t\n"
        "a\tb\tc\td\n"
        "2024-01-01\t\t2024-12-31\n";
    std::string binary;
    for (int c = 0; c < 256; ++c) binary += std::string(7, char(c)) + "\t" + char(c) + "\n";
    const std::string tooLong(MaxBatchLine + 1, '7');
    std::string longAndShort;  // long lines between short ones, across reads and blocks
    for (size_t n = MaxBatchLine - 2; n <= MaxBatchLine + 2; ++n)
        longAndShort += "2024-05-17\n" + std::string(n, '7') + "\n";
    const struct {
        const char* name;
        std::string input;
    } inputs[] = {
        {"empty input", ""},
        {"empty lines", "\n\n\n"},
        {"mixed lines", mixed},
        {"mixed lines, last without line end", mixed + "2024-01-01\t\t2024-12-31"},
        {"CR LF lines", Repeated("2024-05-17\t\t\r\n\t\t2024-W20-5\r\n", 3000)},
        {"binary", binary + std::string("\0\x01\xff\t\x80", 5)},
        {"too long lines", tooLong + "\n2024-05-17\n" + tooLong + tooLong + "\n" + tooLong},
        {"long and short lines", longAndShort},
        {"many mixed lines", Repeated(mixed, 2000)},
        {"many empty lines", std::string(3 * MaxBlockLines + 7, '\n')},
        {"many lines without a last line end", Repeated("2024-05-17\t\t\n", 9000) + "2024-05-17"},
    };
    QvxOptions iso = base;
    iso.compute.intSecondCal = ISO;
    QvxOptions months = base;
    months.months = true;
    months.compute.language = 1;
    // Days off, shared by the threads: a holiday file and no weekend days.
    char holidayPath[] = "/tmp/qvx_jobs_holidays_XXXXXX";
    const int holidayFd = mkstemp(holidayPath);
    ASSERT_GE(holidayFd, 0);
    const std::string holidays = "2024-01-01\n2024-05-17\n2024-12-25\n";
    ASSERT_EQ(write(holidayFd, holidays.data(), holidays.size()), ssize_t(holidays.size()));
    close(holidayFd);
    QvxOptions daysOff = base;
    daysOff.compute.intIncludeWeekends = 0;
    daysOff.holidayFile = holidayPath;
    std::string messages;
    ASSERT_TRUE(LoadQvxDaysOff(daysOff, messages)) << messages;
    ASSERT_NE(daysOff.compute.daysOff, nullptr);
    const struct {
        const char* name;
        QvxOptions options;
    } optionRows[] = {{"defaults", base}, {"ISO second", iso}, {"months", months}, {"days off", daysOff}};

    for (const auto& o : optionRows) {
        for (const auto& input : inputs) {
            SCOPED_TRACE(testing::Message() << o.name << ", " << input.name);
            QvxOptions one = o.options;
            one.jobs = 1;
            const Outcome reference = Batch(one, input.input, 0);
            EXPECT_EQ(reference.out.empty(), input.input.empty());
            for (const int32_t jobs : {1, 2, 3, 8}) {
                for (const size_t piece : {size_t(0), size_t(1) << 20, size_t(4093), size_t(13)}) {
                    if (piece == 13 && input.input.size() > 200'000) continue;  // slow through a pipe
                    SCOPED_TRACE(testing::Message() << jobs << " jobs, pieces of " << piece);
                    QvxOptions many = o.options;
                    many.jobs = jobs;
                    EXPECT_EQ(Batch(many, input.input, piece), reference);
                }
            }
        }
    }
    std::remove(holidayPath);
}

// A full standard output and an input that cannot be read end the same way
// on one job and on several.
TEST(QvxBatchJobs, FailedWritesAndReadsAreThoseOfOneJob) {
    QvxOptions options;
    options.today = "2024-05-17";
    std::string error;
    ASSERT_TRUE(InitQvx(options, error)) << error;
    std::string input;
    for (int i = 0; i < 20000; ++i) input += "2024-05-17\t\t\n";
    for (const int32_t jobs : {1, 3}) {
        SCOPED_TRACE(testing::Message() << jobs << " jobs");
        options.jobs = jobs;
        {
            const int in = memfd_create("in", 0);
            ASSERT_EQ(write(in, input.data(), input.size()), ssize_t(input.size()));
            lseek(in, 0, SEEK_SET);
            const int full = open("/dev/full", O_WRONLY);
            const int err = memfd_create("err", 0);
            EXPECT_EQ(RunBatch(options, in, full, err), 1);
            EXPECT_EQ(Contents(err), "qvx: cannot write standard output\n");
            for (int fd : {in, full, err}) close(fd);
        }
        {
            const int folder = open("/", O_RDONLY | O_DIRECTORY);  // read() fails
            const int out = memfd_create("out", 0);
            const int err = memfd_create("err", 0);
            EXPECT_EQ(RunBatch(options, folder, out, err), 1);
            EXPECT_EQ(Contents(out), "");
            EXPECT_EQ(Contents(err), "qvx: cannot read standard input\n");
            for (int fd : {folder, out, err}) close(fd);
        }
    }
}

// The lines of a block boundary of the reader: a block holds at most
// MaxBlockLines lines, so lines of seven bytes fill more than one block
// from one read. Each line its own day number, each answer checked against
// its own line: a line lost, doubled or moved at a boundary shows.
TEST(QvxBatchJobs, LinesAtBlockBoundaries) {
    QvxOptions options;
    options.compute.intFirstCal = JDN;
    options.compute.intSecondCal = JDN;
    std::string error;
    ASSERT_TRUE(InitQvx(options, error)) << error;
    const char* const days[7] = {"Monday", "Tuesday",  "Wednesday", "Thursday",
                                 "Friday", "Saturday", "Sunday"};
    const auto answer = [&](int32_t jdn) {  // a six-digit day number, grouped; remainder 0 is a Monday
        const std::string digits = std::to_string(jdn);
        return digits.substr(0, 3) + "," + digits.substr(3) + " JDN, " + days[jdn % 7] + "\n";
    };
    const size_t n = MaxBlockLines;
    for (const size_t count : {n - 1, n, n + 1, 2 * n, 2 * n + 1, 3 * n + 2}) {
        for (const bool lastLineEnd : {true, false}) {
            std::string input, expected;
            for (size_t i = 0; i < count; ++i) {
                const int32_t jdn = 100'000 + int32_t(i);
                input += std::to_string(jdn) + "\n";
                expected += answer(jdn);
            }
            if (!lastLineEnd) input.pop_back();
            for (const int32_t jobs : {1, 2, 3, 8}) {
                for (const size_t piece : {size_t(0), size_t(4093), size_t(1) << 20}) {
                    SCOPED_TRACE(testing::Message()
                                 << count << " lines" << (lastLineEnd ? "" : ", no last LF") << ", " << jobs
                                 << " jobs, pieces of " << piece);
                    options.jobs = jobs;
                    const Outcome o = Batch(options, input, piece);
                    EXPECT_EQ(o.status, 0);
                    EXPECT_EQ(o.err, "");
                    EXPECT_TRUE(o.out == expected)
                        << "lines: " << std::count(o.out.begin(), o.out.end(), '\n');
                }
            }
        }
    }
}

// Fills a pipe with lines until its reader goes, as an input without end
// does; but after 16 MiB (far more than a batch holds at once) it ends, so
// that a batch that goes on reading fails the test rather than hanging it.
class EndlessInput {
public:
    explicit EndlessInput(std::string line) {
        EXPECT_EQ(pipe(fds_), 0);
        writer_ = std::thread([this, line = std::move(line)] {
            std::string lines;
            while (lines.size() < 65536) lines += line;
            for (size_t written = 0; written < (size_t{16} << 20);) {
                const ssize_t n = write(fds_[1], lines.data(), lines.size());
                if (n < 0 && errno == EINTR) continue;
                if (n < 0) break;
                written += size_t(n);
            }
            close(fds_[1]);
        });
    }
    ~EndlessInput() {
        close(fds_[0]);  // the writer's next write fails
        writer_.join();
    }
    int fd() const { return fds_[0]; }

private:
    int fds_[2] = {-1, -1};
    std::thread writer_;
};

// The start of a text that may be long.
std::string Head(const std::string& text) { return text.size() <= 200 ? text : text.substr(0, 200) + "..."; }

// With SIGPIPE ignored, as job runners and "trap '' PIPE" leave it: the
// first write of standard output that fails ends the batch, however much
// input is left, with one message and nothing else on standard error.
TEST(QvxBatchJobs, TheFirstFailedWriteEndsTheBatch) {
    struct sigaction ignore {
    }, old{};
    ignore.sa_handler = SIG_IGN;
    sigaction(SIGPIPE, &ignore, &old);
    for (const int16_t language : {int16_t{0}, int16_t{1}}) {
        QvxOptions options;
        options.compute.language = language;
        std::string error;
        ASSERT_TRUE(InitQvx(options, error)) << error;
        const std::string message = language == 0
                                        ? "qvx: cannot write standard output\n"
                                        : "qvx: die Standardausgabe kann nicht geschrieben werden\n";
        for (const int32_t jobs : {1, 2, 8}) {
            // Lines that answer and lines that fail (each with a message).
            for (const char* line : {"2024-01-01\t5\t\n", "2024-01-01\tx\t\n"}) {
                SCOPED_TRACE(testing::Message() << jobs << " jobs, " << line);
                options.jobs = jobs;
                {
                    // qvx --batch | head -1
                    EndlessInput in(line);
                    int out[2];
                    ASSERT_EQ(pipe(out), 0);
                    std::thread head([fd = out[0]] {
                        char c = 0;
                        while (read(fd, &c, 1) == 1 && c != '\n') {}
                        close(fd);
                    });
                    const int err = memfd_create("err", 0);
                    EXPECT_EQ(RunBatch(options, in.fd(), out[1], err), 1);
                    head.join();
                    close(out[1]);
                    EXPECT_EQ(Head(Contents(err)), message);
                    close(err);
                }
                {
                    // qvx --batch > /dev/full
                    EndlessInput in(line);
                    const int full = open("/dev/full", O_WRONLY);
                    const int err = memfd_create("err", 0);
                    EXPECT_EQ(RunBatch(options, in.fd(), full, err), 1);
                    EXPECT_EQ(Head(Contents(err)), message);
                    close(full);
                    close(err);
                }
            }
        }
    }
    sigaction(SIGPIPE, &old, nullptr);
    QvxOptions english;
    std::string error;
    InitQvx(english, error);
}

// Reads from fd up to and including an LF, waiting at most a minute for
// each piece; "" when none comes.
std::string ReadLine(int fd) {
    std::string line;
    for (;;) {
        pollfd p{fd, POLLIN, 0};
        if (poll(&p, 1, 60'000) != 1) return "";
        char c;
        if (read(fd, &c, 1) != 1) return "";
        line += c;
        if (c == '\n') return line;
    }
}

TEST(QvxBatchJobs, ALineWrittenIntoAPipeIsAnsweredBeforeTheNextOne) {
    struct sigaction ignore {
    }, old{};
    ignore.sa_handler = SIG_IGN;
    sigaction(SIGPIPE, &ignore, &old);
    for (const char* jobs : {"1", "4"}) {
        SCOPED_TRACE(testing::Message() << "--jobs " << jobs);
        int in[2], out[2];
        ASSERT_EQ(pipe(in), 0);
        ASSERT_EQ(pipe(out), 0);
        const pid_t pid = fork();
        if (pid == 0) {
            dup2(in[0], 0);
            dup2(out[1], 1);
            for (int fd : {in[0], in[1], out[0], out[1]}) close(fd);
            execl(QVX_BINARY, QVX_BINARY, "--batch", "--jobs", jobs, "--second-cal", "ISO",
                  static_cast<char*>(nullptr));
            _exit(127);
        }
        close(in[0]);
        close(out[1]);
        // Each line is answered while the pipe stays open, as a coprocess
        // needs it.
        const struct {
            const char* line;
            const char* answer;
        } rows[] = {
            {"2024-05-17\t\t\n", "2024-05-17 CE = 2024-W20-5 ISO, Friday\n"},
            {"2024-02-30\n",
             "error: First date is not valid in specified calendar using specified date format.\n"},
            {"2024-01-01\t10\n",
             "2024-01-01 CE plus 10 days = 2024-W02-4 ISO, Thursday, excluding 1st date\n"},
        };
        for (const auto& row : rows) {
            ASSERT_EQ(write(in[1], row.line, strlen(row.line)), ssize_t(strlen(row.line)));
            EXPECT_EQ(ReadLine(out[0]), row.answer);
        }
        // Two lines written at once: both answered, in order.
        const std::string two = "2024-05-18\t\t\n2024-05-19\t\t\n";
        ASSERT_EQ(write(in[1], two.data(), two.size()), ssize_t(two.size()));
        EXPECT_EQ(ReadLine(out[0]), "2024-05-18 CE = 2024-W20-6 ISO, Saturday\n");
        EXPECT_EQ(ReadLine(out[0]), "2024-05-19 CE = 2024-W20-7 ISO, Sunday\n");
        close(in[1]);
        EXPECT_EQ(ReadLine(out[0]), "");  // the end of the output
        close(out[0]);
        int status = 0;
        ASSERT_EQ(waitpid(pid, &status, 0), pid);
        EXPECT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), 1);  // the invalid date
    }
    sigaction(SIGPIPE, &old, nullptr);
}

}  // namespace
