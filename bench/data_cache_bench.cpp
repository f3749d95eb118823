#include "app/files/file_manager.h"
#include "measure.h"
#include "shared/base/settings.h"
#include "support/cd_install.h"
#include "support/sandbox.h"

namespace {

constexpr double kNoise = 1.5;

void FetchThousandTimes(int index)
{
    for (int i = 0; i < 1000; ++i)
        benchmark::DoNotOptimize(CDHDCache::GetCacheItem(FILEID_ARTIDX, FILEID_ART, index));
}

// Fetching the first and the last record compares their costs; the target is the first's.
void MeasureFirstAgainstLast(benchmark::State& state, int records)
{
    const double first = PassesOf([] { FetchThousandTimes(0); });
    Measure(state, {.passes = first * kNoise, .allocations = 0}, [&] { FetchThousandTimes(records - 1); });
    ReportFigure(state, "last / first", PassesOf([&] { FetchThousandTimes(records - 1); }) / first, std::nullopt);
    CDHDCache::shutdown();
    FileManager::shutdown();
}

void FetchLastRecordAsCheaplyAsFirst(benchmark::State& state)
{
    constexpr int kRecords = 65536;
    const Sandbox sandbox;
    DataFiles files;
    for (int index = 0; index < kRecords; ++index)
        files.Put(FILEID_ART, index, std::vector<uint8_t>(100));
    files.Install();
    MeasureFirstAgainstLast(state, kRecords);
}
BENCHMARK(FetchLastRecordAsCheaplyAsFirst);

// From the CD every record is a hit in the cache file, once all of them have been brought in.
void FetchLastCachedRecordAsCheaplyAsFirst(benchmark::State& state)
{
    constexpr int kRecords = 3000; // each needs one of the 4000 headers
    const Sandbox sandbox;
    CApp::hdConfig = CApp::MinHD;
    gCacheSize = 1;
    DataFiles files;
    for (int index = 0; index < kRecords; ++index)
        files.Put(FILEID_ART, index, std::vector<uint8_t>(100));
    InstallWithCD(files, {FILEID_ARTIDX, FILEID_ART});
    for (int index = 0; index < kRecords; ++index)
        CDHDCache::GetCacheItem(FILEID_ARTIDX, FILEID_ART, index);
    MeasureFirstAgainstLast(state, kRecords);
    CApp::hdConfig = CApp::MaxHD;
}
BENCHMARK(FetchLastCachedRecordAsCheaplyAsFirst);

} // namespace
