// The drop-down lists that a window opens under a drop-down field. The plain list is chosen by pressing on the
// field, dragging onto an item and letting go; the framed list by a second click. Either holds the mouse while it is
// open, fills the field with the item picked, tells the field's window, and deletes itself.
//
//     auto& list = *new CListBoxControlGump(below, kListArt, {.font = 1, .hue = kInkHue}, 10);
//     for (...) list.AddItem(id, name);
//     list.Open(field);
#pragma once

#include "shared/base/gumps.h"
#include "text/font_manager.h"

#include <array>
#include <string_view>

class CListBoxControlGump : public CGump {
public:
    static constexpr int kMaxItems = 100;
    static constexpr size_t kMaxItemText = 40;
    static constexpr int kRowHeight = 14;

    // The strip of art is the top piece baseArt, three middle pieces that repeat downward, and the bottom piece.
    // With a row limit the list shows that many rows and scrolls.
    CListBoxControlGump(Point at, GumpArt baseArt, TextStyle style, int rowLimit = 0);

    // Items past the hundredth are ignored; a text is cut to its 40 characters.
    void AddItem(int id, std::string_view text);

    // Gives it the field, shows it in front of all windows and takes the mouse.
    void Open(CGump& target);

    void Draw(const Rect& clip) override;
    bool HitTest(Point at) const override { return HitTestFrame(at); }
    void HandleLButtonUp(Point at) override;
    void HandleMouseDrag(Point at) override;
    void HandleMouseTick() override;

    // -1 for all of it.
    virtual void Redraw(int row);

    int count() const { return count_; }
    int hoveredRow() const { return hovered_; }
    int firstShown() const { return first_; }
    std::string_view itemText(int index) const;

    Weak<CGump> target;

protected:
    // Gives the field the item, and tells its window. False when that deleted this list.
    [[nodiscard]] bool Choose(int index, bool onlyWhenChanged);
    void SetHovered(int row);
    Bitmap& Canvas();

    static constexpr int kStripMiddles = 3;

    bool scrolling_;
    int count_ = 0;
    int hovered_ = -1;
    int rowLimit_;
    int first_ = 0;
    std::array<int, kMaxItems> ids_{};
    std::array<std::array<char, kMaxItemText + 1>, kMaxItems> texts_{};
    TextStyle style_;

private:
    struct Geometry {
        int textX;
        Rect textArea;
    };
    Geometry Layout() const;
    int LastShown() const;
    void DrawMarks(PixelView canvas, const Rect& textArea) const;
};

// The same list in a nine-piece frame of a size of its own, for the character screens.
class CFramedListBoxControlGump : public CListBoxControlGump {
public:
    CFramedListBoxControlGump(Point at, GumpArt frameArt, Size extent, TextStyle style, int rowLimit = 0);

    void HandleLButtonDown(Point at) override;
    void HandleLButtonUp(Point at) override;
    void HandleMouseDrag(Point at) override;

    void Redraw(int row) override;
};
