// What the servers offer on the way into the world: the shards, the account's characters and the starting places.
#pragma once

#include <array>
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

// The index sent in the last choice of a server; -1 before the first.
inline int gSelectedServer = -1;

struct StartCity {
    uint8_t id = 0;
    std::string text;
};

inline std::vector<StartCity> gStartCities;

// The lists keep no more; the longer rest of a packet is read and dropped.
constexpr size_t kMaxGameServers = 127;

constexpr size_t kCharacterListSlots = 5;

// By the server's slot; each cut to 29 characters.
inline std::array<std::string, kCharacterListSlots> gCharacterListNames;
inline std::array<std::string, kCharacterListSlots> gCharacterListPasswords;
inline uint8_t gCharacterCount = 0;

// From the game server login after a relay until the relay fails or the client closes the connection.
inline bool gOnGameServer = false;
