// The status window of the player, and the health bars of others.
#pragma once

#include "app/core/geometry.h"

#include <optional>

class CGump;
class CObj;

// Not yet linked to a parent.
CGump* NewStatusGump(CObj& mobile, bool smallForm);

void RedrawStatusGump(CGump& status);

// The bar that is being dragged out of the world, which the next status packet fills.
void RememberDraggedStatus(CObj& mobile, CGump& status);

// The span of the top-left corners of the bars that this one is snapped together with; none when it stands alone.
std::optional<Rect> SnapGroupCorners(const CGump& status);
