/*
 * Copies pixels out of a record's raw bytes.
 */
#include "render/span_walker.h"

void LoadStoredPixels(Pixel* pDest, const uint8_t* pStored, int count)
{
    // memcpy, as the stored bytes need not be aligned for Pixel.
    std::memcpy(pDest, pStored, count * sizeof(Pixel));
}
