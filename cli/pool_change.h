#pragma once
// A change a companion command makes to the live pool: the pool read without writing
// anything, changed, then saved as the program saves it and kept as a new generation, made
// again on the pool another program saved between the reading and the save.

#include <functional>
#include <string>
#include <string_view>

#include "pool/pool_state.h"
#include "season/generations.h"
#include "store/save_protocol.h"

inline constexpr std::string_view kBusyMessage =
    "the pool is busy: another program is loading or saving it";

// What a change returns when another program saved the pool after it was read: the
// change is made again on the pool that program saved.
inline constexpr int kPoolChangedMeanwhile = -1;

// The live pool into `pool`, read without writing anything, and the fingerprints of its
// files into `live`; the problem, in words for a complaint, otherwise.
std::string LoadLivePool(PoolState& pool, PoolFingerprints& live);

// Saves `pool`, made from the live pool `madeFrom`, kept as `request` asks (its madeFrom
// set here), and says the changes (unless the command said them before the save, as the
// import's plan does) and which generation keeps it: the exit status, or
// kPoolChangedMeanwhile when another program saved in between.
enum class ChangesSaid { AfterTheSave, Before };
int SaveAndSay(const PoolState& pool, GenerationRequest request, const PoolFingerprints& madeFrom,
               ChangesSaid said = ChangesSaid::AfterTheSave);

// Runs a change on the live pool, again while another program's save gets in between, a
// few times before the pool is taken for busy: the change's exit status.
int OnTheLivePool(const std::function<int()>& change);
