// An open pop-up menu as it stands at a moment: which menus are open where, which item of each is lit, and what the
// player's pointer and keys do to them. The desktop draws it and feeds it the player's messages.
#pragma once

#include "platform/popup_menu.h"

#include <optional>
#include <vector>

namespace platform {

// The menus' measures, in pixels.
namespace menu_metrics {
constexpr int kPadding = 8;    // before a label, and after it before the sub-menu mark
constexpr int kArrowRoom = 16; // the sub-menu mark's column
constexpr int kSeparatorHeight = 7;
constexpr int kRowGap = 2; // above the first row, below the last, and added to each label's line
} // namespace menu_metrics

struct MenuRow {
    int top = 0; // from the menu's top
    int height = 0;
};

// One open menu.
struct MenuLevel {
    std::span<const MenuItem> items;
    Position at;
    int width = 0;
    std::vector<MenuRow> rows;
    int lit = -1;

    int height() const;
    bool Contains(Position p) const;
    int ItemAt(Position p) const; // -1 outside every row
};

// Each operation answers the outcome once the menu is done: the chosen id, or 0 when the player turned it away.
class PopupMenuState {
public:
    PopupMenuState(std::span<const MenuItem> items, Position pointer, Extent screen, const MenuLettering& lettering);

    const std::vector<MenuLevel>& levels() const { return levels_; }

    void Hover(Position at);
    std::optional<int> Press(Position at);
    std::optional<int> Release(Position at);
    std::optional<int> KeyDown(uint8_t code);
    std::optional<int> Letter(char c);

private:
    void Open(std::span<const MenuItem> items, Position at, Position orEndAt);
    void OpenSubMenu(size_t depth);
    std::optional<int> Choose(size_t depth, int item);

    const MenuLettering& lettering_;
    Extent screen_;
    std::vector<MenuLevel> levels_;
};

} // namespace platform
