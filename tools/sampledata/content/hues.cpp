// "hues.mul" and "palette.mul".

#include "sampledata/kit/contribution.h"

#include <cmath>

namespace sample {
namespace {

constexpr int kHueCount = 3000;
constexpr int kGroupSize = 8;
constexpr int kLevels = 32;
constexpr int kFullLevel = 24; // that of palette::kGrey, which takes the hue's own colour

constexpr int kFirstPlain = 901;
constexpr int kFirstSkin = 1001;
constexpr int kFirstHair = 1101;
constexpr int kFirstSpare = 1201;

// Hues that the client itself gives a meaning, where the wheel's colour would not carry it. 53, the highlighted row
// of a choice list and the trader's speech, is a burnt amber that stands out from the ink and still reads on parchment.
//
// Speech is drawn over the town with a dark outline and written into the journal on parchment, a little lighter than
// the hue itself; the hues that the town speaks in are therefore mid-tones, dark enough for parchment and light enough
// beside the outline. A 16-bit text takes the hue one past its number, so each such hue has a twin.
const std::map<int, Colour> kMeaningful = {
    {1, Rgb(0x202020)},
    {53, Rgb(0x904C00)},
    {54, Rgb(0x904C00)},
    {144, Rgb(0xF08C20)},
    {368, Rgb(0x40D060)},
    {946, Rgb(0xB0B0B0)},
    {995, Rgb(0x505058)}, // the names that a click shows, and their "You see: " lines
    {1000, Rgb(0xE8E8E8)},
    // A sky blue that the residents speak in.
    {90, Rgb(0x2464A0)},
    {91, Rgb(0x2464A0)},
    // The player's first speech and emote hues.
    {690, Rgb(0x1C5A8C)},
    {691, Rgb(0x1C5A8C)},
    {549, Rgb(0x7848A0)},
    {550, Rgb(0x7848A0)},
    // The ink of the account form's fields: plain, under the pointer, and in the field being typed in.
    {847, Rgb(0x3C2410)},
    {696, Rgb(0x1C3C8C)},
    {35, Rgb(0x9C1C10)},
    // The ink of the skills window's names and values and of the spellbook's lines, on their parchment.
    {648, Rgb(0x2C2418)},
    // The light ink of labels that stand on dark ground: the shard screen's "Sort by:" and chosen shard, the chosen
    // city on the map, the looks screen's captions, the player's own name on a status bar, party lines.
    {1153, Rgb(0xF4ECD4)},
    {1154, Rgb(0xF4ECD4)},
};

// The 16-bit fields draw their text in level 1 of the entry that their hue number indexes, one past the hue of that
// number. Level 1 is all but black in every hue; the selected line of an edit list (entry 88) must read apart.
constexpr int kSelectedLineHue = 89;
constexpr int kTextLevel = 1;
constexpr Colour kSelectedLineText = Rgb(0xA81C1C);

Colour OnWheel(float degrees, float saturation, float value)
{
    const auto channel = [&](float offset) {
        const float sector = std::fmod(offset + degrees / 60, 6.0f);
        return 255 * value * (1 - saturation * std::clamp(std::min(sector, 4 - sector), 0.0f, 1.0f));
    };
    return Rgb(channel(5), channel(3), channel(1));
}

// Five shades of each of twenty colours, from blue by way of red and green; each further hundred is duller.
Colour Dye(int hue)
{
    constexpr float kDegrees[] = {235, 255, 270, 285, 305, 330, 0,   12,  26,  42,
                                  56,  80,  110, 135, 155, 175, 190, 205, 215, 225};
    const int place = hue - 2;
    const int shade = place % 5;
    const int dullness = place / 100;
    return OnWheel(kDegrees[place / 5 % 20], (0.88f - 0.11f * shade) * (1 - 0.07f * dullness),
                   std::min(0.72f + 0.14f * shade, 0.95f) * (1 - 0.04f * dullness));
}

// Eight steps from the lightest of a family to its darkest.
Colour InFamily(std::span<const uint32_t> lightest, int place, float darkest)
{
    return Shade(Rgb(lightest[place / 8 % lightest.size()]), std::lerp(1.0f, darkest, place % 8 / 7.0f));
}

Colour ColourOf(int hue)
{
    constexpr uint32_t kSkins[] = {0xF0C4A4, 0xF0B898, 0xE4B484, 0xD8A478, 0xC8906C, 0xB88058, 0x9C6C4C};
    constexpr uint32_t kHairs[] = {0x905C30, 0xE8C870, 0xC86030, 0x584438, 0xD0D0D0, 0xA88050};
    if (const auto found = kMeaningful.find(hue); found != kMeaningful.end())
        return found->second;
    if (hue < kFirstPlain)
        return Dye(hue);
    if (hue < kFirstSkin)
        return Shade(palette::kWhite, 0.3f + 0.007f * (hue - kFirstPlain));
    if (hue < kFirstHair)
        return InFamily(kSkins, hue - kFirstSkin, 0.62f);
    if (hue < kFirstSpare)
        return InFamily(kHairs, hue - kFirstHair, 0.4f);
    return Dye(2 + (hue - kFirstSpare) % 900);
}

void PutHue(ByteWriter& file, int hue)
{
    const Colour colour = ColourOf(hue);
    const auto level = [&](int i) {
        return i <= kFullLevel ? Shade(colour, 0.04f + 0.96f * i / kFullLevel)
                               : Mix(colour, palette::kWhite, 0.035f * (i - kFullLevel));
    };
    for (int i = 0; i < kLevels; ++i)
        file.u16le((hue == kSelectedLineHue && i == kTextLevel ? kSelectedLineText : level(i)).pixel());
    file.u16le(level(0).pixel());
    file.u16le(level(kLevels - 1).pixel());
    file.text("hue " + std::to_string(hue), 20);
}

void AddHues(DataSet& set)
{
    ByteWriter hues;
    for (int hue = 1; hue <= kHueCount; ++hue) {
        if (hue % kGroupSize == 1)
            hues.u32le(0);
        PutHue(hues, hue);
    }
    set.AddFile("hues.mul", ToBlob(hues));

    Blob colours; // three bits of red, three of green, two of blue
    for (int i = 0; i < 256; ++i) {
        const Colour colour = Rgb((i >> 5) * 255.0f / 7, (i >> 2 & 7) * 255.0f / 7, (i & 3) * 85.0f);
        colours.insert(colours.end(), {colour.red, colour.green, colour.blue});
    }
    set.AddFile("palette.mul", colours);

    Canvas swatches({800, 104});
    swatches.Fill(swatches.bounds(), [](Point at) { return ColourOf(1 + at.y / 8 * 100 + at.x / 8); });
    set.Show(1, swatches);
}

const Contribution kHues("hues", AddHues);

} // namespace
} // namespace sample
