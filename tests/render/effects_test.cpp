/*
 * Plays graphic effects on a test stage: pictures that fly, stand on a point, cling to a mobile or
 * flash as lightning. A request creates a missile gump, and the tests then call its updates by
 * hand, so speed and lifetime are counted in updates rather than in time. While sequencing is on,
 * requests are stored in the current sequence instead and played later, each one started by the
 * end of the one before. Gumps and sequence are global state, which the fixture clears after each
 * test.
 */
#include "app/core/exit_list.h"
#include "render/back_buffer.h"
#include "render/colour.h"
#include "render/dirty_rects.h"
#include "render/draw_manager.h"
#include "render/effects.h"
#include "render/skip_draw.h"
#include "render/stage.h"
#include "shared/base/gumps_manager.h"
#include "shared/base/settings.h"
#include "world/tile_data.h"

#include <optional>

namespace {

constexpr Graphic kBolt = 2000;  // 20 x 10, its head (red) on the west end
constexpr Graphic kFlash = 2010; // three pictures
constexpr Pixel kRed = 0x7C00;
constexpr Pixel kBlue = 0x001F;

Record ArrowArt()
{
    Pixels words{0, 0, 20, 10};
    // The ten row offsets are all 0, so the ten rows share the one run that follows: skip 0, then
    // 20 pixels, 5 red and 15 blue.
    words.insert(words.end(), 10, 0);
    words.insert(words.end(), {0, 20});
    words.insert(words.end(), 5, kRed);
    words.insert(words.end(), 15, kBlue);
    words.insert(words.end(), {0, 0});
    return Words16(words);
}

class Effects : public Stage {
protected:
    Effects()
    {
        files.Put(FILEID_ART, kFirstItemArt + kBolt, ArrowArt());
        // Each picture is filled with its own number as colour, so a pixel on the screen tells
        // which one is shown.
        for (Graphic picture = kFlash; picture < kFlash + 3; ++picture)
            PutItem(picture, {8, 8}, static_cast<Pixel>(picture));
        PutItem(kExplosionArt, {8, 8}, 0x03E0);
        PutItem(kHitArt, {8, 8}, 0x03E0);
        gItemTileData.Edit(kFlash).quality = 3;
        PutBody(400, {-8, -50, 12, 6}, 0x001F);
        Open();
    }

    ~Effects() override
    {
        // The end of an effect can move a running sequence on or finish it, so the gumps go first
        // and whatever sequence is left is deleted after them. Deleting null does nothing.
        CGumpManager::DeleteMissileGumps();
        gSequencing = false;
        delete gCurrentSequence;
    }

    static std::vector<CMissileGump*> Running()
    {
        std::vector<CMissileGump*> effects;
        for (CGump* pGump : TopLevelGumps()) {
            if (pGump->IsMissileGump())
                effects.push_back(static_cast<CMissileGump*>(pGump));
        }
        return effects;
    }

    // Null for no effect and also for several, so asserting on the result checks that exactly one
    // is running.
    static CMissileGump* Only()
    {
        const std::vector<CMissileGump*> effects = Running();
        return effects.size() == 1 ? effects[0] : nullptr;
    }

    // As the window manager does on each of its updates.
    static void UpdateEffects()
    {
        // An update can end an effect and start its successor. The successor gets its first update
        // in the next round, which is why the parts of a sequence below last their full two
        // updates.
        for (CGump* pGump : TopLevelGumps()) {
            if (pGump->IsMissileGump())
                pGump->Update();
        }
    }

    // The lowest point of the tile, 43 rows below its top corner. Effects are anchored there and
    // their pictures rise above it.
    static Point ScreenPointOf(Location at) { return at.topCorner() + Point{0, 43} - ViewCorner(); }

    // At speed 10 the picture changes on each update; at speed 1 it takes ten of them.
    static EffectRequest Standing(Graphic graphic, uint8_t duration, uint8_t speed = 10)
    {
        return {
            .kind = EffectKind::Standing, .graphic = graphic, .source = kHome, .speed = speed, .duration = duration};
    }
};

TEST_F(Effects, AMissileOfSpeed0Over100PixelsEndsOnUpdate11AndExplodes)
{
    const Location target{kHome.x, kHome.y, 25}; // 100 pixels straight up
    StartGraphicEffect({.kind = EffectKind::Moving, .graphic = kBolt, .source = kHome, .target = target, .explode = 1});
    CMissileGump* pMissile = Only();
    ASSERT_TRUE(pMissile);
    // The gump is destroyed during an update, so the raw pointer may be used only while this weak
    // reference still holds.
    const Weak<CGump> missile(pMissile);
    int updates = 0;
    while (missile && updates < 20) {
        UpdateEffects();
        ++updates;
        if (missile && updates == 5) {
            // Ten pixels an update: 50 after five, 100 after ten, and update 11 finds the missile
            // at its target and ends it.
            const Point halfWay = ScreenPointOf(kHome) - Point{0, 50};
            EXPECT_EQ(pMissile->anchor(), halfWay);
        }
    }
    EXPECT_EQ(updates, 11);
    CMissileGump* pExplosion = Only();
    ASSERT_TRUE(pExplosion);
    EXPECT_EQ(pExplosion->currentGraphic(), kExplosionArt);
    EXPECT_EQ(pExplosion->form(), CMissileGump::Form::Standing);
    EXPECT_EQ(pExplosion->anchor(), ScreenPointOf(target));
    for (int update = 0; update < 13; ++update)
        UpdateEffects();
    EXPECT_TRUE(Running().empty()) << "an explosion lasts 13 updates";
}

TEST_F(Effects, AMissileToANearTargetEndsOnItsSecondUpdateAtTheLatest)
{
    // Source and target are the same point, so there is no distance to divide by and no direction
    // to fly in; the missile still has to end.
    StartGraphicEffect({.kind = EffectKind::Moving, .graphic = kBolt, .source = kHome, .target = kHome.moved({0, 0})});
    UpdateEffects();
    UpdateEffects();
    EXPECT_TRUE(Running().empty());
}

TEST_F(Effects, AFlyingPictureIsTurnedToPointAlongItsFlight)
{
    const Location east = kHome.moved({3, -3}); // straight to the right on the screen
    StartGraphicEffect({.kind = EffectKind::Moving, .graphic = kBolt, .source = kHome, .target = east, .speed = 5});
    CMissileGump* pMissile = Only();
    ASSERT_TRUE(pMissile);
    // A full turn is 256 steps and step 0 leaves the art as it is, head to the west. Flying east
    // is therefore half a turn.
    EXPECT_EQ(pMissile->angle(), 128);
    const Point anchor = pMissile->anchor();
    // The art is 20 wide, centred on the anchor, with its ten rows above it. After half a turn the
    // five red columns lie at 5 to 9, which includes 7.
    EXPECT_EQ(Seen(anchor + Point{7, -5}), kRed) << "the head leads";
    EXPECT_EQ(Seen(anchor + Point{-7, -5}), kBlue);

    CGumpManager::DeleteMissileGumps();
    StartGraphicEffect(
        {.kind = EffectKind::Moving, .graphic = kBolt, .source = kHome, .target = east, .fixedDirection = 1});
    ASSERT_TRUE(Only());
    EXPECT_EQ(Only()->angle(), 0);
    EXPECT_EQ(Seen(anchor + Point{-7, -5}), kRed) << "a fixed picture keeps its way";

    // Straight up the screen: a quarter turn, with the head at the top.
    CGumpManager::DeleteMissileGumps();
    StartGraphicEffect(
        {.kind = EffectKind::Moving, .graphic = kBolt, .source = kHome, .target = kHome.moved({-3, -3}), .speed = 5});
    ASSERT_TRUE(Only());
    // The art turns about its middle, 5 above the anchor. Upright it reaches from 15 above to 5
    // below, with the head in the top five rows.
    EXPECT_EQ(Only()->angle(), 64);
    EXPECT_EQ(Seen(anchor + Point{0, -13}), kRed) << "the head leads upwards";
    EXPECT_EQ(Seen(anchor + Point{0, -3}), kBlue);
}

TEST_F(Effects, AMissileThatFollowsAMobileReAimsAndArrivesNearIt)
{
    CMobile& target = PlaceMobile(Body::Man, kHome.moved({4, 4}));
    // A target given as a mobile makes the missile aim anew on each update, unlike a fixed point.
    // It also ends in the hit picture, although explode is set here as in the first test.
    StartGraphicEffect(
        {.kind = EffectKind::Moving, .pTarget = &target, .graphic = kBolt, .source = kHome, .speed = 0, .explode = 1});
    const Weak<CGump> missile(Only());
    ASSERT_TRUE(missile);
    const Point start = Only()->anchor();
    UpdateEffects();
    const Point first = Only()->anchor() - start;
    EXPECT_EQ(first.x, 0) << "straight down at first";
    EXPECT_NEAR(first.y, 6, 1) << "(0 + 3) x 2 pixels an update";

    // The missile keeps its place but now has a target to the right, so its next step gains in x.
    target.PlaceInWorld(kHome.moved({6, 2})); // steps off to the right
    const Point before = Only()->anchor();
    UpdateEffects();
    EXPECT_GT((Only()->anchor() - before).x, 0) << "it turns after its target";

    int updates = 0;
    while (missile && updates++ < 100)
        UpdateEffects();
    ASSERT_FALSE(missile);
    CMissileGump* pHit = Only();
    ASSERT_TRUE(pHit);
    EXPECT_EQ(pHit->currentGraphic(), kHitArt);
    // The hit stands one level above the target's feet, which is 4 pixels higher on the screen.
    EXPECT_EQ(pHit->anchor(), ScreenPointOf({target.position.x, target.position.y, target.position.z + 1}));
}

TEST_F(Effects, AFastMissileThatFollowsAMobileArrivesInsteadOfOvershooting)
{
    // A step longer than the way left has to count as an arrival. Otherwise the missile would jump
    // past, turn round and jump back without ever getting near.
    CMobile& target = PlaceMobile(Body::Man, kHome.moved({5, 5}));
    StartGraphicEffect(
        {.kind = EffectKind::Moving, .pTarget = &target, .graphic = kBolt, .source = kHome, .speed = 255});
    const Weak<CGump> missile(Only());
    UpdateEffects();
    EXPECT_FALSE(missile) << "516 pixels an update pass the target at once";
}

TEST_F(Effects, AStandingPictureStepsBouncesOrRunsBackwardsAndLivesItsDuration)
{
    struct Case {
        uint8_t reverse;
        uint8_t bounce;
        std::vector<int> pictures;
    };
    // Bouncing turns at both ends without showing an end picture twice. Running backwards still
    // begins with picture 0 and then goes to the last one.
    const Case kCases[] = {
        {0, 1, {0, 1, 2, 1, 0, 1, 2}},
        {1, 0, {0, 2, 1, 0, 2, 1, 0}},
        {0, 0, {0, 1, 2, 0, 1, 2, 0}},
    };
    for (const Case& c : kCases) {
        EffectRequest request = Standing(kFlash, 8);
        request.reverse = c.reverse;
        request.bounce = c.bounce;
        StartGraphicEffect(request);
        std::vector<int> seen;
        // Seven pictures are seen with seven updates; the eighth, after the loop, uses up the
        // duration. Each case thus ends its own effect before the next one calls Only().
        for (size_t i = 0; i < c.pictures.size(); ++i) {
            seen.push_back(Only()->currentGraphic() - kFlash);
            UpdateEffects();
        }
        EXPECT_EQ(seen, c.pictures) << int{c.reverse} << int{c.bounce};
        UpdateEffects();
        EXPECT_TRUE(Running().empty()) << "8 updates of life";
    }

    // A duration of 30 outlasts the 25 updates below, so Only() is not null in the loop. The
    // effect is still alive afterwards and has to be deleted.
    StartGraphicEffect(Standing(kFlash, 30, 1));
    std::vector<int> changes;
    for (int update = 1; update <= 25; ++update) {
        const Graphic before = Only()->currentGraphic();
        UpdateEffects();
        if (Only()->currentGraphic() != before)
            changes.push_back(update);
    }
    EXPECT_EQ(changes, (std::vector<int>{10, 20})) << "speed 1: every tenth update";

    CGumpManager::DeleteMissileGumps();
    CMobile& mobile = PlaceMobile(Body::Man, kHome.moved({1, 1}));
    EffectRequest request = Standing(kFlash, 5);
    // Both a mobile and a different point are given, to show which of them a standing effect uses.
    request.pSource = &mobile;
    request.source = kHome.moved({3, -3});
    StartGraphicEffect(request);
    ASSERT_TRUE(Only());
    EXPECT_EQ(Only()->anchor(), ScreenPointOf(request.source)) << "it stands at the point, not at the mobile";
    CGumpManager::CloseAllGumps();
    ASSERT_TRUE(Only()) << "closing all windows leaves effects alone";
    CGumpManager::ShiftMissileGumps({5, -3});
    EXPECT_EQ(Only()->anchor(), (ScreenPointOf(request.source) + Point{5, -3})) << "the view scrolled";
}

TEST_F(Effects, AClingingPictureGoesWithItsMobileAndEndsWithIt)
{
    CMobile& mobile = PlaceMobile(Body::Man, kHome.moved({1, 1}));
    StartGraphicEffect(
        {.kind = EffectKind::Clinging, .pSource = &mobile, .graphic = kFlash, .speed = 10, .duration = 5});
    std::vector<Graphic> shown;
    // Clinging effects are found through their mobile, so that they can be drawn together with it.
    ForEachAttachedEffect(mobile, [&](const AttachedEffect& effect) { shown.push_back(effect.graphic); });
    EXPECT_EQ(shown, std::vector<Graphic>{kFlash});
    EXPECT_EQ(Seen(mobile.bounds.centre() - ViewCorner()), static_cast<Pixel>(kFlash)) << "drawn over the mobile";

    CMobile& other = PlaceMobile(Body::Man, kHome.moved({3, 3}));
    // This missile has one mobile as source and the other as target. Releasing the target first
    // shows that the clinging effect survives the end of a mobile that is not its own.
    StartGraphicEffect({.kind = EffectKind::Moving, .pSource = &mobile, .pTarget = &other, .graphic = kBolt});
    EXPECT_EQ(Running().size(), 2U);
    other.Release();
    EXPECT_EQ(Running().size(), 1U) << "what flies at a mobile goes with it";
    mobile.Release();
    EXPECT_TRUE(Running().empty());

    StartGraphicEffect({.kind = EffectKind::Clinging, .graphic = kFlash, .source = kHome});
    // No effect has kind 7, and the request before it names no mobile to cling to. Both are
    // dropped without leaving a gump behind.
    StartGraphicEffect({.kind = 7, .graphic = kFlash, .source = kHome});
    EXPECT_TRUE(Running().empty()) << "clinging to no mobile, and an unknown kind";
}

TEST_F(Effects, ASequencePlaysItsEventsOneAfterTheOtherAsOftenAsItSays)
{
    // From here requests go into gCurrentSequence, so that must be set before the first of them.
    gSequencing = true;
    gCurrentSequence = new CSequence;
    StartGraphicEffect(Standing(kHitArt, 2));
    RecordSoundEvent(10, kHome); // does not wait
    StartHuedGraphicEffect(Standing(kExplosionArt, 2));
    EXPECT_TRUE(Running().empty()) << "recorded, not shown";
    // Recording has to stop before the start; otherwise the effects that the sequence starts would
    // be recorded again instead of shown.
    gSequencing = false;
    gCurrentSequence->Start(2);

    std::vector<Graphic> seen;
    for (int update = 0; update < 9; ++update) {
        const std::vector<CMissileGump*> running = Running();
        ASSERT_LE(running.size(), 1U);
        seen.push_back(running.empty() ? 0 : running[0]->currentGraphic());
        UpdateEffects();
    }
    // Two effects of 2 updates, played twice, fill 8 updates; the ninth look finds nothing. The
    // sound takes no update of its own. The sequence disposes of itself, so the test does not
    // delete it.
    EXPECT_EQ(seen, (std::vector<Graphic>{kHitArt, kHitArt, kExplosionArt, kExplosionArt, kHitArt, kHitArt,
                                          kExplosionArt, kExplosionArt, 0}));
    EXPECT_EQ(gCurrentSequence, nullptr) << "the sequence is gone";
}

TEST_F(Effects, ASequenceStartsNothingWhileTheClientShutsDownAndSkipsMobilesThatWent)
{
    CMobile& mobile = PlaceMobile(Body::Man, kHome.moved({1, 1}));
    gSequencing = true;
    gCurrentSequence = new CSequence;
    StartGraphicEffect({.kind = EffectKind::Clinging, .pSource = &mobile, .graphic = kFlash, .duration = 2});
    StartGraphicEffect(Standing(kFlash, 2));
    gSequencing = false;
    // Released after recording and before the start, so the stored event refers to a mobile that
    // is gone. The sequence passes over it and goes straight on to the standing effect.
    mobile.Release();
    gCurrentSequence->Start(1);
    ASSERT_TRUE(Only()) << "the clinging effect is skipped";
    EXPECT_EQ(Only()->form(), CMissileGump::Form::Standing);
    CGumpManager::DeleteMissileGumps();

    gSequencing = true;
    gCurrentSequence = new CSequence;
    StartGraphicEffect(Standing(kFlash, 2));
    StartGraphicEffect(Standing(kFlash, 2));
    gSequencing = false;
    gCurrentSequence->Start(1);
    {
        // Deleting the first effect would normally start the second. Within this scope the
        // sequence must end instead, and the braces close the scope before the checks.
        const TearDownScope tearingDown;
        CGumpManager::DeleteMissileGumps();
    }
    EXPECT_TRUE(Running().empty());
    EXPECT_EQ(gCurrentSequence, nullptr);
}

TEST_F(Effects, LightningIsConvertedTo565OnceByTheLightPass)
{
    CGumpManager::DeleteMissileGumps();
    const auto run = [](int64_t count, Pixel value) { return count << 16 | value; };
    // Three different channels, so that a second conversion would give another value than a single
    // one.
    const Pixel colour = PackPixel(20, 10, 5);
    for (int gump = kFirstLightningGump; gump < kFirstLightningGump + kLightningGumps; ++gump) {
        std::vector<int64_t> words;
        // A 4 x 4 gump: four row offsets counted in 32-bit words, then one word for each row. The
        // offsets start at 4 because the table itself takes words 0 to 3, and each row is one run
        // of 4 pixels.
        for (int y = 0; y < 4; ++y)
            words.push_back(4 + y);
        for (int y = 0; y < 4; ++y)
            words.push_back(run(4, colour));
        files.Put(FILEID_GUMPART, gump, Words32(words), 4 << 16 | 4);
    }
    files.Install();
    // Set after the colour is packed and the files are installed, so the art goes in as 5-5-5 and
    // has to be converted on its way to the screen.
    gUse565 = true;
    const Location aside = kHome.moved({3, -3});
    StartLightningAtPoint(aside);
    ASSERT_TRUE(Only());
    // The flash is centred on the tile's top corner and ends there, so the 4 x 4 picture begins 2
    // to the left and 4 above.
    const Point corner = aside.topCorner() - ViewCorner() - Point{2, 4};
    EXPECT_EQ(Seen(corner + Point{2, 2}), To565(colour));
    gUse565 = false;
    for (int update = 0; update < 6; ++update)
        UpdateEffects();
    EXPECT_TRUE(Running().empty()) << "a flash lasts 6 updates";
}

} // namespace

namespace {

TEST_F(Effects, AnEffectIsHuedByItsHueValueAndBlendedByItsRenderMode)
{
    const Location aside = kHome.moved({3, -3}); // clear of the player
    // Four rows above the anchor is inside the 8 x 8 picture that stands on it.
    const Point inside = ScreenPointOf(aside) - Point{0, 4};
    constexpr Pixel art = 0x03E0; // the explosion's art: pure green, 31
    // The ramp starts at 0x0100, so a lookup by green gives 0x0100 + 31, while one by the empty
    // red channel would give 0x0100.
    SetHueRamp(6, 0x0100);
    struct Case {
        uint32_t hue;
        uint32_t renderMode;
        Pixel expected;
    };
    const Case kCases[] = {
        {0, 0, art},         {0, 6, 0}, // subtracted from the black ground
        {0, 2, art},                    // added to it
        {5, 0, 0x0100 + 31},            // hue entry 5, which is hue number 6, by the green channel
        {5, 6, 0},
    };
    for (const Case& c : kCases) {
        EffectRequest request = Standing(kExplosionArt, 5);
        request.source = aside;
        request.hue = c.hue;
        request.renderMode = c.renderMode;
        StartHuedGraphicEffect(request);
        EXPECT_EQ(Seen(inside), c.expected) << c.hue << " " << c.renderMode;
        // The effect must go before the next case, whose picture would otherwise be blended over
        // this one instead of the black ground.
        CGumpManager::DeleteMissileGumps();
    }
}

} // namespace
