/*
 * Switches the display mode and keeps the screen size, the game area's origin and
 * gFullScreenActive in line with it.
 */
#include "render/full_screen.h"

#include "app/game_state.h"
#include "platform/window.h"
#include "render/back_buffer.h"
#include "render/graphic_manager.h"
#include "shared/base/gumps_manager.h"
#include "shared/base/settings.h"

bool gFullScreenActive = false;

namespace {

constexpr Size kBasicMode{640, 480};

bool EnterMode(Size mode)
{
    // Nothing is changed before the switch succeeds, so a refused mode leaves the state intact for
    // the next attempt.
    if (!platform::EnterFullScreen({mode.width, mode.height}))
        return false;
    gScreenWidth = mode.width;
    gScreenHeight = mode.height;
    gGameAreaX = gGameAreaY = 0;
    CGumpManager::RebuildDC();
    return true;
}

} // namespace

void InitDirectDraw()
{
    if ((gInGame && EnterMode(ParseScreenSize(gFullScreenRes))) || EnterMode(kBasicMode))
        gFullScreenActive = true;
}

void ReleaseDirectDraw()
{
    // Clearing the flag here makes a second call do nothing.
    if (std::exchange(gFullScreenActive, false))
        platform::ExitFullScreen();
}
