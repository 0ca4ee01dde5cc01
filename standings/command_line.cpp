/*
 * Turns the arguments of the standings command into a StandingsRequest and supplies its help text.
 * Each option in the table has a handler that stores its value in the request and returns a
 * message, empty when the value is accepted. Checked then looks at the request as a whole, so the
 * options may come in any order. The grammar at the end ties the table, the directory word and
 * that check together for the shared command code.
 */
#include "standings/command_line.h"

#include <array>
#include <utility>

// The extern declaration in the header gives this const external linkage; without it the name
// would be local to this file. The text opens right after the parenthesis, so the help has no
// blank first line.
const std::string_view kUsageText = R"(Usage: pucktally-standings [OPTION]... [DIRECTORY]
Write the standings of the hockey pool saved in DIRECTORY (the current
directory by default, or the one -C gives) to standard output. Nothing in
DIRECTORY is changed.

  --format text    the printed reports, byte for byte as the printer gets them
                   (the default): the pool leaders and the top scorers
  --format csv     one table in CSV (RFC 4180), in UTF-8; needs --report
  --format html    one web page with the leaders, the top scorers and every
                   person's picks, in UTF-8
  --report leaders|scorers|people
                   the one report to write, in text or CSV; in text, people is
                   every person's printed statistics
  --person NAME    in text, add the printed statistics of the person NAME (the
                   name matched as pucktally takes it typed, or as the page
                   shows it); with --report people, that person's alone
  --since GENERATION
                   each person's movement since that generation of the
                   season's history (its name or number, as pucktally-history
                   lists them): on the page instead of since the standings
                   before the latest update, and in CSV of --report leaders as
                   the added columns Change and Gained
  -C DIRECTORY     the pool's directory, as for pucktally-history
  --help           show this help and exit
  --version        show the version and exit

Exit status: 0 when the standings are written, 1 when there is no usable pool
(or the standings cannot be written), 2 for a bad command line, a person not
found or an unknown generation.
)";

namespace {

constexpr std::array<std::pair<std::string_view, OutputFormat>, 3> kFormats = {{
    {"text", OutputFormat::Text},
    {"csv", OutputFormat::Csv},
    {"html", OutputFormat::Html},
}};
// Every has no word here, so it can only be the default: Checked reads it as "no --report given".
constexpr std::array<std::pair<std::string_view, StandingsReport>, 3> kReports = {{
    {"leaders", StandingsReport::Leaders},
    {"scorers", StandingsReport::Scorers},
    {"people", StandingsReport::People},
}};

// The value of an option among its choices; a refusal when it is none of them.
template <typename Value, size_t N>
std::string Choose(const std::array<std::pair<std::string_view, Value>, N>& choices,
                   std::string_view option, std::string_view word, Value& chosen) {
  for (const auto& [name, value] : choices)
    if (name == word) {
      // Written only on a match, so a refused word leaves the request as it was. The comparison is
      // exact: "CSV" is refused where "csv" is taken.
      chosen = value;
      return {};
    }
  return "'" + std::string(word) + "' is not a value of " + std::string(option);
}

// The combinations that make no sense, once every argument is read.
std::string Checked(StandingsRequest& request, const std::vector<std::string>&) {
  // The first rule broken gives the message: csv with a person and no report is told about
  // --report, not --person.
  if (request.format == OutputFormat::Csv && request.report == StandingsReport::Every)
    return "--format csv needs --report leaders, scorers or people";
  if (request.format == OutputFormat::Html && request.report != StandingsReport::Every)
    return "--format html writes every report; --report is for text and csv";
  // Tests that a name was given, not what it holds, so an empty one counts too.
  if (request.format != OutputFormat::Text && request.person)
    return "--person is for --format text";
  if (request.since && request.format == OutputFormat::Text)
    return "--since is for --format html and csv; the text keeps the printed reports";
  // Every with csv was refused above, so only scorers and people are turned away here.
  if (request.since && request.format == OutputFormat::Csv &&
      request.report != StandingsReport::Leaders)
    return "--since adds its columns to --report leaders";
  return {};
}

const CommandOption<StandingsRequest> kStandingsOptions[] = {
    {{"--format", true},
     [](StandingsRequest& request, std::string_view value) {
       return Choose(kFormats, "--format", value, request.format);
     }},
    {{"--report", true},
     [](StandingsRequest& request, std::string_view value) {
       return Choose(kReports, "--report", value, request.report);
     }},
    {{"--person", true},
     [](StandingsRequest& request, std::string_view person) {
       // The request keeps its own copy, as a view does not own the characters it points to.
       request.person = std::string(person);
       return std::string();
     }},
    {{"--since", true},
     [](StandingsRequest& request, std::string_view generation) {
       request.since = std::string(generation);
       return std::string();
     }},
};

}  // namespace

const CommandGrammar<StandingsRequest> kStandingsGrammar = {kStandingsOptions,
                                                            CommandWords::Directory, Checked};
