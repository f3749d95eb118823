/*
 * Hands effect, light, time and season packets straight to their handlers and checks the globals,
 * the running effects and the message boxes they lead to. An effect is a top-level gump, so
 * Running finds it by walking the gumps. A sequence holds effects back from its opening marker
 * until the one that plays it. These globals outlive a test, so the fixture puts them back at its
 * end.
 */
#include "net/wire.h"
#include "world/world_fixture.h"

#include "net/handlers/effects.h"
#include "render/dirty_rects.h"
#include "render/draw_manager.h"
#include "render/effects.h"
#include "render/lights.h"
#include "shared/base/gumps_manager.h"
#include "shared/base/settings.h"
#include "support/headless/devices.h"
#include "world/player.h"
#include "world/seasons.h"

namespace {

using headless::gDevices;

class EffectHandlers : public WorldFixture {
protected:
    // The tests change sequence, light and season globals that the next test would otherwise
    // inherit. Effects are deleted here too, so that Running starts out empty, and the boxes are
    // cleared because a test counts them.
    ~EffectHandlers() override
    {
        CGumpManager::DeleteMissileGumps();
        gSequencing = false;
        delete gCurrentSequence;
        gDevices.boxes.clear();
        gGlobalLightLevel = gPersonalLightLevel = 0;
        gSeason = Season::Summer;
        gDesolation = true;
    }

    // The handler is called without routing, so the id byte in the hex does not choose it.
    static void Handle(void (*pHandler)(Packet), std::string_view hex)
    {
        const std::vector<uint8_t> bytes = FromHex(hex);
        pHandler(Packet(bytes));
    }

    // The cast is sound only behind the IsMissileGump check. The order is that of the top-level
    // gumps, with the newest effect first.
    static std::vector<CMissileGump*> Running()
    {
        std::vector<CMissileGump*> effects;
        for (CGump* pGump : TopLevelGumps()) {
            if (pGump->IsMissileGump())
                effects.push_back(static_cast<CMissileGump*>(pGump));
        }
        return effects;
    }
};

TEST_F(EffectHandlers, SequenceMarkersOutOfOrderAreToldAndChangeNothing)
{
    Handle(HandleSequence, "7B 00");
    EXPECT_TRUE(gSequencing);
    // The second opening marker is refused with a box, but the sequence already open goes on, as
    // the closing marker after it shows by raising none.
    Handle(HandleSequence, "7B 00");
    Handle(HandleSequence, "7B 02"); // empty: deleted at once
    EXPECT_FALSE(gSequencing);
    EXPECT_EQ(gCurrentSequence, nullptr);
    Handle(HandleSequence, "7B 02");
    ASSERT_EQ(gDevices.boxes.size(), 2U);
    EXPECT_EQ(gDevices.boxes[0].text, "already sequencing!");
    EXPECT_EQ(gDevices.boxes[1].text, "not sequencing!");
}

TEST_F(EffectHandlers, AnEffectPacketIsRecordedBetweenTheMarkersAndPlayedAfterThem)
{
    // A standing effect of graphic 0x1234 at (100, 100, 0), speed 10, duration 3.
    const char* pStanding = "70 02 00000000 00000000 1234 0064 0064 00 0064 0064 00 0A 03 00 00 00 00";
    Handle(HandleSequence, "7B 00");
    Handle(HandleGraphicEffect, pStanding);
    // The sound is sent inside the sequence as well but is no gump, so one effect is still the
    // right count below.
    Handle(HandlePlaySound, "54 01 0010 0000 0064 0064 0000");
    EXPECT_TRUE(Running().empty());
    // Marker 01 ends the recording and plays it, and only now does the effect exist as a gump.
    Handle(HandleSequence, "7B 01");
    ASSERT_EQ(Running().size(), 1U);
    EXPECT_EQ(Running()[0]->currentGraphic(), 0x1234);
    EXPECT_EQ(Running()[0]->form(), CMissileGump::Form::Standing);

    // With no sequence open the effect starts at once. Its packet is the plain one with two more
    // numbers, the hue 0x21 and the render mode 3.
    Handle(HandleHuedGraphicEffect, std::string(pStanding) + " 00000021 00000003");
    ASSERT_EQ(Running().size(), 2U);
    EXPECT_EQ(Running()[0]->hue(), 0x21U) << "the hue is used as it is";
    EXPECT_EQ(Running()[0]->renderMode(), 3U);
}

TEST_F(EffectHandlers, ADragEffectStartsAtAnItemsPointAndAtAMobile)
{
    // The item has to exist at (102, 100, 0) and the mobile at its own place first, because the
    // packet names both by serial.
    Drop(Item(5), kPebble, kHome.moved({2, 0}));
    Move(7, kHome.moved({0, 3}));
    // From item 5 (not a mobile) at (102, 100, 0) to mobile 7.
    Handle(HandleDragEffect, "23 03E8 02 0000 0001 40000005 0066 0064 00 00000007 0000 0000 00");
    ASSERT_EQ(Running().size(), 1U);
    const CMissileGump& effect = *Running()[0];
    EXPECT_EQ(effect.form(), CMissileGump::Form::MovingToMobile);
    // The graphic 03E8 is 1000, and the byte after it adds 2.
    EXPECT_EQ(effect.currentGraphic(), 1002);
    EXPECT_EQ(effect.angle(), 0) << "a dragged item does not turn";
    const Location from{102, 100, 0};
    // The start is the top corner of the item's tile, moved by 43 in y and then made relative to
    // the corner of the view.
    const Point expected = from.topCorner() + Point{0, 43} - ViewCorner();
    EXPECT_EQ(effect.anchor(), expected);
}

TEST_F(EffectHandlers, LightLevelsAndTheTimeAreKept)
{
    Handle(HandleGlobalLight, "4F 14");
    EXPECT_EQ(gGlobalLightLevel, 20);

    Handle(HandlePersonalLight, "4E 00000001 05");
    EXPECT_EQ(gPersonalLightLevel, 5);
    // The darkness is the global level less the personal one: 20 - 5 = 15.
    EXPECT_EQ(DarknessLevel(), 15);
    // The serial belongs to nothing in the world, so the level 9 must be ignored.
    Handle(HandlePersonalLight, "4E 40000099 09");
    EXPECT_EQ(gPersonalLightLevel, 5) << "no such object";

    Handle(HandleGameTime, "5B 0C 1E 2D");
    EXPECT_EQ(gGameTime.hour, 12);
    EXPECT_EQ(gGameTime.minute, 30);
    EXPECT_EQ(gGameTime.second, 45);
}

TEST_F(EffectHandlers, ASeasonIsTakenByItsRulesAndRebuildsTheWorld)
{
    Drop(Item(5), kPebble, kHome.moved({1, 0}));
    struct Case {
        const char* pHex;
        bool desolation;
        int expected;
    };
    // The rows depend on their order, since the season carries over. The unknown season 9 falls
    // back to spring, and so does desolation while gDesolation is off. The fifth row needs the
    // desolation left by the fourth to show that it holds.
    const Case kCases[] = {
        {"BC 03 01", true, Season::Winter},     {"BC 09 01", true, Season::Spring},
        {"BC 04 01", false, Season::Spring},    {"BC 04 01", true, Season::Desolation},
        {"BC 02 00", true, Season::Desolation}, // no way out of desolation without the flag
        {"BC 02 01", true, Season::Autumn},
    };
    for (const Case& c : kCases) {
        gDesolation = c.desolation;
        // Set anew before each packet, so that the zero checked after the loop is the work of the
        // last change.
        gGlobalLightLevel = 9;
        Handle(HandleSeasonChange, c.pHex);
        EXPECT_EQ(gSeason, c.expected) << c.pHex;
    }
    EXPECT_EQ(gGlobalLightLevel, 0) << "a change of season zeroes the light";
    // The rebuild must put the player and the item back into the draw list and not merely keep the
    // objects.
    EXPECT_TRUE(pPlayerObject->inDrawList);
    EXPECT_EQ(pPlayerObject->position, kHome);
    ASSERT_TRUE(CObjectManager::FindObject(Item(5)));
    EXPECT_TRUE(CObjectManager::FindObject(Item(5))->inDrawList) << "what the server sent stays";
}

} // namespace
