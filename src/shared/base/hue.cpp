/*
 * Fills the hue table from hues.mul, recolours rows of grey pixels through it, and turns colour
 * text into a pixel value. HueManager::startup has to run before HueGreyPixels is of use, since
 * the table is all zeros until then and zero is the transparent pixel. ParseColor does not depend
 * on the table.
 */
#include "shared/base/hue.h"

#include "app/core/byte_reader.h"
#include "app/core/report.h"
#include "app/core/strings.h"
#include "app/files/file_manager.h"
#include "shared/base/settings.h"

#include <algorithm>

std::array<HueEntry, kHueCount> gHueTable;

namespace {

constexpr int kHuesPerGroup = 8;
constexpr Pixel kNearBlack = 1;

HueEntry ReadHueEntry(ByteReader& reader)
{
    HueEntry entry;
    for (Pixel& colour : entry.colours) {
        const Pixel stored = reader.u16le();
        // Zero would make a hued pixel transparent, so it becomes the near black, as does a value
        // above the colour bits.
        colour = stored == 0 || stored > kColourBits ? kNearBlack : stored;
    }
    entry.tableStart = reader.u16le();
    entry.tableEnd = reader.u16le();
    const Bytes name = reader.bytes(entry.name.size());
    std::copy(name.begin(), name.end(), entry.name.begin());
    return entry;
}

int HexDigitValue(char digit)
{
    const size_t value = std::string_view("0123456789abcdef").find(static_cast<char>(ToAsciiLower(digit)));
    return value == std::string_view::npos ? 0 : static_cast<int>(value);
}

} // namespace

void HueManager::startup()
{
    ZOReport::message("HueManager::startup: begin.");
    const std::vector<uint8_t> file = FileManager::load("hues.mul");
    if (file.empty()) {
        ZOReport::error(
            "File:%s, Function:HueManager::CHueManager(): cannot open file ''. in-game colours may no be correct.\n",
            "hue");
    }

    ByteReader reader(file);
    for (int index = 0; index < kHueCount; ++index) {
        // Each group of eight entries has four bytes in front, skipped at indexes 0, 8, 16 and so
        // on. Missing that step would shift every later entry.
        if (index % kHuesPerGroup == 0)
            reader.skip(sizeof(uint32_t));
        gHueTable[index] = ReadHueEntry(reader);
    }
}

void HueGreyPixels(Pixel* pDest, const Pixel* pSource, int count, int hueIndex)
{
    const HueEntry* pHue = HueEntryAt(hueIndex);
    for (int i = 0; i < count; ++i) {
        const Pixel pixel = pSource[i];
        // A transparent source pixel leaves the destination as it was. A grey has equal channels,
        // so its red alone gives the place in the ramp.
        if (pixel != 0)
            pDest[i] = pHue && IsGrey(gUse565 ? pixel & kColourBits : pixel) ? pHue->colours[RedOf(pixel)] : pixel;
    }
}

int ParseColor(std::string_view text)
{
    constexpr size_t kHexDigits = 6;
    if (text.starts_with('-'))
        return ParseInt(text);

    int value = 0;
    if (text.starts_with('#')) {
        text = text.substr(0, text.find('\0'));
        // Missing digits count as zero and digits after the sixth are ignored: "#ff" becomes
        // 0xff0000, a full red.
        for (size_t i = 1; i <= kHexDigits; ++i)
            value = value << 4 | (i < text.size() ? HexDigitValue(text[i]) : 0);
    } else {
        value = ParseInt(text);
    }
    return MakeColor16(value >> 16, value >> 8, value);
}
