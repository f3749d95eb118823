/*
 * Delivers built login packets to their handlers and checks what they leave behind: the kept
 * servers, the characters, the start cities, the key for the next login and the names on the shard
 * map screen. Deliver finishes a packet and calls the handler with its bytes; ServerNames reads
 * the kept list and ShownServerNames the screen's, since their orders can differ. The results are
 * globals that outlive a test, so tests seed the ones they expect to stay unchanged. The hardware
 * profile comparison stands apart and needs no packet.
 */
#include "app/hardware_profile.h"
#include "net/handlers/login.h"
#include "net/handlers/login_boxes.h"
#include "net/login_lists.h"
#include "shared/base/settings.h"
#include "standin/login.h"
#include "support/headless/devices.h"
#include "support/sandbox.h"
#include "ui/choice_list_gump.h"
#include "windows/pregame/login_gump.h"
#include "windows/pregame/shard_map_gump.h"

#include <gtest/gtest.h>

#include <algorithm>

using standin::Make;
using standin::ShardEntry;

namespace {

class LoginLists : public testing::Test {
protected:
    // The bias is in minutes and a server's zone in hours, so 480 puts a server of zone 8 at
    // distance 0.
    LoginLists() { headless::gDevices.machine.timeZoneBias = 8 * 60; } // 8 hours from the servers' reckoning
    ~LoginLists() override
    {
        delete gShardMapGump.get();
        delete gLoginGump.get();
    }

    template <class Handler>
    static void Deliver(Handler handler, const Make& packet)
    {
        const std::vector<uint8_t> bytes = packet.finished();
        handler(Packet(bytes));
    }

    static std::vector<std::string> ShownServerNames()
    {
        std::vector<std::string> names;
        const auto* pScreen = static_cast<CShardMapGump*>(gShardMapGump.get());
        if (!pScreen || !pScreen->GetChoiceList())
            return names;
        const CScrollChoiceGump& list = *pScreen->GetChoiceList();
        for (int i = 0; i < list.count; ++i)
            names.emplace_back(list.choices[i].text.data());
        return names;
    }

    static std::vector<std::string> ServerNames()
    {
        std::vector<std::string> names;
        for (const GameServer& server : gGameServers)
            names.push_back(server.name);
        return names;
    }

    Sandbox sandbox; // for the settings that are saved
};

} // namespace

TEST_F(LoginLists, ServersSortByTimeZoneDistanceAndTheUnsortedZoneGoesLast)
{
    Deliver(HandleServerList, standin::ServerList(0x21, {
                                                            {.index = 1, .name = "Far", .timeZone = -7},
                                                            {.index = 2, .name = "Unsorted", .timeZone = 0x32},
                                                            {.index = 3, .name = "Near", .timeZone = 5},
                                                            {.index = 4, .name = "Home", .timeZone = 8},
                                                        }));
    // With distances 0, 3 and 9 the order is Home, Near, Far, and the server of zone 0x32 comes
    // after them.
    EXPECT_EQ(ShownServerNames(), (std::vector<std::string>{"Home", "Near", "Far", "Unsorted"}));
    // The kept list stays in the order of the packet.
    EXPECT_EQ(ServerNames(), (std::vector<std::string>{"Far", "Unsorted", "Near", "Home"}));
    ASSERT_EQ(gGameServers.size(), 4u);
    EXPECT_EQ(gGameServers[3].timeZoneDist, 0);
    EXPECT_EQ(gGameServers[2].timeZoneDist, 3); // 5 - 8
    EXPECT_EQ(gGameServers[0].timeZoneDist, 9); // -7 - 8 = -15, the other way round 24 - 15
    delete gShardMapGump.get();
    EXPECT_EQ(gNextLoginKey, 0x21);
}

TEST_F(LoginLists, AServerWithoutANameKeepsItsNumbers)
{
    Deliver(
        HandleServerList,
        standin::ServerList(0, {{.index = 7, .name = "", .percentFull = 40, .timeZone = 8, .address = 0x0A000005}}));
    ASSERT_EQ(gGameServers.size(), 1u);
    EXPECT_EQ(gGameServers[0].name, "");
    EXPECT_EQ(gGameServers[0].index, 7);
    EXPECT_EQ(gGameServers[0].percentFull, 40);
    EXPECT_EQ(gGameServers[0].address, 0x0A000005u);
}

TEST_F(LoginLists, NamesAreCutAndTheListKeepsItsFirst127Servers)
{
    std::vector<ShardEntry> shards(130, {.name = "A name of twenty chars", .timeZone = 8});
    for (size_t i = 0; i < shards.size(); ++i)
        shards[i].index = static_cast<uint16_t>(i);
    // Sends indexes 0 to 129. The last one kept is 126, so the surplus is cut from the end; of a
    // name of 22 characters 15 remain.
    Deliver(HandleServerList, standin::ServerList(0, shards));
    ASSERT_EQ(gGameServers.size(), 127u);
    EXPECT_EQ(gGameServers[0].name, "A name of twent");
    EXPECT_EQ(gGameServers[126].index, 126);
}

TEST_F(LoginLists, APacketThatOverrunsItsLengthIsIgnoredWhole)
{
    gGameServers = {{.name = "Before"}};
    gCharacterListNames[0] = "Before";
    struct Case {
        void (*handler)(Packet);
        Make packet;
    };
    // Each packet begins with good data and then ends early, so a handler that stored while it
    // read would overwrite a "Before" ahead of noticing. The second, for instance, holds five
    // whole slots of 60 bytes and breaks off after the first text of the first of its two cities.
    const Case cases[] = {
        // two servers promised, one there
        {HandleServerList, Make(0xA8).u8(9).u16(2).u16(1).text("One", 32).u8(0).u8(0).u32(1)},
        // the start locations end early
        {HandleCharacterList, Make(0xA9).u8(1).text("New", 30).zeros(30 + 4 * 60).u8(2).u8(0).text("City", 31)},
        {HandleCharacterListUpdate, Make(0x86).u8(1).text("New", 30).zeros(30)},
    };
    for (const Case& overrun : cases) {
        const std::vector<uint8_t> bytes = overrun.packet.finished();
        SCOPED_TRACE(bytes[0]);
        overrun.handler(Packet(bytes));
        EXPECT_EQ(ServerNames(), std::vector<std::string>{"Before"});
        EXPECT_EQ(gCharacterListNames[0], "Before");
        EXPECT_NE(gNextLoginKey, 9);
    }
}

TEST_F(LoginLists, TheCharacterListKeepsNamesAndPasswordsBySlotAndTheStartingPlaces)
{
    // A slot is 30 bytes of name and 30 of password, and five are sent: an empty one, a named one
    // and three of zeros. The empty first slot must not move the second one's name up to index 0.
    Deliver(HandleCharacterList, Make(0xA9)
                                     .u8(2)
                                     .text("", 30)
                                     .zeros(30)
                                     .text("A character name of 30 letters", 30)
                                     .text("pw", 30)
                                     .zeros(3 * 60)
                                     .u8(1)
                                     .u8(4)
                                     .text("Harbour", 31)
                                     .text("The Docks", 31));
    EXPECT_EQ(gCharacterListNames[0], "");
    EXPECT_EQ(gCharacterListNames[1], "A character name of 30 letter");
    EXPECT_EQ(gCharacterListPasswords[1], "pw");
    // This is the packet's count byte; only one slot has a name.
    EXPECT_EQ(gCharacterCount, 2);
    ASSERT_EQ(gStartCities.size(), 1u);
    EXPECT_EQ(gStartCities[0].id, 4);
    EXPECT_EQ(gStartCities[0].text, "Harbour: The Docks");
}

TEST(SystemInfo, ClocksMayDifferByAQuarterOfTheSmallerAndAllElseMustMatch)
{
    const HWProfileInfo stored{.processorType = 4,
                               .processorClock = 200,
                               .videoCard1 = "card",
                               .totalRAMInMB = 256,
                               .largestPartitionInMB = 1000,
                               .timeZoneBias = 60};
    struct Case {
        const char* pChange;
        void (*change)(HWProfileInfo&);
        bool equal;
    };
    // Clock cases against 200: 250 differs by 50, a quarter of 200, and passes; 160 differs by 40,
    // a quarter of itself, and passes, while at 159 the difference of 41 is more than 39.75.
    // Adding 0x100 gives 456, whose low byte is again 200, so the high byte does not count.
    const Case cases[] = {
        {"nothing", [](HWProfileInfo&) {}, true},
        {"clock up by 50", [](HWProfileInfo& info) { info.processorClock = 250; }, true},
        {"clock up by 51", [](HWProfileInfo& info) { info.processorClock = 251; }, false},
        {"clock down to 160", [](HWProfileInfo& info) { info.processorClock = 160; }, true},
        {"clock down to 159", [](HWProfileInfo& info) { info.processorClock = 159; }, false},
        {"only the high byte of the clock", [](HWProfileInfo& info) { info.processorClock += 0x100; }, true},
        {"processor", [](HWProfileInfo& info) { info.processorType = 3; }, false},
        {"memory", [](HWProfileInfo& info) { info.totalRAMInMB = 512; }, false},
        {"disk", [](HWProfileInfo& info) { info.largestPartitionInMB = 999; }, false},
        {"time zone", [](HWProfileInfo& info) { info.timeZoneBias = 0; }, false},
        {"video card", [](HWProfileInfo& info) { info.videoCard1 = "other"; }, false},
        {"past the 31 characters sent", [](HWProfileInfo& info) { info.modemModel = std::string(31, 'm') + "x"; },
         false},
    };
    for (const Case& test : cases) {
        HWProfileInfo current = stored;
        test.change(current);
        EXPECT_EQ(SystemInfoEquals(stored, current), test.equal) << test.pChange;
    }
}

TEST_F(LoginLists, TheOlderListTakesTimeZonesFromTheNamesAndKeepsEachCityTogether)
{
    Make packet(0x81);
    packet.u8(0).u8(0x33).zeros(5 * 60).u8(3);
    packet.u8(1).text("West -7", 16).u8(2).text("Here 8", 16).u8(3).text("Near 5", 16);
    packet.u8(4);
    const char* const places[][2] = {{"Harbour", "Docks"}, {"Harbour", "Market"}, {"Hill", "Gate"}, {"", ""}};
    for (uint8_t i = 0; i < 4; ++i)
        packet.u8(i).text(places[i][0], 31).text(places[i][1], 31);
    Deliver(HandleCombinedList, packet);

    // The zone is taken off the name: -7, 8 and 5 lie 9, 0 and 3 hours from zone 8. Here the kept
    // list itself is sorted, unlike the one from HandleServerList, which keeps the order of the
    // packet.
    EXPECT_EQ(ServerNames(), (std::vector<std::string>{"Here", "Near", "West"}));
    EXPECT_EQ(gNextLoginKey, 0x33);
    std::vector<std::string> cities;
    for (const StartCity& city : gStartCities)
        cities.push_back(city.text);
    ASSERT_EQ(cities.size(), 3u) << "the empty entry is dropped";
    // Only the neighbourhood is checked: the two Harbour places must stand next to each other in
    // their order, wherever the pair falls in the list. The assertion on the next element comes
    // before it is read.
    const auto harbour = std::find(cities.begin(), cities.end(), "Harbour: Docks");
    ASSERT_NE(harbour, cities.end());
    ASSERT_NE(harbour + 1, cities.end());
    EXPECT_EQ(*(harbour + 1), "Harbour: Market");
}

TEST_F(LoginLists, TheOlderListOnAGameServerGivesTheCharactersAndLeavesTheServersAndTheKey)
{
    gOnGameServer = true;
    // The packet carries key 0x33 and a server of its own, so a handler that took them would
    // change this list and the key set below.
    gGameServers = {{.name = "Before"}};
    gNextLoginKey = 9;
    Make packet(0x81);
    packet.u8(1).u8(0x33).text("Brin", 30).text("secret", 30).zeros(4 * 60);
    packet.u8(1).u8(5).text("Other 3", 16).u8(1).u8(0).text("Harbour", 31).text("Docks", 31);
    Deliver(HandleCombinedList, packet);

    EXPECT_EQ(gCharacterListNames[0], "Brin");
    EXPECT_EQ(gCharacterListPasswords[0], "secret");
    EXPECT_EQ(gCharacterCount, 1);
    EXPECT_EQ(gNextLoginKey, 9);
    EXPECT_EQ(ServerNames(), std::vector<std::string>{"Before"});
    // The flag is global, and the other tests of the older list expect it false. The checks above
    // are all EXPECTs, which do not leave the test, so this line is reached.
    gOnGameServer = false;
}

TEST_F(LoginLists, AnOlderListWhoseFirstServerHasNoNameKeepsItsNumbersAndTheOrder)
{
    Make packet(0x81);
    packet.u8(0).u8(0x33).zeros(5 * 60).u8(2);
    // The first name decides for the whole list. With zones in use, "Near 5" would have lost its
    // digit as in the sorted case; here it stays whole and the servers keep the packet's order.
    packet.u8(6).text("", 16).u8(7).text("Near 5", 16);
    packet.u8(0);
    Deliver(HandleCombinedList, packet);

    ASSERT_EQ(gGameServers.size(), 2u);
    EXPECT_EQ(gGameServers[0].index, 6);
    EXPECT_EQ(gGameServers[0].name, "");
    EXPECT_EQ(gGameServers[1].name, "Near 5") << "the first name ends in no digit, so no name carries a time zone";
}
