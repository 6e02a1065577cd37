// The ends of the program other than Quit: signals, a file-size limit and
// a display server that goes away, each on the real quorvex program in a
// process of its own with a fresh configuration folder; and the window's
// one write per end when the session manager has asked for a save first.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/inotify.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QAbstractButton>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QtTest/QTest>
#include <functional>
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <initializer_list>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "mainwindow/session_end.h"
#include "mainwindow/tests/window_fixture.h"

#ifdef QUORVEX_HAVE_XCB
#include <xcb/xcb.h>
#endif

extern char** environ;

namespace {

std::string Lines(std::initializer_list<const char*> lines) {
    std::string bytes;
    for (const char* line : lines) {
        bytes += line;
        bytes += "\r\n";
    }
    return bytes;
}

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

void WriteFile(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
}

ino_t InodeOf(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 ? st.st_ino : 0;
}

std::vector<std::string> Entries(const std::string& folder) {
    std::vector<std::string> names;
    for (const QString& n :
         QDir(QString::fromStdString(folder))
             .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System, QDir::Name)) {
        names.push_back(n.toStdString());
    }
    return names;
}

constexpr auto kPatience = std::chrono::seconds(60);

// A file of 14 lines: it loads completely, and Quit writes it back with
// its 15th line.
const std::string SavedFile = Lines({"0", "2,45,44", "0,0,0", "0", "1", "1", "1", "1", "\"Sun\"", "\"CE\"",
                                     "\"2024-01-01\"", "\"1,000\"", "\"\"", "\"a result\r\n\""});
const std::string RewrittenFile = SavedFile + "0\r\n";

// quorvex started in a process of its own: a fresh configuration folder
// holding the settings file given, the signals as a login session leaves
// them (none ignored or blocked), and an optional file-size limit.
class Program {
public:
    Program() {
        char pattern[] = "/tmp/quorvex-end-XXXXXX";
        if (::mkdtemp(pattern) != nullptr) config_ = pattern;
    }
    ~Program() {
        if (pid_ > 0 && !status_) {
            ::kill(pid_, SIGKILL);
            ::waitpid(pid_, nullptr, 0);
        }
        if (watch_ >= 0) ::close(watch_);
        if (!config_.empty()) QDir(QString::fromStdString(config_)).removeRecursively();
    }
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    std::string Folder() const { return config_ + "/quorvex"; }
    std::string SettingsFile() const { return Folder() + "/qvx.usr"; }
    // Before Start: another program than quorvex, and another file of the
    // configuration folder.
    void UseProgram(std::string program) { program_ = std::move(program); }
    void AddFile(std::string name, std::string bytes) { files_.emplace_back(std::move(name), std::move(bytes)); }

    // Starts the program with the settings file and the environment
    // variables given ("NAME=value"); false when it could not start.
    bool Start(const std::string& settings, std::vector<std::string> env,
               std::optional<rlim_t> fileLimit = {}, std::vector<int> ignored = {}) {
        if (config_.empty() || ::mkdir(Folder().c_str(), 0700) != 0) return false;
        WriteFile(SettingsFile(), settings);
        for (const auto& [name, bytes] : files_) WriteFile(Folder() + "/" + name, bytes);
        // The program reads its settings file at the end of its start-up,
        // after its handlers are in place: the close of that read says it
        // is up.
        watch_ = ::inotify_init1(IN_CLOEXEC | IN_NONBLOCK);
        if (watch_ < 0 || ::inotify_add_watch(watch_, Folder().c_str(), IN_CLOSE_NOWRITE) < 0) return false;

        env.push_back("XDG_CONFIG_HOME=" + config_);
        std::vector<std::string> vars;
        for (char** e = environ; *e != nullptr; ++e) {
            const std::string var = *e;
            bool replaced = false;
            for (const std::string& mine : env) {
                replaced = replaced || var.compare(0, mine.find('=') + 1, mine, 0, mine.find('=') + 1) == 0;
            }
            if (!replaced) vars.push_back(var);
        }
        vars.insert(vars.end(), env.begin(), env.end());
        std::vector<char*> envp;
        for (std::string& v : vars) envp.push_back(v.data());
        envp.push_back(nullptr);
        std::string program = program_;
        char* argv[] = {program.data(), nullptr};

        pid_ = ::fork();
        if (pid_ < 0) return false;
        if (pid_ == 0) {
            // Only async-signal-safe calls between fork and exec.
            for (int sig : {SIGTERM, SIGHUP, SIGINT, SIGPIPE, SIGXFSZ}) ::signal(sig, SIG_DFL);
            for (int sig : ignored) ::signal(sig, SIG_IGN);
            sigset_t none;
            sigemptyset(&none);
            ::sigprocmask(SIG_SETMASK, &none, nullptr);
            if (fileLimit) {
                const struct rlimit limit = {*fileLimit, *fileLimit};
                if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) ::_exit(126);
            }
            const int quiet = ::open("/dev/null", O_WRONLY);
            ::dup2(quiet, STDOUT_FILENO);
            ::dup2(quiet, STDERR_FILENO);
            ::execve(argv[0], argv, envp.data());
            ::_exit(127);
        }
        return true;
    }

    // Waits until the program has read its settings file (or the file of
    // the folder named); false when it ended or did not get there in time.
    bool WaitUntilUp(const char* file = "qvx.usr") {
        const auto deadline = std::chrono::steady_clock::now() + kPatience;
        while (std::chrono::steady_clock::now() < deadline) {
            struct pollfd p = {watch_, POLLIN, 0};
            if (::poll(&p, 1, 100) > 0) {
                alignas(struct inotify_event) char buffer[4096];
                const ssize_t n = ::read(watch_, buffer, sizeof buffer);
                for (ssize_t at = 0; at < n;) {
                    const auto* e = reinterpret_cast<const struct inotify_event*>(buffer + at);
                    if (e->len > 0 && std::strcmp(e->name, file) == 0) return true;
                    at += static_cast<ssize_t>(sizeof(struct inotify_event) + e->len);
                }
            }
            if (Ended(false)) return false;
        }
        return false;
    }

    // The wait status once the program has ended (waiting for it up to the
    // patience when wait is true).
    std::optional<int> Ended(bool wait = true) {
        const auto deadline = std::chrono::steady_clock::now() + kPatience;
        while (!status_) {
            int status = 0;
            const pid_t done = ::waitpid(pid_, &status, WNOHANG);
            if (done == pid_) {
                status_ = status;
            } else if (!wait || done < 0 || std::chrono::steady_clock::now() > deadline) {
                break;
            } else {
                ::usleep(10000);
            }
        }
        return status_;
    }

    pid_t pid() const { return pid_; }

    // The signals the program catches (SigCgt) or ignores (SigIgn).
    uint64_t SignalMask(const char* field) const {
        std::ifstream status("/proc/" + std::to_string(pid_) + "/status");
        std::string line;
        while (std::getline(status, line)) {
            if (line.rfind(field, 0) == 0) return std::stoull(line.substr(std::strlen(field)), nullptr, 16);
        }
        return 0;
    }

private:
    std::string config_;
    std::string program_ = QUORVEX_BINARY;
    std::vector<std::pair<std::string, std::string>> files_;
    int watch_ = -1;
    pid_t pid_ = -1;
    std::optional<int> status_;
};

std::string Describe(std::optional<int> status) {
    if (!status) return "still running";
    if (WIFEXITED(*status)) return "exit " + std::to_string(WEXITSTATUS(*status));
    if (WIFSIGNALED(*status)) return "killed by signal " + std::to_string(WTERMSIG(*status));
    return "status " + std::to_string(*status);
}

// Logout and shutdown (SIGTERM), a closed terminal (SIGHUP) and Ctrl+C
// (SIGINT) end the program as Quit does.
TEST(SessionEnd, TheEndSignalsWriteTheSettingsAndExitWithZero) {
    const struct {
        const char* name;
        int signal;
    } rows[] = {
        {"SIGTERM", SIGTERM},
        {"SIGHUP", SIGHUP},
        {"SIGINT", SIGINT},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        Program program;
        ASSERT_TRUE(program.Start(SavedFile, {"QT_QPA_PLATFORM=offscreen"}));
        ASSERT_TRUE(program.WaitUntilUp()) << Describe(program.Ended(false));
        ASSERT_EQ(::kill(program.pid(), row.signal), 0);
        const std::optional<int> status = program.Ended();
        EXPECT_EQ(Describe(status), "exit 0");
        EXPECT_EQ(ReadFile(program.SettingsFile()), RewrittenFile);
        EXPECT_EQ(Entries(program.Folder()), std::vector<std::string>{"qvx.usr"});
    }
}

// The same while the holiday file of qvx.off is being read, by a reader
// that never ends: the program does not wait for it.
TEST(SessionEnd, TheEndSignalsEndTheProgramWhileItsHolidayFileIsBeingRead) {
    for (int signal : {SIGTERM, SIGHUP, SIGINT}) {
        SCOPED_TRACE(strsignal(signal));
        Program program;
        program.UseProgram(SLOW_READ_PROBE);
        const std::string daysOff = "weekend=fri,sat\nholidays=/nowhere/holidays.txt\n";
        program.AddFile("qvx.off", daysOff);
        ASSERT_TRUE(program.Start(SavedFile, {"QT_QPA_PLATFORM=offscreen"}));
        // qvx.off is read after the settings file; its holiday file then.
        ASSERT_TRUE(program.WaitUntilUp("qvx.off")) << Describe(program.Ended(false));
        ASSERT_EQ(::kill(program.pid(), signal), 0);
        EXPECT_EQ(Describe(program.Ended()), "exit 0");
        EXPECT_EQ(ReadFile(program.SettingsFile()), RewrittenFile);
        EXPECT_EQ(ReadFile(program.Folder() + "/qvx.off"), daysOff);
        EXPECT_EQ(Entries(program.Folder()), (std::vector<std::string>{"qvx.off", "qvx.usr"}));
    }
}

// A signal that was ignored when the program started (nohup, or a shell
// starting it in the background) stays ignored; the others are caught.
TEST(SessionEnd, SignalsIgnoredAtTheStartStayIgnored) {
    const struct {
        const char* name;
        std::vector<int> ignoredAtStart;
        std::vector<int> caught;
    } rows[] = {
        {"a desktop session's start", {}, {SIGTERM, SIGHUP, SIGINT, SIGPIPE, SIGXFSZ}},
        {"nohup in the background", {SIGHUP, SIGINT}, {SIGTERM, SIGPIPE, SIGXFSZ}},
        {"everything ignored", {SIGTERM, SIGHUP, SIGINT, SIGPIPE}, {SIGXFSZ}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        Program program;
        ASSERT_TRUE(program.Start(SavedFile, {"QT_QPA_PLATFORM=offscreen"}, {}, row.ignoredAtStart));
        ASSERT_TRUE(program.WaitUntilUp()) << Describe(program.Ended(false));
        const uint64_t caught = program.SignalMask("SigCgt:");
        const uint64_t ignored = program.SignalMask("SigIgn:");
        for (int sig : {SIGTERM, SIGHUP, SIGINT, SIGPIPE, SIGXFSZ}) {
            SCOPED_TRACE(strsignal(sig));
            const uint64_t bit = uint64_t{1} << (sig - 1);
            const bool shouldCatch = std::find(row.caught.begin(), row.caught.end(), sig) != row.caught.end();
            EXPECT_EQ((caught & bit) != 0, shouldCatch);
            EXPECT_EQ((ignored & bit) != 0, !shouldCatch);
        }
        ::kill(program.pid(), SIGKILL);
        program.Ended();
    }
}

// With a file-size limit below the size of the settings file, the write
// fails as on a full disk: the program still ends with 0, the old file
// stays and its temporary file is gone.
TEST(SessionEnd, AFileSizeLimitKeepsTheOldFileAndEndsTheProgramNormally) {
    std::string pane;
    while (pane.size() < 300'000) pane += "2024-05-17 CE = 2,460,448 JDN, Friday\r\n";
    const std::string big = Lines({"0", "2,45,44", "0,0,0", "0", "1", "1", "1", "1", "\"Sun\"", "\"CE\"",
                                   "\"\"", "\"\"", "\"\""}) +
                            "\"" + pane + "\"\r\n0\r\n";
    Program program;
    ASSERT_TRUE(program.Start(big, {"QT_QPA_PLATFORM=offscreen"}, rlim_t{100'000}));
    ASSERT_TRUE(program.WaitUntilUp()) << Describe(program.Ended(false));
    const ino_t before = InodeOf(program.SettingsFile());
    ASSERT_EQ(::kill(program.pid(), SIGTERM), 0);
    EXPECT_EQ(Describe(program.Ended()), "exit 0");
    EXPECT_EQ(InodeOf(program.SettingsFile()), before);
    EXPECT_TRUE(ReadFile(program.SettingsFile()) == big);
    EXPECT_EQ(Entries(program.Folder()), std::vector<std::string>{"qvx.usr"});
}

// An X server of the test's own (Xvfb on a free display), for as long as
// the object lives.
class VirtualDisplay {
public:
    // False when there is no Xvfb or it did not start.
    bool Start() {
        if (::access("/usr/bin/Xvfb", X_OK) != 0) return false;
        // Xvfb picks a free display and writes its number into the pipe
        // once it accepts connections.
        int ready[2];
        if (::pipe2(ready, O_CLOEXEC) != 0) return false;
        server_ = ::fork();
        if (server_ < 0) return false;
        if (server_ == 0) {
            if (ready[1] == 3) {
                ::fcntl(3, F_SETFD, 0);
            } else {
                ::dup2(ready[1], 3);
            }
            const int quiet = ::open("/dev/null", O_WRONLY);
            ::dup2(quiet, STDOUT_FILENO);
            ::dup2(quiet, STDERR_FILENO);
            ::execl("/usr/bin/Xvfb", "Xvfb", "-displayfd", "3", "-nolisten", "tcp", "-screen", "0",
                    "1024x768x24", static_cast<char*>(nullptr));
            ::_exit(127);
        }
        ::close(ready[1]);
        std::string number;
        char c = 0;
        while (::read(ready[0], &c, 1) == 1 && c != '\n') number += c;
        ::close(ready[0]);
        if (number.empty()) {
            Stop();
            return false;
        }
        name_ = ":" + number;
        return true;
    }
    void Stop() {
        if (server_ > 0) {
            ::kill(server_, SIGTERM);
            ::waitpid(server_, nullptr, 0);
            server_ = -1;
        }
    }
    ~VirtualDisplay() { Stop(); }
    const std::string& Name() const { return name_; }

private:
    pid_t server_ = -1;
    std::string name_;
};

// The X server goes away: Qt ends the program with exit(1) from inside the
// event loop, and the settings are written on the way out.
TEST(SessionEnd, ALostDisplayConnectionStillWritesTheSettings) {
    VirtualDisplay display;
    if (!display.Start()) GTEST_SKIP() << "no Xvfb";
    Program program;
    ASSERT_TRUE(program.Start(SavedFile, {"QT_QPA_PLATFORM=xcb", "DISPLAY=" + display.Name()}));
    const bool up = program.WaitUntilUp();
    display.Stop();
    ASSERT_TRUE(up) << Describe(program.Ended(false));
    const std::optional<int> status = program.Ended();
    ASSERT_TRUE(status && WIFEXITED(*status)) << Describe(status);  // an end, not a crash
    EXPECT_EQ(ReadFile(program.SettingsFile()), RewrittenFile);
    EXPECT_EQ(Entries(program.Folder()), std::vector<std::string>{"qvx.usr"});
}

#ifdef QUORVEX_HAVE_XCB
// What a window manager does when the user closes a window by its frame:
// WM_DELETE_WINDOW to the shown top-level window of the process pid. The
// request is followed by a round trip: a client that disconnects right
// after sending may have its request dropped by the server, and the window
// never hears of it.
bool CloseByFrame(const std::string& display, pid_t pid) {
    xcb_connection_t* c = xcb_connect(display.c_str(), nullptr);
    if (xcb_connection_has_error(c)) {
        xcb_disconnect(c);
        return false;
    }
    const auto atom = [c](const char* name) {
        xcb_intern_atom_reply_t* r =
            xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, uint16_t(std::strlen(name)), name), nullptr);
        const xcb_atom_t a = r != nullptr ? r->atom : xcb_atom_t(XCB_ATOM_NONE);
        std::free(r);
        return a;
    };
    const xcb_atom_t protocols = atom("WM_PROTOCOLS"), deleteWindow = atom("WM_DELETE_WINDOW"),
                     wmPid = atom("_NET_WM_PID");
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    xcb_window_t target = XCB_WINDOW_NONE;
    const auto deadline = std::chrono::steady_clock::now() + kPatience;
    while (target == XCB_WINDOW_NONE && std::chrono::steady_clock::now() < deadline) {
        xcb_query_tree_reply_t* tree = xcb_query_tree_reply(c, xcb_query_tree(c, root), nullptr);
        const xcb_window_t* children = tree != nullptr ? xcb_query_tree_children(tree) : nullptr;
        const int count = tree != nullptr ? xcb_query_tree_children_length(tree) : 0;
        for (int i = 0; i < count && target == XCB_WINDOW_NONE; ++i) {
            xcb_get_window_attributes_reply_t* a =
                xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, children[i]), nullptr);
            const bool shown = a != nullptr && a->map_state == XCB_MAP_STATE_VIEWABLE;
            std::free(a);
            xcb_get_property_reply_t* p = xcb_get_property_reply(
                c, xcb_get_property(c, 0, children[i], wmPid, XCB_ATOM_CARDINAL, 0, 1), nullptr);
            const bool ours = p != nullptr && xcb_get_property_value_length(p) == 4 &&
                              *static_cast<const uint32_t*>(xcb_get_property_value(p)) == uint32_t(pid);
            std::free(p);
            if (shown && ours) target = children[i];
        }
        std::free(tree);
        if (target == XCB_WINDOW_NONE) ::usleep(10000);
    }
    if (target != XCB_WINDOW_NONE) {
        xcb_client_message_event_t e{};
        e.response_type = XCB_CLIENT_MESSAGE;
        e.format = 32;
        e.window = target;
        e.type = protocols;
        e.data.data32[0] = deleteWindow;
        e.data.data32[1] = XCB_CURRENT_TIME;
        xcb_send_event(c, 0, target, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&e));
        std::free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));
    }
    xcb_disconnect(c);
    return target != XCB_WINDOW_NONE;
}

// Closing the window by its frame ends the program as Quit does, however
// soon after the window shows the request comes: eight runs, each closed as
// soon as it can be.
TEST(SessionEnd, ClosingTheWindowByItsFrameEndsTheProgramAsQuitDoes) {
    VirtualDisplay display;
    if (!display.Start()) GTEST_SKIP() << "no Xvfb";
    for (int run = 0; run < 8; ++run) {
        SCOPED_TRACE(testing::Message() << "run " << run);
        Program program;
        ASSERT_TRUE(program.Start(SavedFile, {"QT_QPA_PLATFORM=xcb", "DISPLAY=" + display.Name()}));
        ASSERT_TRUE(CloseByFrame(display.Name(), program.pid())) << Describe(program.Ended(false));
        EXPECT_EQ(Describe(program.Ended()), "exit 0");
        EXPECT_EQ(ReadFile(program.SettingsFile()), RewrittenFile);
        EXPECT_EQ(Entries(program.Folder()), std::vector<std::string>{"qvx.usr"});
    }
}
#endif

// ---- one write per end ----

// A file the program did not write marks it: a write replaces it.
const std::string Marker = "left by the test\r\n";

class SaveSettingsTest : public MainWindowTest {
protected:
    void SetFirstDate(const char* text) {
        Find<QLineEdit>("txbFirstDate")->setText(QString::fromLatin1(text));
    }
};

TEST_F(SaveSettingsTest, TheSessionManagersSaveIsNotRepeatedAtTheEndWhenNothingChanged) {
    SetFirstDate("2024-01-01");
    window->SaveSettings();
    EXPECT_NE(SettingsFileBytes().find("\"2024-01-01\""), std::string::npos);
    EXPECT_FALSE(programEnded);

    // Nothing changed: neither another save nor Quit writes the file again.
    WriteSettingsFile(Marker);
    window->SaveSettings();
    Click("cmdQuit");
    EXPECT_TRUE(programEnded);
    EXPECT_EQ(SettingsFileBytes(), Marker);
}

TEST_F(SaveSettingsTest, WhatChangedAfterTheSaveIsWrittenAtTheEndAndNothingAfterIt) {
    SetFirstDate("2024-01-01");
    window->SaveSettings();
    SetFirstDate("2024-02-02");
    Click("cmdQuit");
    EXPECT_TRUE(programEnded);
    EXPECT_NE(SettingsFileBytes().find("\"2024-02-02\""), std::string::npos);

    // The program is ending: a late save (the exit handler) and a second
    // Quit (aboutToQuit) write nothing more.
    WriteSettingsFile(Marker);
    SetFirstDate("2024-03-03");
    window->SaveSettings();
    window->Quit();
    EXPECT_EQ(SettingsFileBytes(), Marker);
}

TEST_F(SaveSettingsTest, AResetAfterASaveIsFollowedByAWriteAtTheEnd) {
    window->SaveSettings();  // the defaults
    ASSERT_TRUE(SettingsFileExists());
    nextAnswer = MessageAnswer::Yes;
    Click("cmdReset");
    ASSERT_FALSE(SettingsFileExists());
    Click("cmdQuit");
    EXPECT_TRUE(SettingsFileExists());
}

// The signal arrives while a modal dialog runs its own event loop: the
// program ends from there as by Quit, the dialog's loop included.
TEST_F(SaveSettingsTest, AnEndSignalDuringAModalDialogEndsTheProgramAfterWriting) {
    window->endProgram = nullptr;  // the program's own end
    SessionEnd sessionEnd(*qApp, *window);
    SetFirstDate("2024-01-01");
    bool dialogReturned = false;
    QTimer::singleShot(0, window.get(), [&] {
        QDialog dialog(window.get());
        dialog.setModal(true);
        QTimer::singleShot(0, &dialog, [] { ::raise(SIGTERM); });
        dialog.exec();
        dialogReturned = true;
    });
    // A program that does not end by itself is ended with another status.
    QTimer::singleShot(kPatience, window.get(), [] { QCoreApplication::exit(99); });
    EXPECT_EQ(sessionEnd.Exec(), 0);
    EXPECT_TRUE(dialogReturned);
    EXPECT_FALSE(window->isVisible());
    EXPECT_NE(SettingsFileBytes().find("\"2024-01-01\""), std::string::npos);
}

// A holiday file still being read holds up no end: neither a signal nor
// closing the window by its frame waits for it.
TEST_F(SaveSettingsTest, TheProgramEndsWhileItsHolidayFileIsBeingRead) {
    QFile daysOff(QString::fromStdString(window->DaysOffPath()));
    ASSERT_TRUE(daysOff.open(QIODevice::WriteOnly));
    daysOff.write("weekend=sat,sun\nholidays=/nowhere/slow.txt\n");
    daysOff.close();
    const std::function<void()> ends[] = {
        [] { ::raise(SIGTERM); },
        [this] { window->close(); },
    };
    for (const auto& end : ends) {
        SlowReads slow;
        ASSERT_TRUE(StartWindow());
        ASSERT_TRUE(QTest::qWaitFor([&slow] { return slow.Waiting() == 1; }, 60000));
        window->endProgram = nullptr;  // the program's own end
        SessionEnd sessionEnd(*qApp, *window);
        SetFirstDate("2024-01-01");
        QTimer::singleShot(0, window.get(), end);
        QTimer::singleShot(kPatience, window.get(), [] { QCoreApplication::exit(99); });
        EXPECT_EQ(sessionEnd.Exec(), 0);
        EXPECT_EQ(slow.Waiting(), 1) << "ended during the read";
        EXPECT_TRUE(window->DaysOffBeingRead());
        EXPECT_FALSE(window->isVisible());
        EXPECT_NE(SettingsFileBytes().find("\"2024-01-01\""), std::string::npos);
    }
}

}  // namespace
