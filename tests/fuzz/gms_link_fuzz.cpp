// Feeds any bytes to the GM link's line reader and to the readers of a chat request and a chat line, and checks
// that what they hand out keeps to their input. The first byte is the length of the known GM name.

#include "chat/gms_sock.h"

#include <cstdlib>

namespace {

bool Within(std::u16string_view part, std::u16string_view whole)
{
    return part.empty() || (part.data() >= whole.data() && part.data() + part.size() <= whole.data() + whole.size());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t size)
{
    if (size < 1)
        return 0;
    const size_t knownLength = pData[0];
    const std::span<const uint8_t> input(pData + 1, size - 1);
    size_t last = 0;
    const size_t used = TakeGMSLines(input, [&](std::span<const uint8_t> line) {
        const size_t start = static_cast<size_t>(line.data() - input.data());
        if (start < last || start + line.size() > input.size() || line.size() % 2 != 0)
            std::abort();
        last = start + line.size();
        std::u16string text;
        for (size_t i = 0; i + 3 < line.size(); i += 2)
            text += static_cast<char16_t>(line[i] | line[i + 1] << 8);
        if (ParseGMChatRequest(text).name.size() > kGMChatNameLimit)
            std::abort();
        const std::u16string_view whole = text;
        const GMChatLineParts parts = SplitGMChatLine(whole, whole.substr(0, knownLength));
        if (!Within(parts.name, whole) || !Within(parts.said, whole))
            std::abort();
    });
    if (used > input.size() || used < last)
        std::abort();
    return 0;
}
