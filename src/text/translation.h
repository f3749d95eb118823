// The link to the optional translation server on this machine.
#pragma once

#include <string_view>

namespace LanguageTranslationServer {

// Sets the link up for the player's language, and takes it down.
void install(std::string_view userLanguage);
void shutdown();

// Takes the replies that have come.
void update();

} // namespace LanguageTranslationServer
