/*
 * Checks drawing and pixel lookup of run-length item art, gump art and plain bitmaps against small
 * pictures whose result can be worked out by hand. Item art is drawn into the bitmap last given to
 * SetTarget, so a test sets that first; the gump and bitmap functions take their target as an
 * argument. Gump art is looked up by number in the data files that the fixture installs.
 */
#include "render/skip_draw.h"

#include "render/pictures.h"
#include "shared/base/settings.h"
#include "support/sandbox.h"

#include <gtest/gtest.h>

namespace {

// 15 by 2. The first row covers the columns 5-7 and 10-13, the second column 0.
const Record kArt = Words16({0, 0, 15, 2, 0, 13, 5, 3, 1, 2, 3, 2, 4, 4, 5, 6, 7, 9, 0, 0, 1, 8, 0, 0});

TEST(ItemArt, IsDrawnAndHitRunByRun)
{
    const Pixels kFirstRow{0, 0, 0, 0, 0, 1, 2, 3, 0, 0, 4, 5, 6, 7, 0};
    const ItemArt art(kArt);
    Bitmap target({16, 3}, "test");
    SkipDrawHandler::SetTarget(target);
    SkipDrawHandler::Draw(PixelCopy, art, {1, 1});
    EXPECT_EQ(RowOf(target, {1, 1}, 15), kFirstRow);
    EXPECT_EQ(RowOf(target, {0, 2}, 3), (Pixels{0, 8, 0}));
    for (int x = -1; x <= 15; ++x)
        EXPECT_EQ(SkipDrawHandler::PixelAt(art, {x, 0}), x >= 0 && x < 15 ? kFirstRow[x] : 0) << x;
    EXPECT_EQ(SkipDrawHandler::PixelAt(art, {0, 2}), 0);

    target.Clear();
    // Art column c lands at c - 6: column 5 falls off at -1, 6 and 7 show at 0 and 1, and 12 would
    // be at 6, where the clip ends.
    SkipDrawHandler::DrawClipped(PixelCopyTransparent, art, {-9, 0, 6, 1}, {-6, 0});
    EXPECT_EQ(RowOf(target, {0, 0}, 8), (Pixels{2, 3, 0, 0, 4, 5, 0, 0}));
    EXPECT_EQ(CountOf(target, 0), 16 * 3 - 4);
}

TEST(ItemArt, StaysInsideItsWidthAndItsRecord)
{
    Bitmap target({32, 2}, "test");
    SkipDrawHandler::SetTarget(target);
    // A skip of 1 and a run of 4 in a width of 3 leave room for two pixels. The second row's
    // offset of 500 is past the record, so that row stays empty.
    const Record damaged = Words16({0, 0, 3, 2, 0, 500, 1, 4, 1, 2, 3, 4, 0, 1, 5});
    SkipDrawHandler::Draw(PixelCopy, ItemArt(damaged), {});
    EXPECT_EQ(RowOf(target, {}, 4), (Pixels{0, 1, 2, 0}));
    EXPECT_EQ(CountOf(target, 0), 62);

    int drawnBefore = 0;
    // A longer cut may add one pixel at most and take none away, so a run that is cut short must
    // still show the pixels it has.
    for (size_t length = 0; length <= kArt.size(); ++length) {
        const Record cut(kArt.begin(), kArt.begin() + length);
        target.Clear();
        SkipDrawHandler::Draw(PixelCopy, ItemArt(cut), {});
        const int drawn = 64 - CountOf(target, 0);
        EXPECT_TRUE(drawn == drawnBefore || drawn == drawnBefore + 1) << length;
        drawnBefore = drawn;
    }
    EXPECT_EQ(drawnBefore, 8);
}

class GumpArtTest : public testing::Test {
protected:
    GumpArtTest()
    {
        // 6 by 3: the first row has a run of a negative count, and the third row's offset leads nowhere.
        const Record art = Words32({3, 7, 99, 0x0003'7C00, 0xFFFF'0001, 0x0001'0000, 0x0009'03E0, 0x0006'001F});
        DataFiles()
            .Put(FILEID_GUMPART, 7, art, 6 << 16 | 3)
            .Put(FILEID_GUMPART, 8, Words32({1, 0x7FFF'0005}), 2000 << 16 | 1)
            .Install();
    }

    Sandbox sandbox;
};

TEST_F(GumpArtTest, IsDecodedClippedAndHit)
{
    EXPECT_EQ(GetGumpArtSize(7), (Size{6, 3}));
    EXPECT_EQ(GetGumpArtSize(6), Size{});
    // Column 3 is a run of colour 0, and the run of 9 from column 4 stops at the width of 6.
    const std::pair<Point, Pixel> kPixels[] = {{{0, 0}, 0x7C00}, {{2, 0}, 0x7C00}, {{3, 0}, 0}, {{5, 0}, 0x03E0},
                                               {{6, 0}, 0},      {{5, 1}, 0x001F}, {{0, 2}, 0}, {{-1, 0}, 0}};
    for (const auto& [at, pixel] : kPixels)
        EXPECT_EQ(GetGumpArtPixel(7, at), pixel) << at.x << ", " << at.y;

    Bitmap target({3, 3}, "test");
    target.Clear(9);
    DrawGumpArt(PixelCopyTransparent, 7, {-2, 0}, target);
    EXPECT_EQ(AllOf(target), (Pixels{0x7C00, 9, 0x03E0, 31, 31, 31, 9, 9, 9}));
    DrawGumpArtClipped(PixelCopy, 7, {1, 0, 2, 1}, {0, -1}, target);
    EXPECT_EQ(RowOf(target, {}, 3), (Pixels{0x7C00, 31, 0x03E0}));

    // The run claims 32767 pixels and the picture is 2000 wide, but a row ends after 1024.
    Bitmap wide({2000, 1}, "test");
    DrawGumpArt(PixelCopy, 8, {}, wide);
    EXPECT_EQ(CountOf(wide, 5), 1024);
}

TEST_F(GumpArtTest, ConvertsOnlyWhatItDrawsTo565)
{
    gUse565 = true;
    Bitmap target({5, 1}, "test");
    // Column 3 is transparent, so this background must come through unconverted.
    target.Clear(0x0420);
    DrawGumpArt(PixelCopyTransparent, 7, {}, target);
    EXPECT_EQ(AllOf(target), (Pixels{0xF800, 0xF800, 0xF800, 0x0420, 0x07C0}));
    EXPECT_EQ(GetGumpArtPixel(7, {4, 0}), 0x07C0);
}

TEST(BlitBitmap, ClipsOnEverySide)
{
    Pixel source[] = {1, 2, 3, 4, 5, 6, 7, 8, 9};
    Bitmap target({3, 2}, "test");
    // At (-1, -2) only 8 and 9 of the last row are left, at (2, 1) only the 1, and at (3, 0)
    // nothing.
    BlitBitmap(PixelCopy, {source, 3, 3, 3}, {-1, -2}, target);
    BlitBitmap(PixelCopy, {source, 3, 3, 3}, {2, 1}, target);
    BlitBitmap(PixelCopy, {source, 3, 3, 3}, {3, 0}, target);
    BlitBitmapClipped(PixelCopy, {source, 3, 3, 3}, {1, 1, 2, 9}, {0, 0}, target);
    EXPECT_EQ(AllOf(target), (Pixels{8, 9, 0, 0, 5, 1}));
}

} // namespace
