// The world editor's packets. A player's client applies none of them: each is read field by field, through the
// bounded reader, so that a short one is taken for what it is, and then let go.

#include "net/handlers/edit_mode.h"

#include "world/regions.h"

#include <algorithm>

namespace {

constexpr int kEditLongsCount = 9;
constexpr size_t kStaticsEntrySize = 7;
constexpr size_t kStaticsEntryGap = 3; // between the entry's two numbers
constexpr int kLandBlockCells = 64;
constexpr size_t kGroupBlockSize = 544;
constexpr int kHueGroupEntries = 8;
constexpr int kHueColours = 32;
constexpr size_t kHueNameSize = 20;
constexpr size_t kRegionNameSize = 40;

void ReadLongs(Packet packet, PacketOffset& at, int count)
{
    for (int i = 0; i < count; ++i)
        PacketGetLong(packet, at);
}

} // namespace

void HandleEditLongs(Packet packet)
{
    PacketOffset at;
    ReadLongs(packet, at, kEditLongsCount);
}

void HandleEditStaticsBlock(Packet packet)
{
    PacketOffset at;
    PacketGetLong(packet, at); // the block
    const uint32_t count = PacketGetLong(packet, at);
    PacketGetLong(packet, at);
    // The count is the sender's word; the entries end with the packet whatever it says.
    const size_t fits = PacketRemaining(packet, at) / kStaticsEntrySize;
    for (size_t i = 0; i < std::min<size_t>(count, fits); ++i) {
        PacketGetShort(packet, at);
        PacketSkip(packet, at, kStaticsEntryGap);
        PacketGetShort(packet, at);
    }
}

void HandleEditLandBlock(Packet packet)
{
    PacketOffset at;
    PacketGetLong(packet, at);
    for (int cell = 0; cell < kLandBlockCells; ++cell) {
        PacketGetShort(packet, at);
        PacketGetSignedByte(packet, at);
    }
    PacketGetLong(packet, at);
}

void HandleEditTileData(Packet packet)
{
    PacketOffset at;
    ReadLongs(packet, at, 2); // the group, below 512 of land and from 512 of items, and one more
}

void HandleEditArt(Packet packet)
{
    PacketOffset at;
    ReadLongs(packet, at, 3); // the art, its length and its extra value
}

void HandleEditGroupBlock(Packet packet)
{
    PacketOffset at;
    ReadLongs(packet, at, 2);
    PacketSkip(packet, at, kGroupBlockSize);
}

void HandleEditHueGroup(Packet packet)
{
    PacketOffset at;
    ReadLongs(packet, at, 2);
    for (int entry = 0; entry < kHueGroupEntries; ++entry) {
        for (int colour = 0; colour < kHueColours + 2; ++colour) // the colours, then the table's start and end
            PacketGetShort(packet, at);
        PacketSkip(packet, at, kHueNameSize);
    }
}

void HandleEditLong(Packet packet)
{
    PacketOffset at;
    PacketGetLong(packet, at);
}

void HandleEditMultiData(Packet packet)
{
    PacketOffset at;
    ReadLongs(packet, at, 2);
}

void HandleEditSkillsData(Packet packet)
{
    PacketOffset at;
    PacketGetByte(packet, at);
    PacketGetLong(packet, at);
}

void HandleEditModeStub(Packet packet)
{
    PacketOffset at;
    PacketGetByte(packet, at);
}

RegionRecord ReadRegionRecord(Packet packet)
{
    RegionRecord record;
    PacketOffset at;
    const std::string_view name = PacketGetText(packet, at, kRegionNameSize);
    std::copy(name.begin(), name.end(), record.name.begin());
    PacketGetLong(packet, at);
    for (uint16_t& value : record.values)
        value = PacketGetShort(packet, at);
    PacketGetLong(packet, at);
    const std::string_view secondName = PacketGetText(packet, at, kRegionNameSize);
    std::copy(secondName.begin(), secondName.end(), record.secondName.begin());
    for (uint16_t& value : record.moreValues)
        value = PacketGetShort(packet, at);
    record.flag = PacketGetByte(packet, at);
    record.last = PacketGetShort(packet, at);
    return record;
}

// The client's regions come from its own file; one from the server is read and dropped.
void HandleRegionRecord(Packet packet)
{
    ReadRegionRecord(packet);
}
