// Loading the program text file, the load messages, and the shipped
// qvx.dat.

#include "text/program_text.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <climits>
#include <filesystem>
#include <string>

#include "text/tests/temp_folder.h"
#include "text/text_library.h"
#include "text/translation.h"
#include "text/utf8_text.h"

namespace {

TEST(ProgramTextLoadMessage, EveryKindOfResult) {
    struct Row {
        int32_t r;
        const char* message;
    };
    const Row rows[] = {
        {1, ""},
        {INT32_MAX, ""},
        {0, "No program text was read."},
        {-1, "Cannot open file containing program text.\r\n/opt/q/bin/qvx.dat"},
        {-2, "Particular memory allocation error."},
        {-3, "Too much program text."},
        {-4, "Text not recovered."},
        {-5, "Error -5"},
        {-6, "File is empty."},
        {-7, "Error reading file."},
        {-8, "General memory allocation error."},
        {-9, "Error -9"},
        {-499, "Error -499"},
        {-500, "Error -500"},
        {-501, "Missing string at line 1."},
        {-777, "Missing string at line 277."},
        {-1000, "Missing string at line 500."},
        {-1001, "String too long at line 1."},
        {-1500, "String too long at line 500."},
        {-1501, "Duplicate in program text at line 1."},
        {-2000, "Duplicate in program text at line 500."},
        {INT32_MIN, "Duplicate in program text at line 2147482148."},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.r);
        EXPECT_EQ(ProgramTextLoadMessage(row.r, "/opt/q/bin/qvx.dat"), row.message);
    }
}

TEST(ProgramTextPath, JoinsFolderAndName) {
    EXPECT_EQ(ProgramTextPath("qvx.dat", "/opt/q"), "/opt/q/qvx.dat");
    EXPECT_EQ(ProgramTextPath("qvx.dat", "/opt/q/"), "/opt/q/qvx.dat");
    EXPECT_EQ(ProgramTextPath("qvx.dat", "/"), "/qvx.dat");
    EXPECT_EQ(ProgramTextPath("qvx.dat"), ExecutableFolder() + "/qvx.dat");
}

TEST(ExecutableFolder, IsTheFolderOfThisTestBinary) {
    const std::string folder = ExecutableFolder();
    ASSERT_FALSE(folder.empty());
    EXPECT_EQ(folder.front(), '/');
    EXPECT_NE(folder.back(), '/');
    // The tests are started from the folder that holds them.
    char cwd[PATH_MAX];
    ASSERT_NE(getcwd(cwd, sizeof cwd), nullptr);
    EXPECT_EQ(std::filesystem::canonical(folder), std::filesystem::canonical(cwd));
}

class GetProgramTextTest : public testing::Test {
protected:
    void TearDown() override { intTextLanguage = 0; }
    TempFolder folder;
};

TEST_F(GetProgramTextTest, FetchesInTheTextLanguage) {
    folder.Write("t.dat",
                 "5 en Five\n5 de Fünf\n6 en ~\n6 de Sechs\n7 es Siete\n"
                 "8 en  ~~ \n");
    ASSERT_EQ(LoadProgramText("t.dat", folder.path()), 6);

    struct Row {
        int16_t language, number;
        const char* text;
    };
    const Row rows[] = {
        {0, 5, "Five"},  {1, 5, "Fünf"},  {2, 5, ""},                 // no Spanish text 5
        {0, 6, ""},                                                   // stored as "~"
        {1, 6, "Sechs"}, {2, 7, "Siete"}, {0, 7, ""},  {0, 8, "~~"},  // only exactly "~" is empty
        {0, 9, ""},      {0, 0, ""},      {0, -1, ""}, {0, INT16_MAX, ""}, {3, 5, ""}, {-1, 5, ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << row.language << "/" << row.number);
        intTextLanguage = row.language;
        EXPECT_EQ(GetProgramText(row.number), row.text);
    }
}

TEST_F(GetProgramTextTest, FailedLoadsGiveTheirResults) {
    EXPECT_EQ(LoadProgramText("absent.dat", folder.path()), -1);
    folder.Write("empty.dat", "");
    EXPECT_EQ(LoadProgramText("empty.dat", folder.path()), -6);
    folder.Write("dup.dat", "1 en a\n1 en b\n");
    EXPECT_EQ(LoadProgramText("dup.dat", folder.path()), -1502);
    EXPECT_EQ(GetProgramText(1), "");
    // A name with a NUL in it never reaches another file.
    folder.Write("x", "1 en a\n");
    EXPECT_EQ(LoadProgramText(std::string_view("x\0.dat", 6), folder.path()), -1);
    EXPECT_EQ(GetProgramText(1), "");
}

// The shipped file, as the build puts it beside the executables.
class ShippedProgramTextTest : public testing::Test {
protected:
    void SetUp() override { ASSERT_GT(LoadProgramText("qvx.dat"), 0); }
    void TearDown() override { intTextLanguage = 0; }
};

TEST_F(ShippedProgramTextTest, EveryTextTheProgramUsesIsThereInAllLanguages) {
    const int16_t used[] = {13, 14, 15, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 150, 156, 157, 310};
    for (int16_t language = 0; language < LanguageCount; ++language) {
        intTextLanguage = language;
        for (int16_t number : used) {
            SCOPED_TRACE(testing::Message() << "language " << language << ", text " << number);
            const std::string text = GetProgramText(number);
            EXPECT_FALSE(text.empty());
            EXPECT_EQ(text.find_first_of("\r\n"), std::string::npos);
        }
    }
}

TEST_F(ShippedProgramTextTest, FolderNameAndSomeWording) {
    for (int16_t language = 0; language < LanguageCount; ++language) {
        intTextLanguage = language;
        EXPECT_EQ(GetProgramText(310), "quorvex");
    }
    intTextLanguage = 0;
    EXPECT_EQ(GetProgramText(14), "Show ISO week dates");
    EXPECT_EQ(GetProgramText(15), "Hide ISO week dates");
    EXPECT_NE(GetProgramText(156), GetProgramText(157));
    intTextLanguage = 1;
    EXPECT_EQ(GetProgramText(19), "Die gespeicherte Einstellungsdatei wird gelöscht.");
}

// A message that names a button or an option names it as its caption reads
// in that language: German keeps the entry, every other language has it in
// lower case where the window lower-cases it (days), as the entry otherwise.
TEST_F(ShippedProgramTextTest, TextsNameTheCaptionsAsTheWindowShowsThem) {
    FillTranslationTable();
    struct Row {
        int16_t number;
        int16_t language;
        std::string named;  // the caption, quoted as the text quotes it
    };
    const Row rows[] = {
        {22, 0, "press " + Translate("Compute", 0)},
        {22, 1, "„" + Translate("Days", 1) + "“"},
        {22, 1, "„" + Translate("Compute", 1) + "“"},
        {27, 1, "„" + Translate("Days", 1) + "“"},
        {22, 2, "«" + LowerCaseText(Translate("Days", 2)) + "»"},
        {22, 2, "«" + Translate("Compute", 2) + "»"},
        {27, 2, "«" + LowerCaseText(Translate("Days", 2)) + "»"},
        {20, 2, LowerCaseText(Translate("Reset", 2))},
        {14, 2, Translate("Display ISO Week dates", 2)},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << "text " << row.number << ", language " << row.language);
        ASSERT_FALSE(row.named.empty());
        intTextLanguage = row.language;
        EXPECT_NE(GetProgramText(row.number).find(row.named), std::string::npos)
            << GetProgramText(row.number) << " does not name " << row.named;
    }
}

TEST_F(ShippedProgramTextTest, LanguagesDifferWhereTheWordsDo) {
    for (int16_t number : {13, 14, 15, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 150, 156, 157}) {
        SCOPED_TRACE(number);
        intTextLanguage = 0;
        const std::string english = GetProgramText(number);
        intTextLanguage = 1;
        const std::string german = GetProgramText(number);
        intTextLanguage = 2;
        const std::string spanish = GetProgramText(number);
        EXPECT_NE(english, german);
        EXPECT_NE(english, spanish);
        EXPECT_NE(german, spanish);
    }
}

}  // namespace
