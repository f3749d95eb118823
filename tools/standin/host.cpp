#include "standin/host.h"

#include "standin/login.h"

namespace standin {
namespace {

constexpr uint8_t kDisconnectNotice = 0x01;
constexpr uint8_t kKeepAlive = 0x73;

} // namespace

Host::Host(Server& server) : server_(server)
{
    server_.On(kDisconnectNotice, [this](const Received&) { server_.HangUp(); });
    server_.On(kKeepAlive, [this](const Received& packet) { server_.Send(packet.bytes); });
    ServeLogins(server_);
}

} // namespace standin
