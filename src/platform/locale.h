// The language that the user's session runs in.
#pragma once

#include <string>

namespace platform {

// The three-letter code of the language of the environment's locale ("deu" for de_DE.UTF-8), or empty when the
// locale names none that the client has a code for.
std::string SystemLanguageCode();

} // namespace platform
