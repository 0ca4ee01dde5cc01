/*
 * Runs an import in two stages: everything the request names is read and checked once, then the
 * result is applied to the live pool, possibly more than once. The first stage reads the files,
 * refuses repeats, parses rows, adds them up, takes the baseline off and reads the aliases. The
 * second loads a fresh pool, matches players, shows the plan and saves. Each step hands back an
 * exit status when it has complained and nothing when the work may go on.
 */
#include "import/run_import.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "cli/complaint.h"
#include "cli/pool_change.h"
#include "cli/standard_output.h"
#include "import/aliases.h"
#include "import/import_plan.h"
#include "import/league_file.h"
#include "import/league_totals.h"
#include "import/statistics_file.h"
#include "season/generation_note.h"
#include "store/file_ops.h"
#include "text/safe_text.h"

namespace {

// Where the commissioner keeps his aliases when he names no file.
constexpr std::string_view kDefaultAliasesName = "aliases.txt";

// What the command read before it looks at the pool: the files do not change while it
// runs, so a change made again over another program's save reads only the pool again.
struct WhatWasRead {
  // The files to count, and the baselines whose totals are taken off them.
  std::vector<StatisticsFile> files, since;
  std::vector<NamedLeagueFile> leagueFiles, baselineFiles;
  // The sums of the files at first, then what remains once the baseline is taken off.
  LeagueTotalsTaken totals;
  Aliases aliases;
  std::vector<std::string> fileLines;  // as the plan and the note name the files
};

// The view borrows the bytes, so they must outlive it.
std::string_view AsText(const std::vector<uint8_t>& bytes) {
  return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

// Each file read whole; the status of the complaint about the first that cannot be.
std::optional<int> ReadAll(const std::vector<GivenFile>& given,
                           std::vector<StatisticsFile>& files) {
  // Files read before a failure stay in the list, but the caller gives up on any status.
  for (const GivenFile& file : given) {
    auto read = ReadStatisticsFile(file);
    if (const std::string* refusal = std::get_if<std::string>(&read))
      return Complain(*refusal, kImportFailed);
    files.push_back(std::move(std::get<StatisticsFile>(read)));
  }
  return std::nullopt;
}

// A week's snapshot given twice, or as its own baseline, would count twice: by its digest.
std::optional<int> RefuseAFileGivenTwice(const WhatWasRead& read) {
  std::map<std::string, std::string> nameOf;
  // One map serves both lists, so a file is also caught when it appears once in each.
  for (const auto* files : {&read.files, &read.since})
    for (const StatisticsFile& file : *files) {
      // On a repeated digest try_emplace keeps the first entry, so `at` gives the earlier file's
      // name for the message.
      const auto [at, added] = nameOf.try_emplace(file.digest, file.file.name);
      if (!added)
        return Complain(file.file.name + " is the same file as " + at->second +
                            " (one SHA-256 digest): a file counts once",
                        kImportRefused);
    }
  return std::nullopt;
}

// Parses each file's bytes into rows, stopping at the first refusal; the name is kept beside the
// rows for later complaints.
std::optional<int> ReadRows(const std::vector<StatisticsFile>& files, const ImportRequest& request,
                            std::vector<NamedLeagueFile>& leagueFiles) {
  for (const StatisticsFile& file : files) {
    LeagueFileReading reading = ReadLeagueFile(AsText(file.bytes), request.columns);
    if (!reading.refusal.empty())
      return Complain(file.file.name + ": " + reading.refusal, kImportRefused);
    leagueFiles.push_back({file.file.name, std::move(reading.file)});
  }
  return std::nullopt;
}

std::optional<int> Totals(const std::vector<NamedLeagueFile>& files, LeagueTotalsTaken& totals) {
  auto together = PutTogether(files);
  if (const std::string* refusal = std::get_if<std::string>(&together))
    return Complain(*refusal, kImportRefused);
  totals = std::move(std::get<LeagueTotalsTaken>(together));
  return std::nullopt;
}

// The aliases file named, or the pool directory's own when it is there; none otherwise.
std::optional<int> TakeAliases(const ImportRequest& request, Aliases& aliases) {
  // The default name is looked for first, since having no such file is no error. A file the
  // request names goes straight to the read, where a missing one is a failure.
  GivenFile file{std::string(kDefaultAliasesName), std::string(kDefaultAliasesName)};
  if (request.aliases)
    file = *request.aliases;
  else if (TheFileOps().Find(file.path) != Presence::Present)
    return std::nullopt;
  auto read = ReadStatisticsFile(file);
  if (const std::string* refusal = std::get_if<std::string>(&read))
    return Complain(*refusal, kImportFailed);
  auto parsed = ReadAliases(AsText(std::get<StatisticsFile>(read).bytes));
  if (const std::string* refusal = std::get_if<std::string>(&parsed))
    return Complain(file.name + ": " + *refusal, kImportRefused);
  aliases = std::move(std::get<Aliases>(parsed));
  return std::nullopt;
}

// The note's line of a file, as sha256sum writes it; a baseline's marked as such.
std::string FileLine(const StatisticsFile& file, bool baseline) {
  return std::string(baseline ? "since " : "") + file.digest + "  " + file.file.name;
}

// The order matters: digests are compared once both lists are read and before any parsing, and
// both totals must exist before one is taken off the other. The first status ends the run with the
// pool still unread.
std::optional<int> ReadEverything(const ImportRequest& request, WhatWasRead& read) {
  if (auto status = ReadAll(request.files, read.files)) return status;
  if (auto status = ReadAll(request.since, read.since)) return status;
  if (auto status = RefuseAFileGivenTwice(read)) return status;
  if (auto status = ReadRows(read.files, request, read.leagueFiles)) return status;
  if (auto status = ReadRows(read.since, request, read.baselineFiles)) return status;
  LeagueTotalsTaken baseline;
  if (auto status = Totals(read.leagueFiles, read.totals)) return status;
  if (auto status = Totals(read.baselineFiles, baseline)) return status;
  // The totals are moved out here and stay unusable until the result is put back below.
  auto takenOff = TakeOff(std::move(read.totals), baseline);
  if (const std::string* refusal = std::get_if<std::string>(&takenOff))
    return Complain(*refusal, kImportRefused);
  read.totals = std::move(std::get<LeagueTotalsTaken>(takenOff));
  if (auto status = TakeAliases(request, read.aliases)) return status;
  for (const StatisticsFile& file : read.files) read.fileLines.push_back(FileLine(file, false));
  for (const StatisticsFile& file : read.since) read.fileLines.push_back(FileLine(file, true));
  return std::nullopt;
}

// A file none of whose categories the pool counts is no file of this pool's season.
std::optional<int> RefuseUncounted(const PoolState& pool, const WhatWasRead& read) {
  // Baselines are held to the same rule as the files. One category that the file holds and the
  // pool has enabled is enough.
  for (const auto* files : {&read.leagueFiles, &read.baselineFiles})
    for (const NamedLeagueFile& file : *files) {
      bool counted = false;
      for (StatCategory category : kStorageOrder)
        counted = counted || (file.league.holds[category] && pool.rules.enabled[category]);
      if (!counted)
        return Complain(file.name + ": holds no category this pool counts", kImportRefused);
    }
  return std::nullopt;
}

// One attempt on the pool as it is now. What was read is const, so a further attempt starts from
// the same totals and aliases; only `tries` carries over.
int ImportOnce(const ImportRequest& request, const WhatWasRead& read, int& tries) {
  const std::unique_ptr<PoolState> pool = std::make_unique<PoolState>();
  PoolFingerprints live;
  // The fingerprints taken at the load go on to the save, along with the pool made from it.
  if (const std::string problem = LoadLivePool(*pool, live); !problem.empty())
    return Complain(problem, kImportFailed);
  if (auto status = RefuseUncounted(*pool, read)) return *status;
  // The copy is taken before the import is applied to the pool, because the plan's text needs the
  // state on both sides of it.
  const std::unique_ptr<PoolState> before = std::make_unique<PoolState>(*pool);
  const ImportPlan plan =
      ApplyImport(*pool, read.totals, MatchPool(*pool, read.totals, read.aliases));
  // The count is tested before it goes up: 0 on the first attempt says nothing, 1 on the second
  // announces the new plan.
  if (tries++ > 0) Say("Another program saved the pool meanwhile; the plan made again on it:\n");
  // File names can hold control bytes, so the lines pass through SafeText for the screen; the note
  // below is given them as they were built.
  std::vector<std::string> fileLines;
  for (const std::string& line : read.fileLines) fileLines.push_back(SafeText(line));
  Say(PlanText(fileLines, plan, *before, *pool));
  // Tested before the dry run, so a dry run with nothing to change says that instead.
  if (plan.changed.empty()) {
    Say("The pool already holds these counts: nothing changed.\n");
    return kImportDone;
  }
  // The counts have changed in memory alone, and the pool is dropped on return.
  if (request.dryRun) {
    Say("A dry run: nothing saved.\n");
    return kImportDone;
  }
  GenerationRequest keep;
  keep.kind = GenerationKind::Import;
  // The note lists the files first, then the changes they led to.
  keep.changes = read.fileLines;
  keep.changes.insert(keep.changes.end(), plan.changed.begin(), plan.changed.end());
  return SaveAndSay(*pool, std::move(keep), live, ChangesSaid::Before);
}

}  // namespace

// The reading stays outside the callback, so making the change again does not read the files
// again. `tries` lives here to outlast each attempt.
int RunImport(const ImportRequest& request) {
  const std::unique_ptr<WhatWasRead> read = std::make_unique<WhatWasRead>();
  if (auto status = ReadEverything(request, *read)) return *status;
  int tries = 0;
  return OnTheLivePool([&] { return ImportOnce(request, *read, tries); });
}
