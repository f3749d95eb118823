#include "platform/popup_menu_state.h"
#include "platform/keys.h"

#include <algorithm>

namespace platform {
namespace {

using namespace menu_metrics;

bool IsCommand(const MenuItem& item)
{
    return !item.label.empty() && !item.greyed;
}

// Separators are passed over; the lit item goes round at either end.
void Step(MenuLevel& level, int by)
{
    const int count = static_cast<int>(level.items.size());
    for (int tries = 0, at = level.lit; tries < count; ++tries) {
        at = ((at + by) % count + count) % count;
        if (!level.items[static_cast<size_t>(at)].label.empty()) {
            level.lit = at;
            return;
        }
    }
}

} // namespace

int MenuLevel::height() const
{
    return rows.empty() ? 0 : rows.back().top + rows.back().height + kRowGap;
}

bool MenuLevel::Contains(Position p) const
{
    return p.x >= at.x && p.x < at.x + width && p.y >= at.y && p.y < at.y + height();
}

int MenuLevel::ItemAt(Position p) const
{
    if (p.x < at.x || p.x >= at.x + width)
        return -1;
    for (size_t i = 0; i < rows.size(); ++i) {
        if (p.y >= at.y + rows[i].top && p.y < at.y + rows[i].top + rows[i].height)
            return static_cast<int>(i);
    }
    return -1;
}

// Just off the pointer, or where it does not fit, ending just before it: so the release of the press that opened the
// menu lies outside it and picks nothing.
PopupMenuState::PopupMenuState(std::span<const MenuItem> items, Position pointer, Extent screen,
                               const MenuLettering& lettering)
    : lettering_(lettering), screen_(screen)
{
    Open(items, {pointer.x + 1, pointer.y + 1}, pointer);
}

// A menu that would reach past the screen's right or bottom edge ends at the other place given instead, and is kept
// whole on the screen.
void PopupMenuState::Open(std::span<const MenuItem> items, Position at, Position orEndAt)
{
    MenuLevel level{.items = items};
    int top = kRowGap;
    for (const MenuItem& item : items) {
        const int height = item.label.empty() ? kSeparatorHeight : lettering_.lineHeight + kRowGap;
        level.rows.push_back({top, height});
        top += height;
        if (!item.label.empty())
            level.width = std::max(level.width, lettering_.width(item.label));
    }
    level.width += 2 * kPadding + kArrowRoom;
    const int x = at.x + level.width <= screen_.width ? at.x : orEndAt.x - level.width;
    const int y = at.y + level.height() <= screen_.height ? at.y : orEndAt.y - level.height();
    level.at = {std::clamp(x, 0, std::max(screen_.width - level.width, 0)),
                std::clamp(y, 0, std::max(screen_.height - level.height(), 0))};
    levels_.push_back(std::move(level));
}

void PopupMenuState::OpenSubMenu(size_t depth)
{
    levels_.resize(depth + 1);
    const MenuLevel& level = levels_[depth];
    const MenuItem& item = level.items[static_cast<size_t>(level.lit)];
    if (item.items.empty() || item.greyed)
        return;
    // Beside the item, on the right when there is room, else on the left.
    const MenuRow& row = level.rows[static_cast<size_t>(level.lit)];
    Open(item.items, {level.at.x + level.width - kRowGap, level.at.y + row.top},
         {level.at.x + kRowGap, level.at.y + row.top + row.height});
}

void PopupMenuState::Hover(Position at)
{
    for (size_t depth = levels_.size(); depth-- > 0;) {
        MenuLevel& level = levels_[depth];
        if (!level.Contains(at))
            continue;
        const int item = level.ItemAt(at);
        if (item == level.lit && depth + 1 < levels_.size())
            return;
        level.lit = item;
        levels_.resize(depth + 1);
        if (item >= 0)
            OpenSubMenu(depth);
        return;
    }
}

std::optional<int> PopupMenuState::Press(Position at)
{
    if (std::none_of(levels_.begin(), levels_.end(), [&](const MenuLevel& level) { return level.Contains(at); }))
        return 0;
    return std::nullopt;
}

// A release outside every menu is that of the press that opened it.
std::optional<int> PopupMenuState::Release(Position at)
{
    for (size_t depth = levels_.size(); depth-- > 0;) {
        const MenuLevel& level = levels_[depth];
        if (!level.Contains(at))
            continue;
        const int item = level.ItemAt(at);
        if (item < 0)
            return std::nullopt;
        const MenuItem& chosen = level.items[static_cast<size_t>(item)];
        if (IsCommand(chosen) && chosen.items.empty())
            return chosen.id;
        return std::nullopt;
    }
    return std::nullopt;
}

std::optional<int> PopupMenuState::KeyDown(uint8_t code)
{
    MenuLevel& level = levels_.back();
    switch (code) {
    case Key::Escape:
    case Key::Left:
        if (levels_.size() == 1)
            return code == Key::Escape ? std::optional<int>(0) : std::nullopt;
        levels_.pop_back();
        return std::nullopt;
    case Key::Up:
    case Key::Down:
        Step(level, code == Key::Down ? 1 : -1);
        return std::nullopt;
    case Key::Right:
        if (level.lit >= 0)
            OpenSubMenu(levels_.size() - 1);
        return std::nullopt;
    case Key::Enter:
        return level.lit >= 0 ? Choose(levels_.size() - 1, level.lit) : std::nullopt;
    default:
        return std::nullopt;
    }
}

std::optional<int> PopupMenuState::Letter(char c)
{
    const char key = c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    MenuLevel& level = levels_.back();
    for (size_t i = 0; i < level.items.size(); ++i) {
        if (key != 0 && MenuLabelKey(level.items[i].label) == key) {
            level.lit = static_cast<int>(i);
            return Choose(levels_.size() - 1, level.lit);
        }
    }
    return std::nullopt;
}

// A sub-menu opens with its first item lit, so that the keys can go on from there.
std::optional<int> PopupMenuState::Choose(size_t depth, int item)
{
    const MenuItem& chosen = levels_[depth].items[static_cast<size_t>(item)];
    if (!IsCommand(chosen))
        return std::nullopt;
    if (chosen.items.empty())
        return chosen.id;
    OpenSubMenu(depth);
    levels_.back().lit = -1;
    Step(levels_.back(), 1);
    return std::nullopt;
}

} // namespace platform
