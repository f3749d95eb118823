// The hue control: a grid of swatches from which the character-creation screen takes the colours of skin, hair and
// clothes. Its values are hue-table entries, that is hue numbers less one.
#pragma once

#include "shared/base/gumps.h"

#include <vector>

class CHueControlGump : public CGump {
public:
    // Layouts 0 to 5 choose the range of hues; any other number is taken as 0. The owner hears of every change.
    CHueControlGump(const Rect& area, int layout, CGump* pOwner, GumpArt backgroundArt, bool randomSelection);

    bool HitTest(Point at) const override { return visible && bounds().contains(at); }
    void HandleLButtonDown(Point at) override;
    void HandleLButtonUp(Point at) override;
    void HandleRButtonUp(Point at) override;
    void HandleMouseMove(Point at) override;

    bool IsHueGump() const override { return true; }

    void Redraw();

    int rows() const { return rows_; }
    int columns() const { return columns_; }
    int HueOfCell(int row, int column) const { return grid_[row * columns_ + column]; }

    int selectedRow = 0;
    int selectedColumn = 0;
    int selectedHue = 0;

private:
    void BuildGrid(int layout);
    void SelectCellAt(Point at);
    Rect CellRect(int row, int column) const;

    int rows_ = 0;
    int columns_ = 0;
    std::vector<int> grid_;
    Size cell_;
    Point margin_;
    GumpArt backgroundArt_;
    Weak<CGump> owner_;
};
