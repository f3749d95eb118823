// Which animation frame shows a mobile, a corpse or something they wear, and in which order clothes are painted.
#pragma once

#include "render/anim_frame.h"

#include <span>

class CMobile;
class CObj;

struct FrameChoice {
    int record = -1; // none, for a body that is never drawn
    int frame = 0;
    bool mirrored = false;

    std::optional<AnimFrame> fetch() const { return GetAnimRecord(record).frame(frame); }
};

// Five directions are stored; the other three are their mirror images.
FrameChoice AnimFrameOf(int animBody, int direction, int action, int frame);

// The animation body is the mobile's own, or that of an item which it wears.
FrameChoice GetMobileAnimFrame(int animBody, const CMobile& mobile);
FrameChoice GetCorpseAnimFrame(int animBody, uint8_t facing);

// Ghosts use the frames of the living.
int AnimBodyOf(const CMobile& mobile);

// Nothing for an item that does not show when it is worn. The wearer's body may have a cut of its own.
std::optional<int> WornAnimBody(const CObj& item, int wearerBody = 0);

// Back to front. The mount comes first.
std::span<const uint8_t> LayerOrder(int direction);

// Whether other clothing hides what is worn on the layer.
bool IsLayerCovered(int layer, const CMobile& mobile);

// A hooded robe hides hair and beard.
bool IsHairHidden(const CMobile& mobile);
bool IsHairItem(const CObj* pItem);

// The hue word that paints a worn item in a hue: for some items, only the greys take it.
Hue WornHue(const CObj& item, Hue hue);
