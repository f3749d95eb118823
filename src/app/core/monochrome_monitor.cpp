/*
 * Keeps a grid of cells and a write position, which PutChar advances and NextRow wraps or scrolls.
 */
#include "app/core/monochrome_monitor.h"

#include "app/core/report.h"

#include <algorithm>

MonochromeMonitor gMonochromeMonitor;

namespace {

constexpr uint8_t kNormalAttribute = 7;

} // namespace

void MonochromeMonitor::Start()
{
    // ZOReport::start calls this each time it runs, so a later call must leave the text and
    // position alone.
    if (started_)
        return;
    cells_.fill({' ', kNormalAttribute});
    column_ = row_ = 0;
    started_ = true;
}

void MonochromeMonitor::SetMode(Mode mode)
{
    // Plain keeps whichever of the other two was in force.
    if (mode != Mode::Plain)
        scrolls_ = mode == Mode::Scroll;
}

void MonochromeMonitor::PutChar(char character)
{
    if (character == '\n') {
        NextRow();
        return;
    }
    if (row_ * SCREEN_WIDTH + column_ >= SCREEN_WIDTH * SCREEN_HEIGHT) {
        ZOReport::error("MonochromeMonitor::putchar: offset >= SCREEN_WIDTH * SCREEN_HEIGHT * 2\n");
        column_ = row_ = 0;
    }
    cells_[row_ * SCREEN_WIDTH + column_] = {character, kNormalAttribute};
    if (++column_ == SCREEN_WIDTH)
        NextRow();
}

void MonochromeMonitor::NextRow()
{
    column_ = 0;
    if (++row_ < SCREEN_HEIGHT)
        return;
    // The copy moves rows 1 to 24 up and returns where they end, so the fill clears the last row.
    if (scrolls_)
        std::fill(std::copy(cells_.begin() + SCREEN_WIDTH, cells_.end(), cells_.begin()), cells_.end(), Cell{});
    row_ = scrolls_ ? SCREEN_HEIGHT - 1 : 0;
}
