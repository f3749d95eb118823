// A stand-in for the login and game servers, for one client at a time on 127.0.0.1. It does nothing but what it is
// told, never blocks and has no thread, so a test drives it by hand:
//
//     standin::Server server(sandbox.installFolder());
//     Scenario scenario;
//     scenario.OnEveryPass([&] { server.Poll(); });
//     server.On(0x02, [&](const Received& step) { server.Send(Make(0x22).u8(step.u8(2))); });
#pragma once

#include "standin/connection.h"

#include <functional>

namespace standin {

// On 127.0.0.1, without blocking.
platform::SocketError ListenOnFreePort(platform::Socket& socket);

class Server {
public:
    using Handler = std::function<void(const Received&)>;

    // Takes its keys from the folder's "cipher.cfg", listens on a free port, and names that port in the folder's
    // "login.cfg".
    explicit Server(const std::string& installFolder);
    Server(const Server&) = delete;
    Server& operator=(const Server&) = delete;

    // Empty when it listens.
    const std::string& failure() const { return failure_; }
    platform::Endpoint endpoint() const { return listener_.localEndpoint(); }

    // Reads, calls the handlers, and accepts a new connection in place of the old.
    void Poll();

    // Replaces the id's handler.
    void On(uint8_t id, Handler handler) { handlers_[id] = std::move(handler); }
    // For a test that steps in front of a handler and hands on to it.
    Handler HandlerOf(uint8_t id) const
    {
        const auto found = handlers_.find(id);
        return found == handlers_.end() ? Handler{} : found->second;
    }
    // Keeps the id's handler and calls this one after it, for a packet that two parts of the town answer (each
    // ignores what is not its own).
    void AlsoOn(uint8_t id, Handler handler)
    {
        handlers_[id] = [first = std::move(handlers_[id]), then = std::move(handler)](const Received& packet) {
            if (first)
                first(packet);
            then(packet);
        };
    }

    // These are lost while no client is connected. A packet is compressed when it has to be; raw bytes go as they are.
    void Send(const Make& packet) { Send(packet.finished()); }
    void Send(DataView packet);
    void SendRaw(DataView bytes);

    // Called with every packet that Send is given, before compression, for a test that records the traffic.
    void OnSend(std::function<void(DataView)> tap) { tap_ = std::move(tap); }

    // Sends the client on to this same server as its game server. One whose own address is 127.0.0.1 keeps its
    // connection; any other makes a new one.
    void Relay(uint32_t key);

    // Without a word to the client: the game server login that carries the key, when it comes, turns the stand-in to
    // the game cipher.
    void AwaitGameLogin(uint32_t key) { relayKey_ = key; }

    void HangUp() { connection_.reset(); }

    bool connected() const { return connection_.has_value(); }
    bool inGameMode() const { return connection_ && connection_->inGameMode(); }
    std::optional<uint32_t> seed() const { return connection_ ? connection_->seed() : std::nullopt; }
    int connectionCount() const { return connectionCount_; }

    // What has come since the last Forget, over all connections and whether or not a handler had it.
    const std::vector<Received>& received() const { return received_; }
    std::vector<Received> All(uint8_t id) const;
    size_t Count(uint8_t id) const { return All(id).size(); }
    Received Last(uint8_t id) const; // empty when there is none
    Data Ids() const;
    void Forget() { received_.clear(); }

private:
    void Serve();

    KeyFile keys_;
    std::string failure_;
    platform::Socket listener_;
    std::optional<Connection> connection_;
    int connectionCount_ = 0;
    std::optional<uint32_t> relayKey_;
    std::map<uint8_t, Handler> handlers_;
    std::vector<Received> received_;
    std::function<void(DataView)> tap_;
};

} // namespace standin
