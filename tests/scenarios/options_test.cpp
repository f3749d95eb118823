// Settings changed in the options window by mouse, applied in the world, and found again after a restart.
#include "app/core/strings.h"
#include "shared/base/gumps_manager.h"
#include "shared/base/hue.h"
#include "shared/base/settings.h"
#include "standin/host.h"
#include "standin/server.h"
#include "support/drop_down.h"
#include "support/sandbox.h"
#include "support/scenario.h"
#include "support/town_login.h"
#include "windows/hues/hue_picker_gump.h"
#include "windows/options/macro_list_gump.h"
#include "windows/options/option_item.h"
#include "windows/options/options_gump.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// The window fills the 640 x 480 screen, so its points are the screen's.
constexpr Point kApply{290, 415};
constexpr Point kOkay{490, 415};
constexpr Point kDisplayTab{38, 144};
constexpr Point kMacroTab{38, 342};
constexpr Point kSpeechTab{611, 78};
constexpr Point kChatTab{611, 144};
constexpr int kLabelHeight = 18;
constexpr int kChoiceRow = 25;
constexpr Point kNewMacro{180, 120};
constexpr Point kKeyField{170, 172};
constexpr uint8_t kF7 = 0x76;
constexpr uint8_t kAsciiSpeech = 0x03;
constexpr uint8_t kUnicodeSpeech = 0xAD;
constexpr size_t kAsciiSpeechTextAt = 8;
constexpr size_t kUnicodeSpeechTextAt = 12;

// The top of the item of that key, on the tab shown.
int TopOf(const OptionsGump& window, std::u16string_view key)
{
    // Adds up the heights of the shown tab's items that come before the wanted one. With items of
    // 20 and 40 ahead of it, the result is kItemsTop + 60. Items of other tabs add nothing, so the
    // tab must be clicked before this is asked for one of its items.
    int top = OptionsGump::kItemsTop;
    for (const auto& pItem : window.items()) {
        if (pItem->key.view() == key)
            return top;
        if (pItem->tab == window.currentTab())
            top += pItem->GetHeight();
    }
    return -1;
}

// In a process of its own, a client logged in to a stand-in's town opens the options window, and the player uses it.
ProcessEnd InTheOptionsWindow(const Sandbox& sandbox, const std::function<void(Scenario&, OptionsGump&)>& play)
{
    return InSeparateProcess([&] {
        // The server and host are made before the client and so outlive it. Both sides run in this
        // one process, and the server gets its turn only through the poll on each pass; without it
        // the login would wait for an answer in vain.
        standin::Server server(sandbox.installFolder());
        standin::Host host(server);
        Scenario client;
        client.OnEveryPass([&] { server.Poll(); });
        LogInToTown(client);
        auto* pWindow = static_cast<OptionsGump*>(CGumpManager::OpenGump(nullptr, GumpType::Options));
        ASSERT_NE(pWindow, nullptr);
        play(client, *pWindow);
    });
}

TEST(OptionsInTheWorld, AppliedSettingsSurviveARestart)
{
    const Sandbox sandbox;
    sandbox.UseSampleData();
    WriteFile("zo.cfg", ReadFile("zo.cfg") + "ClientFirstLaunch=no\n");
    // Taken before the first run, so the test holds whichever way the sound is set at the start:
    // the click must turn it over.
    const bool sound = gSound;
    const ProcessEnd firstRun = InTheOptionsWindow(sandbox, [](Scenario& client, OptionsGump& window) {
        client.Click({80, TopOf(window, u"Sound") + 5});
        client.Click({120, TopOf(window, u"SoundVol") + 18});
        client.Click(kDisplayTab);
        // Below the item's top come a label of 18 and then rows of 25, so 18 + 25 + 5 = 48 is five
        // into the second choice. The font further down uses 18 + 50 + 5 = 73, the third choice,
        // which is stored as 2 because choices count from 0.
        client.Click({80, TopOf(window, u"FullScreenRes") + kLabelHeight + kChoiceRow + 5});
        client.Click(kSpeechTab);
        client.Click({80, TopOf(window, u"BarkFontNumber") + kLabelHeight + 2 * kChoiceRow + 5});
        client.Click(kChatTab);
        client.Click({80, TopOf(window, u"ChatColorInput") + 5});
        auto* pPicker = static_cast<CHuePickerGump*>(gOptionHuePicker.get());
        ASSERT_NE(pPicker, nullptr);
        // The hue is set directly instead of by a click on a cell. Deleting the picker closes it,
        // and this has to come before Apply, as no other step confirms the colour.
        pPicker->selectedHue = 7;
        delete pPicker;
        client.Click(kApply);
        client.Click(kOkay);
        EXPECT_EQ(gOptionsGump.get(), nullptr);
        EXPECT_EQ(gSoundVol, 126);
    });
    // Failures in the other process show up here only as its exit code and output, so nothing
    // below means much unless it ended with 0.
    ASSERT_EQ(firstRun.exitCode, 0) << firstRun.errorOutput;

    std::cerr << firstRun.errorOutput;
    // This client starts in the test's own process, where the first run's variables never were.
    // What it finds can only have come from the files in the sandbox.
    const Scenario client;
    EXPECT_EQ(gSound, !sound);
    EXPECT_EQ(gSoundVol, 126);
    EXPECT_EQ(gFullScreenRes, "800x600");
    EXPECT_EQ(gBarkFontNumber, 2);
    // Hue 7 is entry 6, as the table counts from 0. The mask leaves the low 15 bits of the colour.
    EXPECT_EQ(gChatColorInput, gHueTable[6].colours[kHueSwatchLevel] & 0x7FFF);
}

// Whether the stand-in was told the words, in either kind of speech.
bool Heard(const standin::Server& server, std::string_view words)
{
    for (const standin::Received& speech : server.All(kAsciiSpeech)) {
        if (speech.text(kAsciiSpeechTextAt) == words)
            return true;
    }
    for (const standin::Received& speech : server.All(kUnicodeSpeech)) {
        if (Narrow(speech.unicode(kUnicodeSpeechTextAt)) == words)
            return true;
    }
    return false;
}

// Built with the mouse and the keyboard only: a new macro on F7 that says a line.
TEST(OptionsInTheWorld, AMacroBuiltByMouseSurvivesARestartAndPlays)
{
    const Sandbox sandbox;
    sandbox.UseSampleData();
    WriteFile("zo.cfg", ReadFile("zo.cfg") + "ClientFirstLaunch=no\n");
    const ProcessEnd firstRun = InTheOptionsWindow(sandbox, [](Scenario& client, OptionsGump& window) {
        client.Click(kMacroTab);
        client.Click(kNewMacro);
        // The key field needs the focus first, so that F7 is written into it as the macro's key.
        client.Click(kKeyField);
        client.Press(kF7);
        ASSERT_EQ(window.macroPage().pKeyField->text(), "F7");
        ChooseFromDropDown(client, *window.macroPage().pCommands->commandLines().front()->pAction, "Say");
        // The text field is looked for only after "Say" is chosen, since it belongs to that
        // action.
        const CMacroCmdGump& line = *window.macroPage().pCommands->commandLines().front();
        ASSERT_NE(line.pText, nullptr);
        client.Click(CentreOf(*line.pText));
        client.Type(u"well met");
        client.Click(kApply);
        client.Click(kOkay);
        EXPECT_EQ(gOptionsGump.get(), nullptr);
    });
    ASSERT_EQ(firstRun.exitCode, 0) << firstRun.errorOutput;

    standin::Server server(sandbox.installFolder());
    standin::Host host(server);
    Scenario client;
    client.OnEveryPass([&] { server.Poll(); });
    LogInToTown(client);
    // Shows that the login did not say the words by itself, so hearing them later is owed to the
    // key.
    EXPECT_FALSE(Heard(server, "well met"));
    client.Press(kF7);
    EXPECT_TRUE(client.RunUntil([&] { return Heard(server, "well met"); }));
}

} // namespace
