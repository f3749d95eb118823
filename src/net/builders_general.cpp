/*
 * Makes packets of the general command, which share one packet id and are told apart by the 16-bit
 * sub-command behind it. BeginGeneralCommand writes that number, and the party builders add a byte
 * for the kind of request through BeginPartyRequest. Each builder then appends its own fields and
 * returns the packet, keeping nothing between calls.
 */
#include "net/builders_general.h"

namespace {

enum GeneralSubCommand : uint16_t { kParty = 6, kQuestArrow = 7, kWrestlingDisarm = 9, kWrestlingStun = 10 };

OutPacket BeginGeneralCommand(GeneralSubCommand sub)
{
    OutPacket packet = PacketBegin(PacketId::GeneralCommand);
    PacketAddShort(packet, sub);
    return packet;
}

OutPacket BeginPartyRequest(PartyRequest request)
{
    OutPacket packet = BeginGeneralCommand(kParty);
    PacketAddByte(packet, static_cast<uint8_t>(request));
    return packet;
}

} // namespace

OutPacket BuildWrestlingDisarm()
{
    return BeginGeneralCommand(kWrestlingDisarm);
}

OutPacket BuildWrestlingStun()
{
    return BeginGeneralCommand(kWrestlingStun);
}

OutPacket BuildQuestArrowClick(ArrowButton button)
{
    OutPacket packet = BeginGeneralCommand(kQuestArrow);
    PacketAddByte(packet, static_cast<uint8_t>(button));
    return packet;
}

OutPacket BuildPartyRequest(PartyRequest request, Serial serial)
{
    OutPacket packet = BeginPartyRequest(request);
    PacketAddLong(packet, serial);
    return packet;
}

// Built on BuildPartyRequest, so the member's serial goes between the request byte and the text.
// BuildPartyMessage has no such serial: there the text follows the request byte directly.
OutPacket BuildPartyTell(Serial member, std::u16string_view text)
{
    OutPacket packet = BuildPartyRequest(PartyRequest::TellMember, member);
    PacketAddUnicodeString(packet, text);
    return packet;
}

OutPacket BuildPartyMessage(std::u16string_view text)
{
    OutPacket packet = BeginPartyRequest(PartyRequest::Message);
    PacketAddUnicodeString(packet, text);
    return packet;
}

OutPacket BuildPartyLootPermission(bool canLootMe)
{
    OutPacket packet = BeginPartyRequest(PartyRequest::LootPermission);
    PacketAddByte(packet, canLootMe ? 1 : 0);
    return packet;
}
