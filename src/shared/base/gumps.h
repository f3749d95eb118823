// CGump, the base of every window and control: a place, pictures of its own, children, and the events it can answer.
//
// OpenTopLevel<T>(...) makes a window and AddChild<T>(...) a control; the window manager or the parent then owns it.
// Either ends with a plain `delete`, which is allowed at any time, also inside its own handlers. So a pointer that is
// kept, or needed after a call that may delete, is a Weak, and lists are walked with children() and TopLevelGumps().
//
// An ordinary window derives from CWindowGump (ui/window_gump.h), which adds dragging, clicks and closing.
#pragma once

#include "app/core/geometry.h"
#include "app/core/live_object.h"
#include "render/bitmap.h"
#include "render/pixel_ops.h"
#include "shared/base/gumps_kinds.h"
#include "shared/base/gumps_walk.h"

#include <string_view>
#include <utility>
#include <vector>

class CDrawItem;
class CThumbGump;

// The number of a picture in the gump art file.
using GumpArt = int;
constexpr GumpArt kOwnFrames = -1;

constexpr int kNoHelpText = -1;
constexpr int kHelpTextOfArt = -123; // the gump art's number serves as the help id

// The help id of an entry of the language section "tooltips".
constexpr int ToolTipId(int entry)
{
    return 100000 + entry;
}

// What HandleKeyPress gets besides characters: a special key is 0xE000 plus its virtual-key code.
namespace GumpKey {
enum : int {
    Backspace = 8,
    Tab = 9,
    Enter = 13,
    Escape = 27,
    Special = 0xE000,
    PageUp = 0xE021,
    PageDown,
    End,
    Home,
    Left,
    Up,
    Right,
    Down,
    Insert = 0xE02D,
    Delete,
};
} // namespace GumpKey

// Points are in the gump's own coordinates and clip rectangles in the screen's, unless said otherwise.
class CGump : public LiveObject, public GumpKinds {
public:
    CGump() = default;
    explicit CGump(std::string_view label, Point at = {}, Size extent = {});

    // With `frameCount` frames that have no bitmap yet.
    CGump(Point at, CDrawItem* pOwner, int frameCount, Size extent);

    virtual ~CGump();

    // Links the gump in front of the parent's children, or of the top-level windows when there is no parent.
    void AddToParent(CGump* pParent);

    template <class T, class... Arguments>
    T& AddChild(Arguments&&... arguments)
    {
        T* pChild = new T(std::forward<Arguments>(arguments)...);
        pChild->AddToParent(this);
        return *pChild;
    }

    CGump* parent() const { return pParent_; }
    CGump* next() const { return pNext_; }         // toward the back
    CGump* previous() const { return pPrevious_; } // toward the front
    CGump* firstChild() const { return pFirstChild_; }
    GumpWalk children() const { return GumpWalk::FrontToBack(pFirstChild_); }
    GumpWalk childrenBackToFront() const { return GumpWalk::BackToFront(pLastChild_); }

    // Unless the focus is kept, it is taken from anything but this gump's own controls.
    void BringToFront(bool keepFocus = false);

    // Attached overhead text comes along. Clamping keeps a part of the gump on the screen.
    void Move(Point by, bool clamp = true);

    Point GumpToScreenCoords(Point point) const;
    Point ScreenToGumpCoords(Point point) const;
    Point screenPosition() const { return GumpToScreenCoords({}); }
    Rect screenRect() const { return Rect::At(screenPosition(), size); }
    Rect bounds() const { return Rect::At({}, size); }
    Size viewSize() const { return minimised ? minimisedSize : size; }

    // Makes a frame anew, all transparent; the table of frames grows to hold it.
    Bitmap& CreateFrame(int index, Size extent, const char* pTag);

    // The same, as large as a picture and showing it.
    Bitmap& CreateFrameFromArt(int index, GumpArt art, const char* pTag);

    // Empty for a frame that does not exist.
    PixelView frame(int index = 0) const;

    // Finding and drawing. Draw paints on gBackBuffer, and may be called for several pieces of one frame.
    virtual CGump* GetGumpAt(Point at, const CGump* pExcluded = nullptr);
    virtual bool HitTest(Point at) const;
    virtual void SaveBackground(const Rect& clip);
    virtual void Draw(const Rect& clip);

    // The mouse. A press captures it for the gump under it, which lets go of it again at the release.
    virtual void HandleLButtonDown(Point /*at*/) {}
    virtual void HandleLButtonUp(Point at);
    virtual void HandleRButtonDown(Point /*at*/) {}
    virtual void HandleRButtonUp(Point at);
    virtual void HandleMouseMove(Point at); // on every update while under the pointer
    virtual void HandleMouseMoveAway();
    virtual void HandleMouseDrag(Point /*at*/) {} // on every update while it holds the capture
    virtual void HandleMouseTick() {}             // once for each of those two
    virtual void HandleHelpRequest(Point /*at*/) {}
    virtual int GetHelpTextId(Point onScreen) const;

    // The keyboard. A gump that can hold the focus commits its edit and takes its caret away in HandleKillFocus.
    virtual void HandleKeyPress(int /*code*/) {}
    virtual void HandleKillFocus() {}

    // Of the options windows: the child that, while it has the focus, takes any key press as a macro's key.
    virtual const CGump* GetKeyCaptureControl() const { return nullptr; }

    // What controls report to their parent.
    virtual void HandleButtonPress(int /*buttonId*/) {}
    virtual void HandleScroll(int /*offset*/, int /*range*/, CThumbGump& /*thumb*/) {}
    virtual void HandleScrollEnd(int /*offset*/, int /*range*/, CThumbGump& /*thumb*/) {}
    virtual void HandleChildChanged(CGump& /*child*/) {}
    virtual void HandleChildClick(CGump& /*child*/) {}
    virtual void HandleChildDoubleClick(CGump& /*child*/) {}
    virtual void HandleChildDropDown(CGump& /*child*/) {}
    virtual void HandleChildClosed() {}
    virtual void HandleTab() {}
    virtual void HandleEnter() {}
    virtual void HandleEscape() {}
    virtual void Reserved18(int /*value*/) {}

    // From the resize outline or the desktop loader.
    virtual void Resize(Size /*extent*/, int /*argument*/) {}

    // For top-level windows, about every 33 ms.
    virtual void Update() {}

    std::string_view typeLabel = "normal gump";
    Point position; // from the parent's corner
    Size size;
    Weak<CDrawItem> owner; // the world object that it shows
    GumpArt gumpArt = kOwnFrames;
    std::vector<Bitmap> frames;
    int currentFrame = 0;
    uint8_t page = 0; // a child of page 0 belongs to every page of its parent
    bool visible = true;
    bool drawn = false;
    int helpTextId = kHelpTextOfArt;
    Point grab; // where a drag took hold of it

    bool minimised = false; // of a button: it belongs to its parent's minimised view
    Size minimisedSize;
    Point restorePosition;
    Point minimisedPosition;
    Point iconSlot; // its place in the grid of icons; 0, 0 for none

    // Kept here by this gump's buttons, for their actions.
    int lastButtonId = 0;
    int holdCount = 0;

protected:
    // The pieces that a Draw is made of. They paint on the screen, within the clip rectangle.
    void DrawPixels(PixelView pixels, const Rect& clip, PixelOp operation = PixelCopyTransparent, Point at = {}) const;
    void DrawArt(GumpArt art, const Rect& clip, PixelOp operation = PixelCopyTransparent, Point at = {}) const;
    void DrawChildren(const Rect& clip);

    // The usual bodies of HitTest.
    bool HitTestFramePixels(Point at, int index = 0) const { return frame(index).at(at) != 0; }
    bool HitTestFrame(Point at, int index = 0) const { return frame(index).bounds().contains(at); }
    bool HitTestChildren(Point at) const;

    // What a control does when it is pressed. False when the edit that this committed has deleted the control.
    [[nodiscard]] bool RaiseParent();

    // For a control that leaves the right button to its window. The point is passed on as it is.
    void ForwardRButtonDown(Point at);
    void ForwardRButtonUp(Point at);

private:
    CGump*& FrontOfSiblings();
    CGump*& BackOfSiblings();
    void LinkInFront();
    void Unlink();
    Point ClampedMove(Point by) const;

    CGump* pParent_ = nullptr;
    CGump* pNext_ = nullptr;
    CGump* pPrevious_ = nullptr;
    CGump* pFirstChild_ = nullptr;
    CGump* pLastChild_ = nullptr;
};

// Makes a window and puts it in front of all others.
template <class T, class... Arguments>
T& OpenTopLevel(Arguments&&... arguments)
{
    T* pWindow = new T(std::forward<Arguments>(arguments)...);
    pWindow->AddToParent(nullptr);
    return *pWindow;
}

// What a button or the answer to a question does; it gets the window that it belongs to.
using GumpAction = void (*)(CGump& window);

void DeleteGumpCallback(CGump& window);

template <class Window, class Result>
Window* WindowOfMethod(Result (Window::*)());

// A window's own method as an action: `.action = Call<&CStackGump::Accept>`.
template <auto method>
void Call(CGump& window)
{
    (static_cast<decltype(WindowOfMethod(method))>(&window)->*method)();
}
