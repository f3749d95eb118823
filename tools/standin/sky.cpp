/*
 * Builds the packets for light, weather, effects and seasons, and plays a repeating day of them
 * through the server. Advance moves the clock, and Show sends the table entries whose times fall
 * in the stretch just passed. Spells follow the same clock at a fixed interval and take their
 * caster and target from the resident table. Begin resets the clock, the spell count and the
 * remembered light without sending anything.
 */
#include "standin/sky.h"

#include "sampledata/content/town_plan.h"
#include "sampledata/content/town_population.h"

#include <cstring>

namespace standin {
namespace {

namespace town = sample::town;

constexpr uint8_t kGlobalLight = 0x4F;
constexpr uint8_t kWeather = 0x65;
constexpr uint8_t kGraphicEffect = 0x70;
constexpr uint8_t kHuedGraphicEffect = 0xC0;
constexpr uint8_t kSequence = 0x7B;
constexpr uint8_t kSeasonChange = 0xBC;

constexpr uint8_t kRain = 0;
constexpr uint8_t kSnow = 2;
constexpr uint8_t kNoWeather = 0xFF;

constexpr uint32_t kSpellMilliseconds = 6000;
constexpr uint32_t kFirstResident = 0x100;

// The light level through the day: light, a dusk, the night, a dawn.
struct LightStep {
    uint32_t at;
    uint8_t level;
};
// Times count from the start of the day. The last step brings the level back to 0, so the next day
// begins with the light that Begin assumes.
constexpr LightStep kLightSteps[] = {
    {0, 0},        {20'000, 4},   {23'000, 8},  {26'000, 12}, {29'000, 16}, {32'000, 19},
    {130'000, 15}, {133'000, 11}, {136'000, 7}, {139'000, 3}, {142'000, 0},
};

struct WeatherChange {
    uint32_t at;
    uint8_t type;
    uint8_t count;
    int8_t temperature;
};
constexpr WeatherChange kWeatherChanges[] = {
    {45'000, kRain, 40, 12},
    {105'000, kNoWeather, 0, 12},
    {165'000, kSnow, 50, -5},
    {225'000, kNoWeather, 0, 0},
};

// The serial is the first resident's plus the place in the table, the order in which the town
// numbers its residents too. An unknown name gives 0, which names no mobile.
uint32_t ResidentSerial(const char* pName)
{
    for (size_t i = 0; i < std::size(town::kResidents); ++i) {
        if (std::strcmp(town::kResidents[i].pName, pName) == 0)
            return kFirstResident + static_cast<uint32_t>(i);
    }
    return 0;
}

town::Spot3 ResidentSpot(const char* pName)
{
    for (const town::Resident& resident : town::kResidents) {
        if (std::strcmp(resident.pName, pName) == 0)
            return resident.at;
    }
    return {};
}

constexpr const char* kCaster = "Brother Anselm";
constexpr const char* kMark = "Guard Osric";

} // namespace

Make GlobalLight(uint8_t level)
{
    // u8 returns a reference to the temporary, and the move builds the result from it instead of
    // copying.
    return std::move(Make(kGlobalLight).u8(level));
}

Make Weather(uint8_t type, uint8_t count, int8_t temperature)
{
    // The temperature goes as its two's complement byte: -5 is sent as 251.
    return std::move(Make(kWeather).u8(type).u8(count).u8(static_cast<uint8_t>(temperature)));
}

Make GraphicEffect(const Effect& effect)
{
    // A hue or a render mode chooses both the longer packet's id and its two extra fields at the
    // end, so the two places must use the same test. A glitter with render mode 2 and hue 0 takes
    // the longer form.
    const bool hued = effect.hue != 0 || effect.renderMode != 0;
    Make packet(hued ? kHuedGraphicEffect : kGraphicEffect);
    packet.u8(effect.kind).u32(effect.source).u32(effect.target).u16(effect.graphic);
    packet.u16(effect.sourceX).u16(effect.sourceY).u8(static_cast<uint8_t>(effect.sourceZ));
    packet.u16(effect.targetX).u16(effect.targetY).u8(static_cast<uint8_t>(effect.targetZ));
    packet.u8(effect.speed).u8(effect.duration).u8(0).u8(0).u8(0).u8(effect.explodes ? 1 : 0);
    if (hued)
        packet.u32(effect.hue).u32(effect.renderMode);
    return packet;
}

Make SequenceMarker(uint8_t marker)
{
    return std::move(Make(kSequence).u8(marker));
}

Make SeasonChange(uint8_t season)
{
    return std::move(Make(kSeasonChange).u8(season).u8(1));
}

void Sky::Begin()
{
    time_ = 0;
    spells_ = 0;
    light_ = 0;
}

// An advance should be no longer than a day, because one day at most is taken off the clock.
void Sky::Advance(uint32_t milliseconds)
{
    const uint32_t from = time_;
    time_ += milliseconds;
    Show(from, time_);
    // Casts once for each multiple of the interval that was crossed: from 5000 to 13000 the
    // quotients go from 0 to 2, so two spells are cast. The day is a whole number of intervals, so
    // the spell due at 240000 is cast before the wrap and not again after it.
    for (uint32_t spell = from / kSpellMilliseconds; spell < time_ / kSpellMilliseconds; ++spell)
        CastSpell();
    if (time_ >= kDayMilliseconds) {
        // The first Show has covered the end of the old day; this one covers the start of the new.
        // From 239000, an advance of 2000 shows up to 241000, then 0 to 1000.
        time_ -= kDayMilliseconds;
        Show(0, time_);
    }
}

// What changes in the stretch of the day [from, to).
void Sky::Show(uint32_t from, uint32_t to)
{
    for (const LightStep& step : kLightSteps) {
        // The start counts and the end does not, so a step on the border of two advances is sent
        // once. A long advance sends the steps it crosses in order: from 19000 to 27000 go levels
        // 4, 8 and 12. The new level is stored as it is sent.
        if (step.at >= from && step.at < to && step.level != light_)
            server_.Send(GlobalLight(light_ = step.level));
    }
    for (const WeatherChange& change : kWeatherChanges) {
        if (change.at >= from && change.at < to)
            server_.Send(Weather(change.type, change.count, change.temperature));
    }
}

// By turns: a fireball at the guard, a glitter about the monk, and a recorded flash and bang beside him.
void Sky::CastSpell()
{
    const uint32_t caster = ResidentSerial(kCaster);
    const town::Spot3 at = ResidentSpot(kCaster);
    // The count runs on over the day's end. A day holds 40 spells, one more than a multiple of
    // three, so the next day starts one spell further on.
    switch (spells_++ % 3) {
    case 0:
        server_.Send(GraphicEffect({.kind = 0,
                                    .source = caster,
                                    .target = ResidentSerial(kMark),
                                    .graphic = town::effect::Fireball,
                                    .sourceX = at.x,
                                    .sourceY = at.y,
                                    .sourceZ = at.z,
                                    .speed = 2,
                                    .explodes = true}));
        break;
    case 1:
        server_.Send(GraphicEffect({.kind = 3,
                                    .source = caster,
                                    .graphic = town::effect::Glitter,
                                    .sourceX = at.x,
                                    .sourceY = at.y,
                                    .sourceZ = at.z,
                                    .speed = 8,
                                    .duration = 30,
                                    .renderMode = 2}));
        break;
    default:
        // Markers 0 and 1 enclose the two effects, so both must be sent between them.
        server_.Send(SequenceMarker(0));
        server_.Send(GraphicEffect({.kind = 1, .source = caster, .sourceX = at.x, .sourceY = at.y, .sourceZ = at.z}));
        server_.Send(GraphicEffect({.kind = 2,
                                    .graphic = town::effect::Explosion,
                                    .sourceX = at.x + 2,
                                    .sourceY = at.y,
                                    .sourceZ = at.z,
                                    .speed = 10,
                                    .duration = 14}));
        server_.Send(SequenceMarker(1));
        break;
    }
}

} // namespace standin
