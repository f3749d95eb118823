// The saved desktop against the stand-in's host: the windows of one session are written to the character's file,
// byte for byte as the format has them, and the next login puts every one back in its place, asking the server for
// those that it must open.
#include "app/character_folder.h"
#include "net/builders.h"
#include "net/client_sock.h"
#include "platform/files.h"
#include "render/back_buffer.h"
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
#include "windows/character/status_gump.h"
#include "windows/items/spell_icon_gump.h"
#include "world/container.h"
#include "world/player.h"

#include <gtest/gtest.h>

namespace {

constexpr uint8_t kDoubleClick = 0x06;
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

    static CDynamicObj* Pouch()
    {
        for (CDynamicObj* pItem : AsContainer(Backpack())->contents) {
            if (pItem->graphic() == kPouch)
                return pItem;
        }
        return nullptr;
    }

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
    static std::string ExpectedFile(Serial player, Serial backpack, Serial pouch)
    {
        Expected file;
        file.i32(static_cast<int>(player));
        file.at(7, kFightingAt).u8(0);
        file.at(8, kIconAt).u8(kSpell);
        file.at(15, kRadarAt).u8(1); // 5010
        file.at(2, kJournalAt).u8(0).u16(kJournalSize.width).u16(kJournalSize.height);
        file.at(1, kStatusAt).u8(0);
        file.at(0, kPaperdollAt).u8(0);
        file.u8(10).i32(-1).i32(0).i32(640).i32(480).i32(200).i32(120).i32(0).i32(0);
        file.u8(16).i32(0).i32(0).i32(0).i32(0).i32(640).i32(480).u8(0);
        file.at(3, kBackpackAt).i32(static_cast<int>(backpack)).u8(0);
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
        const std::string expected = ExpectedFile(pPlayerObject->serial, Backpack()->serial, Pouch()->serial);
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
    ASSERT_TRUE(client->RunUntil([] { return WindowOf(Pouch()) != nullptr; }, 4'000));
    EXPECT_EQ(WindowOf(Pouch())->position, kPouchAt);
    EXPECT_TRUE(gDesktopRestoreDone);
    std::vector<Serial> asked;
    for (const auto& request : server->All(kDoubleClick))
        asked.push_back(request.u32(1));
    const std::vector<Serial> wanted{pPlayerObject->serial | kPaperdollRequest, Backpack()->serial, Pouch()->serial};
    EXPECT_EQ(asked, wanted);
    client->RunFrame();
    SaveScreenToGallery("desktop_restored");
}
