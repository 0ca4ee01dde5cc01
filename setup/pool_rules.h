#pragma once
// The first two steps of setup: how large the pool is and what each event is worth.

// Asks how many people are in the pool (1 to 30) and how many players each picks
// (1 to 20), each until it is answered acceptably, then clears the panel below its title.
void AskPoolSize();

// Asks, in display order, whether each category earns points and, when it does, how
// many per event (0 to 10); a category without points gets weight 0.
void AskScoringRules();
