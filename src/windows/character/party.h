// The party that the player belongs to: its members and a pending invitation, and what the player asks of the server
// about it.
#pragma once

#include "app/core/types.h"

#include <array>
#include <string>
#include <string_view>

constexpr int kPartySize = 10;

struct PartyMember {
    Serial serial = 0; // 0: the row is empty
    std::string name;
};

struct CParty {
    std::array<PartyMember, kPartySize> members;
    Serial inviter = 0;
    bool invitePending = false;
    bool canLootMe = true;
    bool leader = true;
};

extern CParty gParty;

// An empty row holds no one, so serial 0 is never a member.
bool IsPartyMember(Serial serial);

// Of a member: the name that the party window shows.
void SetPartyMemberName(Serial serial, std::string_view name);

// Leaves no members.
void ClearParty();

// A serial of 0 lets the server ask the player for the mobile.
void SendPartyAddMember(Serial serial);
void SendPartyRemoveMember(Serial serial);
void SendPartyTellMember(Serial member, std::u16string_view text);
void SendPartyMessage(std::u16string_view text);

// To the inviter of gParty.
void SendPartyAccept();
void SendPartyDecline();
