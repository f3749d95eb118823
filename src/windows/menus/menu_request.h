// What the server's item list menu and text query ask, as their packets give it.
#pragma once

#include "app/core/types.h"

#include <string>
#include <vector>

struct MenuEntry {
    Graphic graphic = 0;
    Hue hue = 0;
    std::string name; // empty for none
};

struct MenuRequest {
    Serial serial = 0;
    uint16_t menuId = 0;
    std::string title;
    std::vector<MenuEntry> entries;
};

namespace TextQueryStyle {
enum : uint8_t { None = 0, Text = 1, Number = 2 };
} // namespace TextQueryStyle

struct TextQuery {
    Serial serial = 0;
    uint16_t parentId = 0;
    std::string caption;
    uint8_t cancelFlag = 0; // bit 0: the player may cancel
    uint8_t style = TextQueryStyle::None;
    int maximum = 0; // characters, or in number mode the largest number
    std::string secondText;
};
