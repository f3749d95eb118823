// What the servers offer on the way into the world: the shards, the account's characters and the starting places.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct GameServer {
    uint16_t index = 0; // by which it is chosen
    std::string name;   // empty when it came without one
    uint8_t percentFull = 0;
    int8_t timeZone = 0;
    uint8_t timeZoneDist = 0; // hours from here
    uint32_t address = 0;
    uint16_t pingTotal = 0;
};

// In the order of the packet.
inline std::vector<GameServer> gGameServers;

struct StartCity {
    uint8_t id = 0;
    std::string text;
};

inline std::vector<StartCity> gStartCities;

// From the game server login after a relay until the relay fails or the client closes the connection.
inline bool gOnGameServer = false;
