// The transparency circle, inside which the items in front of the player fade away.
#pragma once

#include "render/skip_draw.h"

class CObj;

// In game-area pixels.
class CCircleTrans {
public:
    void SetRadius(int radius);
    void SetPos(Point centre);
    Rect box() const;
};

extern CCircleTrans gCircleTrans;

bool IsUnderCircleTrans(const CObj& item);
void DrawArtCircleTrans(PixelOp op, const ItemArt& art, const Rect& clip, Point at);
