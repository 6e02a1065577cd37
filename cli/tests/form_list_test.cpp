// qvx names the date forms as the table of date forms has them: its usage
// text, its manual page and its --first-cal/--second-cal options.
#include <gtest/gtest.h>

#include <cctype>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "calendar/form_table.h"
#include "cli/options.h"

namespace {

// The abbreviations of the table's rows, in their order, joined.
std::string Joined(std::string_view between, std::string_view last) {
    std::string text;
    for (size_t i = 0; i < kDateFormCount; ++i) {
        if (i > 0) text += i + 1 == kDateFormCount ? last : between;
        text += kDateForms[i].Abbreviation();
    }
    return text;
}

// The words of text after start up to the next option line.
std::vector<std::string> WordsAfter(const std::string& text, const std::string& start) {
    const size_t from = text.find(start);
    if (from == std::string::npos) return {};
    size_t to = text.find("\n  --", from + start.size());
    std::istringstream words(text.substr(from + start.size(), to - from - start.size()));
    std::vector<std::string> out;
    for (std::string w; words >> w;) out.push_back(w);
    return out;
}

TEST(QvxFormList, TheUsageListsEveryFormInTheTablesOrder) {
    const std::vector<std::string> words = WordsAfter(QvxUsage, "--first-cal KIND, --second-cal KIND");
    ASSERT_EQ(words.size(), kDateFormCount + 1);
    for (size_t i = 0; i < kDateFormCount; ++i) EXPECT_EQ(words[i], kDateForms[i].Abbreviation());
    EXPECT_EQ(words.back(), "(CE)");
    // No line of the usage text grows past the others.
    std::istringstream lines(QvxUsage);
    for (std::string line; std::getline(lines, line);) EXPECT_LE(line.size(), 95u) << line;
}

TEST(QvxFormList, TheManualPageListsEveryFormInTheTablesOrder) {
    std::ifstream in(QVX_MANUAL_PAGE);
    ASSERT_TRUE(in) << QVX_MANUAL_PAGE;
    std::stringstream page;
    page << in.rdbuf();
    EXPECT_NE(page.str().find("The form of each date field: " + Joined(", ", " or ") + " (CE)."),
              std::string::npos)
        << Joined(", ", " or ");
}

TEST(QvxFormList, EveryFormIsAnOptionInAnyCase) {
    for (const DateForm& form : kDateForms) {
        std::string lower(form.Abbreviation());
        for (char& c : lower) c = char(std::tolower(static_cast<unsigned char>(c)));
        for (const std::string& name : {std::string(form.Abbreviation()), lower}) {
            std::string first = "--first-cal", second = "--second-cal=" + name, value = name;
            char* argv[] = {first.data(), first.data(), value.data(), second.data()};
            QvxOptions options;
            std::string error;
            ASSERT_TRUE(ParseQvxOptions(4, argv, options, error)) << name << ": " << error;
            EXPECT_EQ(options.compute.intFirstCal, form.kind);
            EXPECT_EQ(options.compute.intSecondCal, form.kind);
        }
    }
    std::string first = "--first-cal", value = "XYZ";
    char* argv[] = {first.data(), first.data(), value.data()};
    QvxOptions options;
    std::string error;
    EXPECT_FALSE(ParseQvxOptions(3, argv, options, error));
}

}  // namespace
