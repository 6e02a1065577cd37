/*
 * Carries a click on a link label to the desktop's opener and a failure back to a message box. The
 * click functions pick the address, OpenWebPage adds the current launcher and the message
 * function, and the launcher answers through its report callback. With xdg-open the answer
 * normally comes later, from the event loop.
 */
#include "qtsupport/web_page.h"

#include <QApplication>
#include <QProcess>
#include <QStandardPaths>

#include "text/translation.h"
#include "windowrules/site_address.h"
#include "qtsupport/window_message.h"

namespace {

WebPageLauncher& Launcher() {
    static WebPageLauncher launcher;
    return launcher;
}

void ShowLaunchMessage(const std::string& title, const std::string& text) {
    ShowWindowMessage(QApplication::activeWindow(), QString::fromStdString(title),
                      QString::fromStdString(text), QMessageBox::Warning);
}

}  // namespace

void DesktopWebPageLauncher(const std::string& address, WebPageReport report) {
    const QString opener = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    if (opener.isEmpty()) {
        // Without an opener the report comes at once, before this function returns.
        report(LaunchNoAssociation);
        return;
    }
    // The process object lives until xdg-open ends (some openers wait for
    // the browser); it reports once, then goes.
    auto* process = new QProcess(qApp);
    process->setProgram(opener);
    process->setArguments({QString::fromStdString(address)});
    process->setStandardInputFile(QProcess::nullDevice());
    auto reported = std::make_shared<bool>(false);
    // The copies in both handlers share one flag, so the first call reports and a later one does
    // nothing.
    auto once = [report, reported](int32_t result) {
        if (*reported) return;
        *reported = true;
        report(result);
    };
    QObject::connect(process, &QProcess::errorOccurred, process,
                     [process, once](QProcess::ProcessError error) {
                         // Only a failed start is handled here, because finished does not follow
                         // it; a crash also arrives as finished, with CrashExit.
                         if (error == QProcess::FailedToStart) {
                             once(LaunchFailed);
                             process->deleteLater();
                         }
                     });
    QObject::connect(process, &QProcess::finished, process,
                     [process, once](int exitCode, QProcess::ExitStatus status) {
                         once(status == QProcess::NormalExit ? OpenerExitResult(exitCode) : LaunchFailed);
                         process->deleteLater();
                     });
    // Started last, so that no signal comes before its handler is connected.
    process->start();
}

void SetWebPageLauncher(WebPageLauncher launcher) { Launcher() = std::move(launcher); }

void OpenWebPage(const std::string& address) {
    const WebPageLauncher launch = Launcher() ? Launcher() : WebPageLauncher(DesktopWebPageLauncher);
    OpenWebPage(address, launch, ShowLaunchMessage);
}

void lblVelmoraSystems_Click() { OpenWebPage(SiteLinkAddress()); }

void lblOnlineDocumentation_Click() { OpenWebPage(ManualLinkAddress(intLanguage)); }
