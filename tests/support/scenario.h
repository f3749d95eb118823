// Runs the whole client, from its entry point, on the headless devices. The client has a thread of its own but never
// runs beside the test: it stops each time it turns to its input, and goes on when the test says so. In between, the
// test may look at anything and call into the client.
#pragma once

#include "app/core/geometry.h"
#include "platform/messages.h"

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

class Scenario {
public:
    // Starts the client in the working folder, which a Sandbox has made ready, and runs it up to its main loop.
    Scenario();
    Scenario(const Scenario&) = delete;
    Scenario& operator=(const Scenario&) = delete;

    // Closes the window, if the client still runs, and expects exit code 0.
    ~Scenario();

    // One pass of the client's loop, after moving the clock on.
    void Pass(uint32_t milliseconds = 0);

    // Lets time go by, 25 ms a pass.
    void Run(uint32_t milliseconds);
    [[nodiscard]] bool RunUntil(const std::function<bool()>& done, uint32_t limitMilliseconds = 10'000);

    // Long enough for a frame to be drawn.
    void RunFrame() { Run(100); }

    // For a server that the test runs: called before and after every pass.
    void OnEveryPass(std::function<void()> serve);

    // What a player does. Each takes one pass and no time, except that the pointer takes 50 ms to reach a new place.
    void Post(const platform::Message& message);
    void MoveMouse(Point to);
    void LeftDown(Point at);
    void LeftUp(Point at);
    void RightDown(Point at);
    void RightUp(Point at);
    void Click(Point at);
    void DoubleClick(Point at);
    void RightClick(Point at);
    void Drag(Point from, Point to);
    void KeyDown(uint8_t code, platform::Modifiers held = {}, bool repeat = false);
    void KeyUp(uint8_t code);
    void Press(uint8_t code, platform::Modifiers held = {});
    void Type(std::u16string_view text);
    void ResizeWindow(Size size);

    // Closes the window and answers the exit code.
    int Close();
    bool ended() const;

private:
    class ClientThread;

    void Button(platform::MessageKind kind, Point at);

    std::unique_ptr<ClientThread> client_;
    std::vector<std::function<void()>> servers_;
};
