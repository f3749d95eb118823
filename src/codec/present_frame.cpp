// The copy of a decoded 15- or 16-bit frame onto the screen: placed, stretched to the output size, and with its
// height doubled by repeating lines or by leaving every other line as it was.
#include "codec/movie_frames.h"

#include <cstring>

namespace {

// The placement shared by all lines of one call. It holds references, so it must not outlive the
// frame and the screen it was made from. `x` may be negative.
struct Rows {
    const MovraFrameState& state;
    const MovraScreen& screen;
    int x, sourceWidth, outWidth;

    // Source line `from` stretched across the output width at screen line `to`, clipped to the screen.
    void Copy(int from, int to) const
    {
        if (to < 0 || to >= screen.height)
            return;
        // The frame's pitch counts bytes but the screen's counts 16-bit pixels. Only the target is
        // clipped; `from` must already be a line of the frame.
        const uint8_t* pSource = state.frame.data() + static_cast<ptrdiff_t>(from) * state.pitch;
        uint16_t* pRow = screen.pixels.data() + static_cast<ptrdiff_t>(to) * screen.pitch;
        for (int i = 0; i < outWidth; ++i) {
            const int at = x + i;
            if (at < 0 || at >= screen.width)
                continue;
            // Picks the nearest source pixel at or before the exact place: from 320 to 640 wide, i
            // = 5 reads pixel 2. The product is 64-bit so that large sizes can't overflow it.
            const int pixel = static_cast<int>(static_cast<int64_t>(i) * sourceWidth / outWidth);
            std::memcpy(&pRow[at], pSource + 2 * pixel, 2);
        }
    }
};

} // namespace

void MovraPresentFrame(const MovraFrameState& state, const MovraPlacement& placement, const MovraScreen& screen)
{
    const uint32_t flags = state.flags;
    // With DoubleWidth each line stores two 16-bit pixels for every unit of width, hence 4 bytes.
    const int pixelBytes = (flags & MovraFlag::DoubleWidth) ? 4 : 2;
    if (state.frame.empty() || state.format.pixelBits == 8 || state.width * pixelBytes > state.pitch ||
        static_cast<size_t>(state.pitch) * static_cast<size_t>(state.height) > state.frame.size() ||
        screen.pixels.size() < static_cast<size_t>(screen.pitch) * static_cast<size_t>(screen.height))
        return;
    const bool doubleWidth = flags & MovraFlag::DoubleWidth;
    const int sourceWidth = doubleWidth ? 2 * state.width : state.width;
    int outWidth = (flags & MovraFlag::OutWidth) ? placement.outWidth : state.width;
    int outHeight = (flags & MovraFlag::OutHeight) ? placement.outHeight : state.height;
    if (doubleWidth)
        outWidth *= 2;
    // From here `outHeight` serves just the centring and the test for an empty size when lines are
    // doubled; the loop below runs over the source lines.
    const bool lineDoubling = flags & (MovraFlag::DoubleLines | MovraFlag::AlternateLines);
    if (lineDoubling)
        outHeight *= 2;
    if (outWidth <= 0 || outHeight <= 0)
        return;

    // The shift rounds down for an output wider than the screen too: 640 - 645 gives -3, where a
    // division by 2 would give -2.
    int x = (flags & MovraFlag::CentreX) ? (screen.width - outWidth) >> 1 : 0;
    int y = (flags & MovraFlag::CentreY) ? (screen.height - outHeight) >> 1 : 0;
    if (flags & MovraFlag::AddXOffset)
        x += placement.xOffset;
    if (flags & MovraFlag::AddYOffset)
        y += placement.yOffset;

    const Rows rows{state, screen, x, sourceWidth, outWidth};
    if (lineDoubling) {
        for (int j = 0; j < state.height; ++j) {
            rows.Copy(j, y + 2 * j);
            // AlternateLines wins if both flags are set, and the odd lines keep what the screen
            // held.
            if (!(flags & MovraFlag::AlternateLines))
                rows.Copy(j, y + 2 * j + 1);
        }
        return;
    }
    for (int line = 0; line < outHeight; ++line)
        rows.Copy(static_cast<int>(static_cast<int64_t>(line) * state.height / outHeight), y + line);
}
