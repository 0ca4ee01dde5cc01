#pragma once
// Loading and saving the pool as the user sees it: a wait for the lock that another
// program holds is shown on row 25 while it lasts, and what went wrong is shown there
// as one message, yellow on red, that waits for a key. A termination (the window closed)
// ends such a wait at once, and the run ends on it as the load or save returns
// (ui/display_backend.h), with nothing shown of what became of it.

#include <optional>
#include <string>
#include <string_view>

#include "pool/pool_state.h"
#include "store/save_protocol.h"

// Another program's load or save takes milliseconds; one that holds the lock this long is
// stopped or stuck, and the user is told so. The save at Quit waits longest: giving up
// there loses the run's changes.
inline constexpr int kLoadLockWaitMilliseconds = 10000;
inline constexpr int kSaveLockWaitMilliseconds = 10000;
inline constexpr int kQuitSaveLockWaitMilliseconds = 30000;

// Reads the saved pool into `loaded` (left as it was unless read) and gives the fingerprints
// of the files it read. When there is none, or it cannot be read, shows "No Hockey Pool has
// been previously saved!!!" or "Error while reading. Please check drive.".
std::optional<PoolFingerprints> LoadPoolShowingProblems(PoolState& loaded);

struct GenerationRequest;

// Saves thePool, kept in the history as `keep` asks, as season/run_pool_save.h saves the
// run's pool; when that fails shows "Error while saving. Please check drive." and the old
// set of files stays as it was. When another program's save meanwhile leaves the run's
// pool kept aside instead, says so with KeptAsideMessage. True when the new set is saved
// or the run's pool is kept aside.
bool SavePoolShowingProblems(int lockWaitMilliseconds, const GenerationRequest* keep = nullptr);

// "Pool changed meanwhile: this run's pool kept in unsaved-20270102T165347Z."
std::string KeptAsideMessage(std::string_view folder);
