// "language/langcode.iff": the languages that the client may be set to.

#include "sampledata/kit/contribution.h"
#include "sampledata/kit/encoders.h"

namespace sample {
namespace {

// Writes the language list as nested IFF forms: DATA holds LANG, LANG holds WIN3, and WIN3 holds
// one CODE chunk for each row of kLanguages, in table order.
struct Language {
    const char* pCode;
    uint8_t id;
    const char* pName;
    const char* pCountry;
};

constexpr Language kLanguages[] = {
    {"enu", 101, "English", "United States"},
    {"deu", 7, "Deutsch", "Deutschland"},
};

Blob CodeChunk(const Language& language)
{
    ByteWriter data;
    // The extra byte leaves room for a closing zero, so "enu" takes four bytes.
    const auto text = [&](std::string_view value) { data.text(value, value.size() + 1); };
    text(language.pCode);
    // Written as four bytes, lowest first, though the table keeps only one.
    data.u32le(language.id);
    text(language.pName);
    text(language.pCountry);
    return IffChunk("CODE", data.written());
}

void AddLanguageCodes(DataSet& set)
{
    std::vector<Blob> codes;
    for (const Language& language : kLanguages)
        codes.push_back(CodeChunk(language));
    set.AddFile("language/langcode.iff", IffForm("DATA", {IffForm("LANG", {IffForm("WIN3", codes)})}));
}

const Contribution kLanguageCodes("language_codes", AddLanguageCodes);

} // namespace
} // namespace sample
