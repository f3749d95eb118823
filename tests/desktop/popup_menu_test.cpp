// The desktop's pop-up menu, run over the real message queue and screen surface with the devices below in place of
// the window's: what the player's messages pick, and what the screen shows meanwhile and afterwards.

#include "platform/messages.h"
#include "platform/popup_menu.h"
#include "platform/screen.h"

#include <gtest/gtest.h>

#include <vector>

namespace platform {

namespace {
// The surface's first pixel at every showing: the menu's edge once it is drawn at the corner.
std::vector<uint16_t> gShown;
} // namespace

void ShowScreen(Position, Extent)
{
    gShown.push_back(GetScreen().pixels[0]);
}
void ReadInputDevices() {}
// A menu that waits for more than the test gave it is ended, not left waiting.
void Sleep(uint32_t)
{
    PostMessage({.kind = MessageKind::Quit});
}
uint32_t TickCount()
{
    return 0;
}
bool OpenAudioOutput(int)
{
    return false;
}
void CloseAudioOutput() {}

} // namespace platform

using namespace platform;

namespace {

constexpr uint16_t kBackground = 0x1234;
constexpr uint16_t kEdge = 8 << 10 | 8 << 5 | 8; // the menu's dark rim, in 5:5:5

// Labels 8 pixels a character, lines 18 high: the menu is 96 wide, its rows at 2, 22 (a separator), 29 and 49.
const MenuLettering kLettering{
    .width = [](std::string_view label) { return static_cast<int>(MenuLabelText(label).size()) * 8; },
    .draw = [](std::string_view, Position, uint16_t) {},
    .lineHeight = 18,
};

const std::vector<MenuItem> kMenu{
    {.label = "&Player", .items = {{"&Find", 19}, {"T&haw", 7}}},
    {},
    {"&Close", 1},
    {"&Escalate", 36, true},
};

class DesktopMenu : public testing::Test {
protected:
    void SetUp() override
    {
        ResizeScreen({200, 150}, PixelFormat::Rgb555);
        for (uint16_t& pixel : GetScreen().pixels)
            pixel = kBackground;
        while (PollMessage()) {
        }
        gShown.clear();
    }

    // Opened at the surface's corner, so that its first pixel shows whether the menu is drawn.
    static int Run(const std::vector<Message>& messages)
    {
        for (const Message& message : messages)
            PostMessage(message);
        return ShowPopupMenu(kMenu, {-1, -1}, kLettering);
    }

    static bool ScreenIsAsBefore()
    {
        for (const uint16_t pixel : GetScreen().pixels) {
            if (pixel != kBackground)
                return false;
        }
        return true;
    }
};

Message At(MessageKind kind, Position at)
{
    return {.kind = kind, .at = at};
}

} // namespace

TEST_F(DesktopMenu, ThePointerPicksACommandAndTheScreenIsGivenBack)
{
    // The release of the opening press lies off the menu; over "&Player" its sub-menu opens at 94, 2.
    EXPECT_EQ(Run({At(MessageKind::RightUp, {-1, -1}), At(MessageKind::MouseMoved, {10, 5}),
                   At(MessageKind::MouseMoved, {100, 30}), At(MessageKind::LeftUp, {100, 30})}),
              7);
    ASSERT_FALSE(gShown.empty());
    EXPECT_EQ(gShown.front(), kEdge);
    EXPECT_EQ(gShown.back(), kBackground);
    EXPECT_TRUE(ScreenIsAsBefore());

    EXPECT_EQ(Run({At(MessageKind::LeftUp, {10, 55}), At(MessageKind::LeftUp, {10, 32})}), 1)
        << "a release on a greyed command picks nothing";
    EXPECT_EQ(Run({At(MessageKind::LeftDown, {150, 100})}), 0) << "a press elsewhere";
}

TEST_F(DesktopMenu, KeysAndLettersPickAndAClosingWindowEndsTheMenu)
{
    KeyEvent down{};
    down.code = Key::Down;
    KeyEvent enter{};
    enter.code = Key::Enter;
    EXPECT_EQ(Run({{.kind = MessageKind::KeyDown, .key = down},
                   {.kind = MessageKind::KeyDown, .key = down},
                   {.kind = MessageKind::KeyDown, .key = enter}}),
              1);
    EXPECT_EQ(Run({{.kind = MessageKind::Character, .value = 'p'}, {.kind = MessageKind::Character, .value = 'H'}}), 7);

    // The window's close request ends the menu and is left for the program's own loop.
    EXPECT_EQ(Run({{.kind = MessageKind::Close}}), 0);
    const std::optional<Message> left = PollMessage();
    ASSERT_TRUE(left);
    EXPECT_EQ(left->kind, MessageKind::Close);
    EXPECT_TRUE(ScreenIsAsBefore());
}
