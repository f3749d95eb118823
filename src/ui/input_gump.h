// The picture of the speech line along the bottom of the game area: the mode's prefix, the typed text and the caret.
// The speech line makes it once and keeps it for the whole run; it is never closed, and every redraw brings it to the
// front.
#pragma once

#include "shared/base/gumps.h"

#include <string_view>

class CInputGump : public CGump {
public:
    // The first `kept` characters of the text are the mode's prefix (see Redraw).
    CInputGump(std::u16string_view text, Hue hue, int font, bool unicode, size_t kept = 0);

    // In a bitmap font. With the frame counter on, the frame rate stands in front of the text. A line wider than the
    // game area leaves out characters from the front of its text, after the first `kept` (the mode's prefix), so that
    // its end and the caret stay in sight.
    void Redraw(std::string_view text, Hue hue, int font, size_t kept = 0);

    // In the overhead-text Unicode font, ringed by a dark outline; the font argument is not used. A line wider than
    // the game area is cut as in Redraw.
    void RedrawUnicode(std::u16string_view text, Hue hue, int font, size_t kept = 0);

    // A press anywhere on the line only lets go of the mouse.
    void HandleLButtonDown(Point at) override;
    void HandleLButtonUp(Point at) override;
    void HandleRButtonDown(Point at) override;
    void HandleRButtonUp(Point at) override;

    bool IsGameAreaRelative() const override { return true; }
    bool IsInputGump() const override { return true; }
    bool IsClosable() const override { return false; }

private:
    // Stands on the bottom line of the game area at the new size, with frame 0 cleared at that size. The frame's
    // pixels are reused for every redraw and only grow.
    PixelView PrepareFrame(Size extent, const char* pCaller);
};
