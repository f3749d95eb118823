// Drawing and measuring the glyphs of the bitmap fonts.

#include "app/core/report.h"
#include "render/pixel_ops.h"
#include "shared/base/hue.h"
#include "shared/base/settings.h"
#include "text/font_text.h"

#include <algorithm>

namespace {

// Glyph widths are read from a single byte, so a row buffer of this size holds any glyph of the
// font file.
constexpr int kMaxGlyphWidth = 255;

// The shaded style darkens a glyph from the top down: every second row one level more, no channel below 1.
void ShadeRow(Pixel* pRow, int count, int drawnRow)
{
    // Rows count from 0, so row 0 keeps its colour, rows 1 and 2 lose one level, and rows 3 and 4
    // lose two. The floor of 1 also keeps a dark pixel from turning into 0, which would make it
    // transparent.
    const int darker = (drawnRow + 1) / 2;
    const auto lower = [darker](int channel) { return std::max(channel - darker, 1); };
    for (int i = 0; i < count; ++i) {
        if (pRow[i] != 0)
            pRow[i] = PackPixel(lower(RedOf(pRow[i])), lower(GreenOf(pRow[i])), lower(BlueOf(pRow[i])));
    }
}

// Glyphs are stored in 5:5:5; on a 5:6:5 screen what was written is converted, once.
void ConvertWritten(Pixel* pDest, const Pixel* pSource, int count)
{
    for (int i = 0; i < count; ++i) {
        // The test is on the source, because where that is 0 the target still holds background
        // already in screen format, and a second conversion would garble it.
        if (pSource[i] != 0)
            pDest[i] = To565(pDest[i]);
    }
}

// The hued operations take the table entry of the hue, which for these fonts is the hue number less one.
void PutRow(Pixel* pDest, const Pixel* pSource, int count, Hue hue, bool greyOnly)
{
    const int entry = hue - 1;
    if (hue == 0) {
        PixelCopyTransparent(pDest, pSource, count);
    } else if (greyOnly) {
        HueGreyPixels(pDest, pSource, count, entry);
    } else {
        // PixelHueTransparent has no hue parameter and takes the entry from this global, so the
        // old value is put back for other drawing code.
        const int saved = std::exchange(gDrawHue, entry);
        PixelHueTransparent(pDest, pSource, count);
        gDrawHue = saved;
    }
    if (gUse565)
        ConvertWritten(pDest, pSource, count);
}

} // namespace

int CFont::DrawChar(Point at, Hue hue, int character, PixelView target, const Rect& clip) const
{
    const Glyph* pGlyph = Find(character);
    if (!pGlyph)
        return 0;
    const Rect area = clip.clipped(target.bounds());
    const PixelView picture = pGlyph->picture.view();
    if (at.x < area.left || at.x + picture.width > area.right)
        return 0;

    // With height 10, descent 2 and a base line at y 20, the top row is 13 and the bottom row 22,
    // two below the base line.
    const int top = at.y + pGlyph->descent - picture.height + 1;
    const int count = std::min(picture.width, kMaxGlyphWidth);
    Pixel row[kMaxGlyphWidth];
    int drawn = 0;
    for (int r = 0; r < picture.height; ++r) {
        const int y = top + r;
        if (y < area.top || y >= area.bottom)
            continue;
        // Shading changes pixels in place, so it works on a copy and the font's own glyph stays
        // intact.
        std::copy_n(picture.row(r), count, row);
        if (gShadedFonts)
            ShadeRow(row, count, drawn);
        PutRow(target.row(y) + at.x, row, count, hue, hueGreyOnly);
        ++drawn;
    }
    // Rows clipped at the top or bottom don't affect the advance, so the pen moves on even if no
    // row was visible.
    return picture.width;
}

FontText FontText::Sub(int from, int count) const
{
    FontText piece;
    from = std::clamp(from, 0, size());
    count = std::clamp(count, 0, size() - from);
    // With 4 spaces before "abc", Sub(2, 4) keeps 2 spaces and "ab". Clamping `from` first ensures
    // that the upper bound for `count` is never negative.
    piece.spaces = std::clamp(spaces - from, 0, count);
    const int textFrom = std::max(from - spaces, 0);
    piece.text = text.substr(static_cast<size_t>(textFrom), static_cast<size_t>(count - piece.spaces));
    return piece;
}

std::string_view CutToWorkingLength(std::string_view text, const char* pCaller)
{
    if (text.size() < FontManager::kMaxWorkingText)
        return text;
    ZOReport::message("%s - OVERFLOW: msg is %d bytes\n", pCaller, static_cast<int>(text.size() + 1));
    // The result views the caller's characters without copying them, so they must outlive it.
    return text.substr(0, FontManager::kMaxWorkingText);
}

TextMetrics MeasureLine(int font, const FontText& line)
{
    const CFont* pFont = FontManager::GetFont(font);
    if (!pFont)
        return {};
    int width = 0;
    int ascent = 0;
    int descent = 0;
    for (int i = 0; i < line.size(); ++i) {
        const CFont::Glyph* pGlyph = pFont->Find(CharacterCode(line[i]));
        if (!pGlyph)
            continue;
        width += pGlyph->picture.width();
        ascent = std::max(ascent, pGlyph->picture.height() - pGlyph->descent);
        descent = std::max(descent, pGlyph->descent);
    }
    return {.width = width, .height = ascent + descent, .baseLine = ascent - 1};
}

void DrawLine(const CFont& font, Point at, Hue hue, const FontText& line, PixelView target, const Rect& clip)
{
    for (int i = 0; i < line.size(); ++i) {
        const int advance = font.DrawChar(at, hue, CharacterCode(line[i]), target, clip);
        // Zero means a missing glyph or one crossing a side of the clip. Either ends the line,
        // whereas MeasureLine passes over missing glyphs.
        if (advance == 0)
            return;
        at.x += advance;
    }
}
