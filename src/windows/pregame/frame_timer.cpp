#include "windows/pregame/frame_timer.h"

#include "platform/clock.h"

void CFrameTimer::BeginFrame()
{
    frameStart_ = platform::TickCount();
}

void CFrameTimer::EndFrame()
{
    frameEnd_ = platform::TickCount();
}

void CFrameTimer::Accumulate()
{
    // The tick count may wrap between the two, so the frame's length is taken as a difference.
    budget_ += millisecondsPerFrame_ - static_cast<int32_t>(frameEnd_ - frameStart_);
}

int CFrameTimer::TakeSkippedFrames()
{
    const int skipped = -(budget_ / millisecondsPerFrame_);
    budget_ %= millisecondsPerFrame_;
    return skipped;
}

int CFrameTimer::TakeSleepTime()
{
    const int sleep = budget_;
    budget_ = 0;
    return sleep;
}
