// The link to the optional translation server on this machine.
#pragma once

namespace LanguageTranslationServer {

// Takes the replies that have come.
void update();

} // namespace LanguageTranslationServer
