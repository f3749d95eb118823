// An object that the server knows by a serial: it lies on the ground, in a container, or is worn.
#pragma once

#include "world/obj.h"

#include <memory>

class CContainerObj;
class CMobile;
class MultiComponentList;

namespace StatusFlag {
enum : uint8_t {
    Female = 0x02,
    Poisoned = 0x04,
    AlternateBar = 0x08,
    Movable = 0x20,
    WarMode = 0x40,
    Hidden = 0x80,
};
} // namespace StatusFlag

class CDynamicObj : public CObj {
public:
    CDynamicObj(Serial objectSerial, Graphic itemGraphic, int8_t itemFrameOffset);
    ~CDynamicObj() override;

    bool IsDynamic() const override { return true; }
    bool IsEquipped() const override;
    bool IsMovable() const override;
    bool IsWithinRange(int tiles) const override;
    const CObj& Outermost() const override;

    // Also repaints whatever showed the object, and closes its windows.
    void RemoveFromWorld() override;

    // Where overhead texts and effects attach, in world-screen pixels.
    virtual Point GetScreenAnchor() const;

    virtual void SetStatusFlags(uint8_t flags) { statusFlags = flags; }

    // Both first take the item from where it is, and ignore a request to put it inside itself.
    void PlaceInContainer(CContainerObj& container, Location at);
    void Equip(CMobile& wearer, int wornLayer);

    // Whether the other object is somewhere up this one's chain of containers.
    bool IsInContainer(const CObj& other) const;

    Serial serial;
    CContainerObj* pContainer = nullptr; // or the wearer; null on the ground
    uint8_t statusFlags = 0;
    uint8_t layer = 0;

    // The windows bound to the object: status bar, book, bulletin board line or shop.
    Weak<CGump> gump;
    Weak<CGump> secondGump;
    Weak<CGump> stackGump;

    std::unique_ptr<MultiComponentList> multi; // null for an ordinary item

    // Attached by a vendor's buy list.
    std::string shopName;
    uint32_t shopPrice = 0;

    ListLinks<CDynamicObj> dynamicLinks;
    ListLinks<CDynamicObj> contentLinks;

private:
    bool CanGoInto(const CContainerObj& container) const;
    void LeaveContainer();
};

// Every dynamic object, placed or not, newest first.
extern ObjectList<CDynamicObj, &CDynamicObj::dynamicLinks> gDynamicObjects;

inline CDynamicObj* AsDynamic(CDrawItem* pItem)
{
    return pItem && pItem->IsObj() && pItem->IsDynamic() ? static_cast<CDynamicObj*>(pItem) : nullptr;
}

inline const CDynamicObj* AsDynamic(const CDrawItem* pItem)
{
    return pItem && pItem->IsObj() && pItem->IsDynamic() ? static_cast<const CDynamicObj*>(pItem) : nullptr;
}
