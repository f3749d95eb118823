// The three orders of the server list. Each refills the list and marks the server that comes first.

#include "net/login_lists.h"
#include "net/server_ping.h"
#include "ui/choice_list_gump.h"
#include "windows/pregame/shard_gump.h"

#include <numeric>
#include <vector>

namespace {

constexpr int8_t kUnsortedTimeZone = 50; // never chosen, and so listed behind all others
constexpr std::string_view kUnknownServer = "Unknown Server";

using SortKey = int (*)(const GameServer& server);

// Smallest key first, the earlier on equal keys.
std::vector<size_t> SortedOrder(SortKey key)
{
    std::vector<size_t> order(gGameServers.size());
    std::iota(order.begin(), order.end(), size_t{0});
    for (size_t position = 0; position + 1 < order.size(); ++position) {
        size_t best = order.size();
        for (size_t i = position; i < order.size(); ++i) {
            const GameServer& server = gGameServers[order[i]];
            if (server.timeZone == kUnsortedTimeZone)
                continue;
            if (best == order.size() || key(server) < key(gGameServers[order[best]]))
                best = i;
        }
        if (best != order.size() && best != position)
            std::swap(order[position], order[best]);
    }
    return order;
}

void Refill(CGump& list, SortKey key, CChoiceListGump::SortOrder mark)
{
    auto& choices = static_cast<CChoiceListGump&>(list);
    const std::vector<size_t> order = SortedOrder(key);
    choices.ClearChoices();
    choices.count = 0;
    for (const size_t entry : order) {
        const GameServer& server = gGameServers[entry];
        choices.AddChoice(server.index, server.name.empty() ? kUnknownServer : std::string_view(server.name));
    }
    if (!order.empty())
        choices.sortFirstIds[mark] = gGameServers[order.front()].index;
    choices.Redraw();
}

} // namespace

void SortServersByTimeZone(CGump& list)
{
    Refill(
        list, [](const GameServer& server) { return int{server.timeZoneDist}; }, CChoiceListGump::ByTimeZone);
}

void SortServersByLoad(CGump& list)
{
    Refill(
        list, [](const GameServer& server) { return int{server.percentFull}; }, CChoiceListGump::ByLoad);
}

// The probes run to their end before the list is filled.
void SortServersByPing(CGump& list)
{
    PingGameServers();
    Refill(
        list, [](const GameServer& server) { return int{server.pingTotal}; }, CChoiceListGump::ByPing);
}
