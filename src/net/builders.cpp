/*
 * Turns the arguments of each request into a finished packet and returns it by value; sending is
 * left to the caller. A builder starts the packet with its id, mostly together with the first
 * field, and then appends the other fields one by one. The order of those calls and the width each
 * one writes are the layout of the packet, so swapping two lines or changing Short to Byte changes
 * what the receiver reads.
 */
#include "net/builders.h"

#include "app/core/byte_reader.h"
#include "net/builders_shared.h"

namespace {

constexpr size_t kHelpTextSize = 256;
constexpr size_t kLanguageLetters = 3;

// For a field that the text may fill to the last byte.
void AddUnterminatedText(OutPacket& packet, std::string_view text, size_t fieldSize)
{
    // The end is worked out before the text goes in, because adding the text moves the length.
    // Setting it afterwards makes the field exactly `fieldSize` long whatever the text's length:
    // with 6 bytes already in the packet and a field of 3, it ends at 9 for a text of two letters
    // or of five.
    const size_t end = PacketGetLength(packet) + fieldSize;
    PacketAddBytes(packet, AsBytes(text));
    PacketSetLength(packet, end);
}

} // namespace

OutPacket BuildWalkRequest(uint8_t direction, uint8_t sequence, uint32_t walkKey)
{
    OutPacket packet = PacketWithByte(PacketId::WalkRequest, direction);
    PacketAddByte(packet, sequence);
    PacketAddLong(packet, walkKey);
    return packet;
}

OutPacket BuildResyncRequest()
{
    OutPacket packet = PacketBegin(PacketId::ResyncRequest);
    PacketAddShort(packet, 0);
    return packet;
}

OutPacket BuildKeepAlive()
{
    return PacketWithByte(PacketId::KeepAlive, 0);
}

OutPacket BuildSingleClick(Serial serial)
{
    return PacketWithLong(PacketId::SingleClick, serial);
}

OutPacket BuildDoubleClick(Serial serial)
{
    return PacketWithLong(PacketId::DoubleClick, serial);
}

OutPacket BuildAttackRequest(Serial serial)
{
    return PacketWithLong(PacketId::AttackRequest, serial);
}

// `atWar` goes out as a byte of 1 or 0.
OutPacket BuildWarMode(bool atWar, uint8_t fightingStyle, uint8_t styleValue1, uint8_t styleValue2)
{
    OutPacket packet = PacketWithByte(PacketId::WarMode, atWar);
    PacketAddByte(packet, fightingStyle);
    PacketAddByte(packet, styleValue1);
    PacketAddByte(packet, styleValue2);
    return packet;
}

OutPacket BuildDeathMenuChoice(uint8_t choice)
{
    return PacketWithByte(PacketId::DeathMenuChoice, choice);
}

OutPacket BuildPickUpItem(Serial item, uint16_t amount)
{
    OutPacket packet = PacketWithLong(PacketId::PickUpItem, item);
    PacketAddShort(packet, amount);
    return packet;
}

// The height takes one byte here, between two 16-bit coordinates and the container, whereas
// BuildTargetResponse writes it as 16 bits.
OutPacket BuildDropItem(Serial item, PacketPlace place, Serial container)
{
    OutPacket packet = PacketWithLong(PacketId::DropItem, item);
    PacketAddShort(packet, place.x);
    PacketAddShort(packet, place.y);
    PacketAddByte(packet, place.z);
    PacketAddLong(packet, container);
    return packet;
}

OutPacket BuildWearItem(Serial item, uint8_t layer, Serial mobile)
{
    OutPacket packet = PacketWithLong(PacketId::WearItem, item);
    PacketAddByte(packet, layer);
    PacketAddLong(packet, mobile);
    return packet;
}

OutPacket BuildTextCommand(TextCommand type, std::string_view text)
{
    OutPacket packet = PacketWithByte(PacketId::TextCommand, static_cast<uint8_t>(type));
    PacketAddString(packet, text);
    return packet;
}

// The fill word comes first, so the type and the serial sit after it and not straight behind the
// id.
OutPacket BuildStatusRequest(StatusRequest type, Serial serial)
{
    OutPacket packet = PacketWithLong(PacketId::StatusRequest, kRequestFillWord);
    PacketAddByte(packet, static_cast<uint8_t>(type));
    PacketAddLong(packet, serial);
    return packet;
}

OutPacket BuildSkillLock(uint16_t skill, uint8_t lockState)
{
    // Begun without a first field because the skill is 16 bits wide, and the one-step helpers used
    // here write a byte or a long.
    OutPacket packet = PacketBegin(PacketId::SkillLock);
    PacketAddShort(packet, skill);
    PacketAddByte(packet, lockState);
    return packet;
}

OutPacket BuildRenameMobile(Serial mobile, std::string_view name)
{
    OutPacket packet = PacketWithLong(PacketId::RenameMobile, mobile);
    // The name gets a field of set size through PacketAddText, not through AddUnterminatedText,
    // which is for fields that the text may fill completely.
    PacketAddText(packet, name, kNameFieldSize);
    return packet;
}

OutPacket BuildNameRequest(Serial serial)
{
    return PacketWithLong(PacketId::NameRequest, serial);
}

OutPacket BuildHelpTextRequest(Serial serial, uint8_t flag, std::string_view language)
{
    OutPacket packet = PacketWithLong(PacketId::HelpTextRequest, serial);
    PacketAddByte(packet, flag);
    // A three-letter language fills the field, with no room for a terminator.
    AddUnterminatedText(packet, language, kLanguageLetters);
    return packet;
}

OutPacket BuildMessengerContact(Serial serial)
{
    OutPacket packet = PacketWithLong(PacketId::MessengerContact, serial);
    // The same serial goes in twice, as the first field and again as the second.
    PacketAddLong(packet, serial);
    return packet;
}

OutPacket BuildHelpRequest(std::string_view text)
{
    OutPacket packet = PacketWithByte(PacketId::HelpRequest, 0);
    AddUnterminatedText(packet, text, kHelpTextSize);
    return packet;
}

OutPacket BuildTargetResponse(const TargetResponse& response)
{
    OutPacket packet = PacketWithByte(PacketId::TargetResponse, static_cast<uint8_t>(response.type));
    PacketAddLong(packet, response.cursorId);
    PacketAddByte(packet, response.flag);
    PacketAddLong(packet, response.serial);
    PacketAddShort(packet, response.place.x);
    PacketAddShort(packet, response.place.y);
    // Written as 16 bits like x and y, so the graphic starts six bytes after the start of x.
    PacketAddShort(packet, response.place.z);
    PacketAddShort(packet, response.graphic);
    return packet;
}
