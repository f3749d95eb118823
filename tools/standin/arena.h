// A sparring partner beside the market, and the rest of what a fight needs from the server: status for whoever is
// asked about, paperdolls, war mode, the exchange of blows on the stand-in's own clock, the player's death and, a
// while later, the return to life.
#pragma once

#include "standin/server.h"
#include "standin/town.h"
#include "standin/world.h"

#include <functional>
#include <string>
#include <vector>

namespace standin {

class Arena {
public:
    static constexpr uint32_t kPartner = 0x00000F00;
    static constexpr uint32_t kFirstPartnerItem = 0x40000F00;
    static constexpr int kPlayerHits = 100;
    static constexpr int kPartnerHits = 50;
    static constexpr int kPlayerLoss = 12; // hits at each exchange
    static constexpr int kPartnerLoss = 10;
    static constexpr uint32_t kSwingMilliseconds = 1000;
    static constexpr uint32_t kRespawnMilliseconds = 5000;
    static constexpr uint32_t kGhostMilliseconds = 10000;

    // The walker, once there is one, says where the player is and carries the ghost's body.
    Arena(Server& server, uint32_t player, std::function<Walker*()> walker);

    // Everyone whole again, and the partner shown beside the player's start. The player rises from death as it
    // arrived, in the clothes that the town gave it.
    void Arrive(Place player, std::string playerName, const Looks& looks, std::vector<WornPiece> clothes);
    void Advance(uint32_t milliseconds);

    int playerHits() const { return playerHits_; }
    int partnerHits() const { return partnerHits_; }
    bool playerDead() const { return playerDead_; }

private:
    void ShowPartner();
    void Attack(const Received& request);
    void Exchange();
    void PartnerFalls();
    void PlayerDies();
    void PlayerRises();
    void SendStatus(uint32_t serial);
    void SendPaperdoll(uint32_t serial);

    Server& server_;
    uint32_t player_;
    std::function<Walker*()> walker_;
    std::string playerName_;
    Looks playerLooks_;
    std::vector<WornPiece> playerClothes_;
    Place partnerAt_;
    bool arrived_ = false;
    bool war_ = false;
    bool attacking_ = false;
    bool partnerShown_ = false;
    bool playerDead_ = false;
    int playerHits_ = kPlayerHits;
    int partnerHits_ = kPartnerHits;
    uint32_t sinceSwing_ = 0;
    uint32_t sinceFall_ = 0;
    uint32_t sinceDeath_ = 0;
};

} // namespace standin
