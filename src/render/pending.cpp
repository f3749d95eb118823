// Declared for their callers, and not built yet.

#include "render/seated.h"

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
