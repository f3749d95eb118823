// Graphical effects: missiles, lightning, and pictures that stay on a place or cling to a mobile.
#pragma once

#include "app/core/geometry.h"
#include "app/core/types.h"

#include <functional>

class CMobile;

// What a clinging effect shows at the moment.
struct AttachedEffect {
    Graphic graphic = 0;
    int angle = 0;
    int hue = 0;
    int renderMode = 0;
};

void ForEachAttachedEffect(const CMobile& mobile, const std::function<void(const AttachedEffect&)>& visit);

// The box is in world-screen pixels, the clip rectangle in game-area pixels.
void DrawAttachedEffect(const AttachedEffect& effect, const Rect& box, const Rect& clip);
