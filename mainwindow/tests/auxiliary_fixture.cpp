#include "mainwindow/tests/auxiliary_fixture.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <QLabel>
#include <QTimer>
#include <QtTest/QTest>

#include "calendar/date_record.h"
#include "mainwindow/auxiliary_wiring.h"
#include "qtsupport/fonts.h"
#include "monthdisplay/month_display.h"
#include "monthdisplay/frm_display_month.h"
#include "text/program_text.h"
#include "text/translation.h"
#include "windows/frm_help.h"
#include "windows/frm_large_display.h"
#include "windows/frm_pop_up.h"
#include "qtsupport/web_page.h"
#include "qtsupport/window_message.h"
#include "qtsupport/tests/qt_test_environment.h"

void AuxiliaryWiringTest::SetUpTestSuite() {
    if (QApplication::instance() != nullptr) {
        return;
    }
    // A private configuration folder: no test reads or writes the user's
    // settings.
    static QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
    qputenv("HOME", config.path().toLocal8Bit());
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    static int argc = 1;
    static char name[] = "auxiliary_wiring_test";
    static char* argv[] = {name, nullptr};
    new QApplication(argc, argv);
    RegisterApplicationFonts();
}

void AuxiliaryWiringTest::SetUp() {
    SetLocalDateSource([] { return std::string("2024-05-17"); });
    window = std::make_unique<frmMain>();
    window->languageEnvironment = {};  // English defaults, whatever the desktop's language
    window->messageBox = [this](std::string_view title, std::string_view text, MessageButtons, MessageIcon) {
        mainMessages.push_back({QString::fromUtf8(title.data(), qsizetype(title.size())),
                                QString::fromUtf8(text.data(), qsizetype(text.size()))});
        return MessageAnswer::Yes;
    };
    window->endProgram = [] {};
    SetWindowMessageHandler([this](QWidget*, const QString& title, const QString& text, QMessageBox::Icon) {
        windowMessages.push_back({title, text});
    });
    SetWebPageLauncher([this](const std::string& address, WebPageReport report) {
        launchedAddresses.push_back(address);
        report(launchResult);
    });
    InstallAuxiliaryWindows(*window);
    ASSERT_TRUE(window->StartUp());
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
}

void AuxiliaryWiringTest::TearDown() {
    // The auxiliary windows live beyond one main window: each test starts
    // with none loaded.
    delete LargeDisplayWindow();
    delete HelpWindow();
    delete MonthDisplayWindow();
    window.reset();
    SetWindowMessageHandler({});
    SetWebPageLauncher({});
    SetLocalDateSource({});
    intLanguage = 0;
    intTextLanguage = 0;
}

std::shared_ptr<bool> AuxiliaryWiringTest::CloseNoticeWhenShown(std::function<void(frmPopUp*)> check) {
    auto seen = std::make_shared<bool>(false);
    auto* watch = new QTimer;
    watch->setInterval(5);
    QObject::connect(watch, &QTimer::timeout, [watch, seen, check] {
        frmPopUp* notice = PopUpWindow();
        if (notice == nullptr || !notice->isVisible()) {
            return;
        }
        watch->stop();
        watch->deleteLater();
        *seen = true;
        if (check) {
            check(notice);
        }
        QTest::mouseClick(Child<QLabel>(notice, "lblMessage"), Qt::LeftButton);
    });
    watch->start();
    return seen;
}

void AuxiliaryWiringTest::Compute(const std::string& first, const std::string& diff,
                                  const std::string& second) {
    window->SetFieldText(InputField::FirstDate, first);
    window->SetFieldText(InputField::DateDiff, diff);
    window->SetFieldText(InputField::SecondDate, second);
    window->cmdCompute_Click();
}
