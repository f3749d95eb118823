#include "render/lights.h"

#include "app/core/byte_reader.h"
#include "app/core/report.h"
#include "app/files/data_paths.h"
#include "app/files/mapped_file.h"
#include "render/back_buffer.h"
#include "render/colour.h"
#include "render/dirty_rects.h"
#include "render/draw_manager.h"
#include "render/light_colours.h"
#include "shared/base/settings.h"
#include "world/mobile.h"
#include "world/player.h"
#include "world/tile_data.h"

#include <algorithm>
#include <array>
#include <optional>
#include <vector>

namespace {

constexpr const char* kIndexName = "lightidx.mul";
constexpr const char* kMaskName = "light.mul";
constexpr size_t kIndexEntrySize = 12;

// Under DarkNights a deep night goes no darker than this.
constexpr int kDarkNightsDepth = 24;
constexpr int kDarkNightsFrom = 12;
constexpr int kDarkNightsSquareLimit = 16;

// A light source only shows when nothing taller than this stands in front of it.
constexpr int kBlockingHeight = 4;

constexpr Size kBlock{64, 48};

struct LightFiles {
    std::optional<CMMF> index;
    std::optional<CMMF> masks;
    Bytes indexBase;
    Bytes maskBase;
};

LightFiles gLightFiles;

// A file that cannot be mapped is told of by the mapping, and leaves the world without lights.
Bytes MapLightFile(const char* pName, std::optional<CMMF>& file)
{
    file.emplace(CApp::get_HDpath(pName));
    return file->Open();
}

// A light shown on the screen: where its mask lies, in game-area pixels, and how it colours.
struct PlacedLight {
    Rect rect;
    LightMask mask;
    const LightenTable* pLighten;
    bool even;                      // it lightens all three channels alike
    std::array<bool, 3> lightens{}; // red, green, blue: the channels that it changes at all
};

bool IsBlockingLight(const CDrawItem& item, int holderZ)
{
    if (item.position.z <= holderZ + kBlockingHeight || item.IsMobile() || item.IsBigMobComponent() || item.IsHidden())
        return false;
    return item.IsLand() || (item.IsObj() && !(item.GetTileFlags() & TileFlag::Transparent));
}

bool IsLightShown(const CObj& holder)
{
    if (!holder.inDrawList || holder.IsHidden())
        return false;
    const Point front = holder.position.tile() + Point{1, 1};
    for (const CDrawItem* pItem = DrawMapThingie::CellOf(front); pItem; pItem = pItem->nextDraw) {
        if (pItem->position.tile() == front && IsBlockingLight(*pItem, holder.position.z))
            return false;
    }
    return true;
}

// The light's own number, which for one worn or carried is its tile data's. Some lights always take the same mask
// in colour.
int LightIdOf(const CObj& source, const CObj& holder, bool coloured)
{
    if (coloured && HasFixedLightId(source.graphic()))
        return kFixedLightId;
    return &holder == &source ? source.facing : source.GetLightId();
}

// In game-area pixels.
Point LightCentre(const CObj& holder)
{
    const Location& at = holder.position;
    if (const CMobile* pMobile = AsMobile(&holder)) {
        const Point step = pMobile->GetStepOffset();
        return {kHalfTile * at.column() + 1 + step.x - gViewLeft,
                kHalfTile * at.row() - kPixelsPerZ * pMobile->drawnZ + 20 + step.y - gViewTop};
    }
    return {kHalfTile * at.column() - gViewLeft, kHalfTile * at.row() - kPixelsPerZ * at.z + 43 - gViewTop};
}

Rect LightRect(const CObj& holder, Size mask)
{
    const Point centre = LightCentre(holder);
    return Rect::At({centre.x - mask.width / 2, centre.y - mask.height / 2 - kHalfTile}, mask);
}

void GatherLights(bool coloured, std::vector<PlacedLight>& lights)
{
    lights.clear();
    for (const CObj* pSource : gLightList) {
        const CObj& holder = pSource->Outermost();
        if (!IsLightShown(holder))
            continue;
        const std::optional<LightMask> mask = GetLightMask(LightIdOf(*pSource, holder, coloured));
        if (!mask)
            continue;
        const LightenTable& lighten = LightenTableOf(pSource->graphic());
        PlacedLight& light = lights.emplace_back(PlacedLight{LightRect(holder, mask->size), *mask, &lighten,
                                                             lighten[0] == lighten[1] && lighten[1] == lighten[2]});
        for (int channel = 0; channel < 3; ++channel)
            light.lightens[channel] =
                std::any_of(lighten[channel].begin(), lighten[channel].end(), [](int8_t by) { return by != 0; });
    }
}

Pixel WriteScaled(int red, int green, int blue)
{
    if (gUse565)
        return static_cast<Pixel>(red << 11 | green << 6 | blue);
    return PackPixel(red, green, blue);
}

// A channel's darkness at each pixel of a block, row by row.
using ChannelDarkness = std::array<uint8_t, kBlock.width * kBlock.height>;

// Each channel is scaled by its own darkness.
void ShadeBlockColoured(const Rect& block, const std::array<ChannelDarkness, 3>& darkness)
{
    const auto& scale = kShadeTables.byDarkness;
    size_t index = 0;
    for (int y = block.top; y < block.bottom; ++y) {
        Pixel* pPixel = gBackBuffer.row(y) + block.left;
        for (int x = block.left; x < block.right; ++x, ++pPixel, ++index) {
            *pPixel =
                WriteScaled(scale[darkness[0][index]][RedOf(*pPixel)], scale[darkness[1][index]][GreenOf(*pPixel)],
                            scale[darkness[2][index]][BlueOf(*pPixel)]);
        }
    }
}

// All three channels by one darkness.
void ShadeBlock(const Rect& block, const uint8_t* pDarkness)
{
    for (int y = block.top; y < block.bottom; ++y) {
        Pixel* pPixel = gBackBuffer.row(y) + block.left;
        for (int x = block.left; x < block.right; ++x, ++pPixel, ++pDarkness) {
            const Pixel shaded = ShadePixel(*pPixel, *pDarkness);
            *pPixel = gUse565 ? To565(shaded) : shaded;
        }
    }
}

void ShadeBlockEvenly(const Rect& block, int level)
{
    for (int y = block.top; y < block.bottom; ++y) {
        Pixel* pPixel = gBackBuffer.row(y) + block.left;
        for (int x = block.left; x < block.right; ++x, ++pPixel) {
            const Pixel shaded = ShadePixel(*pPixel, level);
            *pPixel = gUse565 ? To565(shaded) : shaded;
        }
    }
}

// Calls `apply(buffer index, mask value)` for every pixel of the block that the light covers.
template <class Apply>
void ForEachLitPixel(const PlacedLight& light, const Rect& block, Apply apply)
{
    if (!light.rect.overlaps(block))
        return;
    const Rect lit = light.rect.clipped(block);
    for (int y = lit.top; y < lit.bottom; ++y) {
        const size_t maskRow = static_cast<size_t>(y - light.rect.top) * light.mask.size.width;
        const int bufferRow = (y - block.top) * block.width();
        for (int x = lit.left; x < lit.right; ++x) {
            const auto value = static_cast<int8_t>(light.mask.values[maskRow + (x - light.rect.left)]);
            apply(bufferRow + x - block.left, value);
        }
    }
}

template <class PaintBlock>
void ForEachBlock(const Rect& area, PaintBlock paint)
{
    for (int top = area.top; top < area.bottom; top += kBlock.height) {
        for (int left = area.left; left < area.right; left += kBlock.width)
            paint(Rect::At({left, top}, kBlock).clipped(area));
    }
}

std::vector<PlacedLight> gPlacedLights; // kept only for its room

} // namespace

void thelightthingie::startup()
{
    ZOReport::trace("thelightthingie::startup:\n");
    gLightFiles.indexBase = MapLightFile(kIndexName, gLightFiles.index);
    gLightFiles.maskBase = MapLightFile(kMaskName, gLightFiles.masks);
}

void thelightthingie::shutdown()
{
    ZOReport::trace("thelightthingie::shutdown:\n");
    gLightFiles.indexBase = gLightFiles.maskBase = {};
    gLightFiles.index.reset();
    gLightFiles.masks.reset();
}

std::optional<LightMask> GetLightMask(int lightId)
{
    if (lightId < 0 || lightId >= kLightIdCount)
        return std::nullopt;
    ByteReader entry(Slice(gLightFiles.indexBase, static_cast<int64_t>(lightId) * kIndexEntrySize, kIndexEntrySize));
    const uint32_t offset = entry.u32le();
    entry.u32le(); // the length, which width and height say again
    const Size size{entry.u16le(), entry.u16le()};
    const int64_t area = int64_t{size.width} * size.height;
    if (entry.overran() || area == 0)
        return std::nullopt;
    const Bytes values = Slice(gLightFiles.maskBase, offset, area);
    if (std::ssize(values) != area)
        return std::nullopt;
    return LightMask{values, size};
}

int DarknessLevel()
{
    if (IsPlayerGhost())
        return 0;
    const int n = gGlobalLightLevel - gPersonalLightLevel;
    if (n <= 0)
        return 0;
    if (gDarkNights && gGlobalLightLevel > kDarkNightsFrom) {
        const int square = n * (n >> 1);
        return square > kDarkNightsSquareLimit ? kDarkNightsDepth : square;
    }
    return std::min(n, kChannelMax);
}

namespace {

// Where every light that falls on the block lightens evenly, one darkness a pixel is enough.
void DrawBlockEvenly(const Rect& block, int level, bool coloured)
{
    std::array<uint8_t, kBlock.width * kBlock.height> darkness;
    std::fill_n(darkness.begin(), static_cast<size_t>(block.width()) * block.height(), uint8_t(level));
    for (const PlacedLight& light : gPlacedLights) {
        const auto& lighten = (*light.pLighten)[0];
        ForEachLitPixel(light, block, [&](int index, int value) {
            const int by = coloured ? lighten[static_cast<uint8_t>(value)] : value;
            darkness[index] = static_cast<uint8_t>(std::clamp(darkness[index] - by, 0, kChannelMax));
        });
    }
    ShadeBlock(block, darkness.data());
}

// A channel at a time, and only the channels that a light changes.
void DrawBlockColoured(const Rect& block, int level)
{
    std::array<ChannelDarkness, 3> darkness;
    const auto pixels = static_cast<size_t>(block.width()) * block.height();
    for (ChannelDarkness& channel : darkness)
        std::fill_n(channel.begin(), pixels, uint8_t(level));
    for (const PlacedLight& light : gPlacedLights) {
        for (int channel = 0; channel < 3; ++channel) {
            if (!light.lightens[channel])
                continue;
            const auto& lighten = (*light.pLighten)[channel];
            ChannelDarkness& dark = darkness[channel];
            ForEachLitPixel(light, block, [&](int index, int value) {
                dark[index] = static_cast<uint8_t>(
                    std::clamp(dark[index] - lighten[static_cast<uint8_t>(value)], 0, kChannelMax));
            });
        }
    }
    ShadeBlockColoured(block, darkness);
}

void DrawLightPass(const Rect& area, bool coloured)
{
    const int level = DarknessLevel();
    GatherLights(coloured, gPlacedLights);
    ForEachBlock(area, [&](const Rect& block) {
        bool lit = false;
        bool even = true;
        for (const PlacedLight& light : gPlacedLights) {
            if (light.rect.overlaps(block)) {
                lit = true;
                even = even && light.even;
            }
        }
        // A block that no light touches is darkened evenly, and in daylight stays as it is unless it is converted.
        if (!lit) {
            if (level != 0 || gUse565)
                ShadeBlockEvenly(block, level);
        } else if (!coloured || even) {
            DrawBlockEvenly(block, level, coloured);
        } else {
            DrawBlockColoured(block, level);
        }
    });
}

} // namespace

void DrawLightsColored(const Rect& area)
{
    DrawLightPass(area, true);
}

void DrawLights(const Rect& area)
{
    DrawLightPass(area, false);
}

void InvalidateObjectLight(const CObj& source)
{
    // The area of the mask that the pass draws, so that no light is left behind where its source was.
    const CObj& holder = source.Outermost();
    if (const std::optional<LightMask> mask = GetLightMask(LightIdOf(source, holder, gColoredLighting)))
        DirtyRect(LightRect(holder, mask->size));
}
