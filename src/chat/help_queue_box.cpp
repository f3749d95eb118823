/*
 * Keeps at most one help-queue box in use: while gHelpQueueBox still points to a box, a new call
 * only swaps its text, so its place and size stay as they are.
 */
#include "chat/help_queue_box.h"

#include "chat/html_box.h"

namespace {

constexpr int kHelpQueueBoxFlags = HTMLBoxFlag::ReadOnly | HTMLBoxFlag::SmallFrame;

HTMLBox& OpenHelpQueueBox()
{
    HTMLBox& box = OpenTopLevel<HTMLBox>(nullptr, 0, kHelpQueueBoxFlags, false, false);
    box.movable = box.shiftResizable = box.gmMenu = true;
    gHelpQueueBox = &box;
    return box;
}

} // namespace

void ShowHelpQueueBox(std::u16string_view html)
{
    if (HTMLBox* pBox = gHelpQueueBox.get()) {
        pBox->SetText(html);
        return;
    }
    HTMLBox& box = OpenHelpQueueBox();
    box.SetText(html);
    // Until this call the box has only the one-pixel frame of its constructor.
    box.SetRect(Rect::At(gHelpQueueBoxPlace, gHelpQueueBoxSize));
}
