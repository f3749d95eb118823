// The thumb of a scroll bar or slider. It tells its parent of every drag with HandleScroll and HandleScrollEnd.
#pragma once

#include "shared/base/gumps.h"

enum class Axis { Horizontal, Vertical };

struct ThumbLayout {
    Point at{}; // the start of the track
    Axis axis = Axis::Vertical;
    int trackEnd = 0; // where the thumb's far edge stops, in the parent's coordinates
    GumpArt art = 0;
    GumpArt hoverArt = 0;
};

class CThumbGump : public CGump {
public:
    explicit CThumbGump(const ThumbLayout& layout);

    void Draw(const Rect& clip) override;
    bool HitTest(Point at) const override { return bounds().contains(at); }
    void HandleLButtonDown(Point at) override;
    void HandleLButtonUp(Point at) override;
    void HandleRButtonDown(Point at) override { ForwardRButtonDown(at); }
    void HandleRButtonUp(Point at) override { ForwardRButtonUp(at); }
    void HandleMouseMove(Point at) override;
    void HandleMouseMoveAway() override { hovered_ = false; }
    void HandleMouseDrag(Point at) override;

    bool IsThumbGump() const override { return true; }

    // Places the thumb at `index` of `count`; at the start when there is nothing to count.
    void SetPos(int index, int count);

    // For text: the heights of the lines above the first one shown and of all lines, and how far that first line is
    // scrolled out of view.
    void SetPosForTextLines(int heightBefore, int pixelOffset, int totalHeight);

    // For a window that was resized.
    void SetTrackEnd(int trackEnd);

    int offset() const { return along(position) - trackStart_; }
    int range() const { return range_; }

    GumpArt hoverArt = 0; // 0 for none

private:
    int along(Point point) const { return axis_ == Axis::Vertical ? point.y : point.x; }
    void SetOffset(int64_t wanted);

    Axis axis_;
    int trackStart_;
    int range_ = 0;
    bool hovered_ = false;
    bool dragging_ = false;
};
