// A started main window on the offscreen platform with today pinned to
// Friday 2024-05-17; message boxes are recorded and answered by the test.
// The user's configuration folder is a fresh temporary folder of each test
// ($XDG_CONFIG_HOME), so the settings file starts out missing.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QString>
#include <QTemporaryDir>
#include <QTimer>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "compute/compute_window.h"
#include "mainwindow/frm_main.h"
#include "qtsupport/tests/qt_test_environment.h"

// While it lives, the reads of holiday files whose name holds "slow" wait
// until the test opens the gate (the others are read at once): a file
// that takes as long as the test wants, with no clock involved.
class SlowReads {
public:
    // Reads of files whose name holds "slow" wait at a gate; with
    // regionsToo, every read of a region's holidays waits as well.
    explicit SlowReads(bool regionsToo = false);
    ~SlowReads();  // opens the gate
    SlowReads(const SlowReads&) = delete;
    SlowReads& operator=(const SlowReads&) = delete;
    void Open();
    // Reads of slow files that have begun to wait.
    int Waiting() const;

private:
    struct State;
    std::shared_ptr<State> state_;
};

struct RecordedMessage {
    std::string title;
    std::string text;
    MessageButtons buttons;
    MessageIcon icon;
};

class MainWindowTest : public ::testing::Test {
public:
    // The QApplication of the test program, created once.
    static void SetUpTestSuite();

protected:
    void SetUp() override;
    void TearDown() override;

    // The child of the window with this objectName; fails the test when
    // there is none.
    template <class T>
    T* Find(const char* name) const {
        return Child<T>(window.get(), name);
    }
    QString Text(const char* name) const;       // a button's, label's or field's text
    std::string Field(const char* name) const;  // a field's text
    std::string FocusName() const;              // objectName of the window's focus widget
    std::string Output() const;                 // the pane's text, CR LF line ends
    void Click(const char* name);               // a left click on a button or option
    void Type(const char* field, const QString& keys);
    void PressEnter(const char* field);
    // Runs answer on the next modal dialog once it is shown.
    void AnswerModalDialog(std::function<void(QWidget*)> answer);

    // A new window started as the program starts (the old one is dropped
    // without Quit); false when its start-up failed.
    bool StartWindow();
    // The settings file of the window and its bytes ("" when missing).
    std::string SettingsPath() const { return window->strUserFile; }
    std::string SettingsFileBytes() const;
    bool SettingsFileExists() const;
    void WriteSettingsFile(const std::string& bytes) const;

    std::unique_ptr<frmMain> window;
    std::vector<RecordedMessage> messages;
    MessageAnswer nextAnswer = MessageAnswer::Ok;
    bool programEnded = false;

    QTemporaryDir configHome;
    // The desktop's language variables the next StartWindow's window reads;
    // none set (English) unless a test says otherwise.
    LanguageEnvironment languageEnvironment;

private:
    QTimer* dialogWatch_ = nullptr;
    QByteArray savedConfigHome_;
    bool hadConfigHome_ = false;
};
