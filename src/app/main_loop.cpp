/*
 * Drives the program from one loop: each pass empties the message queue, polls the connections,
 * updates sound and translation, and then runs the game ticks that TickSchedule finds due.
 */
#include "app/main_loop.h"

#include "app/main_window.h"
#include "audio/sound_manager.h"
#include "chat/gms_sock.h"
#include "net/client_sock.h"
#include "platform/clock.h"
#include "shared/base/multcli_tick.h"
#include "shared/base/settings.h"
#include "text/translation.h"

TickSchedule::Due TickSchedule::Advance(uint32_t now, uint32_t interval)
{
    // Unsigned subtraction stays right when the counter wraps: from 0xFFFFFFFB to 5 is 10.
    const uint32_t elapsed = now - lastTick_;
    if (elapsed >= 2 * interval) {
        lastTick_ = now;
        return Due::Behind;
    }
    if (elapsed < interval)
        return Due::Nothing;
    // Moves by the interval, not to now, so lateness does not add up: with an interval of 100, a
    // tick due at 1100 but run at 1130 is followed by one at 1200.
    lastTick_ += interval;
    return Due::OneTick;
}

int RunMainLoop()
{
    TickSchedule schedule(platform::TickCount());
    for (;;) {
        while (const std::optional<platform::Message> message = platform::PollMessage()) {
            if (message->kind == platform::MessageKind::Quit)
                return message->value;
            DispatchMessage(*message);
            // Served after each message too, so that a long queue does not hold them up.
            SoundManager::Update();
            LanguageTranslationServer::update();
        }

        if (gClientSock)
            gClientSock->SelectPoll();
        PollGMSLink();
        SoundManager::Update();
        LanguageTranslationServer::update();

        const TickSchedule::Due due = schedule.Advance(platform::TickCount(), gTickInterval);
        // When behind, an extra tick with true comes before the ordinary one.
        if (due == TickSchedule::Due::Behind && gFrameSkipping)
            CApp::GameTick(true);
        if (due != TickSchedule::Due::Nothing)
            CApp::GameTick(false);
    }
}
