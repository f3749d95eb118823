/*
 * Sizes a frame to its text, builds it from nine pieces of art and lays outlined text over it, all
 * at construction. The measuring step sets textArea_ and the size, which the frame and the text
 * then use, so it has to come first. Afterwards the gump only waits: a right click or the pointer
 * leaving it deletes it.
 */
#include "ui/tool_tip_gump.h"

#include "app/main_window.h"
#include "render/skip_draw.h"
#include "shared/base/settings.h"
#include "text/unicode_font.h"
#include "ui/gump_tiles.h"

namespace {

constexpr GumpArt kFirstPiece = 3000;
constexpr GumpArt kTopLeft = 3000;
constexpr GumpArt kTopEdge = 3001;
constexpr GumpArt kTopRight = 3002;
constexpr GumpArt kLeftEdge = 3003;
constexpr GumpArt kFill = 3004;
constexpr GumpArt kRightEdge = 3005;
constexpr GumpArt kBottomLeft = 3006;
constexpr GumpArt kBottomEdge = 3007;
constexpr GumpArt kBottomRight = 3008;
constexpr int kBorder = 4;
constexpr int kWrapStep = 16;
constexpr int kOutline = 1;
constexpr Pixel kOutlineColour = 1;

// Row by row, from the top left.
constexpr Size kPieceSizes[] = {
    {4, 4}, {245, 4}, {4, 4}, {4, 244}, {240, 240}, {4, 244}, {4, 4}, {245, 4}, {4, 4},
};

} // namespace

ToolTipGump::ToolTipGump(Point at, std::u16string_view text)
{
    CheckArt();
    position = at;
    // Held until the constructor ends, so the text is measured and drawn in the same font.
    const UnicodeFontScope font(gToolTipFont);
    CalcSize(text);
    BuildFrame();
    DrawText(text);
}

void ToolTipGump::CheckArt()
{
    // The pieces have consecutive numbers, in the same order as kPieceSizes, so one counter walks
    // both.
    GumpArt piece = kFirstPiece;
    for (const Size required : kPieceSizes) {
        if (GetGumpArtSize(piece++) != required)
            ShowMessageBox("Gump Tooltip art is wrong size!", "ToolTipGump::ToolTipGump:", true);
    }
}

// From the widest word up, until the text is twice as wide as it is high.
void ToolTipGump::CalcSize(std::u16string_view text)
{
    int wrapWidth = 0;
    // Measures from every position, so that the starting width holds even the widest word.
    for (size_t at = 0; at < text.size(); ++at)
        wrapWidth = std::max(wrapWidth, UnicodeWordWidth(text.substr(at)));
    Size measured = UnicodeCalcInfoWrap(text, wrapWidth);
    // Widening makes the text flatter. Starting at 60 wide and 45 high, 60 is less than 90, so the
    // width grows to 76; if the height is then 30, 76 is at least 60 and the loop ends.
    while (wrapWidth < 2 * measured.height) {
        wrapWidth += kWrapStep;
        measured = UnicodeCalcInfoWrap(text, wrapWidth);
    }
    // The text area has one pixel more on each side for the outline. Text measured at 100 by 40
    // takes an area of 102 by 42, and with the borders the gump is 110 by 50.
    textArea_ = Rect::At({kBorder, kBorder}, {measured.width + 2 * kOutline, measured.height + 2 * kOutline});
    size = {textArea_.right + kBorder, textArea_.bottom + kBorder};
}

// The edges are laid in whole copies, so they run on under the corners, which are drawn over them; a corner's
// transparent pixels show the edge.
void ToolTipGump::BuildFrame()
{
    const Bitmap& bitmap = CreateFrame(0, size, "TooltipGump frame 0");
    const auto [left, top, right, bottom] = textArea_;
    const auto wholeCopies = [](GumpArt art, int start, int length, bool across) {
        const Size piece = GetGumpArtSize(art);
        // At least 1, as a piece of art without a size would otherwise make the rounding divide by
        // zero.
        const int step = std::max(across ? piece.width : piece.height, 1);
        return start + RoundUp(length, step);
    };
    TileGumpArtOver(kFill, textArea_, bitmap);
    for (const auto& [art, y] : {std::pair{kTopEdge, 0}, {kBottomEdge, bottom}})
        TileGumpArtOver(art, {left, y, wholeCopies(art, left, textArea_.width(), true), y + kBorder}, bitmap);
    for (const auto& [art, x] : {std::pair{kLeftEdge, 0}, {kRightEdge, right}})
        TileGumpArtOver(art, {x, top, x + kBorder, wholeCopies(art, top, textArea_.height(), false)}, bitmap);
    for (const auto& [art, corner] : {std::pair{kTopLeft, Point{0, 0}},
                                      {kTopRight, Point{right, 0}},
                                      {kBottomLeft, Point{0, bottom}},
                                      {kBottomRight, Point{right, bottom}}})
        DrawGumpArt(PixelCopyTransparent, art, corner, bitmap);
}

void ToolTipGump::DrawText(std::u16string_view text)
{
    // The letters get a bitmap of their own, so the outline is worked out from the glyphs alone
    // and not from the fill behind them. The transparent copy then leaves the fill showing between
    // the letters.
    const Bitmap lettering(textArea_.size(), "TooltipGump text");
    // Takes off the outline's pixels again, so its width is exactly the measured text width.
    const Rect inner{kOutline, kOutline, lettering.width() - kOutline, lettering.height() - kOutline};
    UnicodeDrawStringWrap(lettering, inner.width(), text, inner.corner(), static_cast<Pixel>(gToolTipTextColor), inner,
                          false);
    OutlineGlyphs(lettering, kOutlineColour);
    BlitBitmap(PixelCopyTransparent, lettering, textArea_.corner(), frame());
}
