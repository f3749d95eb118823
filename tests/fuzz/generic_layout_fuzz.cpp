// Feeds any text to the reader of the server's window layouts, and checks that it hands out no more commands than
// the text has braces, each with a keyword that it knows. Or, when the first byte is odd, takes the rest as the fields
// of the packet that opens such a window, layout and texts, and hands it to a client in the sample town, which opens
// the window, draws it and closes it again.

#include "fuzz/fuzz_town.h"
#include "net/packet.h"
#include "standin/requests.h"
#include "ui/generic_gump.h"

#include <algorithm>
#include <cstdlib>
#include <string_view>

namespace {

constexpr uint8_t kPacketForm = 1;

void CheckTextForm(std::string_view layout)
{
    const std::vector<GenericLayoutCommand> commands = ParseGenericLayout(layout);
    if (commands.size() > static_cast<size_t>(std::count(layout.begin(), layout.end(), '{')))
        std::abort();
    for (const GenericLayoutCommand& command : commands) {
        if (command.command > GenericCommand::XmfHtmlGump)
            std::abort();
    }
}

void PlayPacketForm(Bytes fields)
{
    const size_t length = std::min(fields.size() + kVariableHeaderSize, kMaxPacketLength);
    std::vector<uint8_t> packet{static_cast<uint8_t>(PacketId::GenericGump), static_cast<uint8_t>(length >> 8),
                                static_cast<uint8_t>(length)};
    packet.insert(packet.end(), fields.begin(), fields.begin() + static_cast<ptrdiff_t>(length - kVariableHeaderSize));
    fuzz::PlayPackets(packet);
    fuzz::ResetTown();
}

fuzz::Seed Seed(uint8_t form, std::string_view text)
{
    fuzz::Seed seed{form};
    seed.insert(seed.end(), text.begin(), text.end());
    return seed;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* pArgc, char*** pArgv)
{
    std::vector<fuzz::Seed> seeds = {
        Seed(0, standin::kNoticeLayout),
        Seed(0, "{page 0}{resizepic 0 0 5100 200 100}{button 10 10 5220 5221 1 0 7}{text 10 40 0 0}"),
        Seed(0, "{ gumppic 1 2 3 }{unknown}{textentry 1 2 3 4 5 6 7}"),
    };
    const standin::Data window = standin::NoticeWindow(0x40000001, 77).finished();
    seeds.push_back(Seed(kPacketForm, {}));
    seeds.back().insert(seeds.back().end(), window.begin() + kVariableHeaderSize, window.end());
    fuzz::PrepareCorpus(pArgc, pArgv, "generic_layout", seeds);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t size)
{
    if (size < 1)
        return 0;
    if (pData[0] & kPacketForm)
        PlayPacketForm(Bytes(pData + 1, size - 1));
    else
        CheckTextForm(std::string_view(reinterpret_cast<const char*>(pData + 1), size - 1));
    return 0;
}
