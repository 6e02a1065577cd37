// The ends of the program other than Quit and closing the window, each
// writing the settings file as Quit does:
// - SIGTERM (logout, shutdown), SIGHUP (the terminal closed) and SIGINT
//   (Ctrl+C) run Quit, so the program writes the file and exits with 0. The
//   handler only writes a byte into a pipe; the event loop reads it. A
//   signal ignored when the program started (nohup) stays ignored.
// - The session manager's request to save (commitDataRequest) writes the
//   file without ending the program; the end writes it again only when
//   something changed since.
// - The end of the event loop by anyone else (aboutToQuit) runs Quit.
// - exit() called inside the event loop writes the file from an exit
//   handler: Qt's X11 platform does so when the connection to the display
//   breaks. SIGPIPE is caught, so that a write to a display server that has
//   gone fails instead of killing the program before that. (A platform that
//   ends the process with _exit leaves the file of the last save; a save is
//   never torn.)
#pragma once

#include <signal.h>

#include <iterator>

class QApplication;
class QSocketNotifier;
class frmMain;

class SessionEnd {
public:
    SessionEnd(QApplication& app, frmMain& window);
    // Gives the signals back their former handling.
    ~SessionEnd();
    SessionEnd(const SessionEnd&) = delete;
    SessionEnd& operator=(const SessionEnd&) = delete;

    // The event loop (QApplication::exec), with the exit handler armed.
    int Exec();

private:
    void OnSignalled();

    frmMain& window_;
    int readFd_ = -1;
    int writeFd_ = -1;
    QSocketNotifier* notifier_ = nullptr;
    static constexpr int kSignals[] = {SIGTERM, SIGHUP, SIGINT, SIGPIPE};
    struct sigaction former_[std::size(kSignals)] = {};
    bool installed_[std::size(kSignals)] = {};
};
