// The frame round the game area. Each of its four pieces is also a handle that moves the game area, and every window
// placed relative to it, inside the main window.
#include "shared/base/mapgump.h"

#include "app/core/report.h"
#include "render/back_buffer.h"
#include "render/dirty_rects.h"
#include "render/graphic_manager.h"
#include "render/skip_draw.h"
#include "shared/base/mouse.h"

#include <algorithm>
#include <array>

namespace {

constexpr GumpArt kHorizontalArt = 2700;
constexpr GumpArt kVerticalArt = 2701;

Size GameAreaSize()
{
    return {GraphicManager::getGameplayWindowPixelWidth(), GraphicManager::getGameplayWindowPixelHeight()};
}

// The top and bottom pieces span the corners; the sides fit between them.
Rect EdgeRect(int which)
{
    const Size area = GameAreaSize();
    const Size horizontal = GetGumpArtSize(kHorizontalArt);
    const Size vertical = GetGumpArtSize(kVerticalArt);
    switch (which) {
    case GameAreaEdgeGump::Top:
        return Rect::At({-vertical.width, -horizontal.height}, {area.width + 2 * vertical.width, horizontal.height});
    case GameAreaEdgeGump::Bottom:
        return Rect::At({-vertical.width, area.height}, {area.width + 2 * vertical.width, horizontal.height});
    case GameAreaEdgeGump::Left:
        return Rect::At({-vertical.width, 0}, {vertical.width, area.height});
    default:
        return Rect::At({area.width, 0}, {vertical.width, area.height});
    }
}

// The piece is repeated along the edge; the last one is cut at its end. A missing piece leaves the edge unpainted.
void TilePiece(GumpArt art, bool across, PixelView target)
{
    const Size piece = GetGumpArtSize(art);
    const int step = across ? piece.width : piece.height;
    const int length = across ? target.width : target.height;
    if (step <= 0)
        return;
    const Rect whole = Rect::At({}, target.size());
    for (int offset = 0; offset < length; offset += step) {
        const Point at = across ? Point{offset, 0} : Point{0, offset};
        if (offset + step <= length)
            DrawGumpArt(PixelCopy, art, at, target);
        else
            DrawGumpArtClipped(PixelCopy, art, whole, at, target);
    }
}

Weak<GameAreaEdgeGump>& EdgeHolder(int which)
{
    static const std::array<Weak<GameAreaEdgeGump>*, GameAreaEdgeGump::Count> kHolders = {
        &gTopEdgeGump, &gBottomEdgeGump, &gLeftEdgeGump, &gRightEdgeGump};
    return *kHolders[which];
}

} // namespace

GameAreaEdgeGump::GameAreaEdgeGump(int which) : CGump("GameAreaEdgeGump")
{
    ZOReport::message("GameAreaEdgeGump::GameAreaEdgeGump(int which): begin.\n");
    const Rect place = EdgeRect(which);
    position = place.corner();
    size = place.size();
    const bool across = which == Top || which == Bottom;
    Bitmap& picture = CreateFrame(0, size, "GameAreaEdge frame0");
    TilePiece(across ? kHorizontalArt : kVerticalArt, across, picture.view());
    AddToParent(nullptr);
}

void GameAreaEdgeGump::HandleLButtonDown(Point at)
{
    grabFromCorner = at - Point{gGameAreaX, gGameAreaY};
    dragging = true;
}

void GameAreaEdgeGump::HandleLButtonUp(Point /*at*/)
{
    dragging = false;
    MouseManager::ReleaseCapture(this);
}

// The edge moves with the game area, so the point less the corner and the grab is the pointer's move since the last
// one applied. The game area stays inside the main window.
void GameAreaEdgeGump::HandleMouseDrag(Point at)
{
    if (!dragging)
        return;
    const Size area = GameAreaSize();
    const Point corner{gGameAreaX, gGameAreaY};
    Point by = at - corner - grabFromCorner;
    by.x = std::clamp(by.x, -corner.x, std::max(-corner.x, gScreenWidth - corner.x - area.width));
    by.y = std::clamp(by.y, -corner.y, std::max(-corner.y, gScreenHeight - corner.y - area.height));
    if (by == Point{})
        return;
    grabFromCorner = grabFromCorner - by;
    gGameAreaX += by.x;
    gGameAreaY += by.y;
    DirtyWholeScreen();
}

void GameAreaEdgeGump::CreateAll()
{
    for (int which = Top; which < Count; ++which)
        EdgeHolder(which) = new GameAreaEdgeGump(which);
}

void GameAreaEdgeGump::RecreateAll()
{
    for (int which = Top; which < Count; ++which)
        delete EdgeHolder(which).get();
    DirtyWholeScreen();
    CreateAll();
    DirtyWholeScreen();
}

void RecreateGameAreaEdges()
{
    GameAreaEdgeGump::RecreateAll();
}
