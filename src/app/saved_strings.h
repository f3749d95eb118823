// The protected form in which passwords are kept in the configuration files: AES-256-GCM under a key that only this
// user can read, written as "{gcm}" and base64.
#pragma once

#include <string>
#include <string_view>

// Empty for an empty text, and when there is no key and none can be made: a password is never stored unprotected.
std::string EncodeSavedString(std::string_view text);

// Also reads the older form, in which each character was merely shifted. Empty for a value that does not decrypt.
std::string DecodeSavedString(std::string_view stored);
