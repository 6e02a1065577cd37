#include "mainwindow/tests/window_fixture.h"

#include <QAbstractButton>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QtTest/QTest>
#include <condition_variable>
#include <mutex>

#include "calendar/date_record.h"
#include "mainwindow/days_off_reader.h"
#include "qtsupport/fonts.h"
#include "mainwindow/output_area.h"
#include "text/translation.h"

struct SlowReads::State {
    mutable std::mutex mutex;
    std::condition_variable opened;
    bool open = false;
    int waiting = 0;
};

SlowReads::SlowReads(bool regionsToo) : state_(std::make_shared<State>()) {
    SetDaysOffLoader([state = state_, regionsToo](uint8_t weekend, const std::string& file, const std::string& region) {
        if (file.find("slow") != std::string::npos || (regionsToo && !region.empty())) {
            std::unique_lock<std::mutex> lock(state->mutex);
            ++state->waiting;
            state->opened.wait(lock, [&state] { return state->open; });
        }
        return LoadDaysOffOneAtATime(weekend, file, region);
    });
}

SlowReads::~SlowReads() {
    Open();
    SetDaysOffLoader({});
}

void SlowReads::Open() {
    const std::lock_guard<std::mutex> lock(state_->mutex);
    state_->open = true;
    state_->opened.notify_all();
}

int SlowReads::Waiting() const {
    const std::lock_guard<std::mutex> lock(state_->mutex);
    return state_->waiting;
}

void MainWindowTest::SetUpTestSuite() {
    if (QApplication::instance() == nullptr) {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
        static int argc = 1;
        static char name[] = "mainwindow_test";
        static char* argv[] = {name, nullptr};
        new QApplication(argc, argv);
        RegisterApplicationFonts();
    }
}

void MainWindowTest::SetUp() {
    SetLocalDateSource([] { return std::string("2024-05-17"); });
    ASSERT_TRUE(configHome.isValid());
    hadConfigHome_ = qEnvironmentVariableIsSet("XDG_CONFIG_HOME");
    savedConfigHome_ = qgetenv("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(configHome.path()));
    ASSERT_TRUE(StartWindow());
}

bool MainWindowTest::StartWindow() {
    window.reset();
    window = std::make_unique<frmMain>();
    window->languageEnvironment = languageEnvironment;
    window->messageBox = [this](std::string_view title, std::string_view text, MessageButtons buttons,
                                MessageIcon icon) {
        messages.push_back({std::string(title), std::string(text), buttons, icon});
        return nextAnswer;
    };
    window->endProgram = [this] { programEnded = true; };
    if (!window->StartUp()) {
        return false;
    }
    window->activateWindow();
    return QTest::qWaitForWindowActive(window.get());
}

void MainWindowTest::TearDown() {
    delete dialogWatch_;
    dialogWatch_ = nullptr;
    window.reset();
    // No read of a holiday file outlives its test.
    SetDaysOffLoader({});
    EXPECT_TRUE(QTest::qWaitFor([] { return DaysOffReadsRunning() == 0; }, 60000)) << "a read goes on";
    SetLocalDateSource({});
    intLanguage = 0;
    if (hadConfigHome_) {
        qputenv("XDG_CONFIG_HOME", savedConfigHome_);
    } else {
        qunsetenv("XDG_CONFIG_HOME");
    }
}

std::string MainWindowTest::SettingsFileBytes() const {
    QFile file(QFile::decodeName(SettingsPath().c_str()));
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    return file.readAll().toStdString();
}

bool MainWindowTest::SettingsFileExists() const {
    return QFile::exists(QFile::decodeName(SettingsPath().c_str()));
}

void MainWindowTest::WriteSettingsFile(const std::string& bytes) const {
    QFile file(QFile::decodeName(SettingsPath().c_str()));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(file.write(bytes.data(), static_cast<qint64>(bytes.size())), static_cast<qint64>(bytes.size()));
}

QString MainWindowTest::Text(const char* name) const {
    QObject* o = window->findChild<QObject*>(QString::fromLatin1(name));
    EXPECT_NE(o, nullptr) << "no " << name;
    if (auto* b = qobject_cast<QAbstractButton*>(o)) return b->text();
    if (auto* l = qobject_cast<QLabel*>(o)) return l->text();
    if (auto* e = qobject_cast<QLineEdit*>(o)) return e->text();
    return {};
}

std::string MainWindowTest::Field(const char* name) const {
    return Find<QLineEdit>(name)->text().toStdString();
}

std::string MainWindowTest::FocusName() const {
    // The window's focus child: it holds the focus whenever the window is
    // active again, also right after a modal dialog closed.
    QWidget* focus = window->focusWidget();
    return focus != nullptr ? focus->objectName().toStdString() : std::string("(none)");
}

std::string MainWindowTest::Output() const { return window->outputArea->OutputText(); }

void MainWindowTest::Click(const char* name) { LeftClick(Find<QAbstractButton>(name)); }

void MainWindowTest::Type(const char* field, const QString& keys) {
    QTest::keyClicks(Find<QLineEdit>(field), keys);
}

void MainWindowTest::PressEnter(const char* field) {
    QTest::keyClick(Find<QLineEdit>(field), Qt::Key_Return);
}

void MainWindowTest::AnswerModalDialog(std::function<void(QWidget*)> answer) {
    delete dialogWatch_;
    dialogWatch_ = new QTimer;
    dialogWatch_->setInterval(5);
    QTimer* watch = dialogWatch_;
    QObject::connect(watch, &QTimer::timeout, [watch, answer] {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            watch->stop();
            answer(modal);
        }
    });
    watch->start();
}
