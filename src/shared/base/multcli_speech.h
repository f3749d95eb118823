// The speech throttle: lines wait in a queue while too much has been said lately. What the player says goes out from
// here, and so does the answer to a prompt of the server.
#pragma once

#include "app/core/types.h"

#include <cstdint>
#include <list>
#include <string>
#include <string_view>

struct SpeechBudget {
    int bytes = 0; // sent, and not drained yet
    uint32_t lastDrain = 0;

    // Drains gSpamLimit bytes a second.
    void Drain(uint32_t now);
};

extern SpeechBudget gSpeechBudget;

// The speech modes that the player's own lines are sent in.
constexpr uint8_t kSayMode = 0;
constexpr uint8_t kEmoteMode = 2;
constexpr uint8_t kWhisperMode = 8;
constexpr uint8_t kYellMode = 9;

// A line that waits for the budget; the size value and the mode go back to the sender unchanged.
struct QueuedSpeech {
    bool unicode = false;
    std::u16string unicodeText;
    std::string text;
    int size = 0;
    int mode = 0;
};

// Lines stay queued across everything, a return to the main menu included, until the budget lets them go.
extern std::list<QueuedSpeech> gSpeechQueue;

bool IsUnderSpamLimit();

void AddSpamBytes(int count);
void QueueSpeech(std::string_view text, int size, int mode);
void QueueUnicodeSpeech(std::u16string_view text, int size, int mode);

// Sends from the head of the queue while the budget is under its limit. The test ignores the line's length, so the
// last line sent may take the budget far above it.
void SendQueuedSpeech();

// Tells the player how long the queue will wait, not counting the line about to be queued.
void ShowSpamDelayMessage();
int SpamDelaySeconds();

// Every run of spaces becomes one.
void CollapseSpaces(std::string& text);

void SendSpeech(std::string_view text, int size, int mode);
void SendUnicodeSpeech(std::u16string_view text, int size, int mode);
void SendUnicodeSpeechPacket(std::u16string_view text, int size, int mode);

// A server prompt that waits for the next typed line; gPromptPending says whether one does.
struct PendingPrompt {
    bool unicode = false;
    Serial serial = 0;
    uint32_t id = 0;
};

extern PendingPrompt gPrompt;

// Answers the pending prompt. A single-byte answer loses every character above 127.
void SendPromptAnswer(uint32_t type, std::u16string_view text);

// Whether the server offers the conference chat; the paperdoll enables its chat button by it.
bool GetChatFeatureFlag();
void SetChatFeatureFlag(bool on);
