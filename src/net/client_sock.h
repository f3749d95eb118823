// The one connection that carries the game, first to a login server and after the relay to a game server.
#pragma once

#include "net/packet.h"
#include "net/socket.h"

#include <memory>

class PacketInput;
class PacketOutput;

// Always owned by a shared pointer: one that is replaced while it works lasts until it has finished.
class CClientSock : public CSocket, public std::enable_shared_from_this<CClientSock> {
public:
    CClientSock();
    ~CClientSock() override;

    // Blocks until the server has answered, and sends it the seed of the login cipher.
    bool Connect(platform::Endpoint server);

    // Queues the packet for the next poll. One that does not fit is dropped whole.
    void SendPacket(const OutPacket& packet);

    // True while output remains.
    bool Flush();

    // Sends all that is queued; the socket should be blocking.
    void FlushAll();

    // How the client ends a connection itself: it sends what is queued and the disconnect notice, closes the socket and
    // clears gConnectionActive and gOnGameServer.
    void Disconnect();

    // Once for each pass of the main loop: reads, writes, and hands the packets that came to their handlers.
    void SelectPoll();

    // Both may be changed in the middle of a poll. In game mode the input is decompressed, and output that the login
    // cipher has not had goes through the game cipher.
    void SuppressLoginCipher(bool suppressed);
    void SetGameMode(bool gameMode);
    bool gameMode() const;

    // This machine's, 0 when it is unknown.
    uint32_t localAddress() const { return localAddress_; }

private:
    bool SendSeed(uint32_t seed);
    void AppendSendBuffer(Bytes bytes);
    void ProcessInput(bool peerClosed);

    // False when a handler has put another connection in this one's place.
    bool DispatchWaitingPackets();
    void DispatchPacket(Packet packet);

    // Each may put another connection in this one's place.
    bool CheckOpen();
    void CloseAsLost(const char* pReason);
    void ConnectionLost(const char* pReason);

    static void ReportSocketError(platform::SocketError error);

    std::unique_ptr<PacketInput> input_;
    std::unique_ptr<PacketOutput> output_;
    uint32_t localAddress_;
    bool loginRefused_ = false; // the last account login on this connection was
};

// Shared only so that a connection which is replaced inside its own poll lasts until the poll returns: anybody may
// assign a new one at any time.
extern std::shared_ptr<CClientSock> gClientSock;

// The closed login connection, from a relay to another host until the world is entered.
extern std::shared_ptr<CClientSock> gPreviousClientSock;

// The client wants its connection, so losing it is worth a box and a reconnect.
extern bool gConnectionActive;

// Failing passes until the next reconnect.
extern int gReconnectCountdown;

// From the last relay; it seeds the login cipher of every later connection.
extern uint32_t gRelayKey;

// Queues the packet on gClientSock. Does nothing while there is none, or while gTearingDown is set.
void SendPacket(const OutPacket& packet);

bool IsGameConnectionOpen();
