// The saved desktop against the stand-in's host: the windows of one session are written to the character's file,
// byte for byte as the format has them, and the next login puts every one back in its place, asking the server for
// those that it must open.
#include "app/character_folder.h"
#include "app/core/exit_list.h"
#include "chat/browser_gump.h"
#include "chat/chat_dialog.h"
#include "chat/chat_gump.h"
#include "chat/gm_chat.h"
#include "chat/gms_sock.h"
#include "chat/messenger_gumps.h"
#include "chat/messenger_store.h"
#include "net/builders.h"
#include "net/builders_speech.h"
#include "net/client_sock.h"
#include "net/handlers/status.h"
#include "platform/files.h"
#include "render/back_buffer.h"
#include "shared/base/config.h"
#include "shared/base/gumps_desktop.h"
#include "shared/base/gumps_manager.h"
#include "shared/base/multcli.h"
#include "shared/base/objects.h"
#include "shared/base/settings.h"
#include "standin/host.h"
#include "support/gallery.h"
#include "support/headless/devices.h"
#include "support/sandbox.h"
#include "support/scenario.h"
#include "support/town_login.h"
#include "ui/macros.h"
#include "ui/popup_help_gump.h"
#include "windows/character/fighting_gump.h"
#include "windows/character/skill_groups.h"
#include "windows/character/skill_gump.h"
#include "windows/character/status_gump.h"
#include "windows/items/spell_icon_gump.h"
#include "windows/items/spellbook_gump.h"
#include "world/container.h"
#include "world/player.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <limits>
#include <map>
#include <span>

using headless::gDevices;

namespace {

constexpr std::string_view kDesktopFile = "desktop.zos";
// What a save writes into the character's folder, and what it must not write instead outside it.
constexpr std::string_view kCharacterFiles[] = {kMacroFile, kGroupFile, kCharDataFile, kMainConfigFile, kDesktopFile};
constexpr std::string_view kSharedFiles[] = {kMacroFile, kGroupFile, kCharDataFile};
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
constexpr Point kInnerPouchAt{470, 180};
constexpr Point kPopupHelpAt{7, 9};
constexpr Point kOptionsAt{90, 70};
constexpr Point kChatAt{10, 12};
constexpr std::u16string_view kChatName = u"Wren";
constexpr Point kSkillsAt{200, 150};
constexpr Size kSkillsSize{320, 300}; // a size that the window keeps
constexpr Point kSpellbookAt{60, 220};
constexpr int kSpellbookPage = 11; // a spell's page, which needs the spells that come after the window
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

// The service's end of the GM link: a loopback connection that the client's link adopts, so that the link counts as
// connected while this end is kept.
platform::Socket ConnectGMLink()
{
    using platform::Socket;
    Socket listener;
    EXPECT_FALSE(listener.Open(Socket::Kind::Tcp));
    EXPECT_FALSE(listener.Bind({.address = platform::kLoopbackAddress}));
    EXPECT_FALSE(listener.Listen());
    Socket client;
    EXPECT_FALSE(client.Open(Socket::Kind::Tcp));
    EXPECT_FALSE(client.Connect(listener.localEndpoint()));
    Socket service = listener.Accept();
    EXPECT_TRUE(service.isOpen());
    gGMSSock->Adopt(std::move(client));
    return service;
}

// What files hold, or that they are missing, for comparing after something that must leave them be.
struct Snapshot {
    static Snapshot Of(std::span<const std::string_view> paths)
    {
        Snapshot taken;
        for (const std::string_view path : paths)
            taken.files[std::string(path)] = platform::ReadWholeFile(path);
        return taken;
    }
    // The paths whose contents are not what they were.
    std::vector<std::string> ChangedSince(const Snapshot& before) const
    {
        std::vector<std::string> changed;
        for (const auto& [path, content] : before.files) {
            if (files.at(path) != content)
                changed.push_back(path);
        }
        return changed;
    }

    std::map<std::string, std::optional<std::string>> files;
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

    // What is to be ready before the login may be done first.
    void StartClient(const std::function<void()>& beforeLogin = {})
    {
        client.emplace();
        client->OnEveryPass([this] { server->Poll(); });
        if (beforeLogin)
            beforeLogin();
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
    static CDynamicObj* InnerPouch()
    {
        const CContainerObj* pPouch = AsContainer(Pouch());
        if (!pPouch)
            return nullptr;
        for (CDynamicObj* pItem : pPouch->contents) {
            if (pItem->graphic() == kPouch)
                return pItem;
        }
        return nullptr;
    }

    // A third bag, inside the pouch: the stand-in's belongings begin anew at each arrival, so each session puts it
    // there, and it gets the same serial each time.
    void PutPouchInPouch()
    {
        standin::Belongings& belongings = host->belongings();
        const uint32_t pouch = belongings.Inside(belongings.backpack()).front().serial;
        ASSERT_EQ(belongings.Find(pouch)->graphic, kPouch);
        belongings.Add({.serial = belongings.NewSerial(), .graphic = kPouch, .container = pouch, .at = {40, 40, 0}});
    }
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
        PutPouchInPouch();
        ASSERT_TRUE(client->RunUntil([] { return InnerPouch() != nullptr; }));
        OpenContainer(InnerPouch(), kInnerPouchAt);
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
        SendPacket(BuildOpenChat(kChatName));
        ASSERT_TRUE(client->RunUntil([] { return gChatGump.get() != nullptr; }));
        gChatGump->position = kChatAt;
        CGump* pOptions = CGumpManager::OpenGump(nullptr, GumpType::Options);
        ASSERT_NE(pOptions, nullptr);
        pOptions->position = kOptionsAt;
        client->RunFrame();
    }

    // The conference chat is asked for again, and as the server wants a name first, the player gives it.
    void AnswerChatName()
    {
        const auto dialogOpen = [] {
            for (CGump* pWindow : TopLevelGumps()) {
                if (dynamic_cast<const ChatDialog*>(pWindow))
                    return true;
            }
            return false;
        };
        ASSERT_TRUE(client->RunUntil(dialogOpen));
        client->Type(std::u16string(kChatName) + u"\r");
        ASSERT_TRUE(client->RunUntil([] { return gChatGump.get() != nullptr; }));
    }

    // Front to back as opened last to first; then the chat place, the placement, the containers by depth, the help.
    static std::string ExpectedFile(Serial player, Serial backpack, Serial pouch, Serial inner, Serial spellbook)
    {
        Expected file;
        file.i32(static_cast<int>(player));
        file.at(6, kOptionsAt).u8(0);
        file.at(7, kFightingAt).u8(0);
        file.at(8, kIconAt).u8(kSpell);
        file.at(15, kRadarAt).u8(1); // 5010
        file.at(2, kJournalAt).u8(0).u16(kJournalSize.width).u16(kJournalSize.height);
        file.at(1, kStatusAt).u8(0);
        file.at(4, kSkillsAt).u8(0).u16(kSkillsSize.width).u16(kSkillsSize.height);
        file.at(0, kPaperdollAt).u8(0);
        file.u8(10).i32(kChatAt.x).i32(kChatAt.y).i32(640).i32(480).i32(200).i32(120).i32(0).i32(
            1); // the size and margins it opened with
        file.u8(16).i32(0).i32(0).i32(0).i32(0).i32(640).i32(480).u8(0);
        file.at(3, kBackpackAt).i32(static_cast<int>(backpack)).u8(0);
        file.at(5, kSpellbookAt).u8(0).u8(kSpellbookPage).i32(static_cast<int>(spellbook)); // in front of the pouch
        file.at(3, kPouchAt).i32(static_cast<int>(pouch)).u8(0);
        file.at(3, kInnerPouchAt).i32(static_cast<int>(inner)).u8(0);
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
        const std::string expected = ExpectedFile(pPlayerObject->serial, Backpack()->serial, Pouch()->serial,
                                                  InnerPouch()->serial, Spellbook()->serial);
        client.reset();
        const std::optional<std::string> saved = platform::ReadWholeFile(*CharacterFilePath(kDesktopFile));
        ASSERT_TRUE(saved);
        EXPECT_EQ(*saved, expected);
    });
    ASSERT_EQ(first.exitCode, 0) << first.errorOutput;

    std::vector<uint32_t> askedAt; // the client's clock when each double click came
    server->AlsoOn(kDoubleClick, [&askedAt](const standin::Received&) { askedAt.push_back(gDevices.tickCount); });
    StartClient();
    PutPouchInPouch();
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
    EXPECT_EQ(gOptionsGump.get() ? std::optional<Point>(gOptionsGump->position) : std::nullopt, kOptionsAt);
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
    EXPECT_FALSE(gDesktopRestoreDone);
    ASSERT_TRUE(client->RunUntil([] { return WindowOf(InnerPouch()) != nullptr; }, 4'000));
    EXPECT_EQ(WindowOf(InnerPouch())->position, kInnerPouchAt);
    EXPECT_TRUE(gDesktopRestoreDone);
    ASSERT_TRUE(client->RunUntil([] { return gSkillGump.get() != nullptr; }));
    EXPECT_EQ(gSkillGump->position, kSkillsAt);
    EXPECT_EQ(gSkillGump->size, kSkillsSize);
    std::vector<Serial> asked;
    for (const auto& request : server->All(kDoubleClick))
        asked.push_back(request.u32(1));
    const std::vector<Serial> wanted{pPlayerObject->serial | kPaperdollRequest, Backpack()->serial, Spellbook()->serial,
                                     Pouch()->serial, InnerPouch()->serial};
    EXPECT_EQ(asked, wanted);
    // Each window that the server must open is asked for once, 3 seconds after the one before.
    ASSERT_EQ(askedAt.size(), wanted.size());
    for (size_t request = 2; request < askedAt.size(); ++request) {
        EXPECT_GE(askedAt[request] - askedAt[request - 1], 3'000u) << request;
        EXPECT_LE(askedAt[request] - askedAt[request - 1], 3'100u) << request;
    }
    client->RunFrame();
    SaveScreenToGallery("desktop_restored");
    AnswerChatName();
    EXPECT_EQ(gChatGump->position, kChatAt);
}

// Files written by hand and read again in a session that is in the world: what the loader does with each kind of
// record, and with files that are not whole or not this character's.
class DesktopFiles : public Desktop {
protected:
    void SetUp() override
    {
        StartClient();
        CGumpManager::CloseAllGumps();
        own = *CharacterFilePath(kDesktopFile);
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
    EXPECT_EQ(gDevices.windowPosition, (platform::Position{20, 30}));
    EXPECT_FALSE(gWindowPlacementPending);

    // The older form has no maximised byte: the record after it is read from its own first byte.
    Expected older;
    older.u8(11).i32(2).i32(6).i32(24).i32(36).i32(1024).i32(768);
    older.at(1, kStatusAt).u8(0);
    Load(own, OfPlayer(older));
    EXPECT_EQ(gScreenWidth, 1024);
    EXPECT_EQ(gScreenHeight, 768);
    EXPECT_EQ(gGameAreaY, 6);
    EXPECT_EQ(gDevices.windowPosition, (platform::Position{24, 36}));
    EXPECT_FALSE(gWindowPlacementPending);
    const CGump* pStatus = FindTopLevelGump(&CGump::IsStatusGump);
    ASSERT_NE(pStatus, nullptr);
    EXPECT_EQ(pStatus->position, kStatusAt);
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

TEST_F(DesktopFiles, AGhostsSavedPaperdollAndBagsAskForNothing)
{
    pPlayerObject->SetGraphic(Body::MaleGhost);
    server->Forget();
    Expected records;
    records.at(0, kPaperdollAt).u8(1);
    records.at(3, kBackpackAt).i32(static_cast<int>(Backpack()->serial)).u8(0);
    records.at(5, kSpellbookAt).u8(0).u8(2).i32(static_cast<int>(Backpack()->serial + 1));
    records.at(1, kStatusAt).u8(0); // read from its own first byte only when the records before it were read whole
    Load(own, OfPlayer(records));
    EXPECT_EQ(CountDesktopReopens(), 0u);
    EXPECT_TRUE(gDesktopRestoreDone);
    const CGump* pStatus = FindTopLevelGump(&CGump::IsStatusGump);
    ASSERT_NE(pStatus, nullptr);
    EXPECT_EQ(pStatus->position, kStatusAt);
    client->Run(7'000); // past two reopen attempts
    EXPECT_EQ(server->Count(kDoubleClick), 0u);
    EXPECT_EQ(Paperdoll(), nullptr);
}

// A file that lies in damaged places: far off every screen, at the ends of the number range, or larger than a screen.
TEST_F(DesktopFiles, ADamagedPlaceOrSizeIsKeptToTheLargestScreen)
{
    constexpr int kLeast = std::numeric_limits<int>::min();
    constexpr int kMost = std::numeric_limits<int>::max();
    const Size largest{gDevices.desktop.size.width, gDevices.desktop.size.height};
    Expected records;
    records.u8(2).i32(kLeast).i32(kMost).u8(0).u16(27715).u16(25961);
    records.at(1, {kMost, kLeast}).u8(0);
    records.at(15, {-100'000, 70'000}).u8(1);
    records.u8(13).i32(kLeast).i32(5).i32(kMost).i32(-7).i32(0).i32(0);
    records.u8(10).i32(3).i32(kMost).i32(kLeast).i32(kMost).i32(kMost).i32(kLeast).i32(0).i32(0);
    records.at(9, {kLeast, kLeast});
    Load(own, OfPlayer(records));

    const CGump* pJournal = FindTopLevelGump(&CGump::IsTextGump);
    ASSERT_NE(pJournal, nullptr);
    EXPECT_EQ(pJournal->position, (Point{-largest.width, largest.height}));
    EXPECT_LE(pJournal->size.width, largest.width);
    EXPECT_LE(pJournal->size.height, largest.height);
    EXPECT_EQ(FindTopLevelGump(&CGump::IsStatusGump)->position, (Point{largest.width, -largest.height}));
    EXPECT_EQ(FindTopLevelGump(&CGump::IsRadarGump)->position, (Point{-largest.width, largest.height}));
    EXPECT_EQ(gBrowserPlace.area, Rect::At({-largest.width, 5}, {largest.width, 0}));
    EXPECT_EQ(gChatWindowState.place, Rect::At({3, largest.height}, {0, largest.height}));
    EXPECT_EQ(gChatWindowState.sideMargin, largest.width);
    EXPECT_EQ(gChatWindowState.bottomMargin, 0);
    EXPECT_EQ(gPopupHelpPlace, (Point{-largest.width, -largest.height}));
    client->RunFrame(); // and every window is drawn where it now stands
}

TEST_F(DesktopFiles, TheFirstSaveMakesTheCharactersFolderForAllThatIsSavedWithIt)
{
    const std::string folder = own.substr(0, own.rfind('/'));
    std::filesystem::remove_all(folder);
    const Snapshot shared = Snapshot::Of(kSharedFiles);
    CGumpManager::SaveDesktop();
    for (const std::string_view name : kCharacterFiles) {
        if (name != kMainConfigFile) { // a copy of the options is kept only once there is one
            EXPECT_TRUE(platform::FileExists(folder + "/" + std::string(name))) << name;
        }
    }
    EXPECT_EQ(Snapshot::Of(kSharedFiles).ChangedSince(shared), std::vector<std::string>{});
}

// Without a file to save to nothing is saved and the messenger keeps its stores; a save empties them.
TEST_F(DesktopFiles, OnlyASaveThatIsMadeEmptiesTheMessengersStores)
{
    const std::string name = std::exchange(CApp::name, "");
    const auto fillStores = [] {
        AddAddressEntry(u"<1234@example.org> \"Friend\"");
        gMessengerState = MessengerState::Ready;
    };
    const Snapshot shared = Snapshot::Of(kSharedFiles);
    fillStores();
    gDefaultChar = 7;
    CGumpManager::SaveDesktop();
    EXPECT_EQ(AddressCount(), 1);
    gDefaultChar = 1;
    platform::MakeFolders("desktop.zo2"); // a slot file that cannot be written
    CGumpManager::SaveDesktop();
    EXPECT_EQ(AddressCount(), 1);
    EXPECT_EQ(gMessengerState, MessengerState::Ready);
    EXPECT_EQ(Snapshot::Of(kSharedFiles).ChangedSince(shared), std::vector<std::string>{});

    std::filesystem::remove("desktop.zo2");
    CGumpManager::SaveDesktop();
    EXPECT_TRUE(platform::FileExists("desktop.zo2"));
    EXPECT_EQ(AddressCount(), 0);
    EXPECT_EQ(gMessengerState, MessengerState::Processing);
    CApp::name = name;
    gDefaultChar = 0;
}

// Each of the character's files in turn has a folder in its place: the save ends the program before it writes
// anything, so that no file holds half of one save and half of the last.
TEST_F(Desktop, ASaveThatFailsLeavesTheOldFilesWhole)
{
    std::string folder;
    const ProcessEnd first = InSeparateProcess([&] {
        StartClient();
        folder = *CharacterFilePath("");
        client.reset();
        WriteFile(folder + std::string(kMainConfigFile), ReadFile(std::string(kMainConfigFile)));
        WriteFile("character-folder.txt", folder);
    });
    ASSERT_EQ(first.exitCode, 0) << first.errorOutput;
    folder = ReadFile("character-folder.txt");
    // A login itself writes some of the options, so the files are taken as a login leaves them.
    const ProcessEnd loggedIn = InSeparateProcess([&] {
        StartClient();
        AbandonProgram(0);
    });
    ASSERT_EQ(loggedIn.exitCode, 0) << loggedIn.errorOutput;
    std::vector<std::string_view> watched(std::begin(kSharedFiles), std::end(kSharedFiles));
    watched.push_back(kMainConfigFile);
    std::vector<std::string> own;
    for (const std::string_view name : kCharacterFiles)
        own.push_back(folder + std::string(name));
    watched.insert(watched.end(), own.begin(), own.end());
    const Snapshot before = Snapshot::Of(watched);
    for (const std::string& name : own)
        ASSERT_TRUE(before.files.at(name)) << name;

    for (const std::string& blocked : own) {
        platform::RemoveFile(blocked);
        platform::MakeFolders(blocked);
        const ProcessEnd end = InSeparateProcess([&] {
            StartClient();
            CGumpManager::SaveDesktop();
            ADD_FAILURE() << "the save went on";
        });
        EXPECT_EQ(end.exitCode, 1) << blocked;
        EXPECT_NE(end.errorOutput.find("Could not open file for writing: " + blocked), std::string::npos)
            << end.errorOutput;
        std::filesystem::remove(blocked);
        WriteFile(blocked, *before.files.at(blocked));
        EXPECT_EQ(Snapshot::Of(watched).ChangedSince(before), std::vector<std::string>{}) << blocked;
    }

    // A file in the place of the character's folder: the folder cannot be made.
    const std::string folderPath = folder.substr(0, folder.size() - 1);
    std::filesystem::remove_all(folderPath);
    WriteFile(folderPath, "not a folder");
    const ProcessEnd end = InSeparateProcess([&] {
        StartClient();
        CGumpManager::SaveDesktop();
        ADD_FAILURE() << "the save went on";
    });
    EXPECT_EQ(end.exitCode, 1);
    EXPECT_NE(end.errorOutput.find("Could not create directory: " + folderPath), std::string::npos) << end.errorOutput;
    EXPECT_EQ(ReadFile(folderPath), "not a folder");
    for (const std::string_view shared : kSharedFiles)
        EXPECT_EQ(platform::ReadWholeFile(shared), before.files.at(std::string(shared))) << shared;
}

// The GM link's windows are saved with the link connected. A login without it only remembers their places; one with it
// opens the browser and the message list there again, and the GM chat, which a GM must start, never.
TEST_F(Desktop, TheGMLinksWindowsComeBackOnlyWhileTheLinkIsConnectedAndTheGMChatNever)
{
    constexpr Point kGMChatAt{40, 50};
    constexpr Point kBrowserAt{100, 60};
    constexpr Point kListAt{150, 90};
    const ProcessEnd first = InSeparateProcess([&] {
        platform::Socket service;
        StartClient([&service] { service = ConnectGMLink(); });
        ASSERT_TRUE(IsGMSLinkConnected());
        gGMChatNumber = 7;
        gGMChatName = u"Guide";
        OpenGMChatGump();
        OpenBrowserGump();
        OpenMessageListGump();
        ASSERT_TRUE(gGMChatGump && gBrowserGump && gMessageListGump);
        gGMChatGump->position = kGMChatAt;
        gBrowserGump->position = kBrowserAt;
        gMessageListGump->position = kListAt;
        client->RunFrame();
        client.reset();
    });
    ASSERT_EQ(first.exitCode, 0) << first.errorOutput;

    const auto placesAreRemembered = [&] {
        EXPECT_EQ(gGMChatPlace.area.corner(), kGMChatAt);
        EXPECT_EQ(gBrowserPlace.area.corner(), kBrowserAt);
        EXPECT_EQ(gMessageListPlace.area.corner(), kListAt);
        EXPECT_EQ(gGMChatGump.get(), nullptr);
    };
    // Ended without a save of its own, so that the next login reads the same file.
    const ProcessEnd unlinked = InSeparateProcess([&] {
        StartClient();
        EXPECT_FALSE(IsGMSLinkConnected());
        placesAreRemembered();
        EXPECT_EQ(gBrowserGump.get(), nullptr);
        EXPECT_EQ(gMessageListGump.get(), nullptr);
        AbandonProgram(HasFailure() ? 1 : 0);
    });
    EXPECT_EQ(unlinked.exitCode, 0) << unlinked.errorOutput;

    platform::Socket service;
    StartClient([&service] { service = ConnectGMLink(); });
    placesAreRemembered();
    ASSERT_NE(gBrowserGump.get(), nullptr);
    EXPECT_EQ(gBrowserGump->position, kBrowserAt);
    ASSERT_NE(gMessageListGump.get(), nullptr);
    EXPECT_EQ(gMessageListGump->position, kListAt);
    client->RunFrame();
    SaveScreenToGallery("desktop_gm_link_windows");
}

// A spellbook's state byte from the file opens the book at that spread, and a number past its last page at the last.
TEST_F(DesktopFiles, ASpellbookPageFromTheFileIsKeptToTheBooksPages)
{
    CObjectManager::UseItem(*Backpack());
    ASSERT_TRUE(client->RunUntil([] { return Spellbook() != nullptr; }));
    Expected records;
    records.at(5, kSpellbookAt).u8(0).u8(250).i32(static_cast<int>(Spellbook()->serial));
    Load(own, OfPlayer(records));
    ASSERT_TRUE(client->RunUntil([] { return SpellbookWindow() != nullptr; }, 4'000));
    EXPECT_EQ(SpellbookWindow()->position, kSpellbookAt);
    // The index's eight pages and the sample book's six spells, two to a spread: the last spread starts at page 13.
    EXPECT_EQ(static_cast<CSpellbookGump*>(SpellbookWindow())->page(), 13);
    client->RunFrame();
}
