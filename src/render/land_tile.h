// The picture of flat land: a diamond of opaque pixels. The tiles of a flat stretch meet without gap or overlap.
#pragma once

#include "app/core/geometry.h"

#include <cstddef>

// A record of land art holds the diamond's rows one after another, and nothing else.
constexpr size_t kLandArtBytes = 2024;

// Both paint into gBackBuffer, with the top-left corner of the diamond's box at `at`; the second in greys.
void DrawLandTile(int landId, Point at, const Rect& clip);
void DrawLandTileMapped(int landId, Point at, const Rect& clip);
