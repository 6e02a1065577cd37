// The built-in regions: the list and the folder hold the same files, every
// file reads without a message and gives days off in every year of a span,
// every rule has a name, and the file opens with comment lines that say
// what it is and where its rules come from.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "workdays/holiday_rules.h"

namespace {

namespace fs = std::filesystem;

std::string ReadAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

struct Row {
    std::string code, english, local, parent, file;
};

std::vector<Row> ReadIndex() {
    std::vector<Row> rows;
    std::istringstream in(ReadAll(fs::path(QUORVEX_REGIONS_DIR) / "index.tsv"));
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        std::vector<std::string> f;
        size_t at = 0;
        for (;;) {
            const size_t tab = line.find('\t', at);
            f.push_back(line.substr(at, tab == std::string::npos ? std::string::npos : tab - at));
            if (tab == std::string::npos) break;
            at = tab + 1;
        }
        EXPECT_EQ(f.size(), 5u) << line;
        if (f.size() == 5) rows.push_back({f[0], f[1], f[2], f[3], f[4]});
    }
    return rows;
}

TEST(Regions, TheListAndTheFolderAgree) {
    const std::vector<Row> rows = ReadIndex();
    std::set<std::string> codes, listedFiles, files;
    for (const Row& r : rows) {
        SCOPED_TRACE(r.code);
        EXPECT_TRUE(codes.insert(r.code).second) << "listed twice";
        EXPECT_FALSE(r.english.empty());
        EXPECT_FALSE(r.local.empty());
        if (r.file != "-") {
            EXPECT_EQ(r.file, r.code + ".txt");
            listedFiles.insert(r.file);
        }
    }
    for (const Row& r : rows) {
        if (r.parent.empty()) continue;
        EXPECT_TRUE(codes.count(r.parent)) << r.code << " has the parent " << r.parent;
        EXPECT_EQ(r.code.rfind(r.parent + "-", 0), 0u) << r.code;
    }
    for (const auto& e : fs::directory_iterator(QUORVEX_REGIONS_DIR))
        if (e.path().extension() == ".txt") files.insert(e.path().filename().string());
    EXPECT_EQ(files, listedFiles);
}

TEST(Regions, EveryFileReadsClean) {
    size_t read = 0;
    for (const Row& r : ReadIndex()) {
        if (r.file == "-") continue;
        SCOPED_TRACE(r.file);
        const std::string text = ReadAll(fs::path(QUORVEX_REGIONS_DIR) / r.file);
        // The opening comment: the region's name, then where the rules come from.
        EXPECT_EQ(text.rfind("# " + r.english, 0), 0u);
        const HolidayRulesReadResult h = ReadHolidayRules(text);
        for (const HolidayRuleMessage& m : h.messages)
            ADD_FAILURE() << "line " << m.line << ": " << EnglishHolidayRuleMessage(m.kind);
        for (const auto* list : {&h.rules.dates, &h.rules.rules})
            for (const HolidayRule& rule : *list) EXPECT_FALSE(rule.name.empty()) << "line " << rule.line;
        for (int32_t year : {1990, 2024, 2050, 2400}) {
            size_t off = 0;
            for (const RuleDay& d : HolidayRuleDaysOfYear(h.rules, year)) off += !d.working;
            EXPECT_GE(off, 4u) << year;
        }
        ++read;
    }
    EXPECT_GE(read, 56u);
}

}  // namespace
