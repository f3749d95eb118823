// An object that holds others, and the pieces by which the large ones among them (corpses, creatures) are painted.
#pragma once

#include "world/dynamic_obj.h"

// A vendor's merchandise, which is kept in the order of its x.
constexpr Graphic kVendorContainerGraphic = 11000;

// Set while a whole list of contents is added, so that a container's window is not redrawn for each item.
extern bool gLoadingContainerContents;

// Set while a piece paints its owner.
extern bool gBigMobDrawing;

// A strip of its owner's picture that hangs below the feet. It stands in a cell further down the screen, so that it is
// painted after the ground there.
class CBigMobComponent : public CDrawItem {
public:
    CBigMobComponent(Point tile, int stripTop, int stripBottom, CContainerObj& owner);
    ~CBigMobComponent() override;

    void DrawClip(const Rect& clip) override;
    void CalcScreenRect() override {}
    bool IsHidden() const override;
    bool IsBigMobComponent() const override { return true; }
    void AddToDrawList() override;

    ListLinks<CBigMobComponent> ownerLinks;

private:
    CContainerObj& owner_;
};

class CContainerObj : public CDynamicObj {
public:
    // One that is not kept stays out of the dynamic-object list, so no serial finds it.
    CContainerObj(Serial objectSerial, Graphic itemGraphic, int8_t itemFrameOffset, bool keep = true);
    ~CContainerObj() override;

    bool IsContainer() const override { return true; }
    bool IsSpellbook() const override;
    void RemoveFromDrawList() override;
    void ShiftAcrossSeam(Point tiles) override;

    void DeleteContents();

    ObjectList<CDynamicObj, &CDynamicObj::contentLinks> contents; // the first is drawn on top
    Weak<CGump> containerGump;                                    // for a mobile, its paperdoll
    ObjectList<CBigMobComponent, &CBigMobComponent::ownerLinks> bigMobComponents;

    // Written with the bounds of a corpse or a mobile.
    int feetRow = 0;       // world-screen pixels
    int extraCellSpan = 0; // how many cells to the right a wide picture is linked

protected:
    Point DrawTile() const override;
    void AddBigMobComponents();

private:
    friend CDynamicObj;

    void Insert(CDynamicObj& item);
    void InsertByX(CDynamicObj& item);
    void InsertByY(CDynamicObj& item);
    void InsertByAmount(CDynamicObj& item);
    void InsertInOrder(CDynamicObj& item, int (*key)(const CDynamicObj&));
};

inline CContainerObj* AsContainer(CDrawItem* pItem)
{
    return pItem && pItem->IsContainer() ? static_cast<CContainerObj*>(pItem) : nullptr;
}
