#pragma once
// The fixed screens that frame a run: start-up, About and exit.

inline constexpr const char* kReleaseDate = "22 December 2026";

void ShowStartupScreen();
void ShowAbout();
void ShowExitScreen();
