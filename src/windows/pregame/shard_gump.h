// The screen on which the player picks a game server from the list that the login server sent.
#pragma once

#include <string_view>

class CGump;

// The player's choice: the server's id in the list of servers. The screen closes, and the list with it.
void SelectShard(CGump& shardScreen, int serverId, std::string_view name);

// The sort buttons of the server list; each gets the list and fills it in its order.
void SortServersByTimeZone(CGump& list);
void SortServersByLoad(CGump& list);
void SortServersByPing(CGump& list);
