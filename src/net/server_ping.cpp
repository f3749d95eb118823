/*
 * Measures how quickly the listed game servers answer and stores one total for each in
 * gGameServers. PingGameServers first sends all datagrams, then collects replies until all have
 * come or the time is up, and KeepTotals adds up the samples. The server index and pass number
 * travel in the datagram and lead each reply back to its sample. All of it runs within the one
 * call, which returns only when the pinging is over.
 */
#include "net/server_ping.h"

#include "net/login_lists.h"
#include "platform/clock.h"
#include "platform/sockets.h"
#include "shared/base/gumps_manager.h"
#include "shared/base/mouse.h"

#include <algorithm>
#include <array>
#include <limits>

namespace {

constexpr size_t kPingedServers = 32;
constexpr size_t kPasses = 20;
constexpr size_t kDatagramSize = 40;
// Counted for each pass without a reply, so a silent server totals 20 * 200 = 4000.
constexpr uint32_t kMissingSample = 200;
constexpr uint32_t kSendPatience = 4000;
constexpr uint32_t kReceivePatience = 8000;
constexpr uint8_t kUnread = 0xFF; // where index and pass lie, so that a short datagram is no reply

struct Sample {
    uint32_t sent = 0;
    uint32_t reply = 0; // 0 until it comes
};
using Samples = std::array<std::array<Sample, kPasses>, kPingedServers>;

std::array<uint8_t, kDatagramSize> Datagram(size_t server, size_t pass)
{
    // The port goes high byte first, then come the index and the pass that ReceiveAll reads back.
    // The other 36 bytes stay zero.
    std::array<uint8_t, kDatagramSize> datagram{};
    datagram[0] = static_cast<uint8_t>(gPingServerPort >> 8);
    datagram[1] = static_cast<uint8_t>(gPingServerPort);
    datagram[2] = static_cast<uint8_t>(server);
    datagram[3] = static_cast<uint8_t>(pass);
    return datagram;
}

void SendAll(platform::Socket& socket, size_t servers, Samples& samples)
{
    for (size_t pass = 0; pass < kPasses; ++pass) {
        for (size_t server = 0; server < servers; ++server) {
            Sample& sample = samples[server][pass] = {};
            const std::array<uint8_t, kDatagramSize> datagram = Datagram(server, pass);
            const platform::Endpoint to{gGameServers[server].address, gPingServerPort};
            const uint32_t firstTry = platform::TickCount();
            bool stalled = false;
            // A send that fails is tried again until it works or 4 seconds have passed since the
            // first try. Sleep(0) gives up the time slice between tries.
            while (!stalled && socket.SendTo(to, datagram).error) {
                stalled = platform::TickCount() - firstTry >= kSendPatience;
                platform::Sleep(0);
            }
            if (stalled) {
                CGumpManager::OpenWaitingGump("Couldn't send for 4 seconds.");
                // Leaves only the current pass; the next one starts again with the first server.
                // Samples not sent keep a reply of 0.
                break;
            }
            sample.sent = platform::TickCount();
        }
    }
}

// Only the servers of the list answer, from whichever port they like.
bool FromListedServer(platform::Endpoint sender, size_t servers)
{
    // The count must not exceed the list, which PingGameServers ensures by taking the smaller of
    // the list's size and 32.
    return std::any_of(gGameServers.begin(), gGameServers.begin() + static_cast<ptrdiff_t>(servers),
                       [&](const GameServer& server) { return server.address == sender.address; });
}

void ReceiveAll(platform::Socket& socket, size_t servers, Samples& samples)
{
    const uint32_t start = platform::TickCount();
    size_t replies = 0;
    // The unsigned difference stays right even when the tick count wraps around.
    while (replies < servers * kPasses && platform::TickCount() - start < kReceivePatience) {
        std::array<uint8_t, kDatagramSize> datagram{};
        // If a datagram ends before these bytes, 0xFF remains: as an int8_t the index is -1, and
        // 255 is no valid pass, so the check below rejects it.
        datagram[2] = datagram[3] = kUnread;
        platform::Endpoint sender;
        const platform::Transfer got = socket.ReceiveFrom(datagram, sender);
        if (got.error || !FromListedServer(sender, servers)) {
            platform::Sleep(0);
            continue;
        }
        ++replies;
        const auto server = static_cast<int8_t>(datagram[2]);
        const uint8_t pass = datagram[3];
        if (server < 0 || static_cast<size_t>(server) >= servers || pass >= kPasses) {
            CGumpManager::OpenWaitingGump("Bogus return ping");
            continue;
        }
        Sample& sample = samples[static_cast<size_t>(server)][pass];
        // A reply within the same tick would measure 0, which means no reply, so it counts as 1.
        sample.reply = std::max<uint32_t>(platform::TickCount() - sample.sent, 1);
    }
}

// A total that does not fit says as much as the largest. A server past those measured counts as one that never
// answers, so that it is not taken for the quickest.
void KeepTotals(size_t servers, const Samples& samples)
{
    for (size_t server = 0; server < gGameServers.size(); ++server) {
        uint32_t total = 0;
        for (size_t pass = 0; pass < kPasses; ++pass) {
            const uint32_t reply = server < servers ? samples[server][pass].reply : 0;
            // Fifteen replies of 50 and five missing ones give 750 + 1000 = 1750. Each reply is
            // capped at 65535, so twenty of them fit well into 32 bits before the total is capped
            // as well.
            total += reply ? std::min<uint32_t>(reply, std::numeric_limits<uint16_t>::max()) : kMissingSample;
        }
        gGameServers[server].pingTotal =
            static_cast<uint16_t>(std::min<uint32_t>(total, std::numeric_limits<uint16_t>::max()));
    }
}

} // namespace

void PingGameServers()
{
    MouseManager::BeginBusy();
    MouseManager::UpdateCursorShape();
    const size_t servers = std::min(gGameServers.size(), kPingedServers);
    Samples samples{};
    platform::Socket socket;
    if (socket.Open(platform::Socket::Kind::Udp)) {
        CGumpManager::OpenWaitingGump("Socket Creation Failed");
        // This early return has to end the busy state itself. The totals in the list stay as they
        // were.
        MouseManager::EndBusy();
        return;
    }
    if (socket.Bind({.port = gPingLocalPort})) {
        CGumpManager::OpenWaitingGump("Bind Failed");
    } else {
        // Both loops keep their own time limits, which a call that blocks would hold up.
        socket.SetBlocking(false);
        SendAll(socket, servers, samples);
        ReceiveAll(socket, servers, samples);
    }
    // Runs after a failed bind too; with no samples, each server then gets 4000.
    KeepTotals(servers, samples);
    socket.Close();
    MouseManager::EndBusy();
}
