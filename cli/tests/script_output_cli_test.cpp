// qvx --output tsv and json from the command line to the lines: every kind
// of computation in single and batch mode, the same messages on standard
// error and the same exit status as the text, and fields that read the
// same in every interface language.
#include <sys/mman.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "cli/days_off_option.h"
#include "cli/options.h"
#include "cli/run.h"

namespace {

struct Outcome {
    int status = -1;
    std::string out;
    std::string err;
};

std::string Contents(int fd) {
    std::string text(size_t(lseek(fd, 0, SEEK_END)), '\0');
    EXPECT_EQ(pread(fd, text.data(), text.size(), 0), ssize_t(text.size()));
    return text;
}

// A holiday file of three days at Christmas 2024 (Tuesday to Thursday).
const std::string& HolidayFile() {
    static const std::string path = [] {
        char name[] = "/tmp/qvx_script_output_XXXXXX";
        const int fd = mkstemp(name);
        EXPECT_GE(fd, 0);
        close(fd);
        std::ofstream(name) << "2024-12-24 Eve\n2024-12-25\n2024-12-26\n";
        return std::string(name);
    }();
    return path;
}

// qvx with these arguments ("@" stands for the holiday file), as main runs
// it, on input with --batch.
Outcome Qvx(std::vector<std::string> args, const std::string& input = "") {
    std::vector<char*> argv{const_cast<char*>("qvx")};
    for (std::string& a : args) {
        if (a == "@") a = HolidayFile();
        argv.push_back(a.data());
    }
    QvxOptions o;
    std::string error;
    EXPECT_TRUE(ParseQvxOptions(int(argv.size()), argv.data(), o, error)) << error;
    EXPECT_TRUE(InitQvx(o, error)) << error;
    std::string messages;
    EXPECT_TRUE(LoadQvxDaysOff(o, messages)) << messages;
    const int in = memfd_create("in", 0), out = memfd_create("out", 0), err = memfd_create("err", 0);
    EXPECT_EQ(write(in, input.data(), input.size()), ssize_t(input.size()));
    lseek(in, 0, SEEK_SET);
    Outcome r;
    r.status = o.batch ? RunBatch(o, in, out, err) : RunSingle(o, out, err);
    r.out = Contents(out);
    r.err = Contents(err);
    for (const int fd : {in, out, err}) close(fd);
    return r;
}

std::vector<std::string> With(std::vector<std::string> args, const char* format) {
    args.push_back("--output");
    args.push_back(format);
    return args;
}

const char* const NotValid = "First date is not valid in specified calendar using specified date format.";

TEST(QvxScriptOutput, EveryKindInSingleMode) {
    const struct {
        const char* name;
        std::vector<std::string> args;
        const char* tsv;
        const char* json;
    } rows[] = {
        {"conversion",
         {"--first", "2024-05-17", "--second-cal", "JDN"},
         "conversion\t2024-05-17 CE\t\t2,460,448 JDN\tFriday\n",
         R"({"kind":"conversion","first":"2024-05-17 CE","second":null,"result":"2,460,448 JDN","weekday":"Friday"})"},
        {"today",
         {"--today", "2024-05-17", "--first-cal", "ISO", "--no-hyphen"},
         "conversion\t2024W205 ISO\t\t2024-05-17 CE\tFriday\n",
         R"({"kind":"conversion","first":"2024W205 ISO","second":null,"result":"2024-05-17 CE","weekday":"Friday"})"},
        {"days between, thousands separator left out of the count",
         {"--first", "1900-01-01", "--second", "2024-12-31", "--thousands", "."},
         "days_between\t1900-01-01 CE\t2024-12-31 CE\t45655\t0\tnone\t0\n",
         R"({"kind":"days_between","first":"1900-01-01 CE","second":"2024-12-31 CE","days":45655,"include_first":false,"weekend":"none","holidays":0})"},
        {"working days over holidays, without counting notes",
         {"--first", "2024-12-20", "--diff", "5", "--no-weekends", "--weekend", "fri,sat", "--holidays", "@",
          "--no-verbose"},
         "plus_days\t2024-12-20 CE\t\t5\t2024-12-31 CE\tTuesday\t0\tfri,sat\t3\n",
         R"({"kind":"plus_days","first":"2024-12-20 CE","second":null,"days":5,"result":"2024-12-31 CE","weekday":"Tuesday","include_first":false,"weekend":"fri,sat","holidays":3})"},
        {"second minus days, first date counted",
         {"--diff", "10", "--second", "2024-01-11", "--include-first"},
         "minus_days\t\t2024-01-11 CE\t10\t2024-01-02 CE\tTuesday\t1\tnone\t0\n",
         R"({"kind":"minus_days","first":null,"second":"2024-01-11 CE","days":10,"result":"2024-01-02 CE","weekday":"Tuesday","include_first":true,"weekend":"none","holidays":0})"},
        {"minus months",
         {"--first", "2024-01-31", "--diff=-1", "--months"},
         "minus_months\t2024-01-31 CE\t\t1\t2023-12-31 CE\tSunday\n",
         R"({"kind":"minus_months","first":"2024-01-31 CE","second":null,"months":1,"result":"2023-12-31 CE","weekday":"Sunday"})"},
        {"a date that is not valid",
         {"--first", "2024-02-30"},
         "error\tFirst date is not valid in specified calendar using specified date format.\n",
         R"({"kind":"error","error":"First date is not valid in specified calendar using specified date format."})"},
        {"a result out of range",
         {"--first", "1000", "--first-cal", "JDN", "--second-cal", "ORD"},
         "error\tResult is out of range.\n",
         R"({"kind":"error","error":"Result is out of range."})"},
        {"a message of two lines",
         {"--first", "2024-01-01", "--second", "2024-02-01", "--months"},
         "error\tMonth arithmetic takes one date and a number of months.\\nDays is now selected: press "
         "Compute again to count the days between the two dates.\n",
         R"({"kind":"error","error":"Month arithmetic takes one date and a number of months.\nDays is now selected: press Compute again to count the days between the two dates."})"},
        {"a difference without a date", {"--diff", "5"}, "none\n", R"({"kind":"none"})"},
        {"the clear question cancelled",
         {"--first", "2024-01-01", "--diff", "5", "--second", "2024-02-01", "--clear", "cancel"},
         "none\n",
         R"({"kind":"none"})"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const Outcome text = Qvx(row.args);
        const Outcome tsv = Qvx(With(row.args, "tsv"));
        const Outcome json = Qvx(With(row.args, "json"));
        EXPECT_EQ(tsv.out, row.tsv);
        EXPECT_EQ(json.out, std::string(row.json) + "\n");
        // What the text run says on standard error and how it ends, the
        // others do too.
        for (const Outcome* o : {&tsv, &json}) {
            EXPECT_EQ(o->err, text.err);
            EXPECT_EQ(o->status, text.status);
        }
        // --output text is the text line.
        const Outcome explicitText = Qvx(With(row.args, "text"));
        EXPECT_EQ(explicitText.out, text.out);
    }
}

TEST(QvxScriptOutput, OneLineForEachLineOfABatch) {
    const std::string input =
        "2024-05-17\t\t\n"
        "2024-01-01\t10\n"
        "\t-10\t2024-01-11\r\n"
        "2024-02-30\n"
        "\t5\n"
        "\n"
        "1000\t\t\n"
        "a\tb\tc\td\n"
        "\xff\x9b\t\x01\t\"\\\n" +  // bytes that no field reads
        std::string(70'000, '7') +
        "\n" + "2024-01-01\t\t2024-12-31";  // no line end
    const std::vector<std::string> args = {"--batch", "--today", "2024-05-17", "--second-cal", "ISO"};
    const Outcome text = Qvx(args, input);
    const Outcome tsv = Qvx(With(args, "tsv"), input);
    const Outcome json = Qvx(With(args, "json"), input);
    const std::string secondNotValid =
        "Second date is not valid in specified calendar using specified date format.";
    EXPECT_EQ(tsv.out,
              "conversion\t2024-05-17 CE\t\t2024-W20-5 ISO\tFriday\n"
              "plus_days\t2024-01-01 CE\t\t10\t2024-W02-4 ISO\tThursday\t0\tnone\t0\n"
              "error\t" +
                  secondNotValid +
                  "\n"
                  "error\t" +
                  NotValid +
                  "\n"
                  "none\n"
                  "conversion\t2024-05-17 CE\t\t2024-W20-5 ISO\tFriday\n"
                  "error\t" +
                  NotValid +
                  "\n"
                  "error\tA line holds at most three fields separated by TAB.\n"
                  "error\t" +
                  secondNotValid +
                  "\n"
                  "error\tThe line is too long: a line holds at most 65536 bytes.\n"
                  "error\t" +
                  secondNotValid + "\n");
    EXPECT_EQ(
        json.out,
        R"({"kind":"conversion","first":"2024-05-17 CE","second":null,"result":"2024-W20-5 ISO","weekday":"Friday"})"
        "\n"
        R"({"kind":"plus_days","first":"2024-01-01 CE","second":null,"days":10,"result":"2024-W02-4 ISO","weekday":"Thursday","include_first":false,"weekend":"none","holidays":0})"
        "\n"
        R"({"kind":"error","error":")" +
            secondNotValid + "\"}\n" + R"({"kind":"error","error":")" + NotValid + "\"}\n" +
            R"({"kind":"none"})"
            "\n"
            R"({"kind":"conversion","first":"2024-05-17 CE","second":null,"result":"2024-W20-5 ISO","weekday":"Friday"})"
            "\n"
            R"({"kind":"error","error":")" +
            NotValid + "\"}\n" +
            R"({"kind":"error","error":"A line holds at most three fields separated by TAB."})"
            "\n"
            R"({"kind":"error","error":")" +
            secondNotValid + "\"}\n" +
            R"({"kind":"error","error":"The line is too long: a line holds at most 65536 bytes."})"
            "\n"
            R"({"kind":"error","error":")" +
            secondNotValid + "\"}\n");
    for (const Outcome* o : {&tsv, &json}) {
        EXPECT_EQ(o->err, text.err);
        EXPECT_EQ(o->status, text.status);
    }
    EXPECT_EQ(Qvx(With(args, "text"), input).out, text.out);
}

// The fields of a result read the same in every interface language and
// with any separators; only an error's message is the language's.
TEST(QvxScriptOutput, FieldsReadTheSameInEveryLanguage) {
    const std::string input =
        "2024-05-17\t\t\n"
        "2024-12-20\t5\t\n"
        "2024-01-01\t\t2025-06-30\n"
        "\t3\t2024-05-31\n";
    for (const char* format : {"tsv", "json"}) {
        SCOPED_TRACE(format);
        const std::vector<std::string> args = {"--batch", "--no-weekends", "--holidays",
                                               "@",       "--output",      format};
        const Outcome en = Qvx(args, input);
        EXPECT_EQ(en.status, 0) << en.err;
        for (const char* lang : {"de", "es"}) {
            std::vector<std::string> other = args;
            other.insert(other.end(), {"--lang", lang, "--no-verbose"});
            EXPECT_EQ(Qvx(other, input).out, en.out) << lang;
        }
        std::vector<std::string> months = args;
        months.push_back("--months");
        const Outcome de = Qvx(With(months, format), "2024-01-01\t\t2024-02-01\n");
        EXPECT_NE(de.out.find("error"), std::string::npos);
    }
    const Outcome de = Qvx({"--first", "2024-02-30", "--lang", "de", "--output", "tsv"});
    EXPECT_EQ(de.out.rfind("error\t", 0), 0u);
    EXPECT_EQ(de.out.find(NotValid), std::string::npos);
}

TEST(QvxScriptOutput, UsageErrors) {
    const struct {
        std::vector<std::string> args;
        const char* error;
    } rows[] = {
        {{"--output", "xml"}, "bad value for --output: \"xml\""},
        {{"--output"}, "option --output needs a value"},
        {{"--month", "2024", "5", "--output", "json"}, "option --output does not go with --month"},
    };
    for (const auto& row : rows) {
        std::vector<std::string> args = row.args;
        std::vector<char*> argv{const_cast<char*>("qvx")};
        for (std::string& a : args) argv.push_back(a.data());
        QvxOptions o;
        std::string error;
        EXPECT_FALSE(ParseQvxOptions(int(argv.size()), argv.data(), o, error));
        EXPECT_EQ(error, row.error);
    }
    // Any case, as every value of qvx.
    std::vector<std::string> args = {"--output=JSON"};
    std::vector<char*> argv{const_cast<char*>("qvx"), args[0].data()};
    QvxOptions o;
    std::string error;
    EXPECT_TRUE(ParseQvxOptions(2, argv.data(), o, error)) << error;
    EXPECT_EQ(o.output, OutputFormat::Json);
}

}  // namespace
