#pragma once
// Whether what a companion command writes goes to a terminal, where a person reads it in
// 80 columns, or to a file or a pipe, which a script may read.

bool StandardOutputIsATerminal();
