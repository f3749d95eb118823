// Declared for their callers, and not built yet.

#include "windows/maps/pointer_gump.h"
#include "windows/maps/radar_gump.h"

CGump* NewRadarGump(Point, int)
{
    return nullptr;
}

void RefreshAndBlinkRadar(CGump&) {}

CGump* NewPointerGump(Point, bool)
{
    return nullptr;
}

void SetQuestPointerTarget(CGump&, Point) {}

void RenderRadar() {}
