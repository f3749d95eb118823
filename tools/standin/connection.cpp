/*
 * Carries bytes both ways for one client. Exchange flushes what is waiting and piles raw bytes
 * into incoming_; NextPacket takes the seed from the front, settles which cipher is in use, then
 * deciphers byte by byte into partial_ until a packet is whole. What goes out through Send is
 * compressed once compressing_ is set, and queues in outgoing_ until the socket takes it.
 */
#include "standin/connection.h"

#include <algorithm>
#include <utility>

namespace standin {
namespace {

constexpr uint8_t kGameServerLogin = 0x91;

bool IsWhole(const Received& packet)
{
    // A packet without a fixed length tells its own in bytes 1 and 2, so it needs at least three
    // bytes to be whole.
    return packet.size() >= FixedLength(packet.id()).value_or(std::max<size_t>(3, packet.u16(1)));
}

} // namespace

Connection::Connection(platform::Socket socket, const KeyFile& keys)
    : socket_(std::move(socket)), keys_(keys), game_(keys)
{
    socket_.SetBlocking(false);
    socket_.SetNoDelay();
}

bool Connection::Exchange()
{
    SendRaw({});
    uint8_t chunk[4096];
    while (true) {
        const platform::Transfer read = socket_.Receive(chunk);
        // Reading nothing ends the loop; only would-block means that the client is still there.
        if (read.count == 0)
            return read.error.wouldBlock();
        incoming_.insert(incoming_.end(), chunk, chunk + read.count);
    }
}

std::optional<Received> Connection::NextPacket(std::optional<uint32_t> relayKey)
{
    if (!seed_ && !ReadSeed())
        return std::nullopt;
    // The cipher is tested only between packets, and nothing is taken from incoming_ while the
    // answer is open: a byte put through the wrong cipher could not be taken back.
    if (!gameMode_ && partial_.bytes.empty() && relayKey) {
        const std::optional<bool> gameLogin = GameLoginIsNext(*relayKey);
        if (!gameLogin)
            return std::nullopt;
        if (*gameLogin)
            gameMode_ = compressing_ = true;
    }

    while (!incoming_.empty()) {
        partial_.bytes.push_back(gameMode_ ? game_(incoming_.front()) : (*login_)(incoming_.front()));
        incoming_.pop_front();
        if (IsWhole(partial_))
            return std::exchange(partial_, {});
    }
    return std::nullopt;
}

void Connection::Send(DataView packet)
{
    if (compressing_)
        SendRaw(Compress(packet));
    else
        SendRaw(packet);
}

void Connection::SendRaw(DataView bytes)
{
    outgoing_.insert(outgoing_.end(), bytes.begin(), bytes.end());
    if (!outgoing_.empty())
        outgoing_.erase(outgoing_.begin(), outgoing_.begin() + std::ptrdiff_t(socket_.Send(outgoing_).count));
}

bool Connection::ReadSeed()
{
    constexpr int kSeedSize = 4;
    if (incoming_.size() < kSeedSize)
        return false;
    seed_ = Received{{incoming_.begin(), incoming_.begin() + kSeedSize}}.u32(0);
    incoming_.erase(incoming_.begin(), incoming_.begin() + kSeedSize);
    login_.emplace(keys_, *seed_);
    return true;
}

std::optional<bool> Connection::GameLoginIsNext(uint32_t relayKey) const
{
    const Data expected = Make(kGameServerLogin).u32(relayKey).finished();
    constexpr size_t kIdAndKeySize = 5;
    // Deciphering moves the cipher on, so the test runs on a copy and game_ still starts at the
    // first byte.
    GameDecipher trial = game_;
    for (size_t i = 0; i < kIdAndKeySize; ++i) {
        if (i == incoming_.size())
            return std::nullopt;
        if (trial(incoming_[i]) != expected[i])
            return false;
    }
    return true;
}

} // namespace standin
