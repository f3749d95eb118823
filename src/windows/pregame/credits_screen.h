// The screen that rolls the names of the people who made the game.
#pragma once

// Returns when the credits are over, or at once when there are none.
void RunCreditsScreen();
