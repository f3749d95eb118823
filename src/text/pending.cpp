// Declared for their callers, and not built yet.

#include "text/translation.h"

void LanguageTranslationServer::update() {}
void LanguageTranslationServer::install(std::string_view) {}
void LanguageTranslationServer::shutdown() {}
// Refuses whatever code it is given, so callers see false.
bool LanguageTranslationServer::setTargetLanguageCode(std::string_view)
{
    return false;
}
// Returns -1 without keeping or calling the callback, so a requester gets no later answer.
int32_t LanguageTranslationServer::requestTranslation(std::u16string_view, std::u16string_view, Callback, void*,
                                                      int32_t)
{
    return -1;
}
void LanguageTranslationServer::forgetRequestsFor(const void*) {}
