#include "fuzz/fuzz_town.h"

#include "app/core/exit_list.h"
#include "app/game_state.h"
#include "net/dispatch.h"
#include "net/packet.h"
#include "shared/base/gumps_manager.h"
#include "shared/base/multcli.h"
#include "standin/host.h"
#include "standin/server.h"
#include "support/sandbox.h"
#include "support/scenario.h"
#include "support/town_login.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sanitizer/lsan_interface.h>

namespace fuzz {

namespace {

constexpr int kPacketsPerPass = 4;
constexpr uint32_t kPassTime = 25;
constexpr uint32_t kFrameTime = 100; // long enough that the pass draws

// Made once and never taken down: the client's thread waits inside it until the process ends.
struct Town {
    Sandbox sandbox;
    std::optional<standin::Server> server;
    std::optional<standin::Host> host;
    std::optional<Scenario> client;
    std::vector<Seed> arrival;
    Seed enterWorld;
};

std::string gSandboxRoot;
// The town moves the working folder, and the corpus may be named relative to where the target was started.
const std::filesystem::path gStartFolder = std::filesystem::current_path();

void RemoveSandbox()
{
    std::error_code ignored;
    std::filesystem::remove_all(gSandboxRoot, ignored);
}

// The spoken words that the stand-in answers with something to show.
constexpr std::u16string_view kTownWords[] = {u"target", u"ground", u"house", u"menu",  u"pictures", u"notice",
                                              u"name",   u"number", u"radar", u"quest", u"tip",      u"news"};
constexpr uint8_t kEnterKey = 13;

void Clear(Town& town)
{
    CancelTargetCursor();
    CGumpManager::ResetGumps();
    RoutePacket(Packet(town.enterWorld));
    town.server->Forget();
}

Town& LogIn()
{
    auto* pTown = new Town;
    Town& town = *pTown;
    gSandboxRoot = town.sandbox.root();
    std::atexit(RemoveSandbox);
    town.sandbox.UseSampleData();
    WriteFile("zo.cfg", ReadFile("zo.cfg") + "ClientFirstLaunch=no\n");
    town.server.emplace(town.sandbox.installFolder());
    town.server->OnSend([&town](standin::DataView packet) { town.arrival.emplace_back(packet.begin(), packet.end()); });
    town.host.emplace(*town.server);
    town.client.emplace();
    town.client->OnEveryPass([&town] { town.server->Poll(); });
    LogInToTown(*town.client);
    // The town's people and the weather come as its clock goes on; after that it stands still.
    town.host->Advance(1'000);
    town.client->Run(200);
    if (!gInGame) {
        std::fputs("The fuzz town: the client did not get into the town.\n", stderr);
        std::abort();
    }
    for (const Seed& packet : town.arrival) {
        if (!packet.empty() && PacketId{packet[0]} == PacketId::LoginConfirm)
            town.enterWorld = packet;
    }
    if (town.enterWorld.empty())
        std::abort();
    // What the town sends when it is asked for its windows, cursors and menus.
    for (const std::u16string_view word : kTownWords) {
        town.client->Type(word);
        town.client->Press(kEnterKey);
        town.client->Run(200);
        Clear(town);
    }
    town.server->OnSend(nullptr);
    return town;
}

Town& TheTown()
{
    static Town& town = LogIn();
    return town;
}

// The whole packet at the front of the stream, or nothing.
std::optional<Packet> FrontPacket(Bytes stream)
{
    if (stream.empty() || stream[0] >= gPacketLengthTable.size())
        return std::nullopt;
    const PacketLengthEntry entry = gPacketLengthTable[stream[0]];
    size_t length = entry.length;
    if (entry.variable()) {
        if (stream.size() < kVariableHeaderSize)
            return std::nullopt;
        length = size_t{stream[1]} << 8 | stream[2];
        if (length < kVariableHeaderSize)
            return std::nullopt;
    }
    if (length == 0 || length > stream.size())
        return std::nullopt;
    return Packet(stream.first(length));
}

// A relay would connect elsewhere, and a login error that finds no character screen to go back to ends the program,
// as it should.
bool LeftOut(PacketId id)
{
    return id == PacketId::RelayToServer || id == PacketId::LoginError;
}

struct FatalReport {};

void ThrowFatalReport()
{
    throw FatalReport{};
}

} // namespace

Scenario& TownClient()
{
    return *TheTown().client;
}

const std::vector<Seed>& ArrivalPackets()
{
    return TheTown().arrival;
}

void PlayPackets(Bytes stream)
{
    Scenario& client = TownClient();
    int routed = 0;
    while (const std::optional<Packet> packet = FrontPacket(stream)) {
        stream = stream.subspan(packet->length());
        if (LeftOut(packet->id()))
            continue;
        RoutePacket(*packet);
        if (++routed % kPacketsPerPass == 0)
            client.Pass(kPassTime);
    }
    client.Pass(kFrameTime);
    if (client.ended()) {
        std::fputs("The fuzz town: the client ended.\n", stderr);
        std::abort();
    }
}

void ResetTown()
{
    Clear(TheTown());
}

bool SurvivesFatalReport(void (*code)(Bytes), Bytes input)
{
    static const bool kRegistered = (AtExit(ThrowFatalReport), true);
    (void)kRegistered;
    // The client is built without exceptions, so its frames between the report and here free nothing: what they held
    // is lost on purpose, and must not count as a leak.
    __lsan_disable();
    bool survived = true;
    try {
        code(input);
    } catch (const FatalReport&) {
        gTearingDown = false;
        AtExit(ThrowFatalReport); // the exit list drops a handler as it calls it
        survived = false;
    }
    __lsan_enable();
    return survived;
}

void PrepareCorpus(int* pArgc, char*** pArgv, std::string_view target, const std::vector<Seed>& seeds)
{
    namespace fs = std::filesystem;
    std::optional<fs::path> first;
    for (int index = 1; index < *pArgc; ++index) {
        const char* pArgument = (*pArgv)[index];
        const fs::path absolute = gStartFolder / pArgument;
        std::error_code error;
        if (pArgument[0] == '-' || !fs::exists(absolute, error))
            continue;
        if (absolute != pArgument)
            (*pArgv)[index] = strdup(absolute.c_str()); // the arguments live as long as the process
        if (!first && fs::is_directory(absolute, error))
            first = absolute;
    }
    std::error_code error;
    if (!first || !fs::is_empty(*first, error))
        return;
    for (size_t index = 0; index < seeds.size(); ++index) {
        std::ofstream file(*first / (std::string(target) + "-" + std::to_string(index)), std::ios::binary);
        file.write(reinterpret_cast<const char*>(seeds[index].data()),
                   static_cast<std::streamsize>(seeds[index].size()));
    }
}

} // namespace fuzz
