/*
 * Writes small configuration files, has CApp::readConfig read them, and checks the global settings
 * that result, then the way single keys are written back. The second argument of readConfig tells
 * the main file (true) from the login-server file (false), and once an account, a server and a
 * character are chosen, the character's own copy takes the main file's place. Settings are globals
 * that keep their value from one read to the next, so the order of the lines and table rows below
 * is part of the tests. The last tests cover numeric addresses and the stored form of passwords.
 */
#include "app/character_folder.h"
#include "app/files/file_manager.h"
#include "app/saved_strings.h"
#include "platform/files.h"
#include "render/graphic_manager.h"
#include "shared/base/config.h"
#include "shared/base/multcli.h"
#include "shared/base/multcli_login.h"
#include "support/sandbox.h"

#include <functional>
#include <gtest/gtest.h>
#include <set>

namespace {

// The folders are the account, server and character that ChooseCharacter sets; change them
// together.
constexpr const char* kCharacterCopy = "Desktop/ann/Isle/Bob/zo.cfg";

class Config : public testing::Test {
protected:
    // Replaces zo.cfg as a whole, so a read sees only these lines, while settings from earlier
    // reads stay as they were.
    static void Read(const std::string& lines)
    {
        WriteFile("zo.cfg", lines);
        CApp::readConfig("zo.cfg", true);
    }

    // From here on the character's copy is looked for. Tests that do not call this work on zo.cfg
    // itself.
    static void ChooseCharacter()
    {
        gAcctID = "ann";
        Servername = "Isle";
        CApp::name = "Bob";
    }

    Sandbox sandbox;
};

// One row of a table: the lines to read, and the setting to look at afterwards. Empty lines read
// nothing new, so such a row checks a second effect of the row above it.
template <class T>
struct Case {
    const char* pLines;
    // A reference, so that the comparison sees the value after the read and not the one from when
    // the table was built.
    const T& setting;
    T expected;
};

} // namespace

TEST_F(Config, EveryKeyIsFoundInAnyCaseAndTakesAnyValue)
{
    EXPECT_EQ(gCfgDirectiveTable.size(), 137u);
    for (const CfgDirective& directive : gCfgDirectiveTable) {
        std::string name(directive.keyName);
        // Flips the case of the first letter, which in ASCII is the bit 0x20: 'S' becomes 's'. The
        // copy is needed because the table's name must stay as it is.
        name[0] ^= 0x20;
        // Comparing addresses shows that the very entry is found, not merely one with a similar
        // name.
        EXPECT_EQ(FindCfgDirective(name), &directive) << name;
        // Neither a value that is no number nor one too large for 32 bits may stop the reading,
        // whatever type the key expects.
        Read(name + "=#\n" + name + "=-99999999999\n");
    }
}

// Every key of the file, in the file's order, each with a value that its setting does not have yet. The ten keys that
// change nothing answer true. Each line is read on its own, after those above it.
TEST_F(Config, AllKeysAreReadIntoTheirSettings)
{
    // Stands in where no setting can be looked at; the line must still be found in the table and
    // read without trouble.
    const auto ignored = [] { return true; };
    // Keep the order, as some rows need the ones above: "Mouse=fast" shows only because
    // "MouseThread=off" came first, and "OrderCache=exit" undoes "OrderCacheOnStartup=on".
    // SaveJournal=on changes nothing; naming a journal file is what turns saving on. Colours
    // shrink from 8 to 5 bits a channel, so #FF0000 is 31 << 10, 0x7C00, and #000008 is 1.
    // NextLoginKey keeps the low byte, 258 giving 2, and a tool tip delay of 50 is raised to 100.
    // "tu3." is "ab z" in the older password form, each character moved on by 19.
    const std::pair<const char*, std::function<bool()>> kKeys[] = {
        {"CdRomDataPath=D:\\zo\\", [] { return gCdRomDataPath == "D:\\zo\\"; }},
        {"CacheSize=12", [] { return gCacheSize == 12; }},
        {"HdUsage=min", [] { return CApp::hdConfig == CApp::MinHD; }},
        {"PlayerName=Ann Lee", [] { return CApp::name == "Ann Lee"; }},
        {"Password=tu3.", [] { return gCharacterPassword == "ab z"; }},
        {"Sound=off", [] { return !gSound; }},
        {"SoundVol=17", [] { return gSoundVol == 17; }},
        {"Music=no", [] { return !gMusic; }},
        {"MusicVol=18", [] { return gMusicVol == 18; }},
        {"ObscenityFilter=off", [] { return !gObscenityFilter; }},
        {"ObsceneWord=darn", ignored},
        {"FilterPassword=ut3.", [] { return gFilterPassword == "ba z"; }},
        {"PageFlip=gdi", [] { return !gPageFlip && gGDIFullScreen; }},
        {"GDIFullScreen=no", [] { return !gGDIFullScreen; }},
        {"FrameCounter=on", [] { return gFrameCounter; }},
        {"SavePassword=on", ignored},
        {"FullScreen=on", [] { return gFullScreenOption; }},
        {"FullScreenRes=1024x768", [] { return gFullScreenRes == "1024x768"; }},
        {"GamePlayWindowSize=800x600",
         [] { return gGamePlayWindowSize == "800x600" && gGameplayWindowPixelHeight == 600; }},
        {"UserLanguageCodeString=DEU", [] { return getZOCfgDirective(ConfigKey::UserLanguageCodeString) == "DEU"; }},
        {"UserCentral=10.0.0.1,2593",
         [] {
             return gUserCentral == HostAddress{0x0A000001, 2593};
         }},
        {"ShowIntroAnim=on", [] { return gShowIntroAnim; }},
        {"use565=on", [] { return gUse565; }},
        {"EnableMessenger=false", [] { return !gEnableMessenger; }},
        {"ZOMessengerPing=off", [] { return !gZOMessengerPing; }},
        {"autoLogIn=on", [] { return gAutoLogIn; }},
        {"OrderCacheOnStartup=on", [] { return gOrderCacheOnStartup; }},
        {"OrderCache=exit", [] { return !gOrderCacheOnStartup; }},
        {"RememberAcctPW=on", [] { return gRememberAcctPW; }},
        {"GlobalQueue=yes", [] { return gGlobalQueue; }},
        {"LoginServerFile=other.cfg", [] { return gLoginServerFile == "other.cfg"; }},
        {"LoginServer=10.0.0.2,2593", [] { return ChooseServer(ServerList::Login).address == 0x0A000002; }},
        {"BackupLoginServer=10.0.0.3,2594", [] { return ChooseServer(ServerList::Backup).port == 2594; }},
        {"AcctID=ann", [] { return gAcctID == "ann"; }},
        {"AcctLastName=Lee", [] { return gAcctLastName == "Lee"; }},
        {"AcctPassword=tu3.", [] { return gAcctPassword == "ab z"; }},
        {"NextLoginKey=258", [] { return gNextLoginKey == 2; }},
        {"DefaultChar=4", [] { return gDefaultChar == 4; }},
        {"MouseThread=off", [] { return !gMouseThread; }},
        {"Mouse=fast", [] { return gMouseThread; }},
        {"UseVerData=off", [] { return !gUseVerData; }},
        {"SaveJournal=on", [] { return !gSaveJournal; }},
        {"JournalSaveFile=diary.txt", [] { return gJournalSaveFile == "diary.txt" && gSaveJournal; }},
        {"JournalSaveUnicode=on", [] { return gJournalSaveUnicode; }},
        {"NotorietyQuery=off", [] { return !gNotorietyQuery; }},
        {"UseCircleTrans=on", [] { return gUseCircleTrans; }},
        {"CircleTransRadius=90", [] { return gCircleTransRadius == 90; }},
        {"CircleTransPos=10,20", ignored}, // handed to the transparency circle, which keeps it to itself
        {"FilterPWOn=on", [] { return gFilterPWOn; }},
        {"Footsteps=off", [] { return !gFootsteps; }},
        {"ShowTips=off", [] { return !gShowTips; }},
        {"LastTip=5", [] { return gLastTip == 5; }},
        {"CurrentVer=7", [] { return gCurrentVer == 7; }},
        {"BarkTimeModifier=150", [] { return gBarkTimeModifier == 150; }},
        {"ScaleBarkTimes=off", [] { return !gScaleBarkTimes; }},
        {"CombatHueColor=#FF0000", [] { return gCombatHueColor == 0x7C00; }},
        {"FrameSkipping=on", [] { return gFrameSkipping; }},
        {"AllowPathfind=off", [] { return !gAllowPathfind; }},
        {"HoldTabForCombat=off", [] { return !gHoldTabForCombat; }},
        {"OffsetGumps=off", [] { return !gOffsetGumps; }},
        {"AutoArrangeMinimized=off", [] { return !gAutoArrangeMinimized; }},
        {"UnicodeSpeech=on", [] { return gUnicodeSpeech; }},
        {"AltKeyModNum=3", [] { return gAltKeyModNum == 3; }},
        {"Sound8Bit=on", [] { return gSound8Bit; }},
        {"ReverseSpeakers=on", [] { return gReverseSpeakers; }},
        {"ChatColorSelfText=#000008", [] { return gChatColorSelfText == 1; }},
        {"ChatColorSelfName=#000008", [] { return gChatColorSelfName == 1; }},
        {"ChatColorOpsText=#000008", [] { return gChatColorOpsText == 1; }},
        {"ChatColorOpsName=#000008", [] { return gChatColorOpsName == 1; }},
        {"ChatColorMutedText=#000008", [] { return gChatColorMutedText == 1; }},
        {"ChatColorMutedName=#000008", [] { return gChatColorMutedName == 1; }},
        {"ChatColorText=#000008", [] { return gChatColorText == 1; }},
        {"ChatColorName=#000008", [] { return gChatColorName == 1; }},
        {"ChatColorMenuOption=#000008", [] { return gChatColorMenuOption == 1; }},
        {"ChatColorInput=#000008", [] { return gChatColorInput == 1; }},
        {"ChatColorSystemMessage=#000008", [] { return gChatColorSystemMessage == 1; }},
        {"ChatColorConferenceMenuBackground=#000008", [] { return gChatColorConferenceMenuBackground == 1; }},
        {"ChatColorCommandMenuBackground=#000008", [] { return gChatColorCommandMenuBackground == 1; }},
        {"ChatColorUserListBackground=#000008", [] { return gChatColorUserListBackground == 1; }},
        {"ChatColorTextBackground=#000008", [] { return gChatColorTextBackground == 1; }},
        {"ChatColorInputBackground=#000008", [] { return gChatColorInputBackground == 1; }},
        {"ChatColorDialogBackground=#000008", [] { return gChatColorDialogBackground == 1; }},
        {"ChatFontNumber=1", [] { return gChatFontNumber == 1; }},
        {"ChatSpaceWidth=9", [] { return gChatSpaceWidth == 9; }},
        {"ChatAntiAlias=on", [] { return gChatAntiAlias; }},
        {"BarkFontNumber=2", [] { return gBarkFontNumber == 2; }},
        {"ProfileColor1=#000008", [] { return gProfileColor1 == 1; }},
        {"ProfileColor2=#000008", [] { return gProfileColor2 == 1; }},
        // 2048 is 0x000800 as a colour: green 8, which is 1 << 5, and the colour also gets bit 0.
        {"HighlightColorInnocent=2048", [] { return gHighlightHues[0] == 2048 && gHighlightColors[0] == 0x21; }},
        {"HighlightColorFriend=2048", [] { return gHighlightHues[1] == 2048 && gHighlightColors[1] == 0x21; }},
        {"HighlightColorCanAttack=2048", [] { return gHighlightHues[2] == 2048 && gHighlightColors[2] == 0x21; }},
        {"HighlightColorCriminal=2048", [] { return gHighlightHues[3] == 2048 && gHighlightColors[3] == 0x21; }},
        {"HighlightColorEnemy=2048", [] { return gHighlightHues[4] == 2048 && gHighlightColors[4] == 0x21; }},
        {"HighlightColorMurderer=2048", [] { return gHighlightHues[5] == 2048 && gHighlightColors[5] == 0x21; }},
        {"AssumePlayAsGhost=off", [] { return !gAssumePlayAsGhost; }},
        {"UseToolTips=off", [] { return !gUseToolTips; }},
        {"ToolTipFont=0", [] { return gToolTipFont == 0 && gSavedToolTipFont == 0; }},
        {"ToolTipPreDelay=50", [] { return gToolTipPreDelay == 100; }},
        {"ToolTipTextColor=#000008", [] { return gToolTipTextColor == 1; }},
        {"PopupHelpEnabled=0", [] { return !gPopupHelpEnabled && !gSavedPopupHelpEnabled && gPopupHelpConfigured; }},
        {"PopupHelpPreDelay=2000", [] { return gPopupHelpPreDelay == 2000 && gSavedPopupHelpPreDelay == 2000; }},
        {"PopupHelpTextColor=#000008", [] { return gPopupHelpTextColor == 1 && gSavedPopupHelpTextColor == 1; }},
        {"PopupHelpTextFont=2", [] { return gPopupHelpTextFont == 2 && gSavedPopupHelpTextFont == 2; }},
        {"PopupHelpSticky=1", [] { return gPopupHelpSticky && gSavedPopupHelpSticky; }},
        {"PopupHelpPersistant=false", [] { return !gPopupHelpPersistant && !gSavedPopupHelpPersistant; }},
        {"PartyMessageColor=144", [] { return gPartyMessageHue == 144 && gSavedPartyMessageHue == 144; }},
        {"CensorFlesh=on", [] { return gCensorFlesh; }},
        {"CensorBlood=on", [] { return gCensorBlood; }},
        {"CensoredBloodColor=#000008", [] { return gCensoredBloodColor == 1; }},
        {"TranslationServer=0", [] { return !gTranslationServer && !gTranslationSettings.enabled; }},
        {"TranslationServerIPAddress=10.0.0.4,1234",
         [] {
             // The address and the port must both arrive, in the same form as for UserCentral.
             return gTranslationSettings.server == HostAddress{0x0A000004, 1234};
         }},
        {"TranslationServerTranslatorName=Other", [] { return gTranslationSettings.translatorName == "Other"; }},
        {"TranslationServerSystranNFWMarker=##", [] { return gTranslationSettings.notFoundWordMarker == "##"; }},
        {"TranslationServerSystranTopicalGlossaries=G", [] { return gTranslationSettings.topicalGlossaries == 'G'; }},
        {"TranslationServerSystranDocumentType=D", [] { return gTranslationSettings.documentType == 'D'; }},
        {"TranslationServerAutomatic=off",
         [] { return !gTranslationServerAutomatic && !gAutoTranslate && gClickTranslate; }},
        {"SpamLimit=12", [] { return gSpamLimit == 12; }},
        {"AllowWindowResize=no", [] { return !gAllowWindowResize; }},
        {"FileManagerAddSearchPath=extra/", [] { return FileManager::open("only.txt", "rb") != nullptr; }},
        {"GMHelpQueueLinesPerRequest=5", ignored},
        {"GMHelpQueueMaxCharactersPerLine=5", ignored},
        {"ColoredLighting=off", [] { return !gColoredLighting; }},
        {"ShadedFonts=on", [] { return gShadedFonts; }},
        {"ClientFirstLaunch=off", [] { return !gClientFirstLaunch; }},
        {"SkillReportDiff=5", [] { return gSkillReportDiff == 5; }},
        {"ShowIncomingNames=off", [] { return !gShowIncomingNames; }},
        {"StatReport=off", [] { return !gStatReport; }},
        {"LastServerID=3", [] { return gLastServerID == 3; }},
        {"DarkNights=on", [] { return gDarkNights; }},
        {"AlwaysRun=on", [] { return gAlwaysRun; }},
        {"SaveDesktop=on", ignored},
        {"CancelGumpOpen=on", ignored},
        {"FilterWeather=on", [] { return gFilterWeather; }},
        {"Season=2", ignored},
        {"NumPassTries=3", ignored},
        {"TreeCanopies=on", [] { return gTreeCanopies; }},
        {"Desolation=off", [] { return !gDesolation; }},
    };

    // A set, so a key listed twice counts once and cannot hide one that was left out.
    std::set<std::string, std::less<>> keys;
    for (const auto& [pLine, isRead] : kKeys) {
        std::string_view line = pLine;
        keys.emplace(TakeConfigKey(line));
    }
    EXPECT_EQ(keys.size(), 137u);
    // Equal sizes, together with the lookup of each key in the loop below, tie the list to the
    // table: a key added to the table alone fails here.
    EXPECT_EQ(gCfgDirectiveTable.size(), keys.size());

    // The row for FileManagerAddSearchPath opens this file by its bare name, which works only once
    // "extra/" is searched. File and file manager must be ready before the loop.
    WriteFile("extra/only.txt", "here");
    FileManager::startup();
    for (const auto& [pLine, isRead] : kKeys) {
        std::string_view line = pLine;
        // Looked up first, so that an unknown key is reported as such, also for the rows whose
        // check is always true.
        EXPECT_NE(FindCfgDirective(TakeConfigKey(line)), nullptr) << pLine;
        // Only the login-server file names login servers.
        const bool isLoginServer = std::string_view(pLine).find("LoginServer=") != std::string_view::npos;
        // The search text includes the equals sign, so it matches "LoginServer=" and
        // "BackupLoginServer=" but not "LoginServerFile=", which belongs in the main file. Each
        // write replaces the line before it.
        WriteFile(isLoginServer ? "login.cfg" : "zo.cfg", std::string(pLine) + "\r\n");
        CApp::readConfig(isLoginServer ? "login.cfg" : "zo.cfg", !isLoginServer);
        EXPECT_TRUE(isRead()) << pLine;
    }
}

TEST_F(Config, OnlyTheLoginServerFileNamesLoginServers)
{
    // Read as the main file, the line is passed over and the address stays 0.
    Read("LoginServer=10.0.0.2,2593\n");
    EXPECT_EQ(ChooseServer(ServerList::Login).address, 0u);
    WriteFile("login.cfg", "LoginServer=10.0.0.2,2593\nLoginServer=10.0.0.5,2593\n");
    CApp::readConfig("login.cfg", false);
    EXPECT_EQ(ChooseServer(ServerList::Login).address, 0x0A000002u);
}

TEST_F(Config, TheStartReadsTheMainFileAndThenTheLoginServerFileThatItNames)
{
    // Three servers with different last numbers tell which file was used: 9 the main file, 7 the
    // file it names, 8 the usual login.cfg.
    WriteFile("zo.cfg", "DefaultChar=2\nLoginServerFile=mine.cfg\nLoginServer=10.0.0.9,2593\n");
    // The second line shows that other keys count in this file as well, and that it is read after
    // the main one: 3 replaces 2.
    WriteFile("mine.cfg", "LoginServer=10.0.0.7,2593\nDefaultChar=3\n");
    WriteFile("login.cfg", "LoginServer=10.0.0.8,2593\n");
    CApp::startup();
    EXPECT_EQ(ChooseServer(ServerList::Login).address, 0x0A000007u);
    EXPECT_EQ(gDefaultChar, 3);
}

TEST_F(Config, ASearchPathIsAddedOnceHoweverOftenTheFileIsRead)
{
    WriteFile("extra/only.txt", "here");
    // The search paths belong to the process, so a child keeps them away from the other tests, and
    // trouble in it comes back as an exit code instead of ending the whole run.
    const ProcessEnd end = InSeparateProcess([] {
        FileManager::startup();
        // Each pass reads the same line again, as repeated logins would.
        for (int login = 0; login < 12; ++login)
            Read("FileManagerAddSearchPath=extra/\n");
        EXPECT_NE(FileManager::open("only.txt", "rb"), nullptr);
    });
    // The child's error output goes into the message, since a bare exit code would not say which
    // step failed.
    EXPECT_EQ(end.exitCode, 0) << end.errorOutput;
}

TEST_F(Config, EachFlagHasItsOwnWordsForYesAndNo)
{
    // The words differ from key to key: "1" means no for Sound and EnableMessenger but yes for
    // PopupHelpEnabled. Sound also takes a space in place of the equals sign. A word that a key
    // does not know leaves the live setting alone, so GlobalQueue stays on after "off" and
    // AllowWindowResize stays off after "maybe". For the two popup help keys the saved copy does
    // change then: Sticky's goes to false and Persistant's to true, each the opposite of the live
    // value. PageFlip=on ends GDI full screen, unless GDIFullScreen=on stands before it in the
    // same file.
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
    // The settings are not reset between rows, so a row moved elsewhere may start from another
    // value and test something different.
    for (const auto& [pLines, setting, expected] : cases) {
        Read(pLines);
        EXPECT_EQ(setting, expected) << pLines;
    }
}

TEST_F(Config, NumbersAndTextsAreReadWithinTheirLimits)
{
    // DefaultChar shows that a lone carriage return ends a line, and that 7 and "x" are passed
    // over, leaving 3. Others are brought to a limit: font 9 becomes 2, a delay of 5 becomes 100,
    // a difference of 500 becomes 100 and server -4 becomes 0. SpamLimit=0 gives 30, not the 7
    // read just before. #FF0008 has red 31 and blue 1, so 0x7C00 + 1 = 0x7C01.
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

    // Of two lines for the same key the later wins, and a tab ends the text while a space does
    // not. In "AcctLastName = Smith" the space already ends the key, so the equals sign becomes
    // part of the value. The name of 40 characters is cut to 30.
    Read("AcctID=first\nAcctID=two words\tcut\nAcctLastName = Smith\nPlayerName=" + std::string(40, 'n'));
    EXPECT_EQ(gAcctID, "two words");
    EXPECT_EQ(gAcctLastName, "= Smith");
    EXPECT_EQ(CApp::name, std::string(30, 'n'));
    // Looking up a single key ends the value at the first space, unlike the reading above, which
    // kept "two words".
    EXPECT_EQ(getZOCfgDirective(ConfigKey::AcctID), "two");
    // A key that is not in the file gives no value at all, which differs from an empty one.
    EXPECT_EQ(getZOCfgDirective(ConfigKey::Sound), std::nullopt);
}

TEST_F(Config, ACharacterCannotChangeWhatBelongsToTheMachine)
{
    // The first three keys belong to the machine and must have no effect for a character; the last
    // is the character's to set.
    const std::string lines = "FullScreen=on\nNextLoginKey=9\nTranslationServer=on\nTranslationServerAutomatic=off\n";
    ChooseCharacter();
    Read(lines); // with no copy, the main file is read as one
    // The extra line tells the copy from the main file, which never mentions Music.
    WriteFile(kCharacterCopy, lines + "Music=off\n");
    // This changes the main file only. As the copy now exists it is read instead, so music goes
    // off and the sound stays on.
    Read("Sound=off\n");
    // Checked after both reads, so neither the main file read for a character nor the copy may
    // have set one of these.
    EXPECT_FALSE(gFullScreenOption || gNextLoginKey || gTranslationSettings.enabled);
    EXPECT_FALSE(gTranslationServerAutomatic || gMusic);
    EXPECT_TRUE(gSound);
}

TEST_F(Config, WritingAKeyLeavesEveryOtherLineAsItWas)
{
    // A file with mixed line ends, a comment, the key in lower case with a space, the same key
    // again further down, and a last line without an end.
    WriteFile("zo.cfg", "; mine\n\rplayername Al\nSound=on\r\nPlayerName=Later\nlast");
    // The value is cut at the line break; otherwise the rest would become a line of its own in the
    // file.
    saveConfigDirective(ConfigKey::PlayerName, "Eve\nLoginServer=evil,1");
    // This key is not in the file yet, so its line goes at the end, after "last" has been given
    // the line end it lacked.
    saveConfigDirective(ConfigKey::LastTip, "4");
    // The new PlayerName line takes the place of the first old one and the second is removed. The
    // comment and the stray carriage return after it stay byte for byte.
    EXPECT_EQ(ReadFile("zo.cfg"), "; mine\n\rPlayerName=Eve\r\nSound=on\r\nlast\r\nLastTip=4\r\n");
}

TEST_F(Config, ThePasswordKeysStayOutOfACharactersCopyAndOutOfAllFilesWhenForgotten)
{
    ChooseCharacter();
    // Two password lines, to show that every one is removed and not just the first.
    WriteFile(kCharacterCopy, "AcctPassword=a\nSound=on\nAcctPassword=b\n");
    // With a character chosen this goes to the copy, where the password is not written; the lines
    // already there are taken out instead.
    saveConfigDirective(ConfigKey::AcctPassword, "c");
    // Goes to zo.cfg although a character is chosen, and there the password is written.
    saveMainConfigDirective(ConfigKey::AcctPassword, "d");
    EXPECT_EQ(ReadFile(kCharacterCopy), "Sound=on\n");
    EXPECT_EQ(ReadFile("zo.cfg"), "AcctPassword=d\r\n");

    // With this flag set, saving turns into removing: "e" is not written and the line with "d"
    // goes as well, which leaves the file empty.
    gForgetAcctPassword = true;
    saveMainConfigDirective(ConfigKey::AcctPassword, "e");
    EXPECT_EQ(ReadFile("zo.cfg"), "");
}

TEST_F(Config, NumericAddresses)
{
    // 10, 0, 20 and 255 are the bytes 0A, 00, 14 and FF. Both 255 and 65535 are the highest values
    // allowed.
    EXPECT_EQ(ParseNumericAddress("10.0.20.255,65535"), (HostAddress{0x0A0014FF, 65535}));
    // Each text breaks one rule: a part above 255, a port above 65535, a port below 100, three
    // parts instead of four, a part of four digits even though its value is 4, a name instead of
    // numbers, and nothing at all.
    for (const char* pText :
         {"1.2.3.256,100", "1.2.3.4,65536", "1.2.3.4,99", "1.2.3,100", "1.2.3.0004,100", "a,100", ""})
        EXPECT_FALSE(IsNumericAddress(pText)) << pText;
}

TEST_F(Config, ASavedPasswordIsReadableOnlyWithTheUsersKey)
{
    const std::string stored = EncodeSavedString("open sesame ~");
    EXPECT_EQ(stored.find("sesame"), std::string::npos);
    // Encoding the same text twice gives different results, so stored passwords cannot be compared
    // in their encoded form; decode them first.
    EXPECT_NE(stored, EncodeSavedString("open sesame ~"));
    // Both forms go through the same reader, which lets files with older passwords still work.
    Read("AcctPassword=" + stored + "\nPassword=tu3.\n");
    EXPECT_EQ(gAcctPassword, "open sesame ~");
    EXPECT_EQ(gCharacterPassword, "ab z"); // the older form

    std::string tampered = stored;
    // Picks whichever of 'A' and 'B' is not there already, so the character really changes
    // whatever this run's encoding holds. Index 25 lies well past the five characters of the mark.
    tampered[25] = tampered[25] == 'A' ? 'B' : 'A';
    // One changed character, a text cut off after 13, and a mark followed by something
    // undecodable: each must give an empty text, not a partly decoded one.
    for (const std::string& bad : {tampered, stored.substr(0, 13), std::string("{gcm}?")})
        EXPECT_EQ(DecodeSavedString(bad), "");
    // The key lives in a file of its own, apart from the configuration. Once it is gone, the
    // untouched text can no longer be decoded and comes back empty.
    platform::RemoveFile(platform::UserSettingsFolder() + "secret.key");
    EXPECT_EQ(DecodeSavedString(stored), "");
}
