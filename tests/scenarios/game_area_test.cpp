// The game area by mouse, through the real window, against the stand-in: what a click, a double click, a press that
// moves, the right button and the frame's edges do.
#include "app/game_state.h"
#include "net/client_sock.h"
#include "render/back_buffer.h"
#include "render/draw_manager.h"
#include "render/graphic_manager.h"
#include "render/highlights.h"
#include "shared/base/gumps_manager.h"
#include "shared/base/mapgump.h"
#include "shared/base/mouse.h"
#include "shared/base/objects.h"
#include "standin/login.h"
#include "standin/world.h"
#include "support/gallery.h"
#include "support/sandbox.h"
#include "support/scenario.h"
#include "support/screen_points.h"
#include "support/town_scenario.h"
#include "windows/pregame/pregame_flow.h"
#include "world/direction.h"
#include "world/map_manager.h"
#include "world/path_manager.h"
#include "world/player.h"
#include "world/tile_data.h"
#include "world/walking.h"

#include <gtest/gtest.h>

#include <set>

namespace {

// Works the game area with the mouse and checks the requests that leave the client, the player's
// walking, the highlights and the position of the frame. EnterWorld comes first in each test; it
// logs the player in and sets up a standin::Walker at the same tile and facing, which keeps the
// server's idea of where the player is. PutLooseItem then adds something to click or lift. Tests
// of a gesture move the pointer first and call Forget afterwards, so that the counts cover the
// gesture alone. Timing is checked from both sides, with one look before the double-click time has
// passed and one after it.
constexpr uint8_t kWalkRequest = 0x02;
constexpr uint8_t kDoubleClick = 0x06;
constexpr uint8_t kPickUp = 0x07;
constexpr uint8_t kDrop = 0x08;
constexpr uint8_t kSingleClick = 0x09;

constexpr uint32_t kPlayer = 0x00001234;
constexpr standin::Place kMarket{1046, 1046, 0};
// Requests carry this with the high byte first, which gives the bytes 40 00 02 00 in the
// comparisons below.
constexpr Serial kLoose = 0x40000200;
constexpr Graphic kLooseGraphic = 1003;
constexpr Graphic kWall = 1002;

class GameArea : public TownScenario {
protected:
    GameArea() : TownScenario({.firstLaunchOver = false, .hosted = false}) {}

    // The walker was given the server, so it goes first, while the base class still holds the
    // server.
    ~GameArea() override { walker.reset(); }

    void EnterWorld()
    {
        ASSERT_NO_FATAL_FAILURE(EnterWorldAt(kPlayer, kMarket, Direction::East));
        // Tile and facing must match those given to EnterWorldAt, or the walker and the client
        // would disagree from the first step.
        walker.emplace(*server, kPlayer, kMarket, Direction::East);
        walker->PlacePlayer();
        client->RunFrame();
        ASSERT_EQ(pPlayerObject->position, At(kMarket));
        ASSERT_TRUE(GraphicManager::pMapGump && GraphicManager::pMapGump->visible);
    }

    // A light item one tile north of the player.
    void PutLooseItem()
    {
        // The tile data decides whether the item can be lifted: weight 1 can, whereas the wall
        // further down gets 255 and stays put.
        gItemTileData.Edit(kLooseGraphic).weight = 1;
        server->Send(standin::WorldItem(kLoose, kLooseGraphic, {kMarket.x, kMarket.y - 1, 0}));
        client->RunFrame();
        ASSERT_NE(CObjectManager::FindObject(kLoose), nullptr);
    }

    static Point PointOn(const CDrawItem* pObject)
    {
        const std::optional<Point> on = pObject ? ScreenPointOn(*pObject) : std::nullopt;
        EXPECT_TRUE(on.has_value());
        return on.value_or(Point{});
    }

    static Point Centre()
    {
        return {gGameAreaX + GraphicManager::getGameplayWindowCenterX(),
                gGameAreaY + GraphicManager::getGameplayWindowCenterY()};
    }

    static Location At(standin::Place place) { return {place.x, place.y, place.z}; }

    // Optional because it can be made only once the player is in the world, and because a test may
    // enter the world a second time.
    std::optional<standin::Walker> walker;
};

} // namespace

TEST_F(GameArea, AClickAsksForTheNameOnceTheDoubleClickTimeHasPassed)
{
    EnterWorld();
    PutLooseItem();
    const Point on = PointOn(CObjectManager::FindObject(kLoose));
    client->MoveMouse(on);
    server->Forget();

    client->Click(on);
    // The two runs bracket the double-click time: nothing after 450, the request after 550. A
    // change to that time must keep it between the two, or these numbers change with it.
    client->Run(450);
    EXPECT_EQ(server->Count(kSingleClick), 0u) << "a second press could still come";
    client->Run(100);
    ASSERT_EQ(server->Count(kSingleClick), 1u);
    EXPECT_EQ(server->Last(kSingleClick).bytes, (standin::Data{0x09, 0x40, 0x00, 0x02, 0x00}));
    // Long enough for a second request to show, if the click were sent twice.
    client->Run(1'000);
    EXPECT_EQ(server->Count(kSingleClick), 1u);
}

TEST_F(GameArea, ADoubleClickUsesAndSendsNoClick)
{
    EnterWorld();
    PutLooseItem();
    const Point on = PointOn(CObjectManager::FindObject(kLoose));
    client->MoveMouse(on);
    server->Forget();

    client->DoubleClick(on);
    // Runs well past the double-click time, so that a single click left waiting would have been
    // sent by now.
    client->Run(1'000);
    ASSERT_EQ(server->Count(kDoubleClick), 1u);
    EXPECT_EQ(server->Last(kDoubleClick).bytes, (standin::Data{0x06, 0x40, 0x00, 0x02, 0x00}));
    EXPECT_EQ(server->Count(kSingleClick), 0u);
}

// Farther than four pixels in either axis is a drag, which lifts the item from where the press was.
TEST_F(GameArea, AMoveOfFivePixelsPicksUpAndFourDoesNot)
{
    EnterWorld();
    PutLooseItem();
    const Point on = PointOn(CObjectManager::FindObject(kLoose));
    client->MoveMouse(on);
    server->Forget();

    client->LeftDown(on);
    // Exactly the limit in both axes at once. The axes are judged separately: the straight
    // distance is about 5.7 and would already be over four.
    client->MoveMouse(on + Point{4, -4});
    client->Pass();
    client->LeftUp(on + Point{4, -4});
    client->Pass();
    EXPECT_EQ(server->Count(kPickUp), 0u);
    EXPECT_FALSE(gDragInProgress);
    client->Run(1'000);
    EXPECT_EQ(server->Count(kSingleClick), 1u) << "no drag, so a click at the press point";

    client->MoveMouse(on);
    // Lets the double-click time run out, so that the next press is not taken as the second half
    // of a double click.
    client->Run(1'000);
    server->Forget();
    client->LeftDown(on);
    // One pixel over the limit in a single axis is enough.
    client->MoveMouse(on + Point{0, 5});
    client->Pass();
    client->LeftUp(on + Point{0, 5});
    client->Run(1'000);
    ASSERT_EQ(server->Count(kPickUp), 1u);
    EXPECT_EQ(server->Last(kPickUp).u32(1), kLoose);
    EXPECT_EQ(gDragItemSerial, kLoose);
    EXPECT_EQ(server->Count(kDrop), 1u) << "the release puts it down where the pointer is";
    EXPECT_EQ(server->Count(kSingleClick), 0u);
}

TEST_F(GameArea, HoldingTheRightButtonWalksTowardsThePointer)
{
    EnterWorld();
    const Point right = Centre() + Point{120, 120}; // north is up and to the right, so this is east
    client->MoveMouse(right);
    client->RightDown(right);
    ASSERT_TRUE(client->RunUntil([&] { return walker->place().x >= kMarket.x + 3; }));
    client->RightUp(right);
    // Steps already under way may still finish after the release, so the place is taken as final
    // only after this.
    client->Run(1'000);
    const standin::Place stopped = walker->place();
    EXPECT_EQ(stopped.y, kMarket.y) << "east";
    // The low three bits hold the direction. The mask drops the flag for running, so 0x82 and 0x02
    // both count as 2.
    for (const standin::Received& request : server->All(kWalkRequest))
        EXPECT_EQ(request.u8(1) & 7, Direction::East);
    client->Run(1'000);
    EXPECT_EQ(walker->place(), stopped) << "the release stops the walk";
    EXPECT_EQ(MouseManager::GetCapture(), nullptr);
}

TEST_F(GameArea, ADoubleRightClickWalksRoundAWall)
{
    // The tile data is global and must make the graphic a wall before the path is looked for, or
    // the player could walk straight through.
    gItemTileData.Edit(kWall).flags = TileFlag::Impassable;
    gItemTileData.Edit(kWall).height = 20;
    gItemTileData.Edit(kWall).weight = 255;
    EnterWorld();
    std::set<std::pair<int, int>> walls;
    // Seven pieces, from y 1043 to 1049 at x 1048, stand across the straight way from the player
    // at x 1046 to the goal at x 1050. Adding y to the serial gives each piece its own.
    for (int y = kMarket.y - 3; y <= kMarket.y + 3; ++y) {
        server->Send(standin::WorldItem(0x40000100 + y, kWall, {kMarket.x + 2, y, 0}));
        walls.insert({kMarket.x + 2, y});
    }
    client->RunFrame();

    const standin::Place goal{kMarket.x + 4, kMarket.y, 0};
    const std::optional<Point> land = ScreenPointOnLand(At(goal));
    ASSERT_TRUE(land.has_value());
    const Point on = *land;
    client->MoveMouse(on);
    // Two right clicks with no time run between them count as a double click.
    client->RightClick(on);
    client->RightClick(on);
    EXPECT_EQ(MouseManager::GetCapture(), nullptr) << "the next click may be meant for a window";
    client->RunFrame();
    ASSERT_FALSE(server->All(kWalkRequest).empty());
    const int first = server->All(kWalkRequest).front().u8(1) & 7;
    EXPECT_TRUE(first == Direction::NorthEast || first == Direction::SouthEast)
        << first << ": the path starts round one end of the wall; the second press takes no step towards the pointer";
    // Arriving is not enough: the queue must be empty too, so that no step is still waiting when
    // the positions are compared.
    ASSERT_TRUE(client->RunUntil([&] { return walker->place() == goal && gWalk.queued == 0; }, 20'000));
    EXPECT_EQ(pPlayerObject->position, At(goal));

    standin::Place place = kMarket;
    int facing = Direction::East;
    for (const standin::Received& request : server->All(kWalkRequest)) {
        const int direction = request.u8(1) & 7;
        // A request in a new direction only turns the player; the step comes with the next request
        // that way. Facing East at (1046, 1046), a first NorthEast leaves the place alone and a
        // second one moves it to (1047, 1045). Without this rule the replay would run ahead of the
        // real walk.
        if (direction == facing)
            place = standin::Step(place, direction);
        facing = direction;
        EXPECT_FALSE(walls.contains({place.x, place.y})) << place.x << ", " << place.y;
    }
    // The replayed requests must end where the walker did, which shows that the replay, and so the
    // check against the walls, followed the real route.
    EXPECT_EQ(place, goal);
    client->Run(500);
    EXPECT_FALSE(IsWalkingPath());
}

// The frame's pieces move the game area, which stays inside the main window, and everything placed relative to it
// moves along.
TEST_F(GameArea, DraggingAnEdgeMovesTheGameAreaInsideTheWindow)
{
    EnterWorld();
    ASSERT_TRUE(gTopEdgeGump && gBottomEdgeGump && gLeftEdgeGump && gRightEdgeGump);
    const Size area{GraphicManager::getGameplayWindowPixelWidth(), GraphicManager::getGameplayWindowPixelHeight()};
    EXPECT_EQ(gRightEdgeGump->screenRect().left, area.width) << "the right edge lies against the game area";
    EXPECT_EQ(gBottomEdgeGump->screenRect().top, area.height);

    // The window as large as the game area leaves no room.
    ASSERT_EQ((Size{gScreenWidth, gScreenHeight}), area);
    // One pixel inside the edge's left side and halfway down, so that the press lands on this
    // piece of the frame.
    const Point onRight = gRightEdgeGump->screenRect().corner() + Point{1, area.height / 2};
    client->Drag(onRight, onRight + Point{-50, -30});
    EXPECT_EQ((Point{gGameAreaX, gGameAreaY}), (Point{0, 0}));

    // Leaves 120 pixels of room across and 80 down, which are the farthest the game area can go in
    // the drags below.
    client->ResizeWindow({area.width + 120, area.height + 80});
    client->RunFrame();
    ASSERT_EQ((Size{gScreenWidth, gScreenHeight}), (Size{area.width + 120, area.height + 80}));
    // The first drag moved nothing, so the same point is still on the edge.
    client->Drag(onRight, onRight + Point{50, 30});
    EXPECT_EQ((Point{gGameAreaX, gGameAreaY}), (Point{50, 30}));
    EXPECT_EQ(GraphicManager::pMapGump->screenPosition(), (Point{50, 30}));
    // The left edge ends where the game area begins, so it has moved to 50 with it.
    EXPECT_EQ(gLeftEdgeGump->screenRect().right, 50);

    const Point onTop = gTopEdgeGump->screenRect().corner() + Point{area.width / 2, 1};
    // From (50, 30) this asks for (550, 530), which is held to the room of (120, 80).
    client->Drag(onTop, onTop + Point{500, 500});
    EXPECT_EQ((Point{gGameAreaX, gGameAreaY}), (Point{120, 80})) << "the right and bottom sides reach the window's";
    const Point onLeft = gLeftEdgeGump->screenRect().corner() + Point{1, area.height / 2};
    // From (120, 80) this asks for (-380, 60). Only x is out of range and becomes 0; y keeps its
    // 80 - 20 = 60, so each axis is limited by itself.
    client->Drag(onLeft, onLeft - Point{500, 20});
    EXPECT_EQ((Point{gGameAreaX, gGameAreaY}), (Point{0, 60})) << "the left side stops at the window's";

    // After the drag the edge lets go: the next click goes to the game area.
    EXPECT_EQ(MouseManager::GetCapture(), nullptr);
}

// The one game area and its frame outlive a return to the menu, hidden there, and show again on the next entry.
TEST_F(GameArea, TheGameAreaOutlivesAReturnToTheMenu)
{
    EnterWorld();
    // Weak references do not keep the gumps alive, so they show whether the return to the menu
    // destroyed them.
    const Weak<CGump> gameArea = GraphicManager::pMapGump.get();
    const Weak<CGump> edge = gTopEdgeGump.get();
    ReturnToMainMenu();
    client->Pass();
    ASSERT_TRUE(gameArea && edge);
    EXPECT_EQ(GraphicManager::pMapGump.get(), gameArea.get());
    EXPECT_FALSE(gameArea->visible);
    EXPECT_EQ(FindTopLevelGump(&CGump::IsMapGump), gameArea.get());

    // The walker belongs to the first visit. It goes before the player enters again, and
    // EnterWorld makes a new one at the starting tile.
    walker.reset();
    EnterWorld();
    EXPECT_EQ(GraphicManager::pMapGump.get(), gameArea.get());
    EXPECT_TRUE(gameArea->visible);
}

TEST_F(GameArea, TheFramedGameAreaInTheTown)
{
    EnterWorld();
    PutLooseItem();
    const Size area{GraphicManager::getGameplayWindowPixelWidth(), GraphicManager::getGameplayWindowPixelHeight()};
    client->ResizeWindow({area.width + 60, area.height + 40});
    client->RunFrame();
    const Point onBottom = gBottomEdgeGump->screenRect().corner() + Point{area.width / 2, 2};
    // Half of the spare 60 by 40, which leaves an equal margin on opposite sides for the picture.
    client->Drag(onBottom, onBottom + Point{30, 20});
    ASSERT_EQ((Point{gGameAreaX, gGameAreaY}), (Point{30, 20}));
    // The item's point is looked up after the drag, because the item moved on the screen along
    // with the game area.
    client->MoveMouse(PointOn(CObjectManager::FindObject(kLoose)));
    client->RunFrame();
    SaveScreenToGallery("game_area_framed");
}

TEST_F(GameArea, APressHeldPastTheDoubleClickTimePicksUp)
{
    EnterWorld();
    PutLooseItem();
    const Point on = PointOn(CObjectManager::FindObject(kLoose));
    client->MoveMouse(on);
    server->Forget();
    client->LeftDown(on);
    // The pointer does not move at all here, so time alone turns the press into a pick-up,
    // somewhere between 450 and 550.
    client->Run(450);
    EXPECT_EQ(server->Count(kPickUp), 0u);
    client->Run(100);
    ASSERT_EQ(server->Count(kPickUp), 1u);
    EXPECT_EQ(server->Last(kPickUp).u32(1), kLoose);
    client->LeftUp(on);
    client->Run(1'000);
    // The press was used up by the pick-up, so its release must not count as a click as well.
    EXPECT_EQ(server->Count(kSingleClick), 0u);
}

// What the world drawing highlights: a movable item under the pointer, and in war mode another mobile.
TEST_F(GameArea, ThePointerHighlightsWhatItRestsOn)
{
    EnterWorld();
    PutLooseItem();
    CDynamicObj* pItem = CObjectManager::FindObject(kLoose);
    client->MoveMouse(PointOn(pItem));
    client->Run(100);
    EXPECT_EQ(gItemUnderMouse.get(), pItem);
    EXPECT_EQ(gMobileUnderMouse.get(), nullptr);
    client->MoveMouse(PointOn(pPlayerObject));
    client->Run(100);
    EXPECT_EQ(gItemUnderMouse.get(), nullptr);
    EXPECT_EQ(gMobileUnderMouse.get(), nullptr) << "never the player";

    const Size area{GraphicManager::getGameplayWindowPixelWidth(), GraphicManager::getGameplayWindowPixelHeight()};
    client->MoveMouse(PointOn(pItem));
    client->Run(100);
    // The right edge starts at x equal to the area's width, so one more pixel is on the frame and
    // off the game area.
    client->MoveMouse({area.width + 1, area.height / 2}); // onto the right edge
    client->Run(100);
    EXPECT_EQ(gItemUnderMouse.get(), nullptr) << "the pointer has left the game area";

    // The server takes the item away while it is pointed at.
    client->MoveMouse(PointOn(pItem));
    client->Run(100);
    // Must hold before the item is removed; otherwise the null at the end would not show that the
    // removal cleared the highlight.
    ASSERT_EQ(gItemUnderMouse.get(), pItem);
    server->Send(standin::Make(0x1D).u32(kLoose));
    client->Run(100);
    EXPECT_EQ(CObjectManager::FindObject(kLoose), nullptr);
    EXPECT_EQ(gItemUnderMouse.get(), nullptr);
}
