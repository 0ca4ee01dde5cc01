#pragma once
// The command line of pucktally-standings: what to write.

#include <optional>
#include <string>
#include <string_view>

#include "cli/command_line.h"

enum class OutputFormat { Text, Csv, Html };

// The one report asked for; Every when none was named.
enum class StandingsReport { Every, Leaders, Scorers, People };

struct StandingsRequest {
  OutputFormat format = OutputFormat::Text;
  StandingsReport report = StandingsReport::Every;
  std::optional<std::string> person;  // as typed; text only
  std::optional<std::string> since;   // a generation's name or number; html and csv only
};

// Its options beside every command's; the one other word is the pool's directory, as -C
// gives it. Of two formats or reports the later is taken.
extern const CommandGrammar<StandingsRequest> kStandingsGrammar;

// What --help writes.
extern const std::string_view kUsageText;
