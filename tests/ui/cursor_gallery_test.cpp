#include "render/skip_draw.h"
#include "shared/base/hue.h"
#include "shared/base/mouse.h"
#include "shared/base/mouse_cursor.h"
#include "support/data_files.h"
#include "support/gallery.h"
#include "support/sandbox.h"

#include <gtest/gtest.h>

namespace {

using namespace MouseManager;

constexpr int kCell = 40;
constexpr int kColumns = 8;
constexpr int kRowsOfASet = 3;
constexpr int kScale = 2;
constexpr Pixel kBackground = 0x2D6B; // 11, 11, 11
constexpr Pixel kMark = 0x7C00;       // red

class SampleCursors : public testing::Test {
protected:
    void SetUp() override
    {
        sandbox.UseSampleData();
        StartDataCache();
        HueManager::startup();
        startup();
        LoadCursors();
    }

    void TearDown() override { shutdown(); }

    Sandbox sandbox;
};

// A cross around the hotspot that leaves the hotspot's own pixel to be seen.
void MarkHotspot(Point at, PixelView sheet)
{
    for (const Point arm : {Point{1, 0}, Point{-1, 0}, Point{0, 1}, Point{0, -1}}) {
        for (const int distance : {2, 3})
            FillPixels(sheet, Rect::At(at + Point{arm.x * distance, arm.y * distance}, {1, 1}), kMark);
    }
}

// War-mode types above, their peace-mode twins below, each with its hotspot marked; twice the size.
Bitmap ContactSheet()
{
    const Bitmap sheet({kColumns * kCell, 2 * kRowsOfASet * kCell}, "cursor sheet");
    FillPixels(sheet, sheet.view().bounds(), kBackground);
    for (int type = 0; type < kCursorTypeCount; ++type) {
        const int set = type / kPeaceTypeOffset;
        const int place = type % kPeaceTypeOffset;
        const Point cell{place % kColumns * kCell, (set * kRowsOfASet + place / kColumns) * kCell};
        const Point corner = cell + Point{4, 4};
        BlitBitmap(PixelCopyTransparent, CursorImage(type, false), corner, sheet);
        MarkHotspot(corner + CursorHotspot(type), sheet);
    }
    Bitmap large({sheet.width() * kScale, sheet.height() * kScale}, "cursor sheet x2");
    for (int y = 0; y < large.height(); ++y) {
        for (int x = 0; x < large.width(); ++x)
            large.view().row(y)[x] = sheet.view().row(y / kScale)[x / kScale];
    }
    return large;
}

// The sample cursors are 32 by 32 and put their marks on the tip of each arrow and in the middle of the others.
TEST_F(SampleCursors, HotspotsAreReadFromTheMarksOfTheArt)
{
    SaveToGallery("cursors", ContactSheet());

    const std::pair<int, Point> kHotspots[] = {
        {0, {16, 4}},
        {1, {24, 8}},
        {2, {28, 16}},
        {4, {16, 28}},
        {6, {4, 16}},
        {8, {16, 4}},
        {10, {28, 16}},
        {CursorType::Pointer, {2, 2}},
        {CursorType::Target, {16, 16}},
        {CursorType::Busy, {16, 16}},
    };
    for (const auto& [type, hotspot] : kHotspots) {
        for (const int twin : {type, type + kPeaceTypeOffset}) {
            EXPECT_EQ(CursorHotspot(twin), hotspot) << "type " << twin;
            const PixelView image = CursorImage(twin, false);
            EXPECT_EQ(image.size(), (Size{32, 32})) << "type " << twin;
            // The row and the column of the marks are not part of the picture.
            EXPECT_EQ(image.at({hotspot.x, 0}), 0) << "type " << twin;
            EXPECT_EQ(image.at({0, hotspot.y}), 0) << "type " << twin;
            // What points, points with its hotspot.
            const bool points = type != CursorType::Target && type != CursorType::Busy;
            EXPECT_TRUE(!points || image.at(hotspot) != 0) << "type " << twin;
        }
    }
}

} // namespace
