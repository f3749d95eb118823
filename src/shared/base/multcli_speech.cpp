#include "shared/base/multcli_speech.h"

#include "shared/base/settings.h"

#include <algorithm>

SpeechBudget gSpeechBudget;

void SpeechBudget::Drain(uint32_t now)
{
    const int64_t drained = int64_t{now - lastDrain} * gSpamLimit / 1000;
    // Time that is too short to drain one byte is saved up, or a low limit would never drain any.
    if (drained == 0)
        return;
    bytes = static_cast<int>(std::max<int64_t>(bytes - drained, 0));
    lastDrain = now;
}
