// The manual page of pucktally-import publishes the table from today's league codes to the
// pool's teams: every row under the words of its reason, with the pool team it files the
// code under, and no code under a reason its row does not give. So the page and the table
// the import and the history use cannot drift apart.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "pool/league_teams.h"

namespace {

// The words of the page's section on the teams, each paragraph under its heading: a
// paragraph starts at ".TP", its first line is the heading, the rest its words with the
// font requests and punctuation taken off.
std::map<std::string, std::vector<std::string>> TeamParagraphs() {
  std::ifstream page(PUCKTALLY_IMPORT_PAGE);
  EXPECT_TRUE(page) << PUCKTALLY_IMPORT_PAGE;
  std::map<std::string, std::vector<std::string>> paragraphs;
  std::string line, heading;
  bool inSection = false, headingNext = false;
  while (std::getline(page, line)) {
    if (line.starts_with(".SS") || line.starts_with(".SH")) {
      inSection = line == ".SS The teams";
      heading.clear();
      continue;
    }
    if (!inSection) continue;
    if (line == ".TP") {
      headingNext = true;
    } else if (headingNext) {
      heading = line;
      paragraphs[heading];
      headingNext = false;
    } else if (line == ".PP") {
      heading.clear();
    } else if (!heading.empty()) {
      std::istringstream words(line);
      std::string word;
      while (words >> word) {
        if (word.starts_with('.')) continue;
        std::string bare;
        for (char c : word)
          if (std::isalnum(static_cast<unsigned char>(c))) bare += c;
        if (!bare.empty()) paragraphs[heading].push_back(bare);
      }
    }
  }
  return paragraphs;
}

bool IsCode(const std::string& word) {
  return word.size() == 3 &&
         std::all_of(word.begin(), word.end(), [](char c) { return c >= 'A' && c <= 'Z'; });
}

TEST(ManualTeamTable, EveryRowStandsUnderItsReasonWithItsPoolTeam) {
  const auto paragraphs = TeamParagraphs();
  for (const LeagueTeamRow& row : kLeagueTeamTable) {
    SCOPED_TRACE(std::string(row.code));
    const auto found = paragraphs.find(std::string(LeagueTeamReasonText(row.reason)));
    ASSERT_NE(found, paragraphs.end())
        << "no paragraph \"" << LeagueTeamReasonText(row.reason) << "\"";
    const std::vector<std::string>& words = found->second;
    const auto at = std::find(words.begin(), words.end(), std::string(row.code));
    ASSERT_NE(at, words.end());
    if (row.reason == LeagueTeamReason::SameCode || row.reason == LeagueTeamReason::NoPoolTeam)
      continue;
    // "CGY for CAL", "UTA and ARI for WIN": the pool team follows the first "for" after it.
    const auto forWord = std::find(at, words.end(), std::string("for"));
    ASSERT_NE(forWord, words.end());
    ASSERT_NE(forWord + 1, words.end());
    EXPECT_EQ(*(forWord + 1), row.poolCode);
  }
}

TEST(ManualTeamTable, NoCodeStandsUnderAReasonItsRowDoesNotGive) {
  for (const auto& [heading, words] : TeamParagraphs())
    for (size_t i = 0; i < words.size(); ++i) {
      if (!IsCode(words[i]) || (i > 0 && words[i - 1] == "for")) continue;
      SCOPED_TRACE(heading + ": " + words[i]);
      const auto row = std::find_if(kLeagueTeamTable.begin(), kLeagueTeamTable.end(),
                                    [&](const LeagueTeamRow& r) { return r.code == words[i]; });
      ASSERT_NE(row, kLeagueTeamTable.end()) << "a code the table does not hold";
      EXPECT_EQ(LeagueTeamReasonText(row->reason), heading);
    }
}

}  // namespace
