// End-to-end runs of the qvx binary: exit statuses, standard output and
// standard error, single computations and batches.
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "text/languages.h"
#include "text/translation.h"

namespace {

// What one run of a program left behind. RunQvx starts it at -1, a value no finished child gives,
// and then stores an exit status of 0 to 255 or 128 plus a signal number. Both texts hold the
// complete bytes written, so tests can compare line ends and stray output exactly.
struct Result {
    int status = -1;
    std::string out;
    std::string err;
};

// Reserves a name by letting mkstemp create an empty file, then returns that name with tag added.
// The tagged file itself is not created here: for tag ".in" the disk holds /tmp/qvx_cli_test_ plus
// six characters, and the caller gets that path plus ".in". There are therefore two files to
// remove once the caller has written the tagged one.
std::string TempPath(const char* tag) {
    char path[] = "/tmp/qvx_cli_test_XXXXXX";
    const int fd = mkstemp(path);
    EXPECT_GE(fd, 0);
    // The descriptor is not needed, but the empty file stays on disk so that a later mkstemp
    // cannot hand out the same name.
    close(fd);
    return std::string(path) + tag;
}

// Reads in binary mode, so a CR LF or a null byte arrives unchanged. A path that cannot be opened
// gives an empty string and no test failure, so callers have to notice a missing file by what they
// expect in the text.
std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// Runs qvx (or program) with args, input on standard input; TZ and locale
// pinned.
Result RunQvx(const std::vector<std::string>& args, const std::string& input = "",
              std::string program = QVX_BINARY) {
    // Standard input, output and error go through files instead of pipes. The parent can then
    // simply wait for the child: neither a batch input of megabytes nor a long output can fill a
    // pipe and leave both processes waiting for each other.
    const std::string inPath = TempPath(".in"), outPath = TempPath(".out"), errPath = TempPath(".err");
    {
        // The inner block ends before the fork, which closes the stream and flushes it. Without
        // that the child could read a file that is still short, and the buffered bytes would also
        // exist in both processes.
        std::ofstream in(inPath, std::ios::binary);
        in << input;
    }
    const pid_t pid = fork();
    if (pid == 0) {
        // From here to execv the code runs in the child, so the redirections do not touch the
        // test's own streams. The output files need O_CREAT because TempPath made just the
        // untagged name.
        const int in = open(inPath.c_str(), O_RDONLY);
        const int out = open(outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        const int err = open(errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        dup2(in, 0);
        dup2(out, 1);
        dup2(err, 2);
        // execv wants pointers to writable characters and a null pointer at the end. The pointers
        // lead into program, taken by value, and into copy, so both must stay alive and unchanged
        // until execv; adding to copy after this loop could move its strings and leave argv
        // dangling.
        std::vector<char*> argv;
        argv.push_back(program.data());
        std::vector<std::string> copy = args;
        for (std::string& a : copy) argv.push_back(a.data());
        argv.push_back(nullptr);
        // Set in the child alone, so the environment of the test process and of later tests stays
        // as it was.
        setenv("TZ", "Pacific/Chatham", 1);
        setenv("LC_ALL", "C", 1);
        execv(program.c_str(), argv.data());
        // Reached when execv fails. _exit leaves without running the exit handlers and stream
        // flushes inherited from the test process. The value 127 differs from the 0, 1 and 2 that
        // the tests expect, so a binary that cannot be started shows up as a wrong status.
        _exit(127);
    }
    int status = 0;
    // The output files are complete once the child has ended, so this wait has to come before they
    // are read.
    waitpid(pid, &status, 0);
    Result r;
    // A child ended by a signal is kept apart from the program's own statuses: signal 11 gives 128
    // + 11 = 139, which no expected row holds, so a crash fails the status check.
    r.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    r.out = ReadFile(outPath);
    r.err = ReadFile(errPath);
    for (const std::string& p : {inPath, outPath, errPath}) std::remove(p.c_str());
    // Cutting the tag off again, 3 characters for ".in" and 4 for ".out" and ".err", gives the
    // empty files that mkstemp created. Changing a tag means changing these lengths too.
    std::remove(inPath.substr(0, inPath.size() - 3).c_str());
    std::remove(outPath.substr(0, outPath.size() - 4).c_str());
    std::remove(errPath.substr(0, errPath.size() - 4).c_str());
    return r;
}

// Each row is a fresh process, so no row depends on another. Status 0 goes with an empty standard
// error and status 1 with a message there. An out of range result is the case that fills both
// streams: the pane text "1,000 JDN = Out of Range" with an empty line after it, and the error
// message.
TEST(QvxCli, SingleComputations) {
    // The rows with all three fields show which one gives way. With both dates the difference 5 is
    // ignored and 365 days come out. "--clear second" leaves 2024-01-01 plus 5 days, 2024-01-06;
    // "--clear first" leaves 2024-12-31 minus 5 days, 2024-12-26; "--clear cancel" prints nothing
    // and still ends with 0. A month added to 2024-01-31 stops at the last day of February,
    // 2024-02-29.
    const struct {
        std::vector<std::string> args;
        int status;
        const char* out;
        const char* err;
    } rows[] = {
        {{"--first", "2024-05-17", "--second-cal", "JDN"}, 0, "2024-05-17 CE = 2,460,448 JDN, Friday\n", ""},
        {{"--first", "2024-01-01", "--diff", "10"},
         0,
         "2024-01-01 CE plus 10 days = 2024-01-11 CE, Thursday, excluding 1st date\n",
         ""},
        {{"--first=2024-01-01", "--diff=-10", "--no-verbose"},
         0,
         "2024-01-01 CE minus 10 days = 2023-12-22 CE, Friday\n",
         ""},
        {{"--today", "2024-05-17"}, 0, "2024-05-17 CE, Friday\n", ""},
        // Century leap days: 2000 is a leap year.
        {{"--today", "2000-02-29"}, 0, "2000-02-29 CE, Tuesday\n", ""},
        {{"--today", "2400-02-29", "--second-cal", "JDN"}, 0, "2400-02-29 CE = 2,597,701 JDN, Tuesday\n", ""},
        {{"--today", "2024-05-17", "--first-cal", "iso"}, 0, "2024-W20-5 ISO = 2024-05-17 CE, Friday\n", ""},
        {{"--first", "2024-05-17", "--second-cal", "ORD", "--no-hyphen"},
         0,
         "2024-05-17 CE = 2024138, Friday\n",
         ""},
        {{"--first", "17.05.2024", "--format", "dmy", "--sep", ".", "--second-cal", "lpm"},
         0,
         "17.05.2024 CE = 2024-05-19 LPM, Friday\n",
         ""},
        {{"--first", "2460448", "--first-cal", "JDN", "--thousands", "none", "--second-cal", "JDN"},
         0,
         "2460448 JDN, Friday\n",
         ""},
        {{"--first", "2024-01-01", "--second", "2024-12-31", "--lang", "de"},
         0,
         "2024-01-01 CE bis 2024-12-31 CE = 365 Tage, ausschliesslich 1. Datum (11 Monate, 30 Tage)\n",
         ""},
        {{"--first", "2024-01-01", "--second", "2024-01-08", "--no-weekends", "--include-first"},
         0,
         "2024-01-01 CE to 2024-01-08 CE = 6 days, including 1st date, not counting weekend days\n",
         ""},
        {{"--first", "2024-01-31", "--diff", "1", "--months"},
         0,
         "2024-01-31 CE plus 1 month = 2024-02-29 CE, Thursday\n",
         ""},
        {{"--first", "2024-02-30"},
         1,
         "",
         "Error!: First date is not valid in specified calendar using specified date format.\n"},
        {{"--second", "2024-02-30", "--lang", "de"},
         1,
         "",
         "Fehler!: Zweites Datum ist in dem angegebenen Kalender (und Datumsformat) nicht zulaessig.\n"},
        {{"--first", "1000", "--first-cal", "JDN", "--second-cal", "ORD"},
         1,
         "1,000 JDN = Out of Range\n\n",
         "Error!: Result is out of range.\n"},
        {{"--diff", "5"}, 0, "", ""},
        {{"--first", "2024-01-01", "--diff", "5", "--second", "2024-12-31"},
         0,
         "2024-01-01 CE to 2024-12-31 CE = 365 days, excluding 1st date (11 months, 30 days)\n",
         ""},
        {{"--first", "2024-01-01", "--diff", "5", "--second", "2024-12-31", "--clear", "second"},
         0,
         "2024-01-01 CE plus 5 days = 2024-01-06 CE, Saturday, excluding 1st date\n",
         ""},
        {{"--first", "2024-01-01", "--diff", "5", "--second", "2024-12-31", "--clear", "first"},
         0,
         "2024-12-31 CE minus 5 days = 2024-12-26 CE, Thursday, excluding 1st date\n",
         ""},
        {{"--first", "2024-01-01", "--diff", "5", "--second", "2024-12-31", "--clear", "cancel"}, 0, "", ""},
    };
    for (const auto& r : rows) {
        // The rows have no names, so the joined arguments are what identifies a row when one of
        // the checks below fails.
        std::string name;
        for (const std::string& a : r.args) name += a + " ";
        SCOPED_TRACE(name);
        const Result result = RunQvx(r.args);
        EXPECT_EQ(result.status, r.status);
        EXPECT_EQ(result.out, r.out);
        EXPECT_EQ(result.err, r.err);
    }
}

// The world's calendars as either date's form: their anchor days, the long
// form after a result date (read back in any language), counts and moves
// across forms, and what does not exist or is refused.
TEST(QvxCli, WorldCalendarForms) {
    // Month 13 of HEB exists in a leap year alone, so 5784-13-10 is a result while 5785-13-01 is
    // refused. MAYA places carry like digits: 13.0.0.0.0 minus one day borrows through all places
    // to 12.19.19.17.19, where the second place from the right stops at 17 and the others at 19.
    // Ten days without weekends from Thursday 5785-07-01 pass two weekends, 14 days in all, and
    // end on 5785-07-15.
    const struct {
        std::vector<std::string> args;
        int status;
        const char* out;
    } rows[] = {
        {{"--first", "2024-03-20", "--second-cal", "HEB"}, 0,
         "2024-03-20 CE = 5784-13-10 HEB (10 Adar II 5784), Wednesday\n"},
        {{"--first", "2024-07-08", "--second-cal", "ISL"}, 0,
         "2024-07-08 CE = 1446-01-01 ISL (1 Muharram 1446), Monday\n"},
        {{"--first", "2025-03-21", "--second-cal", "PER"}, 0,
         "2025-03-21 CE = 1404-01-01 PER (1 Farvardin 1404), Friday\n"},
        {{"--first", "2024-09-11", "--second-cal", "COP"}, 0,
         "2024-09-11 CE = 1741-01-01 COP (1 Thout 1741), Wednesday\n"},
        {{"--first", "2024-09-11", "--second-cal", "ETH", "--lang", "es"}, 0,
         "2024-09-11 CE = 2017-01-01 ETH (1 de meskerem de 2017), mi\xc3\xa9rcoles\n"},
        {{"--first", "2012-12-21", "--second-cal", "MAYA", "--no-verbose"}, 0, "2012-12-21 CE = 13.0.0.0.0 MAYA, Friday\n"},
        {{"--first", "1. Tischri 5785", "--first-cal", "heb", "--second-cal", "JDN"}, 0,
         "5785-07-01 HEB = 2,460,587 JDN, Thursday\n"},
        {{"--first", "-3760-07-01 HEB", "--first-cal", "HEB"}, 0, "-3760-07-01 HEB = -7521-08-12 CE, Saturday\n"},
        {{"--first", "-1.19.19.17.19", "--first-cal", "MAYA", "--second-cal", "JDN"}, 0,
         "-1.19.19.17.19 MAYA = 584,282 JDN, Sunday\n"},
        {{"--first", "5784-07-01 HEB", "--first-cal", "HEB", "--second", "1 Muharram 1446", "--second-cal", "ISL"}, 0,
         "5784-07-01 HEB to 1446-01-01 ISL = 296 days, excluding 1st date\n"},
        {{"--first", "13.0.0.0.0", "--first-cal", "MAYA", "--diff", "-1", "--second-cal", "MAYA"}, 0,
         "13.0.0.0.0 MAYA minus 1 day = 12.19.19.17.19 MAYA (3 Kawak 2 K'ank'in), Thursday, excluding 1st date\n"},
        {{"--first", "5785-07-01", "--first-cal", "HEB", "--diff", "10", "--second-cal", "HEB", "--no-weekends"}, 0,
         "5785-07-01 HEB plus 10 days = 5785-07-15 HEB (15 Tishri 5785), Thursday, excluding 1st date, not "
         "counting weekend days\n"},
        {{"--first", "1403-12-30", "--first-cal", "PER"}, 0, "1403-12-30 PER = 2025-03-20 CE, Thursday\n"},
        // 5785 is a common year: no Adar II; 1404 is no leap year: no 30 Esfand.
        {{"--first", "5785-13-01", "--first-cal", "HEB"}, 1, ""},
        {{"--first", "1404-12-30 PER", "--first-cal", "PER"}, 1, ""},
        {{"--first", "1 Tishri 5785", "--first-cal", "HEB", "--diff", "1", "--second-cal", "HEB", "--months"}, 1, ""},
    };
    for (const auto& r : rows) {
        std::string name;
        for (const std::string& a : r.args) name += a + " ";
        SCOPED_TRACE(name);
        const Result result = RunQvx(r.args);
        EXPECT_EQ(result.status, r.status);
        EXPECT_EQ(result.out, r.out);
        // These rows carry no message text. A refused one must still say something on standard
        // error, whatever the wording.
        if (r.status != 0) {
            EXPECT_NE(result.err, "");
        }
    }
}

// A field that Compute's reader would turn into a wrong answer: a usage
// error naming the field on the command line, the field's "not valid"
// message in a batch line. Every text the program writes still reads.
TEST(QvxCli, FieldsThatWouldBeMisreadAreRefused) {
    // The common tail of the messages for --diff. The field's text goes in front of it in quotes,
    // so one change of the wording needs one change here.
    const std::string notWhole =
        ": not a whole number (digits with an optional sign, thousands separators only between groups of "
        "three)";
    // What makes a difference unreadable is its shape: "1,00" has a group of two digits, "1-2" a
    // sign in the middle, "3 weeks" a word. Dates fail on letters: "2O24" holds the letter O, "JC"
    // is not the calendar in force, and the W of a week date belongs to ISO and not to LPW. The
    // message stays English under --lang de, since a usage error is told in English.
    const struct {
        std::vector<std::string> args;
        std::string err;  // the first line of standard error
    } refused[] = {
        {{"--first", "2024-05-17", "--diff", "1.5"}, "qvx: bad value for --diff: \"1.5\"" + notWhole},
        {{"--first", "2024-05-17", "--diff", "3 weeks"}, "qvx: bad value for --diff: \"3 weeks\"" + notWhole},
        {{"--first", "2024-05-17", "--diff=1-2"}, "qvx: bad value for --diff: \"1-2\"" + notWhole},
        {{"--first", "2024-05-17", "--diff", "1,00"}, "qvx: bad value for --diff: \"1,00\"" + notWhole},
        {{"--first", "2024-05-17", "--diff", "x"}, "qvx: bad value for --diff: \"x\"" + notWhole},
        {{"--first", "2024-01-31", "--diff", "1.5", "--months"},
         "qvx: bad value for --diff: \"1.5\"" + notWhole},
        {{"--first", "2024-05-17", "--diff", "1.5", "--second", "2024-06-01", "--clear", "first"},
         "qvx: bad value for --diff: \"1.5\"" + notWhole},
        {{"--first", "2O24-05-17"},
         "qvx: bad value for --first: \"2O24-05-17\": a letter that no CE date holds"},
        {{"--second", "2024-05-17 JC", "--lang", "de"},
         "qvx: bad value for --second: \"2024-05-17 JC\": a letter that no CE date holds"},
        {{"--first", "2024-W20-5", "--first-cal", "LPW"},
         "qvx: bad value for --first: \"2024-W20-5\": a letter that no LPW date holds"},
        {{"--first", "2024-01-31 x", "--diff", "1", "--months"},
         "qvx: bad value for --first: \"2024-01-31 x\": a letter that no CE date holds"},
    };
    for (const auto& row : refused) {
        SCOPED_TRACE(row.err);
        const Result r = RunQvx(row.args);
        // Status 2 marks a command line that was refused before anything was computed; a date that
        // merely does not exist, such as 2024-02-30, ends with 1 in the tests above.
        EXPECT_EQ(r.status, 2);
        EXPECT_EQ(r.out, "");
        // The usage text follows the message, so the comparison stops at the first line end.
        // Should there be no line end, find gives npos and substr takes the whole text, which
        // still compares sensibly.
        EXPECT_EQ(r.err.substr(0, r.err.find('\n')), row.err);
        EXPECT_NE(r.err.find("\nusage: qvx"), std::string::npos);
    }
    // The counterpart of the refused rows. "1,000", "1.000" and "-12 345" are read because their
    // groups have three digits, and blanks around a number do no harm. A field that plays no part
    // is not checked: with two dates given, the difference "1.5" is passed over and the result is
    // 15 days, and a first date "2O24" is no obstacle once --clear first drops it.
    const struct {
        std::vector<std::string> args;
        const char* out;
    } read[] = {
        {{"--first", "2024-05-17", "--diff", "1,000"},
         "2024-05-17 CE plus 1,000 days = 2027-02-11 CE, Thursday, excluding 1st date\n"},
        {{"--first", "2024-05-17", "--diff", "1.000"},
         "2024-05-17 CE plus 1,000 days = 2027-02-11 CE, Thursday, excluding 1st date\n"},
        {{"--first", "2024-05-17", "--diff", "-12 345"},
         "2024-05-17 CE minus 12,345 days = 1990-07-30 CE, Monday, excluding 1st date\n"},
        {{"--first", "2024-05-17", "--diff", " 10 "},
         "2024-05-17 CE plus 10 days = 2024-05-27 CE, Monday, excluding 1st date\n"},
        {{"--first", "2024-05-17", "--diff", "+5"},
         "2024-05-17 CE plus 5 days = 2024-05-22 CE, Wednesday, excluding 1st date\n"},
        {{"--first", "2024-01-31", "--diff", " 1 ", "--months", "--lang", "es"},
         "2024-01-31 CE más 1 mes = 2024-02-29 CE, jueves\n"},
        // Texts as the output pane and the today line write them.
        {{"--first", "2024-05-17 CE"}, "2024-05-17 CE, Friday\n"},
        {{"--first", "der 17.05.2024 CE", "--format", "DMY", "--sep", ".", "--lang", "de"},
         "17.05.2024 CE, Freitag\n"},
        {{"--first", "2024-20-5 LPW", "--first-cal", "LPW"}, "2024-20-5 LPW = 2024-05-10 CE, Friday\n"},
        {{"--first", "2024-W20-5", "--first-cal", "ISO"}, "2024-W20-5 ISO = 2024-05-17 CE, Friday\n"},
        // Fields Compute does not read are not looked at.
        {{"--first", "2024-05-17", "--diff", "1.5", "--second", "2024-06-01"},
         "2024-05-17 CE to 2024-06-01 CE = 15 days, excluding 1st date\n"},
        {{"--first", "2O24", "--diff", "5", "--second", "2024-06-01", "--clear", "first"},
         "2024-06-01 CE minus 5 days = 2024-05-27 CE, Monday, excluding 1st date\n"},
        {{"--diff", "1.5"}, ""},
    };
    for (const auto& row : read) {
        SCOPED_TRACE(row.out);
        const Result r = RunQvx(row.args);
        EXPECT_EQ(r.status, 0) << r.err;
        EXPECT_EQ(r.out, row.out);
        EXPECT_EQ(r.err, "");
    }

    // The fields of a line are first date, difference and second date, separated by TAB. Unlike
    // the command line, where a bad field ends the run with the usage text, a bad field here costs
    // its own line and the lines after it are still computed.
    const std::string lines =
        "2024-05-17\t1.5\t\n"
        "2O24-05-17\t\t\n"
        "\t3 weeks\t2024-05-17\n"
        "\t\t2024-05-17 JC\n"
        "2024-05-17\t1,000\t\n"
        "\t1.5\t\n"                      // a difference alone: not read
        "2024-05-17\t1.5\t2024-06-01\n"  // the difference cleared
        "2024-02-30x\t\t\n"              // Compute's own message for a date it cannot read
        "2024-05-17 CE\t-12 345\t\r\n";
    const Result en = RunQvx({"--batch"}, lines);
    // One failed line is enough for status 1, although four of the nine lines give a result or a
    // rightly empty line.
    EXPECT_EQ(en.status, 1);
    // Nine lines go in and nine come out in the same order, so a caller can pair them by position.
    // The line with a difference alone still yields its empty line; dropping it would shift all
    // answers after it.
    EXPECT_EQ(en.out,
              "error: Date difference is not valid.\n"
              "error: First date is not valid in specified calendar using specified date format.\n"
              "error: Date difference is not valid.\n"
              "error: Second date is not valid in specified calendar using specified date format.\n"
              "2024-05-17 CE plus 1,000 days = 2027-02-11 CE, Thursday, excluding 1st date\n"
              "\n"
              "2024-05-17 CE to 2024-06-01 CE = 15 days, excluding 1st date\n"
              "error: First date is not valid in specified calendar using specified date format.\n"
              "2024-05-17 CE minus 12,345 days = 1990-07-30 CE, Monday, excluding 1st date\n");
    // Each of the five lines marked "error:" on standard output has its message here as well, in
    // input order and with the prefix "Error!:". The lines that worked add nothing.
    EXPECT_EQ(en.err,
              "Error!: Date difference is not valid.\n"
              "Error!: First date is not valid in specified calendar using specified date format.\n"
              "Error!: Date difference is not valid.\n"
              "Error!: Second date is not valid in specified calendar using specified date format.\n"
              "Error!: First date is not valid in specified calendar using specified date format.\n");
    // In months too, and in the interface language.
    const Result de =
        RunQvx({"--batch", "--months", "--lang", "de"}, "2024-01-31\t1.5\t\n2024-01-31\t+1\t\n");
    // The fraction 1.5 is refused for months as it is for days, while "+1" is read with its sign
    // and moves 2024-01-31 to 2024-02-29. The word "error:" before a batch message stays the same
    // in German; the message itself is translated.
    EXPECT_EQ(de.status, 1);
    EXPECT_EQ(de.out,
              "error: Datumsdifferenz ist nicht zulaessig.\n"
              "2024-01-31 CE plus 1 Monat = 2024-02-29 CE, Donnerstag\n");
}

// Three requests that cannot be done in months: two dates to count between, a result calendar that
// differs from the first, and week dates. The message starts with a title in the interface
// language instead of "Error!:", and the run ends with status 1 and not as a usage error.
TEST(QvxCli, MonthsMessagesUseTheComputeCaption) {
    const Result en = RunQvx({"--first", "2024-01-01", "--second", "2024-02-01", "--months"});
    EXPECT_EQ(en.status, 1);
    EXPECT_EQ(en.out, "");
    // rfind with position 0 can match at the very beginning alone, so comparing with 0 asks
    // whether the text starts with the title. The same idiom is used for the other prefixes in
    // these tests.
    ASSERT_EQ(en.err.rfind("Compute: ", 0), 0u) << en.err;
    // Counting line ends fixes the layout without repeating the text: two here, three for the
    // Spanish message about ISO dates below.
    EXPECT_EQ(std::count(en.err.begin(), en.err.end(), '\n'), 2);
    const Result de =
        RunQvx({"--first", "2024-01-01", "--diff", "2", "--second-cal", "JC", "--months", "--lang", "de"});
    EXPECT_EQ(de.status, 1);
    EXPECT_EQ(de.err.rfind("Berechnen: ", 0), 0u) << de.err;
    // The title is the button's caption as the window shows it in Spanish.
    const Result es = RunQvx({"--first", "2024-W01-1", "--diff", "2", "--first-cal", "ISO", "--second-cal",
                              "ISO", "--months", "--lang", "es"});
    EXPECT_EQ(es.status, 1);
    EXPECT_EQ(es.err.rfind("Calcular: ", 0), 0u) << es.err;
    EXPECT_EQ(std::count(es.err.begin(), es.err.end(), '\n'), 3);
}

// Every word of a Spanish result line and message comes from the Spanish
// table: nothing is left empty.
TEST(QvxCli, SpanishResultLinesCarryEveryWord) {
    // The numbers can be checked by hand. From 2024-01-01 to 2025-03-09 are 366 days to the next
    // New Year, 59 for January and February and 8 more, 433 in all. From 2024-W01-1 to 2026-W10-3
    // are 113 weeks and 2 days, 793, and 794 with the first date included; the breakdown then says
    // 3 days because it includes that date too.
    const struct {
        const char* name;
        std::vector<std::string> args;
        int status;
        const char* out;
        const char* err;
    } rows[] = {
        {"days between with breakdown",
         {"--first", "2024-01-01", "--second", "2025-03-09"},
         0,
         "2024-01-01 CE hasta 2025-03-09 CE = 433 días, sin incluir la primera fecha (1 año, 2 meses, 8 días)\n",
         ""},
        {"one day between",
         {"--first", "2024-01-01", "--second", "2024-01-02"},
         0,
         "2024-01-01 CE hasta 2024-01-02 CE = 1 día, sin incluir la primera fecha\n",
         ""},
        {"ISO weeks between",
         {"--first", "2024-W01-1", "--first-cal", "ISO", "--second", "2026-W10-3", "--second-cal", "ISO",
          "--include-first"},
         0,
         "2024-W01-1 ISO hasta 2026-W10-3 ISO = 794 días, incluida la primera fecha (2 años, 9 semanas, 3 días)\n",
         ""},
        {"weekends not counted",
         {"--first", "2024-01-01", "--second", "2024-01-08", "--no-weekends"},
         0,
         "2024-01-01 CE hasta 2024-01-08 CE = 5 días, sin incluir la primera fecha, sin contar los fines de semana\n",
         ""},
        {"plus days",
         {"--first", "2024-01-01", "--diff", "10"},
         0,
         "2024-01-01 CE más 10 días = 2024-01-11 CE, jueves, sin incluir la primera fecha\n",
         ""},
        {"minus one day",
         {"--first", "2024-01-01", "--diff", "-1"},
         0,
         "2024-01-01 CE menos 1 día = 2023-12-31 CE, domingo, sin incluir la primera fecha\n",
         ""},
        {"plus one month",
         {"--first", "2024-01-31", "--diff", "1", "--months"},
         0,
         "2024-01-31 CE más 1 mes = 2024-02-29 CE, jueves\n",
         ""},
        {"minus months",
         {"--first", "2024-01-31", "--diff", "-13", "--months"},
         0,
         "2024-01-31 CE menos 13 meses = 2022-12-31 CE, sábado\n",
         ""},
        {"every weekday",
         {"--first", "2024-05-22", "--second-cal", "JDN"},
         0,
         "2024-05-22 CE = 2,460,453 JDN, miércoles\n",
         ""},
        {"Out of Range",
         {"--first", "1000", "--first-cal", "JDN", "--second-cal", "ORD"},
         1,
         "1,000 JDN = Fuera de rango\n\n",
         "¡Error!: El resultado está fuera de rango.\n"},
        {"a field that cannot be read",
         {"--first", "2024-02-30"},
         1,
         "",
         "¡Error!: La primera fecha no es válida en un calendario especificado.\n"},
        {"a difference out of range",
         {"--first", "2024-01-01", "--diff", "99999999999"},
         1,
         "",
         "¡Error!: Diferencia de fechas está fuera de rango.\n"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        std::vector<std::string> args = r.args;
        // The language is added here so that no row can forget it. The option goes last, after the
        // dates and values it does not depend on.
        args.insert(args.end(), {"--lang", "es"});
        const Result result = RunQvx(args);
        EXPECT_EQ(result.status, r.status);
        EXPECT_EQ(result.out, r.out);
        EXPECT_EQ(result.err, r.err);
    }
    // The other weekdays, each a word of its own.
    const char* const days[] = {"domingo", "lunes", "martes", "miércoles", "jueves", "viernes", "sábado"};
    // The days array starts with Sunday and 2024-05-19 is a Sunday, so index d and day 19 + d move
    // together up to Saturday the 25th. Another start date would need the array turned to match.
    for (int d = 0; d < 7; ++d) {
        const std::string date = "2024-05-" + std::to_string(19 + d);  // Sunday 19 May on
        const Result result = RunQvx({"--first", date, "--lang", "es"});
        EXPECT_EQ(result.out, date + " CE, " + days[d] + "\n");
    }
}

// All these must end before any computation: status 2, nothing on standard output and the usage
// text on standard error. A script can thus tell a wrong call from a date that cannot be computed.
TEST(QvxCli, UsageErrors) {
    // For --today the rows try the leap year rule from its difficult side: 1900 and 2100 are
    // divisible by 4 and by 100 but not by 400, so 29 February does not exist there, while 2000
    // and 2400 are accepted in the first test. The option wants the order year, month, day, so
    // 17.05.2024 is refused. For --jobs the values 0 and 257 lie just outside the range.
    const std::vector<std::vector<std::string>> rows = {
        {"--bogus"},
        {"--first-cal", "XYZ"},
        {"--format", "YDM"},
        {"--sep", ","},
        {"--thousands", " "},
        {"--lang", "fr"},
        {"--today", "2024-02-30"},
        {"--today", "17.05.2024"},
        {"--today", "1900-02-29"},  // a century year that is no leap year
        {"--today", "2100-02-29"},
        {"--today", "2023-02-29"},
        {"--today", "0000-01-01"},
        {"--clear", "all"},
        {"--jobs", "0"},
        {"--jobs", "257"},
        {"--jobs", "-1"},
        {"--jobs", "2x"},
        {"--jobs="},
        {"--first"},
        {"--months=yes"},
        {"positional"},
    };
    for (const auto& args : rows) {
        SCOPED_TRACE(args[0]);
        const Result r = RunQvx(args);
        EXPECT_EQ(r.status, 2);
        EXPECT_EQ(r.out, "");
        EXPECT_NE(r.err.find("usage: qvx"), std::string::npos) << r.err;
    }
    // Asking for help is not an error: the usage text then goes to standard output with status 0,
    // so it can be piped, instead of to standard error with 2.
    const Result help = RunQvx({"--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_NE(help.out.find("--batch"), std::string::npos);
    EXPECT_NE(help.out.find("--jobs N"), std::string::npos);
}

// The options a text names: "--name" in it, or "\-\-name" in a manual page.
std::set<std::string> OptionNames(std::string text) {
    // Manual pages write a hyphen as "\-". Turning these into plain hyphens first lets one scan
    // serve both kinds of text. The loop works on the function's own copy, and each replacement
    // removes one backslash, so it comes to an end.
    for (size_t at; (at = text.find("\\-")) != std::string::npos;) text.replace(at, 2, "-");
    std::set<std::string> names;
    // The loop header has no step because the body moves at to the end of the name just read.
    for (size_t at = 0; (at = text.find("--", at)) != std::string::npos;) {
        size_t end = at + 2;
        // The cast to unsigned char is required: passing islower or isdigit a negative value, as a
        // byte of a UTF-8 letter is where char is signed, is undefined. Hyphens count as part of a
        // name, so "--no-weekends" is taken whole, while "=" or a blank ends it.
        while (end < text.size() && (std::islower(static_cast<unsigned char>(text[end])) ||
                                     std::isdigit(static_cast<unsigned char>(text[end])) || text[end] == '-'))
            ++end;
        // A name has to begin with a lower case letter. This keeps out the date forms that help
        // texts use: "--MM-DD" stops at once because M is upper case, and "--01-01" is read to its
        // end but begins with a digit. A line of bare hyphens is dropped as well.
        if (end > at + 2 && std::islower(static_cast<unsigned char>(text[at + 2])))
            names.insert(text.substr(at, end - at));
        // end is at least at + 2, so the search moves forward even when no name was taken.
        at = end;
    }
    return names;
}

TEST(QvxCli, TheManualPageListsEveryOptionOfTheUsageText) {
    const Result help = RunQvx({"--help"});
    ASSERT_EQ(help.status, 0);
    const std::string page = ReadFile(QVX_MANUAL_PAGE);
    // The line ends in the search text tie the match to a heading on a line of its own, so a
    // mention of OPTIONS inside a paragraph is not taken for the section.
    const size_t from = page.find("\n.SH OPTIONS\n");
    // Starting one character further keeps the search from finding the OPTIONS heading itself
    // again. The section must be followed by another one, since the next heading marks its end;
    // the check below fails if OPTIONS comes last.
    const size_t to = page.find("\n.SH ", from + 1);
    ASSERT_NE(from, std::string::npos);
    ASSERT_NE(to, std::string::npos);
    const std::set<std::string> usage = OptionNames(help.out);
    // Two empty sets would be equal too. Asking for more than 20 names makes sure that the scan
    // found the options before the comparison is believed.
    EXPECT_GT(usage.size(), 20u);
    // Comparing sets ignores order and repetition but works both ways: an option missing from the
    // page fails, and so does one that the page describes and the usage text does not name.
    EXPECT_EQ(OptionNames(page.substr(from, to - from)), usage);
}

// --lang takes the code of every language of the table, in any case, and
// the usage text and the manual page list exactly those codes.
TEST(QvxCli, EveryLanguageOfTheTableIsALangValue) {
    // The expected weekday names are read from the table inside the test process, so it has to be
    // filled here first. The binary under test is another process and loads its texts by itself.
    FillTranslationTable();
    // Both lists grow with the table, in table order. For codes a and b the usage text must hold
    // "--lang a|b", and the manual page "\-\-lang a\fR|\fBb", where the font changes set the bar
    // in roman between bold codes.
    std::string usage = "--lang ", manual = "\\-\\-lang ";
    for (int16_t l = 0; l < LanguageCount; ++l) {
        const std::string code(Languages[size_t(l)].code);
        SCOPED_TRACE(code);
        usage += (l > 0 ? "|" : "") + code;
        manual += (l > 0 ? "\\fR|\\fB" : "") + code;
        std::string upper = code;
        for (char& c : upper) c = char(std::toupper(static_cast<unsigned char>(c)));
        for (const std::string& given : {code, upper}) {
            const Result r = RunQvx({"--first", "2024-05-17", "--lang", given});
            EXPECT_EQ(r.status, 0) << r.err;
            // 2024-05-17 is a Friday, which is index 5 when the days are counted from Sunday as 0.
            EXPECT_EQ(r.out, "2024-05-17 CE, " + DayNames(l, 5) + "\n");
        }
    }
    const Result help = RunQvx({"--help"});
    // The blank after the last code, like the line end in the next check, closes the list. Without
    // it a text that offers one more language than the table would still match, because the
    // expected list would be a prefix of it.
    EXPECT_NE(help.out.find(usage + " "), std::string::npos) << usage;
    EXPECT_NE(ReadFile(QVX_MANUAL_PAGE).find(manual + "\n"), std::string::npos) << manual;
}

TEST(QvxCli, MonthHook) {
    const Result r = RunQvx({"--month", "2024", "5"});
    // Either a page or a usage error is accepted here, which leaves out status 1, a binary that
    // did not start and a child ended by a signal. The next test is the one that insists on a
    // page.
    EXPECT_EQ(r.status == 0 || r.status == 2, true);
}

TEST(QvxCli, OneParserForComputationAndMonthPage) {
    // The same spellings and case rules with and without --month.
    const Result de = RunQvx({"--month", "2024", "5", "--lang", "de"});
    // This output is what the other spellings are measured against, so the test stops here if it
    // is not a proper page; two equal failures would prove nothing.
    ASSERT_EQ(de.status, 0) << de.err;
    // Besides the case of the code, the second call changes the form "--lang=De" and the order:
    // year and month stand before --month. The output must still be the same byte for byte.
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"--month", "2024", "5", "--lang", "DE"},
          std::vector<std::string>{"--lang=De", "2024", "5", "--month"}}) {
        const Result r = RunQvx(args);
        EXPECT_EQ(r.status, 0) << r.err;
        EXPECT_EQ(r.out, de.out);
    }
    const Result first = RunQvx({"--first", "2024-05-17", "--lang", "DE"});
    EXPECT_EQ(first.status, 0);
    EXPECT_EQ(first.out, "2024-05-17 CE, Freitag\n");

    // An option of one command given to the other is a usage error with the
    // one usage text.
    const struct {
        // The rows mix the two commands in both directions and then miscount the month's
        // arguments: one too few, one too many, and a value fastened to --month with "=", which it
        // does not take.
        std::vector<std::string> args;
        const char* message;
    } rows[] = {
        {{"--month", "2024", "5", "--first", "2024-05-17"}, "option --first does not go with --month"},
        {{"--month", "2024", "5", "--today", "2024-05-17"}, "option --today does not go with --month"},
        {{"--first", "2024-05-17", "--julian"}, "option --julian needs --month"},
        {{"--month", "2024"}, "--month needs a year and a month"},
        {{"--month", "2024", "5", "6"}, "unexpected argument \"6\""},
        {{"--month=1", "2024", "5"}, "option --month takes no value"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.message);
        const Result r = RunQvx(row.args);
        EXPECT_EQ(r.status, 2);
        EXPECT_EQ(r.out, "");
        // The usage text must begin right after the message line, so nothing else may be printed
        // between the two.
        EXPECT_EQ(r.err.rfind(std::string("qvx: ") + row.message + "\nusage: qvx", 0), 0u) << r.err;
        EXPECT_NE(r.err.find("qvx --month YEAR MONTH"), std::string::npos);
    }
}

TEST(QvxCli, OutsideTextIsEchoedWithControlsEscaped) {
    const struct {
        std::vector<std::string> args;
        const char* err;  // the first line of standard error
    } rows[] = {
        {{"--\x1b[2J"}, "qvx: unknown option --\\x1b[2J"},
        {{"--lang", "\x1b]0;title\x07"}, "qvx: bad value for --lang: \"\\x1b]0;title\\x07\""},
        {{"--first-cal=\x7f\tx"}, "qvx: bad value for --first-cal: \"\\x7f\\x09x\""},
        {{"stray\xc2\x9b"
          "31m"},
         "qvx: unexpected argument \"stray\\u009b31m\""},
        {{"back\\slash"}, "qvx: unexpected argument \"back\\\\slash\""},
        {{"caf\xc3\xa9"}, "qvx: unexpected argument \"caf\xc3\xa9\""},  // printable UTF-8 stays
        // A byte outside any UTF-8 character, first of all an 8-bit CSI.
        {{"--lang",
          "\x9b"
          "31m"},
         "qvx: bad value for --lang: \"\\x9b31m\""},
        {{"--lang=\xff\xfe"}, "qvx: bad value for --lang: \"\\xff\\xfe\""},
        {{"x\xe2\x82"}, "qvx: unexpected argument \"x\\xe2\\x82\""},                    // cut short
        {{"x\xc0\xaf"}, "qvx: unexpected argument \"x\\xc0\\xaf\""},                    // too long a form
        {{"x\xed\xa0\x80"}, "qvx: unexpected argument \"x\\xed\\xa0\\x80\""},           // a surrogate
        {{"x\xf4\x90\x80\x80"}, "qvx: unexpected argument \"x\\xf4\\x90\\x80\\x80\""},  // past U+10FFFF
        {{"x\xf0\x9f\x98\x80"}, "qvx: unexpected argument \"x\xf0\x9f\x98\x80\""},      // a character stays
        {{"--first", "2024-05-17x\x9b"},
         "qvx: bad value for --first: \"2024-05-17x\\x9b\": a letter that no CE date holds"},
        {{"--month", "2024", "\x1b[5m"}, "qvx: the month is 1 to 12, not \"\\x1b[5m\""},
        {{"--month", "\x1b[5m", "5"}, "qvx: Please specify year: \"\\x1b[5m\""},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.err);
        const Result r = RunQvx(row.args);
        // The rows reach different kinds of refusal, so any failing status will do; the test is
        // about the echoed text.
        EXPECT_NE(r.status, 0);
        EXPECT_EQ(r.err.substr(0, r.err.find('\n')), row.err);
    }
}

// A full device and a closed standard output: a failure like any other,
// said in the interface language once the texts are loaded (the usage
// text and its message are English).
TEST(QvxCli, FailedWritesOfStandardOutputAreErrors) {
    // The message depends on how far the run had come. With --help the text stays English even
    // when --lang de is given, a computation uses the chosen language, and the month page has a
    // message of its own.
    const struct {
        std::vector<std::string> args;
        const char* err;
    } rows[] = {
        {{"--help"}, "qvx: cannot write standard output\n"},
        {{"--help", "--lang", "de"}, "qvx: cannot write standard output\n"},
        {{"--first", "2024-05-17"}, "qvx: cannot write standard output\n"},
        {{"--first", "2024-05-17", "--lang", "de"},
         "qvx: die Standardausgabe kann nicht geschrieben werden\n"},
        {{"--month", "2024", "5", "--lang", "es"}, "qvx: no se puede escribir la página del mes\n"},
        {{"--month", "2024", "5"}, "qvx: cannot write the month page\n"},
    };
    for (const auto& row : rows) {
        // Two different failures with one expected result: /dev/full accepts being opened and
        // refuses the data with "no space left", while a closed descriptor 1 refuses any write at
        // once.
        for (const bool full : {true, false}) {
            SCOPED_TRACE(testing::Message()
                         << row.args[0] << " " << row.args.size() << (full ? ", /dev/full" : ", closed"));
            // RunQvx cannot be used because it points standard output at a file that works. This
            // child gets its standard error through a pipe and its standard output is spoilt
            // before execv. It also runs with the environment of the test process, without the
            // pinned time zone and locale.
            int pipeFds[2];
            ASSERT_EQ(pipe(pipeFds), 0);
            std::vector<std::string> copy = row.args;
            std::vector<char*> argv{const_cast<char*>(QVX_BINARY)};
            for (std::string& a : copy) argv.push_back(a.data());
            argv.push_back(nullptr);
            const pid_t pid = fork();
            if (pid == 0) {
                // Standard error is attached first, then both original pipe ends are closed, so
                // the program starts with no spare descriptor of the pipe.
                dup2(pipeFds[1], 2);
                close(pipeFds[0]);
                close(pipeFds[1]);
                if (full) {
                    dup2(open("/dev/full", O_WRONLY), 1);
                } else {
                    close(1);
                }
                execv(QVX_BINARY, argv.data());
                _exit(127);
            }
            // The parent has to give up its copy of the write end. As long as one is open, read
            // does not report the end of the data, and the loop below would wait for ever.
            close(pipeFds[1]);
            std::string err;
            char buffer[256];
            // Reading until read returns 0 comes before waitpid, so a child with much to say
            // cannot block on a full pipe while the parent waits for it to end.
            for (ssize_t n; (n = read(pipeFds[0], buffer, sizeof buffer)) > 0;) err.append(buffer, size_t(n));
            close(pipeFds[0]);
            int status = 0;
            waitpid(pid, &status, 0);
            // WEXITSTATUS means something just for a child that exited by itself, so one ended by
            // a signal stops the test here.
            ASSERT_TRUE(WIFEXITED(status));
            EXPECT_EQ(WEXITSTATUS(status), 1);
            // The whole of standard error is compared: the message appears once, with no usage
            // text and no second complaint after it.
            EXPECT_EQ(err, row.err);
        }
    }
}

TEST(QvxCli, Batch) {
    // The second date is read in the calendar of --second-cal, here ISO. That is why 2024-01-11 is
    // refused in the third field while 2024-W02-4, the same day, is read, and why minus 10 days
    // from it gives 2024-01-01. Trailing fields may be left out, but a fourth field is an error.
    const std::string input =
        "2024-05-17\t\t\n"           // conversion
        "2024-01-01\t10\n"           // plus, missing trailing field
        "\t10\t2024-01-11\r\n"       // minus, CR LF line end (not an ISO date)
        "\t10\t2024-W02-4\r\n"       // CR LF after an ISO date that reads (a Windows file)
        "2024-02-30\n"               // message, nothing appended
        "\t5\n"                      // only a difference: empty line
        "\n"                         // empty line: today
        "1000\t\t\n"                 // out of range: appended text and a message
        "a\tb\tc\td\n"               // too many fields
        "2024-01-01\t\t2024-12-31";  // last line without line end
    // --today fixes the date that the empty input line stands for; without it the expected output
    // would change from day to day.
    const Result r = RunQvx({"--batch", "--second-cal", "ISO", "--today", "2024-05-17"}, input);
    EXPECT_EQ(r.status, 1);
    // Ten lines in, ten lines out. The line with a difference alone gives an empty line, whereas
    // the wholly empty line gives today's date, so the two must not be treated alike. The last
    // input line has no line end and is answered all the same.
    EXPECT_EQ(r.out,
              "2024-05-17 CE = 2024-W20-5 ISO, Friday\n"
              "2024-01-01 CE plus 10 days = 2024-W02-4 ISO, Thursday, excluding 1st date\n"
              "error: Second date is not valid in specified calendar using specified date format.\n"
              "2024-W02-4 ISO minus 10 days = 2024-01-01 CE, Monday, excluding 1st date\n"
              "error: First date is not valid in specified calendar using specified date format.\n"
              "\n"
              "2024-05-17 CE = 2024-W20-5 ISO, Friday\n"
              "error: First date is not valid in specified calendar using specified date format.\n"
              "error: A line holds at most three fields separated by TAB.\n"
              "error: Second date is not valid in specified calendar using specified date format.\n");
    EXPECT_NE(r.err.find("Error!: Second date is not valid"), std::string::npos);
}

// A message may change the program's choice between days and months, and the next line must not
// inherit that. The second line holds just one date and a difference, and is still refused for
// months, which shows that --months was put back for it.
TEST(QvxCli, BatchLinesStartFromTheirOwnFields) {
    const std::string input =
        "2024-01-01\t\t2024-02-01\n"  // months with both dates: message, Days selected
        "2460448\t1\n"                // still months for this line
        "1000\t\t\n";
    const Result r = RunQvx({"--batch", "--months", "--first-cal", "JDN", "--second-cal", "JDN"}, input);
    EXPECT_EQ(r.status, 1);
    std::istringstream lines(r.out);
    std::string line;
    std::vector<std::string> got;
    while (std::getline(lines, line)) got.push_back(line);
    // The index checks below need three entries. The count also shows that a message of several
    // lines was folded into one batch line.
    ASSERT_EQ(got.size(), 3u) << r.out;
    EXPECT_EQ(got[0].rfind("error: ", 0), 0u);
    // The line ends inside the message have to be gone entirely; getline removes the LF and would
    // leave a CR in place.
    EXPECT_EQ(got[0].find('\r'), std::string::npos);
    EXPECT_EQ(got[1].rfind("error: ", 0), 0u);  // months on JDN: program texts 25 to 27
    // Had the second line been computed in days, it would say "plus 1 day" in place of an error.
    EXPECT_EQ(got[1].find("plus"), std::string::npos);
    // After two failed lines a plain one is converted as if it stood alone, with no remains of
    // earlier fields or messages.
    EXPECT_EQ(got[2], "1,000 JDN, Sunday");
}

TEST(QvxCli, BatchTakesAnyBytes) {
    std::string input;
    input += "\t\t\n";
    // Three million digits in one field, far past any fixed buffer, must cost this one line and
    // not the run.
    input += std::string(3'000'000, '7') + "\n";  // one very long line
    // The length 7 is given because the text begins with a null byte; built from the bare literal
    // the string would be empty.
    input += std::string("\0\x01\xff\t\x80\t\x7f", 7) + "\n";
    // Each byte value is tried as 20 repeats in the first field and once in the difference. The
    // line end is left out because it would split its line and upset the count below. For TAB the
    // line has far too many fields, which is an answer too.
    for (int c = 0; c < 256; ++c) {
        if (c == '\n') continue;
        input += std::string(20, static_cast<char>(c)) + "\t" + static_cast<char>(c) + "\n";
    }
    input += "2024-05-17\n";
    const Result r = RunQvx({"--batch", "--today", "2024-05-17"}, input);
    EXPECT_EQ(r.status, 1);
    const size_t lines = static_cast<size_t>(std::count(r.out.begin(), r.out.end(), '\n'));
    // Three special lines, 255 byte values and the closing date make 259 answers. A null byte, a
    // CR or invalid UTF-8 that split or swallowed a line, or leaked a line end into the output,
    // would change the number.
    EXPECT_EQ(lines, 3u + 255u + 1u);
    EXPECT_EQ(r.out.substr(0, r.out.find('\n')), "2024-05-17 CE, Friday");
    // The search starts at size minus 2 to step over the final line end and finds the one before
    // it, so the substring is the last line. A normal answer there shows that reading went on
    // through everything before it.
    EXPECT_EQ(r.out.substr(r.out.rfind('\n', r.out.size() - 2) + 1), "2024-05-17 CE, Friday\n");
}

TEST(QvxCli, MissingProgramTextFile) {
    // A copy of the binary in a folder without qvx.dat.
    char folder[] = "/tmp/qvx_nodat_XXXXXX";
    ASSERT_NE(mkdtemp(folder), nullptr);
    const std::string copy = std::string(folder) + "/qvx";
    {
        // The block closes both streams before the copy is run. The system may refuse to execute a
        // file that is still open for writing.
        std::ifstream from(QVX_BINARY, std::ios::binary);
        std::ofstream to(copy, std::ios::binary);
        to << from.rdbuf();
    }
    // A file made by ofstream has no execute permission, so the copy could not be started without
    // this.
    chmod(copy.c_str(), 0700);
    const Result r = RunQvx({"--first", "2024-05-17"}, "", copy);
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, "");
    // The path in the message lies in the copy's folder, not in that of the original binary or the
    // current directory. This shows that the text file is looked for beside the executable.
    EXPECT_EQ(r.err, "qvx: Cannot open file containing program text.\n" + std::string(folder) + "/qvx.dat\n");
    // rmdir removes empty folders alone, so the copy has to go first.
    std::remove(copy.c_str());
    rmdir(folder);
}

TEST(QvxCli, FindsItsTextFileBesideItUnderALongPath) {
    // The executable's own path is read with a buffer that grows: a folder
    // path of more than 1,000 bytes, beside a copy of the binary and its
    // text file, still leads to the text file.
    char base[] = "/tmp/qvx_long_XXXXXX";
    ASSERT_NE(mkdtemp(base), nullptr);
    std::vector<std::string> folders;
    std::string folder = base;
    // Six names of 200 characters, each with its slash, add 6 x 201 = 1,206 bytes to the 20 of
    // base. No single name passes the usual limit of 255 bytes, so the length has to come from the
    // depth. The folders are kept in order from the outside in for the removal at the end.
    for (int level = 0; level < 6; ++level) {
        folder += "/" + std::string(200, char('a' + level));
        ASSERT_EQ(mkdir(folder.c_str(), 0700), 0) << folder;
        folders.push_back(folder);
    }
    // Guards the purpose of the test: with fewer or shorter names the run below would succeed
    // without trying a long path.
    ASSERT_GT(folder.size(), size_t{1024});
    const std::string binary = QVX_BINARY;
    const std::string texts = binary.substr(0, binary.rfind('/')) + "/qvx.dat";
    // The streams are local to the loop body, so each copy is flushed and closed before the next
    // starts and before the binary is run.
    for (const auto& [from, to] :
         {std::pair{binary, folder + "/qvx"}, std::pair{texts, folder + "/qvx.dat"}}) {
        std::ifstream in(from, std::ios::binary);
        std::ofstream out(to, std::ios::binary);
        out << in.rdbuf();
    }
    chmod((folder + "/qvx").c_str(), 0700);
    const Result r = RunQvx({"--first", "2024-05-17", "--diff", "3"}, "", folder + "/qvx");
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "2024-05-17 CE plus 3 days = 2024-05-20 CE, Monday, excluding 1st date\n");
    std::remove((folder + "/qvx").c_str());
    std::remove((folder + "/qvx.dat").c_str());
    // Going backwards removes the innermost folder first; an outer one is not empty until then.
    // The two files were removed just before for the same reason.
    for (auto at = folders.rbegin(); at != folders.rend(); ++at) rmdir(at->c_str());
    rmdir(base);
}

// A single computation writes an empty line after an out of range result, and a batch must not, or
// the answers would no longer match the input lines. The text also has no "error:" in front,
// because there is a result line to show; the message goes to standard error. The second line is
// computed as usual: 17 May is day 138 of 2024.
TEST(QvxCli, BatchOutOfRangeLineKeepsItsText) {
    // The pane gets the line and an empty one; the batch line is the text alone.
    const Result r = RunQvx({"--batch", "--first-cal", "JDN", "--second-cal", "ORD"}, "1000\n2460448\n");
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, "1,000 JDN = Out of Range\n2,460,448 JDN = 2024-138, Friday\n");
    EXPECT_EQ(r.err, "Error!: Result is out of range.\n");
}

// No input line means no answer line and no failure. This differs from an input of one empty line,
// which is answered with today's date.
TEST(QvxCli, EmptyBatch) {
    const Result r = RunQvx({"--batch"}, "");
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, "");
}

}  // namespace

namespace {

// --weekend and --holidays: the days off that --no-weekends leaves out, in
// single and batch mode; "@" in an argument stands for the holiday file.
TEST(QvxCli, DaysOff) {
    const std::string holidays = TempPath(".holidays");
    {
        std::ofstream f(holidays, std::ios::binary);
        // From Friday 2024-12-20 to Friday 2025-01-03 are 14 days without the first. Two weekends
        // take 4 and leave 10; 24, 25 and 26 December and the yearly entry for 1 January take 4
        // more and leave 6. The line that begins with # adds no holiday, although it holds a date.
        f << "# 2024-12-20 is a Friday\n2024-12-24 Eve\n2024-12-25\n2024-12-26\n--01-01 New Year\n";
    }
    const std::string badLine = TempPath(".bad");
    {
        std::ofstream f(badLine, std::ios::binary);
        // The second line is no date and is reported with its number, while 25 December still
        // counts: 10 - 1 = 9 days.
        f << "2024-12-25\nChristmas\n";
    }
    // A calendar that has begun and holds nothing else.
    const std::string onlyBegin = TempPath(".ics");
    {
        std::ofstream f(onlyBegin, std::ios::binary);
        f << "BEGIN:VCALENDAR\r\n";
    }
    // iCalendar files: components nested 300,000 deep, and a stray END line.
    const std::string deep = TempPath(".deep.ics");
    {
        std::ofstream f(deep, std::ios::binary);
        f << "BEGIN:VCALENDAR\r\n";
        // Far beyond the 32 levels that the message names. The file must be refused as a whole,
        // with a message and status 1, and not bring the program down by its depth.
        for (int i = 0; i < 300'000; ++i) f << "BEGIN:X\r\n";
        for (int i = 0; i < 300'000; ++i) f << "END:X\r\n";
        f << "END:VCALENDAR\r\n";
    }
    const std::string stray = TempPath(".stray.ics");
    {
        std::ofstream f(stray, std::ios::binary);
        // The END in the third line closes nothing that was opened. It must not upset the event
        // after it, whose day, 24 December, is the one holiday of the expected 9 days.
        f << "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nEND:VEVENT\r\nBEGIN:VEVENT\r\n"
             "DTSTART;VALUE=DATE:20241224\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n";
    }
    // The real paths are known at run time alone, so the rows write these short tags. They are
    // replaced both in the arguments and in the expected messages, which quote the path.
    const std::pair<const char*, std::string> files[] = {
        {"@bad", badLine}, {"@cal", onlyBegin}, {"@deep", deep}, {"@stray", stray}};
    const char* const between = "2024-12-20 CE to 2025-01-03 CE = ";
    // The rows separate two outcomes. A line that cannot be read is a warning: status 0 and a
    // result without that line. A file that cannot be used at all stops the run with status 1 and
    // no output, since a count without the holidays asked for would look right and be wrong. The
    // weekend is named in the result when it differs from Saturday and Sunday or when holidays are
    // left out as well.
    const struct {
        const char* name;
        std::vector<std::string> args;
        std::string input;  // batch lines, or "" for a single computation
        int status;
        std::string out;
        std::string err;
    } rows[] = {
        {"weekend and holidays",
         {"--no-weekends", "--holidays", "@"},
         "",
         0,
         std::string(between) +
             "6 days, excluding 1st date, not counting weekend days (Sat, Sun) and 4 holidays\n",
         ""},
        {"own weekend",
         {"--no-weekends", "--weekend", "fri,sat"},
         "",
         0,
         std::string(between) + "10 days, excluding 1st date, not counting weekend days (Fri, Sat)\n",
         ""},
        {"names in any case and length",
         {"--no-weekends", "--weekend=Friday, SAT"},
         "",
         0,
         std::string(between) + "10 days, excluding 1st date, not counting weekend days (Fri, Sat)\n",
         ""},
        {"no weekend, holidays, German",
         {"--no-weekends", "--weekend", "none", "--holidays", "@", "--lang", "de"},
         "",
         0,
         "2024-12-20 CE bis 2025-01-03 CE = 10 Tage, ausschliesslich 1. Datum, 4 Feiertage nicht gezaehlt\n",
         ""},
        {"Saturday and Sunday as given: the line of old",
         {"--no-weekends", "--weekend", "sat,sun"},
         "",
         0,
         std::string(between) + "10 days, excluding 1st date, not counting weekend days\n",
         ""},
        {"an empty holiday file name is none",
         {"--no-weekends", "--holidays="},
         "",
         0,
         std::string(between) + "10 days, excluding 1st date, not counting weekend days\n",
         ""},
        {"the later option holds",
         {"--no-weekends", "--weekend", "mon", "--weekend", "fri,sat"},
         "",
         0,
         std::string(between) + "10 days, excluding 1st date, not counting weekend days (Fri, Sat)\n",
         ""},
        {"weekend days counted: days off change nothing",
         {"--weekend", "fri,sat", "--holidays", "@"},
         "",
         0,
         std::string(between) + "14 days, excluding 1st date\n",
         ""},
        {"batch",
         {"--batch", "--no-weekends", "--weekend", "fri,sat", "--holidays", "@", "--lang", "es"},
         "2024-12-20\t\t2025-01-03\n2024-12-20\t5\t\n\t1\t2025-01-01\n",
         0,
         "2024-12-20 CE hasta 2025-01-03 CE = 6 días, sin incluir la primera fecha, sin contar los fines de semana (vie, sáb) ni 4 festivos\n"
         "2024-12-20 CE más 5 días = 2024-12-31 CE, martes, sin incluir la primera fecha, sin contar los fines de semana (vie, sáb) ni 3 festivos\n"
         "2025-01-01 CE menos 1 día = 2024-12-30 CE, lunes, sin incluir la primera fecha, sin contar los fines de semana (vie, sáb) ni 1 festivo\n",
         ""},
        {"a bad line is a warning, the rest is used",
         {"--no-weekends", "--holidays", "@bad"},
         "",
         0,
         std::string(between) +
             "9 days, excluding 1st date, not counting weekend days (Sat, Sun) and 1 holiday\n",
         "qvx: @bad: Line 2: Not a date: write YYYY-MM-DD for one day or --MM-DD for every year, then the name.\n"},
        {"an iCalendar file nested too deep: nothing computed",
         {"--no-weekends", "--holidays", "@deep"},
         "",
         1,
         "",
         "qvx: @deep: The file nests components more than 32 deep; no holidays are used.\n"
         "qvx: nothing was computed: the holidays asked for cannot be read\n"},
        {"a stray END is a warning, the event after it counts",
         {"--no-weekends", "--holidays", "@stray"},
         "",
         0,
         std::string(between) +
             "9 days, excluding 1st date, not counting weekend days (Sat, Sun) and 1 holiday\n",
         "qvx: @stray: Line 3: This END line has no BEGIN before it and was left out.\n"},
        {"a missing file: nothing computed",
         {"--no-weekends", "--holidays", "/nonexistent/holidays.txt"},
         "",
         1,
         "",
         "qvx: /nonexistent/holidays.txt: The holiday file was not found; no holidays are used.\n"
         "qvx: nothing was computed: the holidays asked for cannot be read\n"},
        {"a missing file in batch mode: no line read",
         {"--batch", "--holidays", "/nonexistent/h.ics", "--lang", "de"},
         "2024-12-20\t\t\n",
         1,
         "",
         "qvx: /nonexistent/h.ics: Die Feiertagsdatei wurde nicht gefunden; es werden keine Feiertage verwendet.\n"
         "qvx: es wurde nichts berechnet: die angegebenen Feiertage koennen nicht gelesen werden\n"},
        {"a folder is no holiday file",
         {"--holidays", "/tmp"},
         "",
         1,
         "",
         "qvx: /tmp: The holiday file cannot be read; no holidays are used.\n"
         "qvx: nothing was computed: the holidays asked for cannot be read\n"},
        {"the file name is echoed with its controls escaped",
         {"--holidays", "/nonexistent/\x1b[2J"},
         "",
         1,
         "",
         "qvx: /nonexistent/\\x1b[2J: The holiday file was not found; no holidays are used.\n"
         "qvx: nothing was computed: the holidays asked for cannot be read\n"},
        {"a C1 control written as UTF-8 in the file name is escaped",
         {"--holidays",
          "/nonexistent/\xc2\x9f"
          "1m"},
         "",
         1,
         "",
         "qvx: /nonexistent/\\u009f1m: The holiday file was not found; no holidays are used.\n"
         "qvx: nothing was computed: the holidays asked for cannot be read\n"},
        {"a calendar of nothing but its beginning is not a calendar",
         {"--no-weekends", "--holidays", "@cal"},
         "",
         1,
         "",
         "qvx: @cal: The file is not a readable iCalendar file; no holidays are used.\n"
         "qvx: nothing was computed: the holidays asked for cannot be read\n"},
        {"the messages of qvx in Spanish",
         {"--batch", "--holidays", "@cal", "--lang", "es"},
         "2024-12-20\t\t\n",
         1,
         "",
         "qvx: @cal: El archivo no es un archivo iCalendar legible; no se usa ningún festivo.\n"
         "qvx: no se calculó nada: no se pueden leer los festivos indicados\n"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        std::vector<std::string> args = row.args;
        // An argument is replaced just when it equals a tag entirely, so the "@" of the holiday
        // file and longer tags such as "@bad" cannot be mixed up.
        for (std::string& a : args) {
            if (a == "@") a = holidays;
            for (const auto& [tag, path] : files)
                if (a == tag) a = path;
        }
        // Rows without batch input share one pair of dates, which keeps their expected numbers
        // comparable. Some batch rows would otherwise get dates that belong to a single
        // computation.
        if (row.input.empty()) {
            args.insert(args.end(), {"--first", "2024-12-20", "--second", "2025-01-03"});
        }
        const Result r = RunQvx(args, row.input);
        EXPECT_EQ(r.status, row.status) << r.err;
        EXPECT_EQ(r.out, row.out);
        std::string err = row.err;
        // One replacement for each tag is enough, because a tag stands at most once in an expected
        // message.
        for (const auto& [tag, path] : files)
            if (const size_t at = err.find(tag); at != std::string::npos) err.replace(at, strlen(tag), path);
        EXPECT_EQ(r.err, err);
    }
    std::remove(holidays.c_str());
    std::remove(badLine.c_str());
    std::remove(onlyBegin.c_str());
    std::remove(deep.c_str());
    std::remove(stray.c_str());
}

TEST(QvxCli, DaysOffUsageErrors) {
    // Eight names with Sunday twice still make seven different days and get the same refusal, so
    // repeated days are not counted as more. Day names are English whatever the interface
    // language, which is why "freitag" fails. An empty element or an empty value is a bad value,
    // while an option at the end of the line without one has a message of its own.
    const struct {
        std::vector<std::string> args;
        const char* message;
    } rows[] = {
        {{"--weekend", "mon,tue,wed,thu,fri,sat,sun"},
         "--weekend: a weekend of all seven days leaves no day to count"},
        {{"--weekend", "sun,mon,tue,wed,thu,fri,sat,sun", "--no-weekends"},
         "--weekend: a weekend of all seven days leaves no day to count"},
        {{"--weekend", "fri,,sat"}, "bad value for --weekend: \"fri,,sat\""},
        {{"--weekend", ""}, "bad value for --weekend: \"\""},
        {{"--weekend", "freitag"}, "bad value for --weekend: \"freitag\""},
        {{"--weekend"}, "option --weekend needs a value"},
        {{"--holidays"}, "option --holidays needs a value"},
        {{"--month", "2024", "5", "--holidays", "h.txt"}, "option --holidays does not go with --month"},
        {{"--month", "2024", "5", "--weekend", "fri"}, "option --weekend does not go with --month"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.message);
        const Result r = RunQvx(row.args);
        EXPECT_EQ(r.status, 2);
        EXPECT_EQ(r.out, "");
        EXPECT_EQ(r.err.rfind(std::string("qvx: ") + row.message + "\nusage: qvx", 0), 0u) << r.err;
    }
    const Result help = RunQvx({"--help"});
    EXPECT_NE(help.out.find("--weekend DAYS"), std::string::npos);
    EXPECT_NE(help.out.find("--holidays FILE"), std::string::npos);
}

// --roll: the four rules, in single and batch mode, over the weekend and
// holidays given whether or not weekend days count; any other value a usage
// error.
TEST(QvxCli, RollMovesAResultOffADayOff) {
    const std::string holidays = ::testing::TempDir() + "qvx_roll_holidays.txt";
    {
        std::ofstream f(holidays);
        // Whit Monday is the very day that the result would roll to, so with this file the move
        // has to go one day further.
        f << "2026-05-18 Whit Monday\n";
    }
    // 2026-05-14 is a Thursday, and three days on is Sunday the 17th. Following gives Monday the
    // 18th, or Tuesday the 19th when the 18th is a holiday; preceding gives Friday the 15th. With
    // a weekend of Friday and Saturday the Sunday is a working day and stays. With --no-weekends
    // the count itself passes over the weekend to the 19th, so there is nothing to move and no
    // note.
    const struct {
        std::vector<std::string> args;
        const char* out;
    } rows[] = {
        {{"--roll", "following"},
         "2026-05-14 CE plus 3 days = 2026-05-18 CE, Monday (2026-05-17 is a day off: the next working day), "
         "excluding 1st date\n"},
        {{"--roll", "FOLLOWING"},
         "2026-05-14 CE plus 3 days = 2026-05-18 CE, Monday (2026-05-17 is a day off: the next working day), "
         "excluding 1st date\n"},
        {{"--roll=preceding", "--lang", "de"},
         "2026-05-14 CE plus 3 Tage = 2026-05-15 CE, Freitag (2026-05-17 ist ein freier Tag: der vorige "
         "Arbeitstag), ausschliesslich 1. Datum\n"},
        {{"--roll", "following", "--holidays", holidays},
         "2026-05-14 CE plus 3 days = 2026-05-19 CE, Tuesday (2026-05-17 is a day off: the next working day), "
         "excluding 1st date\n"},
        {{"--roll", "following", "--weekend", "fri,sat"},
         "2026-05-14 CE plus 3 days = 2026-05-17 CE, Sunday, excluding 1st date\n"},
        {{"--roll", "modified-preceding", "--no-weekends"},
         "2026-05-14 CE plus 3 days = 2026-05-19 CE, Tuesday, excluding 1st date, not counting weekend days\n"},
        {{}, "2026-05-14 CE plus 3 days = 2026-05-17 CE, Sunday, excluding 1st date\n"},
    };
    for (const auto& row : rows) {
        std::vector<std::string> args = {"--first", "2026-05-14", "--diff", "3"};
        args.insert(args.end(), row.args.begin(), row.args.end());
        // The first four arguments are common to the rows, so index 4 is the first one of the
        // row's own; the row without a rule has none.
        SCOPED_TRACE(args.size() > 4 ? args[4] : "no rule");
        const Result r = RunQvx(args);
        EXPECT_EQ(r.status, 0) << r.err;
        EXPECT_EQ(r.out, row.out);
    }
    // A batch: the note on the lines that moved, none on the others.
    const Result batch =
        RunQvx({"--batch", "--roll", "modified-following"}, "2026-05-30\t1\t\n2026-05-14\t4\t\n\t3\t2026-05-20\n");
    EXPECT_EQ(batch.status, 0) << batch.err;
    // The first line shows the modified rule: 2026-05-31 is a Sunday and the next working day is 1
    // June, in another month, so the result goes back to Friday the 29th. In the third line the
    // next working day is in the same month and the result goes forward, even though the days were
    // subtracted.
    EXPECT_EQ(batch.out,
              "2026-05-30 CE plus 1 day = 2026-05-29 CE, Friday (2026-05-31 is a day off: the previous working day, "
              "as the next is in another month), excluding 1st date\n"
              "2026-05-14 CE plus 4 days = 2026-05-18 CE, Monday, excluding 1st date\n"
              "2026-05-20 CE minus 3 days = 2026-05-18 CE, Monday (2026-05-17 is a day off: the next working day), "
              "excluding 1st date\n");
    std::remove(holidays.c_str());

    // Case does not matter for a rule, but spelling does: a shortened name, an underscore or a
    // missing hyphen is refused. "none" is no value either; to have no rule the option is left
    // out.
    for (const char* bad : {"none", "", "follow", "modified_following", "modifiedfollowing", "next"}) {
        SCOPED_TRACE(bad);
        const Result r = RunQvx({"--first", "2026-05-14", "--diff", "3", "--roll", bad});
        EXPECT_EQ(r.status, 2);
        EXPECT_EQ(r.out, "");
        EXPECT_EQ(r.err.rfind(std::string("qvx: bad value for --roll: \"") + bad + "\"\nusage: qvx", 0), 0u) << r.err;
    }
    const Result month = RunQvx({"--month", "2026", "5", "--roll", "following"});
    EXPECT_EQ(month.status, 2);
    EXPECT_EQ(month.err.rfind("qvx: option --roll does not go with --month\n", 0), 0u) << month.err;
    const Result help = RunQvx({"--help"});
    EXPECT_NE(help.out.find("--roll RULE"), std::string::npos);
}

// The built-in regions: their list, their holidays with and without the
// user's file, and the codes that are usage errors.
TEST(QvxCli, Regions) {
    const Result list = RunQvx({"--region", "list"});
    EXPECT_EQ(list.status, 0);
    EXPECT_EQ(list.err, "");
    EXPECT_NE(list.out.find("DE-BY  "), std::string::npos);
    EXPECT_NE(list.out.find("Bavaria"), std::string::npos);
    EXPECT_NE(list.out.find("Bayern\n"), std::string::npos);
    EXPECT_NE(list.out.find("GB-SCT"), std::string::npos);
    // The line end and the two blanks tie the search to a line whose code is exactly GB, so the
    // lines of its parts, such as GB-SCT, do not match.
    EXPECT_EQ(list.out.find("\nGB  "), std::string::npos) << "a country of parts has no line";
    // One line for each region and no heading counted apart, so this number has to be changed
    // together with the built-in list.
    EXPECT_EQ(std::count(list.out.begin(), list.out.end(), '\n'), 56);

    const std::string mine = TempPath(".holidays");
    {
        std::ofstream f(mine, std::ios::binary);
        // 13 May is a new day off, whereas 9 May is already a holiday of DE-BY under another name.
        // The two sources must be merged by day: 3 holidays become 4 and not 5.
        f << "2024-05-13 Company day\n2024-05-09 Our own name\n";
    }
    const std::string note = ", excluding 1st date, not counting weekend days (Sat, Sun) and ";
    // From 2024-05-01 to 2024-06-01 are 31 days without the first, and 9 of them are Saturdays or
    // Sundays, 1 June included. That leaves 22, less 3 holidays 19, and 18 with the company day.
    // In 2021 the US Christmas holiday is taken on Friday the 24th, so one working day after the
    // 23rd is Monday the 27th.
    const struct {
        const char* name;
        std::vector<std::string> args;
        int status;
        std::string out;
        std::string err;
    } rows[] = {
        // Ascension Day 9 May, Whit Monday 20 May, Corpus Christi 30 May.
        {"Bavaria in May 2024",
         {"--no-weekends", "--region", "DE-BY", "--first", "2024-05-01", "--second", "2024-06-01"},
         0, "2024-05-01 CE to 2024-06-01 CE = 19 days" + note + "3 holidays\n", ""},
        {"the code in any case",
         {"--no-weekends", "--region", "de-by", "--first", "2024-05-01", "--second", "2024-06-01"},
         0, "2024-05-01 CE to 2024-06-01 CE = 19 days" + note + "3 holidays\n", ""},
        {"both count",
         {"--no-weekends", "--region", "DE-BY", "--holidays", mine, "--first", "2024-05-01", "--second",
          "2024-06-01"},
         0, "2024-05-01 CE to 2024-06-01 CE = 18 days" + note + "4 holidays\n", ""},
        {"Christmas 2021 on a Saturday: the Friday before",
         {"--no-weekends", "--region", "US", "--first", "2021-12-23", "--diff", "1"},
         0, "2021-12-23 CE plus 1 day = 2021-12-27 CE, Monday" + note + "1 holiday\n", ""},
        {"weekend days counted: the region changes nothing",
         {"--region", "US", "--first", "2021-12-23", "--diff", "1"},
         0, "2021-12-23 CE plus 1 day = 2021-12-24 CE, Friday, excluding 1st date\n", ""},
        {"an unknown code", {"--region", "XX", "--first", "2024-05-01"}, 2, "",
         "qvx: unknown region \"XX\" (qvx --region list shows the codes)\nusage: qvx"},
        {"a country of parts", {"--region", "GB", "--first", "2024-05-01"}, 2, "",
         "qvx: the region GB has no holidays of its own; its parts have: GB-ENG GB-NIR GB-SCT\nusage: qvx"},
        {"with the month page", {"--month", "2024", "5", "--region", "DE"}, 2, "",
         "qvx: option --region does not go with --month\nusage: qvx"},
        {"no code", {"--region", ""}, 2, "", "qvx: bad value for --region: \"\"\nusage: qvx"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const Result r = RunQvx(row.args);
        EXPECT_EQ(r.status, row.status) << r.err;
        EXPECT_EQ(r.out, row.out);
        // The expected text is compared as a beginning, since the rows for usage errors give the
        // message and the first words of the usage text and not the rest of it.
        EXPECT_EQ(r.err.rfind(row.err, 0), 0u) << r.err;
    }
    std::remove(mine.c_str());
}

}  // namespace
