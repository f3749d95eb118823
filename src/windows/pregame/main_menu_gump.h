// The first screen, from which the player goes on to log in.
#pragma once

// Makes the menu, keeps it in gMainMenuGump and puts it in front.
void OpenMainMenu();
