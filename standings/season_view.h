#pragma once
// What the shared standings say about the season: which save they show, and how each
// person moved since an earlier generation of the history (season/generations.h). Reads
// history/ in the current directory without writing anything there.

#include <optional>
#include <string>

#include "pool/person_movement.h"
#include "pool/pool_state.h"

struct SeasonView {
  // "after the update of 22 Dec 2026, 21:40", local time: from the newest generation
  // when it holds the pool shown, from the pool files' time otherwise.
  std::string savedLine;
  // Since the generation before the latest step of the season, a setup, an update or a
  // save (or since the one asked for): the corrections, undos and restores made after a
  // step count with it. Since the newest when the pool shown is newer than the history.
  // None when the season has no earlier one.
  std::optional<OneBased<PersonMovement, kMaxPersons>> movement;
  // That generation, as "the update of 15 Dec 2026, 21:02".
  std::string sinceLine;
};

struct SeasonViewResult {
  enum class Problem { None, UnknownGeneration, DamagedGeneration };
  Problem problem = Problem::None;
  std::string text;  // what is wrong, for the one line on standard error
  SeasonView view;
};

// `since`: a generation's name or number, as typed after --since.
SeasonViewResult ViewOfSeason(const PoolState& shown, const std::optional<std::string>& since);
