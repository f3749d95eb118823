#include "app/character_names.h"
#include "app/files/file_manager.h"
#include "app/filter_lists.h"
#include "app/hardware_profile.h"
#include "platform/registry.h"
#include "shared/base/multcli_speech.h"
#include "shared/base/multcli_tick.h"
#include "shared/base/settings.h"
#include "support/headless/devices.h"
#include "support/sandbox.h"

#include <gmock/gmock.h>

using headless::gDevices;
using namespace std::string_literals;

TEST(HardwareProfile, DescribesTheMachineWithinTheFieldsAndComesBackFromTheRegistry)
{
    const Sandbox sandbox;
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
    EXPECT_EQ(gTimeZoneHours, -1);

    EXPECT_FALSE(LoadHWProfile(stored));
    EXPECT_TRUE(SaveHWProfile(profile));
    EXPECT_TRUE(LoadHWProfile(stored));
    EXPECT_EQ(stored, profile);
    EXPECT_THAT(ReadFile(platform::RegistryPath()), testing::HasSubstr("timeZoneBias=a6ffffff"));

    // One value missing, and the stored profile counts as none: what was read before it stays.
    std::string registry = ReadFile(platform::RegistryPath());
    const size_t memoryLine = registry.find("totalRAMInMB=");
    registry.erase(memoryLine, registry.find('\n', memoryLine) + 1 - memoryLine);
    WriteFile(platform::RegistryPath(), registry);
    HWProfileInfo partial;
    EXPECT_FALSE(LoadHWProfile(partial));
    EXPECT_EQ(partial, (HWProfileInfo{0, 3, 733, 2, std::string(31, 'v'), "", "", "", 0, 0, 0}));

    gDevices.machine.timeZoneBias = 300;
    EXPECT_TRUE(GetHWProfile(profile));
    EXPECT_EQ(gTimeZoneHours, 5);

    gDevices.machine.processorMHz = 1000;
    gDevices.machine.timeZoneBias.reset();
    EXPECT_FALSE(GetHWProfile(profile));
    EXPECT_EQ(profile, (HWProfileInfo{0, 3, 0, 2}));
}

TEST(GameClock, RollsOverAlsoFromValuesPastTheEnd)
{
    const std::pair<GameClock, GameClock> steps[] = {
        {{3, 4, 18}, {3, 4, 19}}, {{3, 4, 19}, {3, 5, 0}}, {{23, 59, 19}, {0, 0, 0}}, {{30, 70, 45}, {0, 0, 0}}};
    for (auto [clock, next] : steps) {
        clock.Step();
        EXPECT_EQ(clock, next);
    }
}

TEST(SpeechBudget, DrainsAlsoWhenOneStepIsTooShortForAByte)
{
    gSpamLimit = 5;
    SpeechBudget budget{.bytes = 7};
    for (uint32_t now = 100; now <= 1000; now += 100)
        budget.Drain(now);
    EXPECT_EQ(budget.bytes, 2);
    budget.Drain(9000);
    EXPECT_EQ(budget.bytes, 0);
}

TEST(CharacterNames, FollowTheRules)
{
    for (const char* pName : {"Bob", "bob miller", "Bob.", "Al Lord", "Kingsley", "Kingsley King", "O'Dell-Ray"})
        EXPECT_FALSE(IsInvalidCharacterName(pName)) << pName;
    for (const char* pName : {"", "Bob  Miller", "4ce", "a_b", "Lordan", "gmork", "Bob KING", "Al-dravik Bo", "\xE9va"})
        EXPECT_TRUE(IsInvalidCharacterName(pName)) << pName;
}

TEST(FilterLists, AreSavedInTheirFormatsAndReadWithinTheirCapacity)
{
    const Sandbox sandbox;
    FileManager::startup();
    gObsceneWords = {u"ab", u"\u0416"};
    gIgnoreList = {{"Bo", 0x01020304}};
    EXPECT_TRUE(CApp::SaveFilterList(FilterList::ObsceneWords) && CApp::SaveFilterList(FilterList::Ignored));
    EXPECT_EQ(ReadFile("zobscene.lst"), "h\0i\0\x11\0\x1D\x04\x11\0"s);
    const std::string record = "Bo" + std::string(28, '\0') + "\4\3\2\1";
    EXPECT_EQ(ReadFile("ignore.lst"), record);

    WriteFile("zobscene.lst", "\x14\0\x11\0"s + ReadFile("zobscene.lst") + "j\0k"s);
    WriteFile("ignore.lst", record + record.substr(0, 32));
    CApp::LoadFilterLists();
    EXPECT_THAT(gObsceneWords, testing::ElementsAre(u"ab", u"\u0416", u"c"));
    EXPECT_EQ(gIgnoreList.size(), 1u);
    EXPECT_TRUE(IsIgnored(0x01020304));

    WriteFile("ignore.lst", std::string(34 * 25, 'x'));
    CApp::LoadFilterLists();
    EXPECT_EQ(gIgnoreList.size(), 20u);
    EXPECT_EQ(gIgnoreList[0].name.size(), 29u);
}
