/*
 * Shows the party's chat in a movable, resizable window, the current one being recorded in
 * gPartyChatGump. OpenPartyChatGump raises that window or makes one, and the constructor records
 * it and links it without a parent. Layout places the parts from the window's extent and runs
 * again on each resize. Messages enter through AddMessage, and the text box and the scroll bar
 * keep in step through the window's handlers.
 */
#include "windows/character/party_chat_gump.h"

#include "render/skip_draw.h"
#include "shared/base/hue.h"
#include "shared/base/mouse.h"
#include "shared/base/settings.h"
#include "ui/button_actions.h"
#include "ui/button_gump.h"
#include "world/player.h"

Weak<CGump> gPartyChatGump;

namespace {

constexpr GumpArt kStripArt = 2700; // along the top and the bottom
constexpr GumpArt kSideArt = 2701;  // down the left and the right
constexpr GumpArt kArrowArt = 252;  // of the scroll bar, which is as wide
constexpr GumpArt kResizeArt = 2703;
constexpr Rect kFirstPlace{1, 1, 201, 101};
constexpr int kTextLines = 256;
constexpr int kTextBoxId = 0;

enum Border { Top, Bottom, Left, Right };

// Text boxes take colours, so the party's hue is shown as its middle colour.
Pixel PartyTextColour()
{
    // The entry may be null, and the general chat text colour then stands in.
    const HueEntry* pEntry = HueEntryOf(gPartyMessageHue);
    return pEntry ? pEntry->colours[kHueSwatchLevel] : static_cast<Pixel>(gChatColorText);
}

} // namespace

PartyChatGump::PartyChatGump(const Rect& place, std::u16string_view title)
    : pText_(&AddChild<ChatTextBox>(true, false, kTextLines, kTextBoxId, gChatColorTextBackground)),
      pScrollBar_(&AddChild<ChatScrollBar>()), borders_{&AddChild<ChatBorder>(), &AddChild<ChatBorder>(),
                                                        &AddChild<ChatBorder>(), &AddChild<ChatBorder>()},
      pResizeHandle_(&AddButton(*this, {.art = {kResizeArt}, .action = StartChatWindowResize}))
{
    typeLabel = "PartyChatGump";
    position = place.corner();
    size = place.size();
    // The title is simply the first line of text, so it can scroll away with the rest; the
    // position is set to 0 once the box has its size.
    pText_->AddLine(title, PartyTextColour());
    Layout(size);
    pText_->SetScrollPos(0);
    gPartyChatGump = this;
    AddToParent(nullptr);
}

PartyChatGump::~PartyChatGump()
{
    // Only the recorded window clears the record, so that a later one is not forgotten.
    if (gPartyChatGump.get() == this)
        gPartyChatGump = nullptr;
}

void PartyChatGump::Layout(Size extent)
{
    size = extent;
    const int strip = GetGumpArtSize(kStripArt).height;
    const int side = GetGumpArtSize(kSideArt).width;
    const int bar = GetGumpArtSize(kArrowArt).width;
    // What is left between the strips. For an extent of 200 by 100 with strips 5 high, sides 5
    // wide and a bar 15 wide, inner is 90 and the text starts at (20, 5), 175 wide.
    const int inner = extent.height - 2 * strip;
    borders_[Top]->Layout(Axis::Horizontal, kStripArt, {0, 0}, extent.width);
    borders_[Bottom]->Layout(Axis::Horizontal, kStripArt, {0, extent.height - strip}, extent.width);
    borders_[Left]->Layout(Axis::Vertical, kSideArt, {0, strip}, inner);
    borders_[Right]->Layout(Axis::Vertical, kSideArt, {extent.width - side, strip}, inner);
    pScrollBar_->Layout({side, strip}, inner);
    pText_->SetRect(Rect::At({side + bar, strip}, {extent.width - 2 * side - bar, inner}));
    pResizeHandle_->position = {extent.width - pResizeHandle_->size.width - side,
                                extent.height - pResizeHandle_->size.height - strip};
}

void PartyChatGump::AddMessage(std::u16string_view text)
{
    pText_->AddLine(text, PartyTextColour());
}

void PartyChatGump::HandleLButtonDown(Point at)
{
    dragging = true;
    grab = at;
}

void PartyChatGump::HandleMouseDrag(Point at)
{
    if (dragging)
        Move(at - grab);
}

void PartyChatGump::HandleLButtonUp(Point)
{
    dragging = false;
    MouseManager::ReleaseCapture(this);
}

void PartyChatGump::HandleRButtonUp(Point)
{
    MouseManager::ReleaseCapture(this);
    delete this;
}

void PartyChatGump::Resize(Size extent, int)
{
    Layout(extent);
}

void PartyChatGump::HandleScrollExtent(int scrollPosition, int extent, int)
{
    // The bar follows the text here; HandleScrollBarMoved goes the other way.
    pScrollBar_->SetThumbPos(scrollPosition, extent);
}

void PartyChatGump::HandleScrollBarMoved(int thumbPosition, int range, CGump&)
{
    pText_->ScrollTo(thumbPosition, range);
}

void PartyChatGump::HandleScrollStep(bool down, CGump&)
{
    pText_->ScrollLine(down);
}

CGump* OpenPartyChatGump()
{
    if (CGump* pWindow = gPartyChatGump) {
        pWindow->BringToFront();
        return pWindow;
    }
    // Tested only for a new window, so one already open can still be raised after the player has
    // left the party.
    if (!pPlayerObject || !gParty.IsMember(pPlayerObject->serial))
        return nullptr;
    return new PartyChatGump(kFirstPlace, u"Party Chat");
}
