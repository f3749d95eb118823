// One client's connection as the server sees it: the seed, the deciphering and splitting of what comes, and the
// compression of what goes.
#pragma once

#include "platform/sockets.h"
#include "standin/decipher.h"

#include <deque>

namespace standin {

class Connection {
public:
    Connection(platform::Socket socket, const KeyFile& keys);

    // Sends what the socket will take and reads what has come. False once the client has gone.
    bool Exchange();

    // The next whole packet of those that have come. The game cipher is recognised by its first packet, the game
    // server login with the key of the last relay, wherever in the stream that turns up.
    std::optional<Received> NextPacket(std::optional<uint32_t> relayKey);

    void Send(DataView packet);
    void SendRaw(DataView bytes);
    void StartCompressing() { compressing_ = true; }

    std::optional<uint32_t> seed() const { return seed_; }
    bool inGameMode() const { return gameMode_; }

private:
    bool ReadSeed();
    // Nothing while too few bytes have come to tell.
    std::optional<bool> GameLoginIsNext(uint32_t relayKey) const;

    platform::Socket socket_;
    const KeyFile& keys_;
    std::optional<uint32_t> seed_;
    std::optional<LoginDecipher> login_;
    GameDecipher game_;
    bool gameMode_ = false;
    bool compressing_ = false;
    std::deque<uint8_t> incoming_; // still enciphered
    Received partial_;
    Data outgoing_;
};

} // namespace standin
