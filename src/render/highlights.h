// The hues by which the world shows what is pointed at, fought, hidden or marked.
#pragma once

#include "app/core/live_object.h"
#include "app/core/types.h"

class CDynamicObj;
class CMobile;

// For what is hidden, and for everything that a ghost sees.
constexpr Hue kGhostHue = 995;

// Kept by the game area's window.
extern Weak<CMobile> gMobileUnderMouse;
extern Weak<CDynamicObj> gItemUnderMouse;

// 0 for no mobile, and for a notoriety that has no hue.
Hue GetNotorietyHue(const CMobile* pMobile);

// The hue that another mobile than the player takes in place of its own; 0 for none.
Hue GetHighlightHue(const CMobile& mobile);

// The marks of the game masters' tools, which prevail over the highlight given.
Hue WithMarkHighlight(const CMobile& mobile, Hue highlight);
