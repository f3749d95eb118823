// The pop-up menu: a list of commands shown at a point until the player picks one or turns away, with sub-menus,
// separators, greyed commands, and a letter of each label marked by '&' that picks it from the keyboard.
#pragma once

#include "platform/extent.h"

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

namespace platform {

struct MenuItem {
    std::string label; // empty for a separator; "&&" stands for '&' itself
    int id = 0;        // never 0 for a command
    bool greyed = false;
    std::vector<MenuItem> items; // a sub-menu, when not empty
};

// How labels look: the client's own lettering, drawn on the screen surface.
struct MenuLettering {
    std::function<int(std::string_view label)> width;
    std::function<void(std::string_view label, Position at, uint16_t colour)> draw;
    int lineHeight = 18;
};

// Waits for the player; the surface is as it was when it returns. The id of the chosen command, 0 when none.
int ShowPopupMenu(std::span<const MenuItem> items, Position at, const MenuLettering& lettering);

// A label without its marks, and the letter that picks it (0 for none), in lower case.
std::string MenuLabelText(std::string_view label);
char MenuLabelKey(std::string_view label);

} // namespace platform
