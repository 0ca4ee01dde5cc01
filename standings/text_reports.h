#pragma once
// The printed reports, made by the printer's own code, with standard output as the
// printer: the bytes are those the printer gets, characters 32 to 126 and CR LF line ends.

#include <cstdint>

#include "pool/pool_state.h"
#include "standings/command_line.h"

// The reports the request asks for; person is the one --person names, or 0.
void PrintReportsToStandardOutput(const PoolState& pool, StandingsReport report, int16_t person);
