// The pop-up menu on a desktop: drawn over the screen surface and run in a loop of its own over the message queue,
// like a modal box, until the player picks a command or turns the menu away. Sub-menus open beside their item.

#include "platform/popup_menu.h"
#include "platform/clock.h"
#include "platform/messages.h"
#include "platform/popup_menu_state.h"
#include "platform/screen.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace platform {
namespace {

using namespace menu_metrics;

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

class MenuLoop {
public:
    MenuLoop(std::span<const MenuItem> items, Position at, const MenuLettering& lettering)
        : lettering_(lettering), screen_(GetScreen()), saved_(screen_.pixels.begin(), screen_.pixels.end()),
          state_(items, at, screen_.size, lettering)
    {}

    ~MenuLoop()
    {
        std::copy(saved_.begin(), saved_.end(), screen_.pixels.begin());
        ShowScreen();
    }

    MenuLoop(const MenuLoop&) = delete;
    MenuLoop& operator=(const MenuLoop&) = delete;

    // Painted again only when the menus change, so the pointer's own drawing is not wiped at every move.
    int Run()
    {
        Paint();
        for (;;) {
            std::optional<Message> message;
            while (!(message = PollMessage()))
                Sleep(kPollPause);
            const std::vector<int> before = Shape();
            if (const std::optional<int> result = Handle(*message))
                return *result;
            if (Shape() != before)
                Paint();
        }
    }

private:
    // The result once the menu is done with.
    std::optional<int> Handle(const Message& message)
    {
        switch (message.kind) {
        case MessageKind::Quit:
        case MessageKind::Close:
            PostMessage(message); // for the program's own loop
            return 0;
        case MessageKind::MouseMoved:
            state_.Hover(message.at);
            return std::nullopt;
        case MessageKind::LeftDown:
        case MessageKind::RightDown:
            return state_.Press(message.at);
        case MessageKind::LeftUp:
        case MessageKind::RightUp:
            return state_.Release(message.at);
        case MessageKind::KeyDown:
            // The menu's keys are its own: their control characters do not reach the game.
            DropCharacterOf(message.key);
            return state_.KeyDown(message.key.code);
        case MessageKind::Character:
            return state_.Letter(static_cast<char>(message.value));
        default:
            return std::nullopt;
        }
    }

    // Where each open menu stands and which of its items is lit.
    std::vector<int> Shape() const
    {
        std::vector<int> shape;
        for (const MenuLevel& level : state_.levels())
            shape.insert(shape.end(), {level.at.x, level.at.y, level.lit});
        return shape;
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
        for (const MenuLevel& level : state_.levels()) {
            const int height = level.height();
            Fill(level.at, {level.width, height}, kEdge);
            Fill({level.at.x + 1, level.at.y + 1}, {level.width - 2, height - 2}, kFace);
            for (size_t i = 0; i < level.items.size(); ++i)
                PaintItem(level, i);
        }
        ShowScreen();
    }

    void PaintItem(const MenuLevel& level, size_t i)
    {
        const MenuItem& item = level.items[i];
        const MenuRow& row = level.rows[i];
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
    PopupMenuState state_;
};

} // namespace

int ShowPopupMenu(std::span<const MenuItem> items, Position at, const MenuLettering& lettering)
{
    if (items.empty())
        return 0;
    return MenuLoop(items, at, lettering).Run();
}

} // namespace platform
