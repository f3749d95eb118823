#include "app/files/file_manager.h"
#include "measure.h"
#include "support/data_files.h"
#include "support/sandbox.h"

namespace {

void FetchThousandTimes(int index)
{
    for (int i = 0; i < 1000; ++i)
        benchmark::DoNotOptimize(CDHDCache::GetCacheItem(FILEID_ARTIDX, FILEID_ART, index));
}

void FetchLastRecordAsCheaplyAsFirst(benchmark::State& state)
{
    constexpr int kRecords = 65536;
    constexpr double kNoise = 1.5;
    const Sandbox sandbox;
    DataFiles files;
    for (int index = 0; index < kRecords; ++index)
        files.Put(FILEID_ART, index, std::vector<uint8_t>(100));
    files.Install();

    const double first = PassesOf([] { FetchThousandTimes(0); });
    Measure(state, {.passes = first * kNoise, .allocations = 0}, [] { FetchThousandTimes(kRecords - 1); });
    CDHDCache::shutdown();
    FileManager::shutdown();
}
BENCHMARK(FetchLastRecordAsCheaplyAsFirst);

} // namespace
