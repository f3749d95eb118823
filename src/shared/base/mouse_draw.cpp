// The software cursor. Between frames it is moved about on the screen surface; for a frame it is put into the back
// buffer and taken out again. Both ways leave the pixels that it covers on the screen in the one save-under, so it
// can always be erased without drawing a frame.
#include "shared/base/mouse.h"

#include "app/core/exit_list.h"
#include "platform/input.h"
#include "platform/screen.h"
#include "render/back_buffer.h"
#include "render/skip_draw.h"
#include "shared/base/mouse_cursor.h"
#include "shared/base/settings.h"
#include "world/seasons.h"

namespace {

struct PlacedImage {
    PixelView image;
    Point corner;

    Rect area() const { return Rect::At(corner, image.size()); }
};

bool gCursorEnabled = false;
bool gCursorInBackBuffer = false;
Bitmap gSaveUnder;
Rect gSavedArea; // empty while the save-under holds nothing

PlacedImage TakeSnapshot()
{
    using namespace MouseManager;
    const std::lock_guard position(gCursorPositionLock);
    const std::lock_guard type(gCursorTypeLock);
    const std::lock_guard size(gCursorSizeLock);
    const int shape = CurrentCursorType();
    return {CursorImage(shape, IsPeaceMode() && gAltFacet), GetPosition() - CursorHotspot(shape)};
}

PixelView ScreenSurface()
{
    const platform::Screen& screen = platform::GetScreen();
    return {screen.pixels.data(), screen.size.width, screen.size.height, screen.size.width};
}

void ShowArea(const Rect& area)
{
    if (!area.empty())
        platform::ShowScreen({area.left, area.top}, {area.width(), area.height()});
}

void BeginSaveUnder(const Rect& area)
{
    if (gSaveUnder.size() != area.size())
        gSaveUnder = Bitmap(area.size(), "cursor save-under");
    gSavedArea = area;
}

// The surface may hold only a part of the cursor's area.
void SaveUnderAndDraw(const PlacedImage& cursor, PixelView surface)
{
    const Rect part = cursor.area().clipped(surface.bounds());
    for (int y = part.top; y < part.bottom && !part.empty(); ++y) {
        Pixel* pSaved = gSaveUnder.view().row(y - cursor.corner.y) + (part.left - cursor.corner.x);
        std::copy_n(surface.row(y) + part.left, part.width(), pSaved);
    }
    BlitBitmap(PixelCopyTransparent, cursor.image, cursor.corner, surface);
}

void Erase(PixelView surface)
{
    if (!gSavedArea.empty())
        BlitBitmap(PixelCopy, gSaveUnder, gSavedArea.corner(), surface);
}

} // namespace

void MouseManager::ResetSoftwareCursor()
{
    gCursorEnabled = false;
    gCursorInBackBuffer = false;
    gSaveUnder = {};
    gSavedArea = {};
}

// What it covered when it was switched off is gone by the time it is switched on.
void MouseManager::SetCursorEnabled(bool enabled)
{
    if (std::exchange(gCursorEnabled, enabled) != enabled)
        gSavedArea = {};
}

void MouseManager::DrawCursor(bool lockDisplay)
{
    if (gTearingDown || CurrentCursorType() == kNoCursorType || !gCursorEnabled || !gMouseThread)
        return;
    std::unique_lock display(gDisplayLock, std::defer_lock);
    if (lockDisplay)
        display.lock();

    const PlacedImage cursor = TakeSnapshot();
    const Rect before = gSavedArea;
    Erase(ScreenSurface());
    BeginSaveUnder(cursor.area());
    SaveUnderAndDraw(cursor, ScreenSurface());
    ShowArea(before.empty() ? gSavedArea : before.united(gSavedArea));
    ClearCursorChanged();
}

void MouseManager::PollCursor()
{
    if (!gCursorEnabled)
        return;
    const platform::Position system = platform::PointerPosition();
    if (const Point pointer{system.x, system.y}; pointer != GetPosition()) {
        OnMouseMove(pointer);
        DrawCursor();
    }

    const PlacedImage cursor = TakeSnapshot();
    BeginSaveUnder(cursor.area());
    ForEachRingPiece(RingSpace::Screen, cursor.area(), [&cursor](const Rect&) {
        SaveUnderAndDraw(cursor, gBackBuffer);
        gCursorInBackBuffer = true;
    });
}

void MouseManager::EndPaint()
{
    if (std::exchange(gCursorInBackBuffer, false))
        ForEachRingPiece(RingSpace::Screen, gSavedArea, [](const Rect&) { Erase(gBackBuffer); });
    else
        gSavedArea = {};
    ClearCursorChanged();
}
