// What shines, what is cast and what falls: the light masks, two coloured lamps, the pictures of the spell effects and
// of lightning, and the snow flake.

#include "sampledata/content/town_plan.h"
#include "sampledata/kit/contribution.h"
#include "sampledata/kit/iso.h"

#include <cmath>

namespace sample {
namespace {

using namespace town;

// By light id: a faint glow, a candle, a lamp, a campfire, and larger ones.
constexpr int kLightRadii[] = {20, 36, 84, 100, 60, 70, 90, 120};
constexpr int kBrightest = 31;

constexpr Colour kEmber = Rgb(0xE06020);
constexpr Colour kMagic = Rgb(0x60E890);

// Each mask is as bright as it can be in its middle and fades to nothing at its rim.
void AddLightMasks(DataSet& set)
{
    ByteWriter index;
    ByteWriter masks;
    for (const int radius : kLightRadii) {
        const int side = 2 * radius;
        index.u32le(static_cast<uint32_t>(masks.written().size()));
        index.u32le(static_cast<uint32_t>(side * side));
        index.u16le(static_cast<uint16_t>(side));
        index.u16le(static_cast<uint16_t>(side));
        for (int y = 0; y < side; ++y) {
            for (int x = 0; x < side; ++x) {
                const float distance = std::hypot(x + 0.5f - radius, y + 0.5f - radius) / radius;
                const float share = std::clamp(1.0f - distance, 0.0f, 1.0f);
                masks.u8(static_cast<uint8_t>(std::lround(kBrightest * std::sqrt(share))));
            }
        }
    }
    set.AddFile("lightidx.mul", ToBlob(index));
    set.AddFile("light.mul", ToBlob(masks));
}

Canvas Brazier(Colour fire)
{
    Canvas picture = ItemPicture(40);
    IsoPost(picture, {0.5f, 0.5f, 0}, 0.06f, 8, palette::kIron);
    const Point bowl = Project(picture, {0.5f, 0.5f, 8});
    picture.Ellipse({bowl.x - 9, bowl.y - 4, bowl.x + 10, bowl.y + 4}, palette::kIron);
    picture.Ellipse({bowl.x - 6, bowl.y - 16, bowl.x + 7, bowl.y}, Shade(fire, 0.8f));
    picture.Ellipse({bowl.x - 3, bowl.y - 12, bowl.x + 4, bowl.y - 2}, palette::kFlame);
    return picture;
}

// A ball of fire whose head points west, the way that a flying picture is drawn before it is turned.
Canvas Fireball(int frame)
{
    Canvas picture({30, 14});
    for (int i = 0; i < 5; ++i) {
        const int left = 6 + i * 4 + frame;
        picture.Ellipse({left, 4 + i / 2, left + 10 - i, 10 - i / 2}, Mix(kEmber, palette::kRed, i / 5.0f));
    }
    picture.Ellipse({1, 1, 13, 13}, kEmber);
    picture.Ellipse({3, 3, 10, 11}, palette::kFlame);
    picture.Set({5 + frame % 2, 6}, palette::kWhite);
    return picture;
}

// A burst that swells and fades over its pictures.
Canvas Burst(int frame, int frames, int largest, Colour outer, Colour inner)
{
    const int side = 2 * largest + 2;
    Canvas picture({side, side});
    const float growth = std::sin(3.14159f * (frame + 1) / (frames + 1));
    const int radius = std::max(2, static_cast<int>(largest * growth));
    const Point centre{side / 2, side / 2};
    for (int ray = 0; ray < 8; ++ray) {
        const float angle = ray * 3.14159f / 4 + frame * 0.3f;
        const Point tip = centre + Point{static_cast<int>(std::cos(angle) * radius * 1.2f),
                                         static_cast<int>(std::sin(angle) * radius * 1.2f)};
        picture.Line(centre, tip, outer, 2);
    }
    picture.Ellipse({centre.x - radius, centre.y - radius, centre.x + radius, centre.y + radius}, outer);
    const int core = radius * 2 / 3;
    picture.Ellipse({centre.x - core, centre.y - core, centre.x + core, centre.y + core}, inner);
    return picture;
}

// A jagged bolt from the top of the picture down to its bottom middle.
Canvas Bolt(int variant)
{
    constexpr Size kSize{60, 220};
    Canvas picture(kSize);
    Point at{kSize.width / 2 + static_cast<int>(Noise(variant, 0, 7) * 20) - 10, 0};
    for (int y = 20; y <= kSize.height; y += 20) {
        const Point next{y == kSize.height ? kSize.width / 2
                                           : kSize.width / 2 + static_cast<int>(Noise(variant, y, 7) * 40) - 20,
                         y};
        picture.Line(at, next, Rgb(0xB0C8FF), 4);
        picture.Line(at, next, palette::kWhite, 2);
        at = next;
    }
    return picture;
}

struct EffectArt {
    int first;
    const char* pName;
    int frames;
    std::function<Canvas(int)> paint;
};

void AddEffects(DataSet& set)
{
    const EffectArt kEffects[] = {
        {effect::Explosion, "explosion", 7, [](int frame) { return Burst(frame, 7, 18, kEmber, palette::kFlame); }},
        {effect::Spark, "spark", 5, [](int frame) { return Burst(frame, 5, 9, palette::kWhite, palette::kGold); }},
        {effect::Fireball, "fireball", 3, Fireball},
        {effect::Glitter, "glitter", 6, [](int frame) { return Burst(frame, 6, 12, palette::kBlue, kMagic); }},
    };
    for (const EffectArt& effect : kEffects) {
        set.AddItemInfo(effect.first, {.name = effect.pName, .weight = 0, .quality = uint8_t(effect.frames)});
        for (int frame = 0; frame < effect.frames; ++frame)
            set.AddItemArt(effect.first + frame, effect.paint(frame));
    }
    for (int variant = 0; variant < effect::LightningPictures; ++variant)
        set.AddGump(effect::FirstLightning + variant, Bolt(variant));

    set.AddItem(item::EmberBrazier, {.name = "brazier", .flags = TileFlag::ArticleA | TileFlag::LightSource},
                Brazier(kEmber));
    set.AddItem(item::MagicLantern, {.name = "magic lantern", .flags = TileFlag::ArticleA | TileFlag::LightSource},
                Brazier(kMagic));
}

constexpr int kSnowFlake = 6000;
constexpr int kSnowFlakeToo = 6001; // the weather looks for this one before it makes flakes

void AddSnowFlakes(DataSet& set)
{
    Canvas flake({3, 3});
    for (const Point at : {Point{1, 0}, Point{0, 1}, Point{1, 1}, Point{2, 1}, Point{1, 2}})
        flake.Set(at, palette::kSnow);
    for (const Point at : {Point{0, 0}, Point{2, 0}, Point{0, 2}, Point{2, 2}})
        flake.Set(at, Rgb(0xA8B8D8));
    set.AddGump(kSnowFlake, flake);
    set.AddGump(kSnowFlakeToo, flake);
}

void AddLightsAndEffects(DataSet& set)
{
    AddLightMasks(set);
    AddEffects(set);
    AddSnowFlakes(set);
}

const Contribution kLightsAndEffects("lights_effects", AddLightsAndEffects);

} // namespace
} // namespace sample
