// Placeholder until the month page text is available to the command line.
#include "cli/month_command.h"

#include <cstdio>

int RunMonthCommand(int, char**) {
    std::fputs("qvx: --month is not available yet\n", stderr);
    return 2;
}
