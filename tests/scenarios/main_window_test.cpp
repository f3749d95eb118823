/*
 * Drives the client's window through simulated resizes, keys, pastes and mouse moves, then checks
 * the global state, the simulated devices and the saved configuration. Key and paste tests give
 * the focus to a recording window, so what reaches it shows what was not taken earlier on the way.
 */
#include "app/game_state.h"
#include "app/main_window.h"
#include "app/named_options.h"
#include "render/back_buffer.h"
#include "shared/base/gumps_manager.h"
#include "shared/base/multcli.h"
#include "support/gallery.h"
#include "support/headless/devices.h"
#include "support/sandbox.h"
#include "support/scenario.h"
#include "ui/macros.h"
#include "world/player.h"

#include <gmock/gmock.h>

using headless::gDevices;
using testing::HasSubstr;
namespace Key = platform::Key;

namespace {

// Records what reaches it. It names its first child as the key capture control, so the same type
// serves as both the window and the field inside it.
struct Listener : CGump {
    void HandleKeyPress(int code) override { keys.push_back(code); }
    void HandleChildChanged(CGump&) override { ++changes; }
    const CGump* GetKeyCaptureControl() const override { return firstChild(); }
    bool IsOptionsGump() const override { return true; }
    bool IsInputControlGump() const override { return isField; }

    std::vector<int> keys;
    int changes = 0;
    bool isField = false;
};

// Loads the sample data while the fixture's first member is built, so it is in place before the
// client starts.
struct SampleSandbox : Sandbox {
    SampleSandbox() { UseSampleData(); }
};

class MainWindow : public testing::Test {
protected:
    // Checks that the window and the screen globals agree, then returns the back buffer's size, so
    // one call compares all three.
    Size SizesAfterDragTo(Size size)
    {
        client.ResizeWindow(size);
        EXPECT_EQ(gDevices.windowSize, (platform::Extent{gScreenWidth, gScreenHeight}));
        return ScreenPixels().size();
    }

    static Listener& Focus(Listener& listener)
    {
        CGumpManager::SetFocus(&listener);
        return listener;
    }

    SampleSandbox sandbox;
    Scenario client;
};

} // namespace

TEST_F(MainWindow, ItsSizeIsAMultipleOfFourBetweenTheGameAreaAndTheDesktop)
{
    gAllowWindowResize = true;
    // Sizes round up to a multiple of four: 803 becomes 804 and 601 becomes 604.
    EXPECT_EQ(SizesAfterDragTo({803, 601}), (Size{804, 604}));
    EXPECT_EQ(SizesAfterDragTo({300, 5000}), (Size{640, 1024}));
    // An empty size is ignored, and the buffer stays as the last drag left it.
    client.ResizeWindow({0, 0});
    EXPECT_EQ(ScreenPixels().size(), (Size{640, 1024}));

    gAllowWindowResize = false;
    EXPECT_EQ(SizesAfterDragTo({803, 601}), (Size{640, 480}));
    EXPECT_FALSE(gDevices.windowResizable);
}

TEST_F(MainWindow, AltEnterGoesFullScreenAndBackAndEachSwitchIsSaved)
{
    gAllowWindowResize = true;
    client.ResizeWindow({900, 700});
    client.Press(Key::Enter, {.alt = true});
    EXPECT_TRUE(gDevices.fullScreen);
    // Full screen has its own size; the window's 900 by 700 comes back on leaving it.
    EXPECT_EQ(ScreenPixels().size(), (Size{640, 480}));
    EXPECT_THAT(ReadFile("zo.cfg"), HasSubstr("\nFullScreen=on"));

    client.Press(Key::Enter, {.alt = true});
    EXPECT_FALSE(gDevices.fullScreen);
    EXPECT_EQ(ScreenPixels().size(), (Size{900, 700}));
    EXPECT_THAT(ReadFile("zo.cfg"), HasSubstr("\nFullScreen=off"));

    // When the device refuses, both the option and the saved line fall back to off.
    gDevices.refusesFullScreen = true;
    SetSavedCheckboxConfigOption(u"FullScreen", true);
    EXPECT_FALSE(gFullScreenOption);
    EXPECT_THAT(ReadFile("zo.cfg"), HasSubstr("\nFullScreen=off"));
    EXPECT_EQ(ScreenPixels().size(), (Size{900, 700}));
}

TEST_F(MainWindow, KeysGoToAShortcutThenToAMacroThenToTheFocus)
{
    const Listener& window = Focus(OpenTopLevel<Listener>());
    gMacroList = {{.key = Key::Home, .held = {.ctrl = true}}};
    client.Press('F', {.ctrl = true, .shift = true});
    client.Press(Key::Home, {.ctrl = true});
    // The extra Shift keeps this from matching the macro, so Home reaches the window as 0xE024.
    client.Press(Key::Home, {.ctrl = true, .shift = true});
    client.Press(Key::F1);
    client.Press(Key::Escape);
    client.Type(u"\u0416");
    EXPECT_FALSE(gFootsteps);
    EXPECT_THAT(window.keys, testing::ElementsAre(0xE024, 27, 0x416));
}

TEST_F(MainWindow, AKeyCaptureControlTakesAnyKey)
{
    auto& window = OpenTopLevel<Listener>();
    const Listener& field = Focus(window.AddChild<Listener>());
    client.Press(Key::Delete);
    EXPECT_EQ(window.changes, 1);
    EXPECT_EQ(gCapturedKey, Key::Delete);
    // Laid out as in a Windows key message: repeat count 1, scan code 0x53 and the extended-key
    // bit.
    EXPECT_EQ(gCapturedKeyData, 0x01530001u);
    EXPECT_TRUE(field.keys.empty());
}

TEST_F(MainWindow, PastingStopsAtTheLimitOfWhatHasTheFocus)
{
    Listener& window = Focus(OpenTopLevel<Listener>());
    const auto pasted = [&](const std::string& text) {
        gDevices.clipboard = text;
        PasteClipboardText();
        // Emptying the list makes each paste count only its own characters.
        return std::exchange(window.keys, {});
    };
    EXPECT_EQ(pasted("a\r\n" + std::string(2000, 'x')).size(), 1000u);
    window.isField = true;
    EXPECT_EQ(pasted(std::string(2000, 'x')).size(), 80u);
    // In a field the line break ends the paste, so "b" never arrives; the window's first paste
    // went on past one.
    EXPECT_THAT(pasted("\xE9\r\nb"), testing::ElementsAre(0xE9));
}

TEST_F(MainWindow, TabIsWarWhileHeldOrElseToggles)
{
    client.Press(Key::Tab);
    EXPECT_EQ(gPendingWarMode, kNoWarRequest);

    gInGame = true;
    client.KeyDown(Key::Tab);
    EXPECT_EQ(gPendingWarMode, WarRequest::War);
    SetWarMode(true);
    client.KeyDown(Key::Tab, {}, true);
    EXPECT_EQ(gPendingWarMode, kNoWarRequest);
    client.KeyUp(Key::Tab);
    // Releasing Tab asked for peace, so an answer of war leaves that request pending.
    SetWarMode(true); // not what was asked for
    EXPECT_EQ(gPendingWarMode, WarRequest::Peace);
    SetWarMode(false);

    gHoldTabForCombat = false;
    // A repeated key-down must not toggle, or holding Tab would flip the mode over and over.
    client.KeyDown(Key::Tab, {}, true);
    EXPECT_EQ(gPendingWarMode, kNoWarRequest);
    client.Press(Key::Tab);
    EXPECT_EQ(gPendingWarMode, WarRequest::War);
    gInGame = false;
}

TEST_F(MainWindow, TheSystemCursorShowsOnlyWhereOursDoesNot)
{
    client.MoveMouse({639, 10});
    EXPECT_FALSE(gDevices.systemCursorShown);
    // The screen is 640 wide, so 639 is its last column and 640 is already outside.
    client.MoveMouse({640, 10});
    EXPECT_TRUE(gDevices.systemCursorShown);
    gDevices.windowFocused = false;
    client.MoveMouse({10, 10});
    EXPECT_TRUE(gDevices.systemCursorShown);
}
