// The runs of one row of run-length coded item art, for the blitters that walk them.
#pragma once

#include "app/core/byte_reader.h"
#include "render/skip_draw.h"

// Calls `visit(column, pixels)` for each run of the row, cut to the picture's width and the record's end.
template <class Visit>
void ForEachRun(const ItemArt& art, int y, Visit visit)
{
    ByteReader runs(art.row(y));
    for (int column = 0;;) {
        column += runs.u16le();
        const int length = std::min<int>(runs.u16le(), art.width() - column);
        if (length <= 0)
            return;
        visit(column, runs.bytes(std::min(length * sizeof(Pixel), runs.remaining())));
        column += length;
    }
}
