#include "standin/host.h"

#include "sampledata/content/town_population.h"
#include "standin/login.h"

namespace standin {
namespace {

constexpr uint8_t kDisconnectNotice = 0x01;
constexpr uint8_t kKeepAlive = 0x73;
constexpr uint32_t kPlayer = Arrival{}.serial;

} // namespace

Host::Host(Server& server) : server_(server), town_(server, kPlayer), sky_(server)
{
    server_.On(kDisconnectNotice, [this](const Received&) { server_.HangUp(); });
    server_.On(kKeepAlive, [this](const Received& packet) { server_.Send(packet.bytes); });
    ServeLogins(server_, [this] { Arrive(); });
}

// Each login starts from the market, with the town as it was at the start.
void Host::Arrive()
{
    const sample::town::Spot3 start = sample::town::kPlayerStart;
    walker_.reset();
    walker_.emplace(server_, kPlayer, Place{start.x, start.y, start.z},
                    static_cast<uint8_t>(sample::town::kPlayerDirection));
    town_.Populate(walker_->place());
    sky_.Begin();
}

void Host::Advance(uint32_t milliseconds)
{
    if (!walker_)
        return;
    town_.Advance(milliseconds, walker_->place());
    sky_.Advance(milliseconds);
}

} // namespace standin
