// The link to the optional translation server on this machine.
#pragma once

#include <cstdint>
#include <string_view>

namespace LanguageTranslationServer {

// Sets the link up for the player's language, and takes it down.
void install(std::string_view userLanguage);
void shutdown();

// Takes the replies that have come.
void update();

// Called with the user data, the value and the prefix of the request, and the reply's text.
using Callback = void (*)(void* pUserData, int32_t value, std::u16string_view prefix, std::u16string_view text);

// Whether the code is taken as the language of the next request: not when it is empty or the player's own.
bool setTargetLanguageCode(std::string_view code);

// The request's id, or -1 when it is not sent. The prefix goes before the translation.
int32_t requestTranslation(std::u16string_view prefix, std::u16string_view text, Callback callback, void* pUserData,
                           int32_t value);

// What is still waiting for a reply is not answered once its user data has gone.
void forgetRequestsFor(const void* pUserData);

} // namespace LanguageTranslationServer
