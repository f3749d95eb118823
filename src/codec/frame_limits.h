// Bounds that the frame decoders hold every frame to.
#pragma once

// Wider or taller frames are refused: no movie comes near it, and a corrupted header could ask for gigabytes.
constexpr int kMovraMaxFrameSide = 2048;
