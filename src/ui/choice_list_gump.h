// Lists of up to 100 texts, one a row, from which the player picks one with the mouse: the framed scrolling list
// (the game-server list, a drop-down that fills a field, the base of the skill list) and the flat panel drawn inside
// a screen. Both tell their owner, the window they belong to, through HandleChildChanged, and can copy the entry
// picked into a target field.
#pragma once

#include "shared/base/gumps.h"
#include "text/font_manager.h"
#include "ui/click_tracker.h"

#include <array>
#include <string_view>

class CButtonGump;

// What the two lists share: the entries, the highlight, the press timing and the owner and target.
class CChoiceListGump : public CGump {
public:
    static constexpr int kMaxChoices = 100;
    static constexpr size_t kMaxChoiceText = 79;
    static constexpr Hue kDefaultHue = 902;

    struct Choice {
        int id = 0;
        Hue value = 0; // the hue of its text; 0 for the default
        std::array<char, kMaxChoiceText + 1> text{};
        std::array<char16_t, kMaxChoiceText + 1> wideText{};
    };

    ~CChoiceListGump() override;

    // Entries past the hundredth are ignored, and texts are cut to 79 characters.
    void AddChoice(int id, std::string_view text, Hue value = 0);
    void AddChoice(int id, std::u16string_view text, Hue value = 0);
    // Empties every text; the count stays as it is, for the caller to set.
    void ClearChoices();

    bool HitTest(Point at) const override { return HitTestFrame(at); }
    void HandleLButtonUp(Point at) override;
    void HandleMouseDrag(Point at) override;
    void HandleMouseMoveAway() override;
    void HandleMouseTick() override;
    void HandleScroll(int offset, int range, CThumbGump& thumb) override;
    bool IsGameAreaRelative() const override { return true; }

    virtual void Redraw() = 0;

    int highlighted() const { return highlighted_; }
    int firstShown() const { return first_; }
    void SetFirstShown(int first);

    // The first entries of the three orders that the server list can be sorted in.
    enum SortOrder { ByTimeZone, ByLoad, ByPing, kSortOrders };

    std::array<Choice, kMaxChoices> choices{};
    int count = 0;
    std::array<int, kSortOrders> sortFirstIds{-1, -1, -1}; // -1 marks no entry
    std::array<char, kMaxChoiceText + 1> description{};    // shown under the list when not empty
    Weak<CGump> ownerGump;
    Weak<CGump> target;
    bool closedWithoutChoice = true;
    bool rightButtonClosable = false;
    bool unicode = false;

protected:
    CChoiceListGump() = default;
    // It becomes the owner's child.
    CChoiceListGump(CGump* pOwner, Point at, Size extent, CGump* pTarget, bool unicodeTexts);

    // The entry under a point of the list, or -1.
    int EntryAt(Point at) const;
    // Of the text "Aq" in the list's font.
    TextMetrics LineMetrics() const;
    void StartPress(Point at);
    void SetHighlighted(int entry);
    // The entry picked: the target takes it and the owner is told. False when that deleted this list.
    [[nodiscard]] bool GiveToTarget(int entry);
    // Word-wrapped under the list, when there is one.
    void DrawDescription(PixelView canvas) const;
    // On the entry that comes first in a sort order, that order's mark, within the list.
    void DrawSortMarks(PixelView canvas, int entry, int rowTop) const;
    // One entry's text on its base line, cut with "..." at the list's right edge.
    void DrawChoiceText(PixelView canvas, int entry, Point at, Hue hue) const;
    // What a press that is held until the next mouse update picks; it may delete the list.
    virtual void PickAt(Point at) = 0;

    int highlighted_ = -1;
    ClickTracker click_;
    int tickCounter_ = 0;
    Rect listArea_{};
    int first_ = 0;
    int font_ = 5;
};

class CScrollChoiceGump : public CChoiceListGump {
public:
    // The server list has no target: a pick chooses the game server.
    CScrollChoiceGump(CGump& ownerWindow, GumpArt backgroundArt, Rect area, CGump* pTarget, bool serverList,
                      bool unicodeTexts = false);
    ~CScrollChoiceGump() override;

    void Draw(const Rect& clip) override;
    void HandleLButtonDown(Point at) override;
    void HandleRButtonUp(Point at) override;
    void HandleMouseMove(Point at) override;

    void Redraw() override;
    virtual void ChooseAt(Point at);

    // For the arrows: one entry up or down, with the thumb placed to match.
    void ScrollBy(int entries);
    // A server list that a newer one replaces goes without a word: no menu, no box, and the connection stays.
    void GoQuietly() { serverList_ = false; }

protected:
    // For a list that lays itself out.
    CScrollChoiceGump() = default;

    void PickAt(Point at) override { ChooseAt(at); }

private:
    void AddScrollBar();
    void AddSortRow();
    void DrawTrack(PixelView canvas) const;
    void DrawRows(PixelView canvas) const;
    void ClosedAsServerList() const;

    bool serverList_ = false;
    int arrowX_ = 0;
    int topY_ = 0;
    int bottomY_ = 0;
    CThumbGump* pThumb_ = nullptr;
};

// The arrows' actions; each gets the list.
void ScrollChoiceLineUp(CGump& list);
void ScrollChoiceLineDown(CGump& list);

class CPanelChoiceGump : public CChoiceListGump {
public:
    CPanelChoiceGump(Rect area, CGump& ownerWindow, CGump* pTarget, GumpArt backgroundArt, bool unicodeTexts = false);

    void Draw(const Rect& clip) override;
    void HandleLButtonDown(Point at) override;
    void HandleRButtonDown(Point /*at*/) override {}
    void HandleRButtonUp(Point at) override;
    void HandleMouseMove(Point at) override;
    void HandleMouseMoveAway() override;
    bool IsClosable() const override { return false; }

    void Redraw() override;
    void Pick(Point at);

protected:
    void PickAt(Point at) override { Pick(at); }

private:
    bool mouseOver_ = false;
};
