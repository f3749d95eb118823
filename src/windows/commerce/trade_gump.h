// The window of a secure trade between two players.
#pragma once

class CGump;

// Tells the server that the trade is off, and deletes the window.
void CancelTrade(CGump& trade);

// Whether the container window is the player's own side of the trade.
bool IsOwnTradeContainer(const CGump& trade, const CGump& container);
