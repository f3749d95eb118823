// What the stand-in does when it runs as a program: the answers that it gives a player, and the sample town around
// the player once they are in. A test that wants them too puts a Host on its Server, and may then replace single
// handlers.
#pragma once

#include "standin/arena.h"
#include "standin/belongings.h"
#include "standin/conference.h"
#include "standin/crowd.h"
#include "standin/library.h"
#include "standin/login.h"
#include "standin/market.h"
#include "standin/party.h"
#include "standin/server.h"
#include "standin/sky.h"
#include "standin/town.h"
#include "standin/trade.h"
#include "standin/world.h"

#include <optional>
#include <ostream>

namespace standin {

class Host {
public:
    // With a log, a line for each arrival and for each acknowledged step tells an onlooker how far a player got.
    explicit Host(Server& server, std::ostream* pLog = nullptr);
    Host(const Host&) = delete;
    Host& operator=(const Host&) = delete;

    // From the next arrival on, a crowd fills the market: for a long run that the client must live through.
    void BeBusy(uint32_t seed = 1);

    // The stand-in's own clock: the town's wanderers move as it goes on, and what the player has walked near is sent.
    // The town keeps still while no player is in it: a new connection has not logged in to the game yet.
    void Advance(uint32_t milliseconds);

    const Town& town() const { return town_; }
    const Belongings& belongings() const { return belongings_; }
    Belongings& belongings() { return belongings_; }
    const Arena& arena() const { return arena_; }
    const Conference& conference() const { return conference_; }
    const Market& market() const { return market_; }
    const Trade& trade() const { return trade_; }
    const Party& party() const { return party_; }
    // Nothing until a player has arrived.
    const std::optional<Walker>& walker() const { return walker_; }
    const std::optional<Crowd>& crowd() const { return crowd_; }

private:
    void Arrive(const std::string& name, const Looks& looks);

    Server& server_;
    std::ostream* pLog_;
    std::string playerName_{kCharacterName};
    Town town_;
    Belongings belongings_;
    Arena arena_;
    Sky sky_;
    Conference conference_;
    Market market_;
    Library library_;
    Trade trade_;
    Party party_;
    std::optional<Crowd> crowd_;
    std::optional<Walker> walker_;
    int arrivedOn_ = 0; // the number of the connection
    uint32_t nextWalkKey_ = 0;
};

} // namespace standin
