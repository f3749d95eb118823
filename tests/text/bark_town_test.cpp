// Overhead text in the sample town, drawn by the client's own frames: the people of the market speak, walk on with
// their words over them, and an item's text outlasts a moment out of sight.
#include "app/game_state.h"
#include "net/client_sock.h"
#include "render/draw_manager.h"
#include "render/graphic_manager.h"
#include "sampledata/content/town_population.h"
#include "shared/base/gumps_manager.h"
#include "shared/base/mapgump.h"
#include "shared/base/objects.h"
#include "support/gallery.h"
#include "support/sandbox.h"
#include "support/scenario.h"
#include "text/bark_gump.h"
#include "text/text_manager.h"
#include "world/map_manager.h"

#include <gtest/gtest.h>

namespace {

namespace town = sample::town;

// Residents take consecutive serials from here in the order of town::kResidents, so the resident
// at index 3 is serial 103. PeopleInView walks the same range, so the two must stay in step.
constexpr Serial kFirstMobile = 100;
constexpr Serial kLooseItem = kItemSerialBit + 1000;

// The casts drop high bits without a check, so a spot must fit 16 bits across and a signed 8 bits
// in height: a z of 200 would arrive as -56.
Location At(town::Spot3 spot)
{
    return {static_cast<int16_t>(spot.x), static_cast<int16_t>(spot.y), static_cast<int8_t>(spot.z)};
}

// Switches to the sample data while it is being constructed, so the data is chosen before the
// fixture's next member comes up.
struct SampleSandbox : Sandbox {
    SampleSandbox() { UseSampleData(); }
};

class TownBarks : public testing::Test {
protected:
    TownBarks()
    {
        gClientSock = std::make_shared<CClientSock>();
        // As the end of a login does: the pre-game screens go, and the game area is shown.
        CGumpManager::ResetGumps();
        if (GraphicManager::pMapGump)
            GraphicManager::pMapGump->visible = true;
        pPlayerObject->SetGraphic(town::body::Man);
        pPlayerObject->standing = true;
        pPlayerObject->PlaceInWorld(At(town::kPlayerStart));
        MapManager::SetCenter(At(town::kPlayerStart), 0);
        pPlayerObject->UpdateDrawOffset();
        Serial serial = kFirstMobile;
        for (const town::Resident& resident : town::kResidents) {
            CObjectManager::HandleMove({.serial = serial++,
                                        .graphic = static_cast<Graphic>(resident.body),
                                        .at = At(resident.at),
                                        .direction = static_cast<uint8_t>(resident.direction),
                                        .hue = resident.hue});
        }
        // One frame runs before the test body, so that bounds are read from a scene that has been
        // drawn.
        client.RunFrame();
    }

    // A destructor's body runs before the members are destroyed, so the objects and the socket go
    // while client and sandbox still exist.
    ~TownBarks() override
    {
        CObjectManager::ReleaseAll();
        gClientSock.reset();
    }

    // The journal takes its prefix and speaker from globals, not from AddBark's arguments, so both
    // must be set before the call. With "Aldo" the entry reads "Aldo: " and then the text.
    static void Say(CMobile& speaker, const char* pName, std::string_view text, Hue hue)
    {
        gJournalPrefix = JournalPrefix::Speaker;
        gJournalSpeaker = pName;
        speaker.AddBark(text, hue, kSystemFont, nullptr, false);
    }

    // The residents who stand well inside the game area, with room above them.
    static std::vector<Serial> PeopleInView()
    {
        std::vector<Serial> serials;
        const Rect inner{60, 80, gGameplayWindowPixelWidth - 60, gGameplayWindowPixelHeight - 20};
        for (Serial serial = kFirstMobile; serial < kFirstMobile + std::size(town::kResidents); ++serial) {
            const CMobile* pMobile = FindMobile(serial);
            // Bounds are in world pixels; taking off the view's corner makes them relative to the
            // game area. One corner alone is tested: at 50 across it fails the margin of 60,
            // however wide the figure is.
            if (pMobile && inner.contains(pMobile->bounds.moved(-ViewCorner()).corner()))
                serials.push_back(serial);
        }
        return serials;
    }

    // Declaration order matters: the sandbox is built before the client and destroyed after it.
    SampleSandbox sandbox;
    Scenario client;
};

TEST_F(TownBarks, SpeechStandsOverItsSpeakerAndWalksOnWithThem)
{
    const std::vector<Serial> inView = PeopleInView();
    ASSERT_GE(inView.size(), 2u);
    // The names given to Say are mere labels for the first two residents in view, whoever the
    // sample town puts there.
    CMobile* pAldo = FindMobile(inView[0]);
    CMobile* pSecond = FindMobile(inView[1]);
    Say(*pAldo, "Aldo", "Welcome, traveller! A room is ten gold a night.", 53);
    Say(*pAldo, "Aldo", "Wipe your boots.", 90);
    Say(*pSecond, "Brenna", "Fresh bread, still warm!", 33);
    TextManager::ShowSystemMessage(0, kSystemFont, "You feel well rested.");
    client.RunFrame();

    // The list starts at the latest bark, so after two speeches the head is "Wipe your boots." and
    // older() leads to the welcome.
    CBarkGump* pNewest = pAldo->pBarks;
    ASSERT_TRUE(pNewest && pNewest->older());
    // The anchor is the middle of the speaker, 4 pixels below the top of the bounds. With
    // bounds.top 300 and gViewTop 100 it lies at 204, and a bark 30 high starts at 174.
    const Point over{pAldo->bounds.centre().x - gViewLeft, pAldo->bounds.top - gViewTop + 4};
    // Halving whole numbers loses up to half a pixel on each side, hence the tolerance of 1.
    EXPECT_NEAR(pNewest->position.x + pNewest->size.width / 2, over.x, 1);
    EXPECT_EQ(pNewest->position.y + pNewest->size.height, over.y);
    EXPECT_EQ(TextManager::JournalLines().back().text, "You feel well rested.");
    EXPECT_EQ(TextManager::JournalLines()[0].text, "Aldo: Welcome, traveller! A room is ten gold a night.");
    SaveScreenToGallery("barks_in_town");

    const Point before = pNewest->position;
    const int beforeX = pAldo->bounds.centre().x;
    const Location to = pAldo->position.moved({1, 0});
    CObjectManager::HandleMove({.serial = inView[0], .graphic = pAldo->graphic(), .at = to, .direction = 2});
    client.RunFrame();
    // Without a real shift on screen the next check would pass as 0 == 0.
    EXPECT_NE(pAldo->bounds.centre().x, beforeX);
    EXPECT_EQ(pNewest->position.x - before.x, pAldo->bounds.centre().x - beforeX);

    // A translation stands over its speaker in the hover hue; one for somebody gone is dropped.
    OnBarkTranslated(inView[1], u"Du pain frais !");
    ASSERT_TRUE(pSecond->pBarks);
    EXPECT_EQ(pSecond->pBarks->wideText(), u"Du pain frais !");
    EXPECT_EQ(pSecond->pBarks->hue(), kBarkHoverHue);
    // Counted after the first translation, so that only the one for the unknown serial can change
    // the number.
    const size_t journalled = TextManager::JournalLines().size();
    OnBarkTranslated(0x7FFF, u"nobody");
    EXPECT_EQ(TextManager::JournalLines().size(), journalled);
}

TEST_F(TownBarks, AnItemsTextIsShownAgainWhenItComesBackSoon)
{
    const auto drop = [] {
        CObjectManager::HandleMove(
            {.serial = kLooseItem, .graphic = 0xEED, .at = At(town::kPlayerStart).moved({1, 1})});
        return CObjectManager::FindObject(kLooseItem);
    };
    CDynamicObj* pCoins = drop();
    ASSERT_TRUE(pCoins);
    pCoins->AddBark("some gold", 0, kSystemFont, nullptr, false);
    // Counted once the text has been journalled, to show that bringing it back adds no second
    // entry.
    const size_t journalled = TextManager::JournalLines().size();

    // As the delete packet does.
    CObjectManager::KeepBarks(*pCoins);
    // The barks must be put aside before the release, and pCoins is not used again until drop()
    // has found the new object under the same serial.
    pCoins->Release();
    pCoins = drop();
    ASSERT_TRUE(pCoins && pCoins->pBarks);
    EXPECT_EQ(pCoins->pBarks->wideText(), u"some gold");
    EXPECT_EQ(TextManager::JournalLines().size(), journalled);

    // Kept for a few seconds only.
    CObjectManager::KeepBarks(*pCoins);
    pCoins->Release();
    // Five direct calls stand in for the passing of time, so the test does not wait.
    for (int second = 0; second < 5; ++second)
        CObjectManager::AgeKeptBarks();
    pCoins = drop();
    ASSERT_TRUE(pCoins);
    EXPECT_EQ(pCoins->pBarks, nullptr);
}

} // namespace
