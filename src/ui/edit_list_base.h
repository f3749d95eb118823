// What the two editable lists of lines share, whatever their lines hold: the lines in order with the first one
// shown, scrolling by a line with the up and down buttons, selecting a line, Delete, Tab to the next line, and an
// emptied line giving the caret to its neighbour. A list draws its own background and places its own rows.
#pragma once

#include "render/skip_draw.h"
#include "shared/base/gumps_manager.h"
#include "ui/button_gump.h"
#include "ui/list_background_gump.h"

#include <algorithm>
#include <vector>

struct EditListLayout {
    int lineX = 0;
    int firstY = 0;      // of the first row shown; a line above it is scrolled away
    int step = 0;        // from one row to the next
    int buttonShift = 0; // the buttons stand this much further left than usual
};

template <class Line>
class CEditListBase : public CListBackgroundGump {
public:
    static constexpr Hue kSelectedHue = 88;

    // Oldest first.
    std::vector<Line*> lines() const
    {
        std::vector<Line*> live;
        for (const Weak<Line>& line : lines_) {
            if (line)
                live.push_back(line);
        }
        return live;
    }
    int lineCount() const { return static_cast<int>(lines_.size()); }
    int firstShown() const { return firstShown_; }
    Line* selected() const { return selected_; }

    void RemoveLine(Line& line)
    {
        const int index = IndexOf(&line);
        if (index < 0)
            return;
        if (selected_ == &line)
            selected_ = nullptr;
        if (index < firstShown_)
            --firstShown_;
        delete &line;
        Rearrange();
        if (parent())
            parent()->HandleChildChanged(*this);
    }

    void ScrollUp()
    {
        DropDeletedLines();
        if (firstShown_ <= 0)
            return;
        --firstShown_;
        Rearrange();
    }

    void ScrollDown()
    {
        DropDeletedLines();
        if (firstShown_ + 1 >= lineCount())
            return;
        ++firstShown_;
        Rearrange();
    }

    // The selected line gets its own hue back.
    void EndSelection() { Select(nullptr); }

    virtual void DrawLineBackground() = 0;

    void HandleChildClick(CGump& child) override
    {
        DropDeletedLines();
        if (IndexOf(&child) < 0)
            return;
        Select(static_cast<Line*>(&child));
        CGumpManager::SetFocus(this);
    }

    // Delete takes the selected line, but never the last one.
    void HandleKeyPress(int code) override
    {
        DropDeletedLines();
        Line* pSelected = selected_;
        if (code == GumpKey::Delete && LinesCanBeDeleted() && pSelected && IndexOf(pSelected) < lineCount() - 1)
            RemoveLine(*pSelected);
    }

    void HandleTab() override
    {
        DropDeletedLines();
        const int index = IndexOf(gFocusGump);
        if (index < 0 || index + 1 >= lineCount())
            return;
        Line& next = *lines_[index + 1];
        CGumpManager::SetFocus(&next);
        if (next.position.y + layout_.step > size.height)
            ScrollDown();
    }

    void HandleKillFocus() override { EndSelection(); }

protected:
    CEditListBase(std::string_view label, Point at, GumpArt backgroundArt, int maximumLines, EditListLayout layout,
                  const char* frameTag)
        : CListBackgroundGump(label, at, GetGumpArtSize(backgroundArt)), backgroundArt_(backgroundArt), layout_(layout),
          maximumLines_(maximumLines)
    {
        CreateFrame(0, size, frameTag);
        const int buttonX = size.width - kButtonFromRight - layout.buttonShift;
        pUpButton_ = &AddButton(*this, {.at = {buttonX, kUpButtonY},
                                        .art = {.normal = 2435, .hover = 2436},
                                        .action = Call<&CEditListBase::ScrollUp>,
                                        .mode = ButtonMode::Repeat});
        pDownButton_ = &AddButton(*this, {.at = {buttonX, size.height - kDownButtonFromBottom},
                                          .art = {.normal = 2437, .hover = 2438},
                                          .action = Call<&CEditListBase::ScrollDown>,
                                          .mode = ButtonMode::Repeat});
        // Both show only once there are lines to scroll to. The list draws its background once it is whole.
        pUpButton_->visible = pDownButton_->visible = false;
    }

    // Where a row counted from the first one shown lies; a row of the list's own may lie off the step.
    virtual int RowY(int row) const { return layout_.firstY + layout_.step * row; }
    // Whether the down button is wanted while this many lines stand from the first one shown on.
    virtual bool WantsDownButton(int linesFromFirstShown) const = 0;
    virtual bool LinesCanBeDeleted() const { return true; }

    bool Full()
    {
        DropDeletedLines();
        return lineCount() >= maximumLines_;
    }

    // The new line goes last.
    void Append(Line& line)
    {
        lines_.emplace_back(&line);
        Rearrange();
    }

    // An emptied line other than the last goes, and the line before it (the one after it, for the first) takes the
    // caret at its end. The parent hears of it.
    void NeighbourTakesOver(Line& emptied)
    {
        const int index = IndexOf(&emptied);
        Line& neighbour = *lines_[index > 0 ? index - 1 : index + 1];
        CGumpManager::SetFocus(&neighbour);
        neighbour.HandleKeyPress(GumpKey::End);
        if (neighbour.position.y < kNearTop)
            ScrollUp();
        RemoveLine(emptied);
    }

    void DropDeletedLines()
    {
        std::erase_if(lines_, [](const Weak<Line>& line) { return !line; });
        firstShown_ = std::clamp(firstShown_, 0, std::max(lineCount() - 1, 0));
    }

    int IndexOf(const CGump* pLine) const
    {
        const auto found = std::ranges::find_if(lines_, [&](const auto& line) { return line.get() == pLine; });
        return found == lines_.end() ? -1 : static_cast<int>(found - lines_.begin());
    }

    int LinesFromFirstShown() const { return lineCount() - firstShown_; }

    const GumpArt backgroundArt_;
    const EditListLayout layout_;

private:
    static constexpr int kButtonFromRight = 14;
    static constexpr int kUpButtonY = 8;
    static constexpr int kDownButtonFromBottom = 20;
    static constexpr int kNearTop = 8; // a neighbour above this scrolls into view

    void Rearrange()
    {
        DropDeletedLines();
        for (int i = 0; i < lineCount(); ++i) {
            Line& line = *lines_[i];
            const int row = i - firstShown_;
            line.position = {layout_.lineX, row < 0 ? layout_.firstY - layout_.step * -row : RowY(row)};
            line.visible = line.position.y >= layout_.firstY && line.position.y + layout_.step <= size.height;
        }
        ShowButtons();
        DrawLineBackground();
    }

    void ShowButtons()
    {
        pUpButton_->visible = firstShown_ > 0;
        pDownButton_->visible = WantsDownButton(LinesFromFirstShown());
    }

    void Select(Line* pLine)
    {
        if (Line* pFormer = selected_) {
            pFormer->style.hue = selectedHue_;
            pFormer->Redraw();
        }
        selected_ = pLine;
        if (!pLine)
            return;
        selectedHue_ = pLine->style.hue;
        pLine->style.hue = kSelectedHue;
        pLine->Redraw();
    }

    int maximumLines_;
    std::vector<Weak<Line>> lines_;
    int firstShown_ = 0;
    Weak<Line> selected_;
    Hue selectedHue_ = 0;
    CButtonGump* pUpButton_ = nullptr;
    CButtonGump* pDownButton_ = nullptr;
};
