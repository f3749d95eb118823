// Declared for their callers, and not built yet.

#include "text/translation.h"

void LanguageTranslationServer::update() {}
void LanguageTranslationServer::install(std::string_view) {}
void LanguageTranslationServer::shutdown() {}
