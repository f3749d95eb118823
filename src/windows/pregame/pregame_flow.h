// The ways from one pre-game screen to another.
#pragma once

// Drops the connection, the world and the windows, and shows the main menu.
void ReturnToMainMenu();
