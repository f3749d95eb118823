/*
 * Shows a question painted into the box's own copy of the background picture and keeps the box
 * modal for as long as it exists. The constructor claims gModalGump and the destructor releases
 * it, so an answer needs only to delete the box. Dragging is handled here because the class
 * derives directly from CGump.
 */
#include "ui/yes_no_gump.h"

#include "render/back_buffer.h"
#include "render/skip_draw.h"
#include "shared/base/gumps_manager.h"
#include "shared/base/mouse.h"
#include "text/font_manager.h"
#include "ui/button_gump.h"

namespace {

constexpr GumpArt kBackgroundArt = 2070;
constexpr ButtonArt kNoArt{.normal = 2071, .pressed = 2072, .hover = 2073};
constexpr ButtonArt kYesArt{.normal = 2074, .pressed = 2075, .hover = 2076};
constexpr Point kNoAt{37, 75};
constexpr Point kYesAt{100, 75};

constexpr TextStyle kQuestionStyle{.font = 1, .hue = kInkHue};
constexpr Rect kQuestionArea{33, 30, 148, 63};
// Matches the width of the question area, 148 - 33 = 115, so wrapped lines end at the clipping
// edge. Change the two together.
constexpr int kQuestionWrap = 115;

} // namespace

CYesNoGump::CYesNoGump(std::string_view question, GumpAction yes, GumpAction no, int callerValue)
    : CGump("YesNo gump"), value(callerValue)
{
    gModalGump = this;
    gumpArt = kBackgroundArt;
    Bitmap& picture = CreateFrameFromArt(0, kBackgroundArt, "YesNo frame0 pBMP");
    size = picture.size();
    // Needs the picture's size: one of 200 by 100 on a 640 by 480 screen goes to (220, 190).
    position = {gScreenWidth / 2 - size.width / 2, gScreenHeight / 2 - size.height / 2};
    FontManager::DrawstringBuf(kQuestionArea.corner(), kQuestionStyle, question, {.width = kQuestionWrap},
                               picture.view(), kQuestionArea);

    const ButtonLayout buttons[] = {
        {.at = kYesAt, .art = kYesArt, .action = yes},
        {.at = kNoAt, .art = kNoArt, .action = no},
    };
    AddButtons(*this, buttons);
}

CYesNoGump::~CYesNoGump()
{
    // If another box has become modal since, its claim is left in place.
    if (gModalGump == this)
        gModalGump = nullptr;
}

void CYesNoGump::Draw(const Rect& clip)
{
    if (!visible || !screenRect().overlaps(clip))
        return;
    DrawPixels(frame(), clip);
    DrawChildren(clip);
}

void CYesNoGump::HandleLButtonDown(Point at)
{
    BringToFront();
    dragging_ = true;
    grab = at;
}

void CYesNoGump::HandleLButtonUp(Point /*at*/)
{
    dragging_ = false;
    MouseManager::ReleaseCapture(this);
}

// A right click does not close it.
void CYesNoGump::HandleRButtonUp(Point /*at*/)
{
    MouseManager::ReleaseRButtonCapture();
}

void CYesNoGump::HandleMouseDrag(Point at)
{
    if (dragging_)
        Move(at - grab);
}
