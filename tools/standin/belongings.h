// The player's belongings as the stand-in keeps them: the backpack and what is in it, opened by a double click, and
// every move of an item answered as a server would. An item is picked up, then dropped on the ground, into a
// container, onto a pile or onto the player, or worn; a move that cannot be made is refused, and the client puts the
// item back.
#pragma once

#include "standin/server.h"
#include "standin/town.h"

#include <functional>
#include <map>
#include <optional>
#include <vector>

namespace standin {

class Belongings {
public:
    static constexpr uint32_t kFirstBelonging = 0x40001000;

    Belongings(Server& server, Town& town, uint32_t player);
    Belongings(const Belongings&) = delete;
    Belongings& operator=(const Belongings&) = delete;

    // The backpack that the town gives the player, filled anew.
    void Arrive();

    struct Item {
        uint32_t serial = 0;
        uint16_t graphic = 0;
        uint16_t amount = 1;
        uint16_t hue = 0;
        uint32_t container = 0; // 0 on the ground
        Place at;
    };

    // Null for what the stand-in does not know.
    const Item* Find(uint32_t serial) const;
    uint32_t backpack() const { return backpack_; }

    // What comes in from elsewhere in the town, shown to the client where it lies.
    void Add(const Item& item);
    // An item and what lies in it leave the belongings, with no word to the client.
    void Remove(uint32_t serial);
    // In the order they were put there.
    std::vector<Item> Inside(uint32_t container) const;
    uint32_t NewSerial() { return nextSerial_++; }

    // A held item dropped onto a mobile is offered here; false refuses the drop.
    void OnGiveToMobile(std::function<bool(const Item&, uint32_t mobile)> give) { give_ = std::move(give); }

private:
    void Open(uint32_t serial);
    void PickUp(const Received& request);
    void Drop(const Received& request);
    void Wear(const Received& request);
    void Show(const Item& item);
    void Refuse(uint8_t reason);

    Server& server_;
    Town& town_;
    uint32_t player_;
    uint32_t backpack_ = 0;
    uint32_t nextSerial_ = kFirstBelonging;
    std::map<uint32_t, Item> items_; // the backpack among them
    std::optional<Item> held_;
    std::function<bool(const Item&, uint32_t)> give_;
};

} // namespace standin
