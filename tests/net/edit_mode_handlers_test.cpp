/*
 * Sends the edit-mode packets through the same splitting and routing as a live stream and checks
 * that they are taken without effect. World packets stand before and after them, and the last one
 * can only be read if the lengths of those in between were kept to. A second test reads one region
 * record directly, field by field.
 */
#include "world/world_fixture.h"

#include "net/dispatch.h"
#include "net/handlers/edit_mode.h"
#include "net/handlers/objects.h"
#include "net/packet_input.h"
#include "net/wire.h"
#include "standin/packets.h"
#include "world/regions.h"

namespace {

using standin::Make;

struct EditPacket {
    uint8_t id;
    // A stated length overrides the one passed to Filled.
    size_t length; // 0 for one that states its own
};

// Each with its length as the table gives it.
constexpr EditPacket kEditPackets[] = {
    {0x3E, 37},  {0x3F, 0}, {0x40, 201}, {0x41, 0}, {0x42, 0}, {0x43, 553},
    {0x44, 713}, {0x45, 5}, {0x92, 0},   {0x94, 0}, {0x5C, 2}, {0x57, 110},
};

std::vector<uint8_t> Filled(const EditPacket& packet, size_t variableLength)
{
    Make made(packet.id);
    const size_t length = packet.length ? packet.length : variableLength;
    // The filling starts after the id, or after the id and the two length bytes. Mixing the
    // position into the value, 0xA6 at position 3 for example, gives changing bytes that are
    // mostly not zero, so counts inside the packet claim more than is there.
    for (size_t i = packet.length ? 1 : 3; i < length; ++i)
        made.u8(static_cast<uint8_t>(0xA5 ^ i));
    return made.finished();
}

class EditMode : public WorldFixture {};

} // namespace

// Whole, short or with a count that claims more than is there, they go by between two world packets and change nothing;
// the stream goes on splitting after them.
TEST_F(EditMode, ThePacketsAreTakenAndNothingIsApplied)
{
    PacketInput input;
    // Item 5, by its serial 0x40000005, with graphic 1000 at (100, 101, 5). Its 14 bytes are the
    // stated 000E.
    std::vector<uint8_t> stream = FromHex("1A 000E 40000005 03E8 0064 0065 05");
    for (const EditPacket& each : kEditPackets) {
        ASSERT_NE(FindPacketHandler(PacketId{each.id}), nullptr) << int{each.id};
        if (each.length) {
            EXPECT_EQ(gPacketLengthTable[each.id].length, each.length) << int{each.id};
        } else {
            EXPECT_TRUE(gPacketLengthTable[each.id].variable()) << int{each.id};
        }
        // Three bytes are the bare header, nine a body cut short and 600 a long one. A packet of
        // fixed length ignores the number and is simply sent three times.
        for (const size_t variable : {size_t{3}, size_t{9}, size_t{600}}) {
            const std::vector<uint8_t> packet = Filled(each, variable);
            stream.insert(stream.end(), packet.begin(), packet.end());
        }
    }
    // Statics whose count says 0xFFFFFFFF, with room for one entry.
    const std::vector<uint8_t> statics = FromHex("3F 0016 00000001 FFFFFFFF 00000000 0102 030405 0607");
    stream.insert(stream.end(), statics.begin(), statics.end());
    const std::vector<uint8_t> last = FromHex("1A 000E 40000006 03E9 0066 0067 07");
    stream.insert(stream.end(), last.begin(), last.end());

    int routed = 0;
    // The input has limited room, so the stream is copied in as far as it fits and then drained
    // packet by packet. The loop goes on after the last copy while packets are still held back.
    for (std::span<const uint8_t> rest = stream; !rest.empty() || input.backlogged();) {
        const size_t count = std::min(rest.size(), input.room().size());
        std::copy_n(rest.begin(), count, input.room().begin());
        input.Received(count);
        rest = rest.subspan(count);
        while (const std::optional<Packet> packet = input.Next()) {
            RoutePacket(*packet);
            ++routed;
        }
        // Nothing was copied and Next has no more to give, so another round would change nothing.
        // Without this an incomplete rest would loop forever.
        if (count == 0)
            break;
    }
    // Two world packets, three of each of the twelve kinds and the one with the statics: 2 + 36 +
    // 1 = 39.
    EXPECT_EQ(routed, 2 + 3 * static_cast<int>(std::size(kEditPackets)) + 1);
    ASSERT_NE(CObjectManager::FindObject(Item(5)), nullptr);
    const CDynamicObj* pLast = CObjectManager::FindObject(Item(6));
    ASSERT_NE(pLast, nullptr) << "the world packet after them was split off whole";
    // The place is 0066, 0067 and 07 from the packet. Splitting wrongly by even one byte would
    // lose the item or move it.
    EXPECT_EQ(pLast->position, (Location{102, 103, 7}));
}

TEST(RegionRecord, EveryFieldIsReadInOrder)
{
    Make record(0x57);
    // Names fill 40 bytes, whatever their length. The two repeated-digit numbers have no check of
    // their own, but they must be stepped over or the fields after them would shift.
    record.text("Market", 40).u32(0x11111111);
    for (const int value : {1, 2, 3, 4, 5, 6})
        record.u16(value);
    record.u32(0x22222222).text("Square", 40).u16(7).u16(8).u16(9).u8(10).u16(11);
    const std::vector<uint8_t> bytes = record.finished();
    // 1 + 40 + 4 + 12 + 4 + 40 + 6 + 1 + 2 = 110, the length the table gives this packet.
    ASSERT_EQ(bytes.size(), 110u);
    const RegionRecord region = ReadRegionRecord(Packet(bytes));
    EXPECT_EQ(std::string(region.name.data()), "Market");
    EXPECT_EQ(region.values, (std::array<uint16_t, 6>{1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(std::string(region.secondName.data()), "Square");
    EXPECT_EQ(region.moreValues, (std::array<uint16_t, 3>{7, 8, 9}));
    EXPECT_EQ(region.flag, 10);
    EXPECT_EQ(region.last, 11);
}
