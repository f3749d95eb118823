// Numbered pictures side by side on one PNG, for whoever works on the art.
#pragma once

#include "sampledata/kit/canvas.h"

#include <filesystem>

namespace sample {

// Without pictures no file is written.
void WriteContactSheet(const std::filesystem::path& path, const std::vector<std::pair<int, Canvas>>& pictures);

} // namespace sample
