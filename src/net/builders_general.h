// The client's messages of the general command: the wrestler's moves, the click on the quest arrow and what the player
// asks of the party. Each is one whole packet, sent as it is.
#pragma once

#include "net/packet.h"

#include <string_view>

enum class PartyRequest : uint8_t {
    AddMember = 1, // a serial of 0 lets the server ask for the mobile
    RemoveMember = 2,
    TellMember = 3,
    Message = 4,
    LootPermission = 6,
    Accept = 8,
    Decline = 9,
};

OutPacket BuildWrestlingDisarm();
OutPacket BuildWrestlingStun();

enum class ArrowButton : uint8_t { Left = 0, Right = 1 };
OutPacket BuildQuestArrowClick(ArrowButton button);

// Of a request that names a mobile: to add, remove, accept or decline.
OutPacket BuildPartyRequest(PartyRequest request, Serial serial);
// The text goes with its terminating zero.
OutPacket BuildPartyTell(Serial member, std::u16string_view text);
OutPacket BuildPartyMessage(std::u16string_view text);
OutPacket BuildPartyLootPermission(bool canLootMe);
