/*
 * Checks a web address, completes it with a scheme when it has none, and starts the desktop's
 * opener on the result. CheckedWebAddress reports a refusal as an empty string, and
 * LaunchWebBrowser then logs a warning and stops before any process is started. No state is kept
 * between calls.
 */
#include "chat/web_browser.h"

#include "app/core/report.h"
#include "app/core/strings.h"
#include "platform/process.h"
#include "shared/base/gumps_manager.h"

#include <algorithm>
#include <array>

namespace {

// The desktop's own opener hands the address to whichever browser the player has chosen.
constexpr std::string_view kBrowserProgram = "xdg-open";
constexpr std::string_view kDefaultScheme = "http://";
constexpr std::string_view kAllowedSchemes[] = {"http", "https"};
constexpr std::string_view kNotFound = "Web browser not found!";

bool IsControl(char c)
{
    const auto code = static_cast<unsigned char>(c);
    // Without the cast, a platform with signed char would see UTF-8 bytes from 0x80 up as
    // negative, and so as control characters.
    return code < 0x20 || code == 0x7F;
}

bool IsSchemeCharacter(char c)
{
    return IsAsciiLetter(c) || IsAsciiDigit(c) || c == '+' || c == '-' || c == '.';
}

// The scheme before the first ':', when the address has one; "host:8080" has a port, not a scheme.
std::string_view SchemeOf(std::string_view address)
{
    const size_t colon = address.find(':');
    if (colon == std::string_view::npos || colon == 0 || !IsAsciiLetter(address[0]))
        return {};
    const std::string_view scheme = address.substr(0, colon);
    // In "example.com/a:b" the text before the colon holds a slash, so the address counts as
    // having no scheme and gets the default one.
    if (!std::all_of(scheme.begin(), scheme.end(), IsSchemeCharacter))
        return {};
    if (colon + 1 < address.size() && IsAsciiDigit(address[colon + 1]))
        return {};
    return scheme;
}

} // namespace

std::string CheckedWebAddress(std::string_view address)
{
    if (address.empty() || std::any_of(address.begin(), address.end(), IsControl))
        return {};
    const std::string_view scheme = SchemeOf(address);
    if (scheme.empty())
        return std::string(kDefaultScheme) + std::string(address);
    const bool allowed = std::any_of(std::begin(kAllowedSchemes), std::end(kAllowedSchemes),
                                     [&](std::string_view each) { return EqualsNoCase(each, scheme); });
    return allowed ? std::string(address) : std::string();
}

bool LaunchWebBrowser(std::string_view address)
{
    const std::string checked = CheckedWebAddress(address);
    if (checked.empty()) {
        ZOReport::warning("LaunchWebBrowser: the address is not a web page's. nothing is opened.\n");
        return false;
    }
    const std::array<std::string, 2> arguments = {std::string(kBrowserProgram), checked};
    if (platform::LaunchProcess(arguments))
        return true;
    ZOReport::error("LaunchWebBrowser: the browser could not be started.\n");
    CGumpManager::OpenWaitingGump(kNotFound);
    return false;
}
