// The conference chat window's pieces, their layout, and what the mouse does to the window.

#include "chat/chat_gump.h"

#include "app/core/exit_list.h"
#include "app/game_state.h"
#include "net/client_sock.h"
#include "render/skip_draw.h"
#include "shared/base/settings.h"
#include "ui/button_actions.h"
#include "ui/icon_grid.h"

#include <algorithm>

// Its margins are used only once saved is set; until then a new window takes the defaults, 200 and
// 120.
ChatWindowState gChatWindowState;
Weak<CGump> gChatGump;

namespace {

constexpr GumpArt kAlertArt = 2643;

constexpr int kConferenceTitleId = 0;
constexpr int kCommandTitleId = 1;
constexpr int kConversationId = 2;
constexpr int kInputId = 3;
constexpr int kUserListId = 4;
constexpr int kConversationLines = 256;
constexpr int kInputLines = 12;
constexpr int kUserLines = 3000;

constexpr int kSmallestPaneWidth = 34;
// The Resize argument that means the inner handle was dragged; any other value resizes the whole
// window.
constexpr int kPaneArgument = 1;
constexpr int kCurrentConferenceText = 1;
constexpr int kCommandsTitleText = 2;
constexpr int kLeaveLetter = u'X';

enum MenuButton { ConferenceMenu = 0, CommandMenu = 1 };

// The order must match the targets in AddButtons, which pairs the two lists by index.
constexpr ButtonLayout kButtons[] = {
    {.art = {2710, 2711}, .action = MinimizeGump},
    {.art = {2708, 2709}, .action = DeleteGumpCallback},
    {.art = {252, 253}, .action = ForwardButtonPress, .id = ConferenceMenu},
    {.art = {252, 253}, .action = ForwardButtonPress, .id = CommandMenu},
    {.art = {2703}, .action = StartChatWindowResize},
    {.art = {2703}, .action = StartChatPaneResize},
};

// In the order of LayoutBorders.
constexpr ChatBorderPiece kBorders[] = {
    kChatEdge, kChatEdge, kChatEdge, kChatEdge, kChatSide, kChatSide, kChatSide, kChatTrack, kChatTrack,
};

} // namespace

// Borders and buttons have to exist before Relayout, which positions them through their pointers.
// The margins are set before it too, since the pane's size depends on them.
ChatGump::ChatGump(const Rect& place, std::u16string_view chatName)
    : chatName_(chatName), pConferenceTitle_(&AddChild<ChatTextBox>(false, false, 1, kConferenceTitleId,
                                                                    gChatColorConferenceMenuBackground)),
      pCommandTitle_(&AddChild<ChatTextBox>(false, false, 1, kCommandTitleId, gChatColorCommandMenuBackground)),
      pConversation_(
          &AddChild<ChatTextBox>(true, false, kConversationLines, kConversationId, gChatColorTextBackground)),
      pInput_(&AddChild<ChatTextBox>(true, false, kInputLines, kInputId, gChatColorInputBackground)),
      pUserList_(&AddChild<ChatTextBox>(false, true, kUserLines, kUserListId, gChatColorUserListBackground)),
      pConversationBar_(&AddChild<ChatScrollBar>()), pUserListBar_(&AddChild<ChatScrollBar>()),
      sideMargin_(gChatWindowState.saved ? gChatWindowState.sideMargin : ChatWindowState{}.sideMargin)
{
    bottomMargin_ = gChatWindowState.saved ? gChatWindowState.bottomMargin : ChatWindowState{}.bottomMargin;
    typeLabel = "ChatGump";
    position = place.corner();
    size = place.size();
    AddBorders<ChatBorder>(std::size(kBorders));
    AddButtons();
    conferences_.push_back({std::u16string(GetChatText(0)), {}});
    LoadCommands();
    Relayout();
    // Gives the input box the empty line that typing will edit.
    pInput_->AddLine(u"", static_cast<Pixel>(gChatColorInput));
    ShowConferenceTitle(GetChatText(kCurrentConferenceText));
    pCommandTitle_->AddLine(GetChatText(kCommandsTitleText), static_cast<Pixel>(gChatColorMenuOption));
}

ChatGump::~ChatGump()
{
    // Cleared only when it points here, so that closing one window does not forget another that
    // has taken its place.
    if (gChatGump == this)
        gChatGump = nullptr;
    // The server is told that the user leaves only while a game connection is up and the program
    // is not being torn down.
    if (gInGame && gClientSock && !gTearingDown)
        SendChatText(kLeaveLetter, u"");
}

void ChatGump::AddButtons()
{
    CButtonGump** const targets[] = {&pMinimise_,      &pClose_,        &pConferenceButton_,
                                     &pCommandButton_, &pWindowHandle_, &pPaneHandle_};
    for (size_t i = 0; i < std::size(kButtons); ++i)
        *targets[i] = &AddButton(*this, kButtons[i]);
}

// The pane's right edge, where the strip between the conversation and the user list begins. A 640
// wide window with margin 200 gives 440; one 220 wide gives 34 rather than 20. The margin itself
// stays as it was, so widening the window brings the old column back.
int ChatGump::GetPaneWidth() const
{
    return std::max(size.width - sideMargin_, kSmallestPaneWidth);
}

// Gives an empty size for a gump that is not a ChatGump.
Size GetChatPaneSize(const CGump& chat)
{
    const auto* pChat = dynamic_cast<const ChatGump*>(&chat);
    return pChat ? Size{pChat->GetPaneWidth(), pChat->GetPaneHeight()} : Size{};
}

// The entries follow kBorders by position: four horizontal edges, three vertical sides, then the
// two short track pieces behind the menu buttons. A strip added to one list needs its partner at
// the same index in the other.
void ChatGump::LayoutBorders()
{
    const ChatFrameMetrics f = GetChatFrameMetrics();
    const int W = size.width;
    const int T = size.height;
    const int PW = GetPaneWidth();
    const int PH = GetPaneHeight();
    const ChatBorderPlace places[] = {
        {{0, 0}, W},
        {{0, T - f.edge}, W},
        {{f.side, f.edge + f.arrow.height}, W - 2 * f.side},
        {{f.side, PH}, PW - f.side},
        {{0, f.edge}, T - 2 * f.edge},
        {{W - f.side, f.edge}, T - 2 * f.edge},
        {{PW, f.edge}, T - 2 * f.edge},
        {{f.side, f.edge}, f.arrow.height},
        {{PW + f.side, f.edge}, f.arrow.height},
    };
    LayBorderStrips(kBorders, places);
}

void ChatGump::LayoutControls()
{
    const ChatFrameMetrics f = GetChatFrameMetrics();
    const int W = size.width;
    const int T = size.height;
    const int PW = GetPaneWidth();
    const int PH = GetPaneHeight();
    // Below the frame edge, the title row and the strip under it: with edge 4 and arrow height 16
    // the strip lies at 20 and the contents start at 24.
    const int top = 2 * f.edge + f.arrow.height; // of the conversation and the user list
    PlaceFrameButtons(*pWindowHandle_);
    pPaneHandle_->position = {PW - pPaneHandle_->size.width, PH - pPaneHandle_->size.height};
    pConferenceButton_->position = {f.side, f.edge};
    pCommandButton_->position = {PW + f.side, f.edge};
    pConversationBar_->Layout({f.side, top}, PH - top);
    pUserListBar_->Layout({PW + f.side, top}, T - f.edge - top);
    pConferenceTitle_->SetRect(
        Rect::At({f.side + f.arrow.width, f.edge}, {PW - f.arrow.width - f.side, f.arrow.height}));
    // Ends at the minimise button instead of the frame, so that button must already be in place
    // here.
    pCommandTitle_->SetRect(Rect::At({PW + f.arrow.width + f.side, f.edge},
                                     {pMinimise_->position.x - PW - f.arrow.width - f.side, f.arrow.height}));
    // With a pane 440 wide, side 5 and arrow 16, this starts at 21 and is 419 wide, ending exactly
    // at the pane's edge.
    pConversation_->SetRect(Rect::At({f.side + f.arrow.width, top}, {PW - f.arrow.width - f.side, PH - top}));
    pInput_->SetRect(Rect::At({f.side, PH + f.edge}, {PW - f.side, T - 2 * f.edge - PH}));
    pUserList_->SetRect(
        Rect::At({PW + f.arrow.width + f.side, top}, {W - 2 * f.side - PW - f.arrow.width, T - f.edge - top}));
    pUserList_->SetScrollPos(0);
}

// Safe to repeat after any change of size or margins. Open menus are fitted as well, and the
// command menu is also moved, because its x follows the pane's width.
void ChatGump::Relayout()
{
    LayoutBorders();
    LayoutControls();
    for (ChatMenu* pMenu : {conferenceMenu_.get(), commandMenu_.get()}) {
        if (pMenu)
            pMenu->FitToParent();
    }
    if (ChatMenu* pMenu = commandMenu_)
        PlaceMenu(*pMenu, GetPaneWidth());
}

void ChatGump::Resize(Size extent, int argument)
{
    if (argument == kPaneArgument) {
        // The extent is the pane's new size, kept as distances from the window's far edges. In a
        // 640 by 480 window a pane of 400 by 300 stores 240 and 180; widening the window to 800
        // then gives a pane of 560, with the user column unchanged.
        sideMargin_ = size.width - extent.width;
        bottomMargin_ = size.height - extent.height;
    } else {
        size = extent;
    }
    Relayout();
}

void ChatGump::DrawIcon()
{
    ChatWindowGump::DrawIcon();
    // Drawn over the icon that the base class has just painted, and only if the icon's frame
    // exists.
    if (alerted_ && std::ssize(frames) > kIconFrame)
        DrawGumpArt(PixelCopyTransparent, kAlertArt, {}, frames[kIconFrame]);
}

void ChatGump::Alert()
{
    if (!minimised || alerted_)
        return;
    // Set before drawing, since DrawIcon reads it. It stays set until HandleRestored clears it, so
    // further alerts return early.
    alerted_ = true;
    DrawIcon();
}

void ChatGump::HandleLButtonUp(Point at)
{
    // A release that belonged to the icon ends here and must not reach the titles or the input.
    if (ReleaseIcon())
        return;
    const Rect conferenceTitle = Rect::At(pConferenceTitle_->position, pConferenceTitle_->size);
    const Rect commandTitle = Rect::At(pCommandTitle_->position, pCommandTitle_->size);
    // A click on a title acts like the menu button beside it; a release elsewhere returns the
    // focus to the input line.
    if (conferenceTitle.contains(at)) {
        HandleButtonPress(ConferenceMenu);
        return;
    }
    if (commandTitle.contains(at)) {
        HandleButtonPress(CommandMenu);
        return;
    }
    FocusInput();
}

// Carries a box's scroll state to its bar; the titles and the input have no bar, so their reports
// are dropped. HandleScrollBarMoved and HandleScrollStep go the other way, telling the bars apart
// by address.
void ChatGump::HandleScrollExtent(int scrollPosition, int extent, int boxId)
{
    if (boxId == kConversationId)
        pConversationBar_->SetThumbPos(scrollPosition, extent);
    else if (boxId == kUserListId)
        pUserListBar_->SetThumbPos(scrollPosition, extent);
}

void ChatGump::HandleScrollBarMoved(int thumbPosition, int range, CGump& scrollBar)
{
    if (&scrollBar == pConversationBar_)
        pConversation_->ScrollTo(thumbPosition, range);
    else if (&scrollBar == pUserListBar_)
        pUserList_->ScrollTo(thumbPosition, range);
}

void ChatGump::HandleScrollStep(bool down, CGump& scrollBar)
{
    if (&scrollBar == pConversationBar_)
        pConversation_->ScrollLine(down);
    else if (&scrollBar == pUserListBar_)
        pUserList_->ScrollLine(down);
}

void ChatGump::ShowUser(std::u16string_view markAndName)
{
    if (markAndName.empty())
        return;
    // The first character is the mark and the rest the name: "xMira" shows "Mira" in the colour
    // for x. SetLine recolours a name already listed, so a changed mark adds no second entry.
    pUserList_->SetLine(markAndName.substr(1), ChatUserMarkColour(markAndName[0]));
}

// Takes the bare name, without a mark, because that is how ShowUser stores the line.
void ChatGump::RemoveUser(std::u16string_view name)
{
    pUserList_->RemoveLine(name);
}

void ChatGump::ClearUsers()
{
    pUserList_->Clear();
}

// The title box was created with a limit of one line, so a new title takes the place of the former
// one.
void ChatGump::ShowConferenceTitle(std::u16string_view title)
{
    pConferenceTitle_->AddLine(title, static_cast<Pixel>(gChatColorMenuOption));
}
