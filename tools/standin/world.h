// The stand-in's side of the world: the packets that put the player, items and mobiles into the client's view, and a
// walker that answers the client's steps as a server would.
#pragma once

#include "sampledata/content/town_population.h"
#include "standin/server.h"

#include <functional>
#include <ostream>

namespace standin {

struct Place {
    int x = 0;
    int y = 0;
    int z = 0;

    bool operator==(const Place&) const = default;
};

// As "x,y,z".
std::ostream& operator<<(std::ostream& out, Place place);

// Directions count clockwise from north, 0 to 7.
Place Step(Place from, int direction);

// How the player looks on entering the town: the sample character's looks unless the character was made here.
struct Looks {
    uint16_t body = sample::town::body::Man;
    uint16_t skin = sample::town::hue::Fair;
    std::array<sample::town::Worn, sample::town::kMostWorn> worn = sample::town::kPlayerClothes;
};

Make PlayerUpdate(uint32_t serial, uint16_t body, Place at, uint8_t direction, uint16_t hue = 0);
Make WorldItem(uint32_t serial, uint16_t graphic, Place at);
Make DrawMobile(uint32_t serial, uint16_t body, Place at, uint8_t direction, uint8_t notoriety, uint8_t flags = 0);
Make UpdateMobile(uint32_t serial, uint16_t body, Place at, uint8_t direction, uint8_t notoriety);
Make MoveAck(uint8_t sequence, uint8_t notoriety);
Make MoveReject(uint8_t sequence, Place at, uint8_t direction);

// Takes over the walk request and the resynchronisation request of its server. Each step is acknowledged and taken,
// a step in a new direction only turns, and while rejecting, each step is refused and the player sent back to where
// the walker has it. A resynchronisation places the player there.
class Walker {
public:
    Walker(Server& server, uint32_t player, Place start, uint8_t facing);
    Walker(const Walker&) = delete;
    Walker& operator=(const Walker&) = delete;
    // Hands the two requests back to the server, which then only records them.
    ~Walker();

    void SetRejecting(bool rejecting) { rejecting_ = rejecting; }

    // The height that the player stands at on a tile, for a host that knows its land and what stands on it. Without
    // it the player keeps the start's height, which is right only where the ground is flat.
    void SetHeights(std::function<int(Place)> heightAt) { heightAt_ = std::move(heightAt); }

    // The body that the player update gives the player: a man's until the host says otherwise.
    void SetBody(uint16_t body) { body_ = body; }

    // Its hue likewise: 0, the body's own colours, until the host says otherwise.
    void SetHue(uint16_t hue) { hue_ = hue; }

    // Told of each step that is acknowledged, with its sequence number and where the player then stands.
    void OnAcknowledged(std::function<void(uint8_t sequence, Place at)> told) { acknowledged_ = std::move(told); }

    // Tells the client where the player is.
    void PlacePlayer();

    Place place() const { return place_; }
    uint8_t facing() const { return facing_; }

private:
    void Walk(const Received& request);

    Server& server_;
    uint32_t player_;
    Place place_;
    uint8_t facing_;
    uint16_t body_;
    uint16_t hue_ = 0;
    bool rejecting_ = false;
    std::function<int(Place)> heightAt_;
    std::function<void(uint8_t, Place)> acknowledged_;
};

} // namespace standin
