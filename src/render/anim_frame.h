// Animation records and their blitters. A record holds the frames of one action seen from one side; a frame is a list
// of runs of palette indices, placed relative to an anchor between the figure's feet.
#pragma once

#include "app/core/geometry.h"
#include "app/core/types.h"

#include <optional>

// Like its record it borrows the data cache's bytes, so it is not for keeping.
struct AnimFrame {
    Bytes palette; // always 256 colours
    Point centre;
    Size size;
    Bytes runs; // up to the end of the record

    // What the frame covers when drawn at the anchor.
    Rect box(Point anchor, bool mirrored) const
    {
        const int left = anchor.x - (mirrored ? size.width - centre.x : centre.x);
        return Rect::At({left, anchor.y - centre.y - size.height}, size);
    }
};

class AnimRecord {
public:
    AnimRecord() = default;
    explicit AnimRecord(Bytes record);

    // False for a record that is missing.
    explicit operator bool() const { return !record_.empty(); }

    int frameCount() const { return frameCount_; }

    // Nothing for a frame that is missing or beyond the count.
    std::optional<AnimFrame> frame(int index) const;

private:
    Bytes record_;
    int frameCount_ = 0;
};

AnimRecord GetAnimRecord(int recordIndex);

// Both paint into gBackBuffer. The anchor is in world-screen pixels and the clip rectangle in game-area pixels.
void DrawAnimFrame(const AnimFrame& frame, bool mirrored, Hue hue, Point anchor, const Rect& clip);
void DrawAnimShadow(const AnimFrame& frame, bool mirrored, Point anchor, const Rect& clip);

// Whether the point lies on a pixel of the frame.
bool AnimFrameHitTest(const AnimFrame& frame, bool mirrored, Point anchor, Point point);
