/*
 * Fills the town with residents and loose items and keeps the client's picture of it up to date.
 * Populate builds the lists, gives out the serials and sends the player; Advance then walks the
 * wanderers and sends whatever has come into view. Each entry's sent flag links the two: Move
 * reports steps of beings already shown, and ShowWhatIsInView draws those that are not. The free
 * functions turn this state into packets.
 */
#include "standin/town.h"

#include "sampledata/content/town_population.h"
#include "standin/world.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <optional>

namespace standin {
namespace {

namespace town = sample::town;

constexpr uint8_t kWorldItem = 0x1A;
constexpr uint8_t kContainerItem = 0x25;
constexpr uint8_t kUpdateMobile = 0x77;
constexpr uint8_t kDrawMobile = 0x78;
constexpr uint8_t kCorpseClothes = 0x89;

// These high bits mark that an optional field follows, so the serials, coordinates and art numbers
// that carry them must leave the bit free.
constexpr uint32_t kAmountFollows = 0x80000000; // of a serial
constexpr uint16_t kDirectionFollows = 0x8000;  // of an x
constexpr uint16_t kHueFollows = 0x8000;        // of a y, and of worn art

enum Notoriety : uint8_t { kInnocent = 1, kNeutral = 3, kMurderer = 6 };

struct BodyKind {
    int body;
    Notoriety notoriety;
};
// People are innocent, animals anyone's to hunt, monsters everyone's foes. Bodies not listed count as people.
constexpr BodyKind kBodyKinds[] = {
    {town::body::Hawk, kNeutral},   {town::body::Horse, kNeutral},       {town::body::Dog, kNeutral},
    {town::body::Troll, kMurderer}, {town::body::SeaSerpent, kMurderer},
};

Notoriety NotorietyOf(int body)
{
    for (const BodyKind& kind : kBodyKinds) {
        if (kind.body == body)
            return kind.notoriety;
    }
    return kInnocent;
}

// Each wanderer steps along its route, one tile at each move, and is back where it began at the route's end.
struct Wander {
    const char* pName;
    std::vector<uint8_t> route;
};
// Each route pairs its directions with their opposites, four apart, such as 6 with 2. A new route
// must do the same to close, and must not be empty, as Move takes the step modulo its length.
const Wander kWanderers[] = {
    {"Mira", {6, 6, 6, 2, 2, 2}},
    {"Petra", {4, 4, 0, 0}},
    {"a dog", {2, 2, 4, 4, 6, 6, 0, 0}},
    {"a ghost", {1, 1, 5, 5}},
};

// The index found here serves for beings_ as well, which Populate fills in the table's order.
std::optional<size_t> ResidentNamed(const char* pName)
{
    for (size_t i = 0; i < std::size(town::kResidents); ++i) {
        if (std::strcmp(town::kResidents[i].pName, pName) == 0)
            return i;
    }
    return std::nullopt;
}

Make& AddMobileFields(Make& packet, const Being& being)
{
    packet.u32(being.serial).u16(being.body).u16(static_cast<uint32_t>(being.x)).u16(static_cast<uint32_t>(being.y));
    return packet.u8(static_cast<uint8_t>(being.z)).u8(being.direction).u16(being.hue).u8(0).u8(being.notoriety);
}

// Serials come in order from the first, and the same on every run.
std::vector<WornPiece> Pieces(const std::array<town::Worn, town::kMostWorn>& clothes, uint32_t& nextSerial)
{
    std::vector<WornPiece> pieces;
    // A graphic of 0 ends the list, so clothes must stand in the array without gaps. The counter
    // is the caller's, and goes on from one set of clothes to the next.
    for (const town::Worn& worn : clothes) {
        if (worn.graphic == 0)
            break;
        pieces.push_back({.serial = nextSerial++,
                          .graphic = static_cast<uint16_t>(worn.graphic),
                          .layer = static_cast<uint8_t>(worn.layer),
                          .hue = worn.hue});
    }
    return pieces;
}

Being ResidentAtStart(const town::Resident& resident, uint32_t serial)
{
    return {.serial = serial,
            .body = static_cast<uint16_t>(resident.body),
            .x = resident.at.x,
            .y = resident.at.y,
            .z = resident.at.z,
            .direction = static_cast<uint8_t>(resident.direction),
            .hue = resident.hue,
            .notoriety = NotorietyOf(resident.body)};
}

} // namespace

Make MovedMobile(const Being& being)
{
    Make packet(kUpdateMobile);
    return AddMobileFields(packet, being);
}

Make DressedMobile(const Being& being, const std::vector<WornPiece>& worn)
{
    Make packet(kDrawMobile);
    AddMobileFields(packet, being);
    for (const WornPiece& piece : worn) {
        // The hue is written only when the art number is flagged: art 0x1517 with a hue goes as
        // 0x9517 and has two more bytes after the layer.
        packet.u32(piece.serial).u16(piece.hue ? piece.graphic | kHueFollows : piece.graphic).u8(piece.layer);
        if (piece.hue)
            packet.u16(piece.hue);
    }
    // A serial of 0 ends the clothes, so no piece may have it.
    return packet.u32(0);
}

Make GroundItem(const Thing& thing)
{
    Make packet(kWorldItem);
    // Any amount but 1 is written out, and flagged in the serial: 0x40000010 becomes 0xC0000010. A
    // single item goes without an amount.
    const bool pile = thing.amount != 1;
    packet.u32(pile ? thing.serial | kAmountFollows : thing.serial).u16(thing.graphic);
    if (pile)
        packet.u16(thing.amount);
    const auto x = static_cast<uint16_t>(thing.x);
    const auto y = static_cast<uint16_t>(thing.y);
    // Direction and hue are flagged here but follow later, on either side of z, and each is
    // written under the same test as its flag. A y of 0x0640 with a hue goes as 0x8640.
    packet.u16(thing.direction ? x | kDirectionFollows : x).u16(thing.hue ? y | kHueFollows : y);
    if (thing.direction)
        packet.u8(thing.direction);
    packet.u8(static_cast<uint8_t>(thing.z));
    if (thing.hue)
        packet.u16(thing.hue);
    return packet;
}

Make ContainerItem(const WornPiece& piece, uint32_t container)
{
    Make packet(kContainerItem);
    // A piece of clothing counts as one item, at position 0, 0 in its container.
    return packet.u32(piece.serial).u16(piece.graphic).u8(0).u16(1).u16(0).u16(0).u32(container).u16(piece.hue);
}

Make CorpseClothes(uint32_t corpse, const std::vector<WornPiece>& worn)
{
    Make packet(kCorpseClothes);
    packet.u32(corpse);
    for (const WornPiece& piece : worn)
        packet.u8(piece.layer).u32(piece.serial);
    // A layer of 0 ends the list.
    return packet.u8(0);
}

Town::Town(Server& server, uint32_t player) : server_(server), player_(player) {}

void Town::Populate(Place player, const Looks& looks)
{
    uint32_t nextItem = kFirstItem;
    // Item serials run on through the player's clothes, the residents' clothes and the loose
    // items, in that order. More clothes on the player therefore move all the later serials up.
    playerWorn_ = Pieces(looks.worn, nextItem);
    server_.Send(DressedMobile({.serial = player_,
                                .body = looks.body,
                                .x = town::kPlayerStart.x,
                                .y = town::kPlayerStart.y,
                                .z = town::kPlayerStart.z,
                                .direction = town::kPlayerDirection,
                                .hue = looks.skin,
                                .notoriety = kInnocent},
                               playerWorn_));

    beings_.clear();
    for (const town::Resident& resident : town::kResidents) {
        // The list's size before the push is the resident's index, which ties the serial to the
        // place in the table.
        const Being being = ResidentAtStart(resident, kFirstResident + static_cast<uint32_t>(beings_.size()));
        beings_.push_back({.being = being, .worn = Pieces(resident.worn, nextItem)});
    }
    things_.clear();
    for (const town::LooseItem& loose : town::kLooseItems) {
        // A loose item takes its serial before the clothes in it take theirs.
        const Thing thing{.serial = nextItem++,
                          .graphic = static_cast<uint16_t>(loose.graphic),
                          .amount = static_cast<uint16_t>(loose.amount),
                          .x = loose.at.x,
                          .y = loose.at.y,
                          .z = loose.at.z,
                          .direction = static_cast<uint8_t>(loose.direction),
                          .hue = loose.hue};
        things_.push_back({.thing = thing, .worn = Pieces(loose.worn, nextItem)});
    }
    routeStep_.assign(std::size(kWanderers), 0);
    sinceMove_ = 0;
    ShowWhatIsInView(player);
}

std::optional<Thing> Town::Take(uint32_t serial)
{
    for (auto it = things_.begin(); it != things_.end(); ++it) {
        // An item with clothes in it, such as a corpse, cannot be taken. The copy is made before
        // erase, which ends the iterator's use.
        if (it->thing.serial == serial && it->worn.empty()) {
            const Thing taken = it->thing;
            things_.erase(it);
            return taken;
        }
    }
    return std::nullopt;
}

std::optional<Thing> Town::Find(uint32_t serial) const
{
    for (const Lying& lying : things_) {
        // Finds just what Take would give, but leaves it lying.
        if (lying.thing.serial == serial && lying.worn.empty())
            return lying.thing;
    }
    return std::nullopt;
}

void Town::Advance(uint32_t milliseconds, Place player)
{
    if (beings_.empty())
        return; // nobody has arrived yet
    // Time left over is kept for the next call. With an interval of 400, say, 1000 would give two
    // moves and leave 200.
    for (sinceMove_ += milliseconds; sinceMove_ >= kMoveMilliseconds; sinceMove_ -= kMoveMilliseconds) {
        for (size_t wanderer = 0; wanderer < std::size(kWanderers); ++wanderer)
            Move(wanderer);
    }
    // Comes after the moves, so that a being is drawn where it now stands.
    ShowWhatIsInView(player);
}

namespace {

bool InView(int x, int y, Place player)
{
    // The larger of the two distances counts, so view is a square: 5 across and 3 down is 5 away.
    return std::max(std::abs(x - player.x), std::abs(y - player.y)) <= Town::kViewRange;
}

} // namespace

void Town::ShowWhatIsInView(Place player)
{
    for (Shown& shown : beings_) {
        const bool inView = InView(shown.being.x, shown.being.y, player);
        if (inView && !shown.sent)
            server_.Send(DressedMobile(shown.being, shown.worn));
        // Clearing the flag out of view sends nothing, but makes the being be drawn afresh,
        // clothes and all, when it returns.
        shown.sent = inView;
    }
    for (Lying& lying : things_) {
        const bool inView = InView(lying.thing.x, lying.thing.y, player);
        if (inView && !lying.sent)
            Show(lying);
        lying.sent = inView;
    }
}

void Town::Show(const Lying& lying)
{
    // The corpse goes before its contents and the contents before the list of what is worn, as the
    // later packets name serials from the earlier ones.
    server_.Send(GroundItem(lying.thing));
    if (lying.worn.empty())
        return;
    for (const WornPiece& piece : lying.worn)
        server_.Send(ContainerItem(piece, lying.thing.serial));
    server_.Send(CorpseClothes(lying.thing.serial, lying.worn));
}

void Town::Move(size_t wanderer)
{
    const Wander& wander = kWanderers[wanderer];
    const std::optional<size_t> index = ResidentNamed(wander.pName);
    if (!index)
        return;
    Shown& shown = beings_[*index];
    size_t& step = routeStep_[wanderer];
    Being& being = shown.being;
    // Beings out of view walk too, so their places are right when they are next drawn.
    being.direction = wander.route[step];
    const Place to = Step({being.x, being.y, being.z}, being.direction);
    // Only x and y are taken over; z stays as it was, so a route should keep to level ground.
    being.x = to.x;
    being.y = to.y;
    step = (step + 1) % wander.route.size();
    // The flag still tells of the last look round. A being that steps into view is not reported
    // here but drawn in full by the look that follows.
    if (shown.sent) // also the move out of view, so that the client lets it go
        server_.Send(MovedMobile(being));
}

} // namespace standin
