/*
 * Runs one client connection behind a listening socket. Poll exchanges bytes, records the packets
 * they make up and passes them by id to the handlers, which run inside that loop and may send,
 * relay or hang up. Packets for the client go through Send, where the tap sees them first. Relay
 * leaves its key in relayKey_, which the reading loop hands to the connection with the next packet
 * it asks for.
 */
#include "standin/server.h"

#include "platform/files.h"

namespace standin {
namespace {

constexpr uint8_t kRelay = 0x8C;

} // namespace

platform::SocketError ListenOnFreePort(platform::Socket& socket)
{
    if (const platform::SocketError error = socket.Open(platform::Socket::Kind::Tcp))
        return error;
    socket.SetBlocking(false);
    if (const platform::SocketError error = socket.Bind({.address = platform::kLoopbackAddress}))
        return error;
    return socket.Listen();
}

Server::Server(const std::string& installFolder)
    : keys_(platform::ReadWholeFile(installFolder + "/cipher.cfg").value_or(""))
{
    const std::string loginFile = installFolder + "/login.cfg";
    // The chain stops at the first failure, and the file is written last because the port is known
    // only once the listener is bound.
    if (keys_.Decimal("BytesPerKey") == 0)
        failure_ = "no usable cipher.cfg in " + installFolder;
    else if (const platform::SocketError error = ListenOnFreePort(listener_))
        failure_ = "cannot listen on 127.0.0.1: " + error.text();
    else if (!platform::ReplaceFile(loginFile, "LoginServer=127.0.0.1," + std::to_string(endpoint().port) + "\n"))
        failure_ = "cannot write " + loginFile;
}

void Server::Poll()
{
    // The old connection is read before accepting, since emplace destroys it with whatever it
    // still held.
    Serve();
    for (platform::Socket socket; (socket = listener_.Accept()).isOpen();) {
        connection_.emplace(std::move(socket), keys_);
        ++connectionCount_;
        Serve();
    }
}

void Server::Serve()
{
    if (!connection_)
        return;
    // The result waits until the packets are drained, so what arrived before the client left still
    // reaches its handlers.
    const bool stillThere = connection_->Exchange();
    // A handler may hang up.
    while (const std::optional<Received> packet = connection_ ? connection_->NextPacket(relayKey_) : std::nullopt) {
        received_.push_back(*packet);
        // The handler is copied out of the map, so it may replace itself through On while it runs.
        if (const Handler handler = handlers_[packet->id()])
            handler(*packet);
    }
    if (!stillThere)
        HangUp();
}

void Server::Send(DataView packet)
{
    if (tap_)
        tap_(packet);
    if (connection_)
        connection_->Send(packet);
}

void Server::SendRaw(DataView bytes)
{
    if (connection_)
        connection_->SendRaw(bytes);
}

void Server::Relay(uint32_t key)
{
    // The relay packet goes out before compression is switched on for what follows.
    Send(Make(kRelay).u32(endpoint().address).u16(endpoint().port).u32(key));
    AwaitGameLogin(key);
    if (connection_)
        connection_->StartCompressing();
}

std::vector<Received> Server::All(uint8_t id) const
{
    std::vector<Received> found;
    for (const Received& packet : received_) {
        if (packet.id() == id)
            found.push_back(packet);
    }
    return found;
}

Received Server::Last(uint8_t id) const
{
    const std::vector<Received> found = All(id);
    return found.empty() ? Received{} : found.back();
}

Data Server::Ids() const
{
    Data ids;
    for (const Received& packet : received_)
        ids.push_back(packet.id());
    return ids;
}

} // namespace standin
