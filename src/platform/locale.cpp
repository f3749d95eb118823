#include "platform/locale.h"

#include <cstdlib>
#include <string_view>

namespace platform {
namespace {

// Longer prefixes first, so that a territory that has a code of its own is found before its language.
struct LocaleCode {
    std::string_view prefix;
    const char* pCode;
};

constexpr LocaleCode kLocaleCodes[] = {
    {"en_GB", "eng"}, {"en", "enu"}, {"de", "deu"}, {"fr", "fra"},    {"es", "esp"},    {"it", "ita"}, {"pt_BR", "ptb"},
    {"pt", "ptg"},    {"nl", "nld"}, {"sv", "sve"}, {"da", "dan"},    {"nb", "nor"},    {"fi", "fin"}, {"pl", "plk"},
    {"ru", "rus"},    {"ja", "jpn"}, {"ko", "kor"}, {"zh_TW", "cht"}, {"zh_HK", "cht"}, {"zh", "chs"},
};

// The first of the variables that is set decides, as it does for messages everywhere else.
std::string_view LocaleName()
{
    for (const char* pName : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        if (const char* pValue = std::getenv(pName); pValue && *pValue)
            return pValue;
    }
    return {};
}

} // namespace

std::string SystemLanguageCode()
{
    const std::string_view locale = LocaleName();
    for (const LocaleCode& row : kLocaleCodes) {
        if (locale.substr(0, row.prefix.size()) == row.prefix)
            return row.pCode;
    }
    return {};
}

} // namespace platform
