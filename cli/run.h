// Running qvx: one computation from the command line's fields, or one a
// line from a stream.
#pragma once

#include <string>

#include "cli/options.h"

// Loads the program texts, fills the tables and applies the options that
// live in module state (separators, language, today). false with the
// reason in error, its lines ended by LF, when the program texts cannot be
// loaded.
bool InitQvx(const QvxOptions& options, std::string& error);

// One Compute on the command line's fields; the output pane's text goes to
// outFd (CR LF as LF), every message box to errFd. Returns the exit status.
int RunSingle(const QvxOptions& options, int outFd, int errFd);

// One Compute per line of inFd; one line of outFd per input line, in input
// order, on up to options.jobs threads, the calling one among them (0:
// UsableCpuCount()); a line that comes alone through a pipe is computed by
// the thread that read it. The output and the
// exit status are the same with any number of jobs. Memory stays flat
// however long the input is; what has been computed is written before every
// read that would wait. Returns the exit status.
int RunBatch(const QvxOptions& options, int inFd, int outFd, int errFd);

// The CPUs this process may run on (its affinity mask), at least 1.
int UsableCpuCount();
