/*
 * Checks the small hit bars shown for a target and for an attack target: how far they fill, their
 * hue and when they close. Each kind has its own global pointer, which turns empty when its bar
 * goes. Hits arrive by serial through SetTargetGumpHits, and the fill is measured by comparing the
 * drawn bar with an empty one.
 */
#include "ui/gump_fixture.h"

#include "shared/base/gumps_manager.h"
#include "shared/base/hue.h"
#include "windows/character/target_gump.h"
#include "world/dynamic_obj.h"
#include "world/mobile.h"

namespace {

class TargetBars : public GumpFixture {
protected:
    // The bar takes a hue, so the table is needed.
    void SetUp() override
    {
        StartOnSampleData();
        HueManager::startup();
    }

    void TearDown() override
    {
        CGumpManager::CloseAllGumps();
        GumpFixture::TearDown();
    }

    // The pixels along the middle row that differ from those of an empty bar.
    static int Filled(CTargetGump& bar)
    {
        // The pixels are read before any redraw here, so they show what the bar itself last drew.
        std::vector<Pixel> shown;
        for (int x = 0; x < 34; ++x)
            shown.push_back(bar.frame().at({x, 4}));
        const int hits = std::exchange(bar.hits, 0);
        // The maximum is 1 and not 0, because a maximum of 0 draws a full bar.
        const int maxHits = std::exchange(bar.maxHits, 1);
        bar.Redraw();
        int filled = 0;
        for (int x = 0; x < 34; ++x)
            filled += bar.frame().at({x, 4}) != shown[x];
        bar.hits = hits;
        bar.maxHits = maxHits;
        bar.Redraw();
        return filled;
    }
};

} // namespace

TEST_F(TargetBars, ANewBarIsFullUntilTheHitsComeAndIsFullPastItsMaximum)
{
    CMobile mobile(0x100, Body::Man);
    OpenTargetGump(mobile);
    ASSERT_TRUE(gTargetGump);
    EXPECT_EQ(gLastTargetSerial, 0x100u);
    EXPECT_EQ(Filled(*gTargetGump), 34);
    // The fill rounds down over 34 pixels: 1 of 3 is 11.33, so 11.
    const struct {
        int hits, maxHits, filled;
    } kCases[] = {{17, 34, 17}, {1, 3, 11}, {0, 10, 0}, {40, 34, 34}, {3, 0, 34}};
    for (const auto& c : kCases) {
        SetTargetGumpHits(0x100, c.hits, c.maxHits);
        EXPECT_EQ(Filled(*gTargetGump), c.filled) << c.hits << " of " << c.maxHits;
    }

    // The last case left the bar full, so this pixel lies in the filled part.
    const Pixel healthy = gTargetGump->frame().at({2, 4});
    mobile.statusFlags = StatusFlag::Poisoned;
    gTargetGump->Redraw();
    EXPECT_NE(gTargetGump->frame().at({2, 4}), healthy) << "a poisoned mobile's bar has a hue of its own";
}

TEST_F(TargetBars, EachKindHasOneBarWhichGoesWithItsMobile)
{
    // Allocated on the heap because the test deletes it while its bar is open.
    auto* pFirst = new CMobile(0x100, Body::Man);
    CMobile second(0x101, Body::Man);
    OpenTargetGump(*pFirst);
    OpenAttackTargetGump(*pFirst);
    const Weak<CTargetGump> old = gTargetGump.get();
    OpenTargetGump(second);
    EXPECT_FALSE(old) << "a new target replaces the old bar";
    EXPECT_EQ(gTargetGumps.size(), 2u);

    delete pFirst;
    // The bar of a deleted mobile is checked after an update of the gumps.
    CGumpManager::Update();
    EXPECT_FALSE(gAttackTargetGump) << "its mobile is gone";
    EXPECT_TRUE(gTargetGump);
    CloseTargetGump(1);
    EXPECT_FALSE(gTargetGump);
}
