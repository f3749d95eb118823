/*
 * Checks how a stream of received bytes is split into packets, plain and compressed, and which
 * packet ids have a handler. Arrive joins packets into one stream, compressing each on its own in
 * game mode, copies it piece by piece into the input's room, reports the count through Received
 * and drains Next before the following piece. One input serves a whole test, so a pause and the
 * packets it holds carry over from one Arrive to the next.
 */
#include "net/packet_input.h"

#include "net/dispatch.h"
#include "net/wire.h"
#include "standin/packets.h"

#include <gtest/gtest.h>

namespace {

using standin::Data;
using standin::Make;
using Packets = std::vector<Data>;

// A pause and a resume steer the input and are not handed out themselves, so they are absent from
// the expected lists.
const Data kPause = FromHex("33 01");
const Data kResume = FromHex("33 00");
const Data kA = FromHex("6D 000A");
const Data kB = FromHex("1C 0005 0B0B");
const Data kC = FromHex("55");
const Data kD = FromHex("4F 0D");

// The length must be at least 3, the size of the id and the two length bytes; a smaller one would
// wrap around in the unsigned subtraction.
Data OfLength(size_t length)
{
    return Make(0x1C).zeros(length - 3).finished();
}

// Runs in both modes.
class Splitting : public testing::TestWithParam<bool> {
protected:
    Splitting() { input_.SetGameMode(GetParam()); }

    // What is handed out when these arrive, at most so many bytes a pass.
    Packets Arrive(const Packets& packets, size_t bytesPerPass = SIZE_MAX)
    {
        Data stream;
        for (const Data& packet : packets) {
            const Data wire = GetParam() ? standin::Compress(packet) : packet;
            stream.insert(stream.end(), wire.begin(), wire.end());
        }
        Packets out;
        int idlePasses = 0;
        // The loop goes on after the last byte while the input is backlogged, since bytes already
        // taken in may still yield packets. A hundred passes that move nothing end it, so input
        // that accepts no more cannot hang the test.
        for (Bytes rest = stream; (!rest.empty() || input_.backlogged()) && idlePasses < 100;) {
            const size_t count = std::min({rest.size(), bytesPerPass, input_.room().size()});
            std::copy_n(rest.begin(), count, input_.room().begin());
            input_.Received(count);
            rest = rest.subspan(count);
            idlePasses += count == 0;
            while (const std::optional<Packet> packet = input_.Next())
                out.emplace_back(packet->bytes().begin(), packet->bytes().end());
        }
        return out;
    }

    PacketInput input_;
};

INSTANTIATE_TEST_SUITE_P(PacketInput, Splitting, testing::Bool(),
                         [](const auto& mode) { return mode.param ? "Compressed" : "Plain"; });

} // namespace

TEST_P(Splitting, GivesTheSamePacketsWholeOrByteByByte)
{
    // A packet with all 256 byte values, so that in game mode each value goes through compression
    // and back.
    Make everyByte(0xB0);
    for (int byte = 0; byte < 256; ++byte)
        everyByte.u8(byte);
    const Packets packets = {kA, everyByte.finished(), OfLength(3), kB, kC};
    EXPECT_EQ(Arrive(packets), packets);
    EXPECT_EQ(Arrive(packets, 1), packets);
}

TEST_P(Splitting, TakesMoreThanItsBuffersHold)
{
    // 65535 is the largest length two bytes can state, and the six packets come to 165544 bytes,
    // so the input has to win back room as it goes.
    const Packets packets = {kA, OfLength(65535), kB, OfLength(50000), OfLength(50000), kC};
    EXPECT_TRUE(Arrive(packets) == packets);
}

TEST_P(Splitting, APauseHoldsPacketsInOrder)
{
    for (const size_t bytesPerPass : {1, 1000}) {
        // Pauses do not add up: after two of them, one resume releases A, B and C, in order and
        // ahead of D.
        EXPECT_EQ(Arrive({kPause, kA, kB, kPause, kC, kResume, kD}, bytesPerPass), (Packets{kA, kB, kC, kD}));

        // The same over several receives, with a resume that finds no pause.
        EXPECT_EQ(Arrive({kResume, kD, kPause, kA, kB, kPause, kC}, bytesPerPass), Packets{kD});
        // The resume in front releases what the previous call left held, then the new pause keeps
        // B back for the last call.
        EXPECT_EQ(Arrive({kResume, kD, kPause, kB}, bytesPerPass), (Packets{kA, kB, kC, kD}));
        EXPECT_EQ(Arrive({kResume}, bytesPerPass), Packets{kB});
    }
}

TEST_P(Splitting, HeldPacketsAreReleasedWhenTheNextWouldNotFit)
{
    // Room for part of the next packet, for part of its header, and for nothing.
    for (const size_t room : {4, 2, 0}) {
        // The first two packets come to 65536 - room bytes, which leaves too little for the 5
        // bytes of kB. All that is held then comes out, and kB and kA follow although no resume
        // was sent.
        const Packets packets = {OfLength(60000), OfLength(5536 - room), kB, kA};
        EXPECT_TRUE(Arrive({kPause, packets[0]}).empty());
        EXPECT_TRUE(Arrive({packets[1], kB, kA}) == packets) << room;
    }
}

TEST_P(Splitting, StopsAtWhatCannotBeAPacket)
{
    // 1C 0002 states a length shorter than its own 3-byte header. Either case ends the stream, so
    // kD behind it is lost, and Clear makes the input usable again for the second case.
    for (const char* pNonsense : {"C5", "1C 0002"}) {
        EXPECT_EQ(Arrive({kA, FromHex(pNonsense), kD}), Packets{kA});
        EXPECT_TRUE(input_.broken());
        input_.Clear();
    }
}

TEST(PacketInput, WhatFollowsTheRelayIsDecompressedInTheSamePass)
{
    // 0x4F 0x00 is 111101011 00, then the end code 1101 and a bit of padding; 0x55 is 010001000, 1101 and three bits.
    const Data stream = FromHex("8C 7F000001 0A0B 01020304  F59A  4468");
    PacketInput input;
    std::copy(stream.begin(), stream.end(), input.room().begin());
    input.Received(stream.size());

    const Packet relay = input.Next().value();
    // The compressed bytes are already in the buffer when the mode changes, so the change has to
    // cover what is still unread there and leave the relay's bytes alone.
    input.SetGameMode(true);
    EXPECT_EQ(relay.bytes().back(), 0x04) << "its handler may still be reading it";
    EXPECT_EQ(input.Next().value().id(), PacketId::GlobalLight);
    EXPECT_EQ(input.Next().value().id(), PacketId::LoginComplete);
    EXPECT_FALSE(input.Next());
}

TEST(Dispatch, ExactlyTheServersPacketsHaveHandlers)
{
    Data handled;
    for (int id = 0; id < 256; ++id) {
        if (FindPacketHandler(static_cast<PacketId>(id)))
            handled.push_back(id);
    }
    Data expected = FromHex("1B53558182 85868CA8A9BDBE 1A1D202122386E7677788997AFC4 24252728292E3C8895 "
                            "1C8B989AA5A6AEB7C1C2 11152C2D2F3031393A72A1A2A3AA 234E4F545B656D707BBCC0 "
                            "566C7C9099ABB0B4BA 3B666F7174939E BF 3E3F404142434445575C9294 B2B3B5B8B9BBC3");
    // The ids were collected in ascending order, while the list above is grouped differently.
    // Comparing whole lists makes a missing handler fail as well as an extra one.
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(handled, expected);
}
