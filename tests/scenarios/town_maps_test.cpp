// The map windows as a player reaches them in the stand-in's town: the radar and the quest arrow by a word, the
// course map by the map that lies by the market, and the tips by a word and by the tip window's own buttons.
#include "app/game_state.h"
#include "shared/base/gumps_manager.h"
#include "shared/base/mapgump.h"
#include "shared/base/multcli_speech.h"
#include "shared/base/objects.h"
#include "standin/host.h"
#include "support/gallery.h"
#include "support/sandbox.h"
#include "support/scenario.h"
#include "support/town_login.h"
#include "support/town_scenario.h"
#include "ui/button_gump.h"
#include "world/map_obj.h"

#include <gtest/gtest.h>

namespace {

constexpr Graphic kMapGraphic = 404;
constexpr int kSayMode = 0;

class TownMaps : public TownScenario {
protected:
    // The tip setting has to reach the base with the configuration, because the login in the body
    // is what asks for the first tip. The test bodies begin with the player already in the town.
    explicit TownMaps(bool showTips = false) : TownScenario({.config = showTips ? "ShowTips=yes\n" : ""})
    {
        LogInToTown(*client);
    }

    // Hands the word straight to the speech code, without typing it.
    static void Say(std::string_view word) { SendSpeech(word, 0, kSayMode); }

    // Searches anew at each call, so that no pointer to the map is kept while frames run. Null as
    // long as the client knows of no such object.
    static CMapObj* TheMap()
    {
        for (CDynamicObj* pItem : gDynamicObjects) {
            if (pItem->graphic() == kMapGraphic)
                return AsMap(pItem);
        }
        return nullptr;
    }

    // The first match in the order of TopLevelGumps, or null if no window has the label.
    static CGump* FrontOfKind(std::string_view label)
    {
        for (CGump* pGump : TopLevelGumps()) {
            if (pGump->typeLabel == label)
                return pGump;
        }
        return nullptr;
    }
};

// As the sample install is set: the stand-in answers the tip request of the login.
class TownTips : public TownMaps {
protected:
    TownTips() : TownMaps(true) {}
};

TEST_F(TownMaps, ARadarOfEachSizeAndTheQuestArrowComeByAWord)
{
    Say("radar");
    ASSERT_TRUE(client->RunUntil([] { return gRadarGump && gRadarGump->gumpArt == GumpType::LargeRadar; }));
    client->RunFrame();
    SaveScreenToGallery("town_radar_large");
    // The same word again changes the large radar for the small one.
    Say("radar");
    ASSERT_TRUE(client->RunUntil([] { return gRadarGump && gRadarGump->gumpArt == GumpType::SmallRadar; }));
    client->RunFrame();
    SaveScreenToGallery("town_radar_small");

    Say("quest");
    ASSERT_TRUE(client->RunUntil([] {
        const CGump* pArrow = FindTopLevelGump(&CGump::IsPointerGump);
        return pArrow && pArrow->visible;
    }));
    client->RunFrame();
    SaveScreenToGallery("town_quest_arrow");
    const CGump& arrow = *FindTopLevelGump(&CGump::IsPointerGump);
    // Half the size added to the corner gives the middle of the arrow.
    client->Click(arrow.screenPosition() + Point{arrow.size.width / 2, arrow.size.height / 2});
    // Count comes first because there may be no such packet yet. The number at byte 3 tells this
    // message from others with the same id, and the byte after it, at 5, tells the mouse button.
    ASSERT_TRUE(client->RunUntil([this] { return server->Count(0xBF) > 0 && server->Last(0xBF).u16(3) == 7; }));
    EXPECT_EQ(server->Last(0xBF).u8(5), 0) << "the left button";
    ASSERT_TRUE(client->RunUntil([] { return !FindTopLevelGump(&CGump::IsPointerGump)->visible; }));
}

TEST_F(TownMaps, TheMapByTheMarketOpensItsCourseOnWhichTheGrantedPlayerPlots)
{
    CMapObj* pMap = TheMap();
    ASSERT_NE(pMap, nullptr);
    DoubleClickObject(pMap);
    ASSERT_TRUE(client->RunUntil([&] { return TheMap() && TheMap()->courseGump; }));
    CGump& course = *TheMap()->courseGump;
    const Point corner = course.screenPosition();
    // Counted from the middle of the window's top edge: with a width of 200, the click falls 100 -
    // 70 + 10 = 40 from the left and 13 from the top.
    client->Click(corner + Point{course.size.width / 2 - 70 + 10, 5 + 8}); // the edit button
    // The button with this art becomes visible once editing is granted, so its state shows that
    // the answer has come. False also if there is no such button.
    const auto clearShown = [&] {
        for (const CGump* pChild : course.children()) {
            if (pChild->IsButtonGump() && pChild->gumpArt == 5018)
                return pChild->visible;
        }
        return false;
    };
    ASSERT_TRUE(client->RunUntil(clearShown)) << "granted by the stand-in";
    for (const Point at : {Point{60, 70}, Point{140, 90}, Point{110, 150}}) {
        client->Click(corner + at);
        // Time passes between the clicks so that each counts as one of its own.
        client->Run(600);
    }
    ASSERT_TRUE(client->RunUntil([] { return TheMap()->pins.size() == 3; }));
    EXPECT_EQ(server->All(0x56).size(), 4u) << "the request to edit, and three pins";
    // Halfway between the first two clicks: (60 + 140) / 2 = 100 and (70 + 90) / 2 = 80.
    client->MoveMouse(corner + Point{100, 80}); // beside the first line
    client->RunFrame();
    SaveScreenToGallery("town_course_map");
}

TEST_F(TownTips, TheFirstTipComesAtLoginAndItsNextButtonAsksForTheTipAfterIt)
{
    ASSERT_TRUE(client->RunUntil([] { return FrontOfKind("tips gump") != nullptr; }));
    EXPECT_EQ(server->Count(0xA7), 1);
    client->RunFrame();
    SaveScreenToGallery("town_tip");
    // From the window's corner this is 259 across and 300 - 16 - 24 + 8 = 268 down.
    const Point next = FrontOfKind("tips gump")->screenPosition() + Point{251 + 8, 300 - 16 - 24 + 8};
    // The login has already sent one tip request. Without forgetting it, the wait for a count of
    // one would be met before the click had any effect.
    server->Forget();
    client->Click(next);
    ASSERT_TRUE(client->RunUntil([this] { return server->Count(0xA7) == 1; }));
    EXPECT_EQ(server->Last(0xA7).u16(1), 0) << "the last tip shown";
    EXPECT_EQ(server->Last(0xA7).u8(3), 1);
    ASSERT_TRUE(client->RunUntil([] { return FrontOfKind("tips gump") != nullptr; })) << "the stand-in's answer";

    Say("tip");
    ASSERT_TRUE(client->RunUntil([] {
        int windows = 0;
        for (const CGump* pGump : TopLevelGumps())
            windows += pGump->typeLabel == "tips gump";
        // One window is the answer to the button, the other is brought by the word.
        return windows == 2;
    })) << "a word brings one too";
    Say("news");
    ASSERT_TRUE(client->RunUntil([] {
        const CGump* pNotice = FrontOfKind("tips gump");
        // The news comes in a window with the same label as the tips, so its place on the screen
        // is what tells it from them.
        return pNotice && pNotice->position == Point{20, 20};
    }));
    client->RunFrame();
    SaveScreenToGallery("town_news");
}

} // namespace
