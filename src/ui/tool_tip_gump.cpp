#include "ui/tool_tip_gump.h"

#include "app/main_window.h"
#include "render/skip_draw.h"
#include "shared/base/settings.h"
#include "text/unicode_font.h"
#include "ui/gump_tiles.h"

namespace {

constexpr GumpArt kFirstPiece = 3000;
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
    const UnicodeFontScope font(gToolTipFont);
    CalcSize(text);
    BuildFrame();
    DrawText(text);
}

void ToolTipGump::CheckArt()
{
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
    for (size_t at = 0; at < text.size(); ++at)
        wrapWidth = std::max(wrapWidth, UnicodeWordWidth(text.substr(at)));
    Size measured = UnicodeCalcInfoWrap(text, wrapWidth);
    while (wrapWidth < 2 * measured.height) {
        wrapWidth += kWrapStep;
        measured = UnicodeCalcInfoWrap(text, wrapWidth);
    }
    textArea_ = Rect::At({kBorder, kBorder}, {measured.width + 2 * kOutline, measured.height + 2 * kOutline});
    size = {textArea_.right + kBorder, textArea_.bottom + kBorder};
}

void ToolTipGump::BuildFrame()
{
    const Bitmap& bitmap = CreateFrame(0, size, "TooltipGump frame 0");
    const int columns[] = {0, textArea_.left, textArea_.right, size.width};
    const int rows[] = {0, textArea_.top, textArea_.bottom, size.height};
    GumpArt piece = kFirstPiece;
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column)
            TileGumpArtOver(piece++, {columns[column], rows[row], columns[column + 1], rows[row + 1]}, bitmap);
    }
}

void ToolTipGump::DrawText(std::u16string_view text)
{
    const Bitmap lettering(textArea_.size(), "TooltipGump text");
    const Rect inner{kOutline, kOutline, lettering.width() - kOutline, lettering.height() - kOutline};
    UnicodeDrawStringWrap(lettering, inner.width(), text, inner.corner(), static_cast<Pixel>(gToolTipTextColor), inner,
                          false);
    OutlineGlyphs(lettering, kOutlineColour);
    BlitBitmap(PixelCopyTransparent, lettering, textArea_.corner(), frame());
}
