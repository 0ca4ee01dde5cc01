#include "standings/write_standings.h"

#include <string>
#include <string_view>
#include <vector>

#include "cli/complaint.h"
#include "cli/standard_output.h"
#include "pool/given_names.h"
#include "pool/pool_state.h"
#include "standings/csv_output.h"
#include "standings/html_page.h"
#include "standings/season_view.h"
#include "standings/standings_tables.h"
#include "standings/text_reports.h"
#include "store/pool_files.h"
#include "store/saved_pool_look.h"

namespace {

// pucktally finishes such a save when it next loads or saves; this command writes nothing.
constexpr std::string_view kUnfinishedSaveMessage =
    "The last save of this pool was cut short. Start pucktally once in this directory to "
    "finish it, then try again.";

// The problem with the saved pool, or an empty text when it is read into pool.
std::string LoadForReading(PoolState& pool) {
  const PoolRead read = ReadPoolWithoutWriting(pool);
  switch (read.outcome) {
    case ReadOutcome::Read:
      return {};
    case ReadOutcome::NoPool:
      return std::string(kNoPoolMessage);
    case ReadOutcome::SaveUnfinished:
      return std::string(kUnfinishedSaveMessage);
    case ReadOutcome::Busy:  // a save that held the lock for the whole of a look's wait
    case ReadOutcome::Damaged:
      break;
  }
  return ReadFailureText(read.error);
}

// The CSV of a table with these columns, its rows written by writeRows.
template <typename WriteRows>
std::string Csv(const std::vector<TableColumn>& columns, WriteRows writeRows) {
  std::string csv;
  CsvWriter writer(csv, columns);
  writeRows(writer);
  return csv;
}

std::string CsvTable(const PoolState& pool, StandingsReport report, const SeasonView& season) {
  switch (report) {
    case StandingsReport::Leaders: {
      const LeadersShown shown{false, season.movement ? &*season.movement : nullptr};
      return Csv(LeadersColumns(shown),
                 [&](TableWriter& writer) { WriteLeadersRows(pool, shown, writer); });
    }
    case StandingsReport::Scorers:
      return Csv(ScorersColumns(pool.rules),
                 [&](TableWriter& writer) { WriteScorersRows(pool, writer); });
    case StandingsReport::People:
    case StandingsReport::Every:  // the command line asks for one table
      break;
  }
  return Csv(PeopleColumns(pool.rules),
             [&](TableWriter& writer) { WritePeopleRows(pool, writer); });
}

}  // namespace

int WriteStandings(const StandingsRequest& request) {
  PoolState pool;
  if (const std::string problem = LoadForReading(pool); !problem.empty())
    return Complain(problem, kNoUsablePool);
  int16_t person = 0;
  if (request.person) {
    person = FindPersonGiven(pool, *request.person);
    if (person == 0)
      return Complain("Person Not FOUND! (" + *request.person + ")", kBadCommandLine);
  }
  // The page always tells the season; a CSV only when asked, so that a table someone
  // already reads keeps its columns.
  SeasonViewResult season;
  if (request.format == OutputFormat::Html || request.since) {
    season = ViewOfSeason(pool, request.since);
    switch (season.problem) {
      case SeasonViewResult::Problem::None:
        break;
      case SeasonViewResult::Problem::UnknownGeneration:
        return Complain(season.text, kBadCommandLine);
      case SeasonViewResult::Problem::DamagedGeneration:
        return Complain(season.text, kNoUsablePool);
    }
  }
  switch (request.format) {
    case OutputFormat::Text:
      PrintReportsToStandardOutput(pool, request.report, person);
      break;
    case OutputFormat::Csv:
      Say(CsvTable(pool, request.report, season.view));
      break;
    case OutputFormat::Html:
      WriteStandingsPage(pool, season.view, Say);
      break;
  }
  return kWritten;
}
