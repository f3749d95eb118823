// "verdata.mul" carries corrections to the installed data: records that stand in for those of the data files, and
// groups that replace parts of the tables in memory.
#pragma once

#include "app/files/data_cache.h"

#include <optional>

// Run once, after CDHDCache::Init and after the tables that it patches have been loaded.
void LoadVersionFile();
void UnloadVersionFile();

// None when the record is not patched. A patch without bytes hides the record.
std::optional<CacheItem> FindVersionPatch(FileId file, int block);
