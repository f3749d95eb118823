/*
 * Joins the parts of the town to one server and gives them their time. The constructor registers
 * the answers that need no login; Arrive then sets up the player's walker and brings each part to
 * its starting state, and Advance passes time on to them. walker_ marks whether a player is in the
 * town: it is empty until a login and again once the connection count has changed, so the
 * callbacks given to other parts check it before use.
 */
#include "standin/host.h"

#include "sampledata/content/town_population.h"
#include "standin/help_queue.h"
#include "standin/login.h"
#include "standin/maps_tips.h"
#include "standin/profiles.h"
#include "standin/requests.h"
#include "standin/skills.h"
#include "standin/speech_echo.h"

namespace standin {
namespace {

constexpr uint8_t kDisconnectNotice = 0x01;
constexpr uint8_t kKeepAlive = 0x73;
constexpr uint32_t kPlayer = Arrival{}.serial;
constexpr uint8_t kGeneralCommand = 0xBF;
constexpr uint16_t kWalkKeysSubCommand = 1;
constexpr uint16_t kWalkKeySubCommand = 2;
constexpr uint16_t kMapSubCommand = 8;
constexpr uint8_t kWalkRequest = 0x02;
constexpr int kWalkKeySlots = 5;
constexpr uint32_t kFirstWalkKey = 0x5A5A0001;
constexpr const char* kInviter = "Rider Caddoc";

// The people of the town, who trade and join parties; animals, monsters and ghosts do neither.
std::optional<std::string> PersonNamed(uint32_t serial)
{
    namespace town = sample::town;
    // A serial below the first resident wraps round to a large index here; the check that follows
    // turns it away before the index is used.
    const uint32_t index = serial - Town::kFirstResident;
    if (serial < Town::kFirstResident || index >= std::size(town::kResidents))
        return std::nullopt;
    const town::Resident& resident = town::kResidents[index];
    if (resident.body != town::body::Man && resident.body != town::body::Woman)
        return std::nullopt;
    return resident.pName;
}

// Residents' serials follow the order of their table, so the fourth entry is kFirstResident + 3.
// The result is 0 when nobody has the name.
uint32_t SerialOfPerson(const char* pName)
{
    for (uint32_t index = 0; index < std::size(sample::town::kResidents); ++index) {
        if (std::string_view(sample::town::kResidents[index].pName) == pName)
            return Town::kFirstResident + index;
    }
    return 0;
}

} // namespace

// The arena asks for the walker each time through a callback, because the walker is built anew on
// each login and a kept pointer would go stale; it gets null while there is none.
Host::Host(Server& server, std::ostream* pLog)
    : server_(server), pLog_(pLog), town_(server, kPlayer), belongings_(server, town_, kPlayer),
      arena_(server, kPlayer, [this] { return walker_ ? &*walker_ : nullptr; }), sky_(server), conference_(server),
      market_(server), library_(server, town_, belongings_), trade_(server, belongings_, kPlayer, PersonNamed),
      party_(server, kPlayer, SerialOfPerson(kInviter), PersonNamed)
{
    server_.On(kDisconnectNotice, [this](const Received&) { server_.HangUp(); });
    server_.On(kKeepAlive, [this](const Received& packet) { server_.Send(packet.bytes); });
    ServeLogins(server_, [this](const std::string& name, const Looks& looks) { Arrive(name, looks); });
    ServeProfiles(server_);
    ServeSkills(server_);
    // The name is read when it is asked for, since these handlers are set up before any login and
    // playerName_ changes with each one.
    const auto name = [this] { return playerName_; };
    EchoSpeech(server_, {.serial = kPlayer, .body = Arrival{}.body, .name = name});
    ServeRequests(server_);
    AnswerHelpRequests(
        server_, {.serial = kPlayer, .name = name, .where = [this] { return walker_ ? walker_->place() : Place{}; }});
    market_.Serve();
    // Things in the town are looked up before the belongings, and a serial found in neither has no
    // graphic.
    ServeMapsAndTips(server_, {.graphicOf = [this](uint32_t serial) -> std::optional<uint16_t> {
                         if (const std::optional<Thing> thing = town_.Find(serial))
                             return thing->graphic;
                         if (const Belongings::Item* pItem = belongings_.Find(serial))
                             return pItem->graphic;
                         return std::nullopt;
                     }});
}

// Each login starts from the market, with the town as it was at the start; the town calls the player by the name of
// the character that logged in.
void Host::Arrive(const std::string& name, const Looks& looks)
{
    playerName_ = name;
    const sample::town::Spot3 start = sample::town::kPlayerStart;
    walker_.reset();
    walker_.emplace(server_, kPlayer, Place{start.x, start.y, start.z},
                    static_cast<uint8_t>(sample::town::kPlayerDirection));
    // Body and hue are set before PlacePlayer, so that the player is placed with the looks of this
    // login.
    walker_->SetBody(looks.body);
    walker_->SetHue(looks.skin);
    walker_->PlacePlayer(); // at once after the entry, which tells no skin
    town_.Populate(walker_->place(), looks);
    belongings_.Arrive();
    market_.Arrive(name);
    library_.Arrive();
    // The arena is given what the player wears from the town, so Populate must have run for this
    // login first.
    arena_.Arrive(walker_->place(), name, looks, town_.playerWorn());
    sky_.Begin();
    conference_.Offer();
    server_.Send(Make(kGeneralCommand).u16(kMapSubCommand).u8(0));
    // Five walk keys at the start, and another for each step that takes one.
    nextWalkKey_ = kFirstWalkKey;
    Make keys(kGeneralCommand);
    keys.u16(kWalkKeysSubCommand);
    // The client starts with 0x5A5A0001 to 0x5A5A0005, and the first walk request brings
    // 0x5A5A0006.
    for (int slot = 0; slot < kWalkKeySlots; ++slot)
        keys.u32(nextWalkKey_++);
    server_.Send(keys);
    server_.AlsoOn(kWalkRequest, [this](const Received&) {
        server_.Send(Make(kGeneralCommand).u16(kWalkKeySubCommand).u32(nextWalkKey_++));
    });
    trade_.Arrive();
    party_.Arrive();
    if (crowd_)
        crowd_->Arrive(walker_->place());
    // Advance compares this with the current count to tell whether the player's connection is
    // still the latest.
    arrivedOn_ = server_.connectionCount();
    // Only logging may follow here: anything added below would be left out when there is no log.
    if (!pLog_)
        return;
    *pLog_ << "zo-standin: a player entered the town at " << walker_->place() << std::endl;
    // The callback keeps a bare pointer to the stream, so the stream must outlast the walker.
    walker_->OnAcknowledged([log = pLog_](uint8_t sequence, Place at) {
        *log << "zo-standin: step " << int{sequence} << " acknowledged: " << at << std::endl;
    });
}

// Replaces any earlier crowd. The new one has no people until the next Arrive, so this belongs
// before the login.
void Host::BeBusy(uint32_t seed)
{
    crowd_.emplace(server_, seed);
}

void Host::Advance(uint32_t milliseconds)
{
    // Without this, time would go on sending the town to a newer connection whose player has not
    // entered yet.
    if (walker_ && server_.connectionCount() != arrivedOn_)
        walker_.reset();
    // Time stands still for every part while nobody is in the town; it is not made up later.
    if (!walker_)
        return;
    arena_.Advance(milliseconds);
    conference_.Advance(milliseconds);
    town_.Advance(milliseconds, walker_->place());
    trade_.Advance(milliseconds);
    sky_.Advance(milliseconds);
    if (crowd_)
        crowd_->Advance(milliseconds, walker_->place());
}

} // namespace standin
