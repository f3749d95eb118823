// The sample town's population as the stand-in shows it to a player who arrives: people in their clothes, riders,
// animals, monsters, ghosts, a corpse and the loose items, and a few residents who walk to and fro.
#pragma once

#include "standin/server.h"
#include "standin/world.h"

#include <optional>
#include <vector>

namespace standin {

struct WornPiece {
    uint32_t serial = 0;
    uint16_t graphic = 0;
    uint8_t layer = 0;
    uint16_t hue = 0;
};

struct Being {
    uint32_t serial = 0;
    uint16_t body = 0;
    int x = 0;
    int y = 0;
    int z = 0;
    uint8_t direction = 0;
    uint16_t hue = 0;
    uint8_t notoriety = 0;
};

struct Thing {
    uint32_t serial = 0;
    uint16_t graphic = 0;
    uint16_t amount = 1;
    int x = 0;
    int y = 0;
    int z = 0;
    uint8_t direction = 0;
    uint16_t hue = 0;
};

// A mobile that has stepped or turned.
Make MovedMobile(const Being& being);
// A mobile with what it wears.
Make DressedMobile(const Being& being, const std::vector<WornPiece>& worn);
// An item on the ground, with the fields that it needs and no more.
Make GroundItem(const Thing& thing);
Make ContainerItem(const WornPiece& piece, uint32_t container);
// Which of the corpse's contents it wore where.
Make CorpseClothes(uint32_t corpse, const std::vector<WornPiece>& worn);

// Puts the town around the player, as far as the player sees, and moves its wanderers on the stand-in's own clock:
// the same moves at the same times on every run. What comes into view as the player or a wanderer moves is sent
// then; what leaves it the client lets go of by itself.
class Town {
public:
    static constexpr uint32_t kFirstResident = 0x00000100;
    static constexpr uint32_t kFirstItem = 0x40000100;
    static constexpr uint32_t kMoveMilliseconds = 1000;
    static constexpr int kViewRange = 18; // tiles each way

    Town(Server& server, uint32_t player);

    // Everyone back where they start, the player as the looks say, and what the player sees from there sent.
    void Populate(Place player, const Looks& looks);

    // Each whole move time that has passed moves each wanderer once; then whatever the player has come near is sent.
    void Advance(uint32_t milliseconds, Place player);

    // Where the resident of that number of the town's list is now.
    const Being& resident(size_t index) const { return beings_[index].being; }
    size_t residentCount() const { return beings_.size(); }

    // What the player wears at the start.
    const std::vector<WornPiece>& playerWorn() const { return playerWorn_; }

    // A loose item that the player picks up leaves the town; a corpse stays.
    std::optional<Thing> Take(uint32_t serial);
    // A loose item of the town; none for a corpse.
    std::optional<Thing> Find(uint32_t serial) const;

private:
    struct Shown {
        Being being;
        std::vector<WornPiece> worn;
        bool sent = false;
    };
    struct Lying {
        Thing thing;
        std::vector<WornPiece> worn; // of a corpse
        bool sent = false;
    };

    void Move(size_t wanderer);
    void ShowWhatIsInView(Place player);
    void Show(const Lying& lying);

    Server& server_;
    uint32_t player_;
    std::vector<WornPiece> playerWorn_;
    std::vector<Shown> beings_;
    std::vector<Lying> things_;
    std::vector<size_t> routeStep_;
    uint32_t sinceMove_ = 0;
};

} // namespace standin
