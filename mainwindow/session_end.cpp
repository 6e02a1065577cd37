#include "mainwindow/session_end.h"

#include <fcntl.h>
#include <unistd.h>

#include <QApplication>
#include <QSessionManager>
#include <QSocketNotifier>
#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <iterator>
#include <mutex>
#include <thread>

#include "mainwindow/frm_main.h"

namespace {

// The pipe's writing end, for the signal handler.
std::atomic<int> wakeFd{-1};
static_assert(std::atomic<int>::is_always_lock_free);

void OnEndSignal(int) {
    // Only async-signal-safe calls here; a full pipe already has a wake-up.
    const int saved = errno;
    const char byte = 0;
    const ssize_t ignored = ::write(wakeFd.load(std::memory_order_relaxed), &byte, 1);
    (void)ignored;
    errno = saved;
}

// A write to the display server after it has gone fails with EPIPE
// instead of killing the process, so that Qt's own end (exit) runs and the
// settings are saved. Caught rather than ignored: exec resets a caught
// signal, so the programs started from here get the default.
void OnBrokenPipe(int) {}

// The window whose settings an exit() inside the event loop saves, and the
// process and thread of that loop: a forked child's exit() or another
// thread's must not touch the window.
std::atomic<frmMain*> exitWindow{nullptr};
pid_t exitPid = 0;
std::thread::id exitThread;

void SaveAtExit() {
    frmMain* window = exitWindow.exchange(nullptr);
    if (window == nullptr || ::getpid() != exitPid || std::this_thread::get_id() != exitThread) {
        return;
    }
    // Only the write: the windows and the display are past use here.
    window->SaveSettings();
}

}  // namespace

SessionEnd::SessionEnd(QApplication& app, frmMain& window) : window_(window) {
    int fds[2];
    if (::pipe2(fds, O_CLOEXEC | O_NONBLOCK) == 0) {
        readFd_ = fds[0];
        writeFd_ = fds[1];
        wakeFd.store(writeFd_);
        notifier_ = new QSocketNotifier(readFd_, QSocketNotifier::Read);
        QObject::connect(notifier_, &QSocketNotifier::activated, notifier_, [this] { OnSignalled(); });
    }
    for (size_t i = 0; i < std::size(kSignals); ++i) {
        const bool pipeSignal = kSignals[i] == SIGPIPE;
        if (!pipeSignal && writeFd_ < 0) {
            continue;  // without the pipe the end signals act as they did
        }
        // A signal ignored from the start (nohup) stays ignored.
        if (::sigaction(kSignals[i], nullptr, &former_[i]) != 0 || former_[i].sa_handler == SIG_IGN) {
            continue;
        }
        struct sigaction action {};
        action.sa_handler = pipeSignal ? OnBrokenPipe : OnEndSignal;
        sigemptyset(&action.sa_mask);
        action.sa_flags = SA_RESTART;
        installed_[i] = ::sigaction(kSignals[i], &action, nullptr) == 0;
    }
#ifndef QT_NO_SESSIONMANAGER
    QObject::connect(&app, &QGuiApplication::commitDataRequest, &window,
                     [&window](QSessionManager&) { window.SaveSettings(); });
#endif
    QObject::connect(&app, &QCoreApplication::aboutToQuit, &window, [&window] { window.Quit(); });
    static std::once_flag registered;
    std::call_once(registered, [] { std::atexit(SaveAtExit); });
}

SessionEnd::~SessionEnd() {
    exitWindow.store(nullptr);
    for (size_t i = 0; i < std::size(kSignals); ++i) {
        if (installed_[i]) ::sigaction(kSignals[i], &former_[i], nullptr);
    }
    wakeFd.store(-1);
    delete notifier_;
    if (readFd_ >= 0) ::close(readFd_);
    if (writeFd_ >= 0) ::close(writeFd_);
}

int SessionEnd::Exec() {
    exitPid = ::getpid();
    exitThread = std::this_thread::get_id();
    exitWindow.store(&window_);
    const int status = QApplication::exec();
    exitWindow.store(nullptr);
    return status;
}

void SessionEnd::OnSignalled() {
    char bytes[64];
    while (::read(readFd_, bytes, sizeof bytes) > 0) {}
    window_.Quit();
}
