/*
 * Runs one trade at a time as a small state machine driven by the belongings' give callback, the
 * client's trade requests and the clock. Offer opens it, Answer closes it or records the player's
 * check, and Advance completes it once both sides have stayed accepted long enough. A nonzero
 * partner_ is what marks a trade as open, and both endings go through Clear.
 */
#include "standin/trade.h"

#include "sampledata/content/containers.h"
#include "standin/town.h"

namespace standin {
namespace {

constexpr uint8_t kSecureTrade = 0x6F;
constexpr uint8_t kContainerItem = 0x25;
// Offsets into a request, matching what TradePacket writes: the action at 3, a container serial at
// 4 and the first value at 8.
constexpr size_t kActionAt = 3;
constexpr size_t kFirstValueAt = 8;
constexpr uint16_t kTradeContainer = sample::kPouchGraphic;
constexpr Place kOfferSpot{30, 20, 0};
constexpr Place kReturnSpot{60, 70, 0};

enum Action : uint8_t { kOpen = 0, kClose = 1, kChecks = 2 };

Make TradePacket(Action action, uint32_t serial, uint32_t first, uint32_t second)
{
    return Make(kSecureTrade).u8(action).u32(serial).u32(first).u32(second);
}

} // namespace

Trade::Trade(Server& server, Belongings& belongings, uint32_t player, Names names)
    : server_(server), belongings_(belongings), player_(player), names_(std::move(names))
{
    belongings_.OnGiveToMobile([this](const Belongings::Item& item, uint32_t mobile) { return Offer(item, mobile); });
    server_.On(kSecureTrade, [this](const Received& request) { Answer(request); });
}

// The trade's two containers stand on the traders, the player's among the belongings so that items go in and out
// of it as of any container.
bool Trade::Offer(const Belongings::Item& item, uint32_t mobile)
{
    const std::optional<std::string> name = names_(mobile);
    // False while a trade is open, so a second item cannot replace the serials of the running one.
    if (!name || open())
        return false;
    partner_ = mobile;
    ownContainer_ = belongings_.NewSerial();
    partnerContainer_ = belongings_.NewSerial();
    offer_ = belongings_.NewSerial();
    belongings_.Add({.serial = ownContainer_, .graphic = kTradeContainer, .container = player_});
    // The resident's side is only sent to the client and never added to the belongings, so the
    // gold becomes the player's only in Complete.
    server_.Send(ContainerItem({.serial = partnerContainer_, .graphic = kTradeContainer}, partner_));
    server_.Send(Make(kContainerItem)
                     .u32(offer_)
                     .u16(sample::town::item::GoldCoins)
                     .u8(0)
                     .u16(kOfferedGold)
                     .u16(static_cast<uint32_t>(kOfferSpot.x))
                     .u16(static_cast<uint32_t>(kOfferSpot.y))
                     .u32(partnerContainer_)
                     .u16(0));
    server_.Send(TradePacket(kOpen, partner_, ownContainer_, partnerContainer_).u8(1).text(*name));
    Belongings::Item offered = item;
    offered.container = ownContainer_;
    offered.at = kOfferSpot;
    // Added last, when the container that it names already exists and the window has been opened.
    belongings_.Add(offered);
    return true;
}

void Trade::Answer(const Received& request)
{
    // The player's own container identifies the trade, so a request that names another serial is
    // ignored.
    if (!open() || request.u32(kActionAt + 1) != ownContainer_)
        return;
    if (request.u8(kActionAt) == kClose)
        return Close();
    if (request.u8(kActionAt) != kChecks)
        return;
    ownAccepted_ = request.u32(kFirstValueAt) != 0;
    partnerAccepted_ = ownAccepted_; // the resident is content with whatever is offered
    // Each check request restarts the wait: with 800 ms gone, a new tick needs the full 1000
    // again.
    sinceAccepted_ = 0;
    SendChecks();
}

void Trade::SendChecks()
{
    server_.Send(TradePacket(kChecks, ownContainer_, ownAccepted_, partnerAccepted_).u8(0));
}

void Trade::Advance(uint32_t milliseconds)
{
    if (!open() || !ownAccepted_ || !partnerAccepted_)
        return;
    sinceAccepted_ += milliseconds;
    if (sinceAccepted_ >= kCompleteMilliseconds)
        Complete();
}

// The client lets go of both containers and what is in them when the window closes, so what comes back is sent after.
void Trade::Close()
{
    // Copied before the container is removed, because the loop below needs the items afterwards.
    const std::vector<Belongings::Item> offered = belongings_.Inside(ownContainer_);
    server_.Send(TradePacket(kClose, ownContainer_, 0, 0).u8(0));
    belongings_.Remove(ownContainer_);
    for (Belongings::Item item : offered) {
        item.container = belongings_.backpack();
        item.at = kReturnSpot;
        belongings_.Add(item);
    }
    Clear();
}

void Trade::Complete()
{
    server_.Send(TradePacket(kClose, ownContainer_, 0, 0).u8(0));
    belongings_.Remove(ownContainer_);
    // The gold keeps the serial it was shown under. The player's offer is not put back, which is
    // what hands it over.
    belongings_.Add({.serial = offer_,
                     .graphic = static_cast<uint16_t>(sample::town::item::GoldCoins),
                     .amount = kOfferedGold,
                     .container = belongings_.backpack(),
                     .at = kReturnSpot});
    ++completed_;
    Clear();
}

// Sends nothing and leaves completed_ alone. It comes last in Close and Complete, since they still
// use the serials.
void Trade::Clear()
{
    partner_ = ownContainer_ = partnerContainer_ = offer_ = 0;
    ownAccepted_ = partnerAccepted_ = false;
    sinceAccepted_ = 0;
}

} // namespace standin
