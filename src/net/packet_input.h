// Turns the bytes that a connection receives into packets: decompresses them in game mode, splits them by the length
// table, and holds packets back for as long as the server has paused their dispatch.
#pragma once

#include "net/packet.h"
#include "net/stream_buffer.h"

#include <optional>

// The packets that a pause holds back. They lie end to end at the front of the active buffer, so two offsets say all.
struct GroupedPackets {
    GroupedPackets();

    size_t heldBytes = 0;
    size_t releasedBytes = 0; // of those, the ones that have been handed out
};

class PacketInput {
public:
    PacketInput();

    // Receive into the room, then say how much came.
    std::span<uint8_t> room() { return raw_.room(); }
    void Received(size_t count) { raw_.Grow(count); }

    // The next packet of this pass, in place and good until the next call. Nothing ends the pass.
    std::optional<Packet> Next();

    // Ends a pause: the held packets are the next to be handed out.
    void ReleaseHeldPackets() { paused_ = false; }

    // Takes effect behind the packet that was handed out last.
    void SetGameMode(bool gameMode) { gameMode_ = gameMode; }

    // Forgets all that was received, and any pause.
    void Clear();

    // The next packet has an unknown id or an impossible length, so nothing behind it can be found.
    bool broken() const { return broken_; }

    // The last pass ran out of room to decompress into, and left the rest for the next.
    bool backlogged() const { return backlogged_; }

private:
    StreamBuffer& active() { return decompressing_ ? decompressed_ : raw_; }

    void BeginPass();
    void EndPass();
    void Decompress();
    void HoldPacket(Packet packet);
    Packet TakeHeldPacket();

    StreamBuffer raw_;
    StreamBuffer decompressed_;
    size_t bitPosition_ = 0; // of the first undecoded bit, in the first raw byte

    // Where the next packet starts in the active buffer. What is used up goes once, at the end of the pass.
    size_t next_ = 0;
    GroupedPackets grouped_;

    bool gameMode_ = false;
    bool decompressing_ = false; // follows gameMode_, between packets
    bool inPass_ = false;
    bool paused_ = false;
    bool broken_ = false;
    bool backlogged_ = false;
};
