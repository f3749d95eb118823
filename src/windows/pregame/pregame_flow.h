// The ways from one pre-game screen to another.
#pragma once

class CGump;

// Drops the connection, the world and the windows, and shows the main menu.
void ReturnToMainMenu();

// The back button of the account form: drops the connection, plays the intro again and makes a new main menu.
void BackToMainMenu(CGump& form);
