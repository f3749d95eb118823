/*
 * Loads the bitmap fonts into a fixed table of slots and answers questions about their glyphs,
 * measures and single-line drawing. startup fills the table through LoadFonts and ReadFont, then
 * marks the fonts that hue only grey pixels; until then every slot is empty. Queries reach a font
 * through GetFont and its glyphs through CFont::Find, so an empty slot or a missing glyph comes
 * back as null and measures zero. The drawing functions report a missing font in a message box
 * instead.
 */
#include "text/font_manager.h"

#include "app/core/byte_reader.h"
#include "app/core/report.h"
#include "app/files/file_manager.h"
#include "app/main_window.h"
#include "text/font_text.h"

#include <algorithm>
#include <memory>

namespace FontManager {
namespace {

constexpr const char* kFontFile = "fonts.mul";
// 16-bit text cut with an ellipsis is cut to this many characters first.
constexpr size_t kMaxWideText = 256;

// The fonts that hue only their grey pixels, so that their coloured ones keep their colour.
constexpr int kGreyHuedFonts[] = {0, 1, 2, 3, 7};

// This table owns the fonts, and an empty slot is null. Pointers from GetFont die when their slot
// is reset or read again.
std::array<std::unique_ptr<CFont>, kFontCount> gFonts;

bool IsFontNumber(int font)
{
    return font >= 0 && font < kFontCount;
}

CFont::Glyph ReadGlyph(ByteReader& reader)
{
    // Braced initialisers run from left to right, so the bytes are taken in file order: width,
    // height, then descent below. Ordinary function arguments would not guarantee that.
    const Size size{.width = reader.u8(), .height = reader.u8()};
    CFont::Glyph glyph{.picture = Bitmap(size, "font glyph"), .descent = reader.u8()};
    // The pixels are filled as one run, which relies on the bitmap's rows following each other
    // without padding. A glyph of size zero reads none.
    std::generate_n(glyph.picture.view().pPixels, size.width * size.height, [&] { return reader.u16le(); });
    return glyph;
}

} // namespace

void startup()
{
    ZOReport::trace("FontManager::startup: starting...\n");
    // Slots are emptied first, since loading skips those that the file marks as absent and would
    // otherwise leave an old font there.
    for (auto& font : gFonts)
        font.reset();
    LoadFonts();
    // This must follow loading, because the flag lives in the font object and a newly read font
    // starts with it off.
    for (const int font : kGreyHuedFonts) {
        if (gFonts[font])
            gFonts[font]->hueGreyOnly = true;
    }
    ZOReport::trace("FontManager::startup: started.\n");
}

void shutdown()
{
    ZOReport::trace("FontManager::shutdown: stopping...\n");
    for (auto& font : gFonts) {
        if (font)
            ZOReport::trace("CFont::~CFont()\n");
        font.reset();
    }
    ZOReport::trace("FontManager::shutdown: stopped.\n");
}

bool LoadFonts()
{
    const std::vector<uint8_t> file = FileManager::load(kFontFile);
    // An empty file is treated just like one that cannot be opened.
    if (file.empty())
        ZOReport::fatal("FontManager::LoadFonts: cannot open '%s'.\n", kFontFile);
    ByteReader reader(file);
    for (int font = 0; font < kFontCount && reader.remaining() > 0; ++font) {
        // One byte precedes each slot. Zero means an empty slot with no glyph records after it, so
        // the next byte already belongs to the following slot.
        if (reader.u8() == 0)
            continue;
        ZOReport::message("CFont::CFont(): begin.\n");
        ReadFont(font, reader);
    }
    return true;
}

const CFont* GetFont(int font)
{
    return IsFontNumber(font) ? gFonts[font].get() : nullptr;
}

bool IsFontLoaded(int font)
{
    return GetFont(font) != nullptr;
}

void ReadFont(int font, ByteReader& reader)
{
    if (!IsFontNumber(font))
        return;
    auto read = std::make_unique<CFont>();
    for (CFont::Glyph& glyph : read->glyphs)
        glyph = ReadGlyph(reader);
    // The font is built aside and moved in only when complete, so a truncated record set leaves
    // the slot's previous content in place.
    if (!reader.overran())
        gFonts[font] = std::move(read);
}

bool HasChar(int font, int character)
{
    const CFont* pFont = GetFont(font);
    return pFont && pFont->Find(character);
}

int GetCharWidth(int font, int character)
{
    const CFont* pFont = GetFont(font);
    const CFont::Glyph* pGlyph = pFont ? pFont->Find(character) : nullptr;
    return pGlyph ? pGlyph->picture.width() : 0;
}

int CalcWidthN(int font, int count, std::string_view text)
{
    // A negative count measures nothing, and substr limits one beyond the text's end.
    return MeasureLine(font, FontText(text.substr(0, static_cast<size_t>(std::max(count, 0))))).width;
}

TextMetrics CalcInfo(int font, std::string_view text)
{
    return MeasureLine(font, FontText(text));
}

int CalcInkAscent(int font, std::string_view text)
{
    const CFont* pFont = GetFont(font);
    if (!pFont)
        return 0;
    int ascent = 0;
    for (const char c : text) {
        const CFont::Glyph* pGlyph = pFont->Find(static_cast<uint8_t>(c));
        if (!pGlyph)
            continue;
        const PixelView picture = pGlyph->picture.view();
        // Rows from the top through the base line. For height 12 and descent 3 that is 9 rows, and
        // if row 2 is the first with ink, the glyph stands 7 rows high.
        const int above = picture.height - pGlyph->descent;
        for (int y = 0; y < above; ++y) {
            const Pixel* pRow = picture.row(y);
            if (std::any_of(pRow, pRow + picture.width, [](Pixel pixel) { return pixel != 0; })) {
                ascent = std::max(ascent, above - y);
                break;
            }
        }
    }
    return ascent;
}

bool DrawStringBufLine(Point at, TextStyle style, std::string_view text, PixelView target, const Rect& clip)
{
    const CFont* pFont = GetFont(style.font);
    if (!pFont) {
        ShowMessageBox("Missing Font!", "Error");
        return false;
    }
    DrawLine(*pFont, at, style.hue, FontText(text), target, clip);
    // True says only that the font was there; the line may still have stopped before its end at a
    // glyph that could not be drawn.
    return true;
}

} // namespace FontManager

namespace {

// Keeps what fits before the clip's right edge together with three dots, and draws that and the dots. A character
// that draws nothing is passed over.
template <class Text>
void DrawCutWithDots(Point at, TextStyle style, Text text, PixelView target, const Rect& clip)
{
    const CFont* pFont = FontManager::GetFont(style.font);
    if (!pFont) {
        ShowMessageBox("Missing Font!", "Error");
        return;
    }
    const int right = clip.clipped(target.bounds()).right;
    const auto widthOf = [&](size_t i) { return FontManager::GetCharWidth(style.font, CharacterCode(text[i])); };
    int width = 0;
    for (size_t i = 0; i < text.size(); ++i)
        width += widthOf(i);
    const int dots = 3 * FontManager::GetCharWidth(style.font, '.');
    size_t kept = text.size();
    if (at.x + width > right) {
        // With `at.x` 0, a right edge of 50, eight characters of width 8 and dots totalling 9,
        // characters are dropped until 40 + 9 fits, which keeps five. If the dots alone are too
        // wide, nothing is kept and DrawChar refuses those that cross the edge.
        while (kept > 0 && at.x + width + dots > right)
            width -= widthOf(--kept);
    }
    Point pen = at;
    for (size_t i = 0; i < kept; ++i)
        pen.x += pFont->DrawChar(pen, style.hue, CharacterCode(text[i]), target, clip);
    // Nothing was dropped, so no dots are due; an empty text ends here too.
    if (kept == text.size())
        return;
    for (int dot = 0; dot < 3; ++dot)
        pen.x += pFont->DrawChar(pen, style.hue, '.', target, clip);
}

} // namespace

void FontManager::DrawStringBufEllips(Point at, TextStyle style, std::string_view text, PixelView target,
                                      const Rect& clip)
{
    DrawCutWithDots(at, style, CutToWorkingLength(text, "FontManager::DrawStringBufEllips"), target, clip);
}

void FontManager::DrawWideStringBufEllips(Point at, TextStyle style, std::u16string_view text, PixelView target,
                                          const Rect& clip)
{
    // Unlike the single-byte version, this cut is not logged. Characters above 255 find no glyph,
    // so they take no width and are passed over.
    DrawCutWithDots(at, style, text.substr(0, std::min(text.size(), FontManager::kMaxWideText)), target, clip);
}

const CFont::Glyph* CFont::Find(int character) const
{
    if (character < kFirstCharacter || character > 255)
        return nullptr;
    // The table begins at the space, so code 65 is entry 33. The pointer leads into this font and
    // is valid only as long as the font lives.
    const Glyph& glyph = glyphs[character - kFirstCharacter];
    return glyph.picture.width() > 0 ? &glyph : nullptr;
}
