// The GM chat window: its pieces, their layout, what the mouse does to it, and the lines it sends.

#include "chat/gm_chat.h"

#include "app/core/exit_list.h"
#include "app/core/strings.h"
#include "chat/chat_menu.h"
#include "chat/gms_sock.h"
#include "render/skip_draw.h"
#include "shared/base/gumps_manager.h"
#include "shared/base/settings.h"
#include "ui/button_actions.h"
#include "ui/button_gump.h"
#include "ui/gump_tiles.h"
#include "ui/icon_grid.h"

#include <algorithm>

// Builds the GM chat window from text boxes, a scroll bar, buttons and border strips, and joins it
// to the GM link. Typed text goes through HandleTextEntered to the link, while incoming lines
// reach the conversation from the link's command handlers, which find the window by gGMChatGump.
// The constructor sets that pointer and announces the chat, and the destructor takes both back, so
// the chat lasts as long as the window. Borders and controls share one set of metrics and must be
// laid out together whenever the size changes.
Weak<GMChatGump> gGMChatGump;

namespace {

// Widens the bar and also moves the conversation right and narrows it, so that the two stay side
// by side.
constexpr int kExtraBarWidth = 2;

constexpr int kTitleId = 0;
constexpr int kConversationId = 1;
constexpr int kInputId = 2;
constexpr int kConversationLines = 256;
constexpr int kInputLines = 12;

constexpr std::u16string_view kTitle = u"ZORLAN ONLINE GM CHAT";
constexpr std::u16string_view kWelcome = u"Welcome to Zorlan Online GM chat!";

constexpr ButtonLayout kMinimiseButton{.art = {2710, 2711}, .action = MinimizeGump};
constexpr ButtonLayout kCloseButton{.art = {2708, 2709}, .action = DeleteGumpCallback};
constexpr ButtonLayout kResizeButton{.art = {2703}, .action = StartGMChatGumpResize};

// In the order of LayoutBorders.
constexpr ChatBorderPiece kBorders[] = {kChatEdge, kChatEdge, kChatEdge, kChatEdge, kChatSide, kChatSide, kChatTrack};

} // namespace

GMChatTextBox::GMChatTextBox(bool wraps, int lineLimit, int boxId, ChatBackground background)
    : ChatTextBox(wraps, false, lineLimit, boxId, background)
{
    fixedStyle_ = true;
}

// The extra columns are added after the base layout on every call, so this needs the base to set
// the width afresh each time; otherwise the bar would grow by two with each resize.
void GMChatScrollBar::Layout(Point at, int length)
{
    ChatScrollBar::Layout(at, length);
    size.width += kExtraBarWidth;
    Bitmap& bitmap = CreateFrame(0, size, "ChatScrollBar frame0");
    bitmap.Clear();
    TileGumpArtOver(kChatTrack.art, Rect::At({}, {size.width - kExtraBarWidth, size.height}), bitmap, PixelCopy);
}

GMChatGump::GMChatGump(const Rect& place, int chatNumber, std::u16string_view gmName)
    : chatNumber_(chatNumber), gmName_(gmName.substr(0, kGMChatNameLimit)),
      pTitle_(&AddChild<GMChatTextBox>(false, 1, kTitleId, gChatColorConferenceMenuBackground)),
      pConversation_(&AddChild<GMChatTextBox>(true, kConversationLines, kConversationId, gChatColorTextBackground)),
      pInput_(&AddChild<GMChatTextBox>(true, kInputLines, kInputId, gChatColorInputBackground)),
      pScrollBar_(&AddChild<GMChatScrollBar>())
{
    typeLabel = "GMChatGump";
    gGMChatGump = this;
    position = place.corner();
    size = place.size();
    // Strips and buttons must exist before the layout calls: LayoutBorders places one strip for
    // each entry of kBorders, and LayoutControls reads the sizes of the close and minimise
    // buttons.
    AddBorders<GMChatBorder>(std::size(kBorders));
    pMinimise_ = &AddButton(*this, kMinimiseButton);
    pClose_ = &AddButton(*this, kCloseButton);
    pResize_ = &AddButton(*this, kResizeButton);
    LayoutBorders();
    LayoutControls();
    pTitle_->AddLine(kTitle, static_cast<Pixel>(gChatColorSystemMessage));
    pConversation_->AddLine(kWelcome, static_cast<Pixel>(gChatColorSystemMessage));
    pInput_->AddLine(u"", static_cast<Pixel>(gChatColorInput));
    SendGMSCommand(GMSCommand::StartChat, Tag());
}

GMChatGump::~GMChatGump()
{
    // A newer window may have taken over the pointer, and the end of an older one must not clear
    // it.
    if (gGMChatGump == this)
        gGMChatGump = nullptr;
    if (!gTearingDown)
        SendGMSCommand(GMSCommand::EndChat, Tag());
}

std::u16string GMChatGump::Tag() const
{
    return std::u16string(Widen(std::to_string(chatNumber_))) + u" " + gmName_;
}

// The places follow the order of kBorders, and a change to one list needs the same change to the
// other. PH is a y coordinate, the top of the input area, not a height. The side strips start
// below the top edge and stop above the bottom one: with an edge of 4 and a height of 400 they run
// 392 from y 4.
void GMChatGump::LayoutBorders()
{
    const ChatFrameMetrics f = GetChatFrameMetrics();
    const int W = size.width;
    const int T = size.height;
    const int PH = GetPaneHeight();
    const ChatBorderPlace places[] = {
        {{0, 0}, W},
        {{0, T - f.edge}, W},
        {{f.side, f.edge + f.arrow.height}, W - 2 * f.side},
        {{f.side, PH}, W - 2 * f.side},
        {{0, f.edge}, T - 2 * f.edge},
        {{W - f.side, f.edge}, T - 2 * f.edge},
        {{f.side, f.edge}, f.arrow.height},
    };
    LayBorderStrips(kBorders, places);
}

void GMChatGump::LayoutControls()
{
    const ChatFrameMetrics f = GetChatFrameMetrics();
    const int W = size.width;
    const int T = size.height;
    const int PH = GetPaneHeight();
    // With edge and side 4, an arrow of 16 by 16, a window of 300 by 400 and PH 280, top is 24.
    // The conversation then starts at x 22 and is 274 wide and 256 high, so it ends at the right
    // side strip and at PH.
    const int top = 2 * f.edge + f.arrow.height; // of the conversation and its scroll bar
    PlaceFrameButtons(*pResize_);
    // Beside the title bar's corner piece, which would cover the title's first letters.
    pTitle_->SetRect(
        Rect::At({f.side + f.arrow.width, f.edge},
                 {W - 2 * f.side - f.arrow.width - pClose_->size.width - pMinimise_->size.width, f.arrow.height}));
    pScrollBar_->Layout({f.side, top}, PH - top);
    pConversation_->SetRect(Rect::At({f.side + f.arrow.width + kExtraBarWidth, top},
                                     {W - 2 * f.side - f.arrow.width - kExtraBarWidth, PH - top}));
    pInput_->SetRect(Rect::At({f.side, PH + f.edge}, {W - 2 * f.side, T - 2 * f.edge - PH}));
}

// Takes the extent as given, with no lower limit, so the caller must keep it large enough for the
// boxes. The bottom margin stays, so a change of height goes to the conversation.
void GMChatGump::Resize(Size extent, int)
{
    size = extent;
    LayoutBorders();
    LayoutControls();
}

// Sends the text under the window's own tag and adds nothing to the conversation here.
int GMChatGump::HandleTextEntered(std::u16string_view text, CGump&)
{
    SendGMSCommand(GMSCommand::ChatLine, Tag() + u" " + std::u16string(text));
    return 1;
}

void GMChatGump::HandleScrollExtent(int scrollPosition, int extent, int boxId)
{
    if (boxId == kConversationId)
        pScrollBar_->SetThumbPos(scrollPosition, extent);
}

void GMChatGump::HandleScrollBarMoved(int thumbPosition, int range, CGump& scrollBar)
{
    if (&scrollBar == pScrollBar_)
        pConversation_->ScrollTo(thumbPosition, range);
}

void GMChatGump::HandleScrollStep(bool down, CGump& scrollBar)
{
    if (&scrollBar == pScrollBar_)
        pConversation_->ScrollLine(down);
}

void GMChatGump::HandleLButtonUp(Point at)
{
    // ReleaseIcon stands first so that it runs for every release, those over the title included. A
    // release over the title then leaves the focus alone.
    if (ReleaseIcon() || Rect::At(pTitle_->position, pTitle_->size).contains(at))
        return;
    FocusInput();
}

void OpenGMChatGump()
{
    if (GMChatGump* pChat = gGMChatGump) {
        pChat->BringToFront();
        return;
    }
    if (!gGMSSock || !gGMSSock->isOpen())
        return;
    const GMChatPlace& saved = gGMChatPlace;
    const bool remembered = saved.area.left != -1;
    GMChatGump& chat =
        OpenTopLevel<GMChatGump>(remembered ? saved.area : ChatWindowState{}.place, gGMChatNumber, gGMChatName);
    if (remembered && saved.minimised)
        MinimiseAtSavedPlace(chat, ChatWindowState{}.place.corner());
    SendGMSCommand(GMSCommand::StartChat, Widen(std::to_string(gGMChatNumber)) + u" " + gGMChatName);
}
