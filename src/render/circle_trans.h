// The transparency circle: inside it the statics in front of the player fade away, the more the nearer its centre,
// so that the player is seen through walls, roofs and trees. They are not picked there either.
#pragma once

#include "render/skip_draw.h"

class CObj;

// In game-area pixels.
class CCircleTrans {
public:
    static constexpr int kDefaultRadius = 64;
    static constexpr int kSmallest = 2;
    static constexpr int kLargest = 256;

    CCircleTrans();

    void SetRadius(int radius);
    void SetPos(Point centre);
    void Recalc();

    // Centre ± (radius + 1).
    Rect box() const { return box_; }
    int radius() const { return radius_; }
    int radiusSquared() const { return radiusSquared_; }
    int shift() const { return shift_; }
    Point centre() const { return centre_; }

    // `over` shows wholly at the rim and not at all at the centre, at squared distance q from it.
    Pixel Blend(Pixel over, Pixel under, int q) const;

private:
    Rect box_;
    int radius_ = kDefaultRadius;
    int radiusSquared_ = 0;
    int shift_ = 0; // 0 for the divide blend
    Point centre_;
};

extern CCircleTrans gCircleTrans;

bool IsUnderCircleTrans(const CObj& item);

// Item art at the game-area point, clipped, and faded inside the circle.
void DrawArtCircleTrans(PixelOp op, const ItemArt& art, const Rect& clip, Point at);
