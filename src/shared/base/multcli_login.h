// The way to a login server: which one to try, the record of the connection, and the requests of the pre-game screens.
#pragma once

#include "app/core/types.h"
#include "platform/sockets.h"

#include <memory>
#include <set>
#include <string_view>

class CClientSock;

// What belongs to one login, over all the connections that it takes.
struct SessionRecord {
    std::weak_ptr<CClientSock> connection;
    std::set<Serial> markedSerials; // these mobiles are highlighted
};

extern std::unique_ptr<SessionRecord> gSession;

enum class ServerList { Login, Backup };

// Chooses the list's current entry and answers the chosen server.
platform::Endpoint ChooseServer(ServerList list);

// Shows "Verifying Account... " and sends the account login.
void VerifyAccount(std::string_view account, std::string_view password, uint8_t loginKey);
