/*
 * Lays out a CD folder with a full set of data files beside an install folder that lacks some.
 */
#include "support/cd_install.h"

#include "platform/files.h"
#include "platform/registry.h"

#include <filesystem>

std::string InsertCD()
{
    const std::string root = std::filesystem::current_path().parent_path().string() + "/cd/";
    platform::WriteRegistryText(R"(SOFTWARE\Dravik\Zorlan Online\1.0)", "InstCDPath", root);
    // The registry gets the root, but the data files go one folder deeper.
    return root + "client/";
}

void InstallWithCD(const DataFiles& files, const std::vector<FileId>& onlyOnCD)
{
    files.Write(InsertCD());
    files.Write();
    for (const FileId file : onlyOnCD)
        platform::RemoveFile(gDataFileTable[file].pName);
    StartDataCache();
}
