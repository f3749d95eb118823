/*
 * Shows a grid of swatches in one shade at a time and keeps the chosen hue, its shade and a
 * preview in step. A press or drag on the swatches sets the hue through HueAt, while the thumb and
 * StepShade move it to another shade of the same cell; each path ends in Redraw. One constructor
 * serves a caller that previews a picture or a text, the other a dye request that previews an
 * item. Nothing is reported while the window is open: the destructor sends the dye answer or hands
 * the hue to the options code.
 */
#include "windows/hues/hue_picker_gump.h"

#include "app/named_options.h"
#include "net/builders_windows.h"
#include "render/back_buffer.h"
#include "render/skip_draw.h"
#include "shared/base/hue.h"
#include "shared/base/mouse.h"
#include "shared/base/settings.h"
#include "text/font_manager.h"
#include "ui/button_actions.h"
#include "ui/thumb_gump.h"
#include "windows/options/options_gump.h"
#include "world/tile_data.h"

namespace {

constexpr GumpArt kBackgroundArt = 2310;
constexpr ButtonArt kOkayArt{.normal = 2311, .pressed = 2312, .hover = 2313};
constexpr ThumbLayout kShadeThumb{
    .at = {38, 142}, .axis = Axis::Horizontal, .trackEnd = 186, .art = 2117, .hoverArt = 2118};

// The two ends of the shade track are buttons without pictures.
const ButtonLayout kButtons[] = {
    {.at = {26, 142}, .area = ButtonArea(26, 142, 39, 158), .action = HuePickerPrevPage, .mode = ButtonMode::Repeat},
    {.at = {184, 142}, .area = ButtonArea(184, 142, 197, 158), .action = HuePickerNextPage, .mode = ButtonMode::Repeat},
    {.at = {208, 138}, .art = kOkayArt, .action = DeleteGumpCallback},
};

// A hue number h stands in the cell of h - 2 counted 5 to a column and 100 to a row.
constexpr int kHuesPerColumn = 5;
constexpr int kHuesPerRow = 100;
// Cell 0 in shade 0 is hue 2, and the last cell in shade 4 is 900 + 95 + 4 + 2 = 1001.
constexpr int kFirstHue = 2;

constexpr Point kPictureCorner{153, -36};
constexpr Rect kPreviewArea{200, 50, 254, 100};
constexpr TextStyle kPreviewText{.font = 3};
constexpr int kItemLeftShift = 10;
constexpr Graphic kStandInItem = 0;

// The item stands centred between the swatches' right edge and the window's.
constexpr int kSwatchesRight = 193;

// Hues 0 and 1 lie before the first shade: their grid starts at entry 0 or before it, and the swatches outside the
// table stay empty.
constexpr int ShadeOfHue(int hue)
{
    // Hue 3 gives shade 1. The remainder keeps the sign of the dividend, so hue 1 gives -1 and hue
    // 0 gives -2, which lets HueAt return the same hue for the first cell.
    return (hue - kFirstHue) % CHuePickerGump::kShades;
}

void PutPixel(PixelView target, Point at, Pixel colour)
{
    if (target.bounds().contains(at))
        target.row(at.y)[at.x] = colour;
}

// The mark is a plus sign three pixels across.
void DrawMark(PixelView target, Point centre)
{
    const Pixel white = ToScreenFormat(kWhite);
    for (const Point step : {Point{0, 0}, Point{-1, 0}, Point{1, 0}, Point{0, -1}, Point{0, 1}})
        PutPixel(target, centre + step, white);
}

} // namespace

CHuePickerGump::CHuePickerGump(Point at, GumpArt pictureArt, bool showText, std::string_view text, int initialHue)
    : CWindowGump("hue gump", at), selectedHue(static_cast<Hue>(initialHue)), shade(ShadeOfHue(initialHue)),
      preview_(showText ? Preview::Text : Preview::Picture), pictureArt_(pictureArt), text_(text)
{
    AddControls();
}

// Hue 3 and shade 1 must agree, since (3 - 2) % 5 = 1; the scroll arithmetic subtracts the shade
// from the hue.
CHuePickerGump::CHuePickerGump(Serial itemSerial, uint16_t dyeTag, Graphic itemGraphic)
    : CWindowGump("hue gump"), selectedHue(3), shade(1), preview_(Preview::Item), answersServer_(true),
      itemSerial_(itemSerial), dyeTag_(dyeTag), itemGraphic_(itemGraphic)
{
    // The window is centred by the size of its background, so the position is worked out here and
    // not in the initialiser list.
    const Size extent = GetGumpArtSize(kBackgroundArt);
    position = {(gScreenWidth - extent.width) / 2, (gScreenHeight - extent.height) / 2};
    AddControls();
}

void CHuePickerGump::AddControls()
{
    // The background goes in before Redraw, which paints the swatches over it.
    SetBackground(kBackgroundArt, "hue frame0 pBMP");
    Redraw();
    pThumb_ = &AddChild<CThumbGump>(kShadeThumb);
    pThumb_->SetPos(shade, kLastShade);
    AddButtons(*this, kButtons);
}

// Every way of closing ends here, so this is where the choice is given away.
CHuePickerGump::~CHuePickerGump()
{
    // The dye form answers on any destruction of the window and never reaches the options
    // branches.
    if (answersServer_) {
        SendPacket(BuildDyeResponse(itemSerial_, dyeTag_, selectedHue));
        return;
    }
    // A cancelled pick stores nothing, but its colour item still hears of it.
    if ((storeInFirstOptionField || storeInSecondOptionField) && !cancelled_) {
        // Field 0 wins if both flags are set.
        StoreOptionsColourField(storeInFirstOptionField ? 0 : 1, selectedHue);
    } else if (notifyOptionItem) {
        // Minus one tells the item that the pick was cancelled.
        OnOptionHuePicked(cancelled_ ? -1 : selectedHue);
    }
}

// The point must lie within kSwatchGrid, which both callers check first. Point (50, 45) falls in
// column 2 of row 1, so in shade 1 the hue is 100 + 10 + 1 + 2 = 113.
int CHuePickerGump::HueAt(Point at) const
{
    const Point cell{(at.x - kSwatchGrid.left) / kCellSide, (at.y - kSwatchGrid.top) / kCellSide};
    return cell.y * kHuesPerRow + cell.x * kHuesPerColumn + shade + kFirstHue;
}

void CHuePickerGump::Redraw()
{
    const PixelView target = frame();
    for (int row = 0; row < kRows; ++row) {
        for (int column = 0; column < kColumns; ++column) {
            const Point corner{kSwatchGrid.left + column * kCellSide, kSwatchGrid.top + row * kCellSide};
            // The table counts from hue 1 at entry 0, hence the last subtraction: the swatch of
            // hue 113 is painted from entry 112.
            const int entry = row * kHuesPerRow + column * kHuesPerColumn + shade + kFirstHue - 1;
            if (const HueEntry* pEntry = HueEntryAt(entry))
                FillPixels(target, Rect::At(corner, {kCellSide, kCellSide}),
                           ToScreenFormat(pEntry->colours[kHueSwatchLevel]));
        }
    }

    // A hue past the grid gets no mark.
    const int fromFirst = selectedHue - kFirstHue;
    // This undoes HueAt and drops the shade: hue 113 gives 111, so column 11 / 5 = 2 and row 1.
    // Hues 0 and 1 come out negative but truncate to the first cell.
    const Point cell{fromFirst % kHuesPerRow / kHuesPerColumn, fromFirst / kHuesPerRow};
    if (cell.y < kRows) {
        DrawMark(target, kSwatchGrid.corner() + Point{cell.x * kCellSide, cell.y * kCellSide} +
                             Point{kCellSide / 2, kCellSide / 2});
    }
    DrawPreview(target);
}

void CHuePickerGump::DrawPreview(PixelView target)
{
    switch (preview_) {
    case Preview::Picture:
        SetDrawHue(selectedHue);
        // Hue 0 means no hue, so the picture is then copied in its own colours.
        DrawGumpArtClipped(selectedHue != 0 ? PixelHueTransparent : PixelCopyTransparent, pictureArt_, target.bounds(),
                           kPictureCorner, target);
        return;
    case Preview::Text: {
        const TextStyle style{.font = kPreviewText.font, .hue = selectedHue};
        const TextWrap wrap{.width = kPreviewArea.width()};
        // The first call has an empty clip and serves only to measure the wrapped text. A text 20
        // high in the 50-high area then starts 15 below its top.
        const int height = FontManager::DrawstringBuf({}, style, text_, wrap, target, Rect{});
        const Point at{kPreviewArea.left, kPreviewArea.top + (kPreviewArea.height() - height) / 2};
        FontManager::DrawstringBuf(at, style, text_, wrap, target, target.bounds());
        return;
    }
    case Preview::Item:
        DrawItemPreview(target);
        return;
    }
}

// In 5:6:5 the item is hued in 5:5:5 on a scratch bitmap first, since the hue operations work in 5:5:5.
void CHuePickerGump::DrawItemPreview(PixelView target)
{
    Graphic graphic = itemGraphic_;
    ItemArt art = GetItemArt(graphic);
    if (!art) {
        graphic = kStandInItem;
        art = GetItemArt(graphic);
    }
    if (!art)
        return;

    SetDrawHue(selectedHue);
    // In a window 263 wide an item 44 wide starts at (263 - 193 - 44) / 2 + 193 = 206.
    const int left = (target.width - kSwatchesRight - art.width()) / 2 + kSwatchesRight;
    const int top = target.height / 2 - art.height() / 2;
    if (!gUse565) {
        const bool greyOnly = gItemTileData[graphic].has(TileFlag::PartialHue);
        SkipDrawHandler::SetTarget(target);
        SkipDrawHandler::DrawClipped(greyOnly ? PixelHueGrey : PixelHue, art, kPreviewArea,
                                     {left - kItemLeftShift, top});
    } else {
        // The scratch bitmap is as large as the frame, so the same coordinates serve for both.
        Bitmap scratch(target.size(), "hue picker item");
        SkipDrawHandler::SetTarget(scratch);
        SkipDrawHandler::DrawClipped(PixelHue, art, kPreviewArea, {left, top});
        for (int y = kPreviewArea.top; y < std::min(kPreviewArea.bottom, target.height); ++y) {
            for (int x = kPreviewArea.left; x < std::min(kPreviewArea.right, target.width); ++x) {
                // A zero pixel counts as empty and leaves the background showing through.
                if (const Pixel pixel = scratch.view().row(y)[x])
                    target.row(y)[x] = ToScreenFormat(pixel);
            }
        }
    }
    // The draw target is shared by all skip drawing, so it must go back to the back buffer;
    // otherwise later drawing would aim at this frame or at the scratch bitmap, which is gone by
    // now.
    SkipDrawHandler::SetTarget(gBackBuffer);
}

void CHuePickerGump::HandleLButtonDown(Point at)
{
    const Weak<CGump> self = this;
    BringToFront();
    if (!self)
        return;
    BeginDrag(at);
    // Where the press began decides the whole drag: on the swatches it picks hues, elsewhere it
    // moves the window.
    pickPress_ = kSwatchGrid.contains(at);
    if (pickPress_) {
        selectedHue = static_cast<Hue>(HueAt(at));
        Redraw();
    } else {
        MouseManager::SetCursor(CursorType::Pointer);
    }
}

void CHuePickerGump::HandleMouseDrag(Point at)
{
    if (!dragging)
        return;
    if (!pickPress_) {
        Move(at - grab);
        // A picking drag that leaves the grid keeps the last hue it crossed.
        MouseManager::SetCursor(CursorType::Pointer);
    } else if (kSwatchGrid.contains(at)) {
        selectedHue = static_cast<Hue>(HueAt(at));
        Redraw();
    }
}

void CHuePickerGump::HandleLButtonUp(Point)
{
    dragging = false;
    MouseManager::SetCapture(nullptr);
}

// The dye window is left only by its button, so that the server always gets a hue that the player saw.
void CHuePickerGump::HandleRButtonUp(Point)
{
    MouseManager::ReleaseRButtonCapture();
    if (answersServer_)
        return;
    // The destructor reads this flag, so it is set before the delete, which must stay the last
    // statement.
    cancelled_ = true;
    delete this;
}

void CHuePickerGump::HandleScroll(int offset, int range, CThumbGump&)
{
    if (range <= 0)
        return;
    // The thumb's offset is scaled to shades 0 to 4: 60 of 100 gives 240 / 100 = 2.
    const int newShade = offset * kLastShade / range;
    // Swapping the old shade for the new one keeps the cell: hue 113 in shade 1 becomes 115 in
    // shade 3. The shade must still hold its old value here.
    selectedHue = static_cast<Hue>(selectedHue - shade + newShade);
    shade = newShade;
    Redraw();
}

bool CHuePickerGump::StepShade(int step)
{
    const int newShade = shade + step;
    if (newShade < 0 || newShade > kLastShade)
        return false;
    shade = newShade;
    selectedHue = static_cast<Hue>(selectedHue + step);
    Redraw();
    if (pThumb_)
        pThumb_->SetPos(shade, kLastShade);
    return true;
}
