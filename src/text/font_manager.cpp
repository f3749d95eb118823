#include "text/font_manager.h"

#include "app/core/byte_reader.h"

#include <memory>

namespace FontManager {
namespace {

std::array<std::unique_ptr<CFont>, kFontCount> gFonts;

bool IsFontNumber(int font)
{
    return font >= 0 && font < kFontCount;
}

CFont::Glyph ReadGlyph(ByteReader& reader)
{
    const Size size{.width = reader.u8(), .height = reader.u8()};
    CFont::Glyph glyph{.picture = Bitmap(size, "font glyph"), .descent = reader.u8()};
    std::generate_n(glyph.picture.view().pPixels, size.width * size.height, [&] { return reader.u16le(); });
    return glyph;
}

} // namespace

const CFont* GetFont(int font)
{
    return IsFontNumber(font) ? gFonts[font].get() : nullptr;
}

void ReadFont(int font, ByteReader& reader)
{
    if (!IsFontNumber(font))
        return;
    auto read = std::make_unique<CFont>();
    for (CFont::Glyph& glyph : read->glyphs)
        glyph = ReadGlyph(reader);
    if (!reader.overran())
        gFonts[font] = std::move(read);
}

} // namespace FontManager
