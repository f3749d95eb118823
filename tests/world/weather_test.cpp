#include "render/stage.h"

#include "render/back_buffer.h"
#include "render/effects.h"
#include "shared/base/gumps_manager.h"
#include "shared/base/settings.h"
#include "world/weather.h"

namespace {

using namespace WeatherManager;

class Weather : public Stage {
protected:
    Weather()
    {
        for (const int gump : {6000, 6001}) {
            const std::vector<int64_t> words{3, 4, 5, 3 << 16 | 0x7FFF, 3 << 16 | 0x7FFF, 3 << 16 | 0x7FFF};
            files.Put(FILEID_GUMPART, gump, Words32(words), 3 << 16 | 3);
        }
        Open();
        startup();
    }

    ~Weather() override
    {
        shutdown();
        CGumpManager::DeleteMissileGumps();
        gFilterWeather = false;
    }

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

} // namespace
