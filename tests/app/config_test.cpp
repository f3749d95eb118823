#include "app/character_folder.h"
#include "app/saved_strings.h"
#include "platform/files.h"
#include "render/graphic_manager.h"
#include "shared/base/config.h"
#include "support/sandbox.h"

#include <gtest/gtest.h>

namespace {

constexpr const char* kCharacterCopy = "Desktop/ann/Isle/Bob/zo.cfg";

class Config : public testing::Test {
protected:
    static void Read(const std::string& lines)
    {
        WriteFile("zo.cfg", lines);
        CApp::readConfig("zo.cfg", true);
    }

    static void ChooseCharacter()
    {
        gAcctID = "ann";
        Servername = "Isle";
        CApp::name = "Bob";
    }

    Sandbox sandbox;
};

template <class T>
struct Case {
    const char* pLines;
    const T& setting;
    T expected;
};

} // namespace

TEST_F(Config, EveryKeyIsFoundInAnyCaseAndTakesAnyValue)
{
    EXPECT_EQ(gCfgDirectiveTable.size(), 137u);
    for (const CfgDirective& directive : gCfgDirectiveTable) {
        std::string name(directive.keyName);
        name[0] ^= 0x20;
        EXPECT_EQ(FindCfgDirective(name), &directive) << name;
        Read(name + "=#\n" + name + "=-99999999999\n");
    }
}

TEST_F(Config, EachFlagHasItsOwnWordsForYesAndNo)
{
    const Case<bool> cases[] = {
        {"Sound=1", gSound, false},
        {"sound YES", gSound, true},
        {"Sound=", gSound, true},
        {"EnableMessenger=1", gEnableMessenger, false},
        {"EnableMessenger=true", gEnableMessenger, true},
        {"PopupHelpEnabled=no\nPopupHelpEnabled=1", gPopupHelpEnabled, true},
        {"PopupHelpSticky=1\nPopupHelpSticky=off", gPopupHelpSticky, true},
        {"", gSavedPopupHelpSticky, false},
        {"PopupHelpPersistant=0\nPopupHelpPersistant=sure", gPopupHelpPersistant, false},
        {"", gSavedPopupHelpPersistant, true},
        {"GlobalQueue=on\nGlobalQueue=off", gGlobalQueue, true},
        {"AllowWindowResize=0\nAllowWindowResize=maybe", gAllowWindowResize, false},
        {"Mouse=slow\nMouse=on", gMouseThread, false},
        {"MouseThread=fast", gMouseThread, true},
        {"OrderCache=exit,startup", gOrderCacheOnStartup, true},
        {"PageFlip=gdi", gGDIFullScreen, true},
        {"PageFlip=on", gGDIFullScreen, false},
        {"GDIFullScreen=on\nPageFlip=on", gGDIFullScreen, true},
        {"SaveJournal=on", gSaveJournal, false},
        {"JournalSaveFile=diary.txt", gSaveJournal, true},
        {"TranslationServerAutomatic=0", gClickTranslate, true},
        {"TranslationServer=true", gTranslationSettings.enabled, true},
    };
    for (const auto& [pLines, setting, expected] : cases) {
        Read(pLines);
        EXPECT_EQ(setting, expected) << pLines;
    }
}

TEST_F(Config, NumbersAndTextsAreReadWithinTheirLimits)
{
    const Case<int> numbers[] = {
        {"DefaultChar=3\rDefaultChar=7\rDefaultChar=x", gDefaultChar, 3},
        {"ToolTipFont=9", gToolTipFont, 2},
        {"PopupHelpPreDelay=5", gPopupHelpPreDelay, 100},
        {"SkillReportDiff=500", gSkillReportDiff, 100},
        {"LastServerID=-4", gLastServerID, 0},
        {"SpamLimit=7\nSpamLimit=0", gSpamLimit, 30},
        {"ChatColorText=#FF0008", gChatColorText, 0x7C01},
        {"HighlightColorEnemy=2048", gHighlightHues[4], 2048},
        {"", gHighlightColors[4], 0x0021},
        {"GamePlayWindowSize=800x600", gGameplayWindowPixelWidth, 800},
    };
    for (const auto& [pLines, setting, expected] : numbers) {
        Read(pLines);
        EXPECT_EQ(setting, expected) << pLines;
    }

    Read("AcctID=first\nAcctID=two words\tcut\nAcctLastName = Smith\nPlayerName=" + std::string(40, 'n'));
    EXPECT_EQ(gAcctID, "two words");
    EXPECT_EQ(gAcctLastName, "= Smith");
    EXPECT_EQ(CApp::name, std::string(30, 'n'));
    EXPECT_EQ(getZOCfgDirective(ConfigKey::AcctID), "two");
    EXPECT_EQ(getZOCfgDirective(ConfigKey::Sound), std::nullopt);
}

TEST_F(Config, ACharacterCannotChangeWhatBelongsToTheMachine)
{
    const std::string lines = "FullScreen=on\nNextLoginKey=9\nTranslationServer=on\nTranslationServerAutomatic=off\n";
    ChooseCharacter();
    Read(lines); // with no copy, the main file is read as one
    WriteFile(kCharacterCopy, lines + "Music=off\n");
    Read("Sound=off\n");
    EXPECT_FALSE(gFullScreenOption || gNextLoginKey || gTranslationSettings.enabled);
    EXPECT_FALSE(gTranslationServerAutomatic || gMusic);
    EXPECT_TRUE(gSound);
}

TEST_F(Config, WritingAKeyLeavesEveryOtherLineAsItWas)
{
    WriteFile("zo.cfg", "; mine\n\rplayername Al\nSound=on\r\nPlayerName=Later\nlast");
    saveConfigDirective(ConfigKey::PlayerName, "Eve\nLoginServer=evil,1");
    saveConfigDirective(ConfigKey::LastTip, "4");
    EXPECT_EQ(ReadFile("zo.cfg"), "; mine\n\rPlayerName=Eve\r\nSound=on\r\nlast\r\nLastTip=4\r\n");
}

TEST_F(Config, ThePasswordKeysStayOutOfACharactersCopyAndOutOfAllFilesWhenForgotten)
{
    ChooseCharacter();
    WriteFile(kCharacterCopy, "AcctPassword=a\nSound=on\nAcctPassword=b\n");
    saveConfigDirective(ConfigKey::AcctPassword, "c");
    saveMainConfigDirective(ConfigKey::AcctPassword, "d");
    EXPECT_EQ(ReadFile(kCharacterCopy), "Sound=on\n");
    EXPECT_EQ(ReadFile("zo.cfg"), "AcctPassword=d\r\n");

    gForgetAcctPassword = true;
    saveMainConfigDirective(ConfigKey::AcctPassword, "e");
    EXPECT_EQ(ReadFile("zo.cfg"), "");
}

TEST_F(Config, NumericAddresses)
{
    EXPECT_EQ(ParseNumericAddress("10.0.20.255,65535"), (HostAddress{0x0A0014FF, 65535}));
    for (const char* pText :
         {"1.2.3.256,100", "1.2.3.4,65536", "1.2.3.4,99", "1.2.3,100", "1.2.3.0004,100", "a,100", ""})
        EXPECT_FALSE(IsNumericAddress(pText)) << pText;
}

TEST_F(Config, ASavedPasswordIsReadableOnlyWithTheUsersKey)
{
    const std::string stored = EncodeSavedString("open sesame ~");
    EXPECT_EQ(stored.find("sesame"), std::string::npos);
    EXPECT_NE(stored, EncodeSavedString("open sesame ~"));
    Read("AcctPassword=" + stored + "\nPassword=tu3.\n");
    EXPECT_EQ(gAcctPassword, "open sesame ~");
    EXPECT_EQ(gCharacterPassword, "ab z"); // the older form

    std::string tampered = stored;
    tampered[25] = tampered[25] == 'A' ? 'B' : 'A';
    for (const std::string& bad : {tampered, stored.substr(0, 13), std::string("{gcm}?")})
        EXPECT_EQ(DecodeSavedString(bad), "");
    platform::RemoveFile(platform::UserSettingsFolder() + "secret.key");
    EXPECT_EQ(DecodeSavedString(stored), "");
}
