// The picture of the world at 800x600: a whole town redrawn, a frame of walking, a frame in which nothing happened,
// and flat land beside SDL's own run-length blit of the same diamonds.
#include "app/files/file_manager.h"
#include "measure.h"
#include "platform/screen.h"
#include "render/back_buffer.h"
#include "render/dirty_rects.h"
#include "render/draw_manager.h"
#include "render/figure_frames.h"
#include "render/graphic_manager.h"
#include "render/land_tile.h"
#include "render/lights.h"
#include "render/pictures.h"
#include "render/skip_draw.h"
#include "shared/base/gumps_manager.h"
#include "shared/base/hue.h"
#include "shared/base/obj_mem.h"
#include "support/gallery.h"
#include "support/sandbox.h"
#include "world/dynamic_obj.h"
#include "world/land.h"
#include "world/map_manager.h"
#include "world/player.h"
#include "world/tile_data.h"

#include <SDL2/SDL.h>

#include <random>

namespace {

constexpr Size kScreen{800, 600};
constexpr Location kHome{1000, 1000, 0};
constexpr Graphic kGrass = 3;
constexpr Graphic kHill = 4;
constexpr int kItems = 500;
constexpr int kMobiles = 100;
constexpr double kFullRedrawPasses = 8;
constexpr double kUnchangedFramePasses = 2;
constexpr double kNightRedrawPasses = 12;
constexpr int kNightLights = 20;
// Outside the graphics 100 to 104 of kItemKinds, so that making it a light source leaves the
// town's other items as they are.
constexpr Graphic kLamp = 105;
constexpr int kNightLevel = 20;

// One kind of item: Town stores a solid picture of this size and colour as its art, and the flags
// in its tile data.
struct ItemKind {
    Graphic graphic;
    Size size;
    Pixel colour;
    uint32_t flags;
};

// Floors, walls, trees, small things, and a window pane that lets the light through.
constexpr ItemKind kItemKinds[] = {
    {100, {44, 44}, 0x294A, 0},
    {101, {30, 90}, 0x4A52, 0},
    {102, {60, 110}, 0x0200, TileFlag::Foliage},
    {103, {20, 18}, 0x6318, TileFlag::PartialHue},
    {104, {44, 70}, 0x3DEF, TileFlag::Translucent},
};

// A piece of clothing, known by two numbers: graphic is the item that is equipped, animBody the
// animation drawn for it on the wearer. Town links them through the tile data. The boxes share the
// coordinates of the body's own box, so shoes end at 0 like the body and hair reaches up to -62,
// just above the man's -60.
struct Garment {
    int layer;
    Graphic graphic;
    int animBody;
    Rect box;
    Pixel colour;
};

constexpr Garment kGarments[] = {
    {Layer::Shoes, 200, 500, {-8, -6, 8, 0}, 0x1084},
    {Layer::Trousers, 201, 501, {-7, -30, 7, -6}, 0x2108},
    {5, 202, 502, {-9, -50, 9, -28}, 0x4210},
    {Layer::Hair, 203, 503, {-5, -62, 5, -54}, 0x3180},
};

// The animation records of every action and direction of an animation body.
void PutAnimation(DataFiles& files, int animBody, Rect box, Pixel colour)
{
    const Record record = SolidAnimation(box, colour, 10);
    // Runs from the first record of this body up to the first of the next, which is left out. All
    // records in between get the same picture.
    for (int index = AnimFrameOf(animBody, 3, 0, 0).record; index < AnimFrameOf(animBody + 1, 3, 0, 0).record; ++index)
        files.Put(FILEID_ANIM, index, record);
}

// Each test builds the town anew in a sandbox of its own.
class Town {
public:
    // Fills the data files and tile data first, installs them, then sets up the screen and the
    // view, and only then places objects. Without things there is flat grass and the player alone,
    // for measuring the land by itself.
    explicit Town(bool withThings = true)
    {
        DrawManager::ClearDrawTable();
        files_.Put(FILEID_ART, kGrass, CountingLandArt(0x1000));
        files_.Put(FILEID_TEXMAPS, 1, Words16(Pixels(64 * 64, 0x2A0A)));
        // The hill gets a texture and no land art of its own, unlike the grass.
        gLandTileData.Edit(kHill).textureId = 1;
        for (const ItemKind& kind : kItemKinds) {
            files_.Put(FILEID_ART, kFirstItemArt + kind.graphic, SolidItemArt(kind.size, kind.colour));
            gItemTileData.Edit(kind.graphic).flags = kind.flags;
        }
        PutAnimation(files_, Body::Man, {-10, -60, 10, 0}, 0x5294);
        PutAnimation(files_, Body::Woman, {-10, -58, 10, 0}, 0x5A94);
        for (const Garment& garment : kGarments) {
            PutAnimation(files_, garment.animBody, garment.box, garment.colour);
            // An equipped garment finds its animation through animationId, and quality holds the
            // layer that it is worn on.
            gItemTileData.Edit(garment.graphic).animationId = garment.animBody;
            gItemTileData.Edit(garment.graphic).quality = garment.layer;
        }
        files_.Install();
        // Covers the hues that PlaceItems and PlaceMobiles give out, which run from 1 to 64. A
        // wider range there needs more ramps here.
        for (int hue = 1; hue <= 64; ++hue)
            SetHueRamp(hue, static_cast<Pixel>(hue * 0x21));

        GraphicManager::startup();
        GraphicManager::setGameplayWindowPixelWidthAndHeight(kScreen.width, kScreen.height);
        MakeScreen(kScreen);
        // Sized once here, so that Frame can convert into it without allocating.
        displayed_.resize(static_cast<size_t>(kScreen.width) * kScreen.height);
        gMapCenterX = kHome.x;
        gMapCenterY = kHome.y;
        DrawManager::Recentre();
        // Puts the top corner of the home tile in the middle of the screen, 400 pixels from the
        // left and 300 from the top.
        gViewLeft = kHome.topCorner().x - kScreen.width / 2;
        gViewTop = kHome.topCorner().y - kScreen.height / 2;

        pPlayerObject = new CPlayerMobile(1, Body::Man);
        pPlayerObject->standing = true;
        pPlayerObject->PlaceInWorld(kHome);
        LayLand(withThings);
        if (withThings) {
            PlaceItems();
            PlaceMobiles();
        }
        // Draws what was just placed, so that measurements start from a finished picture.
        Frame();
    }

    // The player, the draw table, the back buffer and the caches are process-wide and would
    // otherwise reach the next benchmark's town. The files are shut down here, before the members
    // are destroyed and the sandbox with them.
    ~Town()
    {
        DrawManager::PurgeAll();
        delete pPlayerObject;
        DrawManager::ClearDrawTable();
        DeleteBackBuffer();
        CDHDCache::shutdown();
        FileManager::shutdown();
    }

    // A frame as the frame routine draws it, with the conversion of the picture for the display.
    void Frame()
    {
        // The world comes first, the gumps go over it, and the conversion takes the finished
        // picture. The last step is done even when nothing changed, so it is part of the cost of
        // any frame.
        RedrawDirtyRects();
        CGumpManager::DrawAllGumps({0, 0, gScreenWidth, gScreenHeight});
        const platform::Screen& screen = platform::GetScreen();
        platform::ConvertForDisplay(screen.pixels, screen.format, displayed_.data());
        benchmark::DoNotOptimize(displayed_.data());
    }

    // Where the land diamonds lie in the game area.
    static std::vector<Point> LandCorners()
    {
        std::vector<Point> corners;
        for (int y = -kViewRange; y <= kViewRange; ++y) {
            // The top corner is the tip in the middle of the diamond's upper edge, so half a tile
            // is taken off to get the left side of its square. Taking off the view corner turns
            // world pixels into game area pixels.
            for (int x = -kViewRange; x <= kViewRange; ++x)
                corners.push_back(kHome.moved({x, y}).topCorner() - Point{kHalfTile, 0} - ViewCorner());
        }
        return corners;
    }

private:
    void LayLand(bool withHills)
    {
        for (int y = -kViewRange; y <= kViewRange; ++y) {
            for (int x = -kViewRange; x <= kViewRange; ++x) {
                const Location at = kHome.moved({x, y});
                // Makes one tile in ten a hill: in any row, exactly one of ten neighbouring x
                // fits, because 7 and 10 share no factor. Offsets (1, 1) and (-1, -1) give 10 and
                // -10, and both are hills.
                if (withHills && (x * 7 + y * 3) % 10 == 0)
                    NewStretchedLandObj(kHill, at, {0, 3, 6, 3})->AddToDrawList();
                else
                    NewLandObj(kGrass, at)->AddToDrawList();
            }
        }
    }

    Location Somewhere(int range)
    {
        std::uniform_int_distribution<int> offset(-range, range);
        // Braces are evaluated from left to right, so x is drawn before y and the town comes out
        // the same each time. Places may repeat, and both ends of the range are possible.
        return kHome.moved({offset(random_), offset(random_)});
    }

    void PlaceItems()
    {
        for (int i = 0; i < kItems; ++i) {
            // The five kinds take turns, which gives 100 items of each. Every third item is hued,
            // and since 3 and 5 share no factor, each kind has hued and plain ones.
            const ItemKind& kind = kItemKinds[i % std::size(kItemKinds)];
            CDynamicObj& item = *NewDynamicObj(kItemSerialBit | nextSerial_++, kind.graphic, 0);
            item.hue = i % 3 == 0 ? static_cast<Hue>(1 + i % 64) : 0;
            item.PlaceInWorld(Somewhere(14));
        }
    }

    void PlaceMobiles()
    {
        for (int i = 0; i < kMobiles; ++i) {
            // Men have odd numbers and women even ones, so with the facing below men look in the
            // odd directions and women in the even.
            CMobile& mobile = *new CMobile(nextSerial_++, i % 2 ? Body::Man : Body::Woman);
            mobile.standing = true;
            mobile.facing = static_cast<uint8_t>(i % 8);
            mobile.hue = static_cast<Hue>(1 + i % 64);
            for (const Garment& garment : kGarments) {
                CDynamicObj& item = *NewDynamicObj(kItemSerialBit | nextSerial_++, garment.graphic, 0);
                item.hue = static_cast<Hue>(1 + (i + garment.layer) % 64);
                // The mobile is fully dressed before it is placed in the world.
                item.Equip(mobile, garment.layer);
            }
            mobile.PlaceInWorld(Somewhere(12));
        }
    }

    // Declared first, so it is made before the other members and destroyed after them.
    Sandbox sandbox_;
    DataFiles files_;
    // A fixed seed, so that the figures of two runs describe the same town.
    std::mt19937 random_{5};
    // Serial 1 is the player's. Items and mobiles share this count, and items are told apart by
    // kItemSerialBit.
    Serial nextSerial_ = 2;
    std::vector<uint32_t> displayed_;
};

void FullRedrawOfTheTown(benchmark::State& state)
{
    Town town;
    if (std::getenv("ZO_BENCH_GALLERY"))
        SaveScreenToGallery("bench-town");
    Measure(state, {.passes = kFullRedrawPasses, .allocations = 0}, [&] {
        // Without this, the frame would find nothing changed and cost as little as in
        // FrameInWhichNothingChanged.
        ClearScreenBackground();
        town.Frame();
    });
}
BENCHMARK(FullRedrawOfTheTown);

// The same at night, with lamps about: the light pass darkens every pixel and carves out each lamp's light.
void FullRedrawOfTheTownAtNight(benchmark::State& state)
{
    Town town;
    constexpr int kRadius = 80;
    // A square of 160x160 levels, one byte each, brightest at the centre and falling with the
    // square of the distance. The centre has 31, a point 40 pixels away 31 - 7 = 24, and the
    // corners would be negative and are held at 0.
    std::string masks;
    for (int y = 0; y < 2 * kRadius; ++y) {
        for (int x = 0; x < 2 * kRadius; ++x)
            masks += static_cast<char>(std::max(
                0, 31 - 31 * ((x - kRadius) * (x - kRadius) + (y - kRadius) * (y - kRadius)) / (kRadius * kRadius)));
    }
    // One index entry: the mask starts at offset 0, is 25600 bytes long, and has its two sides of
    // 160 packed into the halves of the last word.
    const std::vector<uint8_t> index =
        Words32({0, static_cast<int64_t>(masks.size()), (2 * kRadius) << 16 | 2 * kRadius});
    WriteFile("lightidx.mul", {reinterpret_cast<const char*>(index.data()), index.size()});
    WriteFile("light.mul", masks);
    thelightthingie::startup();
    gItemTileData.Edit(kLamp).flags = TileFlag::LightSource;
    for (int i = 0; i < kNightLights; ++i) {
        // These serials start far above the town's own count, which has reached about 1000 by now,
        // so no lamp shares one with another item.
        CDynamicObj& lamp = *NewDynamicObj(kItemSerialBit | (0x100000 + i), kLamp, 0);
        lamp.facing = 0;
        // Four rows of five lamps, three tiles apart: lamp 7 stands at offset (0, -3).
        lamp.PlaceInWorld(kHome.moved({i % 5 * 3 - 6, i / 5 * 3 - 6}));
    }
    gGlobalLightLevel = kNightLevel;
    town.Frame();
    if (std::getenv("ZO_BENCH_GALLERY"))
        SaveScreenToGallery("bench-town-night");
    Measure(state, {.passes = kNightRedrawPasses, .allocations = 0}, [&] {
        ClearScreenBackground();
        town.Frame();
    });
    // The level is process-wide, and a later benchmark would otherwise draw its town in the dark.
    gGlobalLightLevel = 0;
    thelightthingie::shutdown();
}
BENCHMARK(FullRedrawOfTheTownAtNight);

void ScrollingFrame(benchmark::State& state)
{
    Town town;
    // Measured in the same town and the same run, so that the ratio below compares like with like.
    const double fullRedraw = PassesOf([&] {
        ClearScreenBackground();
        town.Frame();
    });

    // A quarter of a step to the north and back, as the player walks.
    Point step{11, 6};
    const double passes = Measure(state, {.passes = kFullRedrawPasses / 3, .allocations = 0}, [&] {
        // The picture moves by the step and the view corner by its opposite, and the two must
        // match. With gViewLeft going from 100 to 89, a thing at 500 moves from 400 to 411 on the
        // screen, as its pixels just did. The sign then changes, so the view swings between two
        // places and never drifts off the town.
        ScrollAndInvalidate(step);
        gViewLeft -= step.x;
        gViewTop -= step.y;
        step = -step;
        town.Frame();
    });
    // The target is a third of the full redraw's. Against the full redraw measured here the figure is reported only,
    // since most of a walking frame is the presentation, which both frames share.
    ReportFigure(state, "of a full redraw", passes / fullRedraw, std::nullopt);
}
BENCHMARK(ScrollingFrame);

void FrameInWhichNothingChanged(benchmark::State& state)
{
    Town town;
    // With nothing cleared or moved, what remains is mainly the gumps and the conversion of the
    // picture.
    Measure(state, {.passes = kUnchangedFramePasses, .allocations = 0}, [&] { town.Frame(); });
}
BENCHMARK(FrameInWhichNothingChanged);

// SDL's run-length colour-key blit of the same diamonds, into a surface of the same size.
double PassesOfRunLengthBlits(const std::vector<Point>& corners)
{
    constexpr Pixel kKey = 0x7C1F;
    SDL_Surface* pTile = SDL_CreateRGBSurfaceWithFormat(0, kTileSide, kTileSide, 16, SDL_PIXELFORMAT_RGB555);
    SDL_Surface* pTarget = SDL_CreateRGBSurfaceWithFormat(0, kScreen.width, kScreen.height, 16, SDL_PIXELFORMAT_RGB555);
    // Starts the tile as all key colour, so that pixels which the diamond does not cover stay
    // transparent.
    SDL_FillRect(pTile, nullptr, kKey);

    // The same picture as DrawLandTile makes.
    Bitmap diamond({kTileSide, kTileSide}, "diamond");
    // Points the drawing at the small bitmap for one tile. It has to go back to the screen's own
    // buffer right after, since the bitmap dies with this function and our side is measured on the
    // screen.
    gBackBuffer = diamond;
    DrawLandTile(kGrass, {}, {0, 0, kTileSide, kTileSide});
    gBackBuffer = gBackBufferBits;
    for (int y = 0; y < kTileSide; ++y) {
        // The pitch counts bytes and may include padding, so the row is found in bytes before it
        // is read as pixels.
        auto* pRow = reinterpret_cast<Pixel*>(static_cast<uint8_t*>(pTile->pixels) + y * pTile->pitch);
        for (int x = 0; x < kTileSide; ++x) {
            if (const Pixel pixel = diamond.view().at({x, y}); pixel != 0)
                pRow[x] = pixel;
        }
    }
    SDL_SetColorKey(pTile, SDL_TRUE, kKey);
    // Turned on only after the pixels are written, because a run-length encoded surface may not be
    // written directly without locking it. SDL encodes at the first blit, which falls into the
    // warm-up runs.
    SDL_SetSurfaceRLE(pTile, 1);

    const double passes = PassesOf([&] {
        for (const Point corner : corners) {
            // Made anew for each blit, because SDL writes the clipped rectangle back into it.
            SDL_Rect at{corner.x, corner.y, kTileSide, kTileSide};
            SDL_BlitSurface(pTile, nullptr, pTarget, &at);
        }
        benchmark::DoNotOptimize(pTarget->pixels);
    });
    SDL_FreeSurface(pTarget);
    SDL_FreeSurface(pTile);
    return passes;
}

void FlatLandAgainstRunLengthBlits(benchmark::State& state)
{
    // Never used by name, but it must live to the end: it provides the screen, the view and the
    // grass art that both sides draw.
    const Town land(false);
    const std::vector<Point> corners = Town::LandCorners();
    const double theirs = PassesOfRunLengthBlits(corners);
    const double ours = Measure(state, {.allocations = 0}, [&] {
        for (const Point corner : corners)
            DrawLandTile(kGrass, corner, GameAreaRect());
        benchmark::DoNotOptimize(gBackBuffer.pPixels);
    });
    ReportFigure(state, "SDL passes", theirs, std::nullopt);
    // A limit of 1 means no slower than SDL: 0.5 passes against 0.8 gives 0.625 and meets it.
    ReportFigure(state, "of SDL's time", ours / theirs, 1.0);
}
BENCHMARK(FlatLandAgainstRunLengthBlits);

} // namespace
