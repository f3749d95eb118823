// Feeds any text to the HTML parser and the mail-text readers, and checks that what they hand out keeps to its
// bounds. The first two bytes are the owner's flags; the rest is UTF-16, two bytes to a character.

#include "chat/html_document.h"

#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t size)
{
    if (size < 2)
        return 0;
    const int flags = pData[0] | pData[1] << 8;
    std::u16string text;
    for (size_t i = 2; i + 1 < size; i += 2)
        text += static_cast<char16_t>(pData[i] | pData[i + 1] << 8);

    const CHTMLDocument document(text, flags, 1);
    if (document.runs().size() > kMaxHTMLRuns || document.links().size() > kMaxHTMLLinks ||
        document.title().size() > kMaxHTMLTitle)
        std::abort();
    for (const HTMLRun& run : document.runs()) {
        if (run.link >= static_cast<int>(document.links().size()) || run.text.size() > text.size() + 1)
            std::abort();
    }

    MailTime time;
    ParseMailDate(time, text);
    if (ExtractBracketToken(text, u'<', 16).size() > 15)
        std::abort();
    return 0;
}
