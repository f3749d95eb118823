/*
 * Keeps the player's items in one flat map by serial and answers the requests that open, lift,
 * drop and wear them. What lies in what is recorded solely by the container serial in each item,
 * so nesting needs no other structure. A move takes two requests: PickUp takes the item out of the
 * map or the town into the one held place, and Drop or Wear empties that place again. Arrive fills
 * the map from what the town has the player wearing, so it belongs after the town has dressed the
 * player.
 */
#include "standin/belongings.h"

#include "sampledata/content/containers.h"

#include <utility>
#include <vector>

namespace standin {
namespace {

constexpr uint8_t kDoubleClick = 0x06;
constexpr uint8_t kPickUp = 0x07;
constexpr uint8_t kDrop = 0x08;
constexpr uint8_t kWearRequest = 0x13;
constexpr uint8_t kOpenContainer = 0x24;
constexpr uint8_t kContainerItem = 0x25;
constexpr uint8_t kPickUpRefused = 0x27;
constexpr uint8_t kEquip = 0x2E;
constexpr uint8_t kContents = 0x3C;
constexpr uint8_t kTextCommand = 0x12;
constexpr uint8_t kOpenSpellbookCommand = 67;

constexpr uint32_t kSerialBits = 0x7FFFFFFF;
constexpr uint32_t kOnGround = 0xFFFFFFFF;
constexpr uint16_t kAnywhere = 0xFFFF;
constexpr Place kFirstFreeSpot{50, 70, 0};

enum Refusal : uint8_t { kCannotPickUp = 0, kAlreadyHolding = 4 };

struct Picture {
    uint16_t graphic;
    uint16_t art;
};
// The container window that each container graphic of the belongings opens.
constexpr Picture kPictures[] = {
    {sample::town::item::Backpack, sample::kBackpackArt},
    {sample::kPouchGraphic, 61},
    {sample::kCheckersGraphic, sample::kCheckersArt},
    {sample::kSpellbookGraphic, sample::kSpellbookWindow},
};

// Having a picture is what makes an item a container here: Open ignores an item without one, and
// Drop puts things only into an item that has one.
std::optional<uint16_t> PictureOf(uint16_t graphic)
{
    for (const Picture& picture : kPictures) {
        if (picture.graphic == graphic)
            return picture.art;
    }
    return std::nullopt;
}

// Writes the entry shared by the single-item packet and the contents list, so that both describe
// an item alike. The packet passed in is returned for chaining.
Make& AddEntry(Make& packet, const Belongings::Item& item)
{
    packet.u32(item.serial).u16(item.graphic).u8(0).u16(item.amount);
    return packet.u16(static_cast<uint32_t>(item.at.x))
        .u16(static_cast<uint32_t>(item.at.y))
        .u32(item.container)
        .u16(item.hue);
}

} // namespace

Belongings::Belongings(Server& server, Town& town, uint32_t player) : server_(server), town_(town), player_(player)
{
    // The top bit is cleared before the lookup, so a serial that carries it as a flag still finds
    // its item.
    server_.On(kDoubleClick, [this](const Received& request) { Open(request.u32(1) & kSerialBits); });
    // The player asks for their spellbook by a command as well as by a double click on it. The client need not have
    // seen the book yet, so it is shown in the backpack first.
    server_.AlsoOn(kTextCommand, [this](const Received& request) {
        if (request.u8(3) != kOpenSpellbookCommand)
            return;
        for (const auto& [serial, item] : items_) {
            if (item.graphic == sample::kSpellbookGraphic) {
                Show(item);
                Open(serial);
                return;
            }
        }
    });
    server_.On(kPickUp, [this](const Received& request) { PickUp(request); });
    server_.On(kDrop, [this](const Received& request) { Drop(request); });
    server_.On(kWearRequest, [this](const Received& request) { Wear(request); });
}

// Starts over: what was held is forgotten and serials begin again at the same number. Worn pieces
// go in first because the contents need the backpack's serial; without a backpack they are left
// out.
void Belongings::Arrive()
{
    items_.clear();
    held_.reset();
    nextSerial_ = kFirstBelonging;
    backpack_ = 0;
    for (const WornPiece& piece : town_.playerWorn()) {
        items_[piece.serial] = {
            .serial = piece.serial, .graphic = piece.graphic, .hue = piece.hue, .container = player_};
        if (piece.graphic == sample::town::item::Backpack)
            backpack_ = piece.serial;
    }
    if (backpack_ == 0)
        return;
    std::vector<uint32_t> serials;
    for (const sample::Belonging& belonging : sample::kBackpackContents) {
        const uint32_t serial = nextSerial_++;
        serials.push_back(serial);
        // A negative value puts the item straight into the backpack; otherwise it is the position
        // of an entry listed earlier. A value of 2 means the third entry, serial 0x40001002. A
        // container must therefore come before its contents, or the checked access throws.
        const uint32_t container = belonging.in < 0 ? backpack_ : serials.at(static_cast<size_t>(belonging.in));
        items_[serial] = {.serial = serial,
                          .graphic = static_cast<uint16_t>(belonging.graphic),
                          .amount = static_cast<uint16_t>(belonging.amount),
                          .hue = belonging.hue,
                          .container = container,
                          .at = {belonging.at.x, belonging.at.y, 0}};
    }
}

const Belongings::Item* Belongings::Find(uint32_t serial) const
{
    const auto found = items_.find(serial);
    return found != items_.end() ? &found->second : nullptr;
}

void Belongings::Add(const Item& item)
{
    items_[item.serial] = item;
    Show(item);
}

void Belongings::Remove(uint32_t serial)
{
    // Goes down through nested containers before erasing the item itself. Inside returns copies,
    // so erasing from the map does not disturb this loop.
    for (const Item& inside : Inside(serial))
        Remove(inside.serial);
    items_.erase(serial);
}

// Looks through the whole map but goes one level deep: the contents of a pouch in the backpack are
// not listed with the backpack's. The map yields them by rising serial.
std::vector<Belongings::Item> Belongings::Inside(uint32_t container) const
{
    std::vector<Item> inside;
    for (const auto& [serial, item] : items_) {
        if (item.container == container)
            inside.push_back(item);
    }
    return inside;
}

// The contents go in the order they were put in, so that the newest is listed last and drawn at the back.
void Belongings::Open(uint32_t serial)
{
    const Item* pContainer = Find(serial);
    const std::optional<uint16_t> art = pContainer ? PictureOf(pContainer->graphic) : std::nullopt;
    if (!art)
        return;
    // The window is sent ahead of its contents. An empty container still gets a contents packet,
    // with a count of zero.
    server_.Send(Make(kOpenContainer).u32(serial).u16(*art));
    const std::vector<Item> inside = Inside(serial);
    Make contents(kContents);
    contents.u16(static_cast<uint32_t>(inside.size()));
    for (const Item& item : inside)
        AddEntry(contents, item);
    server_.Send(contents);
}

void Belongings::PickUp(const Received& request)
{
    const uint32_t serial = request.u32(1);
    const uint16_t wanted = request.u16(5);
    if (held_)
        return Refuse(kAlreadyHolding);
    // The backpack is not lifted from the map. What lies in a lifted container stays in the map
    // under that container's serial, so it is there again when the container is put down.
    if (const Item* pItem = Find(serial); pItem && serial != backpack_) {
        // The copy must come before the erase, which leaves the found pointer dangling.
        held_ = *pItem;
        items_.erase(serial);
    } else if (const std::optional<Thing> thing = town_.Take(serial)) {
        held_ = Item{.serial = serial,
                     .graphic = thing->graphic,
                     .amount = thing->amount,
                     .hue = thing->hue,
                     .at = {thing->x, thing->y, thing->z}};
    } else {
        return Refuse(kCannotPickUp);
    }
    // What is left of a stack stays where it was, as an item of its own.
    if (wanted != 0 && wanted < held_->amount) {
        // Lifting 30 of 100 leaves 70 under a new serial in the old place. The held part keeps the
        // old serial, since that is what Drop and Wear compare with their requests. A wanted
        // amount of 0, or one not below the stack's, takes everything.
        Item rest = *held_;
        rest.serial = nextSerial_++;
        rest.amount = static_cast<uint16_t>(held_->amount - wanted);
        held_->amount = wanted;
        items_[rest.serial] = rest;
        Show(rest);
    }
}

void Belongings::Drop(const Received& request)
{
    // A request about something other than the held item is ignored, and the hand stays full.
    if (!held_ || held_->serial != request.u32(1))
        return;
    // The hand is emptied before the target is judged, so a refused drop too leaves it free for
    // the next lift.
    Item item = *std::exchange(held_, std::nullopt);
    const Place at{request.u16(5), request.u16(7), static_cast<int8_t>(request.u8(9))};
    uint32_t into = request.u32(10);
    // Dropping onto the player means into the backpack.
    if (into == player_)
        into = backpack_;
    const Item* pTarget = Find(into);
    if (into == kOnGround) {
        item.container = 0;
        item.at = at;
    } else if (pTarget && PictureOf(pTarget->graphic)) {
        item.container = into;
        // A horizontal position of 0xFFFF leaves the spot open, and the item goes to 50, 70. In a
        // container the height is zero.
        item.at = at.x == kAnywhere ? kFirstFreeSpot : Place{at.x, at.y, 0};
    } else if (pTarget && pTarget->graphic == item.graphic && pTarget->hue == item.hue) {
        // The target is no container but matches in graphic and hue, so the amounts join: 30
        // dropped on 70 makes 100. The pile's serial lives on, and the dropped one is not stored
        // again.
        Item& pile = items_[into];
        pile.amount = static_cast<uint16_t>(pile.amount + item.amount);
        return Show(pile);
    } else if (!pTarget && give_ && give_(item, into)) {
        // The receiver accepted the item, so it does not return to the map. The offer is made only
        // for a target not among the belongings.
        return;
    } else {
        items_[item.serial] = item; // where the client puts it back
        return Refuse(kCannotPickUp);
    }
    items_[item.serial] = item;
    Show(item);
}

void Belongings::Wear(const Received& request)
{
    if (!held_ || held_->serial != request.u32(1))
        return;
    const Item item = *std::exchange(held_, std::nullopt);
    const uint8_t layer = request.u8(5);
    const uint32_t wearer = request.u32(6);
    // The item is built anew with the wearer as its container, which resets the amount to 1 and
    // clears the old position. The layer goes to the client but is not kept.
    items_[item.serial] = {.serial = item.serial, .graphic = item.graphic, .hue = item.hue, .container = wearer};
    server_.Send(Make(kEquip).u32(item.serial).u16(item.graphic).u8(0).u8(layer).u32(wearer).u16(item.hue));
}

// Chooses the packet by where the item lies: container 0 means the ground and needs the height as
// well, while another value names the container in the entry.
void Belongings::Show(const Item& item)
{
    if (item.container == 0) {
        server_.Send(GroundItem({.serial = item.serial,
                                 .graphic = item.graphic,
                                 .amount = item.amount,
                                 .x = item.at.x,
                                 .y = item.at.y,
                                 .z = item.at.z,
                                 .hue = item.hue}));
        return;
    }
    Make packet(kContainerItem);
    server_.Send(AddEntry(packet, item));
}

void Belongings::Refuse(uint8_t reason)
{
    server_.Send(Make(kPickUpRefused).u8(reason));
}

} // namespace standin
