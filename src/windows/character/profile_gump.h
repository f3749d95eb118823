// The window that shows a character's profile, which the player may edit for their own character.
#pragma once

#include "app/core/types.h"

#include <string>
#include <string_view>

struct ReceivedProfile {
    Serial serial = 0;
    std::string title;
    std::u16string staticText;
    std::u16string profileText;
};

// Opens the profile unless a window shows that character already.
void ShowProfile(const ReceivedProfile& profile);
