/*
 * Shows a resize in progress as four thin child strips, one per side, within a gump as large as
 * the greatest size allowed. Construction captures the mouse; each drag then moves the strips
 * through SetOutline. The button's release hands the last outline to the target's Resize and ends
 * the gump.
 */
#include "ui/resize_gump.h"

#include "render/skip_draw.h"
#include "shared/base/mouse.h"
#include "ui/dumb_gump.h"

namespace {

constexpr int kLineThickness = 2;

Size WithEvenWidth(Size size)
{
    // An odd width gains one pixel, so 93 becomes 94; the height stays as given.
    return {size.width + (size.width & 1), size.height};
}

void PaintEdge(CGump& edge, Point at, Size line)
{
    edge.position = at;
    // The strip's frame is as long as the maximum, so a longer line painted earlier must be wiped
    // first.
    edge.frames[0].Clear();
    FillPixels(edge.frame(), Rect::At({}, line), ToScreenFormat(kWhite));
}

} // namespace

CResizeGump::CResizeGump(Point at, CGump& target, const ResizeRequest& request)
    : CGump("resize gump", at, WithEvenWidth(request.maximum)), target_(&target), argument_(request.argument),
      minimum_(WithEvenWidth(request.minimum)), pTop_(&AddChild<CDumbGump>(Point{}, Size{size.width, kLineThickness})),
      pRight_(&AddChild<CDumbGump>(Point{}, Size{kLineThickness, size.height})),
      pBottom_(&AddChild<CDumbGump>(Point{}, pTop_->size)), pLeft_(&AddChild<CDumbGump>(Point{}, pRight_->size))
{
    SetOutline(request.start);
    MouseManager::SetCapture(this);
}

// Where the limits cross, the maximum wins.
void CResizeGump::SetOutline(Size wanted)
{
    outline_ = WithEvenWidth({std::min(std::max(wanted.width, minimum_.width), size.width),
                              std::min(std::max(wanted.height, minimum_.height), size.height)});
    const Size across{outline_.width, kLineThickness};
    const Size down{kLineThickness, outline_.height};
    PaintEdge(*pTop_, {}, across);
    PaintEdge(*pRight_, {outline_.width - kLineThickness, 0}, down);
    PaintEdge(*pBottom_, {0, outline_.height - kLineThickness}, across);
    PaintEdge(*pLeft_, {}, down);
}

void CResizeGump::SaveBackground(const Rect& clip)
{
    for (CGump* pEdge : children())
        pEdge->SaveBackground(clip);
}

void CResizeGump::HandleLButtonUp(Point)
{
    MouseManager::SetCapture(nullptr);
    // Resize may run code that destroys this gump; the weak pointer is then null and the delete
    // does nothing.
    const Weak<CGump> self = this;
    if (target_)
        target_->Resize(outline_, argument_);
    delete self.get();
}
