/*
 * Drives status bars with simulated mouse and key input and checks their gauges, snapping, target
 * picks and renaming. The fixture supplies art of known sizes and colours, so positions and pixel
 * counts can be worked out by hand. Bars that snap together link to their neighbours on each side
 * and share a group head, and the tests follow those links while bars are dragged, closed or
 * pulled out. The targeting state and the modifier keys are global, so a test that sets them puts
 * them back.
 */
#include "ui/gump_fixture.h"

#include "net/handlers/targets.h"
#include "shared/base/gumps_manager.h"
#include "shared/base/mapgump.h"
#include "support/headless/devices.h"
#include "ui/input_control_gump.h"
#include "windows/character/status_gump.h"
#include "world/mobile.h"
#include "world/player.h"

#include <memory>

namespace {

// A snapped neighbour lies exactly this far away, so the expected positions below are sums of it:
// 200 + 143 = 343 across and 100 + 57 = 157 down.
constexpr Size kBar{143, 57};
constexpr Pixel kGaugeColour = 0x2054;

class StatusBars : public GumpFixture {
protected:
    void SetUp() override
    {
        PutArt(2050, {264, 137}, 0x2050);
        PutArt(2051, kBar, 0x2051);
        PutArt(2052, kBar, 0x2052);
        PutArt(2053, {109, 11}, 0x2053);
        PutArt(2054, {109, 11}, kGaugeColour);
        Start();
    }

    // The bars go first, while the mobiles they show still exist; the mobiles go before the base
    // fixture shuts down.
    void TearDown() override
    {
        CGumpManager::CloseAllGumps();
        mobiles.clear();
        GumpFixture::TearDown();
    }

    // The vector holds pointers, so a returned reference stays valid when later mobiles make it
    // grow. The serial comes from the count, which keeps each one distinct within a test.
    CMobile& NewMobile()
    {
        mobiles.push_back(std::make_unique<CMobile>(0x100 + static_cast<Serial>(mobiles.size()), Body::Man));
        return *mobiles.back();
    }

    // Another mobile's bar, named so that its gauges are drawn, with its corner at a point.
    CStatusGump& Bar(Point at, CMobile* pMobile = nullptr)
    {
        auto* pBar = static_cast<CStatusGump*>(NewStatusGump(pMobile ? *pMobile : NewMobile(), true));
        pBar->AddToParent(nullptr);
        pBar->position = at;
        pBar->info.name = "Rex";
        return *pBar;
    }

    // Counts gauge-coloured pixels to the right from the gauge's left end and stops at the first
    // of another colour, so it measures one unbroken fill. The redraw comes first because the
    // tests write the hits straight into the bar's info.
    static int FilledWidth(CStatusGump& bar)
    {
        bar.Redraw();
        int width = 0;
        while (bar.frame(CStatusGump::kOverlayFrame).at({34 + width, 39}) == kGaugeColour)
            ++width;
        return width;
    }

    std::vector<std::unique_ptr<CMobile>> mobiles;
};

} // namespace

TEST_F(StatusBars, TheHitsGaugeFillsItsShareOf109PixelsAndIsFullPastItsMaximum)
{
    CStatusGump& bar = Bar({10, 10});
    // The share rounds down: 50 of 100 is 54.5 of 109 pixels, so 54. Hits above the maximum stop
    // at 109, and a maximum of 0 also shows a full gauge.
    const struct {
        uint16_t hits, maxHits;
        int filled;
    } kCases[] = {{50, 100, 54}, {1, 109, 1}, {108, 109, 108}, {0, 30, 0}, {120, 100, 109}, {5, 0, 109}};
    for (const auto& c : kCases) {
        bar.info.hits = c.hits;
        bar.info.maxHits = c.maxHits;
        EXPECT_EQ(FilledWidth(bar), c.filled) << c.hits << " of " << c.maxHits;
    }
}

TEST_F(StatusBars, ANinthBarOfAnotherMobileClosesTheOldest)
{
    // Weak references turn empty when their gump is destroyed, so the closed bar can be tested
    // without touching freed memory.
    std::vector<Weak<CGump>> bars;
    for (int i = 0; i < 9; ++i)
        bars.emplace_back(&Bar({10 * i, 10}));
    EXPECT_FALSE(bars[0]) << "the first went when the ninth came";
    for (int i = 1; i < 9; ++i)
        EXPECT_TRUE(bars[i]) << i;
    EXPECT_EQ(gStatusBars.size(), 8u);
}

TEST_F(StatusBars, ABarDraggedNearAnotherSnapsFlushAndTheGroupMovesAndClosesTogether)
{
    CStatusGump& first = Bar({200, 100});
    CStatusGump& second = Bar({400, 300});
    // Dropped a little right of and below the first's right edge: it lies against that edge.
    Drag({410, 310}, {340, 115});
    EXPECT_EQ(second.position, (Point{200 + 143, 100}));
    EXPECT_EQ(first.rightBar.get(), &second);
    EXPECT_EQ(second.leftBar.get(), &first);
    EXPECT_EQ(second.groupHead.get(), &first);
    // The corners come from the bars' positions, not their outer edges: the right value is 343,
    // where the second bar starts, and not 486, where it ends.
    EXPECT_EQ(SnapGroupCorners(second), (Rect{200, 100, 343, 100}));

    // A third cannot take the first's right side, which is taken; it goes below it instead.
    CStatusGump& third = Bar({10, 400});
    // CheckSnap only answers which side would be taken. The third bar is placed by hand and never
    // linked, which is why it survives when the group closes below.
    third.position = {205, 100 + 50};
    EXPECT_EQ(third.CheckSnap(first), CStatusGump::Below);
    third.position = {200 + 130, 102};
    EXPECT_EQ(third.CheckSnap(first), CStatusGump::None) << "its right side is taken";
    EXPECT_EQ(third.CheckSnap(second), CStatusGump::None) << "and so is the second's left";
    third.position = {343 + 130, 102};
    EXPECT_EQ(third.CheckSnap(second), CStatusGump::Right);

    // Moving one moves both.
    Drag({210, 110}, {230, 130});
    EXPECT_EQ(first.position, (Point{220, 120}));
    EXPECT_EQ(second.position, (Point{363, 120}));

    const Weak<CGump> keptFirst = &first;
    const Weak<CGump> keptSecond = &second;
    // The click lands on the second bar, now at 363, 120, yet the first closes with it.
    RightClick({370, 130});
    EXPECT_FALSE(keptFirst);
    EXPECT_FALSE(keptSecond);
    EXPECT_TRUE(Weak<CGump>(&third));
}

// A bar put below the second of a row finds the one below the first beside it, so the group stays a grid.
TEST_F(StatusBars, ABarSnappedIntoTheCornerOfAGroupIsLinkedToBothItsNeighbours)
{
    CStatusGump& first = Bar({200, 100});
    CStatusGump& second = Bar({400, 300});
    Drag({410, 310}, {340, 115});
    CStatusGump& third = Bar({10, 400});
    Drag({15, 405}, {210, 155}); // to 205, 150: below the first, as the second's left side is taken
    EXPECT_EQ(third.position, (Point{200, 157}));
    EXPECT_EQ(first.bottomBar.get(), &third);

    CStatusGump& fourth = Bar({500, 380});
    // The drag moves the bar by -152, -230. It snaps to the second bar above it, and the link to
    // the third on its left has to be found as well.
    Drag({510, 390}, {358, 160}); // to 348, 150: below the second
    EXPECT_EQ(fourth.position, (Point{343, 157}));
    EXPECT_EQ(fourth.topBar.get(), &second);
    EXPECT_EQ(second.bottomBar.get(), &fourth);
    EXPECT_EQ(fourth.leftBar.get(), &third);
    EXPECT_EQ(third.rightBar.get(), &fourth);
    EXPECT_EQ(fourth.groupHead.get(), &first);
    EXPECT_EQ(SnapGroupCorners(fourth), (Rect{200, 100, 343, 157}));

    // Leaving, it is forgotten by both.
    fourth.Unsnap();
    EXPECT_FALSE(second.bottomBar);
    EXPECT_FALSE(third.rightBar);
    // The corners stay the same without the fourth bar: the second still sets the right value and
    // the third the bottom one.
    EXPECT_EQ(SnapGroupCorners(first), (Rect{200, 100, 343, 157}));
}

TEST_F(StatusBars, AnAltReleasePullsABarOutOfItsGroup)
{
    CStatusGump& first = Bar({200, 100});
    CStatusGump& second = Bar({400, 300});
    Drag({410, 310}, {340, 115});
    ASSERT_EQ(second.groupHead.get(), &first);

    // Alt must be down when the button is released, and it is cleared at once so that later input
    // is not affected.
    headless::gDevices.modifiers.alt = true;
    Drag({360, 110}, {450, 300});
    headless::gDevices.modifiers.alt = false;
    EXPECT_EQ(second.groupHead.get(), nullptr);
    // A group of one is no group: the bar left behind loses its head too, and has no corners to
    // report.
    EXPECT_EQ(first.groupHead.get(), nullptr);
    EXPECT_EQ(first.rightBar.get(), nullptr);
    EXPECT_EQ(SnapGroupCorners(first), std::nullopt);
}

namespace {

CDrawItem* gPicked = nullptr;
int gPicks = 0;

void RememberPick(CDrawItem* pTarget)
{
    gPicked = pTarget;
    ++gPicks;
}

} // namespace

// As in the game area, the pick goes to whoever asked for it; only a doubtful one is asked about first.
TEST_F(StatusBars, APressWithTheTargetCursorUpPicksTheBarsMobileForWhoeverAsked)
{
    CMobile& innocent = NewMobile();
    innocent.notoriety = Notoriety::Innocent;
    Bar({100, 100}, &innocent);
    gTargeting = true;
    gTargetCallback = RememberPick;
    gTargetFlag = TargetCursorFlag::Neutral;
    gPicks = 0;
    Click({110, 110});
    EXPECT_EQ(gPicks, 1);
    EXPECT_EQ(gPicked, &innocent);

    gTargetFlag = TargetCursorFlag::Harmful;
    // The pause keeps this press apart from the earlier one at the same point.
    Wait(600);
    Click({110, 110});
    EXPECT_EQ(gPicks, 1) << "harm to an innocent is asked about";
    EXPECT_TRUE(gTargeting) << "and the cursor stays up meanwhile";
    EXPECT_EQ(gConfirmTargetSerial, innocent.serial);
    gTargeting = false;
    gTargetCallback = nullptr;
    gTargetFlag = TargetCursorFlag::Neutral;
}

TEST_F(StatusBars, APetIsRenamedOnlyToAnAcceptableName)
{
    CStatusGump& bar = Bar({100, 100});
    bar.BeginRename();
    ASSERT_TRUE(bar.renameEntry);
    EXPECT_EQ(bar.renameEntry->text(), "Rex");
    EXPECT_EQ(bar.info.name, "") << "only the entry shows the name";
    // A second call while the entry is open must not add another frame.
    bar.BeginRename();
    EXPECT_EQ(std::ssize(bar.frames), 3);

    bar.renameEntry->SetText("Zorlan");
    bar.HandleEnter();
    ASSERT_TRUE(gModalGump) << "Unacceptable name.";
    // Deleting the message empties gModalGump, so the last check can only see a message raised by
    // the second name. The entry outlives the refusal and is used again.
    delete gModalGump.get();

    bar.renameEntry->SetText("Fang");
    bar.HandleEnter();
    EXPECT_FALSE(gModalGump);
}
