// IPv4 sockets and name resolution. Addresses and ports are in host order. No call raises SIGPIPE.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

constexpr uint32_t kLoopbackAddress = 0x7F000001;

struct Endpoint {
    uint32_t address = 0;
    uint16_t port = 0;

    bool operator==(const Endpoint&) const = default;
};

// Whether this process may make sockets at all.
bool NetworkAvailable();

// The addresses of a host name or a dotted address, in the resolver's order. None when it is unknown.
std::vector<uint32_t> ResolveHost(std::string_view host);

// The first address of this machine's own name; 0 when it has none. A device: tests choose their own.
uint32_t LocalAddress();

// For tests that need short sends: from now on, a send on a stream offers the system at most so many bytes. There is
// no limit until one is set, and 0 lifts it.
void LimitStreamSends(size_t bytes);

// A code of the system's; 0 is no error.
struct SocketError {
    int code = 0;

    explicit operator bool() const { return code != 0; }

    // Nothing is wrong, but a non-blocking call could do nothing yet.
    bool wouldBlock() const;
    std::string text() const;
};

struct Transfer {
    size_t count = 0;
    SocketError error;
};

struct Readiness {
    bool readable = false; // also when a read would tell of an error or of the end
    bool writable = false;
    bool exceptional = false;
};

// Owns one socket, which blocks until it is told not to.
class Socket {
public:
    enum class Kind { Tcp, Udp };

    Socket() = default;
    Socket(Socket&& other) noexcept;
    Socket& operator=(Socket&& other) noexcept;
    ~Socket() { Close(); }

    SocketError Open(Kind kind);
    void Close();
    bool isOpen() const { return descriptor_ >= 0; }

    void SetBlocking(bool blocking);
    void SetNoDelay();
    void SetReuseAddress();

    // Without blocking, this "would block" until the connection stands, and from then on succeeds. Address 0 is no
    // host.
    SocketError Connect(Endpoint peer);

    // Address 0 is any of this machine's, port 0 a free one.
    SocketError Bind(Endpoint local);
    Endpoint localEndpoint() const;

    SocketError Listen();
    Socket Accept(); // closed when nobody is waiting

    // A stream may take fewer bytes than it is given; one that gives none without an error has ended.
    Transfer Send(std::span<const uint8_t> bytes);
    Transfer SendTo(Endpoint peer, std::span<const uint8_t> datagram);
    Transfer Receive(std::span<uint8_t> into);
    Transfer ReceiveFrom(std::span<uint8_t> into, Endpoint& sender);

    // Never waits. Nothing when the system cannot tell.
    std::optional<Readiness> Poll(bool wantsToWrite) const;

private:
    int descriptor_ = -1;
};

} // namespace platform
