// The book window: a book of the world, open at a spread of two facing pages. The first spread holds the title
// page and page 1; the page corners turn the spreads, and a double click on one jumps to the first or the last.
// A writable book holds all its pages and sends back what the player changed when a page is turned and when it
// closes; a read-only book holds only the open spread and asks the server for its pages as they are turned to.
#pragma once

#include "app/core/types.h"
#include "ui/window_gump.h"
#include "windows/items/book_text.h"

#include <string>
#include <string_view>
#include <vector>

class CDynamicObj;
class CInputControlGump;

struct BookHeader {
    std::string_view title;
    std::string_view author;
    int pageCount = 0;
    bool writable = false;
    bool editable = false; // with writable, a click places the caret
};

class CBookGump : public CWindowGump {
public:
    static constexpr GumpArt kBookArt = 510;

    CBookGump(Point at, GumpArt art, CDynamicObj& book, const BookHeader& header);
    ~CBookGump() override;

    void HandleLButtonDown(Point at) override;
    void HandleKeyPress(int code) override;
    void HandleKillFocus() override { RenderPages(); }
    void HandleChildChanged(CGump& child) override;

    bool IsBookGump() const override { return true; }

    virtual void RenderPages();
    virtual void NextPage();
    virtual void PrevPage();
    virtual void OnCornerClick(Point at);
    virtual void OnPageClick(Point at);

    // From the server: a new title and author for an open book, and the lines of a page.
    void SetHeader(std::string_view title, std::string_view author);
    void ReceivePage(int number, std::vector<std::string> lines);

    int spread() const { return spread_; }
    int pageCount() const { return pageCount_; }
    bool writable() const { return writable_; }
    const std::string& title() const { return title_; }
    const std::string& author() const { return author_; }
    const BookText& text() const { return text_; }
    const BookPage* leftPage() const { return LeftPage(); }
    const BookPage* rightPage() const { return RightPage(); }

protected:
    // For the spellbook, which shows pages of its own.
    CBookGump(std::string_view label, Point at);

    void OnClick(Point at) override { OnCornerClick(at); }
    void OnDoubleClick(Point at) override { OnPageClick(at); }

    int spread_ = 0; // the left page's number: 0 for the title spread, then 2, 4, ...
    int pageCount_ = 0;

private:
    BookPage* LeftPage();
    BookPage* RightPage();
    const BookPage* LeftPage() const { return const_cast<CBookGump*>(this)->LeftPage(); }
    const BookPage* RightPage() const { return const_cast<CBookGump*>(this)->RightPage(); }
    bool HasFocus() const;
    Serial serial() const;

    void AddHeaderFields();
    void ShowHeaderFields();
    void SendChanges();
    void RequestSpread();
    void TurnTo(int spread);
    void FollowCaret();
    void PlaceCaret(Point at);

    void DrawPage(const BookPage& text, int textX, bool left, PixelView target);
    void DrawPageNumbers(PixelView target);

    bool writable_ = false;
    bool editable_ = false;
    bool headerChanged_ = false;
    std::string title_;
    std::string author_;
    Weak<CInputControlGump> titleField_;
    Weak<CInputControlGump> authorField_;
    BookText text_{0, 0}; // every page of a writable book; the two shown pages, left then right, of another
    int lineHeight_ = 0;
    int baseLine_ = 0;
};

// Of the book that the item is; null when none is open.
CBookGump* FindBookGump(const CDynamicObj& book);
