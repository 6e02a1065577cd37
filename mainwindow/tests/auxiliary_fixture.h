// A started main window with the auxiliary windows wired in as the program
// wires them, on the offscreen platform: today is Friday 2024-05-17, the
// configuration folder is a private one, message boxes of the main window
// and of the auxiliary windows are recorded, and the web page launcher
// records the addresses instead of starting a browser.
#pragma once

#include <gtest/gtest.h>

#include <QMessageBox>
#include <QString>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "mainwindow/frm_main.h"
#include "qtsupport/tests/qt_test_environment.h"

class frmPopUp;

struct ShownMessage {
    QString title;
    QString text;
};

class AuxiliaryWiringTest : public ::testing::Test {
public:
    static void SetUpTestSuite();

protected:
    void SetUp() override;
    void TearDown() override;

    // The child of the main window with this objectName; fails the test
    // when there is none.
    template <class T>
    T* Find(const char* name) const {
        return Child<T>(window.get(), name);
    }
    // A left click on a button, an option or a label.
    static void Click(QWidget* widget) { LeftClick(widget); }
    // Watches for the "Copied" notice: once it is up, check runs on it and
    // a click closes it. The flag turns true when the notice was seen.
    std::shared_ptr<bool> CloseNoticeWhenShown(std::function<void(frmPopUp* notice)> check = {});
    // Compute with these three fields, as typed and entered.
    void Compute(const std::string& first, const std::string& diff, const std::string& second);

    std::unique_ptr<frmMain> window;
    std::vector<ShownMessage> mainMessages;    // through frmMain::messageBox
    std::vector<ShownMessage> windowMessages;  // through the auxiliary windows' handler
    std::vector<std::string> launchedAddresses;
    int32_t launchResult = 42;  // what the launcher reports
};
