// The link's socket: its two buffers, the poll of each main-loop pass and the line framing.

#include "chat/gms_sock.h"

#include "app/core/exit_list.h"
#include "app/core/report.h"
#include "chat/messenger_store.h"
#include "net/client_sock.h"
#include "platform/clock.h"

#include <algorithm>
#include <cstring>

// Moves bytes between the GM link's socket and its two buffers, without blocking the main loop.
// Each PollGMSLink reads what has arrived, sends what is queued, then cuts the input into lines
// for HandleGMSText; AppendString only queues, and a later poll sends. Both buffers keep their
// unread or unsent bytes at the front. An error closes the socket and goes through Reconnect,
// which spaces out the attempts.
std::unique_ptr<CGMSSock> gGMSSock;
int64_t gGMSLastAttempt = 0;

namespace {

char16_t UnitAt(std::span<const uint8_t> bytes, size_t at)
{
    return static_cast<char16_t>(bytes[at] | bytes[at + 1] << 8);
}

// Removes `count` bytes from the front of a buffer that holds `length`.
void DropFront(std::span<uint8_t> buffer, size_t& length, size_t count)
{
    std::memmove(buffer.data(), buffer.data() + count, length - count);
    length -= count;
}

} // namespace

void CreateGMSLink()
{
    // Frees the old link before the new one is built. A command handler must not call this, since
    // it runs inside the link that would be destroyed.
    gGMSSock.reset();
    gGMSSock = std::make_unique<CGMSSock>();
}

bool IsGMSLinkConnected()
{
    return gGMSSock && gGMSSock->isOpen();
}

void PollGMSLink()
{
    if (gGMSSock)
        gGMSSock->SelectPoll();
}

CGMSSock::CGMSSock() : localAddress_(platform::LocalAddress())
{
    ZOReport::message("CGMSSock::CGMSSock(): begin.\n");
}

void CGMSSock::Connect(uint16_t) {}

void CGMSSock::Adopt(platform::Socket socket)
{
    // The link is served from the main loop, which a blocking send or receive would hold up.
    m_sock = std::move(socket);
    m_sock.SetBlocking(false);
}

void CGMSSock::Reconnect()
{
    // The messenger is marked unavailable even when no attempt follows. After an attempt at second
    // 1000, the next comes at 1061 at the earliest.
    gMessengerState = MessengerState::NotAvailable;
    if (!IsGameConnectionOpen() || gMessengerAccountNumber < 0)
        return;
    // By the calendar: the millisecond counter wraps after 49 days, and a wrapped count would never seem late enough.
    const int64_t now = platform::CalendarSeconds();
    if (now - gGMSLastAttempt <= kGMSRetrySeconds)
        return;
    if (!gGMSSock)
        gGMSSock = std::make_unique<CGMSSock>();
    gGMSSock->Connect(kGMSPort);
    gGMSLastAttempt = now;
}

void CGMSSock::Lose()
{
    m_sock.Close();
    Reconnect();
}

void CGMSSock::SelectPoll()
{
    if (!m_sock.isOpen()) {
        if (!gTearingDown)
            Reconnect();
        return;
    }
    const std::optional<platform::Readiness> ready = m_sock.Poll(outputLength_ > 0);
    if (!ready)
        return;
    if (ready->exceptional) {
        Lose();
        return;
    }
    if (ready->readable && !Receive())
        return;
    // Sending comes before the input is handled, so commands that the handlers queue wait for a
    // later pass.
    if (ready->writable)
        Flush();
    if (inputLength_ > 0)
        ProcessInput();
}

// Reads while each read fills all the room it was given, and stops once the buffer is full.
bool CGMSSock::Receive()
{
    while (inputLength_ < input_.size()) {
        const size_t room = input_.size() - inputLength_;
        const platform::Transfer got = m_sock.Receive(std::span(input_).subspan(inputLength_));
        if (got.error && got.error.wouldBlock())
            break;
        // The room is never zero here, so a count of zero means that the other end has closed the
        // connection.
        if (got.error || got.count == 0) {
            Lose();
            return false;
        }
        inputLength_ += got.count;
        receivedTotal_ += got.count;
        if (got.count < room)
            break;
    }
    return true;
}

void CGMSSock::Flush()
{
    if (!m_sock.isOpen()) {
        if (!gTearingDown)
            Reconnect();
        return;
    }
    if (outputLength_ == 0)
        return;
    const platform::Transfer sent = m_sock.Send(std::span(output_).first(outputLength_));
    if (sent.error && sent.error.wouldBlock())
        return;
    if (sent.error) {
        Lose();
        return;
    }
    // A send may take only part: of 1000 bytes with 600 sent, the other 400 move to the front for
    // the next pass.
    DropFront(output_, outputLength_, sent.count);
    sentTotal_ += sent.count;
}

void CGMSSock::AppendString(std::u16string_view text)
{
    // Counted in characters of two bytes. A line goes in whole or not at all, because a part would
    // run into the next command; "abc" takes 8 bytes with its terminator.
    const size_t room = (output_.size() - outputLength_) / 2;
    const size_t length = std::min(text.find(u'\0'), text.size());
    if (length + 1 > room)
        return;
    for (size_t i = 0; i <= length; ++i) {
        const char16_t c = i < length ? text[i] : u'\0';
        output_[outputLength_++] = static_cast<uint8_t>(c & 0xFF);
        output_[outputLength_++] = static_cast<uint8_t>(c >> 8);
    }
}

void CGMSSock::ProcessInput()
{
    // The handlers get views into input_, so its bytes may move only after they have all returned.
    const size_t used = TakeGMSLines(std::span(input_).first(inputLength_), HandleGMSText);
    DropFront(input_, inputLength_, used);
    // A full buffer without a terminator can never become a line.
    if (inputLength_ == input_.size())
        inputLength_ = 0;
}

size_t TakeGMSLines(std::span<const uint8_t> input, const std::function<void(std::span<const uint8_t>)>& handle)
{
    size_t start = 0;
    size_t at = 0;
    // The position advances by two only while two bytes remain, so the unsigned difference cannot
    // wrap. For the characters a, b, 0, 0, c the handler gets the first 6 bytes, terminator
    // included, and 8 are used; c waits for its own terminator.
    while (input.size() - at > 1) {
        if (UnitAt(input, at) != 0) {
            at += 2;
            continue;
        }
        handle(input.subspan(start, at + 2 - start));
        at += 2;
        while (input.size() - at > 1 && UnitAt(input, at) == 0)
            at += 2;
        start = at;
    }
    return start;
}
