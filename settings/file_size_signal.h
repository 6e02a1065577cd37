// A write beyond the file-size limit (ulimit -f) must fail with EFBIG and
// take the writer's failure path, instead of ending the process with
// SIGXFSZ and leaving its temporary file behind. Both programs call this
// first thing.
#pragma once

#include <signal.h>

// The signal is caught by a handler that does nothing rather than set to
// SIG_IGN: an ignored signal would stay ignored in the programs started from
// here (the browser), a caught one is reset to its default by exec.
inline void IgnoreFileSizeSignal() {
    struct sigaction action {};
    action.sa_handler = [](int) {};
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigaction(SIGXFSZ, &action, nullptr);
}
