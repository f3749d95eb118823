// The skills window. Its list is a run of 17-pixel rows, a header for each group and, under an open group, a row
// for each of its skills in name order. The window keeps the row it shows first; the thumb's place is that row's
// index among all rows.
#include "windows/character/skill_gump.h"

#include "app/core/strings.h"
#include "net/builders.h"
#include "render/colour.h"
#include "render/skip_draw.h"
#include "shared/base/gumps_desktop.h"
#include "shared/base/gumps_manager.h"
#include "shared/base/multcli.h"
#include "text/font_manager.h"
#include "text/text_manager.h"
#include "ui/button_actions.h"
#include "ui/gump_tiles.h"
#include "ui/icon_grid.h"
#include "ui/input_control_gump.h"
#include "ui/thumb_gump.h"
#include "ui/toggle_control_gump.h"
#include "windows/character/skill_groups.h"
#include "windows/character/skill_names.h"
#include "windows/character/skill_state_button.h"

#include <algorithm>
#include <numeric>

// A weak handle, so it does not keep the window alive. The destructor clears it only when it still
// points to the window being destroyed.
Weak<CGump> gSkillGump;

namespace {

constexpr GumpArt kOwnBackgroundArt = 8000;
constexpr GumpArt kSharedBackgroundArt = 2080;
// Stands in for the art's own width when art 8000 measures zero wide.
constexpr int kSharedBackgroundWidth = 345;
constexpr int kBackgroundMiddles = 2;
constexpr GumpArt kMinimiseArt = 2093;
constexpr GumpArt kUpArt = 2084;
constexpr GumpArt kDownArt = 2085;
constexpr GumpArt kNewGroupArt = 2106;
constexpr GumpArt kResizeArt = 2094;
constexpr GumpArt kResizeHoverArt = 2095;
constexpr GumpArt kThumbArt = 2088;
constexpr GumpArt kIconArt = 2105;
constexpr GumpArt kTitleArt = 2100;
constexpr GumpArt kTotalArt = 2102;
constexpr GumpArt kRuleArt = 2091;
constexpr GumpArt kOpenMarkArt = 2086;
constexpr GumpArt kClosedMarkArt = 2087;
constexpr GumpArt kLeaderArt = 2101;
constexpr GumpArt kUseArt = 2103;
constexpr GumpArt kUseHoverArt = 2104;
constexpr ToggleArt kShowRealArt{.off = 210, .on = 211};

constexpr int kDefaultHeight = 300;
constexpr int kWidthStep = 8;
constexpr int kHandleX = 137;
constexpr Point kUpAt{294, 56};
constexpr int kDownX = 294;
constexpr int kDownGap = 66; // above the resize handle
constexpr int kNewGroupX = 60;
constexpr int kNewGroupGap = 56; // from the bottom
constexpr int kResizeGap = 3;
constexpr int kThumbRightGap = 50;
constexpr int kThumbTop = 72;
constexpr int kThumbBottomGap = 70; // above the resize handle
constexpr Point kShowRealAt{200, 32};
constexpr TextStyle kShowRealStyle{.font = 1, .hue = kInkHue};

// The zero bottom is only a placeholder: the constructor and Resize() both overwrite it with
// ListBottom().
constexpr Rect kListEdges{28, 74, 255, 0}; // the bottom follows the height
constexpr int kListBottomGap = 70;         // above the resize handle
constexpr int kTitleX = 118;
constexpr int kTitleDrop = 10;        // below the minimise handle
constexpr Point kRuleAt{30, 36};      // below the minimise handle
constexpr Point kLowerRuleAt{31, 70}; // above the resize handle
constexpr Point kTotalArtAt{30, 56};  // above the resize handle

constexpr TextStyle kSkillStyle{.font = 9, .hue = 648};
constexpr TextStyle kTotalStyle{.font = 3, .hue = 101};
constexpr int kHeaderTextLeft = 16;
constexpr int kHeaderHitExtra = 50;
constexpr int kHeaderHitLeft = 2;
constexpr int kLeaderGap = 20;     // from the list's left, after the name
constexpr int kLeaderDrop = 4;     // below the row's top
constexpr int kLeaderEndGap = 12;  // before the list's right edge
constexpr int kSkillTextLeft = 22; // from the list's left
constexpr int kSkillRightGap = 50; // of a dragged skill's highlight, from the window's right
constexpr int kNameRightGap = 90;  // from the window's right
constexpr int kValueRightGap = 74; // from the window's right
constexpr int kWideRowExtra = 30;  // of the hit area, for a skill with flag bit 1
constexpr uint8_t kWideRowFlag = 2;
constexpr uint8_t kUsableFlag = 1;
constexpr int kLockGap = 24; // right of the list
constexpr Point kUseAt{8, 1};
constexpr Point kTotalAt{110, 42}; // from the bottom-right corner

constexpr std::string_view kNewGroupName = "New Group";
constexpr std::string_view kTooManyGroups = "Too many skill groups.";
constexpr std::string_view kCannotDelete = "Cannot delete this group.";
constexpr std::string_view kSkillsMoved = "Skills moved to Miscellaneous.";
constexpr int kMovedFont = 3;

Pixel HighlightColour()
{
    return MakeColor16(169, 152, 99);
}

// Makes a highlight's width odd: 40 becomes 41, and 41 stays.
int OddWidth(int width)
{
    return width % 2 == 0 ? width + 1 : width;
}

int HandleHeight()
{
    return GetGumpArtSize(kResizeArt).height;
}

int MinimiseHeight()
{
    return GetGumpArtSize(kMinimiseArt).height;
}

// Skill values are whole numbers of tenths, so 1005 reads "100.5" and 7 reads "0.7".
std::string Tenths(int tenths)
{
    return Format("%d.%d", tenths / 10, tenths % 10);
}

// An unchecked cast: the actions below may be attached only to buttons of a CSkillGump.
CSkillGump& Skills(CGump& window)
{
    return static_cast<CSkillGump&>(window);
}

void SkillGumpScrollUp(CGump& window)
{
    Skills(window).ScrollUp();
}

void SkillGumpScrollDown(CGump& window)
{
    Skills(window).ScrollDown();
}

void SkillGumpNewGroup(CGump& window)
{
    Skills(window).NewGroup();
}

// The skill is named by the button's id, which BuildLockButtons() sets to the skill id. That
// method also recognises its old use buttons by this function's address, so no other kind of
// button in the window may share the action.
void SkillGumpUseSkill(CGump& window)
{
    gLastSkillUsed = window.lastButtonId;
    SendTextCommand(static_cast<uint8_t>(TextCommand::UseSkill), Format("%d %d", window.lastButtonId, 0));
}

} // namespace

CSkillGump::CSkillGump(Point at) : CWindowGump("skill gump", at)
{
    LoadSkillNames();
    dragWaitsForClick = true;
    // A saved place is taken only while the desktop is being restored; a window opened in play
    // stays at the point it was given.
    const std::optional<PendingDesktopPlace> saved =
        gDesktopRestoreActive ? TakePendingDesktopPlace(PendingDesktopKind::SkillGump) : std::nullopt;
    if (saved)
        position = saved->at;
    const Size own = GetGumpArtSize(kOwnBackgroundArt);
    // The window's own background is preferred, and a zero width means that it is not there. The
    // width in the next line follows the same choice.
    art_ = own.width > 0 ? kOwnBackgroundArt : kSharedBackgroundArt;
    size = {own.width > 0 ? own.width : kSharedBackgroundWidth, kDefaultHeight};
    list_ = kListEdges;
    // ListBottom() reads the window's height, so size has to be set before this.
    list_.bottom = ListBottom();
    CreateFrame(kFullFrame, size, "skill frame0 pBMP");
    SetIcon(kIconArt, "skill frame1 pBMP");

    const int h = size.height;
    const ButtonLayout buttons[] = {
        {.at = {kHandleX, 0}, .art = {.normal = kMinimiseArt}, .action = MinimizeGump},
        {.at = kUpAt, .art = {.normal = kUpArt}, .action = SkillGumpScrollUp, .mode = ButtonMode::Repeat},
        {.at = {kNewGroupX, h - kNewGroupGap}, .art = {.normal = kNewGroupArt}, .action = SkillGumpNewGroup},
        {.at = {kDownX, h - HandleHeight() - kDownGap},
         .art = {.normal = kDownArt},
         .action = SkillGumpScrollDown,
         .mode = ButtonMode::Repeat},
        {.at = {kHandleX, h - HandleHeight() - kResizeGap},
         .art = {.normal = kResizeArt, .hover = kResizeHoverArt},
         .action = StartSkillGumpResize},
    };
    AddButtons(*this, buttons);
    thumb_ = &AddChild<CThumbGump>(ThumbLayout{.at = {size.width - kThumbRightGap, kThumbTop},
                                               .trackEnd = h - HandleHeight() - kThumbBottomGap,
                                               .art = kThumbArt});
    thumb_->SetPos(0, 1);
    showRealBox_ = &AddChild<CToggleControlGump>(
        ToggleLayout{.at = kShowRealAt, .art = kShowRealArt, .style = kShowRealStyle}, "Show Real", false);
    // Comes after all the buttons and the thumb are added, because Resize() works by shifting the
    // existing children. A saved height of zero keeps the default height.
    if (saved && saved->size.height > 0)
        Resize(saved->size, 0);
    // Minimising is the last step of the restore, after the full size is settled, and the icon's
    // place is set before the call.
    if (saved && saved->minimised) {
        minimisedPosition = saved->at;
        MinimizeGump(*this);
    }
    Redraw();
}

// The handle is compared first because windows for other skill lists can be open too, and closing
// one of those must not clear the player's own.
CSkillGump::~CSkillGump()
{
    CommitRename(false);
    if (gSkillGump.get() == this)
        gSkillGump = nullptr;
}

// The list ends a fixed distance above the resize handle. At height 300 with a handle 10 pixels
// high, for example, the bottom is 300 - 10 - 70 = 220.
int CSkillGump::ListBottom() const
{
    return size.height - HandleHeight() - kListBottomGap;
}

// The list is hit all over, also between the strokes of its letters.
bool CSkillGump::HitTest(Point at) const
{
    // Once minimised, the window answers only on its icon's pixels; the list and the child
    // controls no longer count.
    if (minimised)
        return HitTestFramePixels(at, kIconFrame);
    return HitTestFramePixels(at, kFullFrame) || list_.contains(at) || HitTestChildren(at);
}

// Only stores the numbers. They become visible at the next Redraw(), so a caller can set many
// skills and draw once.
void CSkillGump::SetSkill(int id, uint16_t value, uint16_t base, uint8_t lock)
{
    if (id < 0 || id >= kSkillSlots)
        return;
    values_[id] = value;
    realValues_[id] = base;
    locks_[id] = lock;
}

// Rows

std::vector<SkillRow> CSkillGump::Rows() const
{
    // Groups are walked in ascending order, and within an open group the header (-1) comes before
    // the rising name-order places, so the result is sorted by SkillRow's comparison. The binary
    // searches below depend on that. With group 0 open and holding places 2 and 5, and group 1
    // closed, the rows are (0,-1), (0,2), (0,5), (1,-1). There is always at least the first
    // group's header.
    std::vector<SkillRow> rows;
    for (int group = 0; group < gNumSkillGroups; ++group) {
        rows.push_back({.group = group});
        if (!open_[group])
            continue;
        for (int place = 0; place < gNumSkills; ++place) {
            if (gSkillGroupOf[SkillAt(place)] == group)
                rows.push_back({.group = group, .position = place});
        }
    }
    return rows;
}

std::vector<SkillRow> CSkillGump::ShownRows() const
{
    std::vector<SkillRow> rows = Rows();
    // A negative drop group means that the pointer is over no group, so the skill is drawn where
    // it belongs.
    if (!draggingSkill_ || dropGroup_ < 0)
        return rows;
    const int own = gSkillGroupOf[SkillAt(dragged_)];
    if (dropGroup_ == own)
        return rows;
    // Finds nothing to erase when the skill's own group is closed, which does no harm.
    std::erase(rows, SkillRow{.group = own, .position = dragged_});
    const SkillRow moved{.group = dropGroup_, .position = dragged_};
    // The row goes in at its sorted place, so the list stays searchable. A closed group gets no
    // row; DrawHeader() highlights its header instead.
    if (open_[dropGroup_])
        rows.insert(std::lower_bound(rows.begin(), rows.end(), moved), moved);
    return rows;
}

size_t CSkillGump::FirstShownIndex(const std::vector<SkillRow>& rows) const
{
    // The remembered key need not exist any more. If it is (1,4) and group 1 has been closed, the
    // search lands on the header of group 2, or on the last row if no later group exists. The rows
    // must not be empty, or size() - 1 would wrap round.
    const auto found = std::lower_bound(rows.begin(), rows.end(), firstShown_);
    return found == rows.end() ? rows.size() - 1 : static_cast<size_t>(found - rows.begin());
}

int CSkillGump::thumbPosition() const
{
    return static_cast<int>(FirstShownIndex(Rows()));
}

void CSkillGump::SettleFirstShown(SkillRow wanted)
{
    // The wanted key is stored first because FirstShownIndex() searches for firstShown_; it is
    // then replaced by a row that really exists.
    firstShown_ = wanted;
    const std::vector<SkillRow> rows = Rows();
    firstShown_ = rows[FirstShownIndex(rows)];
}

void CSkillGump::UpdateThumb()
{
    // The thumb is held weakly and may be gone. Rows() builds the list afresh, so this has to run
    // after the groups, the open flags or the first shown row have changed.
    if (thumb_)
        thumb_->SetPos(thumbPosition(), totalRows());
}

void CSkillGump::ScrollDown()
{
    HandleEnter();
    const std::vector<SkillRow> rows = Rows();
    const size_t at = FirstShownIndex(rows);
    // Scrolling goes on until the last row stands alone at the top, not merely until it comes into
    // view.
    if (at + 1 >= rows.size())
        return;
    firstShown_ = rows[at + 1];
    Redraw();
    UpdateThumb();
}

void CSkillGump::ScrollUp()
{
    HandleEnter();
    const std::vector<SkillRow> rows = Rows();
    const size_t at = FirstShownIndex(rows);
    // Also keeps the unsigned index from wrapping below zero in the next step.
    if (at == 0)
        return;
    firstShown_ = rows[at - 1];
    Redraw();
    UpdateThumb();
}

void CSkillGump::HandleScroll(int offset, int range, CThumbGump&)
{
    CommitAndDeselect();
    const std::vector<SkillRow> rows = Rows();
    // Scales the thumb's offset to a row index: with 20 rows, offset 50 of 100 gives row 10, and
    // offset 100 gives 20, which the clamp brings back to 19, the last row. The 64-bit product
    // cannot overflow, and a range of zero is treated as 1.
    const int64_t wanted = int64_t{totalRows()} * offset / std::max(range, 1);
    firstShown_ = rows[static_cast<size_t>(std::clamp<int64_t>(wanted, 0, std::ssize(rows) - 1))];
    Redraw();
}

void CSkillGump::NewGroup()
{
    HandleEnter();
    if (!AddSkillGroup(kNewGroupName)) {
        CGumpManager::OpenWaitingGump(kTooManyGroups);
        return;
    }
    // AddSkillGroup() has already raised the count, so the new group is the last index. It starts
    // closed, and its header becomes the first row shown.
    open_[gNumSkillGroups - 1] = false;
    firstShown_ = {.group = gNumSkillGroups - 1};
    Redraw();
    UpdateThumb();
    SaveSkillGroups();
}

// The open flags of the later groups move down with them; the first shown row stays at its index.
void CSkillGump::GroupDeleted(int group, int thumbBefore)
{
    // Runs after the group has left the tables, so Rows() below counts by the new numbering. When
    // group 2 goes, the flag of group 3 moves to slot 2, that of 4 to slot 3, and so on; the freed
    // last slot is reset to closed.
    std::move(open_.begin() + group + 1, open_.end(), open_.begin() + group);
    open_.back() = false;
    const std::vector<SkillRow> rows = Rows();
    // The list may have become shorter, for instance when the skills went into a closed first
    // group, so the old index is limited to the last row.
    firstShown_ = rows[static_cast<size_t>(std::clamp(thumbBefore, 0, static_cast<int>(rows.size()) - 1))];
    // The old number would now select the group that moved into its place, or none at all.
    selected_ = -1;
    Redraw();
    UpdateThumb();
}

void CSkillGump::DeleteSelectedGroup()
{
    // A copy is needed because RemoveSkillGroup() calls GroupDeleted() on this window, which
    // resets selected_.
    const int group = selected_;
    if (group == 0) {
        CGumpManager::OpenWaitingGump(kCannotDelete);
        return;
    }
    const int moved = RemoveSkillGroup(group);
    // Silent when the group was empty, since no skill changed its place.
    if (moved > 0)
        TextManager::ShowSystemMessage(0, kMovedFont, kSkillsMoved);
}

void CSkillGump::HandleKeyPress(int code)
{
    // During a rename the key does not delete the group, although the group is still selected.
    if (code == GumpKey::Delete && selected_ >= 0 && !renaming())
        DeleteSelectedGroup();
}

void CSkillGump::HandleChildChanged(CGump& child)
{
    if (&child != showRealBox_.get())
        return;
    // The flag is flipped rather than read from the box, so it matches only because both start as
    // off and each change of the box arrives here once.
    showReal_ = !showReal_;
    Redraw();
}

void CSkillGump::Resize(Size extent, int)
{
    HandleEnter();
    const Size old = size;
    // The width goes in steps of 8, so 345 becomes 352. The shift of the children is worked out
    // from this rounded size, not from the requested one.
    size = {RoundUp(extent.width, kWidthStep), extent.height};
    const Point by{size.width - old.width, size.height - old.height};
    for (CGump* pChild : children()) {
        // The thumb always keeps to the right edge. Its top stays, and only the end of its track
        // follows the height.
        if (pChild->IsThumbGump()) {
            auto* pThumb = static_cast<CThumbGump*>(pChild);
            pThumb->position.x += by.x;
            pThumb->SetTrackEnd(size.height - HandleHeight() - kThumbBottomGap);
            continue;
        }
        // A child in the right or lower half moves with that edge, and the others stay. In a
        // window 345 wide, the scroll buttons at 294 lie beyond 172 and move, while the handles at
        // 137 do not. The row buttons are shifted as well, but Redraw() replaces them.
        pChild->position.x += pChild->position.x > old.width / 2 ? by.x : 0;
        pChild->position.y += pChild->position.y > old.height / 2 ? by.y : 0;
    }
    // Redraw() draws into this frame, so it must have the new size first.
    CreateFrame(kFullFrame, size, "skill frame0 pBMP");
    list_.bottom = ListBottom();
    Redraw();
    UpdateThumb();
}

// Drawing

void CSkillGump::DrawBackground(PixelView target)
{
    // Wipes the previous drawing, as the art is copied with transparency and would leave old
    // pixels showing through.
    for (int row = 0; row < target.height; ++row)
        std::fill_n(target.row(row), target.width, Pixel{0});
    const int h = size.height;
    DrawVerticalGumpTiles(art_, kBackgroundMiddles, target, MinimiseHeight() - 1, HandleHeight());
    DrawGumpArt(PixelCopyTransparent, kTitleArt, {kTitleX, MinimiseHeight() + kTitleDrop}, target);
    DrawGumpArt(PixelCopyTransparent, kTotalArt, {kTotalArtAt.x, h - HandleHeight() - kTotalArtAt.y}, target);
    DrawGumpArt(PixelCopyTransparent, kRuleArt, {kRuleAt.x, MinimiseHeight() + kRuleAt.y}, target);
    DrawGumpArt(PixelCopyTransparent, kRuleArt, {kLowerRuleAt.x, h - HandleHeight() - kLowerRuleAt.y}, target);
}

void CSkillGump::DrawHeader(PixelView target, SkillRow row, int top)
{
    const int group = row.group;
    const bool editing = renaming() && selected_ == group;
    const int nameWidth = FontManager::CalcInfo(kHeaderStyle.font, gSkillGroupNames[group]).width;
    // A closed group cannot show the dragged skill as a row, so its header is lit to mark the drop
    // target.
    const bool closedDrop = draggingSkill_ && dropGroup_ == group && !open_[group];
    if (selected_ == group || closedDrop) {
        const int left = list_.left + kHeaderTextLeft;
        const int right = editing ? list_.right - 2 : left + OddWidth(nameWidth);
        // Cut off at the list's limit, because the last row may be drawn with fewer than its 17
        // pixels.
        FillBitmapRect(left, top, right, std::min(top + kRowHeight - 1, RowBottomLimit()), HighlightColour(), target);
    }
    // An empty group has nothing to unfold, so it shows no open or closed mark.
    if (SkillsInGroup(group) > 0)
        DrawGumpArtClipped(PixelCopyTransparent, open_[group] ? kOpenMarkArt : kClosedMarkArt, list_,
                           {list_.left, top - 1}, target);
    // While the name is edited, only the highlight is drawn here, neither the name nor the line
    // after it.
    if (editing)
        return;
    // Measured in the skills' font, not the header's own, so that text sits at the same height in
    // every row. "Aq" has both a tall letter and one that reaches below the line.
    const int baseLine = top + FontManager::CalcInfo(kRowTextFont, "Aq").baseLine;
    FontManager::DrawStringBufLine({list_.left + kHeaderTextLeft, baseLine}, kHeaderStyle, gSkillGroupNames[group],
                                   target, list_);
    Rect leader = list_;
    leader.right -= kLeaderEndGap;
    // The line begins after the name, so a longer name leaves a shorter line. It is clipped 12
    // pixels before the list's right edge.
    TileGumpArtHorizontal({list_.left + kLeaderGap + nameWidth, top + kLeaderDrop}, kLeaderArt, target, leader);
}

void CSkillGump::DrawSkill(PixelView target, SkillRow row, int top)
{
    const int skill = SkillAt(row.position);
    const int w = size.width;
    if (draggingSkill_ && row.position == dragged_) {
        const int left = list_.left + kSkillTextLeft;
        FillBitmapRect(left, top, left + OddWidth(w - kSkillRightGap - left),
                       std::min(top + kRowHeight - 1, RowBottomLimit()), HighlightColour(), target);
    }
    const int baseLine = top + FontManager::CalcInfo(kRowTextFont, "Aq").baseLine;
    const Rect nameClip{0, 0, w - kNameRightGap, target.height};
    FontManager::DrawStringBufEllips({list_.left + kSkillTextLeft, baseLine}, kSkillStyle, gSkillNames[skill], target,
                                     nameClip);
    const std::string value = Tenths(showReal_ ? realValues_[skill] : values_[skill]);
    const int valueWidth = FontManager::CalcInfo(kSkillStyle.font, value).width;
    // Right-aligned, so the digits line up: in a window 352 wide, a value 30 wide starts at 248
    // and ends at 278, whatever its length.
    FontManager::DrawStringBufLine({w - kValueRightGap - valueWidth, baseLine}, kSkillStyle, value, target,
                                   target.bounds());
}

void CSkillGump::DrawTotal(PixelView target)
{
    // Adds the real values whether or not Show Real is on. The sum is an int, so it can exceed the
    // 16 bits of a single value.
    const int total = std::accumulate(realValues_.begin(), realValues_.end(), 0);
    const std::string text = Tenths(total);
    const int baseLine = size.height - kTotalAt.y + FontManager::CalcInfo(kTotalStyle.font, text).baseLine;
    FontManager::DrawStringBufLine({size.width - kTotalAt.x, baseLine}, kTotalStyle, text, target, target.bounds());
}

void CSkillGump::Redraw()
{
    const PixelView target = frame(kFullFrame);
    DrawBackground(target);
    const std::vector<SkillRow> rows = ShownRows();
    int top = list_.top + 2;
    // A row is drawn if at least 15 of its 17 pixels fit. With the list from 74 to 220, rows start
    // at 76 and the limit is 218, which gives eight rows, the last at 195. BuildLockButtons() and
    // LineAt() repeat this walk and must change together with it, or buttons and clicks would miss
    // their rows.
    for (size_t at = FirstShownIndex(rows); at < rows.size() && top + 15 <= RowBottomLimit(); ++at) {
        if (rows[at].header())
            DrawHeader(target, rows[at], top);
        else
            DrawSkill(target, rows[at], top);
        top += kRowHeight;
    }
    BuildLockButtons();
    DrawTotal(target);
}

void CSkillGump::BuildLockButtons()
{
    // Removes the row buttons of the last layout and leaves the window's fixed buttons alone.
    // Without this, each redraw would stack another set on top.
    for (CGump* pChild : children()) {
        const bool use = pChild->IsButtonGump() && static_cast<CButtonGump*>(pChild)->action == SkillGumpUseSkill;
        if (use || pChild->IsSkillStateButtonGump())
            delete pChild;
    }
    // Uses the rows as drawn, so during a drag the buttons stand beside the skill's temporary row.
    const std::vector<SkillRow> rows = ShownRows();
    int top = list_.top + 2;
    for (size_t at = FirstShownIndex(rows); at < rows.size() && top + 15 <= RowBottomLimit(); ++at, top += kRowHeight) {
        if (rows[at].header())
            continue;
        const int skill = SkillAt(rows[at].position);
        AddChild<SkillStateButton>(Point{list_.right + kLockGap, top}, skill, locks_[skill], locks_[skill]);
        // Each visible skill gets a lock button, but only those flagged as usable get a use
        // button.
        if (gSkillFlags[skill] & kUsableFlag)
            AddButton(*this, {.at = {list_.left + kUseAt.x, top + kUseAt.y},
                              .art = {.normal = kUseArt, .hover = kUseHoverArt},
                              .action = SkillGumpUseSkill,
                              .id = skill});
    }
}

// Finding rows

std::optional<CSkillGump::LineHit> CSkillGump::LineAt(Point at) const
{
    // Leaves a margin of 2 pixels on each side, matching the 2 pixels above the first row. A
    // minimised window has no lines to hit.
    if (minimised || at.x < list_.left + 2 || at.x >= list_.right - 2 || at.y < list_.top + 2 ||
        at.y >= list_.bottom - 2)
        return std::nullopt;
    const std::vector<SkillRow> rows = ShownRows();
    int top = list_.top + 2;
    for (size_t index = FirstShownIndex(rows); index < rows.size() && top + 15 <= RowBottomLimit();
         ++index, top += kRowHeight) {
        if (at.y < top || at.y >= top + kRowHeight)
            continue;
        const SkillRow row = rows[index];
        int left = 0;
        int right = 0;
        if (row.header()) {
            left = list_.left + kHeaderHitLeft;
            right =
                left + FontManager::CalcInfo(kHeaderStyle.font, gSkillGroupNames[row.group]).width + kHeaderHitExtra;
        } else {
            const int skill = SkillAt(row.position);
            // The hit width is measured on this text, not on what is drawn: a value of 755 counts
            // as "name - 75%". It uses the shown value even when Show Real is on.
            const std::string text = Format("%s - %d%%", gSkillNames[skill].c_str(), values_[skill] / 10);
            left = list_.left + kSkillTextLeft;
            right = left + FontManager::CalcInfo(kSkillStyle.font, text).width +
                    ((gSkillFlags[skill] & kWideRowFlag) ? kWideRowExtra : 0);
        }
        if (at.x >= left && at.x <= right)
            return LineHit{.row = row, .top = top};
        // Rows do not overlap, so a point beside this row's text cannot belong to another one.
        return std::nullopt;
    }
    return std::nullopt;
}

// The skills packet's side

// Every skills window follows, the player's own and those of other lists alike.
int RemoveSkillGroup(int group)
{
    std::vector<std::pair<Weak<CGump>, int>> windows; // with the thumb's place from before
    // This pass must come before the deletion, since both the typed names and the thumb's places
    // refer to the old group numbers.
    for (CGump* pGump : TopLevelGumps()) {
        if (!pGump->IsSkillGump())
            continue;
        auto& window = static_cast<CSkillGump&>(*pGump);
        window.HandleEnter(); // a name being typed goes to its group while the numbers still hold
        windows.emplace_back(pGump, window.thumbPosition());
    }
    const int moved = DeleteSkillGroup(group);
    // When the deletion is refused, the windows keep their open flags and selection, and nothing
    // is saved.
    if (moved < 0)
        return moved;
    // Only now do the tables hold the new numbering that GroupDeleted() reads. The handles are
    // weak, so a window that has gone in the meantime is skipped.
    for (const auto& [window, thumbBefore] : windows) {
        if (window)
            static_cast<CSkillGump&>(*window).GroupDeleted(group, thumbBefore);
    }
    CloseGroupEditors();
    SaveSkillGroups();
    return moved;
}

CGump* NewSkillGump(Point at)
{
    return new CSkillGump(at);
}

void SetSkill(CGump& skills, int id, uint16_t value, uint16_t base, uint8_t lock)
{
    // The type is checked before the cast, so any other kind of gump is ignored.
    if (skills.IsSkillGump())
        static_cast<CSkillGump&>(skills).SetSkill(id, value, base, lock);
}

void RedrawSkillGump(CGump& skills)
{
    if (skills.IsSkillGump())
        static_cast<CSkillGump&>(skills).Redraw();
}
