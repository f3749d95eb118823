// A new character made from an empty character list, by the player's clicks and keys: a profession, the looks, a
// name and a start city, into the stand-in's town.
#include "app/core/strings.h"
#include "app/game_state.h"
#include "net/builders.h"
#include "net/client_sock.h"
#include "net/login_lists.h"
#include "sampledata/content/town_population.h"
#include "shared/base/ProfessionGump.h"
#include "shared/base/multcli_login.h"
#include "shared/base/settings.h"
#include "standin/host.h"
#include "standin/login.h"
#include "support/gallery.h"
#include "support/headless/devices.h"
#include "support/sandbox.h"
#include "support/scenario.h"
#include "text/text_manager.h"
#include "windows/hues/hue_control_gump.h"
#include "windows/pregame/character_creation.h"
#include "windows/pregame/city_choice_gump.h"
#include "windows/pregame/login_gump.h"
#include "windows/pregame/shard_map_gump.h"
#include "world/layer.h"
#include "world/player.h"

#include "support/town_scenario.h"

#include <gtest/gtest.h>

using headless::gDevices;

namespace {

constexpr uint8_t kGameServerLogin = 0x91;
constexpr uint8_t kCreateCharacter = 0x00;
constexpr uint8_t kResync = 0x22;
constexpr uint32_t kLocalAddress = 0x0A000001;

// Places on the screens, by the layout of each and the size of the sample art.
constexpr Point kFirstProfessionButton{500 + 43, 100 + 23};
constexpr Point kAccept{610 + 15, 445 + 17};
constexpr Point kNameField{250 + 60, 63 + 15};
constexpr Point kSkinPanel{490 + 40, 140 + 6};
constexpr Point kShirtPanel{490 + 40, 140 + 45 + 6};
constexpr Point kPickerCell{489 + 30, 138 + 40};
constexpr Point kSaltmarshName{335 + 8, 160 - 3};
constexpr Point kOpenSea{300, 440};

class NewCharacter : public TownScenario {
protected:
    NewCharacter() : TownScenario({.startClient = false})
    {
        // An account without characters, and five places to start from.
        server->On(kGameServerLogin, [this](const standin::Received&) {
            server->Send(standin::CharacterList({}, {{"Harrowgate", "Gate"},
                                                     {"Wyndholm", "Quay"},
                                                     {"Zorlan", "Market"},
                                                     {"Saltmarsh", "Pans"},
                                                     {"Fenwick", "Green"}}));
        });
        gDevices.localAddress = kLocalAddress;
        StartClient();
    }

    void ToCharacterSelection()
    {
        ASSERT_TRUE(ConnectToLoginServer());
        VerifyAccount("newcomer", "", gNextLoginKey);
        ASSERT_TRUE(client->RunUntil([] { return gShardMapGump != nullptr; }));
        client->Press(13);
        // With no character to choose, the selection stays hidden and the profession chooser opens.
        ASSERT_TRUE(client->RunUntil([] { return gProfessionGump != nullptr; }));
        ASSERT_TRUE(gLoginGump && !gLoginGump->visible);
        client->RunFrame();
    }

    void ClickAndDraw(Point at)
    {
        client->Click(at);
        client->RunFrame();
    }
};

std::string Text(const standin::Received& packet, size_t at, size_t size)
{
    return std::string(packet.bytes.begin() + static_cast<long>(at),
                       packet.bytes.begin() + static_cast<long>(at + size));
}

TEST_F(NewCharacter, IsMadeByThePlayerAndEntersTheTown)
{
    gCharacterPassword = "typed-for-another"; // must not become the new character's
    ToCharacterSelection();

    ASSERT_TRUE(gProfessionGump->visible);
    SaveScreenToGallery("new_character_professions");
    ClickAndDraw(kFirstProfessionButton); // the warriors
    SaveScreenToGallery("new_character_category");
    ClickAndDraw(kFirstProfessionButton); // the fighter
    SaveScreenToGallery("new_character_profession");
    ClickAndDraw(kAccept);
    ASSERT_TRUE(gCharCreationGump && gCharCreationGump->visible);
    auto& creation = static_cast<CCharCreationGump&>(*gCharCreationGump.get());

    ClickAndDraw(kSkinPanel);
    ASSERT_TRUE(creation.pSkinPicker->visible);
    ClickAndDraw(kPickerCell);
    ClickAndDraw(kShirtPanel);
    ClickAndDraw(kPickerCell);
    ClickAndDraw(kNameField);
    client->Type(u"Brin");
    client->RunFrame();
    SaveScreenToGallery("new_character_looks");
    client->Press(13);
    client->RunFrame();
    ASSERT_TRUE(gCityChoiceGump);
    ClickAndDraw(kSaltmarshName);
    EXPECT_EQ(static_cast<CQuarMapGump&>(*gCityChoiceGump.get()).chosenCity, 3);
    SaveScreenToGallery("new_character_city");
    // The screens are gone once the character is in the world.
    const int skin = creation.pSkinPicker->selectedHue + 1;
    const int hair = creation.pHairPicker->selectedHue + 1;
    const int beard = creation.pFacialHairPicker->selectedHue + 1;
    const int shirt = creation.pShirtPicker->selectedHue + 1;
    const int pants = creation.pPantsPicker->selectedHue + 1;
    EXPECT_NE(skin, creation.pSkinPicker->HueOfCell(0, 0) + 1) << "the picked cell, not the first";
    client->Run(1000); // the click on the name is not the first of a double click
    client->DoubleClick(kOpenSea);
    ASSERT_TRUE(client->RunUntil([] { return gInGame; }));
    client->RunFrame();

    ASSERT_EQ(server->Count(kCreateCharacter), 1u);
    const standin::Received request = server->Last(kCreateCharacter);
    ASSERT_EQ(request.size(), 104u);
    EXPECT_EQ(request.u32(1), 0xEDEDEDEDu);
    EXPECT_EQ(request.u16(5), 0xFFFF);
    EXPECT_EQ(request.u16(7), 0xFFFF);
    EXPECT_EQ(request.u8(9), 0);
    EXPECT_EQ(Text(request, 10, 30), std::string("Brin") + std::string(26, '\0'));
    EXPECT_EQ(Text(request, 40, 30), std::string(30, '\0'));
    EXPECT_EQ(request.u8(70), 0); // male
    // The fighter of the sample "prof.txt": 40/15/10, swordsmanship 50, tactics 30, parrying 20.
    EXPECT_EQ(Text(request, 71, 3), std::string("\x28\x0F\x0A"));
    EXPECT_EQ(Text(request, 74, 6), std::string("\x28\x32\x1B\x1E\x05\x14"));
    EXPECT_EQ(request.u16(80), skin);
    EXPECT_EQ(request.u16(82), 8251); // "Short"
    EXPECT_EQ(request.u16(84), hair);
    EXPECT_EQ(request.u16(86), 0);
    EXPECT_EQ(request.u16(88), beard);
    EXPECT_EQ(request.u8(90), 0);   // the shard's index
    EXPECT_EQ(request.u8(91), 3);   // Saltmarsh
    EXPECT_EQ(request.u32(92), 0u); // the first free slot of an empty list
    EXPECT_EQ(request.u32(96), kLocalAddress);
    EXPECT_EQ(request.u16(100), shirt);
    EXPECT_EQ(request.u16(102), pants);
    EXPECT_EQ(CApp::name, "Brin");
    EXPECT_EQ(gCharacterListNames[0], "Brin");
    SaveScreenToGallery("new_character_in_town");

    // The character enters the town as it was made, and keeps its skin when the server places it again.
    namespace town = sample::town;
    ASSERT_TRUE(pPlayerObject);
    const auto looksAsMade = [&] {
        EXPECT_EQ(pPlayerObject->graphic(), town::body::Man);
        EXPECT_EQ(pPlayerObject->hue, skin);
        const std::pair<int, std::pair<int, int>> kWorn[] = {
            {town::slot::Shirt, {town::item::Shirt, shirt}},
            {Layer::Trousers, {town::item::Trousers, pants}},
            {Layer::Hair, {town::item::ShortHair, hair}},
        };
        for (const auto& [layer, piece] : kWorn) {
            const CDynamicObj* pWorn = pPlayerObject->worn(layer);
            ASSERT_TRUE(pWorn) << layer;
            EXPECT_EQ(pWorn->graphic(), piece.first) << layer;
            EXPECT_EQ(pWorn->hue, piece.second) << layer;
        }
        EXPECT_EQ(pPlayerObject->worn(Layer::FacialHair), nullptr);
    };
    looksAsMade();
    server->Forget();
    SendPacket(BuildResyncRequest());
    ASSERT_TRUE(client->RunUntil([this] { return server->Count(kResync) == 1; }));
    client->Run(100);
    looksAsMade();

    // The town calls the new character by the name it was given.
    client->Type(u"Well met");
    client->Press(13);
    ASSERT_TRUE(client->RunUntil([] { return !TextManager::JournalLines().empty(); }));
    const JournalLine& echo = TextManager::JournalLines().back();
    EXPECT_EQ(echo.unicode ? Narrow(echo.wideText) : echo.text, "Brin: Well met");
}

} // namespace
