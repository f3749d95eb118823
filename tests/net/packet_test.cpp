/*
 * Checks how fields are read from a received packet, how a packet to be sent is built, and the
 * table of packet lengths. The caller's PacketOffset carries the read position, and whether a read
 * ran past the end, from one PacketGet call to the next. PacketAdd calls append to an OutPacket,
 * and Finish gives its bytes.
 */
#include "net/packet.h"

#include "net/wire.h"
#include "standin/packets.h"

#include <gtest/gtest.h>

TEST(Packet, FieldsAreReadFromBehindTheHeader)
{
    const auto fixed = FromHex("A1 0102 00000100 FF FE");
    PacketOffset at;
    EXPECT_EQ(PacketGetShort(Packet(fixed), at), 258);
    EXPECT_EQ(PacketGetLong(Packet(fixed), at), 256u);
    EXPECT_EQ(PacketGetSignedShort(Packet(fixed), at), -2);
    EXPECT_FALSE(at.overran());

    const auto bytes = FromHex("1C 0019 41420043 4400 004500000046 20AC0000 474849");
    const Packet variable(bytes);
    at = {};
    // A field of fixed width moves the offset by its full width although the text stops at the
    // zero: 41 42 00 43 gives "AB" and skips the 43.
    EXPECT_EQ(PacketGetText(variable, at, 4), "AB");
    EXPECT_EQ(PacketGetString(variable, at), "D");
    EXPECT_EQ(PacketGetUnicodeText(variable, at, 3), u"E");
    EXPECT_EQ(PacketGetUnicodeString(variable, at), u"\u20AC");
    EXPECT_EQ(PacketGetString(variable, at), "GHI") << "a last text needs no zero";
    EXPECT_FALSE(at.overran());
}

TEST(Packet, AReadPastTheEndGivesNothingAndIsRemembered)
{
    const auto bytes = FromHex("6D 0102 FFFFFFFF");
    const Packet packet(Bytes(bytes).first(3));
    PacketOffset at;
    EXPECT_EQ(PacketGetLong(packet, at), 0u);
    // Two bytes are still unread, yet after the failed read of four this gives 0 and not 1.
    EXPECT_EQ(PacketGetByte(packet, at), 0);
    EXPECT_EQ(PacketGetText(packet, at, 30), "");
    EXPECT_EQ(PacketGetString(packet, at), "");
    EXPECT_TRUE(at.overran());
}

TEST(Packet, GoesOutWithItsRunningLengthUnlessThatIsTooLong)
{
    OutPacket fixed = PacketBegin(PacketId::DoubleClick);
    OutPacket variable = PacketBegin(PacketId::TextCommand);
    PacketAddByte(variable, 1);
    PacketAddShort(variable, 2);
    PacketAddByte(fixed, 9);
    PacketAddLong(variable, 3);
    EXPECT_EQ(fixed.Finish(), FromHex("06 09"));
    EXPECT_EQ(variable.Finish(), FromHex("12 000A 01 0002 00000003"));

    // 0xFFFF is the most the two-byte length can state, so with one byte more Finish returns
    // nothing.
    PacketSetLength(variable, 0xFFFF);
    EXPECT_EQ(variable.Finish().size(), 0xFFFFu);
    PacketAddByte(variable, 0);
    EXPECT_TRUE(variable.Finish().empty());
}

TEST(Packet, ClientAndStandInAgreeOnEveryLength)
{
    for (size_t id = 0; id < gPacketLengthTable.size(); ++id) {
        EXPECT_EQ(gPacketLengthTable[id].id, id);
        EXPECT_EQ(gPacketLengthTable[id].length, standin::FixedLength(id).value_or(PacketLengthEntry::kVariable)) << id;
    }
}
