#pragma once
// The one line on standard error by which a companion command says what went wrong:
// "pucktally-history: the pool is busy: ...". The line may hold words of the command
// line, a folder's name or a note's words, so it is written as safe text: no byte of it
// acts on a terminal.

#include <string>
#include <string_view>

// The line for a command of this name, its line feed included.
std::string ComplaintLine(std::string_view command, std::string_view text);

// The name every complaint of this run starts with; the shell sets it before anything
// else (RunCommand).
void NameTheCommand(std::string_view command);

// Writes the complaint and returns status, the exit status it ends the run with.
int Complain(std::string_view text, int status);
// The same with the reason a system call gave ("No such file or directory") after the
// text.
int Complain(std::string_view text, std::string_view reason, int status);
