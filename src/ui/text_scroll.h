// Scrolling wrapped text a few pixels at a time, as the journal's arrows do.
#pragma once

#include <span>

// Wrapped text that is scrolled a few pixels at a time: the top line shown, and how much of it is scrolled out of
// view. A text without lines has no first line.
struct TextScrollPosition {
    static constexpr int kNoLine = -1;
    int firstLine = kNoLine;
    int offset = 0;
};

// By that many pixels toward the end; at the last line the view stops one pixel short of its end.
void ScrollTextDown(TextScrollPosition& position, std::span<const int> lineHeights, int pixels);

// By that many pixels toward the start, where the view stops.
void ScrollTextUp(TextScrollPosition& position, std::span<const int> lineHeights, int pixels);
