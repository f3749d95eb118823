/*
 * Holds the one party record and turns the player's party actions into packets. Lookups and name
 * changes scan the rows by serial, and serial 0 marks an empty row, so it is refused before the
 * scan. The send functions do not change the record; those that answer an invitation or tell the
 * loot permission read it, so it must be filled in before they are called.
 */
#include "windows/character/party.h"

#include "net/builders_general.h"
#include "net/client_sock.h"
#include "windows/character/party_gump.h"

#include <algorithm>

CParty gParty;

bool CParty::IsMember(Serial serial) const
{
    return serial != 0 && std::any_of(members.begin(), members.end(),
                                      [serial](const PartyMember& member) { return member.serial == serial; });
}

void SetPartyMemberName(Serial serial, std::string_view name)
{
    if (serial == 0)
        return;
    for (PartyMember& member : gParty.members) {
        if (member.serial == serial)
            member.name = name.substr(0, PartyMember::kNameLength);
    }
}

// Only the member rows are emptied; invitation, loot permission and leader flag keep their values.
void CParty::Clear()
{
    members = {};
    if (CGump* pWindow = gPartyGump)
        static_cast<PartyGump*>(pWindow)->ClearLabels();
}

void SendPartyAddMember(Serial serial)
{
    SendPacket(BuildPartyRequest(PartyRequest::AddMember, serial));
}

void SendPartyRemoveMember(Serial serial)
{
    SendPacket(BuildPartyRequest(PartyRequest::RemoveMember, serial));
}

void SendPartyTellMember(Serial member, std::u16string_view text)
{
    SendPacket(BuildPartyTell(member, text));
}

void SendPartyMessage(std::u16string_view text)
{
    SendPacket(BuildPartyMessage(text));
}

void SendPartyLootPermission()
{
    SendPacket(BuildPartyLootPermission(gParty.canLootMe));
}

void SendPartyAccept()
{
    SendPacket(BuildPartyRequest(PartyRequest::Accept, gParty.inviterSerial));
    SendPartyLootPermission();
}

void SendPartyDecline()
{
    SendPacket(BuildPartyRequest(PartyRequest::Decline, gParty.inviterSerial));
}
