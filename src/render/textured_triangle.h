// The rasteriser for sloping land: a triangle of a square texture, shaded from corner to corner.
#pragma once

#include "render/bitmap.h"

#include <array>
#include <optional>

class LandTexture {
public:
    // Size flag 0 is 64 by 64 texels and 1 is 128 by 128. Nothing for another flag or a record that is too short.
    static std::optional<LandTexture> From(Bytes record, uint32_t sizeFlag);

    const uint8_t* texels() const { return pTexels_; }
    int sideBits() const { return sideBits_; }

private:
    LandTexture(const uint8_t* pTexels, int sideBits) : pTexels_(pTexels), sideBits_(sideBits) {}

    const uint8_t* pTexels_;
    int sideBits_;
};

struct LandVertex {
    Point at;
    int corner = 0; // 0 to 3, clockwise from the diamond's top, which shows the texture's top-left corner
    int darkness = 0;
};

using LandTriangle = std::array<LandVertex, 3>;

void DrawTexturedTriangle(PixelView target, const LandTexture& texture, const LandTriangle& triangle, const Rect& clip);
void DrawTexturedTriangleGrey(PixelView target, const LandTexture& texture, const LandTriangle& triangle,
                              const Rect& clip);
