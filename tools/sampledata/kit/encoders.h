// Pictures and tables in the formats of the data files.
#pragma once

#include "sampledata/kit/data_set.h"

namespace sample {

constexpr Size kLandTileSize{44, 44};

Blob EncodeItemArt(const Canvas& picture);
Blob EncodeGumpArt(const Canvas& picture);

// The diamond inside a picture of kLandTileSize.
Blob EncodeLandArt(const Canvas& tile);

// Row by row, with nothing else: a texture, or a glyph.
Blob EncodePixels(const Canvas& picture);

// A picture with the point that stands on the ground.
struct Sprite {
    Canvas picture;
    Point anchor;
};

// The frames of one action from one side. Colours past the 256th take the nearest one before them.
Blob EncodeAnimation(const std::vector<Sprite>& frames);

// One record of "tiledata.mul", as the version file also carries it.
Blob EncodeTile(const LandInfo& land);
Blob EncodeTile(const ItemInfo& item);

Blob IffChunk(std::string_view tag, Bytes data);
Blob IffForm(std::string_view type, const std::vector<Blob>& children);

Blob EncodeVersionFile(const std::vector<VersionEntry>& entries);

} // namespace sample
