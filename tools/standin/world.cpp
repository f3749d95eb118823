/*
 * Builds the packets that place the player, items and mobiles, and keeps the walker's idea of
 * where the player stands. The walker's handlers change that place and facing only when a step is
 * accepted, and every reply about position is made from them.
 */
#include "standin/world.h"

namespace standin {
namespace {

constexpr uint8_t kWalkRequest = 0x02;
constexpr uint8_t kPlayerUpdate = 0x20;
constexpr uint8_t kMoveReject = 0x21;
constexpr uint8_t kMoveAck = 0x22; // also the client's resynchronisation request
constexpr uint8_t kWorldItem = 0x1A;
constexpr uint8_t kUpdateMobile = 0x77;
constexpr uint8_t kDrawMobile = 0x78;

constexpr uint8_t kDirectionMask = 0x07;
constexpr uint8_t kInnocent = 1;
constexpr uint16_t kMale = 400;

// Indexed by direction, with y growing southwards: 0 is north (0, -1) and 3 is south-east (1, 1).
constexpr int kDeltaX[] = {0, 1, 1, 1, 0, -1, -1, -1};
constexpr int kDeltaY[] = {-1, -1, 0, 1, 1, 1, 0, -1};

Make& AddPlace(Make& packet, Place at)
{
    return packet.u16(at.x).u16(at.y);
}

} // namespace

Place Step(Place from, int direction)
{
    // The mask keeps the index within the tables whatever higher bits are set, so 0x83 steps as 3.
    // The height is carried over unchanged.
    return {from.x + kDeltaX[direction & kDirectionMask], from.y + kDeltaY[direction & kDirectionMask], from.z};
}

Make PlayerUpdate(uint32_t serial, uint16_t body, Place at, uint8_t direction, uint16_t hue)
{
    Make packet(kPlayerUpdate);
    packet.u32(serial).u16(body).u8(0).u16(hue).u8(0);
    // Direction comes before height here and in MoveReject, while the two mobile packets put
    // height first.
    return AddPlace(packet, at).u16(0).u8(direction).u8(at.z);
}

Make WorldItem(uint32_t serial, uint16_t graphic, Place at)
{
    Make packet(kWorldItem);
    packet.u32(serial).u16(graphic);
    return AddPlace(packet, at).u8(at.z);
}

Make DrawMobile(uint32_t serial, uint16_t body, Place at, uint8_t direction, uint8_t notoriety, uint8_t flags)
{
    Make packet(kDrawMobile);
    packet.u32(serial).u16(body);
    return AddPlace(packet, at).u8(at.z).u8(direction).u16(0).u8(flags).u8(notoriety).u32(0);
}

Make UpdateMobile(uint32_t serial, uint16_t body, Place at, uint8_t direction, uint8_t notoriety)
{
    Make packet(kUpdateMobile);
    packet.u32(serial).u16(body);
    return AddPlace(packet, at).u8(at.z).u8(direction).u16(0).u8(0).u8(notoriety);
}

std::ostream& operator<<(std::ostream& out, Place place)
{
    return out << place.x << ',' << place.y << ',' << place.z;
}

Make MoveAck(uint8_t sequence, uint8_t notoriety)
{
    Make packet(kMoveAck);
    packet.u8(sequence).u8(notoriety);
    return packet;
}

Make MoveReject(uint8_t sequence, Place at, uint8_t direction)
{
    Make packet(kMoveReject);
    packet.u8(sequence);
    return AddPlace(packet, at).u8(direction).u8(at.z);
}

Walker::Walker(Server& server, uint32_t player, Place start, uint8_t facing)
    : server_(server), player_(player), place_(start), facing_(facing), body_(kMale)
{
    server_.On(kWalkRequest, [this](const Received& request) { Walk(request); });
    server_.On(kMoveAck, [this](const Received&) { PlacePlayer(); });
}

Walker::~Walker()
{
    // The handlers hold this walker's address, so they must be gone before it is.
    server_.On(kWalkRequest, {});
    server_.On(kMoveAck, {});
}

void Walker::PlacePlayer()
{
    server_.Send(PlayerUpdate(player_, body_, place_, facing_, hue_));
}

void Walker::Walk(const Received& request)
{
    const uint8_t sequence = request.u8(2);
    // Place and facing stay as they were, so the refusal carries the last accepted position.
    if (rejecting_) {
        server_.Send(MoveReject(sequence, place_, facing_));
        return;
    }
    const uint8_t direction = request.u8(1) & kDirectionMask;
    // Facing north at 10,10, a request for 2 only turns the player east; a second one moves to
    // 11,10.
    if (direction == facing_) {
        place_ = Step(place_, direction);
        // Asked with the new tile but still the old height, which lets the host choose between
        // levels.
        if (heightAt_)
            place_.z = heightAt_(place_);
    }
    facing_ = direction;
    server_.Send(MoveAck(sequence, kInnocent));
    // Told of turns too, with the place unchanged, and only after the acknowledgement has been
    // sent.
    if (acknowledged_)
        acknowledged_(sequence, place_);
}

} // namespace standin
