// Lays a data set out as the files of an install folder.
#pragma once

#include "sampledata/kit/data_set.h"

#include <filesystem>

namespace sample {

std::string DataFileOf(Archive archive);
int VersionFileIdOf(Archive archive);

// Each file is written beside its place and renamed over it, so a client that has the old one mapped is not disturbed.
void WriteInstallFolder(const std::filesystem::path& folder, const DataSet::Contents& contents);

} // namespace sample
