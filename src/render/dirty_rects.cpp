#include "render/dirty_rects.h"

#include "render/back_buffer.h"
#include "render/draw_manager.h"
#include "render/graphic_manager.h"
#include "render/lights.h"
#include "render/skip_draw.h"
#include "shared/base/gumps_manager.h"
#include "shared/base/mapgump.h"
#include "shared/base/mouse.h"
#include "shared/base/settings.h"
#include "world/multis.h"

namespace {

constexpr size_t kUsualCapacity = 256;
constexpr size_t kLargeCapacity = 1024;

struct DirtyRectList {
    std::array<Rect, kLargeCapacity> rects;
    size_t count = 0;
    bool wholeScreen = false; // while set, nothing is added
    bool largeCapacity = false;
};

DirtyRectList gList;

// Adds what is not yet listed of a rectangle that lies in the game area and does not cross the seam.
void DirtyRect_Internal(const Rect& area)
{
    if (gList.wholeScreen || area.empty())
        return;
    if (gList.count >= (gList.largeCapacity ? kLargeCapacity : kUsualCapacity))
        return DirtyWholeScreen();

    for (const Rect& listed : DirtyRects()) {
        if (!area.overlaps(listed))
            continue;
        const Rect shared = area.clipped(listed);
        DirtyRect_Internal({area.left, shared.top, shared.left, shared.bottom});
        DirtyRect_Internal({shared.right, shared.top, area.right, shared.bottom});
        DirtyRect_Internal({area.left, area.top, area.right, shared.top});
        DirtyRect_Internal({area.left, shared.bottom, area.right, area.bottom});
        return;
    }
    gList.rects[gList.count++] = area;
}

// The part of the game area that the screen has room for.
Rect ShownGameArea()
{
    return GameAreaRect().clipped(gBackBufferBits.bounds().moved({-gGameAreaX, -gGameAreaY}));
}

// What comes into view when the picture moves: a strip at the side, and the rest of a strip at the top or bottom.
std::array<Rect, 2> StripsUncoveredBy(Point by)
{
    const Rect area = ShownGameArea();
    const Rect kept = area.clipped(area.moved(by));
    if (kept.empty())
        return {area, Rect{}};
    return {by.x > 0 ? Rect{area.left, area.top, kept.left, area.bottom}
                     : Rect{kept.right, area.top, area.right, area.bottom},
            by.y > 0 ? Rect{kept.left, area.top, kept.right, kept.top}
                     : Rect{kept.left, kept.bottom, kept.right, area.bottom}};
}

void ClearStripsUncoveredBy(Point by)
{
    for (const Rect& strip : StripsUncoveredBy(by))
        ClearRingArea(RingSpace::GameArea, strip);
}

void PlacePreviewUnderPointer()
{
    const Point pointer = MouseManager::GetPosition();
    const CGump* pUnder = CGumpManager::GetGumpAt(pointer);
    if (pUnder && pUnder == GraphicManager::pMapGump.get())
        PlacePreviewAt(MouseManager::GetTileAt(pointer));
}

void PaintWorld(const Rect& area)
{
    DrawManager::DrawWorldRect(area);
    if (gColoredLighting)
        DrawLightsColored(area);
    else
        DrawLights(area);
}

} // namespace

void DirtyRect(const Rect& area)
{
    if (gList.wholeScreen || gDeathFadeStep != 0)
        return;
    for (const Rect& piece : RingPieces(RingSpace::GameArea, area.clipped(GameAreaRect())))
        DirtyRect_Internal(piece);
}

void DirtyWholeScreen()
{
    if (gList.wholeScreen || gDeathFadeStep != 0)
        return;
    SetBackBufferStart(0);
    gList.count = 0;
    DirtyRect(GameAreaRect());
    FillPixels(gBackBufferBits, gBackBufferBits.bounds(), 0);
    gList.wholeScreen = true;
}

void ClearScreenBackground()
{
    gList.wholeScreen = false;
    DirtyWholeScreen();
}

void ScrollBackBuffer(Point by)
{
    if (gList.wholeScreen)
        return;

    // On a screen larger than the game area, what scrolls out would otherwise be seen beside it.
    ClearStripsUncoveredBy(-by);
    SetBackBufferStart(gBackBufferStart - by.x - by.y * gBackBufferBits.width);
    ClearStripsUncoveredBy(by);

    for (Rect& listed : std::span(gList.rects).first(gList.count))
        listed = listed.moved(by).clipped(ShownGameArea());
}

void ScrollAndInvalidate(Point by)
{
    ScrollBackBuffer(by);
    for (const Rect& strip : StripsUncoveredBy(by))
        DirtyRect(strip);
}

void RedrawDirtyRects()
{
    if (IsPlacementPreviewActive())
        PlacePreviewUnderPointer();

    // Painting may mark more, so the list's length is read anew each time.
    for (size_t i = 0; i < gList.count; ++i)
        ForEachRingPiece(RingSpace::GameArea, gList.rects[i].clipped(GameAreaRect()), PaintWorld);
    gList.count = 0;
    gList.wholeScreen = false;

    // Each item of the preview marks its place as it goes, and a house has many.
    if (IsPlacementPreviewActive()) {
        gList.largeCapacity = true;
        ClearPreviewItems();
        gList.largeCapacity = false;
    }
}

std::span<const Rect> DirtyRects()
{
    return std::span(gList.rects).first(gList.count);
}
