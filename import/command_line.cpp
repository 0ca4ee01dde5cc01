/*
 * Defines what the import command accepts: its help text, its options and the check of its
 * remaining words. Each option's handler writes into one ImportRequest and returns an empty
 * string, or the words of a refusal. File names from options and operands alike pass through
 * Given, which fixes their paths at parsing time; no file is opened here.
 */
#include "import/command_line.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <memory>

// Written by hand: an option or category changed in the tables must be changed here too, whereas
// the refusal in TakeColumn builds its list of categories from the table.
const std::string_view kImportUsageText =
    R"(Usage: pucktally-import [-C DIRECTORY] [--dry-run] [--since FILE]...
                        [--column HEADER=CATEGORY]... [--aliases FILE] FILE...
Set the running counts of the players of the hockey pool in DIRECTORY (the
current directory by default) from the league's statistics saved in each FILE:
the totals per player of the league's statistics service (JSON) or of a
statistics page's export (CSV with a header row). The plan is written first:
each player's counts before and after, the players left as they are and why,
each person's total and rank before and after. Then the pool is saved as
pucktally saves and kept as a new generation of its history, whose note names
each FILE with its SHA-256 digest.

  --dry-run                 write the plan and save nothing
  --since FILE              take off the totals of FILE, a baseline taken when
                            the pool started (more than one may be given)
  --column HEADER=CATEGORY  count the CSV column HEADER as CATEGORY: goals,
                            assists, unassisted, short-handed, power-play,
                            overtime or shutouts
  --aliases FILE            the teams and players the rules do not match, one
                            a line ("VGK = LOS", "Alexander Ovechkin =
                            Ovechkin WAS"); by default aliases.txt in
                            DIRECTORY, when there

A FILE named relative, of --since and --aliases too, is taken from the
directory the command was started in. Players of eliminated teams are left as
they are (pucktally-history correct still reaches them). Importing the same
files again changes nothing.

  -C DIRECTORY  the pool's directory
  --help        show this help and exit
  --version     show the version and exit

Exit status: 0 when saved or when nothing changes; 1 for a missing, damaged or
busy pool, a FILE that cannot be read or a failed save; 2 for a bad command
line, or files or an aliases file whose content cannot be used.
)";

namespace {

// Where the command was started: the files named relative are found from there, since
// the command runs in the pool's directory.
std::string StartingDirectory() {
  // getcwd fails with ERANGE when the buffer is too small, so the room doubles, 256, 512, 1024,
  // until the path fits. Another error gives an empty string, which Given turns into a refusal.
  for (size_t room = 256;; room *= 2) {
    const std::unique_ptr<char[]> path(new char[room]);
    if (getcwd(path.get(), room) != nullptr) return path.get();
    if (errno != ERANGE) return {};
  }
}

// The file as given and its path from the starting directory; the refusal when it is
// not named or that directory cannot be told.
std::string Given(std::string_view name, GivenFile& file) {
  if (name.empty()) return "a file's name is empty";
  file.name = std::string(name);
  file.path = file.name;
  if (name.starts_with('/')) return {};
  const std::string here = StartingDirectory();
  if (here.empty())
    return "the current directory cannot be told (" + std::string(std::strerror(errno)) + ")";
  // The parts are only joined: started in /home/pool, "../a.csv" becomes "/home/pool/../a.csv".
  // The name keeps the form it was given in.
  file.path = here + "/" + file.name;
  return {};
}

std::string AddFile(std::vector<GivenFile>& files, std::string_view name) {
  GivenFile file;
  std::string problem = Given(name, file);
  // A refused name adds nothing to the list.
  if (problem.empty()) files.push_back(std::move(file));
  return problem;
}

// HEADER=CATEGORY, split at the last '=': a category's word holds none, a header may.
std::string TakeColumn(ImportRequest& request, std::string_view value) {
  // "A=B=goals" gives the header "A=B" and the word "goals".
  const size_t equals = value.rfind('=');
  // An empty header is refused here; an empty category, as in "G=", goes on to the table and is
  // refused as unknown.
  if (equals == std::string_view::npos || equals == 0)
    return "'" + std::string(value) + "' is not HEADER=CATEGORY";
  const std::string_view word = value.substr(equals + 1);
  // The word must match exactly, capitals included.
  for (const CategoryRow& row : kCategoryTable)
    if (row.word == word) {
      request.columns.push_back({std::string(value.substr(0, equals)), row.category});
      return {};
    }
  std::string words;
  for (StatCategory category : kDisplayOrder)
    words += (words.empty() ? "" : ", ") + std::string(CategoryInfo(category).word);
  return "unknown category '" + std::string(word) + "' (" + words + ")";
}

// The flag beside each name tells whether the option takes a value; --dry-run takes none and
// ignores the argument its handler is passed.
const CommandOption<ImportRequest> kImportOptions[] = {
    {{"--dry-run", false},
     [](ImportRequest& request, std::string_view) {
       request.dryRun = true;
       return std::string();
     }},
    {{"--since", true},
     [](ImportRequest& request, std::string_view name) { return AddFile(request.since, name); }},
    {{"--column", true}, TakeColumn},
    {{"--aliases", true},
     [](ImportRequest& request, std::string_view name) {
       // Unlike --since and --column, which add to a list at each use, a second --aliases is
       // refused rather than replacing the first.
       if (request.aliases) return "one aliases file only: '" + std::string(name) + "'";
       // The optional must hold a GivenFile before Given can fill it in.
       request.aliases.emplace();
       return Given(name, *request.aliases);
     }},
};

// Takes the remaining words as the files to import, in the order given, and stops at the first one
// refused. At least one is required, even with --dry-run.
std::string Checked(ImportRequest& request, const std::vector<std::string>& words) {
  if (words.empty()) return "no FILE to import";
  for (const std::string& word : words)
    if (std::string problem = AddFile(request.files, word); !problem.empty()) return problem;
  return {};
}

}  // namespace

const CommandGrammar<ImportRequest> kImportGrammar = {kImportOptions, CommandWords::Operands,
                                                      Checked};
