#include "windows/character/party.h"

#include <algorithm>

CParty gParty;

bool IsPartyMember(Serial serial)
{
    return serial != 0 && std::any_of(gParty.members.begin(), gParty.members.end(),
                                      [serial](const PartyMember& member) { return member.serial == serial; });
}

void ClearParty()
{
    gParty.members = {};
}
