// The ground: land tiles, and the textures that the same ground is stretched from where it slopes, in both sizes.

#include "sampledata/content/town_plan.h"
#include "sampledata/kit/contribution.h"
#include "sampledata/kit/encoders.h"

#include <cmath>

namespace sample {
namespace {

using namespace town;

// Paints each kind of ground with a function that computes a colour from a pixel's position and a
// period. Painted runs such a function over a land tile and Texture over a square whose side is
// also the period, so tile and texture of one ground share their look. AddGround walks kLand and
// then kTextures; a land row names its texture by id, and that id needs a row in kTextures.
constexpr int kSmallTexture = 64;
constexpr int kLargeTexture = 128;

// A ground's look, as a colour at each pixel of a stretch that repeats every `period` pixels.
using Ground = Colour (*)(int x, int y, int period);

// In C++ the remainder of a negative value is negative, so the period is added before the second
// remainder: -3 with period 64 gives -3, then 61. The period must be positive.
int Wrap(int value, int period)
{
    return (value % period + period) % period;
}

// One value per pixel. Callers that divide x and y first get larger specks, since neighbouring
// pixels then ask for the same value; different seeds keep the patterns of one ground apart.
float Grain(int x, int y, int period, int seed)
{
    return Noise(Wrap(x, period), Wrap(y, period), seed);
}

float Blotches(int x, int y, int period, float scale, int seed)
{
    // Cut to a whole number, so period 64 at scale 11 gives 5 cells; the lower bound keeps it from
    // reaching 0 when the scale exceeds the period.
    const int cells = std::max(1, static_cast<int>(period / scale));
    return SmoothNoise(Wrap(x, period) / scale, Wrap(y, period) / scale, seed, cells);
}

// `blades` is the threshold for the noise, so a larger value gives denser grass. Dividing y by 3
// makes each blade one pixel wide and three tall, and the row where y % 3 is 0 is its lit top.
Colour Grassy(int x, int y, int period, Colour base, float blades)
{
    const float patch = Blotches(x, y, period, 11, 1);
    Colour colour = Shade(base, 0.88f + 0.2f * patch + 0.08f * Grain(x, y, period, 2));
    // A blade is a short dark stroke whose top is lit.
    if (Grain(x, y / 3, period, 3) < blades)
        colour = Shade(colour, y % 3 == 0 ? 1.18f : 0.78f);
    return colour;
}

Colour GrassGround(int x, int y, int period)
{
    return Grassy(x, y, period, palette::kGrass, 0.08f);
}

Colour MeadowGround(int x, int y, int period)
{
    return Grassy(x, y, period, Mix(palette::kGrass, palette::kLeaf, 0.3f), 0.06f);
}

Colour TuftsGround(int x, int y, int period)
{
    // Halving the coordinates makes each flower a 2 by 2 block, while the colour is drawn for each
    // pixel, so one flower can show both colours.
    if (Grain(x / 2, y / 2, period, 9) < 0.012f)
        return Grain(x, y, period, 10) < 0.5f ? palette::kSnow : palette::kGold; // daisies and buttercups
    return Grassy(x, y, period, palette::kGrass, 0.16f);
}

Colour LongGrassGround(int x, int y, int period)
{
    return Grassy(x, y, period, Mix(palette::kGrass, palette::kSand, 0.35f), 0.3f);
}

Colour SandGround(int x, int y, int period)
{
    // The factor 6 gives six whole waves across one period and twice as many down it. Whole
    // numbers let the ripples meet where the texture repeats.
    const float ripple = std::sin((Wrap(x, period) + 2.0f * Wrap(y, period)) * 6.2832f / period * 6);
    return Shade(palette::kSand, 0.92f + 0.04f * ripple + 0.1f * Grain(x, y, period, 4));
}

Colour DirtGround(int x, int y, int period)
{
    Colour colour = Shade(palette::kEarth, 0.82f + 0.2f * Blotches(x, y, period, 8, 5) + 0.1f * Grain(x, y, period, 6));
    if (Grain(x / 2, y / 2, period, 7) < 0.05f)
        colour = Mix(colour, palette::kStone, 0.6f); // pebbles
    return colour;
}

// Rounded stones in rows that follow the diamond's edges, with dark joints between them.
Colour CobbleGround(int x, int y, int period)
{
    constexpr int kStone = 8;
    const int u = Wrap(x + 2 * y, period);
    // 2 * y - x can be negative: at x = 40, y = 0 it is -40, which wraps to 65496 with a period of
    // 65536. The stones stay in step because 8 divides the period.
    const int v = Wrap(2 * y - x + period, period);
    const int row = v / kStone;
    // Odd rows move by half a stone, 4 pixels, so the joints are staggered. For x = 3, y = 7: u is
    // 17 and v is 11, so row is 1, shifted is 21, column is 2, and the pixel is at 5, 3 within its
    // stone.
    const int shifted = u + (row % 2) * kStone / 2;
    const int column = shifted / kStone;
    const int inU = shifted % kStone;
    const int inV = v % kStone;
    if (inU == 0 || inV == 0)
        return Shade(palette::kStone, 0.5f);
    const float tone = 0.82f + 0.25f * Noise(column, row, 11);
    // The lit edge is tested first, so a corner pixel that is on both a lit and a dark edge comes
    // out lit.
    const float lit = inU == 1 || inV == 1 ? 1.12f : inU == kStone - 1 || inV == kStone - 1 ? 0.85f : 1;
    return Shade(Mix(palette::kStone, palette::kEarth, 0.2f), tone * lit);
}

Colour RockGround(int x, int y, int period)
{
    const Colour rock = Mix(palette::kStone, palette::kEarth, 0.35f);
    // Tripling y squeezes the blotches vertically, which makes them read as flat layers. Cracks
    // follow the line where this value passes 0.5.
    const float layer = Blotches(x, y * 3, period, 14, 12);
    Colour colour = Shade(rock, 0.78f + 0.3f * layer + 0.08f * Grain(x, y, period, 13));
    if (std::abs(layer - 0.5f) < 0.02f)
        colour = Shade(rock, 0.55f); // a crack
    return colour;
}

Colour ScreeGround(int x, int y, int period)
{
    // Both draws use the same divided coordinates, so each 3 by 2 chip has a single tone.
    if (Grain(x / 3, y / 2, period, 14) < 0.2f)
        return Shade(palette::kStone, 0.95f + 0.2f * Grain(x / 3, y / 2, period, 15));
    return RockGround(x, y, period);
}

Colour WaterGround(int x, int y, int period)
{
    const float wave = std::sin((Wrap(x, period) * 2.0f + Wrap(y, period) * 4.0f) * 6.2832f / period * 2 +
                                4 * Blotches(x, y, period, 10, 16));
    Colour colour = Shade(palette::kWater, 0.95f + 0.06f * wave);
    if (wave > 0.97f)
        colour = Mix(colour, palette::kWhite, 0.45f); // glints
    return colour;
}

Colour SnowGround(int x, int y, int period)
{
    return Shade(palette::kSnow, 0.9f + 0.1f * Grain(x, y, period, 18));
}

Colour VoidGround(int x, int y, int period)
{
    return Shade(palette::kSlate, 0.35f + 0.05f * Grain(x, y, period, 17));
}

Canvas Painted(Size size, Ground ground)
{
    Canvas picture(size);
    // A period of 65536 is far wider than a tile, so the pattern does not repeat within it.
    picture.Fill(picture.bounds(), [&](Point at) { return ground(at.x, at.y, 1 << 16); });
    return picture;
}

Canvas Texture(int side, Ground ground)
{
    Canvas picture({side, side});
    picture.Fill(picture.bounds(), [&](Point at) { return ground(at.x, at.y, side); });
    return picture;
}

struct LandKind {
    int id;
    const char* pName;
    Ground ground;
    uint32_t flags = 0;
    // 0 for ground that names no texture, such as meadow or snow. Two kinds may share one, as rock
    // and scree do.
    int texture = 0;
};

const LandKind kLand[] = {
    {land::Meadow, "meadow", MeadowGround},
    {land::Grass, "grass", GrassGround, 0, texture::Grass},
    {land::GrassTufts, "grass", TuftsGround, 0, texture::Grass},
    {land::LongGrass, "long grass", LongGrassGround, 0, texture::LongGrass},
    {land::Sand, "sand", SandGround, 0, texture::Sand},
    {land::Dirt, "dirt", DirtGround, 0, texture::Dirt},
    {land::Cobbles, "cobblestones", CobbleGround},
    {land::Rock, "rock", RockGround, 0, texture::Rock},
    {land::Scree, "scree", ScreeGround, 0, texture::Rock},
    {land::Water, "water", WaterGround, TileFlag::Impassable},
    {land::Void, "void", VoidGround, TileFlag::Impassable},
    {land::WildGrass, "grass", MeadowGround},
    {land::Snow, "snow", SnowGround},
};

struct TextureKind {
    int id;
    int side;
    Ground ground;
};

const TextureKind kTextures[] = {
    {texture::Grass, kSmallTexture, GrassGround},         {texture::Sand, kSmallTexture, SandGround},
    {texture::Dirt, kSmallTexture, DirtGround},           {texture::Rock, kLargeTexture, RockGround},
    {texture::LongGrass, kLargeTexture, LongGrassGround},
};

void AddGround(DataSet& set)
{
    for (const LandKind& kind : kLand) {
        set.AddLand(kind.id, {.name = kind.pName, .flags = kind.flags, .texture = static_cast<uint16_t>(kind.texture)},
                    Painted(kLandTileSize, kind.ground));
    }
    for (const TextureKind& kind : kTextures)
        set.AddTexture(kind.id, Texture(kind.side, kind.ground));
}

const Contribution kGround("land", AddGround);

} // namespace
} // namespace sample
