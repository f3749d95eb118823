// The radar window: the land, statics and house pieces round the view centre, one pixel for each tile in the colours
// of "radarcol.mul", darkened as the world is, and turned by 45 degrees to lie as the world is seen. The player's spot
// in the middle blinks.
#include "windows/maps/radar_gump.h"

#include "app/core/report.h"
#include "app/files/file_manager.h"
#include "platform/clock.h"
#include "render/back_buffer.h"
#include "render/lights.h"
#include "render/skip_draw.h"
#include "shared/base/gumps_manager.h"
#include "shared/base/hue.h"
#include "shared/base/settings.h"
#include "ui/window_gump.h"
#include "world/map_files.h"
#include "world/map_manager.h"
#include "world/obj.h"
#include "world/player.h"

#include <algorithm>
#include <optional>

namespace {

constexpr const char* kColourFile = "radarcol.mul";
constexpr int kColourCount = 0x10000;
constexpr int kFirstItemColour = 0x4000;
constexpr int kFirstUncolouredItem = kColourCount - kFirstItemColour; // such an id would index past the table
constexpr int kLastLandId = 0x3FFF;
constexpr int kNoDrawLand = 2;
constexpr Hue kLastStaticHue = 1024; // a static's hue above this counts as none
constexpr int kZBias = 128;
constexpr Pixel kKeyColour = 1057; // RGB 1, 1, 1: where the frame art shows the map, and land without a colour
constexpr Pixel kKeyColour565 = 2113;
constexpr Pixel kBlinkColour = 0x7FFF;
constexpr Pixel kBlinkColour565 = 0xFFFF;
constexpr Pixel kWhiteStandIn = MakeColor16(243, 243, 243);
constexpr Size kIconSize{40, 20};
constexpr Pixel kIconColour = 0x1414; // every byte 20
constexpr uint32_t kRenderInterval = 500;
constexpr int kBlinkTicks = 4;      // updates between two changes of the centre
constexpr int kKeptReachable = 160; // pixels of the radar that a drag leaves on the screen
constexpr int kLightLevels = 32;

Pixel KeyColour()
{
    return gUse565 ? kKeyColour565 : kKeyColour;
}

// The darkness of the world, as the radar shows it: a ghost sees it as by day.
int RadarDarkness()
{
    if (IsPlayerGhost())
        return 0;
    return std::clamp(gGlobalLightLevel - gPersonalLightLevel, 0, kLightLevels - 1);
}

class CRadarGump : public CWindowGump {
public:
    CRadarGump(Point at, GumpArt art)
        : CWindowGump("radar gump", at),
          map_({GetGumpArtSize(art).width / 2, GetGumpArtSize(art).height / 2}, "radar frame0 pBMP")
    {
        gRadarGump = this;
        gumpArt = art;
        dragWaitsForClick = true;
        size = GetGumpArtSize(art);
        restorePosition = minimisedPosition = at;
        zBuffer_.assign(static_cast<size_t>(map_.width()) * map_.height(), 0);
        CreateFrame(kFullFrame, size, "radar rotFrame");
        CreateFrame(kIconFrame, kIconSize, "radar frame1 pBMP").Clear(kIconColour);
        minimisedSize = kIconSize;
        LoadColours();
        Render();
    }

    ~CRadarGump() override = default;

    bool IsRadarGump() const override { return true; }

    void HandleMouseDrag(Point at) override
    {
        if (click.Drag(at))
            dragging = true;
        if (!dragging)
            return;
        const Size view = viewSize();
        const Point wanted = position + at - grab;
        const Point kept{std::clamp(wanted.x, kKeptReachable - view.width, gScreenWidth - kKeptReachable),
                         std::clamp(wanted.y, kKeptReachable - view.height, gScreenHeight - kKeptReachable)};
        Move(kept - position, false);
    }

    void Refresh()
    {
        if (platform::TickCount() - lastRender_ >= kRenderInterval)
            Render();
    }

    void Blink()
    {
        if (++blinkCount_ <= kBlinkTicks)
            return;
        blinkCount_ = 0;
        Pixel& centre = frame(kFullFrame).row(size.height / 2)[size.width / 2];
        if (savedCentre_) {
            centre = *std::exchange(savedCentre_, std::nullopt);
        } else {
            savedCentre_ = centre;
            centre = gUse565 ? kBlinkColour565 : kBlinkColour;
        }
    }

    void Render()
    {
        const Point first{gMapCenterX - map_.width() / 2, gMapCenterY - map_.height() / 2};
        std::fill(zBuffer_.begin(), zBuffer_.end(), 0);
        map_.Clear();
        darkness_ = RadarDarkness();
        RenderLand(first);
        RenderStatics(first);
        for (CObj* pComponent : gMultiCompList)
            Plot(pComponent->position.tile() - first, pComponent->graphic(), pComponent->position.z, pComponent->hue);
        lastRender_ = platform::TickCount();
        Rotate();
    }

private:
    void LoadColours()
    {
        colours_.assign(kColourCount, 0);
        const std::vector<uint8_t> file = FileManager::load(kColourFile);
        if (file.empty())
            ZOReport::error("CRadarGump::CRadarGump: cannot open file '%s'.\n", kColourFile);
        for (size_t i = 0; i < colours_.size() && 2 * i + 1 < file.size(); ++i)
            colours_[i] = static_cast<Pixel>(file[2 * i] | file[2 * i + 1] << 8);
    }

    // In the wrapping part the torus is read round its edges; beyond it only the outer area itself.
    static std::optional<Point> MapTileOf(Point tile, bool beyondSeam)
    {
        if (!beyondSeam)
            return Point{(tile.x % kWrapWidth + kWrapWidth) % kWrapWidth,
                         (tile.y % kMapHeight + kMapHeight) % kMapHeight};
        if (tile.x < kWrapWidth || tile.x >= kMapWidth || tile.y < 0 || tile.y >= kMapHeight)
            return std::nullopt;
        return tile;
    }

    void RenderLand(Point first)
    {
        const bool beyondSeam = gMapCenterX >= kWrapWidth;
        for (int row = 0; row < map_.height(); ++row) {
            for (int column = 0; column < map_.width(); ++column) {
                const std::optional<Point> tile = MapTileOf(first + Point{column, row}, beyondSeam);
                const MapCell cell = tile ? ReadMapCell(*tile) : MapCell{};
                const bool coloured = cell.landId >= 0 && cell.landId <= kLastLandId && cell.landId != kNoDrawLand;
                Store({column, row}, coloured ? colours_[cell.landId] : kKeyColour, coloured ? cell.z : 0);
            }
        }
    }

    // Statics stop at the map's edges and at the seam.
    void RenderStatics(Point first)
    {
        const Point last = first + Point{map_.width() - 1, map_.height() - 1};
        const Point from{std::max(BlockOf(first).x, 0), std::max(BlockOf(first).y, 0)};
        const Point to{std::min(BlockOf(last).x, kMapBlocks.right - 1),
                       std::min(BlockOf(last).y, kMapBlocks.bottom - 1)};
        const bool beyondSeam = gMapCenterX >= kWrapWidth;
        std::vector<StaticRecord> statics;
        for (int x = from.x; x <= to.x; ++x) {
            if ((x * kBlockSide >= kWrapWidth) != beyondSeam)
                continue;
            for (int y = from.y; y <= to.y; ++y) {
                ReadStatics({x, y}, statics);
                for (const StaticRecord& item : statics)
                    Plot(item.at.tile() - first, item.graphic, item.at.z, item.hue > kLastStaticHue ? 0 : item.hue);
            }
        }
    }

    // An item over what is drawn at its tile, unless it lies lower.
    void Plot(Point spot, int graphic, int z, Hue hue)
    {
        if (!map_.view().bounds().contains(spot) || graphic >= kFirstUncolouredItem)
            return;
        if (z + kZBias < zBuffer_[static_cast<size_t>(spot.y) * map_.width() + spot.x])
            return;
        Pixel colour = colours_[kFirstItemColour + graphic];
        if (hue >= 1 && hue <= kHueCount)
            colour = gHueTable[hue - 1].colours[RedOf(colour)];
        Store(spot, colour == kWhite ? kWhiteStandIn : colour, z);
    }

    void Store(Point spot, Pixel colour, int z)
    {
        const Pixel shaded = ToScreenFormat(ShadePixel(colour & kColourBits, darkness_));
        map_.view().row(spot.y)[spot.x] = shaded | 1;
        zBuffer_[static_cast<size_t>(spot.y) * map_.width() + spot.x] =
            static_cast<uint8_t>(std::clamp(z + kZBias, 0, 255));
    }

    // Map row b, column m lands on the diagonal through (W / 2 - 1 + m - b, m + b), two pixels high, wherever the frame
    // art leaves room for the map.
    void Rotate()
    {
        blinkCount_ = 0;
        savedCentre_.reset();
        const PixelView picture = frame(kFullFrame);
        for (int y = 0; y < picture.height; ++y)
            std::fill_n(picture.row(y), picture.width, Pixel{0});
        DrawGumpArt(PixelCopyTransparent, gumpArt, {}, picture);
        const Pixel key = KeyColour();
        const PixelView map = map_.view();
        for (int row = 0; row < map.height; ++row) {
            for (int column = 1; column < map.width; ++column) {
                const Point at{size.width / 2 - 1 + column - row, column + row};
                if (at.x < 0 || at.x >= picture.width || at.y >= picture.height)
                    break;
                for (const int y : {at.y, at.y + 1}) {
                    if (y < picture.height && picture.row(y)[at.x] == key)
                        picture.row(y)[at.x] = map.row(row)[column];
                }
            }
        }
        blinkCount_ = kBlinkTicks;
    }

    Bitmap map_; // unturned, a pixel for each tile
    std::vector<uint8_t> zBuffer_;
    std::vector<Pixel> colours_;
    int darkness_ = 0;
    int blinkCount_ = 0;
    std::optional<Pixel> savedCentre_;
    uint32_t lastRender_ = 0;
};

} // namespace

CGump* NewRadarGump(Point at, int type)
{
    return new CRadarGump(at, type);
}

void RefreshAndBlinkRadar(CGump& radar)
{
    if (!radar.IsRadarGump())
        return;
    auto& gump = static_cast<CRadarGump&>(radar);
    gump.Refresh();
    gump.Blink();
}

void RenderRadar()
{
    if (gRadarGump && gRadarGump->IsRadarGump())
        static_cast<CRadarGump&>(*gRadarGump).Render();
}
