/*
 * Runs the client's WinMain on a second thread and passes a single turn between it and the test,
 * so the two never run together. Input methods change the headless devices, post messages and then
 * call Pass, which moves the clock, serves the registered servers and resumes the client. The
 * client hands the turn back when it next reads its input or when WinMain returns. From then on
 * the exit code is set and further passes no longer reach it.
 */
#include "support/scenario.h"

#include "app/entry.h"
#include "support/headless/devices.h"

#include <condition_variable>
#include <gtest/gtest.h>
#include <thread>

using headless::gDevices;
using platform::MessageKind;

namespace {

constexpr uint32_t kPassTime = 25;

} // namespace

// The client and the test take turns: exactly one of the two threads runs at any time.
class Scenario::ClientThread {
public:
    ClientThread()
    {
        // Set before the thread exists, so that the client's first read of its input already stops
        // it.
        gDevices.onReadInput = [this] { OnReadInput(); };
        thread_ = std::thread([this] {
            WaitForTurn(Turn::Client);
            exitCode = WinMain();
            GiveTurn(Turn::Test);
        });
    }

    ~ClientThread()
    {
        // The join returns only once WinMain has returned; ~Scenario sees to that through Close.
        gDevices.onReadInput = nullptr;
        thread_.join();
    }

    void Resume()
    {
        // Once WinMain has returned, nobody would give the turn back and the wait below would
        // never end.
        if (exitCode)
            return;
        GiveTurn(Turn::Client);
        WaitForTurn(Turn::Test);
    }

    // Written by the client thread before it gives up its last turn and read by the test on its
    // own turn, so the hand-over under the mutex orders the two.
    std::optional<int> exitCode;

private:
    enum class Turn { Test, Client };

    void OnReadInput()
    {
        // The test may itself call something that polls for messages.
        if (std::this_thread::get_id() != thread_.get_id())
            return;
        GiveTurn(Turn::Test);
        WaitForTurn(Turn::Client);
    }

    void GiveTurn(Turn turn)
    {
        const std::lock_guard lock(lock_);
        turn_ = turn;
        turnChanged_.notify_one();
    }

    void WaitForTurn(Turn turn)
    {
        std::unique_lock lock(lock_);
        // The condition also covers a turn given before this wait began, and a wake-up without
        // cause.
        turnChanged_.wait(lock, [&] { return turn_ == turn; });
    }

    std::mutex lock_;
    std::condition_variable turnChanged_;
    Turn turn_ = Turn::Test;
    std::thread thread_;
};

Scenario::Scenario() : client_(std::make_unique<ClientThread>())
{
    client_->Resume();
}

Scenario::~Scenario()
{
    if (!ended()) {
        EXPECT_EQ(Close(), 0);
    }
}

void Scenario::Pass(uint32_t milliseconds)
{
    // Served before the client runs, so that it finds what was sent, and after, so that its own
    // output is taken up in the same pass.
    const auto serveAll = [this] {
        for (const auto& serve : servers_)
            serve();
    };
    gDevices.Advance(milliseconds);
    serveAll();
    client_->Resume();
    serveAll();
}

void Scenario::Run(uint32_t milliseconds)
{
    // The rest, at most 25 ms, gets a pass of its own: 60 makes passes of 25, 25 and 10, and 0
    // still makes one.
    for (; milliseconds > kPassTime; milliseconds -= kPassTime)
        Pass(kPassTime);
    Pass(milliseconds);
}

bool Scenario::RunUntil(const std::function<bool()>& done, uint32_t limitMilliseconds)
{
    // The condition is asked before the limit, so one that holds at once costs no pass, and one
    // met in the last pass still counts. A limit of 30 allows two passes.
    for (uint32_t spent = 0; !done(); spent += kPassTime) {
        if (spent >= limitMilliseconds || ended())
            return false;
        Pass(kPassTime);
    }
    return true;
}

void Scenario::OnEveryPass(std::function<void()> serve)
{
    servers_.push_back(std::move(serve));
}

void Scenario::Post(const platform::Message& message)
{
    platform::PostMessage(message);
    Pass();
}

void Scenario::MoveMouse(Point to)
{
    const platform::Position at{to.x, to.y};
    if (at == gDevices.pointer)
        return;
    gDevices.pointer = at;
    platform::PostMessage({.kind = MessageKind::MouseMoved, .at = at});
    Run(2 * kPassTime);
}

void Scenario::Button(MessageKind kind, Point at)
{
    MoveMouse(at);
    Post({.kind = kind, .at = gDevices.pointer});
}

void Scenario::LeftDown(Point at)
{
    Button(MessageKind::LeftDown, at);
}
void Scenario::LeftUp(Point at)
{
    Button(MessageKind::LeftUp, at);
}
void Scenario::RightDown(Point at)
{
    Button(MessageKind::RightDown, at);
}
void Scenario::RightUp(Point at)
{
    Button(MessageKind::RightUp, at);
}
void Scenario::Click(Point at)
{
    LeftDown(at);
    LeftUp(at);
}
void Scenario::DoubleClick(Point at)
{
    // No time passes between the two: the pointer is in place after the first press, and posting
    // moves the clock by 0.
    Click(at);
    Click(at);
}
void Scenario::RightClick(Point at)
{
    RightDown(at);
    RightUp(at);
}

void Scenario::Drag(Point from, Point to)
{
    LeftDown(from);
    MoveMouse(to);
    RunFrame();
    LeftUp(to);
}

void Scenario::KeyDown(uint8_t code, platform::Modifiers held, bool repeat)
{
    // The modifiers stay held on the device until KeyUp, whose message carries them before it
    // clears them.
    gDevices.modifiers = held;
    platform::PostKeyDown({.code = code, .held = held, .repeat = repeat});
    Pass();
}

void Scenario::KeyUp(uint8_t code)
{
    Post({.kind = MessageKind::KeyUp, .key = {.code = code, .held = gDevices.modifiers}});
    gDevices.modifiers = {};
}

void Scenario::Press(uint8_t code, platform::Modifiers held)
{
    KeyDown(code, held);
    KeyUp(code);
}

void Scenario::Type(std::u16string_view text)
{
    for (const char16_t unit : text)
        platform::PostMessage({.kind = MessageKind::Character, .value = unit});
    Pass();
}

void Scenario::ResizeWindow(Size size)
{
    gDevices.windowSize = {size.width, size.height};
    Post({.kind = MessageKind::Resized, .size = gDevices.windowSize});
}

int Scenario::Close()
{
    // The servers may be gone already when a scenario ends by leaving its scope.
    platform::PostMessage({.kind = MessageKind::Close});
    // Up to 100 passes of 25 ms, so the client has 2.5 seconds of its own clock to shut down.
    // Beyond that the process aborts, since joining a thread that still runs would hang.
    for (int pass = 0; pass < 100 && !ended(); ++pass) {
        client_->Resume();
        gDevices.Advance(kPassTime);
    }
    if (!ended()) {
        std::fputs("The client did not end when its window was closed.\n", stderr);
        std::abort();
    }
    return *client_->exitCode;
}

bool Scenario::ended() const
{
    return client_->exitCode.has_value();
}
