// The way to a login server: which one to try, the record of the connection, and the requests of the pre-game screens.
#pragma once

#include "app/core/types.h"
#include "platform/sockets.h"

#include <array>
#include <list>
#include <memory>
#include <set>
#include <string_view>

class CClientSock;

// What belongs to one login, over all the connections that it takes.
struct SessionRecord {
    std::weak_ptr<CClientSock> connection;

    // What the server says while this record's connection is not the current one.
    int mapIndex = 0;
    int season = 0;
    std::array<uint32_t, 5> walkKeys{};

    std::set<Serial> markedSerials;
};

// The record of every login since the last full return to the main menu, and the current one among them.
extern std::list<SessionRecord> gConnStateList;
extern SessionRecord* gSession;

// A numeric address, or a host name, a comma and a port. Each list takes eight.
void AddLoginServer(std::string_view value);
void AddBackupLoginServer(std::string_view value);

// "host,port". Successive calls step through a host's addresses; an unknown host gives address 0.
platform::Endpoint ResolveHostAddress(std::string_view text);

enum class ServerList { Login, Backup };

// The list's current entry. An empty list gives address 0.
platform::Endpoint ChooseServer(ServerList list);
bool HasServers(ServerList list);

// Tries each login server from a random one on, and then each backup server. True when the connection is open.
bool ConnectToLoginServer();

// Each shows its waiting box over the screen that asks, and sends its request.
void VerifyAccount(std::string_view account, std::string_view password, uint8_t loginKey);
void CreateCharacter();
void EnterWorld(std::string_view name, std::string_view password, uint32_t slot);
