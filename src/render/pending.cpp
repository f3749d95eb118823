// Declared for their callers, and not built yet.

#include "render/circle_trans.h"
#include "render/seated.h"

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
