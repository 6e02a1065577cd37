// quorvex_slow_read_probe: the shipped program's code (RunQuorvex) with a
// holiday reader that never ends, so that the session-end tests can end
// the program while its holiday file is being read.
#include <chrono>
#include <thread>

#include "mainwindow/days_off_reader.h"
#include "mainwindow/program_main.h"

int main(int argc, char** argv) {
    return RunQuorvex(argc, argv, [](QWidget&) {
        SetDaysOffLoader([](uint8_t, const std::string&) -> DaysOffLoad {
            for (;;) std::this_thread::sleep_for(std::chrono::hours(1));
        });
    });
}
