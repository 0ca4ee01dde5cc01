#pragma once
// The program's command line. The program itself takes no arguments; the two options
// that every command of the package knows only write a text and end, before the
// terminal is touched.

#include <span>
#include <string_view>

enum class ProgramStart { Run, Help, Version };

// The arguments after the program's name: the first --help or --version decides; without
// either the program runs, whatever else was given.
ProgramStart ReadCommandLine(std::span<const std::string_view> arguments);

// What --help writes; --version writes the version as every command of the package does
// (VersionText, cli/command_shell.h).
extern const std::string_view kProgramUsageText;
