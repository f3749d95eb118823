/*
 * Exercises the client's start and stop and the smaller parts round them, from the hardware
 * profile, filter lists and character names to the clearing of the back buffer. A test typically
 * sets globals or writes a file, makes one call, and compares the globals or the file's bytes with
 * values written out by hand, so the file formats are pinned along with the results. Where files
 * are touched, a Sandbox is made first, and FileManager::startup runs before filter lists or
 * character files are loaded or saved. Much of the state is global, so several tests set every
 * value they depend on before the call.
 */
#include "app/character_folder.h"
#include "app/character_names.h"
#include "app/files/file_manager.h"
#include "app/filter_lists.h"
#include "app/hardware_profile.h"
#include "app/saved_strings.h"
#include "net/login_lists.h"
#include "platform/files.h"
#include "platform/registry.h"
#include "render/back_buffer.h"
#include "render/graphic_manager.h"
#include "render/pictures.h"
#include "shared/base/multcli.h"
#include "shared/base/multcli_speech.h"
#include "shared/base/multcli_tick.h"
#include "shared/base/settings.h"
#include "support/headless/devices.h"
#include "support/sandbox.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <set>

using headless::gDevices;
using namespace std::string_literals;

TEST(HardwareProfile, DescribesTheMachineWithinTheFieldsAndComesBackFromTheRegistry)
{
    const Sandbox sandbox;
    // The values are chosen to overrun the profile's fields: 258 processors come out as 2, the low
    // byte, and the adapter name of 40 characters as 31. Memory and disk turn from bytes into
    // megabytes, and only the first disk's 8000 counts; the second disk's 2000 is not added.
    gDevices.machine = {.processorType = 586,
                        .processorCount = 258,
                        .processorMHz = 733,
                        .memoryBytes = 96 << 20,
                        .fixedDiskBytes = {8000ull << 20, 2000ull << 20},
                        .displayAdapters = {std::string(40, 'v')},
                        .timeZoneBias = -90};
    HWProfileInfo profile;
    HWProfileInfo stored;
    EXPECT_TRUE(GetHWProfile(profile));
    EXPECT_EQ(profile, (HWProfileInfo{0, 3, 733, 2, std::string(31, 'v'), "", "", "", 96, 8000, -90}));
    // The bias is in minutes and the division drops the fraction towards zero: -90 / 60 gives -1,
    // not -2.
    EXPECT_EQ(gTimeZoneHours, -1);

    // Nothing has been saved yet, so loading has to fail before the round trip starts.
    EXPECT_FALSE(LoadHWProfile(stored));
    EXPECT_TRUE(SaveHWProfile(profile));
    EXPECT_TRUE(LoadHWProfile(stored));
    EXPECT_EQ(stored, profile);
    // A number is stored as its four bytes in hex, lowest first: -90 is 0xFFFFFFA6, hence
    // a6ffffff.
    EXPECT_THAT(ReadFile(platform::RegistryPath()), testing::HasSubstr("timeZoneBias=a6ffffff"));

    // One value missing, and the stored profile counts as none: what was read before it stays.
    std::string registry = ReadFile(platform::RegistryPath());
    const size_t memoryLine = registry.find("totalRAMInMB=");
    // The count runs up to and including the line's end, so the entry goes as a whole and leaves
    // no blank line behind.
    registry.erase(memoryLine, registry.find('\n', memoryLine) + 1 - memoryLine);
    WriteFile(platform::RegistryPath(), registry);
    // A fresh record, so the zeros for memory, disk and bias show that reading stopped at the gap,
    // although the last two are still in the registry.
    HWProfileInfo partial;
    EXPECT_FALSE(LoadHWProfile(partial));
    EXPECT_EQ(partial, (HWProfileInfo{0, 3, 733, 2, std::string(31, 'v'), "", "", "", 0, 0, 0}));

    gDevices.machine.timeZoneBias = 300;
    EXPECT_TRUE(GetHWProfile(profile));
    EXPECT_EQ(gTimeZoneHours, 5);

    gDevices.machine.processorMHz = 1000;
    gDevices.machine.timeZoneBias.reset();
    // Without a bias the call fails. The same record held text, memory and disk size from the call
    // before, and they must be back at their defaults.
    EXPECT_FALSE(GetHWProfile(profile));
    EXPECT_EQ(profile, (HWProfileInfo{0, 3, 0, 2}));
}

TEST(GameClock, RollsOverAlsoFromValuesPastTheEnd)
{
    // The counters wrap at 24, 60 and 20. In the last case 46, 71 and 31 are all past their ends,
    // so each wraps to 0 and carries on; a test for equality with the limit would miss them.
    const std::pair<GameClock, GameClock> steps[] = {
        {{3, 4, 18}, {3, 4, 19}}, {{3, 4, 19}, {3, 5, 0}}, {{23, 59, 19}, {0, 0, 0}}, {{30, 70, 45}, {0, 0, 0}}};
    // The pair is taken by value, because Step changes the clock in place and the table is const.
    for (auto [clock, next] : steps) {
        clock.Step();
        EXPECT_EQ(clock, next);
    }
}

TEST(SpeechBudget, DrainsAlsoWhenOneStepIsTooShortForAByte)
{
    // At 5 bytes a second, a step of 100 ms is worth half a byte. The ten steps must add up to 5
    // and leave 7 - 5 = 2; rounding each step down would leave all 7.
    gSpamLimit = 5;
    SpeechBudget budget{.bytes = 7};
    for (uint32_t now = 100; now <= 1000; now += 100)
        budget.Drain(now);
    EXPECT_EQ(budget.bytes, 2);
    // Another 8000 ms would pay for 40 bytes, but the budget stops at 0 and does not go below.
    budget.Drain(9000);
    EXPECT_EQ(budget.bytes, 0);
}

// "Kingsley King" passes because "king" is first met inside "Kingsley", where it is no whole word;
// "Bob KING" has no such earlier match and fails.
TEST(CharacterNames, FollowTheRules)
{
    // A word of a list counts only as a whole word, and only where it first appears.
    for (const char* pName : {"Bob", "bob miller", "Bob.", "Al Lord", "Kingsley", "Kingsley King", "O'Dell-Ray",
                              "Ann Weavers", "Ann-", "Shitake"})
        EXPECT_FALSE(IsInvalidCharacterName(pName)) << pName;
    // Case does not matter, and a full stop bounds a word just as a space does, as in "Al.Crap".
    // Some words are refused at the start of a name even as part of a longer one: "Lordan" fails
    // while "Al Lord" passes. Two separators in a row, a leading space, digits, underscores and
    // accented letters fail too.
    for (const char* pName :
         {"", "Bob  Miller", "Ann-.Lee", "4ce", " Bob", "a_b", "Lordan", "gmork", "Ladysmith", "SEERA", "Bob KING",
          "Ann Weaver", "Al-dravik Bo", "Bo stunned", "Al.Crap", "bo Porn", "Ev\xE9", "\xE9va"})
        EXPECT_TRUE(IsInvalidCharacterName(pName)) << pName;
}

TEST(FilterLists, AreSavedInTheirFormatsAndReadWithinTheirCapacity)
{
    const Sandbox sandbox;
    FileManager::startup();
    gObsceneWords = {u"ab", u"\u0416"};
    gIgnoreList = {{"Bo", 0x01020304}};
    EXPECT_FALSE(CApp::SaveFilterList(FilterList{2})); // neither list
    EXPECT_FALSE(platform::FileExists("zobscene.lst") || platform::FileExists("ignore.lst"));
    EXPECT_TRUE(CApp::SaveFilterList(FilterList::ObsceneWords) && CApp::SaveFilterList(FilterList::Ignored));
    // Each UTF-16 unit is stored with 7 added, low byte first: 'a' 0x61 becomes 0x68, 'h', the
    // line feed 0x0A becomes 0x11, and 0x0416 becomes 0x041D.
    EXPECT_EQ(ReadFile("zobscene.lst"), "h\0i\0\x11\0\x1D\x04\x11\0"s);
    // A record has 34 bytes: 30 for the name, padded with zeros, and 4 for the number, lowest byte
    // first.
    const std::string record = "Bo" + std::string(28, '\0') + "\4\3\2\1";
    EXPECT_EQ(ReadFile("ignore.lst"), record);

    // In front goes an empty line, 0x14 and 0x11 being CR and LF plus 7, which must not become a
    // word. At the end go a 'c' without a line end, which counts, and half a unit, which does not.
    WriteFile("zobscene.lst", "\x14\0\x11\0"s + ReadFile("zobscene.lst") + "j\0k"s);
    // The second record is two bytes short and must be dropped.
    WriteFile("ignore.lst", record + record.substr(0, 32));
    CApp::LoadFilterLists();
    EXPECT_THAT(gObsceneWords, testing::ElementsAre(u"ab", u"\u0416", u"c"));
    EXPECT_EQ(gIgnoreList.size(), 1u);
    EXPECT_TRUE(IsIgnored(0x01020304));

    // 25 full records without a zero byte: 20 fit the list, and a name keeps 29 of its 30 bytes.
    WriteFile("ignore.lst", std::string(34 * 25, 'x'));
    CApp::LoadFilterLists();
    EXPECT_EQ(gIgnoreList.size(), 20u);
    EXPECT_EQ(gIgnoreList[0].name.size(), 29u);
}

TEST(FilterLists, LongWordsAreCutAndSurplusWordsIgnored)
{
    const Sandbox sandbox;
    FileManager::startup();
    std::string file;
    // Writes one unit as the file holds it, 7 added and the low byte first.
    const auto addUnit = [&](char16_t unit) { file += std::string{char(unit + 7), char((unit + 7) >> 8)}; };
    for (const char16_t unit : std::u16string(31, u'w') + u"\r\n")
        addUnit(unit);
    // With the long word in front, 80 places leave room for 79 of these 85. The last to fit has
    // index 78, and 78 % 26 is 0, so it is "a".
    for (int word = 0; word < 85; ++word) {
        addUnit(u'a' + word % 26);
        addUnit(u'\n');
    }
    WriteFile("zobscene.lst", file);
    WriteFile("ignore.lst", "");
    CApp::LoadFilterLists();
    ASSERT_EQ(gObsceneWords.size(), 80u);
    EXPECT_EQ(gObsceneWords[0], std::u16string(29, u'w'));
    EXPECT_EQ(gObsceneWords[1], u"a");
    EXPECT_EQ(gObsceneWords[79], u"a"); // the 79th short word
    EXPECT_TRUE(gIgnoreList.empty());
    EXPECT_FALSE(IsIgnored(0));
}

TEST(SavedStrings, EveryPrintableTextComesBackAndTheOlderFormIsStillRead)
{
    const Sandbox sandbox;
    std::string printable;
    std::string older; // each character moved on by 19, and back by 95 from 128 on
    for (int c = ' '; c <= '~'; ++c) {
        printable += static_cast<char>(c);
        // For example ' ' (32) becomes '3' (51), and 'z' (122) gives 141, which is past the end
        // and becomes '.' (46).
        older += static_cast<char>(c + 19 < 128 ? c + 19 : c + 19 - 95);
    }
    const std::string stored = EncodeSavedString(printable);
    EXPECT_TRUE(stored.starts_with("{gcm}")) << stored;
    EXPECT_EQ(stored.find("ABCDEFGHIJ"), std::string::npos);
    EXPECT_EQ(DecodeSavedString(stored), printable);
    EXPECT_EQ(DecodeSavedString(older), printable);
    // The mark with nothing after it decodes to an empty text, not to the mark itself.
    EXPECT_EQ(DecodeSavedString("{gcm}"), "");
}

class CharacterData : public testing::Test {
protected:
    // The slash in the name "Bo/b" becomes an underscore in the folder's name.
    static constexpr const char* kOwnFile = "Desktop/acct/Shard/Bo_b/chardata.mul";

    CharacterData()
    {
        FileManager::startup();
        gAcctID = "acct";
        Servername = "Shard";
        CApp::name = "Bo/b";
    }

    // The hues of all five slots, and the two in use.
    static std::string Hues()
    {
        std::string text;
        for (const auto& hues : {gCharSpeechHues, gCharEmoteHues}) {
            for (const Hue hue : hues)
                text += std::to_string(hue) + " ";
        }
        return text + "/ " + std::to_string(gSpeechHue) + " " + std::to_string(gEmoteHue);
    }

    // As a member it is built before the constructor's body runs, so FileManager::startup already
    // finds it in place.
    const Sandbox sandbox;
};

TEST_F(CharacterData, IsReadFromTheCharactersOwnFileFirstAndAShortFileLeavesTheRestAlone)
{
    // Ten hues of two bytes, low byte first: five for speech, then five for emotes. The last is
    // 0x010A, 266.
    const std::string full = "\1\0\2\0\3\0\4\0\5\0\6\0\7\0\x08\0\x09\0\x0A\x01"s;
    struct Case {
        std::string own;    // none when the file is missing
        std::string shared; // likewise
        int slot;
        const char* pHues;
    };
    // Every load first puts 690 and 549 back: the third case follows one that read 1 to 266, yet
    // its unread slots show the defaults. Its odd fifth byte is half a hue and is dropped. The
    // fourth case shows that an empty own file still keeps the shared one from being read.
    const Case cases[] = {
        {"-", "-", 0, "690 690 690 690 690 549 549 549 549 549 / 995 995"},
        {"-", full, 4, "1 2 3 4 5 6 7 8 9 266 / 5 266"},
        {"\x10\0\x11\0\x12"s, full, 1, "16 17 690 690 690 549 549 549 549 549 / 17 549"},
        {"", full, 2, "690 690 690 690 690 549 549 549 549 549 / 690 549"},
        {full, "-", 9, "1 2 3 4 5 6 7 8 9 266 / 995 995"}, // a slot past the five changes nothing
    };
    for (const Case& each : cases) {
        platform::RemoveFile(kOwnFile);
        platform::RemoveFile("chardata.mul");
        if (each.own != "-")
            WriteFile(kOwnFile, each.own);
        if (each.shared != "-")
            WriteFile("chardata.mul", each.shared);
        // 995 occurs in no file, so where it survives, the load did not choose the hues in use.
        gSpeechHue = gEmoteHue = 995;
        gDefaultChar = each.slot;
        CApp::LoadCharData();
        EXPECT_EQ(Hues(), each.pHues) << each.slot;
    }
}

TEST_F(CharacterData, IsSavedToTheCharactersOwnFileWhenItsFolderIsThere)
{
    gCharSpeechHues = {1, 2, 3, 4, 0x0506};
    gCharEmoteHues = {7, 8, 9, 10, 0xFFFF};
    const std::string saved = "\1\0\2\0\3\0\4\0\6\5\7\0\x08\0\x09\0\x0A\0\xFF\xFF"s;
    CApp::SaveCharData();
    EXPECT_EQ(ReadFile("chardata.mul"), saved);

    // Writing this file also brings the character's folder into being, which is what moves the
    // next save away from the shared file.
    WriteFile(kOwnFile, "old");
    platform::RemoveFile("chardata.mul");
    CApp::SaveCharData();
    EXPECT_EQ(ReadFile(kOwnFile), saved);
    EXPECT_EQ(ReadFile("chardata.mul"), "");
}

TEST(Application, StartsOnlyWhenInstalledAndStopsOnlyAfterAStart)
{
    const Sandbox sandbox;
    FileManager::startup();
    // Kept so that the installation can be put back for the second attempt.
    const std::string registry = ReadFile(platform::RegistryPath());
    WriteFile(platform::RegistryPath(), "");
    WriteFile("zo.cfg", "DefaultChar=2\n");
    CApp::startup();
    ASSERT_EQ(gDevices.boxes.size(), 1u);
    EXPECT_EQ(gDevices.boxes[0].caption, "ERROR");
    EXPECT_THAT(gDevices.boxes[0].text, testing::StartsWith("Zorlan Online does not appear to be installed correctly"));
    EXPECT_EQ(gDefaultChar, 0); // the settings are not read

    // A marker for shutdown, which empties this list only after a start that succeeded.
    gGameServers = {GameServer{.name = "one"}};
    CApp::shutdown(); // not started: it keeps what it has
    EXPECT_EQ(gGameServers.size(), 1u);

    // Once installed, a second attempt does start.
    WriteFile(platform::RegistryPath(), registry);
    CApp::startup();
    EXPECT_EQ(gDefaultChar, 2);
    EXPECT_EQ(gDevices.boxes.size(), 1u);
    CApp::shutdown();
    EXPECT_TRUE(gGameServers.empty());
}

// Screen 7 x 5, game area 3 x 2: its rows begin at the ring's start and one screen row apart, round the end.
TEST(ScreenClearing, TheGameAreaIsClearedRoundTheRingAndTheWholeBufferOnRequest)
{
    MakeScreen({7, 5});
    // The offset must not show in the cleared indexes: clearing begins at the ring's start, not at
    // the area's place on the screen.
    gGameAreaX = 2;
    gGameAreaY = 1;
    gGameplayWindowPixelWidth = 3;
    gGameplayWindowPixelHeight = 2;
    // From 33, the first row covers 33, 34 and 35, which wraps to 0. The second begins at 33 + 7 =
    // 40, which is 5.
    const std::pair<int, std::set<int>> cases[] = {
        {0, {0, 1, 2, 7, 8, 9}}, {33, {33, 34, 0, 5, 6, 7}}, {30, {30, 31, 32, 2, 3, 4}}};
    for (const auto& [start, cleared] : cases) {
        std::fill_n(gBackBufferBits.pPixels, 35, Pixel{0xFFFF});
        SetBackBufferStart(start);
        ClearGameAreaBuffer();
        for (int index = 0; index < 35; ++index)
            EXPECT_EQ(gBackBufferBits.pPixels[index], cleared.contains(index) ? 0 : 0xFFFF) << start << " " << index;
    }
    // The ring's start is still 30 here, and all 35 pixels have to go whatever it is.
    ClearBackBuffer();
    EXPECT_EQ(std::count(gBackBufferBits.pPixels, gBackBufferBits.pPixels + 35, 0), 35);
}
