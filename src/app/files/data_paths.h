// Full names of files in the two install folders.
#pragma once

#include <string>
#include <string_view>

namespace CApp {

std::string get_HDpath(std::string_view name);

// Fatal when no CD is installed: for a file that may be missing, ask FileManager::hasCDPath first.
std::string get_CDpath(std::string_view name);

} // namespace CApp
