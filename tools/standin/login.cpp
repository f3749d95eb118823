/*
 * Builds the login packets and answers the requests that lead a client from account login into the
 * world. ServeLogins wires the steps: account login gets the server list, the choice of a server a
 * relay, the game login the character list, and playing or creating a character ends in the same
 * enter step. The handlers share one character list, so a character made in one login can be
 * offered in the next. PingEcho and DeadLoginServer stand apart and use sockets of their own.
 */
#include "standin/login.h"

namespace standin {
namespace {

constexpr uint8_t kServerList = 0xA8;
constexpr uint8_t kCharacterList = 0xA9;
constexpr uint8_t kEnterWorld = 0x1B;
constexpr size_t kShardNameSize = 32;
constexpr size_t kNameSize = 30;
constexpr size_t kCitySize = 31;
constexpr size_t kCharacterSlots = 5;
constexpr size_t kDatagramSize = 40;
constexpr uint16_t kWorldEdge = 6144;
constexpr uint16_t kWorldDepth = 4096;

} // namespace

Make ServerList(uint8_t loginKey, const std::vector<ShardEntry>& shards)
{
    Make packet(kServerList);
    packet.u8(loginKey).u16(static_cast<uint32_t>(shards.size()));
    for (const ShardEntry& shard : shards) {
        packet.u16(shard.index).text(shard.name, kShardNameSize).u8(shard.percentFull);
        // The cast sends a negative time zone as its two's complement byte: -5 goes out as 251.
        packet.u8(static_cast<uint8_t>(shard.timeZone)).u32(shard.address);
    }
    return packet;
}

// The count byte comes from names.size() while the loop writes exactly five slots of 60 bytes, so
// names may hold at most five; ServeLogins keeps to that with the same kCharacterSlots.
Make CharacterList(const std::vector<std::string>& names,
                   const std::vector<std::pair<std::string, std::string>>& cities)
{
    Make packet(kCharacterList);
    packet.u8(static_cast<uint32_t>(names.size()));
    for (size_t slot = 0; slot < kCharacterSlots; ++slot)
        packet.text(slot < names.size() ? names[slot] : "", kNameSize).zeros(kNameSize);
    packet.u8(static_cast<uint32_t>(cities.size()));
    for (size_t i = 0; i < cities.size(); ++i)
        packet.u8(static_cast<uint32_t>(i)).text(cities[i].first, kCitySize).text(cities[i].second, kCitySize);
    return packet;
}

Make EnterWorld(const Arrival& arrival)
{
    Make packet(kEnterWorld);
    packet.u32(arrival.serial).u32(0).u16(arrival.body).u16(arrival.x).u16(arrival.y);
    packet.u16(static_cast<uint16_t>(arrival.z)).u8(arrival.direction).u8(0).u32(0xFFFFFFFF);
    packet.u16(0).u16(0).u16(kWorldEdge).u16(kWorldDepth);
    return packet;
}

// The port is read back from the bound socket, not chosen here. The socket never listens, and the
// text is built before the socket goes out of scope.
std::string DeadLoginServer()
{
    platform::Socket socket;
    socket.Open(platform::Socket::Kind::Tcp);
    socket.Bind({.address = platform::kLoopbackAddress});
    return "127.0.0.1," + std::to_string(socket.localEndpoint().port);
}

PingEcho::PingEcho()
{
    socket_.Open(platform::Socket::Kind::Udp);
    socket_.Bind({.address = platform::kLoopbackAddress});
    // Poll reads until a receive fails; on a blocking socket it would hang once the last waiting
    // datagram was read.
    socket_.SetBlocking(false);
}

void PingEcho::Poll()
{
    std::array<uint8_t, kDatagramSize> datagram{};
    platform::Endpoint sender;
    // Any receive error ends the loop, an empty queue included. Only the bytes received go back,
    // and alter works on the buffer itself: it can change their values but not their number.
    for (platform::Transfer got; !(got = socket_.ReceiveFrom(datagram, sender)).error;) {
        if (alter)
            alter(std::span(datagram).first(got.count));
        socket_.SendTo(sender, std::span(datagram).first(got.count));
        ++echoed_;
    }
}

} // namespace standin

#include "sampledata/content/town_population.h"

#include <algorithm>
#include <memory>

namespace standin {
namespace {

constexpr uint8_t kAccountLogin = 0x80;
constexpr uint8_t kSelectServer = 0xA0;
constexpr uint8_t kGameServerLogin = 0x91;
constexpr uint8_t kPlayCharacter = 0x5D;
constexpr uint8_t kCreateCharacter = 0x00;
constexpr uint8_t kLoginComplete = 0x55;
constexpr uint8_t kLoginKey = 1;
constexpr uint32_t kRelayKey = 0x5A4F0001;
constexpr size_t kPlayNameAt = 5;
constexpr size_t kCreateNameAt = 10;

// Where the fields of the character-creation request lie.
constexpr size_t kFemaleAt = 70;
constexpr size_t kSkinAt = 80;
constexpr size_t kHairAt = 82;
constexpr size_t kHairHueAt = 84;
constexpr size_t kBeardAt = 86;
constexpr size_t kBeardHueAt = 88;
constexpr size_t kShirtHueAt = 100;
constexpr size_t kPantsHueAt = 102;

// The styles of the creation screen that hang below the ears.
constexpr uint16_t kLongHairStyles[] = {8252, 8253, 8261, 8265};

struct Character {
    std::string name;
    Looks looks;
};

} // namespace

Looks LooksOfNewCharacter(const Received& request)
{
    namespace town = sample::town;
    const bool female = request.u8(kFemaleAt) != 0;
    Looks looks{.body = female ? uint16_t{town::body::Woman} : uint16_t{town::body::Man},
                .skin = request.u16(kSkinAt),
                .worn = {}};
    size_t count = 0;
    // Places fill from the front without gaps. A man with hair and a beard takes six, the most
    // this function uses, so worn must have room for six; a woman takes five at most.
    const auto wear = [&](int graphic, int layer, uint16_t hue) { looks.worn[count++] = {graphic, layer, hue}; };
    wear(town::item::Shirt, town::slot::Shirt, request.u16(kShirtHueAt));
    if (female)
        wear(town::item::Skirt, town::slot::Skirt, request.u16(kPantsHueAt));
    else
        wear(town::item::Trousers, town::slot::Trousers, request.u16(kPantsHueAt));
    wear(town::item::Shoes, town::slot::Shoes, 0);
    if (const uint16_t hair = request.u16(kHairAt); hair != 0) {
        // Style 8253 is in the table and gives long hair; any other style outside it gives short
        // hair, and 0 leaves the head bare.
        const bool isLong =
            std::find(std::begin(kLongHairStyles), std::end(kLongHairStyles), hair) != std::end(kLongHairStyles);
        wear(isLong ? town::item::LongHair : town::item::ShortHair, town::slot::Hair, request.u16(kHairHueAt));
    }
    if (request.u16(kBeardAt) != 0 && !female)
        wear(town::item::Beard, town::slot::FacialHair, request.u16(kBeardHueAt));
    wear(town::item::Backpack, town::slot::Backpack, 0);
    return looks;
}

// The handlers keep a reference to server and a copy of arrives, so whatever arrives refers to
// must last as long as they can run.
void ServeLogins(Server& server, std::function<void(const std::string& name, const Looks& looks)> arrives)
{
    // The characters of this run, kept apart from the handlers since the server may copy those.
    auto pCharacters = std::make_shared<std::vector<Character>>(1, Character{.name = std::string(kCharacterName)});
    server.On(kAccountLogin, [&server](const Received&) {
        server.Send(ServerList(kLoginKey, {{.index = 0, .name = "Sample Town"}}));
    });
    server.On(kSelectServer, [&server](const Received&) { server.Relay(kRelayKey); });
    server.On(kGameServerLogin, [&server, pCharacters](const Received&) {
        std::vector<std::string> names;
        for (const Character& character : *pCharacters)
            names.push_back(character.name);
        server.Send(CharacterList(names, {{"Sample Town", "The Market"}}));
    });
    // Playing and creating both end here. Serial and body keep the defaults of Arrival; the
    // character's own body and clothes go only to arrives, in looks, and a null arrives is
    // skipped.
    const auto enter = [&server, arrives](const Character& character) {
        server.Send(EnterWorld({.x = static_cast<uint16_t>(sample::town::kPlayerStart.x),
                                .y = static_cast<uint16_t>(sample::town::kPlayerStart.y),
                                .z = static_cast<int16_t>(sample::town::kPlayerStart.z),
                                .direction = static_cast<uint8_t>(sample::town::kPlayerDirection)}));
        if (arrives)
            arrives(character.name, character.looks);
        server.Send(Make(kLoginComplete));
    };
    const auto named = [pCharacters](const std::string& name) {
        return std::find_if(pCharacters->begin(), pCharacters->end(),
                            [&](const Character& character) { return character.name == name; });
    };
    server.On(kPlayCharacter, [enter, named, pCharacters](const Received& request) {
        const std::string name = request.text(kPlayNameAt, kNameSize);
        const auto known = named(name);
        // A name that is not in the list enters all the same, with default looks.
        enter(known != pCharacters->end() ? *known : Character{.name = name});
    });
    // A new character enters the town as it was made, and is listed, looks and all, at the next login.
    server.On(kCreateCharacter, [enter, named, pCharacters](const Received& request) {
        const Character made{.name = request.text(kCreateNameAt, kNameSize), .looks = LooksOfNewCharacter(request)};
        // The list takes a character only while it has a free slot and no entry of that name. It
        // starts with one, so four more fit; a further one, or a second of the same name, still
        // enters but leaves the list as it was.
        if (pCharacters->size() < kCharacterSlots && named(made.name) == pCharacters->end())
            pCharacters->push_back(made);
        enter(made);
    });
}

} // namespace standin
