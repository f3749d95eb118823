// Graphical effects: missiles, lightning, and pictures that stay on a place or cling to a mobile.
#pragma once

#include "app/core/geometry.h"
#include "app/core/types.h"

#include <functional>

class CMobile;
class CSequence;
struct ActionRequest;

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

// Those that cling to the mobile, and those that fly at it.
void DeleteEffectsOf(CMobile& mobile);

namespace CGumpManager {

void DeleteMissileGumps();

} // namespace CGumpManager

// The view has scrolled by so many pixels; missiles in flight keep their place in the world.
void ShiftMissileGumps(Point by);

// While it is set, effects, sounds and actions are recorded, to be played one after the other.
inline bool gSequencing = false;

void RecordActionEvent(CMobile& mobile, const ActionRequest& request);

// Plays the next event. A sequence that is over deletes itself.
void AdvanceSequence(CSequence& sequence);
