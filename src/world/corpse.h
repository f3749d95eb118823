// Corpses, and the links that keep one unseen while its mobile is still falling.
#pragma once

#include "world/container.h"
#include "world/layer.h"

#include <array>

constexpr Graphic kCorpseGraphic = 8198;

// Set in the serial of a mobile while it is dying.
constexpr Serial kDyingSerialBit = 0x80000000;

// In a corpse's facing: it lies as the second death action leaves it.
constexpr uint8_t kSecondDeathBit = 0x80;

class CCorpse : public CContainerObj {
public:
    CCorpse(Serial objectSerial, Graphic itemGraphic);

    void DrawClip(const Rect& clip) override;
    void CalcScreenRect() override;
    bool HitTest(Point at) const override;

    void AddToDrawList() override;
    uint32_t GetTileFlags() const override { return 0; }
    bool IsCorpse() const override { return true; }
    int GetHeight() const override;

    int body() const { return amount; }

    // What the owner wore. A layer past the mount's is ignored, and holds nothing.
    void RememberWorn(int wornLayer, Serial item);
    CDynamicObj* worn(int wornLayer) const; // null unless the item is among the contents

protected:
    int DrawPriority() const override { return position.z + 1; }
    void ReportWrongCell() const override;

private:
    std::array<Serial, Layer::Mount + 1> wornSerials_{};
};

inline CCorpse* AsCorpse(CDrawItem* pItem)
{
    CObj* pObj = AsObj(pItem);
    return pObj && pObj->IsCorpse() ? static_cast<CCorpse*>(pObj) : nullptr;
}

struct CorpseLink {
    Serial corpse = 0;
    Serial dying = 0; // with kDyingSerialBit
    uint8_t facing = 0;
    bool fall = false;
};

// Answers the index of a link that the corpse has already, or else the new number of links.
int AddCorpseLink(const CorpseLink& link);

// The corpse that a dying mobile is linked to.
CCorpse* FindCorpseOwner(Serial dying);

// These two match a link by either serial; 0 matches none.
bool HasCorpseLink(Serial corpse, Serial dying);

// Turns the corpse the way its mobile fell, and shows it.
void RemoveCorpseLink(Serial corpse, Serial dying, bool keepMobile);
