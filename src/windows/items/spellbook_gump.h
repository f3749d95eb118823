// The spellbook: the spells that a spellbook item holds, shown as a book. Four spreads of index pages list the spells
// of each circle that it holds; then each spell has a page of its own with its icon, name, words of power and
// reagents. The tabs jump to the circles' index pages, a click on an index line opens the spell's page, and a double
// click on a spell casts it. A spell's icon dragged out of the book becomes a spell icon window (spell_icon_gump.h).
#pragma once

#include "windows/items/book_gump.h"
#include "windows/items/spells.h"

class CDynamicObj;
class CGump;

class CSpellbookGump : public CBookGump {
public:
    static constexpr int kCentred = -1;
    static constexpr int kIndexPages = 8; // one for each circle
    static constexpr int kFirstSpellPage = kIndexPages + 1;

    // At x kCentred, in the middle of the game area.
    CSpellbookGump(Point at, CDynamicObj& book);
    ~CSpellbookGump() override;

    void HandleLButtonDown(Point at) override;
    void HandleMouseDrag(Point at) override;

    bool IsDropTarget() const override { return true; }
    bool IsSpellbookGump() const override { return true; }

    void RenderPages() override;
    void NextPage() override;
    void PrevPage() override;
    void OnCornerClick(Point at) override;
    void OnPageClick(Point at) override;

    // The left page of the open spread: 1, 3, 5 or 7 on the index, then 9, 11 ...
    int page() const { return spread_; }
    // Turns without a sound to the spread that holds the page, as a saved desktop has it. The window may open before
    // the book's spells are known: a spread beyond the index then waits for them, and is kept to the book's pages.
    void OpenAtPage(int page);
    int spellCount() const { return spellCount_; }

private:
    // The spell of an item in the book, or -1 for an amount that names none.
    static int SpellOf(const CDynamicObj& item);
    const CDynamicObj* ItemAt(int contentPosition) const;
    int SpellAtIcon(Point at) const;
    // The content position of the spell on the index line under the point, or -1.
    int IndexLineAt(Point at) const;
    void Turn(int page, bool sound);
    void Cast(int spell);

    void DrawIndexPage(int circle, bool left, PixelView target);
    void DrawSpellPage(const CDynamicObj& item, bool left, PixelView target);
    void DrawRibbon(bool left, int lowerY, PixelView target);

    int spellCount_ = 0;
    int waitingSpread_ = 0; // asked for by OpenAtPage before the spells came; 0 for none
    int spellUnderPress_ = -1;
    int baseLine_ = 0;
    int indexStep_ = 0;
};

void RenderSpellbookPages(CGump& spellbook);

// Not yet linked to a parent; null when it cannot be made.
CGump* NewSpellbookGump(CDynamicObj& book);
