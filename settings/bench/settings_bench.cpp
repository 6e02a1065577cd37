// Reading and writing a settings file with a large output pane, and the
// atomic replacement on disk.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>
#include <unistd.h>

#include "settings/settings_file_format.h"
#include "settings/settings_file_io.h"

namespace {

// Appends whole lines of 39 bytes until the pane holds at least the size asked for: 1024 bytes
// take 27 lines, 1053 bytes.
UserSettings WithPane(size_t bytes) {
    UserSettings s;
    s.txbFirstDate = "2024-05-17";
    const std::string line = "2024-05-17 CE = 2,460,448 JDN, Friday\r\n";
    while (s.txbOutput.size() < bytes) s.txbOutput += line;
    return s;
}

void BM_Format(benchmark::State& state) {
    const UserSettings s = WithPane(static_cast<size_t>(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(FormatUserSettings(s));
    // Counts the size asked for, not the bytes written, so the rate leaves out the last line's
    // excess and the other settings.
    state.SetBytesProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_Format)->Arg(1 << 10)->Arg(1 << 20)->Arg(16 << 20);

void BM_Parse(benchmark::State& state) {
    // Formatted once before the loop, so only parsing is timed.
    const std::string bytes = FormatUserSettings(WithPane(static_cast<size_t>(state.range(0))));
    for (auto _ : state) benchmark::DoNotOptimize(ParseUserSettings(bytes));
    state.SetBytesProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_Parse)->Arg(1 << 10)->Arg(1 << 20)->Arg(16 << 20);

void BM_WriteFile(benchmark::State& state) {
    // A writable array, because mkdtemp puts the folder's real name over the X characters.
    char folder[] = "/tmp/qvx-bench-XXXXXX";
    if (!::mkdtemp(folder)) {
        state.SkipWithError("no scratch folder");
        return;
    }
    // The path stays the same, so iterations after the first write over an existing file.
    const std::string path = std::string(folder) + "/qvx.usr";
    const UserSettings s = WithPane(static_cast<size_t>(state.range(0)));
    for (auto _ : state) {
        if (!WriteUserSettingsFile(path, s).ok) state.SkipWithError("write failed");
    }
    ::unlink(path.c_str());
    ::rmdir(folder);
}
BENCHMARK(BM_WriteFile)->Arg(1 << 10)->Arg(1 << 20)->Unit(benchmark::kMillisecond);

}  // namespace
