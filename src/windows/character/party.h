// The party that the player belongs to: its members and a pending invitation, and what the player asks of the server
// about it.
#pragma once

#include "app/core/types.h"

#include <array>
#include <string>
#include <string_view>

constexpr int kPartySize = 10;

struct PartyMember {
    static constexpr size_t kNameLength = 31; // the characters that the row keeps

    Serial serial = 0; // 0: the row is empty
    std::string name;
};

struct CParty {
    std::array<PartyMember, kPartySize> members; // in the server's order; row 0 holds the leader
    Serial inviterSerial = 0;
    bool invitePending = false;
    bool canLootMe = true;
    bool isLeader = true; // also outside a party, so that the player may start one

    // An empty row holds no one, so serial 0 is never a member.
    bool IsMember(Serial serial) const;

    // Leaves no members. An open party window draws its changing labels afresh.
    void Clear();
};

extern CParty gParty;

// Of a member: the name that the party window shows, cut to what a row keeps.
void SetPartyMemberName(Serial serial, std::string_view name);

// A serial of 0 lets the server ask the player for the mobile.
void SendPartyAddMember(Serial serial);
void SendPartyRemoveMember(Serial serial);
void SendPartyTellMember(Serial member, std::u16string_view text);
void SendPartyMessage(std::u16string_view text);

// Whether the party may loot the player's corpse, as gParty holds it.
void SendPartyLootPermission();

// To the inviter of gParty; joining also tells the party the loot permission.
void SendPartyAccept();
void SendPartyDecline();
