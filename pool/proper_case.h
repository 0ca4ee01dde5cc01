#pragma once
// The form every name of the pool is stored in, so that capitals do not matter when a
// name is typed again to find it.

#include <string>
#include <string_view>

// Lower-cases A to Z, then capitalises the first letter a to z of every
// blank-separated word; characters before that letter keep the word open.
std::string ProperCase(std::string_view text);
