/*
 * Shows an open book as a spread of two pages and exchanges its text with the server. The state
 * that ties everything together is spread_, the even number of the left page; spread 0 is the
 * title side with page 1 on the right. A writable book holds all its pages and sends the changed
 * ones when the spread turns or the window closes, while a read-only one holds two slots and asks
 * for each spread's pages as it opens. Clicks and keys move the caret in text_, the spread follows
 * it through TurnTo, and RenderPages repaints the frame from this state.
 */
#include "windows/items/book_gump.h"

#include "audio/sound_manager.h"
#include "net/builders_windows.h"
#include "net/client_sock.h"
#include "render/skip_draw.h"
#include "shared/base/gumps_manager.h"
#include "text/font_manager.h"
#include "ui/input_control_gump.h"
#include "world/dynamic_obj.h"

#include <algorithm>

namespace {

constexpr std::string_view kMeasureText = "Aq";
constexpr Hue kTextHue = 18;
constexpr Hue kCaretHue = 8;
constexpr std::string_view kCaret = "_";
constexpr int kCaretDrop = 4;
constexpr int kTextTop = 32;
constexpr int kTextBottom = 210;
constexpr Rect kLeftText{38, kTextTop, 195, kTextBottom + 1};
constexpr Rect kRightText{224, kTextTop, 381, kTextBottom + 1};
constexpr int kNumberFont = 9;
constexpr int kNumberTop = 202;
constexpr int kLeftNumberCentre = 116;
constexpr int kRightNumberCentre = 302;
constexpr int kPageSound = 85;

struct Label {
    std::string_view text;
    Point at; // its top; the text stands on the font's base line below it
};
constexpr Label kTitleLabels[] = {{"TITLE", {78, 32}}, {"by", {88, 132}}};

struct HeaderField {
    Point at;
    int lines; // of text that it shows
    int margin;
    int most; // characters
};
constexpr HeaderField kTitleField{{38, 62}, 2, 8, 59};
constexpr HeaderField kAuthorField{{38, 156}, 1, 4, 29};
constexpr int kHeaderFieldWidth = 157;

// The back corner lies at the window's corner and the forward one at its right edge.
enum Corner { kBackCorner = 1, kForwardCorner = 2 };

// The corner values double as offsets from the book's art number to its corner pictures. In a
// window 400 wide a forward corner 50 wide starts at x = 350.
Rect CornerArea(GumpArt art, Corner corner, int windowWidth)
{
    const Size size = GetGumpArtSize(art + corner);
    return Rect::At({corner == kBackCorner ? 0 : windowWidth - size.width, 0}, size);
}

} // namespace

CBookGump* FindBookGump(const CDynamicObj& book)
{
    for (CGump* pGump : TopLevelGumps()) {
        // Spellbook windows are passed over even when they belong to the same item, so the cast
        // below fits what is found.
        if (pGump->IsBookGump() && !pGump->IsSpellbookGump() && pGump->owner == &book)
            return static_cast<CBookGump*>(pGump);
    }
    return nullptr;
}

CBookGump::CBookGump(std::string_view label, Point at) : CWindowGump(label, at)
{
    dragWaitsForClick = true;
}

CBookGump::CBookGump(Point at, GumpArt art, CDynamicObj& book, const BookHeader& header) : CBookGump("book gump", at)
{
    owner = &book;
    book.gump = this;
    const Size artSize = GetGumpArtSize(art);
    // The art number is kept negated, so every later use turns the sign back.
    gumpArt = -art;
    size = artSize;
    CreateFrame(kFullFrame, artSize, "book frame pBMP");

    writable_ = header.writable;
    editable_ = header.editable;
    pageCount_ = std::max(header.pageCount, 0);
    // The line height must be known before the text and the header fields are built, since both
    // are sized by it.
    const TextMetrics measured = FontManager::CalcInfo(kBookFont, kMeasureText);
    lineHeight_ = measured.height;
    baseLine_ = measured.baseLine;
    constexpr int kShownPages = 2;
    // A writable book gets a slot for each page; a read-only one reuses two slots for whatever
    // spread is open.
    text_ = BookText(writable_ ? pageCount_ : kShownPages, lineHeight_);
    title_ = header.title.substr(0, kTitleField.most);
    author_ = header.author.substr(0, kAuthorField.most);

    AddHeaderFields();
    RenderPages();
    // The window opens at spread 0, so this asks for page 1 alone, or for nothing if the book has
    // no pages.
    if (!writable_)
        RequestSpread();
    SoundManager::PlaySound(kPageSound);
}

CBookGump::~CBookGump()
{
    // The last edits go out here, while the header fields' text can still be read if they exist.
    SendChanges();
    SoundManager::PlaySound(kPageSound);
    // The item may have been given another window by now, and that link must stay.
    if (CDynamicObj* pBook = AsDynamic(owner.get()); pBook && pBook->gump.get() == this)
        pBook->gump = nullptr;
}

void CBookGump::AddHeaderFields()
{
    const auto add = [this](const HeaderField& field, std::string_view text) {
        const Size extent{kHeaderFieldWidth, field.lines * lineHeight_ + field.margin};
        auto& control = AddChild<CInputControlGump>(field.at, extent, InputMode::Text, field.most,
                                                    TextStyle{.font = kBookFont}, true, false, false);
        control.fit = true;
        control.wordWrap = field.lines > 1;
        control.SetText(text);
        control.Redraw();
        return &control;
    };
    titleField_ = add(kTitleField, title_);
    authorField_ = add(kAuthorField, author_);
}

void CBookGump::ShowHeaderFields()
{
    // The fields belong to the title side, so they are hidden on all other spreads.
    for (CInputControlGump* pField : {titleField_.get(), authorField_.get()}) {
        if (pField)
            pField->visible = spread_ == 0;
    }
}

void CBookGump::SetHeader(std::string_view title, std::string_view author)
{
    title_ = title.substr(0, kTitleField.most);
    author_ = author.substr(0, kAuthorField.most);
    for (auto [pField, text] : {std::pair{titleField_.get(), &title_}, std::pair{authorField_.get(), &author_}}) {
        if (pField) {
            pField->SetText(*text);
            pField->Redraw();
        }
    }
    RenderPages();
}

void CBookGump::HandleChildChanged(CGump& child)
{
    // Only a flag is set here; SendChanges reads the text itself from the fields.
    if (&child == titleField_.get() || &child == authorField_.get())
        headerChanged_ = true;
}

Serial CBookGump::serial() const
{
    const CDynamicObj* pBook = AsDynamic(owner.get());
    return pBook ? pBook->serial : 0;
}

bool CBookGump::HasFocus() const
{
    return gFocusGump.get() == this;
}

// Null on the title side and past the last page. Four pages make spread 0 with page 1, spread 2
// with pages 2 and 3, and spread 4 with page 4 alone. A read-only book finds its left page in slot
// 1 whatever its number.
BookPage* CBookGump::LeftPage()
{
    if (spread_ == 0 || spread_ > pageCount_)
        return nullptr;
    return &text_.page(writable_ ? spread_ : 1);
}

BookPage* CBookGump::RightPage()
{
    if (spread_ + 1 > pageCount_)
        return nullptr;
    return &text_.page(writable_ ? spread_ + 1 : 2);
}

// Only a writable book whose item is still there sends what changed.
void CBookGump::SendChanges()
{
    const Serial book = serial();
    if (!writable_ || book == 0)
        return;
    if (headerChanged_) {
        if (titleField_)
            title_ = titleField_->text();
        if (authorField_)
            author_ = authorField_->text();
        SendPacket(BuildBookHeader(book, title_, author_));
        // Cleared once sent, so that the next turn does not send the same header again.
        headerChanged_ = false;
    }
    for (int number = 1; number <= pageCount_; ++number) {
        BookPage& changed = text_.page(number);
        // The exchange reads and clears the mark in one step, so each edit goes out once.
        if (std::exchange(changed.changed, false))
            SendPacket(BuildBookPage(book, static_cast<uint16_t>(number), changed.lines));
    }
}

// A read-only book asks for the pages of the open spread, which show empty until they come.
void CBookGump::RequestSpread()
{
    const Serial book = serial();
    if (writable_ || book == 0)
        return;
    for (BookPage& shown : text_.pages())
        shown.lines.clear();
    // Spread 2 of a three-page book asks for pages 2 and 3; of a two-page book, for page 2 only.
    if (spread_ != 0 && spread_ <= pageCount_)
        SendPacket(BuildBookPageRequest(book, static_cast<uint16_t>(spread_)));
    if (spread_ + 1 <= pageCount_)
        SendPacket(BuildBookPageRequest(book, static_cast<uint16_t>(spread_ + 1)));
}

// Edits go out before the spread changes. The request and the drawing both read spread_, so they
// come after it is set, and the drawing comes last because the request empties a read-only book's
// pages. The callers must pass an even spread within the book.
void CBookGump::TurnTo(int spread)
{
    SendChanges();
    spread_ = spread;
    ShowHeaderFields();
    RequestSpread();
    RenderPages();
    SoundManager::PlaySound(kPageSound);
}

void CBookGump::NextPage()
{
    BringToFront();
    // The right page is already the last one or past it: a book of three pages stops at spread 2,
    // one of four at spread 4.
    if (spread_ + 1 >= pageCount_)
        return;
    TurnTo(spread_ + 2);
    text_.caret = {.page = spread_};
}

void CBookGump::PrevPage()
{
    BringToFront();
    if (spread_ == 0)
        return;
    TurnTo(spread_ - 2);
    // The title side has no left page to type on, so the caret goes to page 1 there.
    text_.caret = {.page = std::max(spread_, 1)};
}

void CBookGump::OnCornerClick(Point at)
{
    if (CornerArea(-gumpArt, kBackCorner, size.width).contains(at))
        PrevPage();
    else if (CornerArea(-gumpArt, kForwardCorner, size.width).contains(at))
        NextPage();
}

// The double click jumps to the first or the last spread.
void CBookGump::OnPageClick(Point at)
{
    int spread = spread_;
    if (CornerArea(-gumpArt, kBackCorner, size.width).contains(at))
        spread = 0;
    else if (CornerArea(-gumpArt, kForwardCorner, size.width).contains(at))
        spread = pageCount_ - pageCount_ % 2;
    // Already there, so nothing is sent, asked for again or played.
    if (spread == spread_)
        return;
    TurnTo(spread);
    text_.caret = {.page = std::max(spread_, 1)};
}

// A writable book takes any page in its range. A read-only one takes only the pages of the open
// spread, so a reply that comes after the reader has turned on is dropped: at spread 2, page 3
// fills the right slot and page 5 is ignored.
void CBookGump::ReceivePage(int number, std::vector<std::string> lines)
{
    BookPage* pPage = nullptr;
    if (writable_ && number >= 1 && number <= pageCount_)
        pPage = &text_.page(number);
    else if (!writable_ && number != 0 && number == spread_)
        pPage = LeftPage();
    else if (!writable_ && number == spread_ + 1)
        pPage = RightPage();
    if (!pPage)
        return;
    BookText::Fill(*pPage, std::move(lines));
    RenderPages();
}

void CBookGump::HandleLButtonDown(Point at)
{
    // Dropping the focus and the base class's handling may each destroy the window, so it is
    // checked after both.
    const Weak<CGump> self = this;
    if (gFocusGump && (gFocusGump == titleField_.get() || gFocusGump == authorField_.get())) {
        CGumpManager::KillFocus();
        if (!self)
            return;
    }
    // Noted after a header field has lost the focus and before the base class runs, which may take
    // it from the book. If PlaceCaret has not claimed it again, it is given back below so that
    // typing goes on.
    const bool hadFocus = HasFocus();
    CWindowGump::HandleLButtonDown(at);
    if (!self)
        return;
    if (writable_ && editable_)
        PlaceCaret(at);
    if (hadFocus && !HasFocus()) {
        CGumpManager::SetFocus(this);
        RenderPages();
    }
}

void CBookGump::PlaceCaret(Point at)
{
    // A side without a page takes no caret, so a click on the left of the title side does nothing
    // here.
    const bool left = kLeftText.contains(at) && LeftPage();
    const bool right = kRightText.contains(at) && RightPage();
    if (!left && !right)
        return;
    const Rect& area = left ? kLeftText : kRightText;
    text_.PlaceCaret(left ? spread_ : spread_ + 1, (at.y - kTextTop) / std::max(lineHeight_, 1), at.x - area.left);
    CGumpManager::SetFocus(this);
    RenderPages();
}

void CBookGump::HandleKeyPress(int code)
{
    // A key that the text reports as without effect needs no redraw.
    if (!writable_ || !text_.Key(code))
        return;
    FollowCaret();
    RenderPages();
}

// The spread turns to wherever the caret has gone.
void CBookGump::FollowCaret()
{
    // Page 3 lies on spread 2 and page 1 on spread 0.
    const int spread = text_.caret.page - text_.caret.page % 2;
    if (spread != spread_)
        TurnTo(spread);
}

void CBookGump::RenderPages()
{
    // Without a frame there is nothing to draw on.
    if (frames.empty())
        return;
    const PixelView target = frame(kFullFrame);
    frames[kFullFrame].Clear();
    const GumpArt art = -gumpArt;
    DrawGumpArt(PixelCopyTransparent, art, {}, target);
    // Each corner is drawn only when PrevPage or NextPage would turn that way.
    if (spread_ != 0)
        DrawGumpArt(PixelCopyTransparent, art + kBackCorner, {}, target);
    if (spread_ + 1 < pageCount_)
        DrawGumpArt(PixelCopyTransparent, art + kForwardCorner, CornerArea(art, kForwardCorner, size.width).corner(),
                    target);
    if (spread_ == 0 && !LeftPage()) {
        for (const Label& label : kTitleLabels)
            FontManager::DrawStringBufLine(label.at + Point{0, baseLine_}, {.font = kBookFont, .hue = kInkHue},
                                           label.text, target, target.bounds());
    }
    if (const BookPage* pLeft = LeftPage())
        DrawPage(*pLeft, kLeftText.left, true, target);
    if (const BookPage* pRight = RightPage())
        DrawPage(*pRight, kRightText.left, false, target);
    DrawPageNumbers(target);
}

void CBookGump::DrawPage(const BookPage& text, int textX, bool left, PixelView target)
{
    const Rect& clip = left ? kLeftText : kRightText;
    const int pageNumber = left ? spread_ : spread_ + 1;
    const bool caretHere = writable_ && HasFocus() && text_.caret.page == pageNumber;
    // Only whole lines are drawn: at 20 pixels each, eight fit between 32 and 210. The loop goes
    // one past the last line so that a caret on an empty page, or just below the text, is still
    // shown.
    for (int i = 0; kTextTop + (i + 1) * lineHeight_ <= kTextBottom && i <= text.lineCount(); ++i) {
        const int top = kTextTop + i * lineHeight_;
        const std::string_view line = text.line(i);
        FontManager::DrawStringBufLine({textX, top + baseLine_}, {.font = kBookFont, .hue = kTextHue}, line, target,
                                       clip);
        if (!caretHere || text_.caret.line != i)
            continue;
        // The caret's column is held to the line's length before the text in front of it is
        // measured.
        const int column = std::min(text_.caret.column, static_cast<int>(line.size()));
        const int x = textX + FontManager::CalcWidthN(kBookFont, column, line);
        FontManager::DrawStringBufLine({x, top + baseLine_ + kCaretDrop}, {.font = kBookFont, .hue = kCaretHue}, kCaret,
                                       target, clip);
    }
}

void CBookGump::DrawPageNumbers(PixelView target)
{
    const int baseLine = FontManager::CalcInfo(kNumberFont, kMeasureText).baseLine;
    const auto draw = [&](int number, int centre) {
        const std::string text = std::to_string(number);
        // The number is centred by its width: 16 pixels around 116 start at 108.
        const int width = FontManager::CalcInfo(kNumberFont, text).width;
        FontManager::DrawStringBufLine({centre - width / 2, kNumberTop + baseLine},
                                       {.font = kNumberFont, .hue = kInkHue}, text, target, target.bounds());
    };
    // The same limits as for the pages, so spread 0 shows only the number 1, on the right.
    if (spread_ != 0 && spread_ <= pageCount_)
        draw(spread_, kLeftNumberCentre);
    if (spread_ + 1 <= pageCount_)
        draw(spread_ + 1, kRightNumberCentre);
}
