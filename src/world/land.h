// The ground: one object for each map cell around the view centre, flat or bent to the heights of its corners.
#pragma once

#include "world/draw_item.h"

#include <array>

// The tile's own corner (the top of its diamond), then clockwise: (x+1, y), (x+1, y+1) and (x, y+1).
using CornerHeights = std::array<int8_t, 4>;

// Whether a sloped cell is split from corner 0 to corner 2, rather than from 1 to 3.
bool LandSplitsOnRiseDiagonal(const CornerHeights& corners);

class CLandObj : public CDrawItem {
public:
    CLandObj(Graphic landGraphic, Location at);

    void DrawClip(const Rect& clip) override;
    void CalcScreenRect() override;
    bool IsHidden() const override;
    bool IsLand() const override { return true; }

    Graphic graphic; // after the season's substitution

protected:
    int DrawPriority() const override { return GetTopZ() - 1; }
};

class CStretchedLandObj : public CLandObj {
public:
    CStretchedLandObj(Graphic landGraphic, Location at, const CornerHeights& heights);

    void DrawClip(const Rect& clip) override;
    void CalcScreenRect() override;
    bool IsHidden() const override;
    bool IsStretched() const override { return true; }
    int GetTopZ() const override;
    int GetBaseZ() const override;
    int GetEdgeZ(int direction) const override;

    struct Triangle {
        std::array<uint8_t, 3> corners{};
        uint8_t highestCorner = 0;
    };

    CornerHeights corners;
    bool backFacing; // rises so steeply away from the viewer that it is never drawn
    std::array<uint8_t, 4> darkness{};
    std::array<Triangle, 2> triangles{};

private:
    // Fills `darkness` and `triangles`; the constructor's last step.
    void InitShape();
};

inline CLandObj* AsLand(CDrawItem* pItem)
{
    return pItem && pItem->IsLand() ? static_cast<CLandObj*>(pItem) : nullptr;
}
