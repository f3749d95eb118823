// The pop-up menu on a desktop: drawn over the screen surface and run in a loop of its own over the message queue,
// like a modal box, until the player picks a command or turns the menu away. Sub-menus open beside their item.

#include "platform/popup_menu.h"
#include "platform/clock.h"
#include "platform/messages.h"
#include "platform/screen.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace platform {
namespace {

constexpr int kPadding = 8;
constexpr int kArrowRoom = 16;
constexpr int kSeparatorHeight = 7;
constexpr int kRowGap = 2;
constexpr uint32_t kPollPause = 10;

// 8-bit channels; turned into the surface's own format.
struct Rgb {
    int r, g, b;
};
constexpr Rgb kFace{212, 208, 200};
constexpr Rgb kEdge{64, 64, 64};
constexpr Rgb kChosen{36, 64, 128};
// Lettering takes 5:5:5 colours.
constexpr uint16_t kInk = 0x0421;
constexpr uint16_t kGreyInk = 0x4210;
constexpr uint16_t kChosenInk = 0x7FFF;

uint16_t ToSurface(Rgb colour, PixelFormat format)
{
    if (format == PixelFormat::Rgb565)
        return static_cast<uint16_t>((colour.r >> 3) << 11 | (colour.g >> 2) << 5 | colour.b >> 3);
    return static_cast<uint16_t>((colour.r >> 3) << 10 | (colour.g >> 3) << 5 | colour.b >> 3);
}

struct Row {
    int top = 0;
    int height = 0;
};

// One open menu: its items, where it stands and which item is lit.
struct Level {
    std::span<const MenuItem> items;
    Position at;
    int width = 0;
    std::vector<Row> rows;
    int lit = -1;

    int height() const { return rows.empty() ? 0 : rows.back().top + rows.back().height + kRowGap; }
    bool Contains(Position p) const
    {
        return p.x >= at.x && p.x < at.x + width && p.y >= at.y && p.y < at.y + height();
    }
    int ItemAt(Position p) const
    {
        for (size_t i = 0; i < rows.size(); ++i) {
            if (p.y >= at.y + rows[i].top && p.y < at.y + rows[i].top + rows[i].height)
                return static_cast<int>(i);
        }
        return -1;
    }
};

bool IsCommand(const MenuItem& item)
{
    return !item.label.empty() && !item.greyed;
}

class MenuLoop {
public:
    MenuLoop(std::span<const MenuItem> items, Position at, const MenuLettering& lettering)
        : lettering_(lettering), screen_(GetScreen()), saved_(screen_.pixels.begin(), screen_.pixels.end())
    {
        Open(items, at);
    }

    ~MenuLoop()
    {
        std::copy(saved_.begin(), saved_.end(), screen_.pixels.begin());
        ShowScreen();
    }

    MenuLoop(const MenuLoop&) = delete;
    MenuLoop& operator=(const MenuLoop&) = delete;

    int Run()
    {
        for (;;) {
            Paint();
            std::optional<Message> message;
            while (!(message = PollMessage()))
                Sleep(kPollPause);
            if (const std::optional<int> result = Handle(*message))
                return *result;
        }
    }

private:
    void Open(std::span<const MenuItem> items, Position at)
    {
        Level level{.items = items};
        int top = kRowGap;
        for (const MenuItem& item : items) {
            const int height = item.label.empty() ? kSeparatorHeight : lettering_.lineHeight + kRowGap;
            level.rows.push_back({top, height});
            top += height;
            if (!item.label.empty())
                level.width = std::max(level.width, lettering_.width(item.label));
        }
        level.width += 2 * kPadding + kArrowRoom;
        const Extent size = screen_.size;
        level.at = {std::clamp(at.x, 0, std::max(size.width - level.width, 0)),
                    std::clamp(at.y, 0, std::max(size.height - level.height(), 0))};
        levels_.push_back(std::move(level));
    }

    void OpenSubMenu(size_t depth)
    {
        levels_.resize(depth + 1);
        Level& level = levels_[depth];
        const MenuItem& item = level.items[static_cast<size_t>(level.lit)];
        if (item.items.empty() || item.greyed)
            return;
        const Position at{level.at.x + level.width - kRowGap,
                          level.at.y + level.rows[static_cast<size_t>(level.lit)].top};
        Open(item.items, at);
    }

    // The result once the menu is done with.
    std::optional<int> Handle(const Message& message)
    {
        switch (message.kind) {
        case MessageKind::Quit:
        case MessageKind::Close:
            PostMessage(message); // for the program's own loop
            return 0;
        case MessageKind::MouseMoved:
            Hover(message.at);
            return std::nullopt;
        case MessageKind::LeftDown:
        case MessageKind::RightDown:
            if (std::none_of(levels_.begin(), levels_.end(), [&](const Level& l) { return l.Contains(message.at); }))
                return 0;
            return std::nullopt;
        case MessageKind::LeftUp:
        case MessageKind::RightUp:
            return Release(message.at);
        case MessageKind::KeyDown:
            // The menu's keys are its own: their control characters do not reach the game.
            DropCharacterOf(message.key);
            return KeyDown(message.key.code);
        case MessageKind::Character:
            return Letter(static_cast<char>(message.value));
        default:
            return std::nullopt;
        }
    }

    void Hover(Position at)
    {
        for (size_t depth = levels_.size(); depth-- > 0;) {
            Level& level = levels_[depth];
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

    std::optional<int> Release(Position at)
    {
        for (size_t depth = levels_.size(); depth-- > 0;) {
            const Level& level = levels_[depth];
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
        return std::nullopt; // the release of the press that opened the menu
    }

    std::optional<int> KeyDown(uint8_t code)
    {
        Level& level = levels_.back();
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

    std::optional<int> Letter(char c)
    {
        const char key = c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
        Level& level = levels_.back();
        for (size_t i = 0; i < level.items.size(); ++i) {
            if (key != 0 && MenuLabelKey(level.items[i].label) == key) {
                level.lit = static_cast<int>(i);
                return Choose(levels_.size() - 1, level.lit);
            }
        }
        return std::nullopt;
    }

    std::optional<int> Choose(size_t depth, int item)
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

    static void Step(Level& level, int by)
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

    void Fill(Position at, Extent size, Rgb colour)
    {
        const uint16_t pixel = ToSurface(colour, screen_.format);
        for (int y = std::max(at.y, 0); y < std::min(at.y + size.height, screen_.size.height); ++y) {
            for (int x = std::max(at.x, 0); x < std::min(at.x + size.width, screen_.size.width); ++x)
                screen_
                    .pixels[static_cast<size_t>(y) * static_cast<size_t>(screen_.size.width) + static_cast<size_t>(x)] =
                    pixel;
        }
    }

    void Paint()
    {
        std::copy(saved_.begin(), saved_.end(), screen_.pixels.begin());
        for (const Level& level : levels_) {
            const int height = level.height();
            Fill(level.at, {level.width, height}, kEdge);
            Fill({level.at.x + 1, level.at.y + 1}, {level.width - 2, height - 2}, kFace);
            for (size_t i = 0; i < level.items.size(); ++i)
                PaintItem(level, i);
        }
        ShowScreen();
    }

    void PaintItem(const Level& level, size_t i)
    {
        const MenuItem& item = level.items[i];
        const Row& row = level.rows[i];
        const Position at{level.at.x, level.at.y + row.top};
        if (item.label.empty()) {
            Fill({at.x + kPadding / 2, at.y + row.height / 2}, {level.width - kPadding, 1}, kEdge);
            return;
        }
        const bool lit = static_cast<int>(i) == level.lit;
        if (lit)
            Fill({at.x + 2, at.y}, {level.width - 4, row.height}, kChosen);
        const uint16_t ink = item.greyed ? kGreyInk : lit ? kChosenInk : kInk;
        lettering_.draw(item.label, {at.x + kPadding, at.y + 1}, ink);
        if (!item.items.empty())
            lettering_.draw(">", {at.x + level.width - kArrowRoom, at.y + 1}, ink);
    }

    const MenuLettering& lettering_;
    const Screen& screen_;
    std::vector<uint16_t> saved_;
    std::vector<Level> levels_;
};

} // namespace

int ShowPopupMenu(std::span<const MenuItem> items, Position at, const MenuLettering& lettering)
{
    if (items.empty())
        return 0;
    // Just off the pointer, so that the release of the press that opened the menu picks nothing.
    return MenuLoop(items, {at.x + 1, at.y + 1}, lettering).Run();
}

} // namespace platform
