// What the files of the mouse manager share among themselves. The rest of the client needs only mouse.h.
#pragma once

#include "render/bitmap.h"

namespace MouseManager {

constexpr int kNoCursorType = -1;
constexpr int kCursorTypeCount = 46;

// A peace-mode type is its war-mode twin plus this.
constexpr int kPeaceTypeOffset = 23;

// Images. A type outside the table has no hotspot and an empty image.
Point CursorHotspot(int type);
PixelView CursorImage(int type, bool alternate);
void PrepareAltCursorImages();
void FreeCursorImages();

// Shape and place.
void ResetCursorShape();
int CurrentCursorType();
bool IsPeaceMode();
void SetPointer(Point at);
void ClearCursorChanged();

// Drawing.
void ResetSoftwareCursor();

// Popup help. Its top and left edges do not count as inside.
bool IsPointerInPopupHelp();
bool IsCaptureInPopupHelp();

} // namespace MouseManager
