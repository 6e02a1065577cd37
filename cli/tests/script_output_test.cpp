// The lines for scripts: the escapes of a TSV field and a JSON string, and
// the line of each kind of record in both formats.
#include <gtest/gtest.h>

#include <string>

#include "cli/script_output.h"
#include "compute/start_up_tables.h"

namespace {

std::string Tsv(std::string_view text) {
    TextBuffer out;
    AppendTsvField(out, text);
    return std::string(out.view());
}

std::string Json(std::string_view text) {
    TextBuffer out;
    AppendJsonString(out, text);
    return std::string(out.view());
}

TEST(ScriptOutput, Escapes) {
    using namespace std::string_literals;
    const struct {
        const char* name;
        std::string text, tsv, json;
    } rows[] = {
        {"a date as it stands", "2024-05-17 CE", "2024-05-17 CE", "\"2024-05-17 CE\""},
        {"empty", "", "", "\"\""},
        {"UTF-8 as it stands",
         "d\xc3\xad"
         "a \xe2\x82\xac \xf0\x9f\x98\x80",
         "d\xc3\xad"
         "a \xe2\x82\xac \xf0\x9f\x98\x80",
         "\"d\xc3\xad"
         "a \xe2\x82\xac \xf0\x9f\x98\x80\""},
        {"TAB", "a\tb", "a\\tb", "\"a\\tb\""},
        {"CR LF is one line end", "a\r\nb", "a\\nb", "\"a\\nb\""},
        {"LF", "a\nb\n", "a\\nb\\n", "\"a\\nb\\n\""},
        {"a lone CR", "a\rb", "a\\rb", "\"a\\rb\""},
        {"CR at the end", "a\r", "a\\r", "\"a\\r\""},
        {"backslash", "a\\b", "a\\\\b", "\"a\\\\b\""},
        {"double quote", "say \"x\"", "say \"x\"", "\"say \\\"x\\\"\""},
        {"other C0 controls and DEL", "\x01\x1b[31m\x7f"s, "\\x01\\x1b[31m\\x7f",
         "\"\\u0001\\u001b[31m\\u007f\""},
        {"NUL", "a\0b"s, "a\\x00b", "\"a\\u0000b\""},
        {"a C1 control written as UTF-8",
         "\xc2\x9b"
         "31m",
         "\\u009b31m", "\"\\u009b31m\""},
        {"a raw 8-bit CSI",
         "\x9b"
         "31m",
         "\\x9b31m", "\"\\ufffd31m\""},
        {"a cut sequence", "x\xe2\x82", "x\\xe2\\x82", "\"x\\ufffd\\ufffd\""},
        {"a surrogate", "\xed\xa0\x80", "\\xed\\xa0\\x80", "\"\\ufffd\\ufffd\\ufffd\""},
        {"a longer form than needed", "\xc0\xaf", "\\xc0\\xaf", "\"\\ufffd\\ufffd\""},
        {"beyond U+10FFFF", "\xf4\x90\x80\x80", "\\xf4\\x90\\x80\\x80", "\"\\ufffd\\ufffd\\ufffd\\ufffd\""},
        {"Latin-1", "\xe9t\xe9", "\\xe9t\\xe9", "\"\\ufffdt\\ufffd\""},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(Tsv(row.text), row.tsv);
        EXPECT_EQ(Json(row.text), row.json);
    }
}

// One byte that needs an escape (or none) at every place of texts of every
// length up to 40: the plain texts are found eight bytes at a time.
TEST(ScriptOutput, EscapesAtEveryPlace) {
    const struct {
        char byte;
        const char* tsv;
        const char* json;
    } bytes[] = {{' ', " ", " "},
                 {'~', "~", "~"},
                 {'!', "!", "!"},
                 {'#', "#", "#"},
                 {'[', "[", "["},
                 {']', "]", "]"},
                 {'\t', "\\t", "\\t"},
                 {'\\', "\\\\", "\\\\"},
                 {'"', "\"", "\\\""},
                 {'\x1f', "\\x1f", "\\u001f"},
                 {'\x7f', "\\x7f", "\\u007f"},
                 {'\xff', "\\xff", "\\ufffd"}};
    for (size_t n = 1; n <= 40; ++n) {
        for (size_t at = 0; at < n; ++at) {
            for (const auto& b : bytes) {
                std::string text(n, 'x');
                text[at] = b.byte;
                const std::string before(at, 'x'), after(n - at - 1, 'x');
                SCOPED_TRACE(testing::Message()
                             << n << " bytes, " << int(static_cast<unsigned char>(b.byte)) << " at " << at);
                EXPECT_EQ(Tsv(text), before + b.tsv + after);
                EXPECT_EQ(Json(text), "\"" + before + b.json + after + "\"");
            }
        }
    }
}

class ScriptOutputLines : public ::testing::Test {
protected:
    // The English weekday names come from the translation table.
    void SetUp() override { ASSERT_GT(LoadProgramTextsAndTables("qvx.dat"), 0); }
};

TEST_F(ScriptOutputLines, EveryKind) {
    ComputeRecord conversion;
    conversion.kind = RecordKind::Conversion;
    conversion.first = "2024-05-17 CE";
    conversion.result = "2,460,448 JDN";
    conversion.weekday = 5;

    ComputeRecord between;
    between.kind = RecordKind::DaysBetween;
    between.first = "2024-12-31 CE";
    between.second = "2024-12-20 CE";
    between.count = -2'147'483'647;
    between.includeFirst = true;
    between.weekendLeftOut = 0x60;  // Friday, Saturday
    between.holidaysLeftOut = 2;

    ComputeRecord minusDays;
    minusDays.kind = RecordKind::MinusDays;
    minusDays.second = "2024-01-11 CE";
    minusDays.result = "2024-01-01 CE";
    minusDays.weekday = 1;
    minusDays.count = 2'147'483'648;  // minus the least 32-bit difference
    minusDays.weekendLeftOut = 0x41;

    ComputeRecord plusMonths;
    plusMonths.kind = RecordKind::PlusMonths;
    plusMonths.first = "2024-01-31 CE";
    plusMonths.result = "2024-02-29 CE";
    plusMonths.weekday = 4;
    plusMonths.count = 1;
    plusMonths.includeFirst = true;  // months keep no counting rules

    const ComputeRecord none;

    const struct {
        const char* name;
        const ComputeRecord& record;
        const char* tsv;
        const char* json;
    } rows[] = {
        {"conversion", conversion, "conversion\t2024-05-17 CE\t\t2,460,448 JDN\tFriday\n",
         "{\"kind\":\"conversion\",\"first\":\"2024-05-17 CE\",\"second\":null,\"result\":\"2,460,448 "
         "JDN\",\"weekday\":\"Friday\"}\n"},
        {"days between", between, "days_between\t2024-12-31 CE\t2024-12-20 CE\t-2147483647\t1\tfri,sat\t2\n",
         "{\"kind\":\"days_between\",\"first\":\"2024-12-31 CE\",\"second\":\"2024-12-20 "
         "CE\",\"days\":-2147483647,\"include_first\":true,\"weekend\":\"fri,sat\",\"holidays\":2}\n"},
        {"minus days", minusDays,
         "minus_days\t\t2024-01-11 CE\t2147483648\t2024-01-01 CE\tMonday\t0\tsat,sun\t0\n",
         "{\"kind\":\"minus_days\",\"first\":null,\"second\":\"2024-01-11 CE\",\"days\":2147483648,"
         "\"result\":\"2024-01-01 CE\",\"weekday\":\"Monday\",\"include_first\":false,\"weekend\":\"sat,sun\","
         "\"holidays\":0}\n"},
        {"plus months", plusMonths, "plus_months\t2024-01-31 CE\t\t1\t2024-02-29 CE\tThursday\n",
         "{\"kind\":\"plus_months\",\"first\":\"2024-01-31 CE\",\"second\":null,\"months\":1,\"result\":"
         "\"2024-02-29 CE\",\"weekday\":\"Thursday\"}\n"},
        {"nothing computed", none, "none\n", "{\"kind\":\"none\"}\n"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        TextBuffer tsv, json;
        AppendRecordLine(tsv, OutputFormat::Tsv, row.record);
        AppendRecordLine(json, OutputFormat::Json, row.record);
        EXPECT_EQ(tsv, row.tsv);
        EXPECT_EQ(json, row.json);
    }
}

// The line of a record is written plain where its texts allow, escaped
// where one does not: a text of every length around the 16 bytes tested at
// once, with a byte to escape at its first, middle and last place or
// none, in each of the three texts; and the counts of every length of
// digits, by both writers.
TEST_F(ScriptOutputLines, PlainAndEscapedTextsAndEveryCount) {
    const char specials[] = {'\t', '"', '\\', '\x7f', '\x01', '\xff'};
    for (size_t length : {1, 2, 7, 8, 15, 16, 17, 31, 32, 33, 40}) {
        for (const char special : specials) {
            for (size_t at : {size_t(0), length / 2, length - 1, length}) {  // length: none
                for (int field = 0; field < 3; ++field) {
                    std::string text(length, 'x');
                    if (at < length) text[at] = special;
                    ComputeRecord r;
                    r.kind = RecordKind::PlusDays;
                    r.first = field == 0 ? std::string_view(text) : "2024-05-17 CE";
                    r.second = field == 1 ? std::string_view(text) : "";
                    r.result = field == 2 ? std::string_view(text) : "2024-05-27 CE";
                    r.count = 10;
                    r.weekday = 1;
                    SCOPED_TRACE(std::to_string(length) + " " + std::to_string(at) + " " + std::to_string(field));
                    TextBuffer tsv, json;
                    AppendRecordLine(tsv, OutputFormat::Tsv, r);
                    AppendRecordLine(json, OutputFormat::Json, r);
                    EXPECT_EQ(tsv, "plus_days\t" + Tsv(r.first) + "\t" + Tsv(r.second) + "\t10\t" + Tsv(r.result) +
                                       "\tMonday\t0\tnone\t0\n");
                    const std::string second = r.second.empty() ? "null" : Json(r.second);
                    EXPECT_EQ(json, "{\"kind\":\"plus_days\",\"first\":" + Json(r.first) + ",\"second\":" + second +
                                        ",\"days\":10,\"result\":" + Json(r.result) +
                                        ",\"weekday\":\"Monday\",\"include_first\":false,\"weekend\":\"none\","
                                        "\"holidays\":0}\n");
                }
            }
        }
    }
    const int64_t counts[] = {0,      1,       9,        10,        99,        100,        999,
                              1'000,  9'999,   10'000,   99'999,    100'000,   999'999,    -1,
                              -9,     -10,     -99'999,  -100'000,  2'147'483'647, -2'147'483'648,
                              12'345, -54'321, 4'294'967'296};
    for (const int64_t count : counts) {
        SCOPED_TRACE(count);
        ComputeRecord r;
        r.kind = RecordKind::DaysBetween;
        r.first = "2000-01-01 CE";
        r.second = "2024-05-17 CE";
        r.count = count;
        r.holidaysLeftOut = count < 0 ? -count : count;
        TextBuffer tsv;
        AppendRecordLine(tsv, OutputFormat::Tsv, r);
        EXPECT_EQ(tsv, "days_between\t2000-01-01 CE\t2024-05-17 CE\t" + std::to_string(count) + "\t0\tnone\t" +
                           std::to_string(r.holidaysLeftOut) + "\n");
    }
}

TEST_F(ScriptOutputLines, ErrorLineIsOneLine) {
    TextBuffer tsv, json;
    AppendErrorLine(tsv, OutputFormat::Tsv, "Months take one date.\r\nDays\tare selected.");
    AppendErrorLine(json, OutputFormat::Json, "Months take one date.\r\nDays\tare selected.");
    EXPECT_EQ(tsv, "error\tMonths take one date.\\nDays\\tare selected.\n");
    EXPECT_EQ(json, "{\"kind\":\"error\",\"error\":\"Months take one date.\\nDays\\tare selected.\"}\n");
}

}  // namespace
