/*
 * Drives the weather through its own functions, mostly one Update() a tick, and checks it from
 * outside: by state, level and gust strength, and by counting the gumps on the top level. The
 * weather and the gumps are global, so the fixture starts the program before a test and clears up
 * after it. Where chance matters, a scripted source replaces the random one, so that a test can
 * name the draws and count them.
 */
#include "render/stage.h"

#include "render/back_buffer.h"
#include "render/effects.h"
#include "shared/base/gumps_manager.h"
#include "shared/base/settings.h"
#include "support/headless/devices.h"
#include "world/weather.h"

#include <deque>

namespace {

using namespace WeatherManager;

class Weather : public Stage {
protected:
    Weather()
    {
        for (const int gump : {6000, 6001}) {
            // A gump of 3 by 3 pixels: the words 3, 4 and 5 say where its rows begin, counted in
            // words, and at each place stands one run, with its length 3 in the upper half and its
            // colour 0x7FFF in the lower.
            const std::vector<int64_t> words{3, 4, 5, 3 << 16 | 0x7FFF, 3 << 16 | 0x7FFF, 3 << 16 | 0x7FFF};
            files.Put(FILEID_GUMPART, gump, Words32(words), 3 << 16 | 3);
        }
        Open();
        startup();
    }

    ~Weather() override
    {
        // The scripted hook captures this fixture, so it goes before shutdown() and before the
        // object does. The filter flag is global and would carry over into the next test.
        headless::gDevices.onRandom = nullptr;
        shutdown();
        CGumpManager::DeleteMissileGumps();
        gFilterWeather = false;
    }

    // The chance comes from `script` first, then is always 1; every draw is counted.
    void ScriptChance()
    {
        headless::gDevices.onRandom = [this] {
            ++draws;
            if (script.empty())
                return 1;
            const int next = script.front();
            script.pop_front();
            return next;
        };
    }

    static int Lightnings()
    {
        int count = 0;
        for (CGump* pGump : TopLevelGumps())
            count += pGump->IsMissileGump() && static_cast<CMissileGump*>(pGump)->isLightning();
        return count;
    }

    std::deque<int> script;
    int draws = 0;

    static int Particles(bool snow)
    {
        int count = 0;
        for (CGump* pGump : TopLevelGumps()) {
            const auto* pParticle = dynamic_cast<const CWeatherParticleGump*>(pGump);
            count += pParticle && pParticle->isSnow() == snow;
        }
        return count;
    }
};

TEST_F(Weather, RainStartsWith23DropsAndSettlesOneATickToTheCount)
{
    SetWeather(kRain, 5, 10);
    EXPECT_EQ(State(), kRain);
    EXPECT_EQ(Particles(false), 23);
    // One drop goes with each tick, 23 - 18 = 5; the nineteenth update must leave those five
    // alone.
    for (int tick = 1; tick <= 18; ++tick) {
        Update();
        ASSERT_EQ(ParticleCount(), 23 - tick);
    }
    Update();
    EXPECT_EQ(Particles(false), 5);
    for (CGump* pGump : TopLevelGumps()) {
        if (dynamic_cast<CWeatherParticleGump*>(pGump)) {
            const Point at = pGump->position - Point{gGameAreaX, gGameAreaY};
            constexpr Rect kGameArea{0, 0, 640, 480};
            EXPECT_TRUE(kGameArea.contains(at)) << at.x << ", " << at.y;
        }
    }
}

TEST_F(Weather, CountsAreCappedAndAChangeOfKindAddsTheDifferenceOnly)
{
    SetWeather(kStorm, 100, 0);
    EXPECT_EQ(ParticleCount(), 70);
    SetWeather(kNone, 0, 0);
    EXPECT_EQ(State(), kNone);
    EXPECT_EQ(ParticleCount(), 0);

    SetWeather(kSnow, 10, -5);
    EXPECT_EQ(Particles(true), 10);
    // The 10 flakes count toward the 15 asked for, so 5 drops join them, while the state stays
    // with the snow. To get a new state, a test first goes through kNone or Stop().
    SetWeather(kRain, 15, 0);
    EXPECT_EQ(Particles(true), 10);
    EXPECT_EQ(Particles(false), 5);
    EXPECT_EQ(State(), kSnow);
}

TEST_F(Weather, FilteredWeatherIgnoresEveryPacket)
{
    SetWeather(kSnow, 10, -5);
    gFilterWeather = true;
    SetWeather(kNone, 0, 0);
    SetWeather(kStorm, 30, 0);
    EXPECT_EQ(State(), kSnow);
    EXPECT_EQ(Particles(true), 10);
}

TEST_F(Weather, LevelTenEndsAfterFiveCountdownsOf361Ticks)
{
    SetWeather(kStorm, 10, 0);
    // Stops one update short of 1805: four countdowns are over and the level has gone from 10 to
    // 2, two for each. The next update ends the fifth and the storm, and one more leaves no drops.
    for (int tick = 1; tick < 5 * 361; ++tick)
        Update();
    EXPECT_EQ(State(), kStorm);
    EXPECT_EQ(Level(), 2);
    Update();
    EXPECT_EQ(State(), kNone);
    Update();
    EXPECT_EQ(ParticleCount(), 0);
}

TEST_F(Weather, AParticleDeletedFromOutsideFreesItsSlotAtOnce)
{
    SetWeather(kStorm, 70, 0);
    ASSERT_EQ(ParticleCount(), 70);
    for (CGump* pGump : TopLevelGumps()) {
        if (dynamic_cast<CWeatherParticleGump*>(pGump)) {
            // The loop ends with the delete, so that it does not step on from a gump that is gone.
            delete pGump;
            break;
        }
    }
    EXPECT_EQ(ParticleCount(), 69);
    Update();
    EXPECT_EQ(ParticleCount(), 70) << "the free slot takes a new drop";
}

TEST_F(Weather, ParticlesKeepTheirPlaceInTheWorldWhenTheViewScrolls)
{
    SetWeather(kRain, 1, 0);
    CGump* pDrop = nullptr;
    for (CGump* pGump : TopLevelGumps())
        pDrop = dynamic_cast<CWeatherParticleGump*>(pGump) ? pGump : pDrop;
    ASSERT_TRUE(pDrop);
    const Point before = pDrop->position;
    ScrollParticles({5, -7});
    const Point expected = before + Point{5, -7};
    EXPECT_EQ(pDrop->position, expected);
}

TEST_F(Weather, AGustInTheSnowRisesByItsStepToItsStrengthAndFallsAfterHalfItsDuration)
{
    ScriptChance();
    SetWeather(kSnow, 1, -5);
    ASSERT_EQ(ParticleCount(), 1);
    int tick = 0;
    // With one flake a gust counts once a tick. The snow is kept falling, and the storm events held off.
    const auto runTo = [&](int until) {
        // `tick` lives outside the lambda, so `until` is a total since the test began, not a
        // number of further ticks.
        for (; tick < until; ++tick) {
            if (tick % 50 == 0)
                SetWeather(kSnow, 1, -5);
            Update();
        }
    };
    struct After {
        int ticks;
        int strength;
    };

    script = {10, 7, 0}; // a gust, of strength 7 at most, for 15000 counts
    // The strength grows by 2 every 100 ticks up to the limit drawn: 2 at 100, 6 at 300, then 7
    // instead of 8 at 400.
    for (const After after : {After{99, 0}, {100, 2}, {300, 6}, {400, 7}, {1000, 7}}) {
        runTo(after.ticks);
        ASSERT_EQ(GustStrength(), after.strength) << "after " << after.ticks;
    }
    script = {10, 9, 0}; // another draw of 10 starts it again, from nothing
    // Counted from tick 1000, half of 15000 is reached at 8500. From there 2 is lost every 100
    // ticks, 9, 7, 5, 3, 1, and the last step stops at 0.
    for (const After after :
         {After{1001, 0}, {1099, 0}, {1100, 2}, {1500, 9}, {8500, 9}, {8600, 7}, {8900, 1}, {9000, 0}, {16000, 0}}) {
        runTo(after.ticks);
        ASSERT_EQ(GustStrength(), after.strength) << "after " << after.ticks;
    }

    script = {10, 9, 0};
    runTo(16200);
    EXPECT_EQ(GustStrength(), 4);
    Stop();
    SetWeather(kRain, 2, 0);
    Update();
    EXPECT_EQ(GustStrength(), 0) << "no gust outside the snow";
}

struct StormEvent {
    int state;
    int draw;
    bool lightning;
    int moreDraws; // without lightning: the place of a sound, and the choice of a wind's
};

TEST_F(Weather, EachKindOfWeatherHasItsOwnChancesOfLightningThunderAndWind)
{
    ScriptChance();
    // The rows stand on both sides of each limit: in rain 19 still gives lightning and 20 nothing,
    // 90 nothing and 91 a sound.
    constexpr StormEvent kEvents[] = {
        {kRain, 19, true, 0},          {kRain, 20, false, 0},         {kRain, 90, false, 0},
        {kRain, 91, false, 1},         {kStorm, 49, true, 0},         {kStorm, 50, false, 0},
        {kStorm, 70, false, 0},        {kStorm, 71, false, 2},        {kStorm, 80, false, 2},
        {kStorm, 81, false, 1},        {kStormBrewing, 59, true, 0},  {kStormBrewing, 60, false, 0},
        {kStormBrewing, 70, false, 0}, {kStormBrewing, 71, false, 1}, {kSnow, 5, false, 0},
    };
    for (const StormEvent& event : kEvents) {
        Stop();
        SetWeather(event.state, 3, 0);
        ASSERT_EQ(State(), event.state);
        // SetWeather() can make draws of its own, so gumps, script and counter are set afresh just
        // before the one event under test.
        CGumpManager::DeleteMissileGumps();
        script = {event.draw};
        draws = 0;
        RandomStormEvent();
        EXPECT_EQ(Lightnings(), event.lightning ? 1 : 0) << event.state << ": " << event.draw;
        if (!event.lightning) {
            EXPECT_EQ(draws, 1 + event.moreDraws) << event.state << ": " << event.draw;
        }
    }

    // Thunder comes from a place by chance; the wind as the snow begins from none.
    Stop();
    draws = 0;
    SetWeather(kStormBrewing, 0, 0);
    EXPECT_EQ(draws, 1);
    Stop();
    draws = 0;
    SetWeather(kSnow, 0, 0);
    EXPECT_EQ(State(), kSnow);
    EXPECT_EQ(draws, 0);
}

} // namespace
