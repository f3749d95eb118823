// Feeds any bytes to the GM link's line reader and to the handling of each line, with the GM chat window open for
// the first half of the run, and checks that the reader keeps to its input.

#include "chat/gm_chat.h"
#include "chat/gms_sock.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t size)
{
    const std::span<const uint8_t> input(pData, size);
    size_t last = 0;
    const size_t used = TakeGMSLines(input, [&](std::span<const uint8_t> line) {
        if (line.data() < pData + last || line.data() + line.size() > pData + size || line.size() % 2 != 0)
            std::abort();
        last = static_cast<size_t>(line.data() - pData) + line.size();
        HandleGMSText(line);
    });
    if (used > size || used < last)
        std::abort();
    HandleGMSText(input);
    return 0;
}
