/*
 * Lets the player set a number between 0 and the stack's size, then picks that many up. The slider
 * and the keys both write `amount` and `amountText`; Redraw paints the picture, the number and the
 * caret into one off-screen frame, which Draw copies to the screen. The constructor links the
 * window and the item to each other, and the destructor undoes the item's link. Accept and a right
 * click both end in `delete this`, so no member may be used after either.
 */
#include "windows/items/stack_gump.h"

#include "app/core/strings.h"
#include "render/skip_draw.h"
#include "shared/base/gumps_manager.h"
#include "shared/base/mouse.h"
#include "shared/base/objects.h"
#include "text/font_manager.h"
#include "ui/thumb_gump.h"

namespace {

constexpr GumpArt kStackPicture = 2140;
constexpr int kWidthStep = 8;
constexpr ThumbLayout kSlider{.at = {28, 16}, .axis = Axis::Horizontal, .trackEnd = 136, .art = 2117, .hoverArt = 2118};
constexpr ButtonLayout kButtons[] = {
    {.at = {102, 37}, .art = {2141, 2142, 2076}, .action = Call<&CStackGump::Accept>},
};
constexpr TextStyle kAmountText{.font = 1, .hue = kInkHue};
constexpr Point kTextAt{29, 42}; // the top of the line
constexpr std::string_view kCaret = "_";
constexpr std::string_view kMeasuredLine = "Aq";

} // namespace

CStackGump::CStackGump(Point at, CObj& item) : CWindowGump("stack gump", at)
{
    owner = &item;
    if (CDynamicObj* pItem = AsDynamic(&item))
        pItem->stackGump = this;
    gumpArt = kStackPicture;
    const Size art = GetGumpArtSize(kStackPicture);
    size = {RoundUp(art.width, kWidthStep), art.height};
    CreateFrame(kFullFrame, size, "stack frame0 pBMP");
    amount = maximum = item.amount;
    amountText = Format("%d", amount);
    slider = &AddChild<CThumbGump>(kSlider);
    slider->SetPos(amount, maximum);
    AddButtons(*this, kButtons);
    // Focus is taken before the first Redraw, because the caret is painted only while this window
    // holds the focus.
    CGumpManager::SetFocus(this);
    Redraw();
}

CStackGump::~CStackGump()
{
    // The item may point to another stack window by now; that link must stay.
    if (CDynamicObj* pItem = AsDynamic(owner.get()); pItem && pItem->stackGump.get() == this)
        pItem->stackGump = nullptr;
}

void CStackGump::Redraw()
{
    if (frames.empty())
        return;
    const PixelView picture = frames[kFullFrame].view();
    FillPixels(picture, bounds(), 0);
    DrawGumpArt(PixelCopyTransparent, kStackPicture, {}, picture);
    int caretX = kTextAt.x;
    // With no digits there is no text to measure, so the caret takes its base line from this
    // sample and keeps its height.
    int baseLine = FontManager::CalcInfo(kAmountText.font, kMeasuredLine).baseLine;
    if (!amountText.empty()) {
        const TextMetrics metrics = FontManager::CalcInfo(kAmountText.font, amountText);
        baseLine = metrics.baseLine;
        FontManager::DrawStringBufLine({kTextAt.x, kTextAt.y + baseLine}, kAmountText, amountText, picture, bounds());
        caretX += metrics.width;
    }
    if (gFocusGump.get() == this)
        FontManager::DrawStringBufLine({caretX, kTextAt.y + baseLine}, kAmountText, kCaret, picture, bounds());
}

void CStackGump::Draw(const Rect& clip)
{
    if (!visible)
        return;
    DrawPixels(frame(kFullFrame), clip.clipped(screenRect()), PixelCopyTransparent);
    DrawChildren(clip);
}

void CStackGump::HandleLButtonDown(Point at)
{
    BeginDrag(at);
    // BringToFront may end in this window's destruction; the weak pointer shows that before
    // another member is touched.
    const Weak<CGump> self = this;
    BringToFront();
    if (!self)
        return;
    CGumpManager::SetFocus(this);
    Redraw();
}

void CStackGump::HandleLButtonUp(Point /*at*/)
{
    dragging = false;
    MouseManager::ReleaseCapture(this);
}

void CStackGump::HandleRButtonUp(Point /*at*/)
{
    MouseManager::ReleaseCapture(this);
    delete this;
}

void CStackGump::HandleMouseDrag(Point at)
{
    if (dragging)
        Move(at - grab);
}

void CStackGump::SetAmount(int value)
{
    amount = value;
    amountText = Format("%d", amount);
}

void CStackGump::HandleScroll(int offset, int range, CThumbGump& /*thumb*/)
{
    if (range <= 0)
        return;
    // Multiplied in 64 bits and rounded down: offset 54 of range 108 with a maximum of 60000 gives
    // 30000.
    SetAmount(static_cast<int>(int64_t{offset} * maximum / range));
    Redraw();
}

void CStackGump::HandleKeyPress(int code)
{
    if (code == GumpKey::Enter) {
        Accept();
        return;
    }
    const bool digit = code >= '0' && code <= '9';
    if (!digit && code != GumpKey::Backspace)
        return;
    // The first key discards the amount shown at the start, so typing 5 over 20 gives 5, not 205.
    if (!typed) {
        typed = true;
        amountText.clear();
    }
    if (code == GumpKey::Backspace) {
        if (!amountText.empty())
            amountText.pop_back();
    } else if (code != '0' || !amountText.empty()) {
        amountText.push_back(static_cast<char>(code));
        // The new digit can make the number too long for an int, hence the wider parse. With a
        // maximum of 50, a 7 after 5 makes 57 and is taken back.
        if (std::stoll(amountText) > maximum)
            amountText.pop_back();
    }
    amount = amountText.empty() ? 0 : std::stoi(amountText);
    Redraw();
    slider->SetPos(amount, maximum);
}

void CStackGump::Accept()
{
    // Closing the window deletes it, so the amount and the item are copied to locals first.
    const int chosen = amount;
    const Weak<CDynamicObj> item = AsDynamic(owner.get());
    HandleRButtonUp({});
    if (item && chosen != 0)
        CObjectManager::GetObject(*item, chosen);
}

CGump* NewStackGump(Point at, CObj& item)
{
    return new CStackGump(at, item);
}
