#include "app/character_folder.h"
#include "app/named_options.h"
#include "platform/files.h"
#include "shared/base/hue.h"
#include "shared/base/multcli.h"
#include "support/sandbox.h"
#include "support/scenario.h"

#include <gmock/gmock.h>

using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

TEST(NamedOptions, ANameIsAPrefixAndTheFirstRowWins)
{
    SetSavedSliderConfigOption(u"Popup", 250);
    EXPECT_EQ(gSavedPopupHelpPreDelay, 250);
    EXPECT_EQ(gPopupHelpPreDelay, 250);
    EXPECT_EQ(GetDefaultColorConfigOption(u"ChatColorM"), 0x7FE0);
    for (const auto name : {u"sound", u"SoundX", u"MouseThread", u"Music$"})
        EXPECT_FALSE(IsCheckboxConfigOption(name));
    EXPECT_EQ(GetSavedRadioConfigOption(u"None"), "");
}

TEST(NamedOptions, SomeChangesWaitForARestart)
{
    SetSavedCheckboxConfigOption(u"MouseThread$", true);
    EXPECT_FALSE(gRestartNotice);
    SetSavedCheckboxConfigOption(u"MouseThread$", false);
    EXPECT_TRUE(std::exchange(gRestartNotice, false));
    EXPECT_FALSE(GetSavedCheckboxConfigOption(u"MouseThread$"));
    EXPECT_TRUE(gMouseThread);

    SetSavedRadioConfigOption(u"GamePlayWindowSize", "800x600");
    EXPECT_TRUE(gRestartNotice);
    EXPECT_EQ(gFullScreenRes, "800x600");
}

TEST(NamedOptions, APickedHueGoesToThePendingItemOnce)
{
    gHueTable[6].colours[16] = 0x1234;
    ColorChoice item;
    gPendingColorOptionItem = &item;
    OnOptionHuePicked(7);
    item.isHue = true;
    OnOptionHuePicked(9);
    EXPECT_EQ(item.value, 0x1234);
    gPendingColorOptionItem = &item;
    OnOptionHuePicked(9);
    EXPECT_EQ(item.value, 9);
}

TEST(NamedOptions, SavingKeepsForeignLinesAndGivesTheSameBytesTwice)
{
    const Sandbox sandbox;
    SaveConfigOptions();
    EXPECT_FALSE(platform::FileExists("zo.cfg"));

    const std::string longLine = "; " + std::string(400, 'x');
    WriteFile("zo.cfg", "SOUND=off\n" + longLine + "\n\nuse565=on\nAcctPassword=p\n\n\n");
    gAcctID = Servername = CApp::name = "a";
    WriteFile("Desktop/a/a/a/zo.cfg", "AcctPassword=p\nLastTip=2\n");
    gChatColorText = 0x7FFF;
    SaveConfigOptions();

    const std::string saved = ReadFile("zo.cfg");
    EXPECT_THAT(saved,
                StartsWith(longLine + "\r\n\r\nAcctPassword=p\r\n;------------------------------\r\nSound=on\r\n"));
    EXPECT_THAT(saved, testing::EndsWith("Desolation=on\r\nChatColorText=#f8f8f8\r\nPartyMessageColor=368\r\n"));
    EXPECT_THAT(ReadFile("Desktop/a/a/a/zo.cfg"),
                testing::AllOf(StartsWith("LastTip=2\r\n;-"), Not(HasSubstr("AcctPassword"))));
    SaveConfigOptions();
    EXPECT_EQ(ReadFile("zo.cfg"), saved);
}

TEST(NamedOptions, ChangedOptionsSurviveARestart)
{
    const Sandbox sandbox;
    sandbox.UseSampleData();
    const ProcessEnd firstRun = InSeparateProcess([] {
        const Scenario client;
        SetSavedCheckboxConfigOption(u"AlwaysRun", true);
        SetSavedCheckboxConfigOption(u"MouseThread$", false);
        SetSavedColorConfigOption(u"ToolTipTextColor", 0x1234);
        SetSavedColorConfigOption(u"%PartyMessageColor", 144);
        SetSavedColorConfigOption(u"%EmoteHue", 77);
        SetSavedSliderConfigOption(u"BarkTimeModifier", 250);
        SetSavedUnifontConfigOption(u"ToolTipFont", 2);
        SetSavedRadioConfigOption(u"FullScreenRes", "1024x768");
        SaveConfigOptions();
    });
    ASSERT_EQ(firstRun.exitCode, 0) << firstRun.errorOutput;

    const Scenario client;
    EXPECT_TRUE(gAlwaysRun);
    EXPECT_FALSE(gMouseThread);
    EXPECT_EQ(gToolTipTextColor, 0x1234);
    EXPECT_EQ(gPartyMessageHue, 144);
    EXPECT_EQ(gEmoteHue, 77);
    EXPECT_EQ(gBarkTimeModifier, 250);
    EXPECT_EQ(gToolTipFont, 2);
    EXPECT_EQ(gFullScreenRes, "1024x768");
}
