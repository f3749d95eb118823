// The ways from one pre-game screen to another.
#pragma once

// Drops the connection, the world and the windows, and shows the main menu.
void ReturnToMainMenu();

// From a screen after the account login back to the main menu.
void LoginFailedToMainMenu();

// Leaves the game server and logs in again at a login server, on a new connection.
void ReconnectToLoginServer();
