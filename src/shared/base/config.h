// The configuration files: lines of key=value in "zo.cfg", in a character's own copy of it, and in the login-server
// file. This reads them and writes single keys; named_options.h saves the whole set of options.
#pragma once

#include "shared/base/config_keys.h"
#include "shared/base/settings.h"

#include <optional>

constexpr std::string_view kMainConfigFile = "zo.cfg";
constexpr std::string_view kConfigLineEnd = "\r\n";

namespace CApp {

// With perCharacter the name is not used: the current character's copy is read, or else "zo.cfg".
void readConfig(std::string_view fileName, bool perCharacter);

} // namespace CApp

// An empty value changes nothing. fromCharacterFile is the reader's perCharacter: "zo.cfg" and the character's copy
// name no login servers.
void setConfigDirective(ConfigKey id, std::string_view value, bool fromCharacterFile = false);

// Writes one key into the current character's copy when there is one, else into "zo.cfg".
void saveConfigDirective(ConfigKey id, std::string_view value);
void saveMainConfigDirective(ConfigKey id, std::string_view value);

// The first word of a key's value, as it stands in the character's copy or else in "zo.cfg".
std::optional<std::string> getZOCfgDirective(ConfigKey id);

// Takes the key and the one delimiter behind it from a line.
std::string_view TakeConfigKey(std::string_view& line);

// The keys that tell of the account's password, and so never go into a character's copy.
constexpr ConfigKey kAcctPasswordKeys[] = {ConfigKey::AcctPassword, ConfigKey::RememberAcctPW, ConfigKey::NumPassTries};

// "a.b.c.d,port", with a port of three to five digits.
bool IsNumericAddress(std::string_view text);
std::optional<HostAddress> ParseNumericAddress(std::string_view text);
