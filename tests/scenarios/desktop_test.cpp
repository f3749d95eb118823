// The saved desktop against the stand-in's host: the windows of one session are written to the character's file,
// byte for byte as the format has them, and the next login puts every one back in its place, asking the server for
// those that it must open.
#include "app/character_folder.h"
#include "chat/browser_gump.h"
#include "chat/chat_gump.h"
#include "chat/gm_chat.h"
#include "chat/messenger_gumps.h"
#include "chat/messenger_store.h"
#include "net/builders.h"
#include "net/client_sock.h"
#include "net/handlers/status.h"
#include "platform/files.h"
#include "render/back_buffer.h"
#include "render/graphic_manager.h"
#include "shared/base/gumps_desktop.h"
#include "shared/base/gumps_manager.h"
#include "shared/base/multcli.h"
#include "shared/base/objects.h"
#include "shared/base/settings.h"
#include "standin/host.h"
#include "support/gallery.h"
#include "support/sandbox.h"
#include "support/scenario.h"
#include "support/town_login.h"
#include "ui/popup_help_gump.h"
#include "windows/character/fighting_gump.h"
#include "windows/character/skill_gump.h"
#include "windows/character/status_gump.h"
#include "windows/items/spell_icon_gump.h"
#include "windows/items/spellbook_gump.h"
#include "world/container.h"
#include "world/player.h"

#include <gtest/gtest.h>

namespace {

constexpr uint8_t kDoubleClick = 0x06;
constexpr uint8_t kOpenChat = 0xB5;
constexpr Serial kPaperdollRequest = 0x80000000;
constexpr Graphic kPouch = 3702;
constexpr int kSpell = 5;

// Where the first session leaves its windows.
constexpr Point kPaperdollAt{30, 40};
constexpr Point kStatusAt{400, 30};
constexpr Point kJournalAt{20, 280};
constexpr Size kJournalSize{304, 160}; // a width that the window keeps as it is
constexpr Point kRadarAt{500, 10};
constexpr Point kIconAt{300, 200};
constexpr Point kFightingAt{100, 110};
constexpr Point kBackpackAt{350, 250};
constexpr Point kPouchAt{420, 300};
constexpr Point kPopupHelpAt{7, 9};
constexpr Point kSkillsAt{200, 150};
constexpr Size kSkillsSize{320, 300}; // a size that the window keeps
constexpr Point kSpellbookAt{60, 220};
constexpr int kSpellbookPage = 3;
constexpr Graphic kSpellbook = 3834;

// The file's fields, as the format lays them out: little-endian and packed.
class Expected {
public:
    Expected& u8(uint32_t value)
    {
        bytes.push_back(static_cast<char>(value));
        return *this;
    }
    Expected& u16(uint32_t value) { return u8(value & 0xFF).u8(value >> 8); }
    Expected& i32(int value)
    {
        const auto word = static_cast<uint32_t>(value);
        return u16(word & 0xFFFF).u16(word >> 16);
    }
    Expected& at(uint8_t kind, Point where) { return u8(kind).i32(where.x).i32(where.y); }

    std::string bytes;
};

class Desktop : public testing::Test {
protected:
    Desktop()
    {
        sandbox.UseSampleData();
        WriteFile("zo.cfg", ReadFile("zo.cfg") + "ClientFirstLaunch=no\n");
        server.emplace(sandbox.installFolder());
        host.emplace(*server);
    }

    void StartClient()
    {
        client.emplace();
        client->OnEveryPass([this] { server->Poll(); });
        LogInToTown(*client);
    }

    static CDynamicObj* Backpack() { return pPlayerObject->worn(Layer::Backpack); }

    static CDynamicObj* InBackpack(Graphic graphic)
    {
        for (CDynamicObj* pItem : AsContainer(Backpack())->contents) {
            if (pItem->graphic() == graphic)
                return pItem;
        }
        return nullptr;
    }
    static CDynamicObj* Pouch() { return InBackpack(kPouch); }
    static CDynamicObj* Spellbook() { return InBackpack(kSpellbook); }
    static CGump* SpellbookWindow() { return FindTopLevelGump(&CGump::IsSpellbookGump); }

    static CGump* WindowOf(CDynamicObj* pItem)
    {
        const CContainerObj* pContainer = AsContainer(pItem);
        return pContainer ? pContainer->containerGump.get() : nullptr;
    }

    static CGump* Paperdoll() { return FindTopLevelGump(&CGump::IsPaperdollGump, pPlayerObject); }

    void OpenContainer(CDynamicObj* pItem, Point at)
    {
        ASSERT_NE(pItem, nullptr);
        CObjectManager::UseItem(*pItem);
        ASSERT_TRUE(client->RunUntil([pItem] { return WindowOf(pItem) != nullptr; }));
        WindowOf(pItem)->position = at;
    }

    // Every kind that the session can make here, each at a place of its own; the rest are closed.
    void ArrangeWindows()
    {
        CGumpManager::CloseAllGumps();
        SendPacket(BuildDoubleClick(pPlayerObject->serial | kPaperdollRequest));
        ASSERT_TRUE(client->RunUntil([] { return Paperdoll() != nullptr; }));
        Paperdoll()->position = kPaperdollAt;
        OpenContainer(Backpack(), kBackpackAt);
        OpenContainer(Pouch(), kPouchAt);
        CObjectManager::UseItem(*Spellbook());
        ASSERT_TRUE(client->RunUntil([] { return SpellbookWindow() != nullptr; }));
        SpellbookWindow()->position = kSpellbookAt;
        static_cast<CSpellbookGump*>(SpellbookWindow())->OpenAtPage(kSpellbookPage);
        SendPacket(BuildStatusRequest(StatusRequest::Skills, pPlayerObject->serial));
        SetSkillGumpRequested(true);
        ASSERT_TRUE(client->RunUntil([] { return gSkillGump.get() != nullptr; }));
        gSkillGump->Resize(kSkillsSize, 0);
        ASSERT_EQ(gSkillGump->size, kSkillsSize);
        gSkillGump->position = kSkillsAt;
        OpenTopLevel<CStatusGump>(*pPlayerObject, false).position = kStatusAt;
        CGump* pJournal = CGumpManager::OpenGump(nullptr, GumpType::Journal);
        ASSERT_NE(pJournal, nullptr);
        pJournal->Resize(kJournalSize, 0);
        ASSERT_EQ(pJournal->size, kJournalSize);
        pJournal->position = kJournalAt;
        CGump* pRadar = CGumpManager::OpenGump(nullptr, GumpType::SmallRadar);
        ASSERT_NE(pRadar, nullptr);
        pRadar->position = kRadarAt;
        OpenTopLevel<CSpellIconGump>(kIconAt, kSpell);
        OpenTopLevel<CFightingGump>(kFightingAt);
        gPopupHelpPlace = kPopupHelpAt;
        client->RunFrame();
    }

    // Front to back as opened last to first; then the chat place, the placement, the containers by depth, the help.
    static std::string ExpectedFile(Serial player, Serial backpack, Serial pouch, Serial spellbook)
    {
        Expected file;
        file.i32(static_cast<int>(player));
        file.at(7, kFightingAt).u8(0);
        file.at(8, kIconAt).u8(kSpell);
        file.at(15, kRadarAt).u8(1); // 5010
        file.at(2, kJournalAt).u8(0).u16(kJournalSize.width).u16(kJournalSize.height);
        file.at(1, kStatusAt).u8(0);
        file.at(4, kSkillsAt).u8(0).u16(kSkillsSize.width).u16(kSkillsSize.height);
        file.at(0, kPaperdollAt).u8(0);
        file.u8(10).i32(-1).i32(0).i32(640).i32(480).i32(200).i32(120).i32(0).i32(0);
        file.u8(16).i32(0).i32(0).i32(0).i32(0).i32(640).i32(480).u8(0);
        file.at(3, kBackpackAt).i32(static_cast<int>(backpack)).u8(0);
        file.at(5, kSpellbookAt).u8(0).u8(kSpellbookPage).i32(static_cast<int>(spellbook)); // in front of the pouch
        file.at(3, kPouchAt).i32(static_cast<int>(pouch)).u8(0);
        file.at(9, kPopupHelpAt);
        return file.bytes;
    }

    Sandbox sandbox;
    std::optional<standin::Server> server;
    std::optional<standin::Host> host;
    std::optional<Scenario> client;
};

} // namespace

TEST_F(Desktop, TheWindowsOfOneSessionAreSavedAndComeBackAtTheNextLogin)
{
    const ProcessEnd first = InSeparateProcess([&] {
        StartClient();
        ArrangeWindows();
        ASSERT_EQ(gScreenWidth, 640);
        ASSERT_EQ(gGameAreaX, 0);
        const std::string expected =
            ExpectedFile(pPlayerObject->serial, Backpack()->serial, Pouch()->serial, Spellbook()->serial);
        client.reset();
        const std::optional<std::string> saved = platform::ReadWholeFile(*CharacterFilePath("desktop.zos"));
        ASSERT_TRUE(saved);
        EXPECT_EQ(*saved, expected);
    });
    ASSERT_EQ(first.exitCode, 0) << first.errorOutput;

    StartClient();
    const auto at = [](GumpKind kind) {
        const CGump* pWindow = FindTopLevelGump(kind);
        return pWindow ? std::optional<Point>(pWindow->position) : std::nullopt;
    };
    EXPECT_EQ(at(&CGump::IsStatusGump), kStatusAt);
    EXPECT_EQ(at(&CGump::IsTextGump), kJournalAt);
    EXPECT_EQ(FindTopLevelGump(&CGump::IsTextGump)->size, kJournalSize);
    EXPECT_EQ(at(&CGump::IsRadarGump), kRadarAt);
    EXPECT_EQ(FindTopLevelGump(&CGump::IsRadarGump)->gumpArt, GumpType::SmallRadar);
    EXPECT_EQ(at(&CGump::IsSpellIconGump), kIconAt);
    EXPECT_EQ(at(&CGump::IsFightingGump), kFightingAt);
    EXPECT_EQ(gPopupHelpPlace, kPopupHelpAt);
    ASSERT_TRUE(client->RunUntil([] { return Paperdoll() != nullptr; }));
    EXPECT_EQ(Paperdoll()->position, kPaperdollAt);

    // The backpack first; the pouch inside it only once the backpack is known to be open, at the next attempt.
    ASSERT_TRUE(client->RunUntil([] { return WindowOf(Backpack()) != nullptr; }));
    EXPECT_EQ(WindowOf(Backpack())->position, kBackpackAt);
    EXPECT_FALSE(gDesktopRestoreDone);
    ASSERT_TRUE(client->RunUntil([] { return SpellbookWindow() != nullptr; }, 4'000));
    EXPECT_EQ(SpellbookWindow()->position, kSpellbookAt);
    EXPECT_EQ(static_cast<CSpellbookGump*>(SpellbookWindow())->page(), kSpellbookPage);
    EXPECT_FALSE(gDesktopRestoreDone);
    ASSERT_TRUE(client->RunUntil([] { return WindowOf(Pouch()) != nullptr; }, 4'000));
    EXPECT_EQ(WindowOf(Pouch())->position, kPouchAt);
    EXPECT_TRUE(gDesktopRestoreDone);
    ASSERT_TRUE(client->RunUntil([] { return gSkillGump.get() != nullptr; }));
    EXPECT_EQ(gSkillGump->position, kSkillsAt);
    EXPECT_EQ(gSkillGump->size, kSkillsSize);
    std::vector<Serial> asked;
    for (const auto& request : server->All(kDoubleClick))
        asked.push_back(request.u32(1));
    const std::vector<Serial> wanted{pPlayerObject->serial | kPaperdollRequest, Backpack()->serial, Spellbook()->serial,
                                     Pouch()->serial};
    EXPECT_EQ(asked, wanted);
    client->RunFrame();
    SaveScreenToGallery("desktop_restored");
}

// Files written by hand and read again in a session that is in the world: what the loader does with each kind of
// record, and with files that are not whole or not this character's.
class DesktopFiles : public Desktop {
protected:
    void SetUp() override
    {
        StartClient();
        CGumpManager::CloseAllGumps();
        own = *CharacterFilePath("desktop.zos");
        platform::MakeFolders(own.substr(0, own.rfind('/')));
    }

    // A file of the player's, with the records after the serial.
    std::string OfPlayer(const Expected& records) const
    {
        return Expected().i32(static_cast<int>(pPlayerObject->serial)).bytes + records.bytes;
    }

    static void Load(const std::string& path, const std::string& bytes)
    {
        WriteFile(path, bytes);
        CGumpManager::LoadDesktop();
    }

    static size_t Count(GumpKind kind)
    {
        size_t count = 0;
        for (CGump* pWindow : TopLevelGumps())
            count += (pWindow->*kind)();
        return count;
    }

    std::string own;
};

TEST_F(DesktopFiles, AnotherCharactersFileOrOneCutShortDoesNoHarm)
{
    Expected status;
    status.at(1, kStatusAt).u8(0);
    const Serial other = pPlayerObject->serial + 1;
    Load(own, Expected().i32(static_cast<int>(other)).bytes + status.bytes);
    EXPECT_EQ(Count(&CGump::IsStatusGump), 0u);

    // The journal's record lacks its height: the status before it is applied, the journal is not.
    Expected cut = status;
    cut.at(2, kJournalAt).u8(0).u16(200);
    Load(own, OfPlayer(cut));
    EXPECT_EQ(Count(&CGump::IsStatusGump), 1u);
    EXPECT_EQ(Count(&CGump::IsTextGump), 0u);
    Load(own, OfPlayer(Expected()).substr(0, 3)); // not even a serial
    Load(own, "");
    client->RunFrame();
    EXPECT_EQ(Count(&CGump::IsStatusGump), 1u);
}

TEST_F(DesktopFiles, TheLinkWindowsHelpAndChatPlacesAreRememberedAndOnlyTheChatIsAskedFor)
{
    Expected records;
    records.at(9, {12, 34});
    records.u8(12).i32(10).i32(20).i32(300).i32(200).i32(1).i32(1);
    records.u8(13).i32(30).i32(40).i32(320).i32(240).i32(0).i32(1);
    records.u8(14).i32(50).i32(60).i32(400).i32(400).i32(1).i32(1);
    records.u8(10).i32(5).i32(6).i32(500).i32(380).i32(150).i32(90).i32(0).i32(1);
    records.u8(17).u8(99); // an unknown kind byte is passed over, and the byte after it read as the next kind
    Load(own, OfPlayer(records));
    EXPECT_EQ(gPopupHelpPlace, (Point{12, 34}));
    EXPECT_EQ(gGMChatPlace.area, Rect::At({10, 20}, {300, 200}));
    EXPECT_TRUE(gGMChatPlace.minimised);
    EXPECT_EQ(gBrowserPlace.area, Rect::At({30, 40}, {320, 240}));
    EXPECT_EQ(gMessageListPlace.area, Rect::At({50, 60}, {400, 400}));
    EXPECT_EQ(gBrowserGump.get(), nullptr); // the GM link is not connected
    EXPECT_EQ(gMessageListGump.get(), nullptr);
    EXPECT_TRUE(gChatWindowState.saved);
    EXPECT_EQ(gChatWindowState.place, Rect::At({5, 6}, {500, 380}));
    EXPECT_EQ(gChatWindowState.sideMargin, 150);
    EXPECT_EQ(gChatWindowState.bottomMargin, 90);
    ASSERT_TRUE(client->RunUntil([this] { return !server->All(kOpenChat).empty(); }));
}

// A place whose far edge no number can hold is not taken: the window keeps a place of its own.
TEST_F(DesktopFiles, APlaceThatReachesPastTheLargestNumberIsNotTaken)
{
    Expected records;
    records.u8(12).i32(INT32_MAX).i32(20).i32(300).i32(200).i32(0).i32(0);
    records.u8(13).i32(30).i32(INT32_MIN + 10).i32(320).i32(-240).i32(0).i32(0);
    records.u8(10).i32(2'000'000'000).i32(6).i32(500'000'000).i32(380).i32(150).i32(90).i32(0).i32(0);
    Load(own, OfPlayer(records));
    EXPECT_EQ(gGMChatPlace.area.left, -1);
    EXPECT_EQ(gBrowserPlace.area.left, -1);
    EXPECT_FALSE(gChatWindowState.saved);
    EXPECT_EQ(gChatWindowState.place, (Rect{0, 0, 640, 480}));
    EXPECT_EQ(gChatWindowState.sideMargin, 150);
}

TEST_F(DesktopFiles, AScreenSizeThatNoDisplayHasIsIgnoredAndAGoodOneIsTaken)
{
    const auto placement = [](Size screen) {
        Expected record;
        record.u8(16).i32(4).i32(8).i32(20).i32(30).i32(screen.width).i32(screen.height).u8(0);
        return record;
    };
    for (const Size bad : {Size{0, 480}, Size{640, -1}, Size{4000, 3000}}) {
        Load(own, OfPlayer(placement(bad)));
        EXPECT_EQ(gScreenWidth, 640) << bad.width;
        EXPECT_EQ(gScreenHeight, 480) << bad.height;
        EXPECT_TRUE(gWindowPlacementPending);
    }
    Load(own, OfPlayer(placement({800, 600})));
    EXPECT_EQ(gScreenWidth, 800);
    EXPECT_EQ(gGameAreaX, 4);
    EXPECT_FALSE(gWindowPlacementPending);
}

// A game area saved outside its window is brought back inside it, as dragging it would keep it.
TEST_F(DesktopFiles, AGameAreaSavedOutsideTheWindowIsBroughtInside)
{
    ASSERT_EQ(GameAreaRect().size(), (Size{640, 480}));
    const struct {
        Point saved;
        Point taken;
    } kCases[] = {{{6'094'848, -3}, {160, 0}}, {{-50, INT32_MAX}, {0, 120}}, {{10, 20}, {10, 20}}};
    for (const auto& [saved, taken] : kCases) {
        Expected record;
        record.u8(16).i32(saved.x).i32(saved.y).i32(20).i32(30).i32(800).i32(600).u8(0);
        Load(own, OfPlayer(record));
        EXPECT_EQ((Point{gGameAreaX, gGameAreaY}), taken) << saved.x;
    }
    client->RunFrame();
}

// No window can be resized past the screen, nor the screen past the display of 1280 by 1024, so a saved size larger
// than that is held to it.
TEST_F(DesktopFiles, AWindowSizeLargerThanTheDisplayIsHeldToIt)
{
    Expected record;
    record.at(2, kJournalAt).u8(0).u16(65535).u16(65535);
    Load(own, OfPlayer(record));
    ASSERT_EQ(Count(&CGump::IsTextGump), 1u);
    const CGump* pJournal = FindTopLevelGump(&CGump::IsTextGump);
    EXPECT_EQ(pJournal->size, (Size{1280, 1024}));
    client->RunFrame();
}

// A window saved farther off the screen than dragging can take it comes back a display's length beyond its edge; one
// beyond the present screen but on a larger one that the display could show stays where it was.
TEST_F(DesktopFiles, AWindowSavedFarOffTheScreenComesBackNearIt)
{
    Expected record;
    record.at(1, {INT32_MIN, INT32_MAX}).u8(0).at(2, {900, 700}).u8(0).u16(300).u16(900);
    Load(own, OfPlayer(record));
    const CGump* pStatus = FindTopLevelGump(&CGump::IsStatusGump);
    const CGump* pJournal = FindTopLevelGump(&CGump::IsTextGump);
    ASSERT_TRUE(pStatus && pJournal);
    EXPECT_EQ(pStatus->position, (Point{-1280, 2048}));
    EXPECT_EQ(pJournal->position, (Point{900, 700}));
    EXPECT_EQ(pJournal->size.height, 900);
    client->MoveMouse({300, 200});
    client->RunFrame();
}

// Without a character's name the slot's own file is used: 0 gives "desktop.zo1", and slot 7 has none.
TEST_F(DesktopFiles, WithoutACharactersNameTheSlotsFileIsSavedAndLoaded)
{
    Expected status;
    status.at(1, kStatusAt).u8(0);
    platform::RemoveFile(own);
    Load("desktop.zo1", OfPlayer(status));
    EXPECT_EQ(Count(&CGump::IsStatusGump), 1u); // the character's own file is missing

    const std::string name = std::exchange(CApp::name, "");
    gDefaultChar = 0;
    platform::RemoveFile("desktop.zo1");
    CGumpManager::SaveDesktop();
    EXPECT_TRUE(platform::FileExists("desktop.zo1"));
    EXPECT_FALSE(platform::FileExists(own));
    gDefaultChar = 7;
    platform::RemoveFile("desktop.zo1");
    CGumpManager::SaveDesktop();
    EXPECT_FALSE(platform::FileExists("desktop.zo1"));
    CApp::name = name;
    gDefaultChar = 0;
}
