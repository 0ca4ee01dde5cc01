#pragma once
// A name given to a companion command (the player to correct, the person whose statistics
// to print) found among the stored names as the program finds a name typed into its field,
// and also by the glyphs the commands show a stored name by: a name stored with code-page
// letters is shown as "Jääskeläinen", and that is what will be given back.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "pool/pool_state.h"

// The stored names a given name (UTF-8) stands for, the closest first: the code-page bytes
// of its glyphs, then the name as the program's field takes it typed (its characters 32 to
// 126 alone, since the field takes no other key, and its first 30); each in proper case,
// and each once.
std::vector<std::string> StoredFormsOf(std::string_view given);

// The first person whose stored name is the given name's closest form there is; 0 when
// there is none.
int16_t FindPersonGiven(const PoolState& pool, std::string_view given);
