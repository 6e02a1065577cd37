// qvx --month: the month page as the month display copies it, and the
// refusals of bad arguments.
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "calendar/date_record.h"
#include "monthpage/month_page.h"
#include "text/program_text.h"
#include "text/translation.h"

// Starts the built program as a child with --month and compares its output with pages that the
// test process makes itself. Qvx spawns the child, drains one pipe for each output stream and
// returns the exit status with both texts. MonthCommandTest loads the program texts, translations
// and calendar tables once; its Page helper needs them and gives the expected text by calling the
// month page functions directly. One test compares with written-out text, one with Page over many
// options, and one expects a status and part of a message for arguments that are refused.
extern char** environ;

namespace {

// The status stays -1 unless the child was started and ended by exiting, so a failed spawn or a
// death by signal matches none of the expected statuses.
struct QvxRun {
    int status = -1;
    std::string out;
    std::string err;
};

// Reads until the other side has closed the pipe (read gives 0) or a read fails, then closes fd
// itself; the caller must not close it again.
std::string ReadAll(int fd) {
    std::string text;
    char buffer[4096];
    for (ssize_t n; (n = read(fd, buffer, sizeof buffer)) > 0;) text.append(buffer, size_t(n));
    close(fd);
    return text;
}

// args is taken by value because the program name and --month are put in front of it and argv then
// points into its strings.
QvxRun Qvx(std::vector<std::string> args) {
    args.insert(args.begin(), {QVX_BINARY, "--month"});
    std::vector<char*> argv;
    // The pointers stay good only while args is left alone, so this comes after the insert.
    // posix_spawn needs the null pointer at the end to know where the list stops.
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    int out[2], err[2];
    EXPECT_EQ(pipe(out), 0);
    EXPECT_EQ(pipe(err), 0);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The child gets the write ends as its descriptors 1 and 2. Its copies of the read ends are
    // closed, as only the parent reads.
    posix_spawn_file_actions_adddup2(&actions, out[1], 1);
    posix_spawn_file_actions_adddup2(&actions, err[1], 2);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    posix_spawn_file_actions_addclose(&actions, err[0]);
    pid_t pid = 0;
    QvxRun run;
    const int spawned = posix_spawn(&pid, QVX_BINARY, &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // The parent must give up its own write ends before it reads. While one stays open, read never
    // reports the end of the pipe and ReadAll would wait for ever.
    close(out[1]);
    close(err[1]);
    EXPECT_EQ(spawned, 0);
    run.out = ReadAll(out[0]);
    run.err = ReadAll(err[0]);
    int status = 0;
    // A nonzero result of posix_spawn means there is no child to wait for, so waitpid is called
    // only after a spawn that worked.
    if (spawned == 0 && waitpid(pid, &status, 0) == pid && WIFEXITED(status))
        run.status = WEXITSTATUS(status);
    return run;
}

class MonthCommandTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        ASSERT_GT(LoadProgramText("qvx.dat"), 0);
        FillTranslationTable();
        InitCalendarTables();
    }
    // The text the month display would copy.
    static std::string Page(int32_t year, int16_t month, bool julian, bool monday, bool iso, bool digit,
                            int16_t language) {
        intTextLanguage = language;
        const MonthGrid g = BuildMonthGrid(year, month, julian, monday, language);
        return MonthClipboardText(MonthTitleLine(month, std::to_string(year), julian, language), g.text, iso,
                                  GetProgramText(13),
                                  iso ? IsoWeekDatesText(g.firstCellJdn, g.rows, digit, language) : "");
    }
};

TEST_F(MonthCommandTest, PrintsTheClipboardText) {
    // 1 November 2005 is a Tuesday, so with Monday first the grid begins at 31 October and its
    // five rows end at 4 December.
    const QvxRun r = Qvx({"2005", "11", "--monday"});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out,
              "November 2005 (Common Era Calendar)\r\n\r\n"
              " Mon  Tue  Wed  Thu  Fri  Sat  Sun \r\n"
              "  31    1    2    3    4    5    6  \r\n"
              "   7    8    9   10   11   12   13  \r\n"
              "  14   15   16   17   18   19   20  \r\n"
              "  21   22   23   24   25   26   27  \r\n"
              "  28   29   30    1    2    3    4  ");
    EXPECT_EQ(r.err, "");

    const QvxRun iso = Qvx({"2005", "11", "--monday", "--iso"});
    EXPECT_EQ(iso.status, 0) << iso.err;
    // Looks only at what --iso adds after the length of the plain page. Monday 31 October 2005 is
    // day 1 of ISO week 44, and the year is cut to its last digit, hence 5-W44-1.
    EXPECT_EQ(iso.out.substr(r.out.size()),
              "\r\n\r\nISO week dates\r\n\r\n"
              "Monday   Tuesday  Wednesda Thursday Friday   Saturday Sunday\r\n"
              "5-W44-1  5-W44-2  5-W44-3  5-W44-4  5-W44-5  5-W44-6  5-W44-7\r\n"
              "5-W45-1  5-W45-2  5-W45-3  5-W45-4  5-W45-5  5-W45-6  5-W45-7\r\n"
              "5-W46-1  5-W46-2  5-W46-3  5-W46-4  5-W46-5  5-W46-6  5-W46-7\r\n"
              "5-W47-1  5-W47-2  5-W47-3  5-W47-4  5-W47-5  5-W47-6  5-W47-7\r\n"
              "5-W48-1  5-W48-2  5-W48-3  5-W48-4  5-W48-5  5-W48-6  5-W48-7");
}

TEST_F(MonthCommandTest, OptionsAndLanguages) {
    struct Row {
        // The rows also put options before the year and month, give a negative year and write
        // --lang both with a space and with an equals sign.
        std::vector<std::string> args;
        int32_t year;
        int16_t month;
        // digit is true unless the row passes --no-year-digit, so it is the opposite of the
        // option.
        bool julian, monday, iso, digit;
        // 0 goes with no --lang, 1 with de and 2 with es.
        int16_t language;
    } rows[] = {
        {{"2009", "2"}, 2009, 2, false, false, false, true, 0},
        {{"2005", "11", "--julian", "--monday"}, 2005, 11, true, true, false, true, 0},
        {{"--julian", "-44", "3"}, -44, 3, true, false, false, true, 0},
        {{"2008", "12", "--monday", "--iso", "--no-year-digit"}, 2008, 12, false, true, true, false, 0},
        {{"2010", "1", "--monday", "--iso", "--lang", "de"}, 2010, 1, false, true, true, true, 1},
        {{"2010", "1", "--lang=de", "--julian"}, 2010, 1, true, false, false, true, 1},
        {{"2010", "5", "--monday", "--iso", "--lang", "es"}, 2010, 5, false, true, true, true, 2},
        // The months at the ends of the day count, their cells beyond the limits blank.
        {{"5744800", "1"}, 5744800, 1, false, false, false, true, 0},
        {{"5744892", "8", "--monday", "--iso"}, 5744892, 8, false, true, true, true, 0},
        {{"-5754317", "3"}, -5754317, 3, false, false, false, true, 0},
        {{"5744774", "8", "--julian"}, 5744774, 8, true, false, false, true, 0},
        {{"-5754199", "5", "--julian", "--monday"}, -5754199, 5, true, true, false, true, 0},
    };
    for (const Row& row : rows) {
        std::string name;
        for (const std::string& a : row.args) name += a + " ";
        SCOPED_TRACE(name);
        const QvxRun r = Qvx(row.args);
        EXPECT_EQ(r.status, 0) << r.err;
        // The expected page comes from the same functions for each row, so this proves that the
        // arguments reach them correctly, not that the page itself is right.
        EXPECT_EQ(r.out, Page(row.year, row.month, row.julian, row.monday, row.iso, row.digit, row.language));
    }
    // Written-out German text, so that a mistake shared by the program and Page would still show.
    // The first 37 characters are the title of 33 and two CR LF pairs.
    const QvxRun de = Qvx({"2010", "1", "--monday", "--iso", "--lang", "de"});
    EXPECT_EQ(de.out.substr(0, 37), "Januar 2010 (Common Era Kalender)\r\n\r\n");
    EXPECT_NE(de.out.find("\r\n\r\nISO-Wochendaten\r\n\r\nMontag   Dienstag"), std::string::npos);
}

TEST_F(MonthCommandTest, BadArgumentsAreRefused) {
    struct Row {
        std::vector<std::string> args;
        // 1 is for a year, or a year with its month, that cannot be used; 2 is for wrong usage, a
        // month outside 1 to 12 included.
        int status;
        // The year limits are checked one month past those accepted above: 5744892 takes month 8
        // but not 9, and -5754317 takes month 3 but not 2. The Julian limits differ, so 5744800 is
        // refused only with --julian.
        const char* message;
    } rows[] = {
        {{"abc", "11"}, 1, "Please specify year"},
        {{"9999999", "11"}, 1, "Please specify year"},
        {{"5744892", "9"}, 1, "Please specify year: \"5744892\""},
        {{"-5754317", "2"}, 1, "Please specify year"},
        {{"5744774", "9", "--julian"}, 1, "Please specify year"},
        {{"-5754199", "4", "--julian"}, 1, "Please specify year"},
        {{"5744800", "1", "--julian"}, 1, "Please specify year"},
        {{"2005.5", "11"}, 1, "Please specify year"},
        {{"2005", "13"}, 2, "the month is 1 to 12"},
        {{"2005", "0"}, 2, "the month is 1 to 12"},
        {{"2005"}, 2, "needs a year and a month"},
        {{"2005", "11", "12"}, 2, "unexpected argument"},
        {{"2005", "11", "--iso"}, 2, "--iso needs"},
        {{"2005", "11", "--iso", "--monday", "--julian"}, 2, "--iso needs"},
        {{"2005", "11", "--lang", "fr"}, 2, "bad value for --lang"},
        {{"2005", "11", "--lang"}, 2, "--lang needs"},
        {{"2005", "11", "--weekly"}, 2, "unknown option --weekly"},
    };
    for (const Row& row : rows) {
        std::string name;
        for (const std::string& a : row.args) name += a + " ";
        SCOPED_TRACE(name);
        const QvxRun r = Qvx(row.args);
        EXPECT_EQ(r.status, row.status);
        EXPECT_EQ(r.out, "");
        // Searches for a part of the message, as the rows leave out what stands around it.
        // Standard output must be empty, so no half page is printed before a refusal.
        EXPECT_NE(r.err.find(row.message), std::string::npos) << r.err;
    }
}

}  // namespace
