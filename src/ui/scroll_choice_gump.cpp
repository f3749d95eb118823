/*
 * Paints a list of choices into one bitmap, in a layout for servers with a row of sort buttons or
 * in a plain one. The pointer and the arrow buttons change the highlighted entry and the first one
 * shown, while a press either gives an entry to the target or selects a shard. For a server list
 * the destructor carries out the outcome, opening the waiting box or returning to the main menu.
 * It reads closedWithoutChoice for this, so that flag has to be right before the gump goes away.
 */
#include "app/character_folder.h"
#include "app/core/exit_list.h"
#include "app/main_window.h"
#include "net/client_sock.h"
#include "render/skip_draw.h"
#include "shared/base/gumps_manager.h"
#include "shared/base/mouse.h"
#include "text/font_manager.h"
#include "ui/button_gump.h"
#include "ui/choice_list_gump.h"
#include "ui/frame_art.h"
#include "ui/input_control_gump.h"
#include "ui/thumb_gump.h"
#include "ui/waiting_gump.h"
#include "windows/pregame/main_menu_gump.h"
#include "windows/pregame/shard_gump.h"

namespace {

constexpr ButtonArt kUpArt{.normal = 250, .pressed = 251, .hover = 250};
constexpr ButtonArt kDownArt{.normal = 252, .pressed = 253, .hover = 252};
constexpr GumpArt kThumbArt = 254;
constexpr GumpArt kTrackTopArt = 257;
constexpr GumpArt kTrackMiddleArt = 256;
constexpr GumpArt kTrackBottomArt = 255;
constexpr int kThumbBelowArrow = 21;
constexpr int kArrowColumn = 19;   // from the right edge
constexpr int kFrameGap = 20;      // the arrow column lies outside the frame
constexpr int kSortRowHeight = 45; // below the frame of the server list

constexpr Hue kHighlightHue = 53;

// Five pixels less than kSortRowHeight, which leaves a gap under the frame: at height 300 the
// frame ends at 255 and the row starts at 260.
constexpr int kSortRowFromBottom = 40;
constexpr Rect kSortLabelArea{0, 0, 160, 30};
constexpr int kSortLabelLength = 16;
constexpr int kSortLabelFont = 9;
constexpr Hue kSortLabelHue = 1153;
constexpr std::string_view kSortLabel = "Sort by:";

struct SortButton {
    int x;
    ButtonArt art;
    int helpTextId;
    GumpAction action;
};
constexpr SortButton kSortButtons[] = {
    {80, {.normal = 2363, .pressed = 2364, .hover = 2365}, 100060, SortServersByTimeZone},
    {188, {.normal = 2366, .pressed = 2367, .hover = 2368}, 100059, SortServersByLoad},
    {296, {.normal = 2369, .pressed = 2370, .hover = 2371}, 100058, SortServersByPing},
};

constexpr std::string_view kConnectingText = "Connecting... ";

} // namespace

CScrollChoiceGump::CScrollChoiceGump(CGump& ownerWindow, GumpArt backgroundArt, Rect area, CGump* pTarget,
                                     bool serverList, bool unicodeTexts)
    : CChoiceListGump(&ownerWindow, area.corner(), area.size(), pTarget, unicodeTexts), serverList_(serverList)
{
    // Zero for the server list and one for the plain list, so the terms multiplied by it apply to
    // the plain layout only. At height 300 the list area ends at 233 with the sort row and at 270
    // without it, and the down arrow sits at 232 or 280.
    const int s = serverList ? 0 : 1;
    gumpArt = backgroundArt;
    listArea_ = {serverList ? 74 : 20, 10, size.width - 30 + 10 * s, size.height - 67 + 37 * s};
    arrowX_ = size.width - kArrowColumn;
    topY_ = 1;
    bottomY_ = size.height - 68 + 48 * s;
    AddScrollBar();
    if (serverList)
        AddSortRow();
    // Comes last because the drawing reads the list area and the arrow positions set above.
    Redraw();
}

CScrollChoiceGump::~CScrollChoiceGump()
{
    // During shutdown neither the waiting box nor the main menu may be opened any more.
    if (serverList_ && !shutdownSequenceStarted)
        ClosedAsServerList();
}

// Without a choice the player goes back to the main menu; with one, the client connects to that server.
void CScrollChoiceGump::ClosedAsServerList() const
{
    if (!closedWithoutChoice) {
        auto* pBox = static_cast<CWaitingGump*>(CGumpManager::OpenWaitingGump(kConnectingText));
        if (pBox)
            pBox->HideButton();
        // Stored even when no box was opened, so the global then holds null.
        gWaitingGump = pBox;
        return;
    }
    if (!gMainMenuGump)
        OpenMainMenu();
    if (gClientSock)
        gClientSock->Disconnect();
    // Runs whether or not there was a socket to disconnect, so the state and the title are reset
    // either way.
    gConnectionActive = false;
    SetWindowTitle(std::string_view());
}

void CScrollChoiceGump::AddScrollBar()
{
    // One pixel left of arrowX_, which is where the frame ends: at width 300 arrowX_ is 281, and
    // both the frame's right edge and this column are at 280.
    const int x = arrowX_ - 1;
    pThumb_ = &AddChild<CThumbGump>(ThumbLayout{
        .at = {x, topY_ + kThumbBelowArrow}, .axis = Axis::Vertical, .trackEnd = bottomY_, .art = kThumbArt});
    const ButtonLayout arrows[] = {
        {.at = {x, topY_}, .art = kUpArt, .action = ScrollChoiceLineUp, .mode = ButtonMode::Repeat},
        {.at = {x, bottomY_}, .art = kDownArt, .action = ScrollChoiceLineDown, .mode = ButtonMode::Repeat},
    };
    AddButtons(*this, arrows);
}

void CScrollChoiceGump::AddSortRow()
{
    const int y = size.height - kSortRowFromBottom;
    // Only the size of kSortLabelArea counts here; its corner is replaced by the row's own.
    AddReadOnlyInputControl(*this, Rect::At({0, y}, kSortLabelArea.size()), kSortLabelLength, kSortLabelFont,
                            kSortLabelHue, kSortLabel);
    for (const SortButton& button : kSortButtons) {
        AddButton(*this, {.at = {button.x, y},
                          .art = button.art,
                          .action = button.action,
                          .mode = ButtonMode::Repeat,
                          .helpTextId = button.helpTextId});
    }
}

void CScrollChoiceGump::Draw(const Rect& clip)
{
    if (!visible || !screenRect().overlaps(clip))
        return;
    DrawPixels(frame(), clip);
    DrawChildren(clip);
}

// A list that lays itself out has no picture until it makes one.
void CScrollChoiceGump::Redraw()
{
    if (frames.empty())
        return;
    Bitmap& canvas = frames[0];
    canvas.Clear();
    const int frameBottom = serverList_ ? size.height - kSortRowHeight : size.height;
    // The order matters on the cleared canvas: the frame goes down first, and the description and
    // rows are written over it.
    DrawResizePicRect({0, 0, size.width - kFrameGap, frameBottom}, gumpArt, canvas.view(), false);
    DrawTrack(canvas.view());
    DrawDescription(canvas.view());
    DrawRows(canvas.view());
}

// The top piece under the up arrow, the bottom piece ending at the down arrow, and middle pieces between them.
void CScrollChoiceGump::DrawTrack(PixelView canvas) const
{
    const int x = arrowX_ - 1;
    const int top = GetGumpArtSize(kUpArt.normal).height;
    // Makes the piece's last row fall on bottomY_, the first row of the down arrow. The arrow is a
    // child and is drawn later, so it covers that shared row.
    const int bottom = bottomY_ - GetGumpArtSize(kTrackBottomArt).height + 1;
    DrawGumpArt(PixelCopyTransparent, kTrackTopArt, {x, top}, canvas);
    const int middleHeight = GetGumpArtSize(kTrackMiddleArt).height;
    // Cuts off the last middle piece where the bottom piece begins, since the space need not be a
    // whole number of pieces.
    const Rect between{x, top, size.width, bottom};
    // Without the test for a positive height, missing art would leave y unchanged and the loop
    // would not end.
    for (int y = top + GetGumpArtSize(kTrackTopArt).height; middleHeight > 0 && y < bottom; y += middleHeight)
        DrawGumpArtClipped(PixelCopyTransparent, kTrackMiddleArt, between, {x, y}, canvas);
    DrawGumpArt(PixelCopyTransparent, kTrackBottomArt, {x, bottom}, canvas);
}

void CScrollChoiceGump::DrawRows(PixelView canvas) const
{
    const TextMetrics line = LineMetrics();
    int rowTop = listArea_.top;
    // A row is drawn if its top lies within the area, even when its lower part reaches past the
    // bottom.
    for (int entry = first_; entry < count && rowTop <= listArea_.bottom; ++entry, rowTop += line.height) {
        const Choice& choice = choices[entry];
        if (serverList_)
            DrawSortMarks(canvas, entry, rowTop);
        // The highlight wins over the entry's own hue, and a value of 0 selects the default hue.
        const Hue hue = entry == highlighted_ ? kHighlightHue : choice.value != 0 ? choice.value : kDefaultHue;
        DrawChoiceText(canvas, entry, {listArea_.left, rowTop + line.baseLine}, hue);
        // Without a line height all rows would land on one another, so the loop stops after the
        // first.
        if (line.height <= 0)
            break;
    }
}

void CScrollChoiceGump::HandleLButtonDown(Point at)
{
    StartPress(at);
}

void CScrollChoiceGump::ChooseAt(Point at)
{
    const int entry = EntryAt(at);
    if (entry < 0)
        return;
    if (!target) {
        // Cleared before SelectShard so that the destructor takes the connecting path however soon
        // the list is closed.
        closedWithoutChoice = false;
        Servername = choices[entry].text.data();
        if (ownerGump)
            SelectShard(*ownerGump, choices[entry].id, choices[entry].text.data());
        return;
    }
    // The list closes only if GiveToTarget answers true; nothing may touch the gump after the
    // delete.
    if (GiveToTarget(entry))
        delete this;
}

void CScrollChoiceGump::HandleRButtonUp(Point at)
{
    if (!rightButtonClosable) {
        CGump::HandleRButtonUp(at);
        return;
    }
    MouseManager::ReleaseCapture(this);
    // Sends the destructor of a server list down the path to the main menu.
    closedWithoutChoice = true;
    delete this;
}

void CScrollChoiceGump::HandleMouseMove(Point at)
{
    MouseManager::SetCursor(CursorType::Pointer);
    // Away from the entries EntryAt is negative, which matches no row, so the highlight
    // disappears.
    SetHighlighted(EntryAt(at));
}

void CScrollChoiceGump::ScrollBy(int entries)
{
    // A step out of range is refused, not shortened. With 5 entries the first shown can go up to
    // 4, leaving the last entry alone at the top; an empty list never scrolls.
    const int first = first_ + entries;
    if (first < 0 || first >= count)
        return;
    SetFirstShown(first);
    // Has to follow SetFirstShown, so that the thumb is placed from the new first entry.
    if (pThumb_)
        pThumb_->SetPos(first_, count);
}

void ScrollChoiceLineUp(CGump& list)
{
    // The cast is unchecked, so this action belongs only on buttons whose window is a
    // CScrollChoiceGump.
    static_cast<CScrollChoiceGump&>(list).ScrollBy(-1);
}

void ScrollChoiceLineDown(CGump& list)
{
    static_cast<CScrollChoiceGump&>(list).ScrollBy(1);
}
