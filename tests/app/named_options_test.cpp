/*
 * Tests the options that are set and read by name, and the file "zo.cfg" that keeps them. A setter
 * takes a name and a value and changes a global, in some cases only its saved copy, and
 * SaveConfigOptions then writes the values out. The tests look at those globals and at the bytes
 * of the file. The last test goes the whole way round: one process sets and saves, then the test's
 * own process starts a client that reads the file, so saving has to be over before that client
 * starts.
 */
#include "app/character_folder.h"
#include "app/core/strings.h"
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
    // "Popup" is only the beginning of PopupHelpPreDelay, yet it finds that slider. Both the saved
    // value and the one in use change, so this option needs no restart.
    SetSavedSliderConfigOption(u"Popup", 250);
    EXPECT_EQ(gSavedPopupHelpPreDelay, 250);
    EXPECT_EQ(gPopupHelpPreDelay, 250);
    // ChatColorMenuOption, ChatColorMutedName and ChatColorMutedText all begin with this. The
    // first row gives the answer, so moving rows can change what a short name means.
    EXPECT_EQ(GetDefaultColorConfigOption(u"ChatColorM"), 0x7FE0);
    // A small first letter, a letter too many, a missing $ and a $ too many each leave the name
    // unknown.
    for (const auto name : {u"sound", u"SoundX", u"MouseThread", u"Music$"})
        EXPECT_FALSE(IsCheckboxConfigOption(name));
    EXPECT_EQ(GetSavedRadioConfigOption(u"None"), "");
}

TEST(NamedOptions, SomeChangesWaitForARestart)
{
    // This asks for the value already in use, so there is nothing to restart for. The next call
    // differs from it and raises the notice.
    SetSavedCheckboxConfigOption(u"MouseThread$", true);
    EXPECT_FALSE(gRestartNoticeNeeded);
    SetSavedCheckboxConfigOption(u"MouseThread$", false);
    // Reading the flag also clears it, so the check after the radio option below cannot be met by
    // this change.
    EXPECT_TRUE(std::exchange(gRestartNoticeNeeded, false));
    // The saved value is now false while the running one stays true; the saved one is taken up at
    // the next start.
    EXPECT_FALSE(GetSavedCheckboxConfigOption(u"MouseThread$"));
    EXPECT_TRUE(gMouseThread);

    SetSavedRadioConfigOption(u"GamePlayWindowSize", "800x600");
    EXPECT_TRUE(gRestartNoticeNeeded);
    EXPECT_EQ(gFullScreenRes, "800x600");
}

TEST(NamedOptions, APickedHueGoesToThePendingItemOnce)
{
    // Hue numbers count from 1 and the table from 0, so hue 7 is entry 6. An item that is not a
    // hue gets a colour instead, which is colour 16 of that entry.
    gHueTable[6].colours[16] = 0x1234;
    ColorChoice item;
    gPendingColorOptionItem = &item;
    OnOptionHuePicked(7);
    // Were the item still pending, the next pick would store 9. The value stays 0x1234 because the
    // first pick has used up the pointer.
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
    // Sound and Use565 are options that saving writes itself, so their old lines go, whatever
    // their case. The long comment, the blank line in the middle and AcctPassword stay in their
    // order, while the blank lines at the end go.
    WriteFile("zo.cfg", "SOUND=off\n" + longLine + "\n\nuse565=on\nAcctPassword=p\n\n\n");
    gAcctID = Servername = CApp::name = "a";
    WriteFile("Desktop/a/a/a/zo.cfg", "AcctPassword=p\nLastTip=2\n\r\n\n");
    gChatColorText = 0x7FFF;
    SaveConfigOptions();

    const std::string saved = ReadFile("zo.cfg");
    EXPECT_THAT(saved,
                StartsWith(longLine + "\r\n\r\nAcctPassword=p\r\n;------------------------------\r\nSound=on\r\n"));
    // Each 5-bit part of 0x7FFF is 31, written as 31 * 8 = 248 = f8. A hue such as 368 is written
    // as a plain number.
    EXPECT_THAT(saved, testing::EndsWith("Desolation=on\r\nChatColorText=#f8f8f8\r\nPartyMessageColor=368\r\n"));
    EXPECT_THAT(ReadFile("Desktop/a/a/a/zo.cfg"),
                testing::AllOf(StartsWith("LastTip=2\r\n;-"), Not(HasSubstr("AcctPassword"))));
    // The second save starts from what the first one wrote, so it must replace the block below the
    // dashes and not add another.
    SaveConfigOptions();
    EXPECT_EQ(ReadFile("zo.cfg"), saved);
}

// Each option by its name, with the setting that its key of "zo.cfg" sets and a value other than its default.
TEST(NamedOptions, ChangedOptionsSurviveARestart)
{
    struct Flag {
        const char16_t* pName;
        // A reference, so that the table built before the restart shows the value loaded after it.
        // The global must have exactly this type: one of another type would be bound to a
        // temporary copy that never changes. The same holds for the numbers below.
        const bool& setting;
        bool chosen;
    };
    const Flag kFlags[] = {
        {u"Sound", gSound, false},
        {u"Music", gMusic, false},
        {u"Footsteps", gFootsteps, false},
        {u"AllowPathfind", gAllowPathfind, false},
        {u"HoldTabForCombat", gHoldTabForCombat, false},
        {u"OffsetGumps", gOffsetGumps, false},
        {u"AutoArrangeMinimized", gAutoArrangeMinimized, false},
        {u"AssumePlayAsGhost", gAssumePlayAsGhost, true},
        {u"UseCircleTrans", gUseCircleTrans, true},
        {u"ScaleBarkTimes", gScaleBarkTimes, false},
        {u"FrameSkipping", gFrameSkipping, true},
        {u"NotorietyQuery", gNotorietyQuery, false},
        {u"ShowIntroAnim", gShowIntroAnim, true},
        {u"OrderCacheOnStartup", gOrderCacheOnStartup, true},
        {u"JournalSaveUnicode", gJournalSaveUnicode, true},
        {u"RememberAcctPW", gRememberAcctPW, true},
        {u"GlobalQueue", gGlobalQueue, true},
        {u"FilterPWOn", gFilterPWOn, true},
        {u"ObscenityFilter", gObscenityFilter, false},
        {u"FullScreen", gFullScreenOption, true},
        {u"UseToolTips", gUseToolTips, false},
        {u"PopupHelpEnabled", gPopupHelpEnabled, false},
        {u"PopupHelpSticky", gPopupHelpSticky, true},
        {u"PopupHelpPersistant", gPopupHelpPersistant, false},
        {u"TranslationServer", gTranslationServer, false},
        {u"TranslationServerAutomatic", gTranslationServerAutomatic, false},
        {u"ColoredLighting", gColoredLighting, false},
        {u"ShadedFonts", gShadedFonts, true},
        {u"ShowIncomingNames", gShowIncomingNames, false},
        {u"StatReport", gStatReport, false},
        {u"DarkNights", gDarkNights, true},
        {u"AlwaysRun", gAlwaysRun, true},
        {u"TreeCanopies", gTreeCanopies, true},
        {u"Desolation", gDesolation, false},
        {u"Sound8Bit$", gSound8Bit, true},
        {u"ReverseSpeakers$", gReverseSpeakers, true},
        {u"UnicodeSpeech$", gUnicodeSpeech, true},
        {u"MouseThread$", gMouseThread, false},
        {u"PageFlip$", gPageFlip, false},
        {u"GDIFullScreen$", gGDIFullScreen, true},
        {u"Use565$", gUse565, true},
        {u"EnableMessenger$", gEnableMessenger, false},
        {u"ZOMessengerPing$", gZOMessengerPing, false},
    };
    struct Number {
        const char16_t* pName;
        void (*set)(const CUnicodeString&, int);
        const int& setting;
        int chosen;
    };
    const auto colour = SetSavedColorConfigOption;
    const auto slider = SetSavedSliderConfigOption;
    const auto font = SetSavedUnifontConfigOption;
    // Some names begin others, such as ChatColorText and ChatColorTextBackground, so each row has
    // a value that shows when a name reached the wrong one. 0x0001, 0x0020 and 0x0400 are the
    // lowest bits of the three colour parts, which must survive the way through the text.
    const Number kNumbers[] = {
        {u"ChatColorInput", colour, gChatColorInput, 0x0001},
        {u"ChatColorMenuOption", colour, gChatColorMenuOption, 0x0002},
        {u"ChatColorName", colour, gChatColorName, 0x0003},
        {u"ChatColorText", colour, gChatColorText, 0x0020},
        {u"ChatColorMutedName", colour, gChatColorMutedName, 0x0040},
        {u"ChatColorMutedText", colour, gChatColorMutedText, 0x0400},
        {u"ChatColorOpsName", colour, gChatColorOpsName, 0x0800},
        {u"ChatColorOpsText", colour, gChatColorOpsText, 0x7FFE},
        {u"ChatColorSelfName", colour, gChatColorSelfName, 0x4000},
        {u"ChatColorSelfText", colour, gChatColorSelfText, 0x1234},
        {u"ChatColorSystemMessage", colour, gChatColorSystemMessage, 0x2345},
        {u"ChatColorTextBackground", colour, gChatColorTextBackground, 0x3456},
        {u"ChatColorInputBackground", colour, gChatColorInputBackground, 0x4567},
        {u"ChatColorUserListBackground", colour, gChatColorUserListBackground, 0x5678},
        {u"ChatColorConferenceMenuBackground", colour, gChatColorConferenceMenuBackground, 0x6789},
        {u"ChatColorCommandMenuBackground", colour, gChatColorCommandMenuBackground, 0x789A},
        {u"ChatColorDialogBackground", colour, gChatColorDialogBackground, 0x0C63},
        {u"ToolTipTextColor", colour, gToolTipTextColor, 0x1111},
        {u"HighlightColorInnocent", colour, gHighlightHues[0], 1},
        {u"HighlightColorFriend", colour, gHighlightHues[1], 2},
        {u"HighlightColorCanAttack", colour, gHighlightHues[2], 3},
        {u"HighlightColorCriminal", colour, gHighlightHues[3], 4},
        {u"HighlightColorEnemy", colour, gHighlightHues[4], 5},
        {u"HighlightColorMurderer", colour, gHighlightHues[5], 2999},
        {u"PopupHelpTextColor", colour, gPopupHelpTextColor, 0x2222},
        {u"PartyMessageColor", colour, gSavedPartyMessageHue, 144}, // its default, though it starts at 368
        {u"SkillReportDiff", slider, gSkillReportDiff, 7},
        {u"SoundVol", slider, gSoundVol, 100},
        {u"MusicVol", slider, gMusicVol, 101},
        {u"BarkTimeModifier", slider, gBarkTimeModifier, 250},
        {u"CircleTransRadius", slider, gCircleTransRadius, 80},
        {u"ToolTipPreDelay", slider, gToolTipPreDelay, 1500},
        {u"PopupHelpPreDelay", slider, gPopupHelpPreDelay, 1600},
        {u"ChatFontNumber", font, gChatFontNumber, 1},
        {u"BarkFontNumber", font, gBarkFontNumber, 2},
        {u"PopupHelpTextFont", font, gPopupHelpTextFont, 0},
        {u"ToolTipFont", font, gToolTipFont, 2},
    };

    const Sandbox sandbox;
    // The sample data brings a "zo.cfg"; without one, saving would create none.
    sandbox.UseSampleData();
    // What is set in here stays in that process. The globals of the test itself keep their old
    // values, so the checks at the end can only be met through the file.
    const ProcessEnd firstRun = InSeparateProcess([&] {
        const Scenario client;
        for (const Flag& flag : kFlags)
            SetSavedCheckboxConfigOption(flag.pName, flag.chosen);
        for (const Number& number : kNumbers)
            number.set(number.pName, number.chosen);
        SetSavedColorConfigOption(u"%SpeechHue", 66);
        SetSavedColorConfigOption(u"%EmoteHue", 77);
        SetSavedCheckboxConfigOption(u"SaveJournal", true);
        SetSavedRadioConfigOption(u"FullScreenRes", "1024x768");
        SetSavedRadioConfigOption(u"GamePlayWindowSize", "800x600");
        SetSavedRadioConfigOption(u"Language", "Deutsch");
        SaveConfigOptions();
        const std::string once = ReadFile("zo.cfg");
        SaveConfigOptions();
        EXPECT_EQ(ReadFile("zo.cfg"), once);
    });
    ASSERT_EQ(firstRun.exitCode, 0) << firstRun.errorOutput;
    EXPECT_THAT(ReadFile("zo.cfg"), StartsWith("HdUsage=max\r\nCacheSize=8\r\n")); // the install's own lines
    // These two are written, and the reader has never taken them back.
    EXPECT_THAT(ReadFile("zo.cfg"), testing::AllOf(HasSubstr("\r\nSaveJournal=on\r\n"), HasSubstr("Language=Deutsch")));

    // This start is the restart: it reads the file that the first run has left in the sandbox.
    const Scenario client;
    for (const Flag& flag : kFlags)
        EXPECT_EQ(flag.setting, flag.chosen) << Narrow(flag.pName);
    for (const Number& number : kNumbers)
        EXPECT_EQ(number.setting, number.chosen) << Narrow(number.pName);
    EXPECT_EQ(gPartyMessageHue, 144);
    EXPECT_EQ(gSpeechHue, 66);
    EXPECT_EQ(gEmoteHue, 77);
    EXPECT_EQ(gFullScreenRes, "1024x768");
    EXPECT_EQ(gGamePlayWindowSize, "800x600");
    EXPECT_FALSE(gSaveJournal);
    EXPECT_EQ(gLanguage, "English");
}
