// How quickly each game server of the list answers: numbered datagrams to each, and a total of the times for each,
// which the shard screen sorts by. The measurement holds the client until it is done.
#pragma once

#include <cstdint>

// The same on both sides unless a test moves them; 0 binds a free port.
inline uint16_t gPingLocalPort = 12000;
inline uint16_t gPingServerPort = 12000;

// Fills the ping totals of gGameServers. Only the first 32 are measured; the rest count as silent.
void PingGameServers();
