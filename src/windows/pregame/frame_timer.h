// Pacing for a screen that draws its own frames: it keeps what is left of each frame's time, so that a fast frame
// sleeps its spare time before the next, and a run of slow ones is made up by moving several steps at once.
#pragma once

#include <cstdint>

class CFrameTimer {
public:
    explicit CFrameTimer(int framesPerSecond = 30)
        : framesPerSecond_(framesPerSecond), millisecondsPerFrame_(1000 / framesPerSecond)
    {}

    void BeginFrame();
    void EndFrame();
    // Adds what the frame left of its time, or takes what it overran.
    void Accumulate();

    bool IsBehind() const { return budget_ < 0; }
    // The whole frames that the budget is behind by; the part of a frame stays in it.
    int TakeSkippedFrames();
    int TakeSleepTime();

    int budget() const { return budget_; }
    int framesPerSecond() const { return framesPerSecond_; }

private:
    int framesPerSecond_;
    int millisecondsPerFrame_;
    uint32_t frameStart_ = 0;
    uint32_t frameEnd_ = 0;
    int32_t budget_ = 0;
};
