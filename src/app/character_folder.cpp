/*
 * Builds the path of a character's file from the account, shard and character names, each first
 * made fit to be one folder name.
 */
#include "app/character_folder.h"

#include "shared/base/settings.h"

#include <algorithm>

std::string Servername;

std::string SafeFolderName(std::string_view name)
{
    if (name == "." || name == "..")
        return "_";
    std::string safe(name);
    // The byte is taken as unsigned, or letters above 0x7F could count as control bytes.
    std::replace_if(
        safe.begin(), safe.end(), [](unsigned char c) { return c == '/' || c == '\\' || c < ' ' || c == 0x7F; }, '_');
    return safe;
}

std::optional<std::string> CharacterFilePath(std::string_view fileName)
{
    if (Servername.empty() || CApp::name.empty())
        return std::nullopt;
    return "Desktop/" + SafeFolderName(gAcctID) + "/" + SafeFolderName(Servername) + "/" + SafeFolderName(CApp::name) +
           "/" + std::string(fileName);
}
