/*
 * Runs a sparring fight between the player and one partner, answering the client's requests and
 * moving the fight on as time is reported. The constructor registers the request handlers; Arrive
 * then sets both fighters up, and until it has run Advance does nothing. An attack request merely
 * marks the fight as begun, while Advance delivers the blows, brings a fallen partner back and
 * ends the player's time as a ghost. The flags for war, attacking, shown and dead decide which
 * requests count, and three elapsed-time counters drive the rest. The player's looks and clothes
 * are kept from arrival so that a death can be undone.
 */
#include "standin/arena.h"

#include "sampledata/content/town_population.h"
#include "standin/town.h"

#include <algorithm>

namespace standin {
namespace {

constexpr uint8_t kAttackRequest = 0x05;
constexpr uint8_t kDoubleClick = 0x06;
constexpr uint8_t kStatusInfo = 0x11;
constexpr uint8_t kDeleteObject = 0x1D;
constexpr uint8_t kDeathStatus = 0x2C;
constexpr uint8_t kCombatNotice = 0x2F;
constexpr uint8_t kStatusRequest = 0x34;
constexpr uint8_t kWarMode = 0x72;
constexpr uint8_t kOpenPaperdoll = 0x88;
constexpr uint8_t kHitsUpdate = 0xA1;
constexpr uint8_t kAttackHighlight = 0xAA;

constexpr uint32_t kPaperdollBit = 0x80000000;
constexpr uint8_t kStatusType = 4;
constexpr uint8_t kDeath = 2;
constexpr uint8_t kResurrection = 1;
constexpr uint8_t kInnocent = 1;
constexpr uint8_t kCanAttack = 3;
constexpr uint16_t kMan = 400;
constexpr uint16_t kGhostBody = 2; // past the living body: a man's ghost is 402, a woman's 403
constexpr uint16_t kSkin = 1024;
constexpr size_t kNameField = 30;
constexpr size_t kTitleField = 60;

constexpr int kPartnerNorthWest = 2; // tiles from the player's start, straight up on the screen

const char* const kPartnerName = "Bram";
const char* const kPartnerTitle = "Bram the fencer";

struct Numbers {
    uint8_t sex = 0;
    uint16_t strength = 0, dexterity = 0, intelligence = 0;
    uint16_t stamina = 0, mana = 0;
    uint32_t gold = 0;
    uint16_t armour = 0, weight = 0;
};
constexpr Numbers kPlayerNumbers{.strength = 45,
                                 .dexterity = 35,
                                 .intelligence = 20,
                                 .stamina = 35,
                                 .mana = 20,
                                 .gold = 1250,
                                 .armour = 6,
                                 .weight = 42};

// Decides which pieces survive the player's death on the client. PlayerDies deletes the others
// there but leaves the stored list whole for PlayerRises.
bool StaysOnAGhost(const WornPiece& piece)
{
    return piece.layer == sample::town::slot::Hair || piece.layer == sample::town::slot::Backpack;
}

} // namespace

// The handlers hold this object's address, so it must outlive their use by the server. The walker
// is asked for at the moment of need, and a null answer is allowed for.
Arena::Arena(Server& server, uint32_t player, std::function<Walker*()> walker)
    : server_(server), player_(player), walker_(std::move(walker))
{
    server_.On(kAttackRequest, [this](const Received& request) { Attack(request); });
    server_.On(kWarMode, [this](const Received& request) {
        // A dead player cannot enter war mode. The reply carries the mode that now holds, not the
        // one asked for, so such a request is answered with 0; the other three bytes go back
        // unchanged.
        war_ = request.u8(1) != 0 && !playerDead_;
        server_.Send(Make(kWarMode).u8(war_).u8(request.u8(2)).u8(request.u8(3)).u8(request.u8(4)));
    });
    server_.On(kStatusRequest, [this](const Received& request) {
        if (request.u8(5) == kStatusType)
            SendStatus(request.u32(6));
    });
    // Belongings handles the same double click for containers; this handler answers for the two
    // fighters and ignores other serials.
    server_.AlsoOn(kDoubleClick, [this](const Received& request) { SendPaperdoll(request.u32(1)); });
}

void Arena::Arrive(Place player, std::string playerName, const Looks& looks, std::vector<WornPiece> clothes)
{
    arrived_ = true;
    playerName_ = std::move(playerName);
    playerLooks_ = looks;
    playerClothes_ = std::move(clothes);
    war_ = attacking_ = playerDead_ = false;
    playerHits_ = kPlayerHits;
    partnerHits_ = kPartnerHits;
    sinceSwing_ = sinceFall_ = sinceDeath_ = 0;
    // The spot is fixed here: a player arriving at 100, 100 finds the partner at 98, 98, and a
    // partner who returns after a fall stands there again, wherever the player has gone.
    partnerAt_ = {player.x - kPartnerNorthWest, player.y - kPartnerNorthWest, player.z};
    ShowPartner();
}

void Arena::ShowPartner()
{
    namespace town = sample::town;
    struct Piece {
        int graphic;
        int layer;
        uint16_t hue;
    };
    constexpr Piece kClothes[] = {
        {town::item::Shirt, town::slot::Shirt, town::hue::Red},
        {town::item::Trousers, town::slot::Trousers, town::hue::Brown},
        {town::item::Shoes, town::slot::Shoes, 0},
        {town::item::ShortHair, town::slot::Hair, town::hue::Black},
        {town::item::Sword, town::slot::MainHand, 0},
    };
    std::vector<WornPiece> worn;
    for (const Piece& piece : kClothes) {
        // Serials count up with the list, from 0x40000F00 for the shirt to 0x40000F04 for the
        // sword, and are the same at each showing.
        worn.push_back({.serial = kFirstPartnerItem + static_cast<uint32_t>(worn.size()),
                        .graphic = static_cast<uint16_t>(piece.graphic),
                        .layer = static_cast<uint8_t>(piece.layer),
                        .hue = piece.hue});
    }
    server_.Send(DressedMobile({.serial = kPartner,
                                .body = kMan,
                                .x = partnerAt_.x,
                                .y = partnerAt_.y,
                                .z = partnerAt_.z,
                                .direction = 6,
                                .hue = kSkin,
                                .notoriety = kCanAttack},
                               worn));
    partnerShown_ = true;
}

// Starts the fight without a blow. The swing counter is cleared, so the first exchange comes a
// full interval later, and repeating the request starts that wait again. War mode is not asked for
// here; Advance holds the blows back until it is on.
void Arena::Attack(const Received& request)
{
    const uint32_t target = request.u32(1);
    if (target != kPartner || !partnerShown_ || playerDead_)
        return;
    attacking_ = true;
    sinceSwing_ = 0;
    server_.Send(Make(kAttackHighlight).u32(kPartner));
    server_.Send(Make(kCombatNotice).u8(0).u32(player_).u32(kPartner));
}

void Arena::Advance(uint32_t milliseconds)
{
    if (!arrived_)
        return;
    // The counter grows only while the partner is down, because the second half of the condition
    // is not evaluated otherwise.
    if (!partnerShown_ && (sinceFall_ += milliseconds) >= kRespawnMilliseconds) {
        partnerHits_ = kPartnerHits;
        ShowPartner();
    }
    if (playerDead_ && (sinceDeath_ += milliseconds) >= kGhostMilliseconds)
        PlayerRises();
    // Leaving war mode drops the time gathered towards a blow but not the fight: with war mode on
    // again, blows resume after a whole interval.
    if (!attacking_ || !war_ || playerDead_) {
        sinceSwing_ = 0;
        return;
    }
    // A long step is caught up: 2500 milliseconds give two exchanges and leave 500 for the next
    // call. The attacking flag is tested again before each exchange because the one before may
    // have ended the fight.
    for (sinceSwing_ += milliseconds; sinceSwing_ >= kSwingMilliseconds && attacking_;
         sinceSwing_ -= kSwingMilliseconds)
        Exchange();
}

// Each gives a blow; the partner's comes first, so that the player can fall with the partner still standing.
void Arena::Exchange()
{
    // Hits stop at zero, which also keeps them valid for the unsigned field. From full health the
    // partner falls at the fifth exchange with the player at 40. Nothing heals the player in
    // between, so in a second fight the player falls at the fourth exchange with the partner at
    // 20.
    playerHits_ = std::max(playerHits_ - kPlayerLoss, 0);
    server_.Send(Make(kHitsUpdate).u32(player_).u16(kPlayerHits).u16(playerHits_));
    if (playerHits_ == 0) {
        PlayerDies();
        return;
    }
    partnerHits_ = std::max(partnerHits_ - kPartnerLoss, 0);
    server_.Send(Make(kHitsUpdate).u32(kPartner).u16(kPartnerHits).u16(partnerHits_));
    if (partnerHits_ == 0)
        PartnerFalls();
}

// Once the partner counts as not shown, attacks on it, its status and its paperdoll go unanswered,
// and the cleared counter starts the wait for its return.
void Arena::PartnerFalls()
{
    attacking_ = false;
    partnerShown_ = false;
    sinceFall_ = 0;
    server_.Send(Make(kAttackHighlight).u32(0));
    server_.Send(Make(kDeleteObject).u32(kPartner));
}

// Clearing the attack flag ends the loop in Advance. The ghost's body and colour are set on the
// walker before it places the player.
void Arena::PlayerDies()
{
    attacking_ = false;
    playerDead_ = true;
    war_ = false;
    sinceDeath_ = 0;
    server_.Send(Make(kAttackHighlight).u32(0));
    server_.Send(Make(kDeathStatus).u8(kDeath));
    for (const WornPiece& piece : playerClothes_) {
        if (!StaysOnAGhost(piece))
            server_.Send(Make(kDeleteObject).u32(piece.serial));
    }
    if (Walker* pWalker = walker_()) {
        pWalker->SetBody(static_cast<uint16_t>(playerLooks_.body + kGhostBody));
        pWalker->SetHue(sample::town::hue::Ghost);
        pWalker->PlacePlayer();
    }
}

// Restores the living body where the walker now stands, not where the player fell, and sends the
// stored clothes again because death deleted most of their kinds on the client. The partner's hits
// are left as they were.
void Arena::PlayerRises()
{
    playerDead_ = false;
    playerHits_ = kPlayerHits;
    server_.Send(Make(kDeathStatus).u8(kResurrection));
    if (Walker* pWalker = walker_()) {
        pWalker->SetBody(playerLooks_.body);
        pWalker->SetHue(playerLooks_.skin);
        pWalker->PlacePlayer();
        const Place at = pWalker->place();
        server_.Send(DressedMobile({.serial = player_,
                                    .body = playerLooks_.body,
                                    .x = at.x,
                                    .y = at.y,
                                    .z = at.z,
                                    .direction = pWalker->facing(),
                                    .hue = playerLooks_.skin,
                                    .notoriety = kInnocent},
                                   playerClothes_));
    }
    server_.Send(Make(kHitsUpdate).u32(player_).u16(kPlayerHits).u16(playerHits_));
}

// The last byte before the details tells the two forms apart: the partner's packet ends at 0, the
// player's has 1 and goes on with the numbers. A fallen partner or an unknown serial gets no
// answer.
void Arena::SendStatus(uint32_t serial)
{
    if (serial == kPartner && partnerShown_) {
        Make packet(kStatusInfo);
        packet.u32(kPartner).text(kPartnerName, kNameField).u16(partnerHits_).u16(kPartnerHits).u8(0).u8(0);
        server_.Send(packet);
        return;
    }
    if (serial != player_)
        return;
    const Numbers& n = kPlayerNumbers;
    Make packet(kStatusInfo);
    packet.u32(player_).text(playerName_, kNameField).u16(playerHits_).u16(kPlayerHits).u8(0).u8(1);
    const uint8_t sex = playerLooks_.body == sample::town::body::Woman ? 1 : n.sex;
    packet.u8(sex).u16(n.strength).u16(n.dexterity).u16(n.intelligence);
    packet.u16(n.stamina).u16(n.stamina).u16(n.mana).u16(n.mana).u32(n.gold).u16(n.armour).u16(n.weight);
    server_.Send(packet);
}

// A double click on a person asks for their paperdoll; the player's own may carry the flag bit.
void Arena::SendPaperdoll(uint32_t serial)
{
    // With the flag bit cleared, 0x80000001 and 0x00000001 name the same mobile.
    const uint32_t mobile = serial & ~kPaperdollBit;
    if (mobile == player_) {
        server_.Send(Make(kOpenPaperdoll).u32(player_).text(playerName_, kTitleField).u8(war_));
        return;
    }
    if (mobile == kPartner && partnerShown_)
        server_.Send(Make(kOpenPaperdoll).u32(kPartner).text(kPartnerTitle, kTitleField).u8(0));
}

} // namespace standin
