/*
 * Tests the container window from two sides: what a drop sends to the server, and what the window
 * draws and finds under a point. A test packs items into a container, opens its window through
 * CGumpManager, then calls the window's handlers directly and compares packets, pixels or the
 * objects left. The art is 20 by 20 blocks of one colour, so a point tells which item was drawn
 * there. Picture sizes and item areas follow from the graphics that ItemWindows sets up.
 */
#include "windows/items/item_windows_fixture.h"

#include "app/core/strings.h"
#include "audio/sound_manager.h"
#include "render/skip_draw.h"
#include "shared/base/gumps_manager.h"
#include "shared/base/settings.h"
#include "support/headless/devices.h"
#include "windows/items/container_gump.h"
#include "world/container.h"
#include "world/corpse.h"
#include "world/tile_data.h"

namespace {

class ContainerWindow : public ItemWindows {
protected:
    CContainerGump& Open(Serial container = kBackpackSerial, GumpArt picture = 60)
    {
        // OpenGump returns the base type, so the kind is checked before the cast below.
        CGump* pWindow = CGumpManager::OpenGump(CObjectManager::FindObject(container), picture, nullptr, true);
        EXPECT_TRUE(pWindow && pWindow->IsContainerGump());
        return *static_cast<CContainerGump*>(pWindow);
    }

    static std::string DropHex(Serial item, Point at, Serial container)
    {
        // Builds the drop packet as hex text: item, x, y, a zero byte, then the container. Item 9
        // at 90, 90 in the backpack is "08 40000009 005A 005A 00 40000032".
        return Format("08 %08X %04X %04X 00 %08X", item, at.x, at.y, container);
    }
};

} // namespace

TEST_F(ContainerWindow, ADropIsPlacedWithinTheItemAreaOfTheBagsGraphic)
{
    CContainerGump& window = Open();
    Hold(Item(9), kPebble);
    struct Case {
        Point at;
        Size picture;
        Point placed;
    };
    // The area of graphic 3701 runs from 44, 65 to 186, 159.
    const Case kCases[] = {
        {{185, 158}, {20, 20}, {166, 139}}, // the far corner: the picture ends at the area's edge
        {{100, 100}, {20, 20}, {90, 90}},   // centred on the pointer
        {{0, 0}, {20, 20}, {44, 65}},
        {{100, 100}, {200, 120}, {44, 65}}, // larger than the area: at its left and top edges
        {{101, 101}, {21, 21}, {91, 91}},   // halves round down
    };
    // One Hold serves all rows, and Sent() is read in each pass so that a row is compared with its
    // own packet alone.
    for (const Case& c : kCases) {
        EXPECT_TRUE(window.DropHeldItem(c.at, c.picture));
        EXPECT_EQ(Sent(), HexPackets({DropHex(Item(9), c.placed, kBackpackSerial).c_str()})) << c.at.x << "," << c.at.y;
    }
}

TEST_F(ContainerWindow, ABagTakesWhatFitsItsAreaAndAPileWhatMatchesIt)
{
    Pack(Item(20), kPouch, kBackpackSerial, {60, 80});
    Pack(Item(21), kCoins, kBackpackSerial, {120, 100}, 5);
    CContainerGump& window = Open();

    Hold(Item(9), kPebble);
    // The pouch covers 60, 80 to 80, 100, so this point is on it. A drop into a bag that is seen
    // only as an item has no place of its own, which the packet shows as FFFF for both
    // coordinates.
    EXPECT_TRUE(window.DropHeldItem({65, 85}, {20, 20}));
    EXPECT_EQ(Sent(), HexPackets({DropHex(Item(9), {0xFFFF, 0xFFFF}, Item(20)).c_str()}));
    // One pixel too wide is refused outright: the drop does not fall through to the backpack
    // behind the pouch.
    EXPECT_FALSE(window.DropHeldItem({65, 85}, {109, 20})) << "the pouch's area is 108 wide";
    EXPECT_TRUE(Sent().empty());

    Hold(Item(9), kCoins, 3);
    // Same graphic and same hue: the pile becomes the container in the packet, and the position is
    // the pile's own, not the pointer's.
    EXPECT_TRUE(window.DropHeldItem({125, 105}, {25, 25}));
    EXPECT_EQ(Sent(), HexPackets({DropHex(Item(9), {120, 100}, Item(21)).c_str()}));
    Hold(Item(9), kCoins, 3, 33);
    // The hue 33 differs from the pile's, so the coins go into the backpack beside it, centred on
    // the pointer: 125 - 12 = 113 and 105 - 12 = 93.
    EXPECT_TRUE(window.DropHeldItem({125, 105}, {25, 25}));
    EXPECT_EQ(Sent(), HexPackets({DropHex(Item(9), {113, 93}, kBackpackSerial).c_str()})) << "another hue";
}

TEST_F(ContainerWindow, TheFirstItemOfTheListIsOnTopAndHairIsNeverShown)
{
    Pack(Item(10), kPebble, kBackpackSerial, {50, 70});
    Pack(Item(11), kPebble, kBackpackSerial, {60, 80});
    Pack(Item(12), kHair, kBackpackSerial, {100, 100});
    CContainerGump& window = Open();
    Serial first = 0; // of the two pebbles
    // The test reads the order from the list instead of assuming that packing order is list order.
    for (const CDynamicObj* pItem : FindContainer(kBackpackSerial)->contents) {
        if (first == 0 && pItem->graphic() == kPebble)
            first = pItem->serial;
    }
    ASSERT_NE(first, 0u);
    EXPECT_EQ(window.GetItemAt({65, 85})->serial, first) << "where the two overlap";
    // Only item 10 covers this point, as item 11 starts at 60, 80. It shows that the lower pebble
    // can still be picked where it is not overlapped.
    EXPECT_EQ(window.GetItemAt({52, 72})->serial, Item(10));
    EXPECT_EQ(window.GetItemAt({105, 105}), nullptr) << "hair";
    EXPECT_EQ(window.frame().at({105, 105}), 0x1111) << "the picture shows where the hair lies";
    EXPECT_EQ(window.frame().at({65, 85}), kItemColour);
}

TEST_F(ContainerWindow, TheRedrawnAreaOfADoubledStackTakesInItsCopy)
{
    CDynamicObj* pCoins = Pack(Item(21), kCoins, kBackpackSerial, {100, 100}, 5);
    CContainerGump& window = Open();
    // The first copy ends before 120, so a coin pixel at 122 can come from the second copy only.
    EXPECT_EQ(window.frame().at({122, 122}), kCoinColour) << "the copy, 5 right and 5 down";
    EXPECT_EQ(window.GetItemAt({122, 122}), pCoins);

    // Blanking the frame first means that any colour found afterwards was drawn by RedrawItem. Its
    // area is 25 by 25 from 100, 100, so 126 stays 0.
    FillPixels(window.frames[0].view(), window.bounds(), 0);
    window.RedrawItem(*pCoins);
    EXPECT_EQ(window.frame().at({122, 122}), kCoinColour);
    EXPECT_EQ(window.frame().at({126, 126}), 0) << "outside the item's area";
}

TEST_F(ContainerWindow, ClosingLetsGoOfTheContentsExceptACorpses)
{
    Pack(Item(10), kPebble, kBackpackSerial, {50, 70});
    CContainerGump& window = Open();
    // The release of the right button closes the window, and the reference is not used after it.
    window.HandleRButtonUp({10, 10});
    EXPECT_FALSE(FindContainer(kBackpackSerial)->containerGump);
    EXPECT_FALSE(CObjectManager::FindObject(Item(10)));
    EXPECT_TRUE(FindContainer(kBackpackSerial)) << "the backpack itself stays";

    constexpr Graphic kCorpse = 8198;
    gItemTileData.Edit(kCorpse).flags = TileFlag::Container;
    Drop(Item(30), kCorpse, {101, 101, 0}, 400);
    Pack(Item(31), kPebble, Item(30), {50, 70});
    // A corpse is a container too, but its contents outlive its window, unlike the pebble in the
    // backpack above.
    Open(Item(30), 9).HandleRButtonUp({10, 10});
    EXPECT_TRUE(CObjectManager::FindObject(Item(31)));
}

TEST_F(ContainerWindow, TheBackpackFoldsToItsIconAndADoubleClickOpensItAgain)
{
    CContainerGump& window = Open();
    ASSERT_EQ(window.frames.size(), 2u);
    EXPECT_EQ(window.frames[1].size(), (Size{40, 40}));
    // The point lies on a child of the window, the button that folds it. The button takes its
    // clicks in its own coordinates.
    CGump* pButton = window.GetGumpAt({110, 170});
    ASSERT_NE(pButton, &window);
    pButton->HandleLButtonDown({1, 1});
    pButton->HandleLButtonUp({1, 1});
    EXPECT_TRUE(window.minimised);
    // Two presses and releases with no wait between them count as a double click, which unfolds
    // the icon.
    window.HandleLButtonDown({20, 20});
    window.HandleLButtonUp({20, 20});
    window.HandleLButtonDown({20, 20});
    window.HandleLButtonUp({20, 20});
    EXPECT_FALSE(window.minimised);
}

TEST_F(ContainerWindow, TheBackpackSoundsAsItOpensAndAsItCloses)
{
    files.Put(FILEID_SOUND, 72, SteadySound(1000)).Put(FILEID_SOUND, 88, SteadySound(3000));
    // As in SetUp, the files are put before GoTo and the backpack is worn after it.
    GoTo(kHome);
    Wear(kBackpackSerial, kBackpack, *pPlayerObject, Layer::Backpack);
    headless::gDevices.soundDevice = true;
    SoundManager::CSoundManager();
    SoundManager::InitDirectSound();
    const auto level = [] { return headless::PlaySound(16)[30]; };

    CContainerGump& window = Open();
    EXPECT_EQ(level(), 1000) << "the opening sound";
    window.HandleRButtonUp({10, 10});
    // The opening sound is 20000 samples long and still playing, so the mixed level is the sum,
    // 4000.
    EXPECT_EQ(level(), 1000 + 3000) << "the closing sound, over what is left of the first";
    // ItemWindows::TearDown does not stop the sound, so the test does.
    SoundManager::shutdown();
}

TEST_F(ContainerWindow, OnAFiveSixFiveScreenThePictureAndItsItemsAreWidenedOnce)
{
    gUse565 = true;
    Pack(Item(10), kPebble, kBackpackSerial, {50, 70});
    const CContainerGump& window = Open();
    // Set before the window opens, the flag makes five bits of green into six by moving red and
    // green up one bit. 0x1111 becomes 0x2211; widened a second time it would be 0x4411.
    EXPECT_EQ(window.frame().at({60, 80}), 0xF800) << "the pebble, 0x7C00 in five bits a colour";
    EXPECT_EQ(window.frame().at({10, 10}), 0x2211) << "the picture, 0x1111";
}
