// Shared set-up of the compute tests: the tables of the other layers, the
// default options and a fixed today.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calendar/date_record.h"
#include "compute/compute.h"
#include "compute/memory_window.h"
#include "compute/start_up_tables.h"
#include "compute/validation_messages.h"
#include "text/program_text.h"
#include "text/translation.h"

inline void LoadTablesOnce() {
    static const bool loaded = [] {
        // The test binaries run in the folder that holds qvx.dat.
        const int32_t r = LoadProgramTextsAndTables("qvx.dat");
        EXPECT_GT(r, 0) << ProgramTextLoadMessage(r, "qvx.dat");
        return true;
    }();
    (void)loaded;
}

// Puts the options of the calendar and text layers back to the defaults
// and takes 2024-05-17 (a Friday) as today.
inline void ResetModuleOptions() {
    LoadTablesOnce();
    strDateSep = "-";
    strThousSep = ",";
    intTextLanguage = 0;
    SetLocalDateSource([] { return std::string("2024-05-17"); });
}

class ComputeTest : public ::testing::Test {
protected:
    void SetUp() override { ResetModuleOptions(); }
    void TearDown() override {
        SetLocalDateSource({});
        ResetModuleOptions();
    }
};

// "Title: text" of every message box the window showed.
inline std::vector<std::string> MessageLines(const MemoryWindow& w) {
    std::vector<std::string> lines;
    for (const ShownMessage& m : w.messages) lines.push_back(m.title + ": " + m.text);
    return lines;
}
