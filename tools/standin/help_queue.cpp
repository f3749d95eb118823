#include "standin/help_queue.h"

#include <memory>

namespace standin {
namespace {

constexpr uint8_t kHelpRequest = 0x9B;
constexpr uint8_t kHelpQueueEntry = 0xC3;
constexpr uint32_t kOnline = 1;
constexpr uint32_t kStuckCall = 0;
constexpr uint32_t kFirstRank = 1;
constexpr std::string_view kRegion = "Market";
constexpr std::string_view kLanguage = "enu";
constexpr std::u16string_view kCall = u"Help! I asked for a game master from the market.";

Make& Counted(Make& packet, std::string_view text)
{
    packet.u8(static_cast<uint32_t>(text.size()));
    for (const char c : text)
        packet.u8(static_cast<uint8_t>(c));
    return packet;
}

} // namespace

void AnswerHelpRequests(Server& server, Caller caller)
{
    // The server may copy its handlers, so the count of calls lies outside this one.
    server.On(kHelpRequest, [&server, caller, pCalls = std::make_shared<uint32_t>(0)](const Received&) {
        const uint32_t calls = ++*pCalls;
        const Place at = caller.where();
        Make entry(kHelpQueueEntry);
        entry.u32(0).u32(calls).u32(caller.serial).u32(caller.account).u32(kOnline);
        Counted(entry, caller.name()).u16(0);
        Counted(entry, kRegion).u32(0).u16(0);
        entry.u32(static_cast<uint32_t>(at.x)).u32(static_cast<uint32_t>(at.y)).u32(static_cast<uint32_t>(at.z));
        entry.u32(1).u32(kFirstRank).u32(calls).u32(kStuckCall).u8(0);
        for (const char c : kLanguage)
            entry.u8(static_cast<uint8_t>(c));
        // The call's text goes in the client's own byte order, low byte first.
        entry.u16(static_cast<uint32_t>(kCall.size()));
        for (const char16_t c : kCall)
            entry.u8(c & 0xFF).u8(c >> 8);
        server.Send(entry);
    });
}

} // namespace standin
