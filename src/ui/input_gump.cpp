#include "ui/input_gump.h"

#include "app/core/report.h"
#include "app/core/strings.h"
#include "platform/clock.h"
#include "render/graphic_manager.h"
#include "shared/base/mouse.h"
#include "shared/base/settings.h"
#include "text/font_manager.h"
#include "text/unicode_font.h"
#include "text/unicode_string.h"

#include <algorithm>

namespace {

constexpr const char* kFrameTag = "pixelFrameMemory";
constexpr Size kLeastSize{2, 1};
constexpr int kUnicodeMargin = 1; // room for the outline on each side
constexpr Pixel kOutlineColour = 1;
constexpr uint32_t kMillisecondsPerSecond = 1000;

uint32_t gPreviousRedrawTick = 0;

// Whole frames a second since the previous single-byte redraw; 0 when no time has passed.
int FrameRate()
{
    const uint32_t now = platform::TickCount();
    const uint32_t elapsed = now - std::exchange(gPreviousRedrawTick, now);
    return elapsed == 0 ? 0 : static_cast<int>(kMillisecondsPerSecond / elapsed);
}

// The line with the fewest characters left out after its first `kept` (the frame rate and the mode's prefix) that
// makes it no wider than the game area, so that what was typed last and the caret stay in sight; with all of them
// left out when even the kept part is wider.
template <class Text, class Width>
Text FitGameArea(Text text, size_t kept, const Width& width)
{
    const int room = gGameplayWindowPixelWidth;
    if (width(text) <= room)
        return text;
    kept = std::min(kept, text.size());
    const auto without = [&](size_t count) { return Text(text).erase(kept, count); };
    // The width only falls as characters are left out, so the fewest is found by halving.
    size_t fewest = 1;
    size_t most = text.size() - kept;
    while (fewest < most) {
        const size_t middle = fewest + (most - fewest) / 2;
        if (width(without(middle)) <= room)
            most = middle;
        else
            fewest = middle + 1;
    }
    return without(most);
}

} // namespace

CInputGump::CInputGump(std::u16string_view text, Hue hue, int font, bool unicode, size_t kept)
    : CGump({0, gGameplayWindowPixelHeight}, nullptr, 1, {})
{
    typeLabel = "input gump";
    AddToParent(nullptr);
    if (unicode)
        RedrawUnicode(text, hue, font, kept);
    else
        Redraw(UnicodeToAscii(text), hue, font, kept);
}

PixelView CInputGump::PrepareFrame(Size extent, const char* pCaller)
{
    size = extent;
    position = {0, gGameplayWindowPixelHeight - size.height};
    if (frames.empty())
        frames.resize(1);
    Bitmap& buffer = frames[0];
    if (!buffer.Reshape(size))
        buffer = Bitmap(size, kFrameTag);
    ZOReport::trace("%s: %d bytes of pixelFrameMemory at address %p\n", pCaller,
                    static_cast<int>(buffer.capacity() * sizeof(Pixel)),
                    static_cast<const void*>(buffer.view().pPixels));
    buffer.Clear();
    currentFrame = 0;
    return buffer.view();
}

void CInputGump::Redraw(std::string_view text, Hue hue, int font, size_t kept)
{
    BringToFront(true);
    std::string shown(text);
    if (gFrameCounter) {
        shown = Format("%3d fps %s", FrameRate(), shown.c_str());
        kept += shown.size() - text.size();
    }

    // A font that is not loaded keeps the size that the line had.
    Size extent = size;
    TextMetrics measured;
    if (FontManager::IsFontLoaded(font)) {
        shown = FitGameArea(shown, kept,
                            [font](const std::string& line) { return FontManager::CalcInfo(font, line).width; });
        measured = FontManager::CalcInfo(font, shown);
        extent = {std::max(measured.width, kLeastSize.width), std::max(measured.height, kLeastSize.height)};
    }
    const PixelView target = PrepareFrame(extent, "CInputGump::Redraw");
    // The clip is the whole frame: the caret is the last glyph, and one that crosses the clip's edge is left out.
    FontManager::DrawStringBufLine({0, measured.baseLine}, {.font = font, .hue = hue}, shown, target, target.bounds());
}

void CInputGump::RedrawUnicode(std::u16string_view whole, Hue hue, int /*font*/, size_t kept)
{
    BringToFront(true);
    const UnicodeFontScope barkFont(gBarkFontNumber);
    const std::u16string text = FitGameArea(std::u16string(whole), kept, [](const std::u16string& line) {
        return UnicodeCalcInfo(line).width + 2 * kUnicodeMargin;
    });
    const Size measured = UnicodeCalcInfo(text);
    const Size extent{std::max(measured.width + 2 * kUnicodeMargin, kLeastSize.width),
                      std::max(measured.height + 2 * kUnicodeMargin, kLeastSize.height)};
    const PixelView target = PrepareFrame(extent, "CInputGump::RedrawUnicode");
    UnicodeDrawString(target, text, {kUnicodeMargin, kUnicodeMargin}, UnicodeHueColor(hue), target.bounds());
    OutlineGlyphs(target, kOutlineColour);
}

void CInputGump::HandleLButtonDown(Point)
{
    MouseManager::ReleaseCapture(this);
}

void CInputGump::HandleLButtonUp(Point)
{
    MouseManager::ReleaseCapture(this);
}

void CInputGump::HandleRButtonDown(Point)
{
    MouseManager::ReleaseCapture(this);
}

void CInputGump::HandleRButtonUp(Point)
{
    MouseManager::ReleaseCapture(this);
}
