/*
 * Draws the contents of a spellbook item as two-page spreads and turns clicks into page turns,
 * casts and icon windows. The window keeps no list of spells: drawing and hit tests walk the
 * owner's contents afresh, and a spell's page follows from its position there. RenderPages counts
 * the contents, fits spread_ to the pages and repaints the whole frame, and Turn sets spread_ and
 * goes through it. A press notes the spell under it, which a later drag needs to open or find the
 * icon window.
 */
#include "windows/items/spellbook_gump.h"

#include "audio/sound_manager.h"
#include "render/back_buffer.h"
#include "render/graphic_manager.h"
#include "render/skip_draw.h"
#include "shared/base/gumps_manager.h"
#include "shared/base/mouse.h"
#include "text/font_manager.h"
#include "ui/button_gump.h"
#include "ui/icon_grid.h"
#include "windows/items/spell_icon_gump.h"
#include "world/container.h"

#include <algorithm>
#include <utility>

namespace {

constexpr GumpArt kOpenBookArt = 2220;
constexpr GumpArt kIconArt = 2234; // the minimised book
constexpr int kExtraHeight = 20;
constexpr GumpArt kFirstSpellIcon = 2240;
constexpr GumpArt kFirstTab = 2225;
constexpr GumpArt kBackCorner = 2235;
constexpr GumpArt kForwardCorner = 2236;
constexpr GumpArt kSeparator = 2101;
constexpr Point kBackCornerAt{50, 8};
constexpr Point kForwardCornerAt{321, 8};
constexpr int kTabTop = 175;
constexpr int kTabX[] = {58, 93, 130, 164, 227, 260, 297, 332};
constexpr int kPageSound = 85;
constexpr Rect kMinimiseButton{3, 100, 21, 118}; // its last pixels included
constexpr std::string_view kMeasureText = "Aq";
constexpr int kTitleFont = 6;
constexpr int kBaseLineFont = 7;
constexpr int kLineFont = 9;
constexpr int kLettersFont = 8;
constexpr Hue kLineHue = 648;
constexpr int kIconTop = 40;
constexpr int kIndexTop = 46;
constexpr int kIndexHitTop = 48;
constexpr int kNameTop = 34;
constexpr int kNameLineStep = 14;
constexpr int kReagentStep = 14;

// What differs between the two pages of a spread.
struct PageSide {
    Rect clip;      // its last pixels included
    int indexX;     // of the word "INDEX"
    int textWidth;  // from which the icon and a gap are taken for the name
    int titleWidth; // over which a circle's name is centred
    Point ribbonTop;
    GumpArt ribbonTopArt;
    int ribbonX;
    GumpArt ribbonArt;
};
constexpr PageSide kLeftSide{{62, 10, 182, 194}, 106, 118, 120, {184, 2}, 2221, 184, 2223};
constexpr PageSide kRightSide{{225, 10, 348, 194}, 269, 121, 123, {203, 3}, 2222, 203, 2224};

const PageSide& SideOf(bool left)
{
    return left ? kLeftSide : kRightSide;
}

// PageSide counts its last pixels in, while the drawing calls take a rectangle that ends one past
// them: the left page's 62 to 182 becomes 62 to 183.
Rect ClipOf(const PageSide& side)
{
    return {side.clip.left, side.clip.top, side.clip.right + 1, side.clip.bottom + 1};
}

Rect ArtArea(GumpArt art, Point at)
{
    return Rect::At(at, GetGumpArtSize(art));
}

int CircleOf(int spell)
{
    return spell / kSpellsPerCircle + 1;
}

// A spread begins at an odd page.
int SpreadOf(int page)
{
    // Page 10 gives 9, and 9 stays 9. Page 0 would give -1, which OpenAtPage raises to 1.
    return page % 2 == 0 ? page - 1 : page;
}

const CContainerObj* BookOf(const CGump& window)
{
    return AsContainer(window.owner.get());
}

} // namespace

CSpellbookGump::CSpellbookGump(Point at, CDynamicObj& book) : CBookGump("spellbook gump", at)
{
    // RenderPages, called near the end, reads the contents through owner, paints into the frame
    // and spaces its lines by baseLine_ and indexStep_, so all of these are set before it.
    owner = &book;
    if (CContainerObj* pBook = AsContainer(&book))
        pBook->containerGump = this;
    const Size art = GetGumpArtSize(kOpenBookArt);
    size = {art.width, art.height + kExtraHeight};
    gumpArt = kOpenBookArt;
    CreateFrame(kFullFrame, size, "spellbook frame pBMP");
    SetIcon(kIconArt, "spellbook frame2");
    // A centred window takes both coordinates from the game area, and the y that came with
    // kCentred is not used.
    if (at.x == kCentred) {
        const Rect game = GameAreaRect();
        position = {gGameAreaX + game.width() / 2 - size.width / 2, gGameAreaY + game.height() / 2 - size.height / 2};
    }
    baseLine_ = FontManager::CalcInfo(kBaseLineFont, kMeasureText).baseLine;
    indexStep_ = FontManager::CalcInfo(kLineFont, kMeasureText).height;

    spread_ = 1;
    // Opens at the index spread of the last cast spell if this book holds it: a spell of the
    // fourth circle opens spread 3. The check for a negative gLastSpell keeps it from matching
    // items for which SpellOf gives -1.
    if (const CContainerObj* pBook = BookOf(*this); pBook && gLastSpell >= 0) {
        for (const CDynamicObj* pItem : pBook->contents) {
            if (SpellOf(*pItem) == gLastSpell)
                spread_ = SpreadOf(CircleOf(gLastSpell));
        }
    }
    const Rect& button = kMinimiseButton;
    AddChild<CButtonGump>(ButtonLayout{.at = button.corner(),
                                       .area = ButtonArea(button.left, button.top, button.right, button.bottom),
                                       .action = MinimizeGump});
    RenderPages();
    SoundManager::PlaySound(kPageSound);
}

// The book window's destructor then plays the page sound once more: a spellbook closes with two.
CSpellbookGump::~CSpellbookGump()
{
    SoundManager::PlaySound(kPageSound);
}

int CSpellbookGump::SpellOf(const CDynamicObj& item)
{
    // The amount carries the spell, counted from 1, so amount 1 is spell 0. An item with an amount
    // outside the range still takes a content position, and so a page, which stays blank.
    return item.amount >= 1 && item.amount <= kSpellCount ? item.amount - 1 : -1;
}

// Null for a negative position, for one past the end and for an owner that is no container.
// OnPageClick relies on the first when it passes on the -1 of IndexLineAt.
const CDynamicObj* CSpellbookGump::ItemAt(int contentPosition) const
{
    const CContainerObj* pBook = BookOf(*this);
    if (!pBook || contentPosition < 0)
        return nullptr;
    int at = 0;
    for (const CDynamicObj* pItem : pBook->contents) {
        if (at++ == contentPosition)
            return pItem;
    }
    return nullptr;
}

void CSpellbookGump::RenderPages()
{
    const CContainerObj* pBook = BookOf(*this);
    spellCount_ = 0;
    if (pBook) {
        for ([[maybe_unused]] const CDynamicObj* pItem : pBook->contents)
            ++spellCount_;
    }
    // Each item has one page after the eight of the index. Five items make 13 pages and six make
    // 14, and in both cases the last spread is 13.
    pageCount_ = kIndexPages + spellCount_;
    // A spread that OpenAtPage left waiting is taken once, at the first rendering that finds
    // contents. The exchange clears it, so later renderings leave the reader's page alone.
    if (waitingSpread_ != 0 && spellCount_ > 0)
        spread_ = std::exchange(waitingSpread_, 0);
    spread_ = std::min(spread_, SpreadOf(pageCount_)); // the spells may have gone

    const PixelView target = frame(kFullFrame);
    // The pictures are copied with transparency, so what the last spread left is wiped first.
    frames[kFullFrame].Clear();
    DrawGumpArt(PixelCopyTransparent, kOpenBookArt, {}, target);
    if (spread_ > 1)
        DrawGumpArt(PixelCopyTransparent, kBackCorner, kBackCornerAt, target);
    // The corner shows only while another spread follows, by the same test as in NextPage: of 13
    // pages, spread 11 has it and spread 13 has not.
    if (spread_ + 1 < pageCount_)
        DrawGumpArt(PixelCopyTransparent, kForwardCorner, kForwardCornerAt, target);
    for (int circle = 0; circle < kIndexPages; ++circle)
        DrawGumpArt(PixelCopyTransparent, kFirstTab + circle, {kTabX[circle], kTabTop}, target);

    if (spread_ <= kIndexPages) {
        DrawIndexPage(spread_, true, target);
        DrawIndexPage(spread_ + 1, false, target);
        return;
    }
    // Page 9 shows content 0, so spread 11 shows contents 2 and 3. With an odd number of pages the
    // last spread has no right page.
    if (const CDynamicObj* pLeft = ItemAt(spread_ - kFirstSpellPage))
        DrawSpellPage(*pLeft, true, target);
    if (spread_ + 1 <= pageCount_) {
        if (const CDynamicObj* pRight = ItemAt(spread_ + 1 - kFirstSpellPage))
            DrawSpellPage(*pRight, false, target);
    }
}

void CSpellbookGump::DrawIndexPage(int circle, bool left, PixelView target)
{
    const PageSide& side = SideOf(left);
    const TextStyle title{.font = kTitleFont};
    FontManager::DrawStringBufLine({side.indexX, baseLine_ + 10}, title, "INDEX", target, target.bounds());
    FontManager::DrawStringBufLine({side.clip.left, baseLine_ + 30}, title, CircleName(circle), target,
                                   target.bounds());
    const CContainerObj* pBook = BookOf(*this);
    if (!pBook)
        return;
    int lineY = kIndexTop;
    for (const CDynamicObj* pItem : pBook->contents) {
        const int spell = SpellOf(*pItem);
        // Skipped items take no line, so the lines stay close together in content order.
        // IndexLineAt counts them by the same test, and the two must change together or a click
        // would find the wrong spell.
        if (spell < 0 || CircleOf(spell) != circle)
            continue;
        FontManager::DrawStringBufEllips({side.clip.left, lineY + baseLine_}, {.font = kLineFont, .hue = kLineHue},
                                         SpellName(spell), target, ClipOf(side));
        if (spell == gLastSpell)
            DrawRibbon(left, lineY + 6, target);
        lineY += indexStep_;
    }
}

void CSpellbookGump::DrawSpellPage(const CDynamicObj& item, bool left, PixelView target)
{
    const int spell = SpellOf(item);
    if (spell < 0)
        return; // an empty page
    const PageSide& side = SideOf(left);
    const Rect clip = ClipOf(side);

    const std::string_view circle = CircleName(CircleOf(spell));
    // Measured in the font that draws it, and cut short before the forward corner while that is drawn, so that the
    // two never overlap; on the last spread the name has the whole page.
    const int width = FontManager::CalcInfo(kTitleFont, circle).width;
    int x = (side.titleWidth - width) / 2 + side.clip.left;
    Rect titleClip = clip;
    if (left) {
        x = std::max(x, kBackCornerAt.x + GetGumpArtSize(kBackCorner).width);
    } else {
        // A name 80 wide would be centred at x 246 and end at 326, under the corner at 321, so it
        // moves left to 241. The page's left edge is applied last: a name too long for the space
        // starts there and loses its end instead.
        x = std::max(std::min(x, kForwardCornerAt.x - width), side.clip.left);
        if (spread_ + 1 < pageCount_)
            titleClip.right = std::min(titleClip.right, kForwardCornerAt.x);
    }
    FontManager::DrawStringBufEllips({x, baseLine_ + 10}, {.font = kTitleFont}, circle, target, titleClip);

    const GumpArt icon = kFirstSpellIcon + spell;
    const Size iconSize = GetGumpArtSize(icon);
    DrawGumpArt(PixelCopyTransparent, icon, {side.clip.left, kIconTop}, target);
    // The text stands beside the icon and has what is left of the page's width: an icon 44 wide on
    // the left page puts it at x 112 with 70 pixels to wrap in.
    const int textX = iconSize.width + 4 + side.clip.left + 2;
    const TextWrap wrap{.width = side.textWidth - (iconSize.width + 4), .lineStep = kNameLineStep};
    const int nameHeight =
        FontManager::DrawstringBuf({textX, kNameTop}, {.font = kTitleFont}, SpellName(spell), wrap, target, clip);
    // The height returned for the name sets the letters below it, however many lines the name
    // wrapped to.
    FontManager::DrawstringBuf({textX, 38 + nameHeight}, {.font = kLettersFont, .hue = kLineHue},
                               SpellWordLetters(spell), wrap, target, clip);

    const int separatorY = iconSize.height + 44;
    // The width is the step of the loop below, which would never end with a step of 0.
    const int separatorWidth = std::max(GetGumpArtSize(kSeparator).width, 1);
    for (int pieceX = side.clip.left; pieceX < side.clip.right + 1; pieceX += separatorWidth)
        DrawGumpArtClipped(PixelCopyTransparent, kSeparator, clip, {pieceX, separatorY}, target);

    const int reagentsY = baseLine_ + iconSize.height;
    FontManager::DrawStringBufLine({side.clip.left, reagentsY + 48}, {.font = kTitleFont}, "Reagents:", target, clip);
    int k = 0;
    // Each character names one reagent and takes one line, so "345" gives three lines, 14 pixels
    // apart.
    for (const char digit : SpellReagents(spell)) {
        FontManager::DrawStringBufLine({side.clip.left, reagentsY + 64 + kReagentStep * k++},
                                       {.font = kLineFont, .hue = kLineHue}, ReagentName(digit), target, clip);
    }
    if (spell == gLastSpell)
        DrawRibbon(left, kIconTop, target);
}

void CSpellbookGump::DrawRibbon(bool left, int lowerY, PixelView target)
{
    const PageSide& side = SideOf(left);
    // The upper piece has a fixed place on its page; only the lower one follows the index line or
    // the icon.
    DrawGumpArt(PixelCopyTransparent, side.ribbonTopArt, side.ribbonTop, target);
    DrawGumpArt(PixelCopyTransparent, side.ribbonArt, {side.ribbonX, lowerY}, target);
}

void CSpellbookGump::Turn(int page, bool sound)
{
    // Any turn drops a waiting spread, so that spells arriving later do not pull the reader away
    // from the page just chosen. RenderPages limits spread_ only at the upper end, so callers must
    // pass an odd page of at least 1.
    waitingSpread_ = 0;
    spread_ = page;
    RenderPages();
    if (sound)
        SoundManager::PlaySound(kPageSound);
}

void CSpellbookGump::OpenAtPage(int page)
{
    const int wanted = std::max(SpreadOf(page), 1);
    Turn(wanted, false);
    // Noted after Turn, which clears the field and lets RenderPages cut spread_ down. In an empty
    // book, page 12 makes wanted 11, spread_ falls back to 7, and 11 is left waiting.
    if (spellCount_ == 0 && spread_ < wanted)
        waitingSpread_ = wanted;
}

void CSpellbookGump::NextPage()
{
    if (spread_ + 1 < pageCount_)
        Turn(spread_ + 2, true);
}

void CSpellbookGump::PrevPage()
{
    if (spread_ >= 2)
        Turn(spread_ - 2, true);
}

// The spell whose icon lies under the point, on a spell spread.
int CSpellbookGump::SpellAtIcon(Point at) const
{
    if (spread_ <= kIndexPages)
        return -1;
    // The size of the first spell's icon serves for all of them here, though DrawSpellPage
    // measures each one.
    const Size icon = GetGumpArtSize(kFirstSpellIcon);
    for (const bool left : {true, false}) {
        const int page = left ? spread_ : spread_ + 1;
        const Rect area = Rect::At({SideOf(left).clip.left, kIconTop}, {icon.width + 1, icon.height + 1});
        const CDynamicObj* pItem = page <= pageCount_ ? ItemAt(page - kFirstSpellPage) : nullptr;
        if (pItem && area.contains(at))
            return SpellOf(*pItem);
    }
    return -1;
}

int CSpellbookGump::IndexLineAt(Point at) const
{
    const CContainerObj* pBook = BookOf(*this);
    if (spread_ > kIndexPages || !pBook || at.y < kLeftSide.clip.top || at.y > kLeftSide.clip.bottom)
        return -1;
    int circle = 0;
    if (at.x >= kLeftSide.clip.left && at.x <= kLeftSide.clip.right)
        circle = spread_;
    else if (at.x >= kRightSide.clip.left && at.x <= kRightSide.clip.right)
        circle = spread_ + 1;
    else
        return -1;
    const int line = (at.y - kIndexHitTop) / std::max(indexStep_, 1);
    int content = 0;
    int seen = 0;
    for (const CDynamicObj* pItem : pBook->contents) {
        const int spell = SpellOf(*pItem);
        // The order of the tests matters: seen advances only for spells of this circle, while
        // content advances for each item passed. The result is thus a position in the whole book,
        // fit for ItemAt and for working out the page.
        if (spell >= 0 && CircleOf(spell) == circle && seen++ == line)
            return content;
        ++content;
    }
    return -1;
}

void CSpellbookGump::HandleLButtonDown(Point at)
{
    // Noted at the press because the pointer may have left the icon by the time the drag counts as
    // one. Where there is no icon it is -1, and the drag goes to the base class.
    spellUnderPress_ = SpellAtIcon(at);
    CBookGump::HandleLButtonDown(at);
}

// Dragging a spell's icon leaves an icon window of that spell under the pointer, to be placed on the screen.
void CSpellbookGump::HandleMouseDrag(Point at)
{
    if (spellUnderPress_ < 0 || !click.pressed) {
        CBookGump::HandleMouseDrag(at);
        return;
    }
    if (!click.Drag(at))
        return;
    // The book gives up its own press and drag before TakeHold hands the mouse capture to the icon
    // window.
    click.Release();
    dragging = false;
    // A spell has one icon window at most through this path: one already open is raised and put
    // under the pointer again.
    CSpellIconGump* pIcon = FindSpellIcon(spellUnderPress_);
    if (pIcon) {
        pIcon->BringToFront();
    } else {
        const Point mouse = MouseManager::GetPosition();
        pIcon = &OpenTopLevel<CSpellIconGump>(mouse - Point{20, 20}, spellUnderPress_);
    }
    spellUnderPress_ = -1;
    pIcon->TakeHold();
}

void CSpellbookGump::OnCornerClick(Point at)
{
    const Size tab = GetGumpArtSize(kFirstTab);
    for (int circle = 1; circle <= kIndexPages; ++circle) {
        if (Rect::At({kTabX[circle - 1], kTabTop}, tab).contains(at)) {
            Turn(SpreadOf(circle), false);
            return;
        }
    }
    if (ArtArea(kBackCorner, kBackCornerAt).contains(at)) {
        PrevPage();
    } else if (ArtArea(kForwardCorner, kForwardCornerAt).contains(at)) {
        NextPage();
    } else if (const int content = IndexLineAt(at); content >= 0) {
        // Content 3 is on page 12, so spread 11 opens. On a spell spread IndexLineAt gives -1 and
        // the click does nothing here.
        Turn(SpreadOf(kFirstSpellPage + content), false);
    }
}

void CSpellbookGump::OnPageClick(Point at)
{
    // On this path the corners jump to the first and the last spread instead of turning one. Both
    // return even when nothing turns, so the point is not also taken for a spell.
    if (ArtArea(kBackCorner, kBackCornerAt).contains(at)) {
        if (spread_ > 1)
            Turn(1, true);
        return;
    }
    if (ArtArea(kForwardCorner, kForwardCornerAt).contains(at)) {
        Turn(SpreadOf(pageCount_), true);
        return;
    }
    int spell = SpellAtIcon(at);
    // On the index SpellAtIcon has given -1, and the spell comes from the line under the point
    // instead.
    if (spread_ <= kIndexPages) {
        const CDynamicObj* pItem = ItemAt(IndexLineAt(at));
        spell = pItem ? SpellOf(*pItem) : -1;
    }
    if (spell >= 0)
        Cast(spell);
}

void CSpellbookGump::Cast(int spell)
{
    const CDynamicObj* pBook = AsDynamic(owner.get());
    if (!pBook)
        return;
    SendCastFromBook(spell, pBook->serial);
    MinimizeGump(*this);
    // SendCastFromBook has just changed gLastSpell, so the pages are drawn again to move the
    // ribbon to the new spell.
    RenderPages();
}

void RenderSpellbookPages(CGump& spellbook)
{
    // The cast below is valid only for a spellbook window; any other is left as it is.
    if (spellbook.IsSpellbookGump())
        static_cast<CSpellbookGump&>(spellbook).RenderPages();
}

CGump* NewSpellbookGump(CDynamicObj& book)
{
    return new CSpellbookGump({CSpellbookGump::kCentred, 0}, book);
}
