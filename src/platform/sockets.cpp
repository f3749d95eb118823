/*
 * Wraps the system's IPv4 calls so that callers deal in host-order endpoints and in error codes
 * returned as values. SystemAddress converts the byte order both ways, and Uninterrupted runs the
 * connect and transfer calls and folds each result into a Transfer. A Socket holds one descriptor,
 * -1 while closed: Open or Accept fills it, and Close, the destructor or a move gives it up. The
 * limit on stream sends is shared by all sockets of the process.
 */
#include "platform/sockets.h"

#include <arpa/inet.h>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <netdb.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>
#include <utility>

namespace platform {
namespace {

size_t gStreamSendLimit = 0;

class SystemAddress {
public:
    explicit SystemAddress(Endpoint endpoint = {})
        : address_{.sin_family = AF_INET, .sin_port = htons(endpoint.port), .sin_addr = {htonl(endpoint.address)}}
    {}

    sockaddr* get() { return reinterpret_cast<sockaddr*>(&address_); }
    Endpoint endpoint() const { return {ntohl(address_.sin_addr.s_addr), ntohs(address_.sin_port)}; }

    static constexpr socklen_t kSize = sizeof(sockaddr_in);

private:
    sockaddr_in address_;
};

// Must run straight after the system call, because a later call may change errno. A result of 0 or
// more gives code 0, whatever errno still holds from before.
SocketError ErrorOf(ssize_t result)
{
    return {result < 0 ? errno : 0};
}

// Makes the call again for as long as a signal interrupts it.
template <class Call>
Transfer Uninterrupted(Call call)
{
    ssize_t result = call();
    while (result < 0 && errno == EINTR)
        result = call();
    // A failure is -1, which would turn into a huge size_t, so its count is given as 0.
    return {.count = result < 0 ? 0 : static_cast<size_t>(result), .error = ErrorOf(result)};
}

void SwitchOn(int descriptor, int level, int option)
{
    const int on = 1;
    setsockopt(descriptor, level, option, &on, sizeof on);
}

} // namespace

bool NetworkAvailable()
{
    return !Socket().Open(Socket::Kind::Tcp);
}

std::vector<uint32_t> ResolveHost(std::string_view host)
{
    // Asking for one socket type keeps the resolver from listing an address once for each type.
    // AF_INET makes every entry a sockaddr_in, which the copy below relies on.
    const addrinfo wanted{.ai_family = AF_INET, .ai_socktype = SOCK_STREAM};
    addrinfo* pFound = nullptr;
    if (getaddrinfo(std::string(host).c_str(), nullptr, &wanted, &pFound) != 0)
        return {};
    std::vector<uint32_t> addresses;
    for (const addrinfo* pEntry = pFound; pEntry; pEntry = pEntry->ai_next) {
        SystemAddress address;
        std::memcpy(address.get(), pEntry->ai_addr, SystemAddress::kSize);
        addresses.push_back(address.endpoint().address);
    }
    freeaddrinfo(pFound);
    return addresses;
}

bool SocketError::wouldBlock() const
{
    // The first non-blocking connect reports EINPROGRESS; further ones report EALREADY while it is
    // still under way.
    return code == EWOULDBLOCK || code == EINPROGRESS || code == EALREADY;
}

std::string SocketError::text() const
{
    return std::strerror(code);
}

// The source is left with -1, so its destructor closes nothing.
Socket::Socket(Socket&& other) noexcept : descriptor_(std::exchange(other.descriptor_, -1)) {}

Socket& Socket::operator=(Socket&& other) noexcept
{
    // The descriptor held until now passes to `other` and is closed when that one is closed or
    // destroyed.
    std::swap(descriptor_, other.descriptor_);
    return *this;
}

SocketError Socket::Open(Kind kind)
{
    Close();
    descriptor_ = socket(AF_INET, (kind == Kind::Tcp ? SOCK_STREAM : SOCK_DGRAM) | SOCK_CLOEXEC, 0);
    return ErrorOf(descriptor_);
}

void Socket::Close()
{
    // The member is -1 before close runs, so a second Close does nothing.
    if (isOpen())
        close(std::exchange(descriptor_, -1));
}

void Socket::SetBlocking(bool blocking)
{
    const int flags = fcntl(descriptor_, F_GETFL);
    fcntl(descriptor_, F_SETFL, blocking ? flags & ~O_NONBLOCK : flags | O_NONBLOCK);
}

void Socket::SetNoDelay()
{
    SwitchOn(descriptor_, IPPROTO_TCP, TCP_NODELAY);
}

void Socket::SetReuseAddress()
{
    SwitchOn(descriptor_, SOL_SOCKET, SO_REUSEADDR);
}

SocketError Socket::Connect(Endpoint peer)
{
    // The system would take it for this machine, but it is what a name that could not be resolved leaves behind.
    if (peer.address == 0)
        return {EADDRNOTAVAIL};
    SystemAddress address(peer);
    const SocketError error =
        Uninterrupted([&] { return connect(descriptor_, address.get(), SystemAddress::kSize); }).error;
    // A caller may repeat Connect until the connection stands; the system then answers EISCONN,
    // which counts as success here.
    return error.code == EISCONN ? SocketError{} : error;
}

SocketError Socket::Bind(Endpoint local)
{
    return ErrorOf(bind(descriptor_, SystemAddress(local).get(), SystemAddress::kSize));
}

Endpoint Socket::localEndpoint() const
{
    SystemAddress address;
    socklen_t size = SystemAddress::kSize;
    getsockname(descriptor_, address.get(), &size);
    return address.endpoint();
}

SocketError Socket::Listen()
{
    return ErrorOf(listen(descriptor_, SOMAXCONN));
}

Socket Socket::Accept()
{
    Socket accepted;
    // A failure stores -1, so the caller gets a closed socket and not the reason.
    accepted.descriptor_ = accept4(descriptor_, nullptr, nullptr, SOCK_CLOEXEC);
    return accepted;
}

void LimitStreamSends(size_t bytes)
{
    gStreamSendLimit = bytes;
}

Transfer Socket::Send(std::span<const uint8_t> bytes)
{
    // The count returned is then short, and the caller has to send the rest: with a limit of 10,
    // 25 bytes need at least three sends.
    if (gStreamSendLimit != 0 && bytes.size() > gStreamSendLimit)
        bytes = bytes.first(gStreamSendLimit);
    return Uninterrupted([&] { return send(descriptor_, bytes.data(), bytes.size(), MSG_NOSIGNAL); });
}

Transfer Socket::SendTo(Endpoint peer, std::span<const uint8_t> datagram)
{
    SystemAddress address(peer);
    return Uninterrupted([&] {
        return sendto(descriptor_, datagram.data(), datagram.size(), MSG_NOSIGNAL, address.get(), SystemAddress::kSize);
    });
}

Transfer Socket::Receive(std::span<uint8_t> into)
{
    return Uninterrupted([&] { return recv(descriptor_, into.data(), into.size(), 0); });
}

Transfer Socket::ReceiveFrom(std::span<uint8_t> into, Endpoint& sender)
{
    SystemAddress address;
    const Transfer transfer = Uninterrupted([&] {
        // recvfrom overwrites the size, so each attempt starts with a fresh one.
        socklen_t size = SystemAddress::kSize;
        return recvfrom(descriptor_, into.data(), into.size(), 0, address.get(), &size);
    });
    // After a failure this is address 0 and port 0, as the address was never filled in.
    sender = address.endpoint();
    return transfer;
}

std::optional<Readiness> Socket::Poll(bool wantsToWrite) const
{
    pollfd entry{.fd = descriptor_, .events = static_cast<short>(POLLIN | POLLPRI | (wantsToWrite ? POLLOUT : 0))};
    if (poll(&entry, 1, 0) < 0)
        return std::nullopt;
    // The system reports POLLHUP and POLLERR unasked. Counting them as readable leads the caller
    // to a read, which then tells of the end or the error.
    return Readiness{.readable = (entry.revents & (POLLIN | POLLHUP | POLLERR)) != 0,
                     .writable = (entry.revents & POLLOUT) != 0,
                     .exceptional = (entry.revents & POLLPRI) != 0};
}

} // namespace platform
