// Declared for their callers, and not built yet.

#include "render/circle_trans.h"
#include "render/effects.h"
#include "render/lights.h"
#include "render/seated.h"

void thelightthingie::startup() {}
void thelightthingie::shutdown() {}
void DrawLightsColored(const Rect&) {}
void DrawLights(const Rect&) {}
void InvalidateObjectLight(const CObj&) {}
void ShiftMissileGumps(Point) {}

CCircleTrans gCircleTrans;
void CCircleTrans::SetRadius(int) {}
void CCircleTrans::SetPos(Point) {}
Rect CCircleTrans::box() const
{
    return {};
}
bool IsUnderCircleTrans(const CObj&)
{
    return false;
}
void DrawArtCircleTrans(PixelOp, const ItemArt&, const Rect&, Point) {}

bool IsMobileSeated(const CMobile&)
{
    return false;
}
void CalcSeatedBounds(CMobile&) {}
void CalcSeatedBoundsPlayer(CMobile&) {}
void DrawSeatedMobile(CMobile&, const Rect&) {}
void DrawSeatedPlayer(CMobile&, const Rect&) {}
Pixel SeatedPixelTest(const CMobile&, Point)
{
    return 0;
}

void ForEachAttachedEffect(const CMobile&, const std::function<void(const AttachedEffect&)>&) {}
void DrawAttachedEffect(const AttachedEffect&, const Rect&, const Rect&) {}

void DeleteEffectsOf(CMobile&) {}
void CGumpManager::DeleteMissileGumps() {}
void RecordActionEvent(CMobile&, const ActionRequest&) {}
void AdvanceSequence(CSequence&) {}
