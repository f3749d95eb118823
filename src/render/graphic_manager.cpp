/*
 * Holds the tables and sizes that the drawing code shares, and small helpers for converting,
 * darkening and looking up. startup fills the palette, the grey table and the step counts, so it
 * has to run before they are read. Short data files are tolerated: what they lack keeps a default
 * value.
 */
#include "render/graphic_manager.h"

#include "app/core/byte_reader.h"
#include "app/core/report.h"
#include "app/core/strings.h"
#include "app/files/file_manager.h"
#include "render/draw_manager.h"
#include "render/land_tile.h"
#include "render/skip_draw.h"
#include "shared/base/settings.h"
#include "world/location.h"

int gGameplayWindowPixelWidth = 640;
int gGameplayWindowPixelHeight = 480;
std::array<uint8_t, 3 * 256> gPalette;
int gDeathFadeStep = 0;
std::array<Pixel, kColourBits + 1> gGreyTable;
std::array<StepFrames, kBodyCount> gAnimInfo;
Weak<CMapGump> GraphicManager::pMapGump;

namespace {

void LoadPalette()
{
    const std::vector<uint8_t> file = FileManager::load("palette.mul");
    std::copy_n(file.begin(), std::min(file.size(), gPalette.size()), gPalette.begin());
}

void BuildGreyTable()
{
    // Red weighs most, not green: that is the look of the world to a ghost.
    constexpr int kRedWeight = 536;
    constexpr int kGreenWeight = 104;
    constexpr int kBlueWeight = 160;
    for (Pixel colour = 0; colour <= kColourBits; ++colour) {
        // The weights add up to 800, so white stays at 31, while pure red gives 536 * 31 / 800 =
        // 20.
        const int level = (kRedWeight * RedOf(colour) + kGreenWeight * GreenOf(colour) + kBlueWeight * BlueOf(colour)) /
                          (kRedWeight + kGreenWeight + kBlueWeight);
        gGreyTable[colour] = PackPixel(level, level, level);
    }
}

Bytes WholeLandArt(int landId)
{
    const Bytes art = SkipDrawHandler::GetArt(landId);
    // Art that is too short counts as missing, so callers get either at least kLandArtBytes or
    // nothing.
    return art.size() >= kLandArtBytes ? art : Bytes{};
}

} // namespace

namespace GraphicManager {

void startup()
{
    ZOReport::message("GraphicManager::startup: begin.\n");
    LoadPalette();
    BuildGreyTable();
    pMapGump = nullptr;
    loadAnimInfo();
}

void shutdown()
{
    gPalette = {};
}

void loadAnimInfo()
{
    const std::vector<uint8_t> file = FileManager::load("animinfo.mul");
    ByteReader reader(file);
    for (StepFrames& frames : gAnimInfo) {
        // Braces evaluate from left to right, so the walking byte is read before the running one.
        const StepFrames stored{.walking = reader.s8(), .running = reader.s8()};
        // Past the end of the file, or in the middle of a pair, both numbers fall back to 4 and 2.
        frames = reader.overran() ? StepFrames{} : stored;
    }
}

int getGameplayWindowPixelWidth()
{
    return gGameplayWindowPixelWidth;
}

int getGameplayWindowPixelHeight()
{
    return gGameplayWindowPixelHeight;
}

int getGameplayWindowCenterX()
{
    return gGameplayWindowPixelWidth / 2;
}

int getGameplayWindowCenterY()
{
    return gGameplayWindowPixelHeight / 2;
}

void setGameplayWindowPixelWidthAndHeight(int width, int height)
{
    const Size size{width, height};
    if (size != Size{640, 480} && size != Size{800, 600}) {
        ZOReport::warning(
            "GraphicManager::setGameplayWindowPixelWidthAndHeight: Currently only supports 640x480 & 800x600.\n");
        return;
    }
    gGameplayWindowPixelWidth = width;
    gGameplayWindowPixelHeight = height;
}

} // namespace GraphicManager

StepFrames StepFramesOf(int body)
{
    return body >= 0 && body < kBodyCount ? gAnimInfo[body] : StepFrames{};
}

Size ParseScreenSize(std::string_view text)
{
    const size_t cross = text.find('x');
    // "800x600" gives 800 and 600; "800" gives 800 and 0.
    return {ParseInt(text), cross == std::string_view::npos ? 0 : ParseInt(text.substr(cross + 1))};
}

Point TileToScreen(int x, int y)
{
    constexpr Point kToFeet{0, 20};
    // Taking off the view corner turns world-screen pixels into game-area pixels.
    return Location{x, y}.topCorner() + kToFeet - ViewCorner();
}

Bytes GetLandTileArt(int landId)
{
    constexpr int kLandIdMask = 0x7FFF;
    // Bits above the mask are dropped: 0x8005 looks up tile 5.
    const Bytes art = WholeLandArt(landId & kLandIdMask);
    return art.empty() ? WholeLandArt(0) : art;
}

void DarkenPixels(std::span<Pixel> pixels)
{
    // In 5:6:5 the upper two channels lie one bit higher, and green's lowest bit is dropped.
    const int extraShift = gUse565 ? 1 : 0;
    const auto lowered = [](Pixel pixel, int shift) {
        // A channel at 0 stays there; without the max it would go negative and spill into the
        // other channels.
        return std::max((pixel >> shift & kChannelMax) - 1, 0) << shift;
    };
    for (Pixel& pixel : pixels) {
        pixel = static_cast<Pixel>(lowered(pixel, gRedShift + extraShift) | lowered(pixel, gGreenShift + extraShift) |
                                   lowered(pixel, 0));
    }
}
