// The speech throttle: lines wait in a queue while too much has been said lately.
#pragma once

#include <cstdint>

struct SpeechBudget {
    int bytes = 0; // sent, and not drained yet
    uint32_t lastDrain = 0;

    // Drains gSpamLimit bytes a second.
    void Drain(uint32_t now);
};

extern SpeechBudget gSpeechBudget;

void SendQueuedSpeech();
