// Which names a character or a pet may have.
#pragma once

#include <string_view>

bool IsNameSeparator(int c);
bool IsInvalidNameChar(int c);
bool IsInvalidCharacterName(std::string_view name);
