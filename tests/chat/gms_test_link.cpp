/*
 * Gives tests both ends of a GM link: the client's end goes into gGMSSock, the service's end stays
 * in LoopbackGMSLink. Send and HeardBytes poll against running byte totals instead of waiting for
 * a fixed time, so each returns as soon as its bytes are through.
 */
#include "chat/gms_test_link.h"

#include "chat/gms_sock.h"

using platform::Socket;

// Each character goes out low byte first, without a terminator of its own.
std::vector<uint8_t> GMSWire(std::u16string_view text)
{
    std::vector<uint8_t> bytes;
    for (const char16_t c : text)
        bytes.insert(bytes.end(), {static_cast<uint8_t>(c & 0xFF), static_cast<uint8_t>(c >> 8)});
    return bytes;
}

// An odd last byte is left out.
std::u16string GMSFromWire(const std::vector<uint8_t>& bytes)
{
    std::u16string text;
    for (size_t i = 0; i + 1 < bytes.size(); i += 2)
        text += static_cast<char16_t>(bytes[i] | bytes[i + 1] << 8);
    return text;
}

Socket AdoptLoopbackConnection(CGMSSock& link)
{
    Socket listener;
    Socket client;
    // Each call returns an error, so the first failure ends the chain and yields a closed socket.
    if (listener.Open(Socket::Kind::Tcp) || listener.Bind({.address = platform::kLoopbackAddress}) ||
        listener.Listen() || client.Open(Socket::Kind::Tcp) || client.Connect(listener.localEndpoint()))
        return {};
    Socket service = listener.Accept();
    if (service.isOpen())
        link.Adopt(std::move(client));
    return service;
}

LoopbackGMSLink::LoopbackGMSLink()
{
    gGMSSock = std::make_unique<CGMSSock>();
    service = AdoptLoopbackConnection(*gGMSSock);
    if (service.isOpen())
        service.SetBlocking(false);
    else
        gGMSSock.reset();
}

LoopbackGMSLink::~LoopbackGMSLink()
{
    // Ends the global link and the send limit, which would otherwise reach into the next test.
    gGMSSock.reset();
    platform::LimitStreamSends(0);
}

void LoopbackGMSLink::Send(const std::vector<uint8_t>& bytes)
{
    if (service.Send(bytes).count != bytes.size())
        return;
    // The total is taken before polling, so earlier input is not counted.
    const size_t until = gGMSSock->receivedTotal() + bytes.size();
    for (int pass = 0; pass < kPatience && gGMSSock->receivedTotal() < until && gGMSSock->isOpen(); ++pass)
        gGMSSock->SelectPoll();
}

void LoopbackGMSLink::Say(std::u16string_view line)
{
    Send(GMSWire(std::u16string(line) + u'\0'));
}

std::u16string LoopbackGMSLink::Heard()
{
    return GMSFromWire(HeardBytes());
}

std::vector<uint8_t> LoopbackGMSLink::HeardBytes()
{
    // Both totals run from the connection's start, so reading service elsewhere would leave this
    // loop short of its target.
    const size_t until = gGMSSock->sentTotal() + gGMSSock->outputLength();
    for (int pass = 0; pass < kPatience && gGMSSock->outputLength() > 0 && gGMSSock->isOpen(); ++pass)
        gGMSSock->SelectPoll();
    std::vector<uint8_t> bytes;
    uint8_t buffer[4096];
    for (int pass = 0; pass < kPatience && heardTotal_ < until; ++pass) {
        const platform::Transfer got = service.Receive(buffer);
        bytes.insert(bytes.end(), buffer, buffer + got.count);
        heardTotal_ += got.count;
    }
    return bytes;
}
