/*
 * Lays out a range of hues as a grid of swatches and turns the mouse position into a chosen cell.
 * The constructor fills the grid, derives cell size and margin from the window's size, and paints
 * the frame. Mouse events then go through SelectCellAt, which keeps the selected row, column and
 * hue in step, and the owner is told through HandleChildChanged. A move selects and reports as
 * well as a press, but only a press hides the control.
 */
#include "windows/hues/hue_control_gump.h"

#include "platform/clock.h"
#include "render/skip_draw.h"
#include "shared/base/hue.h"
#include "shared/base/mouse.h"
#include "ui/gump_tiles.h"

namespace {

struct GridLayout {
    int rows;
    int columns;
    int base;
    int limit;
};

// Layouts 3 to 5 are laid out by rows (see BuildGrid); the others go down each column from the base.
constexpr GridLayout kLayouts[] = {
    {8, 8, 1001, 1057}, {8, 6, 1101, 1148}, {8, 6, 1101, 1148}, {50, 20, 1, 1001}, {50, 20, 1, 1001}, {50, 20, 1, 1001},
};
// Layouts from this index on take the row branch of BuildGrid, so the order of the table matters.
constexpr int kFirstRowLayout = 3;

// Row starts of the row layouts: a start doubles its step from 100 until it passes the limit, and then the next
// round begins one hue further on.
constexpr int kRowStep = 100;
constexpr int kRoundStart = 101;
constexpr int kColumnStep = 5;

} // namespace

CHueControlGump::CHueControlGump(const Rect& area, int layout, CGump* pOwner, GumpArt backgroundArt,
                                 bool randomSelection)
    : CGump("hue control", area.corner(), area.size()), backgroundArt_(backgroundArt), owner_(pOwner)
{
    // The grid comes first because it sets the row and column counts that the next lines divide
    // by.
    BuildGrid(layout >= 0 && layout < std::ssize(kLayouts) ? layout : 0);
    // At least one pixel a side, since SelectCellAt divides by the cell size.
    cell_ = {std::max(size.width / columns_, 1), std::max(size.height / rows_, 1)};
    // Half of what the division leaves over centres the grid: 85 pixels for 8 columns give cells
    // of 10 and a margin of 2.
    margin_ = {size.width % columns_ / 2, size.height % rows_ / 2};
    if (randomSelection) {
        selectedRow = platform::RandomNumber() % rows_;
        selectedColumn = platform::RandomNumber() % columns_;
    }
    selectedHue = HueOfCell(selectedRow, selectedColumn);
    CreateFrame(0, size, "hue frame0 pBMP");
    Redraw();
}

void CHueControlGump::BuildGrid(int layout)
{
    const GridLayout& shape = kLayouts[layout];
    rows_ = shape.rows;
    columns_ = shape.columns;
    grid_.resize(static_cast<size_t>(rows_) * columns_);
    if (layout < kFirstRowLayout) {
        for (int row = 0; row < rows_; ++row) {
            // In layout 0 row 2 of column 3 is 1001 + 2 + 24 = 1027. The last column starts at
            // 1057, the limit, so all its cells repeat that value.
            for (int column = 0; column < columns_; ++column)
                grid_[row * columns_ + column] = std::min(shape.base + row + rows_ * column, shape.limit);
        }
        return;
    }
    int round = shape.base;
    int step = kRowStep;
    // With base 1 and limit 1001 the rows start at 201, 401 and 801; 1601 is too far, so the
    // fourth starts at 102. The next round then gives 202, 402, 802 and 103.
    for (int row = 0; row < rows_; ++row) {
        step *= 2;
        int start = round + step;
        if (start > shape.limit) {
            start = round + kRoundStart;
            ++round;
            step = kRowStep;
        }
        for (int column = 0; column < columns_; ++column)
            grid_[row * columns_ + column] = std::min(start + kColumnStep * column, shape.limit);
    }
}

Rect CHueControlGump::CellRect(int row, int column) const
{
    return Rect::At(margin_ + Point{column * cell_.width, row * cell_.height}, cell_);
}

void CHueControlGump::Redraw()
{
    const PixelView target = frame();
    TileGumpArtOver(backgroundArt_, target.bounds(), target);
    for (int row = 0; row < rows_; ++row) {
        for (int column = 0; column < columns_; ++column) {
            const HueEntry* pEntry = HueEntryAt(HueOfCell(row, column));
            // A cell without a table entry keeps the background.
            if (pEntry)
                FillPixels(target, CellRect(row, column), ToScreenFormat(pEntry->colours[kHueSwatchLevel]));
        }
    }
    const Rect selected = CellRect(selectedRow, selectedColumn);
    const Point mark{selected.left + cell_.width / 2 - 1, selected.top + cell_.height / 2};
    FillPixels(target, Rect::At(mark, {1, 1}), ToScreenFormat(kWhite));
}

void CHueControlGump::SelectCellAt(Point at)
{
    // Points outside the grid go to the nearest edge cell.
    selectedRow = std::clamp((at.y - margin_.y) / cell_.height, 0, rows_ - 1);
    selectedColumn = std::clamp((at.x - margin_.x) / cell_.width, 0, columns_ - 1);
    selectedHue = HueOfCell(selectedRow, selectedColumn);
}

// The owner may delete the control when it hears of the choice.
void CHueControlGump::HandleLButtonDown(Point at)
{
    SelectCellAt(at);
    const Weak<CGump> self = this;
    if (owner_)
        owner_->HandleChildChanged(*this);
    if (!self)
        return;
    visible = false;
    Redraw();
}

void CHueControlGump::HandleLButtonUp(Point)
{
    MouseManager::ReleaseCapture(this);
}

void CHueControlGump::HandleRButtonUp(Point)
{
    MouseManager::ReleaseRButtonCapture();
}

void CHueControlGump::HandleMouseMove(Point at)
{
    // The owner is told last, so nothing here touches the control after a call that may delete it.
    SelectCellAt(at);
    Redraw();
    if (owner_)
        owner_->HandleChildChanged(*this);
}
