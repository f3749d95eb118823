/*
 * Builds full file names from the folders that FileManager knows, adding a separator where the
 * folder lacks one.
 */
#include "app/files/data_paths.h"

#include "app/core/report.h"
#include "app/files/file_manager.h"

namespace {

std::string Join(std::string folder, std::string_view name)
{
    if (!folder.ends_with('\\') && !folder.ends_with('/'))
        folder += '\\';
    return folder.append(name);
}

} // namespace

std::string CApp::get_HDpath(std::string_view name)
{
    const std::string& folder = FileManager::getHDPath();
    // An empty folder must not reach Join, which would turn it into a path from the root.
    return Join(folder.empty() ? "./" : folder, name);
}

std::string CApp::get_CDpath(std::string_view name)
{
    const std::string& folder = FileManager::getCDPath();
    if (folder.empty())
        ZOReport::fatal("CApp::get_CDpath: currently no code support for this hardware version of the client.\n");
    return Join(folder, name);
}
