// The stand-in's side of the way into the world: the lists it sends, the echo of the ping datagrams, and a login
// server that nothing answers at.
#pragma once

#include "standin/server.h"
#include "standin/world.h"

namespace standin {

struct ShardEntry {
    uint16_t index = 0;
    std::string name;
    uint8_t percentFull = 0;
    int8_t timeZone = 0;
    uint32_t address = platform::kLoopbackAddress;
};

Make ServerList(uint8_t loginKey, const std::vector<ShardEntry>& shards);

// Five slots, the missing ones empty; the start locations as city and area.
Make CharacterList(const std::vector<std::string>& names,
                   const std::vector<std::pair<std::string, std::string>>& cities = {});

// The character that every account has.
inline constexpr std::string_view kCharacterName = "Zorlan Player";

struct Arrival {
    uint32_t serial = 0x00001234;
    uint16_t body = 0x0190;
    uint16_t x = 0;
    uint16_t y = 0;
    int16_t z = 0;
    uint8_t direction = 0;
};
Make EnterWorld(const Arrival& arrival);

// "127.0.0.1,port" of a port that was free a moment ago and that nobody listens on.
std::string DeadLoginServer();

// Sends every datagram that has come back to where it came from. Never blocks.
class PingEcho {
public:
    PingEcho();
    uint16_t port() const { return socket_.localEndpoint().port; }
    int echoed() const { return echoed_; }
    void Poll();

    // Changes each datagram before it goes back.
    std::function<void(std::span<uint8_t> datagram)> alter;

private:
    platform::Socket socket_;
    int echoed_ = 0;
};

} // namespace standin

namespace standin {

// Any account logs in: one shard on this same server, one character or a new one, and the arrival at the market.
// What arrives calls, with the name and looks of the character that arrives, between the entry into the world and the
// end of the login, where a server sends the world around the player.
void ServeLogins(Server& server, std::function<void(const std::string& name, const Looks& looks)> arrives = nullptr);

// What a character-creation request asks for: body, skin, hair, beard, shirt and trousers or skirt. The town has one
// short and one long hair, so each style takes the nearer of the two.
Looks LooksOfNewCharacter(const Received& request);

} // namespace standin
