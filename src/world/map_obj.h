// A map as an item, with the pins of the course that is plotted on it.
#pragma once

#include "world/dynamic_obj.h"

#include <vector>

enum class PinEdit : uint8_t { Append = 1, Insert, Move, Delete, Clear };

class CMapObj : public CDynamicObj {
public:
    CMapObj(Serial objectSerial, Graphic itemGraphic, int8_t itemFrameOffset, bool keep = true);
    ~CMapObj() override;

    bool IsMap() const override { return true; }

    // Insert puts the pin behind the first `index` pins; Move and Delete count from 0. An index past the list is
    // ignored. Answers the number of pins.
    int EditPin(PinEdit operation, int index, Point at);

    std::vector<Point> pins; // in the coordinates of the map's window
    Weak<CGump> courseGump;
};

inline CMapObj* AsMap(CDrawItem* pItem)
{
    CObj* pObj = AsObj(pItem);
    return pObj && pObj->IsMap() ? static_cast<CMapObj*>(pObj) : nullptr;
}
