/*
 * Holds the pins of a plotted course and applies one edit at a time to them, answering each with
 * the resulting number.
 */
#include "world/map_obj.h"

#include "shared/base/gumps.h"

CMapObj::CMapObj(Serial objectSerial, Graphic itemGraphic, int8_t itemFrameOffset, bool keep)
    : CDynamicObj(objectSerial, itemGraphic, itemFrameOffset)
{
    if (!keep)
        gDynamicObjects.Remove(*this);
}

CMapObj::~CMapObj()
{
    delete courseGump.get();
}

int CMapObj::EditPin(PinEdit operation, int index, Point at)
{
    const bool namesPin = index >= 0 && index < std::ssize(pins);
    switch (operation) {
    case PinEdit::Append:
        pins.push_back(at);
        break;
    case PinEdit::Insert:
        // Unlike Move and Delete, this also takes an index equal to the size: with 3 pins, 0 to 3
        // insert and 4 changes nothing.
        if (namesPin || index == std::ssize(pins))
            pins.insert(pins.begin() + index, at);
        break;
    case PinEdit::Move:
        if (namesPin)
            pins[index] = at;
        break;
    case PinEdit::Delete:
        if (namesPin)
            pins.erase(pins.begin() + index);
        break;
    case PinEdit::Clear:
        pins.clear();
        break;
    }
    return static_cast<int>(pins.size());
}
