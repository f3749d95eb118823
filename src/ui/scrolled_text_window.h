// The paper window with a scroll column at its right that the journal and the tips window share: its size and text
// area, the thumb in the column, the children that follow a resize, and a press in the column that pages toward it,
// again every second tick while the button is held.
#pragma once

#include "ui/window_gump.h"

#include <string_view>

class CThumbGump;
struct PixelView;

class CScrolledTextWindow : public CWindowGump {
public:
    void HandleLButtonDown(Point at) override;
    void HandleMouseTick() override;
    void HandleLButtonUp(Point at) override;

protected:
    static constexpr int kClickLines = 10; // that a click beside the thumb scrolls
    static constexpr int kThumbGrip = 8;   // from the thumb's top to where it is held

    // At the paper's width and its default height.
    CScrolledTextWindow(std::string_view label, Point at);

    // A press in the scroll column pages the text toward that point.
    virtual void ScrollByClick(Point at) = 0;

    void AddThumb();
    int ThumbTrackEnd() const;
    void ComputeTextArea();
    // Beside the text area, between the column's edges.
    bool InScrollColumn(Point at) const;
    // Once paging has stopped short of the place pressed, the thumb goes there and the text follows it.
    void MoveThumbTo(int wanted);
    // The new size, width in whole steps; the thumb moves with the right edge, the corner child with both, the others
    // with the half of the window that they lie in; then the text area anew.
    void FollowResize(Size extent, const CGump* pCorner = nullptr);
    // Cleared, and the paper laid between those margins at the top and the bottom.
    void DrawPaper(PixelView target, int top, int bottom) const;
    // The two pieces of the column's frame.
    void DrawColumnArt(PixelView target) const;

    Rect textArea_; // right and bottom included
    Weak<CThumbGump> thumb_;

private:
    bool scrollPressed_ = false;
    int repeat_ = 0;
};
