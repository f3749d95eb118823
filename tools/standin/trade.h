// A secure trade with a resident: an item that the player drops onto a resident opens the trade, with a container
// for each side and a purse of gold as the resident's offer. The resident accepts once the player does, and a second
// later the goods change hands; either side's close request ends the trade and the player's offer goes back into the
// backpack.
#pragma once

#include "standin/belongings.h"
#include "standin/server.h"

#include <functional>
#include <optional>
#include <string>

namespace standin {

class Trade {
public:
    static constexpr uint32_t kCompleteMilliseconds = 1000;
    static constexpr uint16_t kOfferedGold = 20;

    // The names of those who trade; none for a mobile that does not.
    using Names = std::function<std::optional<std::string>(uint32_t mobile)>;

    Trade(Server& server, Belongings& belongings, uint32_t player, Names names);
    Trade(const Trade&) = delete;
    Trade& operator=(const Trade&) = delete;

    // Nothing is traded at an arrival.
    void Arrive() { Clear(); }
    void Advance(uint32_t milliseconds);

    bool open() const { return partner_ != 0; }
    uint32_t ownContainer() const { return ownContainer_; }
    uint32_t partnerContainer() const { return partnerContainer_; }
    int completed() const { return completed_; }

private:
    bool Offer(const Belongings::Item& item, uint32_t mobile);
    void Answer(const Received& request);
    void SendChecks();
    void Close();
    void Complete();
    void Clear();

    Server& server_;
    Belongings& belongings_;
    uint32_t player_;
    Names names_;
    uint32_t partner_ = 0;
    uint32_t ownContainer_ = 0;
    uint32_t partnerContainer_ = 0;
    uint32_t offer_ = 0; // the resident's gold
    bool ownAccepted_ = false;
    bool partnerAccepted_ = false;
    uint32_t sinceAccepted_ = 0;
    int completed_ = 0;
};

} // namespace standin
