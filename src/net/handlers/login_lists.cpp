// The lists on the way into the world: the game servers of a login server, and the characters of a game server.

#include "net/login_lists.h"
#include "app/character_folder.h"
#include "app/hardware_profile.h"
#include "net/client_sock.h"
#include "net/handlers/login.h"
#include "net/handlers/login_boxes.h"
#include "shared/base/config.h"
#include "shared/base/config_keys.h"
#include "shared/base/multcli.h"
#include "shared/base/settings.h"
#include "ui/waiting_gump.h"
#include "windows/pregame/acct_login_gump.h"
#include "windows/pregame/character_creation.h"
#include "windows/pregame/login_gump.h"
#include "windows/pregame/pregame_buttons.h"
#include "windows/pregame/shard_map_gump.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <string>

namespace {

constexpr size_t kServerNameSize = 32;
constexpr size_t kOldServerNameSize = 16;
constexpr size_t kKeptServerName = 15;
constexpr size_t kCharacterFieldSize = 30;
constexpr size_t kKeptCharacterField = 29;
constexpr size_t kCityFieldSize = 31;
constexpr size_t kKeptCityField = 30;
constexpr int8_t kUnsortedTimeZone = 0x32; // listed behind all others
constexpr int kHoursPerDay = 24;
constexpr Hue kNegativeIndexHue = 995;
constexpr int kOldServerListArt = 3500;
constexpr const char* kUnknownServer = "Unknown Server";
constexpr const char* kServersDown =
    "The Zorlan Online servers are currently down.  Please try again in a few moments.";
constexpr const char* kTimeZoneCaption = "Sorted by time zone.  Best service likely with first selection.";

struct CharacterEntry {
    std::string name;
    std::string password;
};
using CharacterEntries = std::array<CharacterEntry, kCharacterListSlots>;

std::string Cut(std::string_view text, size_t length)
{
    return std::string(text.substr(0, length));
}

CharacterEntries ReadCharacters(Packet packet, PacketOffset& at)
{
    CharacterEntries entries;
    for (CharacterEntry& entry : entries) {
        entry.name = Cut(PacketGetText(packet, at, kCharacterFieldSize), kKeptCharacterField);
        entry.password = Cut(PacketGetText(packet, at, kCharacterFieldSize), kKeptCharacterField);
    }
    return entries;
}

std::vector<StartCity> ReadStartCities(Packet packet, PacketOffset& at, size_t count)
{
    std::vector<StartCity> cities;
    for (size_t i = 0; i < count && !at.overran(); ++i) {
        const uint8_t id = PacketGetByte(packet, at);
        const std::string city = Cut(PacketGetText(packet, at, kCityFieldSize), kKeptCityField);
        const std::string area = Cut(PacketGetText(packet, at, kCityFieldSize), kKeptCityField);
        cities.push_back({.id = id, .text = city + ": " + area});
    }
    return cities;
}

// Entries of one city stay together and in their order; the cities come in a random order.
std::vector<StartCity> GroupsInRandomOrder(const std::vector<StartCity>& cities)
{
    std::vector<std::vector<StartCity>> groups;
    std::string lastCity;
    for (const StartCity& entry : cities) {
        if (entry.text.size() <= 2) // ": " alone: an empty entry
            continue;
        const std::string city = entry.text.substr(0, entry.text.find(": "));
        if (groups.empty() || city != lastCity)
            groups.emplace_back();
        groups.back().push_back(entry);
        lastCity = city;
    }
    for (size_t i = groups.size(); i > 1; --i)
        std::swap(groups[i - 1], groups[static_cast<size_t>(Random(static_cast<int>(i)))]);
    std::vector<StartCity> shuffled;
    for (const std::vector<StartCity>& group : groups)
        shuffled.insert(shuffled.end(), group.begin(), group.end());
    return shuffled;
}

// Into the kept list and onto the screen, whose rows fill from the first.
void KeepCharacters(const CharacterEntries& entries, CGump* pScreen)
{
    for (size_t slot = 0; slot < entries.size(); ++slot) {
        gCharacterListNames[slot] = entries[slot].name;
        gCharacterListPasswords[slot] = entries[slot].password;
        if (pScreen && !entries[slot].name.empty())
            AddCharacter(*pScreen, entries[slot].name, entries[slot].password, static_cast<int>(slot));
    }
}

uint8_t TimeZoneDistance(int timeZone)
{
    const int d = timeZone - gTimeZoneHours;
    const int distance =
        timeZone > 0 ? std::min(std::abs(d), kHoursPerDay - d) : std::min(std::abs(d), kHoursPerDay + d);
    return static_cast<uint8_t>(distance);
}

// Nearest first, the earliest on ties; the unsorted zone is never picked and so ends up last.
void SetTimeZoneDistances(std::vector<GameServer>& servers)
{
    for (GameServer& server : servers)
        server.timeZoneDist = TimeZoneDistance(server.timeZone);
}

void SortByTimeZone(std::vector<GameServer>& servers, bool excludeUnsorted)
{
    SetTimeZoneDistances(servers);
    for (size_t position = 0; position + 1 < servers.size(); ++position) {
        size_t best = servers.size();
        for (size_t i = position; i < servers.size(); ++i) {
            if (excludeUnsorted && servers[i].timeZone == kUnsortedTimeZone)
                continue;
            if (best == servers.size() || servers[i].timeZoneDist < servers[best].timeZoneDist)
                best = i;
        }
        if (best != servers.size())
            std::swap(servers[position], servers[best]);
    }
}

void AddServerChoices(CGump& screen, const std::vector<GameServer>& servers)
{
    for (const GameServer& server : servers) {
        const uint8_t low = server.index & 0xFF;
        if (server.name.empty())
            AddServerChoice(screen, kUnknownServer, server.index, 0);
        else if (low & 0x80)
            AddServerChoice(screen, server.name, 256 - low, kNegativeIndexHue);
        else
            AddServerChoice(screen, server.name, server.index, 0);
    }
    RedrawServerChoices(screen);
}

void KeepLoginKey(uint8_t key)
{
    gNextLoginKey = key;
    saveConfigDirective(ConfigKey::NextLoginKey, std::to_string(key));
}

void ShowServersDown()
{
    CloseLoginWaitingBox();
    if (gAcctLoginGump)
        gAcctLoginGump->visible = false;
    gWaitingGump = OpenLoginBox(kServersDown, gAcctLoginGump, false, true);
    gConnectionActive = false;
    if (gClientSock)
        gClientSock->Close();
}

void PressEnterOnCharacterScreen()
{
    if (gAutoLogIn && gLoginGump)
        gLoginGump->HandleKeyPress(GumpKey::Enter);
}

void ClearScreensForServerList()
{
    CloseLoginWaitingBox();
    DeleteScreen(gLoginGump);
    if (gAcctLoginGump)
        gAcctLoginGump->visible = false;
}

// A selection without a character is kept, hidden, so that a refusal of the first new one still has a screen to show.
void ShowCharacterScreen(CGump* pScreen)
{
    if (pScreen) {
        pScreen->visible = HoldsCharacter(*pScreen);
        pScreen->AddToParent(nullptr);
    }
    if (!pScreen || !pScreen->visible)
        NewCharacter();
}

bool NamesCarryTimeZones(const std::vector<GameServer>& servers)
{
    return !servers.empty() && !servers.front().name.empty() &&
           std::isdigit(static_cast<unsigned char>(servers.front().name.back()));
}

// The older list ends each name in a blank and its time zone.
void TakeTimeZonesFromNames(std::vector<GameServer>& servers)
{
    for (GameServer& server : servers) {
        const size_t blank = server.name.rfind(' ');
        if (blank == std::string::npos)
            continue;
        server.timeZone = static_cast<int8_t>(std::atoi(server.name.c_str() + blank + 1));
        server.name.resize(blank);
    }
}

} // namespace

void HandleServerList(Packet packet)
{
    PacketOffset at;
    const uint8_t loginKey = PacketGetByte(packet, at);
    const uint16_t count = PacketGetShort(packet, at);
    std::vector<GameServer> servers;
    for (size_t i = 0; i < count && !at.overran(); ++i) {
        GameServer server{.index = PacketGetShort(packet, at),
                          .name = Cut(PacketGetText(packet, at, kServerNameSize), kKeptServerName),
                          .percentFull = PacketGetByte(packet, at),
                          .timeZone = PacketGetSignedByte(packet, at),
                          .address = PacketGetLong(packet, at)};
        if (servers.size() < kMaxGameServers)
            servers.push_back(std::move(server));
    }
    if (at.overran())
        return;

    SendSystemInfoIfChanged();
    SetAccountWindowTitle();
    KeepLoginKey(loginKey);
    if ((count & 0xFF) == 0)
        return ShowServersDown();

    ClearScreensForServerList();
    // The kept list stays in the order of the packet, for the preselection and the sorts; the screen shows it sorted.
    SetTimeZoneDistances(servers);
    gGameServers = std::move(servers);
    std::vector<GameServer> shown = gGameServers;
    SortByTimeZone(shown, true);
    CGump* pScreen = CreateShardMapGump();
    gShardMapGump = pScreen;
    if (pScreen) {
        AddServerChoices(*pScreen, shown);
        pScreen->AddToParent(nullptr);
        AddPreGameButtons(*pScreen);
    }
    PressEnterOnCharacterScreen();
}

void HandleCombinedList(Packet packet)
{
    PacketOffset at;
    const uint8_t characterCount = PacketGetByte(packet, at);
    const uint8_t loginKey = PacketGetByte(packet, at);
    const CharacterEntries characters = ReadCharacters(packet, at);
    const uint8_t serverCount = PacketGetByte(packet, at);
    std::vector<GameServer> servers;
    for (size_t i = 0; i < serverCount && !at.overran(); ++i) {
        GameServer server{.index = PacketGetByte(packet, at)};
        server.name = Cut(PacketGetText(packet, at, kOldServerNameSize), kKeptServerName);
        if (servers.size() < kMaxGameServers)
            servers.push_back(std::move(server));
    }
    const std::vector<StartCity> cities = ReadStartCities(packet, at, PacketGetByte(packet, at));
    if (at.overran())
        return;

    if (!gOnGameServer)
        SendSystemInfoIfChanged();
    SetAccountWindowTitle();
    CGump* pScreen = nullptr;
    if (gOnGameServer) {
        pScreen = CreateLoginGump();
        gCharacterCount = characterCount;
        KeepCharacters(characters, pScreen);
    } else {
        KeepLoginKey(loginKey);
        if (serverCount == 0)
            return ShowServersDown();
        gGameServers = std::move(servers);
        gStartCities = GroupsInRandomOrder(cities);
    }

    CloseLoginWaitingBox();
    DeleteScreen(gLoginGump);
    if (gAcctLoginGump)
        gAcctLoginGump->visible = false;
    if (gOnGameServer) {
        gLoginGump = pScreen;
        ShowCharacterScreen(pScreen);
    } else {
        if (NamesCarryTimeZones(gGameServers)) {
            TakeTimeZonesFromNames(gGameServers);
            SortByTimeZone(gGameServers, false);
        }
        if (CGump* pList = CreateServerChoiceList(kOldServerListArt, kTimeZoneCaption)) {
            AddServerChoices(*pList, gGameServers);
            pList->AddToParent(nullptr);
        }
    }
    PressEnterOnCharacterScreen();
}

void HandleCharacterList(Packet packet)
{
    PacketOffset at;
    const uint8_t count = PacketGetByte(packet, at);
    const CharacterEntries characters = ReadCharacters(packet, at);
    const uint8_t cityCount = PacketGetByte(packet, at);
    const std::vector<StartCity> cities = ReadStartCities(packet, at, cityCount);
    if (at.overran())
        return;

    SetAccountWindowTitle();
    gCharacterCount = count;
    CGump* pScreen = CreateLoginGump();
    gLoginGump = pScreen;
    KeepCharacters(characters, pScreen);
    if (cityCount != 0)
        gStartCities = cities;
    CloseLoginWaitingBox();
    if (gAcctLoginGump)
        gAcctLoginGump->visible = false;
    ShowCharacterScreen(pScreen);
}

void HandleCharacterListUpdate(Packet packet)
{
    PacketOffset at;
    const uint8_t count = PacketGetByte(packet, at);
    const CharacterEntries characters = ReadCharacters(packet, at);
    CGump* pScreen = gLoginGump;
    if (at.overran() || !pScreen)
        return;
    ClearCharacters(*pScreen);
    gCharacterCount = count;
    KeepCharacters(characters, pScreen);
    CloseLoginWaitingBox();
    pScreen->visible = true;
}
