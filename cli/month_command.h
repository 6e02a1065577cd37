// qvx --month YEAR MONTH [--julian --monday --iso --no-year-digit]: the
// month page as text. qvx hands over its argc and argv unchanged (argv[0]
// the program name, "--month" somewhere among the rest) as soon as it sees
// "--month"; the result is the exit status.
#pragma once

int RunMonthCommand(int argc, char** argv);
