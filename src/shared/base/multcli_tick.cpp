/*
 * Runs the client's periodic work from one tick. GameTick reads the clocks first, then runs
 * FastStep for input, gumps and the world clock, and SlowStep for speech, movement, sound and
 * drawing, each when its Rate says it is due. Fast work comes first, so a frame drawn in the same
 * tick already shows it.
 */
#include "shared/base/multcli_tick.h"

#include "app/game_state.h"
#include "audio/music_manager.h"
#include "audio/sound_manager.h"
#include "net/builders.h"
#include "platform/clock.h"
#include "render/graphic_manager.h"
#include "shared/base/gumps_desktop.h"
#include "shared/base/gumps_manager.h"
#include "shared/base/mouse.h"
#include "shared/base/multcli_speech.h"
#include "shared/base/objects.h"
#include "ui/macros.h"
#include "world/path_manager.h"
#include "world/walking.h"
#include "world/weather.h"

uint32_t gTickInterval = 50;
uint32_t gTickCount = 0;
int64_t gWallClock = 0;
GameClock gGameClock;

namespace {

constexpr int kSecondsPerGameMinute = 20;
constexpr int kKeepAliveSeconds = 60;

// Something that is done no more often than once in its period.
struct Rate {
    uint32_t period;
    uint32_t last = 0;

    // Counts from the actual time, so a late call is not made up for by extra ones. At the default
    // 50 ms tick a period of 33 is due on every tick, and 76 on every second one, at 100 ms.
    bool Due(uint32_t now)
    {
        if (now - last < period)
            return false;
        last = now;
        return true;
    }
};

Rate gFastStep{33};
Rate gSlowStep{76};
Rate gClockStep{1000};
int64_t gLastKeepAlive = 0;

void FastStep()
{
    // Asked once and kept, because a second call in the same step would return false.
    const bool clockSteps = gClockStep.Due(gTickCount);
    if (clockSteps)
        gGameClock.Step();
    MouseManager::Update();
    CGumpManager::Update();
    if (clockSteps)
        CObjectManager::AgeKeptBarks();
}

void KeepAlive()
{
    if (!gWorldEntered && !(gClientSock && gClientSock->gameMode())) {
        // Holding the time at the present here makes the first packet wait its full period after
        // entry.
        gLastKeepAlive = gWallClock;
    } else if (gWallClock - gLastKeepAlive > kKeepAliveSeconds) {
        gLastKeepAlive = gWallClock;
        SendPacket(BuildKeepAlive());
    }
}

void SlowStep(bool draw)
{
    // Drained first, so that the bytes it frees can be used by the queue in this same step.
    gSpeechBudget.Drain(platform::TickCount());
    SendQueuedSpeech();
    StepAlongPath();
    MusicManager::Update();
    SoundManager::Update();
    UpdateLocalWalk();
    CObjectManager::UpdateMovement();
    WeatherManager::Update();
    UpdateMacroPlayback();
    // Counted in slow steps, not in milliseconds.
    if (gActionCooldown != 0)
        --gActionCooldown;
    if (draw)
        GraphicManager::renderFrame();
    KeepAlive();
    if (!gDesktopRestoreDone)
        CGumpManager::UpdatePendingDesktop();
}

} // namespace

// One call is one real second: 23:59 with second at 19 rolls over to 0:00 and 0.
void GameClock::Step()
{
    // The server sets the counters, and may set any of them past its end.
    if (++second < kSecondsPerGameMinute)
        return;
    second = 0;
    if (++minute < 60)
        return;
    minute = 0;
    if (++hour >= 24)
        hour = 0;
}

void CApp::GameTick(bool catchUp)
{
    gTickCount = platform::TickCount();
    gWallClock = platform::CalendarSeconds();
    if (gFastStep.Due(gTickCount))
        FastStep();
    if (gSlowStep.Due(gTickCount))
        SlowStep(!catchUp);
}
