// What a user waits for when starting the program: from the command to the
// first frame of the main window, each launch a process of its own.
// quorvex's start-up (BM_LaunchToFirstFrame_Ours, quorvex_startup_probe: the
// program's own RunQuorvex) against a bare Qt Widgets program with a few
// widgets (BM_LaunchToFirstFrame_BareWidgets, bare_startup_probe); both
// probes end at their first painted frame. BM_LaunchProcess_True starts
// /bin/true, the cost of a process launch alone.
//
// Times are wall-clock (UseRealTime): the work happens in the children, so
// this process's CPU time says nothing. Run by mainwindow/bench/startup_launch
// on the offscreen platform and on a virtual X server.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>

extern char** environ;

namespace {

std::string ProgramPath(const char* variable, const char* built) {
    const char* given = std::getenv(variable);
    return given != nullptr && *given != '\0' ? given : built;
}

// Starts program, waits for its end (at most 20 s) and returns its exit
// status, or -1 when it could not start or did not end in time.
int RunOnce(const std::string& program) {
    char* argv[] = {const_cast<char*>(program.c_str()), nullptr};
    // The children's messages (platform notes) would mix with the report.
    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    posix_spawn_file_actions_addopen(&quiet, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&quiet, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int started = posix_spawn(&pid, program.c_str(), &quiet, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&quiet);
    if (started != 0) {
        return -1;
    }
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    int status = 0;
    for (;;) {
        const pid_t done = waitpid(pid, &status, WNOHANG);
        if (done == pid) {
            return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        }
        if (done < 0 || std::chrono::steady_clock::now() > deadline) {
            kill(pid, SIGKILL);
            waitpid(pid, &status, 0);
            return -1;
        }
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
}

void Launch(benchmark::State& state, const std::string& program) {
    if (!std::filesystem::exists(program)) {
        state.SkipWithError(("missing " + program).c_str());
        return;
    }
    for (auto _ : state) {
        if (RunOnce(program) != 0) {
            state.SkipWithError((program + " did not reach its first frame").c_str());
            return;
        }
    }
}

void BM_LaunchToFirstFrame_Ours(benchmark::State& state) {
    Launch(state, ProgramPath("QUORVEX_PROGRAM", QUORVEX_PROGRAM));
}
BENCHMARK(BM_LaunchToFirstFrame_Ours)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_LaunchToFirstFrame_BareWidgets(benchmark::State& state) {
    Launch(state, ProgramPath("BARE_PROGRAM", BARE_PROGRAM));
}
BENCHMARK(BM_LaunchToFirstFrame_BareWidgets)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_LaunchProcess_True(benchmark::State& state) { Launch(state, "/bin/true"); }
BENCHMARK(BM_LaunchProcess_True)->Unit(benchmark::kMillisecond)->UseRealTime();

// The programs read no user settings.
struct Environment {
    Environment() {
        char folder[] = "/tmp/quorvex-launch-XXXXXX";
        if (mkdtemp(folder) != nullptr) {
            config = folder;
            setenv("XDG_CONFIG_HOME", folder, 1);
        }
    }
    ~Environment() {
        std::error_code ignored;
        if (!config.empty()) std::filesystem::remove_all(config, ignored);
    }
    std::string config;
} environment;

}  // namespace
