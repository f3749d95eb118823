// The party that the player belongs to.
#pragma once

#include "app/core/types.h"

#include <string_view>

bool IsPartyMember(Serial serial);

// Of a member: the name that the party window shows.
void SetPartyMemberName(Serial serial, std::string_view name);

// Leaves no members.
void ClearParty();
