// What the client has sent to a stand-in, read off the wire: a keep-alive goes last and marks the end, so that
// nothing sent before it can still be on its way.
#pragma once

#include "net/builders.h"
#include "net/client_sock.h"
#include "net/wire.h"
#include "standin/server.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

// Everything the server has had since the last call, without the marker.
inline std::vector<std::vector<uint8_t>> SentSinceLastCall(standin::Server& server)
{
    SendPacket(BuildKeepAlive());
    const std::vector<uint8_t> marker = FromHex("73 00");
    const auto markerCame = [&] { return !server.received().empty() && server.received().back().bytes == marker; };
    for (int pass = 0; pass < 100'000 && !markerCame(); ++pass) {
        gClientSock->SelectPoll();
        server.Poll();
    }
    EXPECT_TRUE(markerCame());
    std::vector<std::vector<uint8_t>> sent;
    for (const standin::Received& packet : server.received())
        sent.push_back(packet.bytes);
    if (!sent.empty())
        sent.pop_back();
    server.Forget();
    return sent;
}

// One packet for each text in hexadecimal.
inline std::vector<std::vector<uint8_t>> HexPackets(std::initializer_list<const char*> packets)
{
    std::vector<std::vector<uint8_t>> wires;
    for (const char* pText : packets)
        wires.push_back(FromHex(pText));
    return wires;
}
