// Which handler each incoming packet goes to.
#pragma once

#include "net/packet.h"

// The packet lies in the connection's input buffer: a handler copies what it wants to keep.
using PacketHandler = void (*)(Packet packet);

// Null for an id that the client skips.
PacketHandler FindPacketHandler(PacketId id);

void RoutePacket(Packet packet);
