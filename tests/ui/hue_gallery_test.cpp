/*
 * Draws the hue windows and some framed windows from the sample install and saves each screen to
 * the gallery. Each test opens its windows side by side, draws them all in one call and then
 * saves, checking little more than a pixel itself.
 */
#include "render/back_buffer.h"
#include "render/skip_draw.h"
#include "shared/base/gumps_manager.h"
#include "shared/base/hue.h"
#include "shared/base/mouse.h"
#include "support/data_files.h"
#include "support/gallery.h"
#include "support/sandbox.h"
#include "ui/frame_art.h"
#include "ui/gump_tiles.h"
#include "ui/window_gump.h"
#include "windows/hues/hue_control_gump.h"
#include "windows/hues/hue_picker_gump.h"
#include "world/tile_data.h"

#include <gtest/gtest.h>

namespace {

constexpr Graphic kSampleShirt = 500;

class HueGallery : public testing::Test {
protected:
    void SetUp() override
    {
        // The sample data is chosen before anything is loaded, and the screen size is set before
        // RebuildDC.
        sandbox.UseSampleData();
        StartDataCache();
        HueManager::startup();
        LoadTileData();
        MouseManager::startup();
        CGumpManager::startup();
        gScreenWidth = 640;
        gScreenHeight = 480;
        CGumpManager::RebuildDC();
    }

    void TearDown() override
    {
        CGumpManager::shutdown();
        MouseManager::shutdown();
    }

    Sandbox sandbox;
};

// A window made of a nine-piece frame around a tiled field, as later windows build theirs.
class FramedWindow : public CWindowGump {
public:
    FramedWindow(const Rect& area, int frameArt, int fieldArt) : CWindowGump("framed gump", area.corner(), area.size())
    {
        Bitmap& picture = CreateFrame(kFullFrame, size, "framed frame0");
        DrawResizePic(frameArt, picture, false);
        const Size corner = GetGumpArtSize(frameArt);
        const Rect field{corner.width, corner.height, size.width - corner.width, size.height - corner.height};
        TileGumpArtOver(fieldArt, field, picture);
        const Bitmap line({field.width(), 24}, "framed line");
        DrawResizePic(3000, line, true);
        // The strip goes on last, over the tiles, with its lower edge on the field's. Its
        // transparent pixels let the tiles show.
        BlitBitmap(PixelCopyTransparent, line, {corner.width, field.bottom - line.height()}, picture);
    }
};

TEST_F(HueGallery, HuePickersAndHueControls)
{
    auto& options = OpenTopLevel<CHuePickerGump>(Point{10, 10}, 120, false, "", 3);
    // Hue 3 opens in shade 1, so three steps reach shade 4, the last. There hue 1001 is the grid's
    // last cell: 900 + 95 + 4 + 2.
    for (int step = 0; step < 3; ++step)
        options.StepShade(1);
    options.selectedHue = 1001;
    options.Redraw();
    auto& dye = OpenTopLevel<CHuePickerGump>(Serial{0x40000001}, uint16_t{0x0FAB}, Graphic{kSampleShirt});
    // This form of the picker centres itself, which would cover the first one; that one ends at 10
    // + 280 = 290.
    dye.position = {340, 10};
    constexpr int kLayouts[] = {0, 1, 3, 4};
    for (int i = 0; i < 4; ++i)
        OpenTopLevel<CHueControlGump>(Rect::At({10 + 135 * i, 190}, {125, 280}), kLayouts[i], nullptr, 3604, false);
    CGumpManager::DrawAllGumps({0, 0, gScreenWidth, gScreenHeight});
    SaveScreenToGallery("hue_windows");

    // The picker's own art is there, and its swatches lie on it.
    EXPECT_EQ(options.size, (Size{280, 170}));
    // The swatch grid starts at 34, 34 in the picker, so this is the first swatch's corner.
    EXPECT_NE(ScreenPixels().at({10 + 34, 10 + 34}), 0);
}

TEST_F(HueGallery, ANinePieceFrameAroundATiledField)
{
    OpenTopLevel<FramedWindow>(Rect::At({20, 20}, {300, 220}), 2600, 3604);
    OpenTopLevel<FramedWindow>(Rect::At({340, 20}, {200, 120}), 2600, 3604);
    OpenTopLevel<FramedWindow>(Rect::At({340, 160}, {97, 95}), 2600, 3604); // smaller than its corners allow
    CGumpManager::DrawAllGumps({0, 0, gScreenWidth, gScreenHeight});
    SaveScreenToGallery("nine_piece_frames");
    // The middle of the first window, well inside its tiled field.
    EXPECT_NE(ScreenPixels().at({20 + 150, 20 + 100}), 0);
}

} // namespace
