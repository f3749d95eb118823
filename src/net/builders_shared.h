// Fields and shapes that several builders have in common.
#pragma once

#include "net/packet.h"

constexpr size_t kNameFieldSize = 30; // passwords too

// Opens the status, play and create requests.
constexpr uint32_t kRequestFillWord = 0xEDEDEDED;

inline OutPacket PacketWithByte(PacketId id, uint8_t value)
{
    OutPacket packet = PacketBegin(id);
    PacketAddByte(packet, value);
    return packet;
}

inline OutPacket PacketWithLong(PacketId id, uint32_t value)
{
    OutPacket packet = PacketBegin(id);
    PacketAddLong(packet, value);
    return packet;
}
