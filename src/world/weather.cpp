/*
 * Shows rain, snow and storms as small moving gumps over the game window, with lightning, thunder
 * and wind. SetWeather takes the requested kind and amount and sets the state, level and target;
 * Update then moves the particles, brings their number towards the target, fades the weather out
 * and rolls for storm events. Everything shares gWeather, whose slot array holds the live
 * particles. A particle enters its slot in AddParticle and leaves it in its own destructor, so the
 * array and the count stay in step wherever it is deleted.
 */
#include "world/weather.h"

#include "app/core/report.h"
#include "audio/sound_manager.h"
#include "platform/clock.h"
#include "render/back_buffer.h"
#include "render/colour.h"
#include "render/effects.h"
#include "render/graphic_manager.h"
#include "render/skip_draw.h"
#include "shared/base/gumps_manager.h"
#include "shared/base/settings.h"
#include "text/text_manager.h"
#include "ui/dumb_gump.h"

#include <array>

namespace {

constexpr int kMostParticles = WeatherManager::kMostParticles;
// The pictures below hold nine pixels and SetPicture indexes them by this size, so they must
// change together.
constexpr Size kParticleSize{3, 3};
constexpr int kRainStart = 23;
constexpr int kFadeTicks = 360;
constexpr int kFadeStep = 2;
constexpr int kEventTicks = 90;
constexpr int kMessageFont = 3;

constexpr int kSnowArt = 6000;
constexpr int kSnowArtNeeded = 6001;

constexpr int kThunderSound = 40;
constexpr int kLightningSound = 41;
constexpr int kSnowSound = 22;
constexpr int kWindSounds[] = {20, 21, 22};
constexpr int kStormPointY = 103;
constexpr int kStormPointX = 22;
constexpr int kStormPointSpread = 30;
constexpr int kStormLightningZ = 4;

constexpr int kGustChance = 25000;
constexpr int kGustDraw = 10;
constexpr int kGustStrengths = 10;
constexpr int kGustBaseDuration = 15000;
constexpr int kGustDurationSpread = 500;
constexpr int kGustStepTicks = 100;

// The rain drop's and the snow flake's first pictures, row by row.
constexpr std::array<Pixel, 9> kRainDrop = {421, 30, 30, 421, 30, 421, 30, 30, 421};
constexpr std::array<Pixel, 9> kSnowFlake = {30, 32767, 30, 32767, 32767, 32767, 30, 32767, 30};

// below is a divisor and must not be 0.
int Random(int below)
{
    return platform::RandomNumber() % below;
}

// strength climbs by step towards maximum, then back to 0 in the second half of duration. Both
// duration and counter are measured in calls of StepGust, not in updates.
struct Gust {
    bool active = false;
    int strength = 0;
    int maximum = 0;
    int step = 0;
    int duration = 0;
    int counter = 0;
};

// target is the number of particles Update works towards, while level is the strength that fades
// with time. count must match the number of occupied slots.
struct WeatherState {
    std::array<CWeatherParticleGump*, kMostParticles> slots{};
    int count = 0;
    uint8_t state = WeatherManager::kNone;
    int target = 0;
    int8_t level = 0;
    int fadeCounter = 0;
    int eventCounter = 0;
    Gust gust;
    int season = 0;
    int temperature = 72;
};

WeatherState gWeather;

Point GameAreaOrigin()
{
    return {gGameAreaX, gGameAreaY};
}

Point RandomSpot()
{
    // A window size of 0 is raised to 1, because Random divides by it.
    return GameAreaOrigin() + Point{Random(std::max(GraphicManager::getGameplayWindowPixelWidth(), 1)),
                                    Random(std::max(GraphicManager::getGameplayWindowPixelHeight(), 1))};
}

bool IsInGameWindow(Point at)
{
    const Point inside = at - GameAreaOrigin();
    return inside.x >= 0 && inside.y >= 0 && inside.x < GraphicManager::getGameplayWindowPixelWidth() &&
           inside.y < GraphicManager::getGameplayWindowPixelHeight();
}

std::optional<size_t> FreeSlot()
{
    for (size_t slot = 0; slot < gWeather.slots.size(); ++slot) {
        if (!gWeather.slots[slot])
            return slot;
    }
    return std::nullopt;
}

// Takes the lowest occupied slot, which need not be the oldest particle, since freed slots are
// filled again from the front.
void DeleteFirstParticle()
{
    for (CWeatherParticleGump* pParticle : gWeather.slots) {
        if (pParticle) {
            delete pParticle; // clears its slot
            return;
        }
    }
}

void DeleteAllParticles()
{
    for (CWeatherParticleGump* pParticle : gWeather.slots)
        delete pParticle;
    gWeather.slots.fill(nullptr);
    gWeather.count = 0;
}

Location StormPoint()
{
    return {kStormPointX + Random(kStormPointSpread), kStormPointY, 0};
}

void ShowMessage(const char* pText)
{
    TextManager::ShowSystemMessage(0, kMessageFont, pText);
}

void AddParticles(int count, bool snow)
{
    for (int i = 0; i < count; ++i)
        snow ? WeatherManager::AddSnowFlake() : WeatherManager::AddRainDrop();
}

// Runs once per particle, so time passes faster in dense snow: with 50 flakes, 100 steps take two
// updates. In any state but snow the gust is wiped, which keeps the strength at 0 for rain.
void StepGust()
{
    Gust& gust = gWeather.gust;
    if (gWeather.state != WeatherManager::kSnow) {
        gust = {};
        return;
    }
    // Drawn for each particle, so a gust may also start again while one blows.
    if (Random(kGustChance) == kGustDraw) {
        // The fields not named here return to 0, so a gust that restarts begins from calm again.
        gust = {.active = true,
                .maximum = Random(kGustStrengths),
                .step = 2,
                .duration = kGustBaseDuration + Random(kGustDurationSpread)};
        WeatherManager::PlayWind();
    }
    if (!gust.active)
        return;
    ++gust.counter;
    // With a maximum of 5 the strength goes 2, 4, 5, one change for every 100 steps.
    if (gust.counter % kGustStepTicks == 0)
        gust.strength = std::clamp(gust.strength + gust.step, 0, gust.maximum);
    // Taking the absolute value first keeps the step negative on every later call, where a plain
    // sign change would flip it back and forth.
    if (gust.counter > gust.duration / 2)
        gust.step = -std::abs(gust.step);
    if (gust.counter > gust.duration)
        gust = {};
}

} // namespace

// slot must be the index under which the caller then stores the object, or the destructor will not
// find itself there.
CWeatherParticleGump::CWeatherParticleGump(Point at, bool snow, size_t slot)
    : CDumbGump(at, kParticleSize), snow_(snow), slot_(slot)
{
    SetPicture(snow ? kSnowFlake : kRainDrop);
    Recycle(at);
}

// The slot is compared with this object, so the count drops only for a particle that is really
// registered.
CWeatherParticleGump::~CWeatherParticleGump()
{
    // Wherever it is deleted from, its slot is free at once.
    if (slot_ < gWeather.slots.size() && gWeather.slots[slot_] == this) {
        gWeather.slots[slot_] = nullptr;
        --gWeather.count;
    }
}

void CWeatherParticleGump::SetPicture(const std::array<Pixel, 9>& pixels)
{
    const PixelView picture = frame();
    for (int y = 0; y < kParticleSize.height; ++y) {
        for (int x = 0; x < kParticleSize.width; ++x)
            picture.row(y)[x] = ToScreenFormat(pixels[y * kParticleSize.width + x]);
    }
}

// Snow gets speeds of 2 to 5 and 40 to 79 steps of life, rain a fixed 16 and 10 to 19 steps. dx is
// a speed to the left, since Step subtracts it.
void CWeatherParticleGump::Recycle(Point at)
{
    position = at;
    if (snow_) {
        dx = 2 + Random(4);
        dy = 2 + Random(4);
        lifetime = 40 + Random(40);
    } else {
        dx = dy = 16;
        lifetime = 10 + Random(10);
    }
}

void CWeatherParticleGump::Step(int gustStrength)
{
    --lifetime;
    position.x -= dx + gustStrength;
    position.y += dy;
    // About one step in twenty slows the flake's sideways drift by 1. It never speeds up again
    // until Recycle draws a new value.
    if (snow_ && Random(10) == 0)
        dx += Random(2) == 0 ? -1 : 0;
    if (lifetime >= 1 && IsInGameWindow(position))
        return;
    // A spent particle is moved and reused rather than deleted, so the count does not change and
    // Update can walk the slots undisturbed.
    Recycle(RandomSpot());
    // From its first recycling on, a flake shows the gump art instead of the built-in picture.
    if (snow_)
        DrawGumpArt(PixelCopy, kSnowArt, {}, frame());
}

namespace WeatherManager {

void startup()
{
    ZOReport::message("WeatherManager::startup: begin.\n");
    // Empties the slots without deleting anything, so no particles may be alive at this point.
    gWeather = {};
}

void shutdown()
{
    DeleteAllParticles();
}

int ParticleCount()
{
    return gWeather.count;
}

int State()
{
    return gWeather.state;
}

int Level()
{
    return gWeather.level;
}

int GustStrength()
{
    return gWeather.gust.strength;
}

// Starts weather when there is none, and otherwise adjusts what is running. With the weather
// filter on, the call changes nothing.
void SetWeather(int type, int count, int temperature)
{
    if (gFilterWeather)
        return;
    // Each notice restarts the fade, even one about the season, so weather the server keeps
    // repeating does not die away.
    gWeather.fadeCounter = gWeather.eventCounter = 0;
    if (type == kSeasonNotice) {
        // For a season notice the count argument carries the season, and the particles are left as
        // they are.
        gWeather.season = count;
        gWeather.temperature = temperature;
        return;
    }
    count = std::min(count, kMostParticles);
    gWeather.target = count;

    if (gWeather.state == kNone) {
        switch (type) {
        case kRain:
            ShowMessage("It begins to rain.");
            gWeather.state = kRain;
            // Rain starts with 23 drops whatever was asked, and Update then adds or removes one
            // per call. A count of 30 gives 23 at once and the other 7 over the next calls, if
            // there are slots for them.
            gWeather.level = kRainStart;
            AddParticles(kRainStart, false);
            break;
        case kStorm:
            ShowMessage("A fierce storm approaches.");
            PlayThunder();
            gWeather.state = kStorm;
            gWeather.level = static_cast<int8_t>(count);
            AddParticles(count, false);
            break;
        case kSnow:
            ShowMessage("It begins to snow.");
            SoundManager::PlaySound(kSnowSound); // not placed, unlike the storm's sounds
            gWeather.state = kSnow;
            gWeather.level = static_cast<int8_t>(count);
            AddParticles(count, true);
            break;
        case kStormBrewing:
            ShowMessage("A storm is brewing.");
            PlayThunder();
            // No particles are made and level is not set. From a level of 0, the first fade in
            // Update ends this state.
            gWeather.state = kStormBrewing;
            break;
        default:
            break;
        }
        return;
    }

    // While some weather is already active, this notice only produces a single flash.
    if (type == kStormBrewing)
        return LightningStrike();
    if (type == kNone) {
        gWeather.state = kNone;
        DeleteAllParticles();
        count = 0;
    }
    // The difference is taken from level, not from the number of live particles. Going from level
    // 30 to a count of 20 deletes ten.
    if (gWeather.level < count)
        AddParticles(count - gWeather.level, type == kSnow);
    for (int extra = gWeather.level - count; extra > 0; --extra)
        DeleteFirstParticle();
    gWeather.level = static_cast<int8_t>(count);
}

void Update()
{
    // Also clears up after a fade that ended in the previous call, since the fade itself only
    // changes the state.
    if (gWeather.state == kNone) {
        DeleteAllParticles();
        return;
    }
    // One particle per call, so the change in density is gradual.
    if (gWeather.count < gWeather.target) {
        if (gWeather.state == kSnow)
            AddSnowFlake();
        else if (gWeather.state == kRain || gWeather.state == kStorm)
            AddRainDrop();
    }
    if (gWeather.state != kStormBrewing && gWeather.count > gWeather.target)
        DeleteFirstParticle();

    // The level drops by 2 on every 361st call, while the target and the particles stay until it
    // reaches 0. Rain at level 23 needs 12 drops, or 4332 calls, unless a notice restarts the
    // counter.
    if (++gWeather.fadeCounter > kFadeTicks) {
        gWeather.level = static_cast<int8_t>(gWeather.level - kFadeStep);
        if (gWeather.level <= 0) {
            gWeather.level = 0;
            gWeather.state = kNone;
        }
        gWeather.fadeCounter = 0;
    }
    if (++gWeather.eventCounter > kEventTicks) {
        RandomStormEvent();
        gWeather.eventCounter = 0;
    }

    // The gust is advanced before each particle moves, so particles in the same update may meet
    // different strengths.
    for (CWeatherParticleGump* pParticle : gWeather.slots) {
        if (!pParticle)
            continue;
        StepGust();
        pParticle->Step(gWeather.gust.strength);
    }
}

void Stop()
{
    gWeather.state = kNone;
    DeleteAllParticles();
}

// A particle pushed out of the window is not handled here; its next Step recycles it to a random
// spot.
void ScrollParticles(Point by)
{
    for (CWeatherParticleGump* pParticle : gWeather.slots) {
        if (pParticle)
            pParticle->position += by;
    }
}

namespace {

// Returns null when the slots are full or the level is above the limit. The particle is put in its
// slot and counted before it joins the gumps, so a later deletion finds it registered.
CWeatherParticleGump* AddParticle(bool snow)
{
    if (gWeather.level > kMostParticles)
        return nullptr;
    const std::optional<size_t> slot = FreeSlot();
    if (!slot)
        return nullptr;
    auto* pParticle = new CWeatherParticleGump(RandomSpot(), snow, *slot);
    gWeather.slots[*slot] = pParticle;
    ++gWeather.count;
    pParticle->AddToParent(nullptr);
    return pParticle;
}

} // namespace

void AddRainDrop()
{
    AddParticle(false);
}

void AddSnowFlake()
{
    // Without the art no flake is made. The count then stays below the target, so Update tries
    // again on each call.
    if (GetGumpArtSize(kSnowArtNeeded) == Size{})
        return;
    AddParticle(true);
}

void LightningStrike()
{
    // One draw serves both the flash and the sound, so they come from the same place.
    const Location at = StormPoint();
    StartLightningAtPoint({at.x, at.y, kStormLightningZ});
    SoundManager::PlaySoundAt(kLightningSound, at, 1.0f);
}

void PlayThunder()
{
    SoundManager::PlaySoundAt(kThunderSound, StormPoint(), 1.0f);
}

void PlayWind()
{
    const int sound = kWindSounds[Random(std::size(kWindSounds))];
    SoundManager::PlaySoundAt(sound, StormPoint(), 1.0f);
}

// One roll from 0 to 99 decides. Rain has 20 chances in 100 of lightning and 9 of thunder; a storm
// 50 of lightning, 10 of wind and 19 of thunder; a brewing storm 60 of lightning and 29 of
// thunder. The remaining rolls do nothing, and snow has no events here.
void RandomStormEvent()
{
    const int r = Random(100);
    switch (gWeather.state) {
    case kRain:
        if (r < 20)
            LightningStrike();
        else if (r > 90)
            PlayThunder();
        break;
    case kStorm:
        if (r < 50)
            LightningStrike();
        else if (r >= 71 && r <= 80)
            PlayWind();
        else if (r > 80)
            PlayThunder();
        break;
    case kStormBrewing:
        if (r < 60)
            LightningStrike();
        else if (r > 70)
            PlayThunder();
        break;
    default:
        break;
    }
}

} // namespace WeatherManager
