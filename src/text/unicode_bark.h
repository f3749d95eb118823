// Overhead text in 16-bit characters, in the font of its language.
#pragma once

#include "app/core/types.h"

#include <string_view>

class CGump;
class CObj;

// Over the owner, or a system line in the game area's corner when there is none.
void ShowUnicodeBark(CObj* pOwner, std::u16string_view text, Hue hue, int font, std::string_view language,
                     CGump* pAttachedTo);
