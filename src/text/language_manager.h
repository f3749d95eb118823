// The player's language, and the texts in it.
#pragma once

#include <string_view>

class LanguageSection;

namespace LanguageManager {

void startup();
void shutdown();

std::string_view getUserLanguageCodeString();
std::string_view getLanguageName();

// In the player's language; null when it cannot be loaded.
const LanguageSection* loadSection(std::string_view fileName);

} // namespace LanguageManager
