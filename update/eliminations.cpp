/*
 * Loops over a yes/no question, marking the chosen team's players inactive after each yes.
 * UpdatePool passes over inactive players, so the choice takes effect from the next update, this
 * one's prompts being done.
 */
#include "update/eliminations.h"

#include "dialogs/team_chooser.h"
#include "dialogs/yes_no.h"
#include "pool/pool_state.h"
#include "ui/screen.h"

namespace {

constexpr const char* kFirstQuestion = "Have any teams been eliminated from playoffs? [Y/N] ";
constexpr const char* kNextQuestion =
    "Have any OTHER teams been eliminated from the playoffs? [Y/N]";

bool AnsweredYes(const char* question) {
  WriteAt(2, 4, kPanelColours, question);
  return ReadYesNo();
}

void MakeTeamInactive(int16_t team) {
  // Players are numbered from 1, so the loop includes playerCount.
  for (int number = 1; number <= thePool.playerCount; ++number)
    if (thePool.players[number].team == team) thePool.players[number].active = false;
}

}  // namespace

void RecordEliminations() {
  for (const char* question = kFirstQuestion; AnsweredYes(question); question = kNextQuestion) {
    WriteCentred(6, kPanelColours, "Which team was eliminated?");
    MakeTeamInactive(ChooseTeam());
    ClearPanelInside(4);
  }
}
