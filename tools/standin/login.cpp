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
        packet.u8(static_cast<uint8_t>(shard.timeZone)).u32(shard.address);
    }
    return packet;
}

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
    socket_.SetBlocking(false);
}

void PingEcho::Poll()
{
    std::array<uint8_t, kDatagramSize> datagram{};
    platform::Endpoint sender;
    for (platform::Transfer got; !(got = socket_.ReceiveFrom(datagram, sender)).error;) {
        if (alter)
            alter(std::span(datagram).first(got.count));
        socket_.SendTo(sender, std::span(datagram).first(got.count));
        ++echoed_;
    }
}

} // namespace standin

#include "sampledata/content/town_population.h"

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

} // namespace

void ServeLogins(Server& server, std::function<void()> arrives)
{
    server.On(kAccountLogin, [&server](const Received&) {
        server.Send(ServerList(kLoginKey, {{.index = 0, .name = "Sample Town"}}));
    });
    server.On(kSelectServer, [&server](const Received&) { server.Relay(kRelayKey); });
    server.On(kGameServerLogin, [&server](const Received&) {
        server.Send(CharacterList({std::string(kCharacterName)}, {{"Sample Town", "The Market"}}));
    });
    const auto enter = [&server, arrives](const Received&) {
        server.Send(EnterWorld({.x = static_cast<uint16_t>(sample::town::kPlayerStart.x),
                                .y = static_cast<uint16_t>(sample::town::kPlayerStart.y),
                                .z = static_cast<int16_t>(sample::town::kPlayerStart.z),
                                .direction = static_cast<uint8_t>(sample::town::kPlayerDirection)}));
        if (arrives)
            arrives();
        server.Send(Make(kLoginComplete));
    };
    server.On(kPlayCharacter, enter);
    // A new character enters the town as a known one does.
    server.On(kCreateCharacter, enter);
}

} // namespace standin
