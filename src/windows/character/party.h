// The party that the player belongs to.
#pragma once

#include "app/core/types.h"

bool IsPartyMember(Serial serial);

// Leaves no members.
void ClearParty();
