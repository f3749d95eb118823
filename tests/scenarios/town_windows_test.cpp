// The windows of the sample town as a player reaches them: the function keys of a macro file open the windows that
// they name and Shift with them closes them again; each window type that can be asked for by number opens a window of
// its kind, and asking again raises that one; and each button of the player's paperdoll does its one thing.
#include "app/game_state.h"
#include "sampledata/content/containers.h"
#include "shared/base/gumps_manager.h"
#include "shared/base/multcli_speech.h"
#include "shared/base/objects.h"
#include "standin/host.h"
#include "support/sandbox.h"
#include "support/scenario.h"
#include "support/town_login.h"
#include "support/town_scenario.h"
#include "ui/macros.h"
#include "ui/yes_no_gump.h"
#include "windows/character/paperdoll_gump.h"
#include "world/layer.h"
#include "world/player.h"

#include <gtest/gtest.h>

namespace {

namespace Key = platform::Key;

constexpr const char* kWindowNames[kWindowKindCount] = {
    "Configuration", "Paperdoll", "Status",   "Journal", "Skills",        "Spellbook",
    "Chat",          "Backpack",  "Overview", "Mail",    "PartyManifest", "PartyChat",
};
constexpr int kChat = 6;
constexpr int kPartyChat = 11;

constexpr uint8_t kHelpRequest = 0x9B;
constexpr uint8_t kStatusRequest = 0x34;
constexpr uint8_t kOpenChat = 0xB5;
constexpr uint8_t kWarModeRequest = 0x72;

// F1 to F12 open the windows of kinds 0 to 11, and with Shift close them.
std::string FunctionKeyMacros()
{
    std::string macros;
    for (int kind = 0; kind < kWindowKindCount; ++kind) {
        const std::string key = "F" + std::to_string(kind + 1);
        macros += key + " 0 0 0\nOpen " + kWindowNames[kind] + "\n########\n";
        macros += key + " 0 0 1\nClose " + kWindowNames[kind] + "\n########\n";
    }
    return macros;
}

class TownWindows : public TownScenario {
protected:
    TownWindows() : TownScenario({.startClient = false})
    {
        WriteFile("macros.txt", FunctionKeyMacros());
        StartClient();
        LogInToTown(*client);
        server->Forget();
    }

    static int CountTopLevel(GumpKind isKind)
    {
        int count = 0;
        for (const CGump* pGump : TopLevelGumps())
            count += (pGump->*isKind)();
        return count;
    }
};

} // namespace

TEST_F(TownWindows, TheFunctionKeysOpenTheWindowsTheyNameAndWithShiftCloseThem)
{
    for (int kind = 0; kind < kWindowKindCount; ++kind) {
        const uint8_t key = static_cast<uint8_t>(Key::F1 + kind);
        client->Press(key);
        if (kind == kPartyChat) {
            // Outside a party there is no party chat, and closing by that name closes nothing.
            client->RunFrame();
            EXPECT_EQ(FindWindowByKind(kind), nullptr);
            continue;
        }
        if (kind == kChat) {
            // The conference asks a newcomer for a name first.
            ASSERT_TRUE(client->RunUntil([] { return FindTopLevelGump(&CGump::IsChatFamily) != nullptr; }));
            client->Type(u"Wren\r");
        }
        ASSERT_TRUE(client->RunUntil([kind] { return FindWindowByKind(kind) != nullptr; })) << kWindowNames[kind];
        client->RunFrame();
        client->Press(key, {.shift = true});
        EXPECT_TRUE(client->RunUntil([kind] { return FindWindowByKind(kind) == nullptr; })) << kWindowNames[kind];
    }
}

// A window that shows an object is asked for with it; the radar is made anew, in its small size, when asked for
// again.
TEST_F(TownWindows, EachNumberedTypeOpensItsKindAndASecondRequestRaisesIt)
{
    struct Case {
        int type;
        CObj* pObject;
        GumpKind isKind;
    };
    CObj* pBackpack = pPlayerObject->worn(Layer::Backpack);
    ASSERT_TRUE(pBackpack);
    const Case kCases[] = {
        {GumpType::Journal, nullptr, &CGump::IsTextGump},
        {GumpType::Status, pPlayerObject, &CGump::IsStatusGump},
        {GumpType::Paperdoll, pPlayerObject, &CGump::IsPaperdollGump},
        {GumpType::Options, nullptr, &CGump::IsOptionsGump},
        {sample::kBackpackArt, pBackpack, &CGump::IsContainerGump},
    };
    for (const Case& c : kCases) {
        CGump* pFirst = CGumpManager::OpenGump(c.pObject, c.type, nullptr, c.pObject == pBackpack);
        ASSERT_TRUE(pFirst) << c.type;
        EXPECT_TRUE((pFirst->*c.isKind)()) << c.type;
        client->RunFrame();
        OpenTopLevel<CYesNoGump>("in front", DeleteGumpCallback, DeleteGumpCallback, 0);
        EXPECT_EQ(CGumpManager::OpenGump(c.pObject, c.type, nullptr, c.pObject == pBackpack), pFirst) << c.type;
        EXPECT_EQ(gFrontGump, pFirst) << c.type;
        EXPECT_EQ(CountTopLevel(c.isKind), 1) << c.type;
        client->RunFrame();
    }

    CGump* pLarge = CGumpManager::OpenGump(nullptr, GumpType::LargeRadar);
    ASSERT_TRUE(pLarge);
    EXPECT_TRUE(pLarge->IsRadarGump());
    const CGump* pSmall = CGumpManager::OpenGump(nullptr, GumpType::LargeRadar);
    ASSERT_TRUE(pSmall);
    EXPECT_EQ(pSmall->gumpArt, GumpType::SmallRadar);
    EXPECT_EQ(CountTopLevel(&CGump::IsRadarGump), 1);
}

TEST_F(TownWindows, EachButtonOfThePlayersPaperdollDoesItsOneThing)
{
    const auto openPaperdoll = [this] {
        OpenWindowByKind(1);
        EXPECT_TRUE(client->RunUntil([] { return FindWindowByKind(1) != nullptr; }));
        client->RunFrame();
        return static_cast<CPaperdollGump*>(FindWindowByKind(1));
    };
    const auto press = [this](CPaperdollGump& paperdoll, Point at) {
        const Point on = paperdoll.GumpToScreenCoords(at + Point{8, 8});
        client->MoveMouse(on);
        client->Click(on);
        client->RunFrame();
    };
    SetChatFeatureFlag(true);
    CPaperdollGump* pPaperdoll = openPaperdoll();
    ASSERT_TRUE(pPaperdoll);

    // Each button by its place, and what it should bring: a window, which is closed again so that it hides no other
    // button, or a request to the server.
    const auto opens = [this](int kind) {
        const bool opened = client->RunUntil([kind] { return FindWindowByKind(kind) != nullptr; });
        CloseWindowByKind(kind);
        client->RunFrame();
        return opened;
    };
    press(*pPaperdoll, {185, 44});
    EXPECT_EQ(server->Count(kHelpRequest), 1u) << "help";
    press(*pPaperdoll, {185, 71});
    EXPECT_TRUE(opens(0)) << "options";
    press(*pPaperdoll, {185, 124});
    EXPECT_TRUE(opens(3)) << "journal";
    server->Forget();
    press(*pPaperdoll, {185, 151});
    EXPECT_TRUE(opens(4)) << "skills";
    press(*pPaperdoll, {185, 179});
    EXPECT_EQ(server->Count(kOpenChat), 1u) << "chat";
    server->Forget();
    press(*pPaperdoll, {185, 205});
    EXPECT_EQ(server->Count(kWarModeRequest), 1u) << "war and peace";
    server->Forget();
    press(*pPaperdoll, {185, 233});
    EXPECT_EQ(server->Count(kStatusRequest), 1u);
    EXPECT_TRUE(opens(2)) << "status";
    press(*pPaperdoll, {223, 258});
    EXPECT_TRUE(pPaperdoll->minimised) << "minimise";

    // Quitting asks first; no keeps the player in the town.
    pPaperdoll->minimised = false;
    press(*pPaperdoll, {185, 98});
    int questions = 0;
    for (const CGump* pGump : TopLevelGumps())
        questions += dynamic_cast<const CYesNoGump*>(pGump) != nullptr;
    EXPECT_EQ(questions, 1) << "quit";
    EXPECT_TRUE(gInGame);
}
