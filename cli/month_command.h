// qvx --month YEAR MONTH [--julian --monday --iso --no-year-digit]: the
// month page as text on standard output. The result is the exit status.
#pragma once

#include "cli/options.h"

int RunMonthCommand(const QvxOptions& options);
