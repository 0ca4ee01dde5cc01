#pragma once
// The printed reports, made by the printer's own code, with standard output as the
// printer: the bytes are those the printer gets, CR LF line ends and code page 437.

#include <cstdint>

#include "standings/command_line.h"

// The reports the request asks for; person is the one --person names, or 0.
void PrintReportsToStandardOutput(StandingsReport report, int16_t person);
