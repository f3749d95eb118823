// The whole client on the headless devices: the start to the main menu, a frame with ten windows open over the town,
// and the memory that a visit to the town has written. The client's state is process-wide, so each runs it in a
// process of its own and sends its figures back in a file.
#include "measure.h"
#include "platform/screen.h"
#include "render/graphic_manager.h"
#include "shared/base/gumps_manager.h"
#include "standin/host.h"
#include "support/gallery.h"
#include "support/headless/devices.h"
#include "support/sandbox.h"
#include "support/scenario.h"
#include "support/town_login.h"
#include "ui/macros.h"
#include "windows/pregame/main_menu_gump.h"
#include "world/walking.h"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <unistd.h>

using headless::gDevices;

namespace {

constexpr int kStarts = 11;
constexpr double kStartPasses = 700;
constexpr double kTenWindowFramePasses = 4;
constexpr double kTownMegabytes = 64;
constexpr int kWindowsOpen = 10;
constexpr uint32_t kTownMinutes = 5;

using Figures = std::map<std::string, double>;

// Runs the work in a copy of this process and answers the figures that it wrote; none when it failed.
std::optional<Figures> FiguresOfSeparateProcess(const std::function<Figures()>& work)
{
    // Outside any sandbox, since the work may make one of its own.
    const std::filesystem::path path =
        std::filesystem::temp_directory_path() / ("zo-bench-figures-" + std::to_string(getpid()));
    const ProcessEnd end = InSeparateProcess([&] {
        const Figures figures = work();
        std::ofstream file(path);
        for (const auto& [name, figure] : figures)
            file << figure << ' ' << name << '\n';
    });
    std::fputs(end.errorOutput.c_str(), stderr);
    if (end.exitCode != 0)
        return std::nullopt;
    Figures figures;
    std::istringstream lines(ReadFile(path));
    std::filesystem::remove(path);
    double figure = 0;
    for (std::string name; lines >> figure && std::getline(lines >> std::ws, name);)
        figures[name] = figure;
    return figures;
}

// The figures of the work in a process of its own, each reported against its limit.
void MeasureInSeparateProcess(benchmark::State& state, const std::map<std::string, std::optional<double>>& limits,
                              const std::function<Figures()>& work)
{
    for ([[maybe_unused]] auto iteration : state) {
        const std::optional<Figures> figures = FiguresOfSeparateProcess(work);
        if (!figures || figures->size() != limits.size()) {
            state.SkipWithError("the client did not get as far as the measurement");
            return;
        }
        for (const auto& [name, limit] : limits)
            ReportFigure(state, name, figures->at(name), limit);
    }
}

// The sample install folder, without the intro movie, whose first showing the configuration says is past.
void PrepareSampleInstall(const Sandbox& sandbox)
{
    sandbox.UseSampleData();
    WriteFile("zo.cfg", ReadFile("zo.cfg") + "ClientFirstLaunch=no\n");
}

// From the entry point to the first showing of the main menu, each start in a fresh process as the player's is.
void StartToMainMenu(benchmark::State& state)
{
    const Sandbox sandbox;
    PrepareSampleInstall(sandbox);
    for ([[maybe_unused]] auto iteration : state) {
        std::vector<double> seconds;
        for (int start = 0; start < kStarts; ++start) {
            const std::optional<Figures> one = FiguresOfSeparateProcess([] {
                using Clock = std::chrono::steady_clock;
                const Clock::time_point begin = Clock::now();
                Scenario client;
                if (!client.RunUntil([] { return gMainMenuGump && gDevices.framesShown > 0; }))
                    return Figures{};
                return Figures{{"seconds", std::chrono::duration<double>(Clock::now() - begin).count()}};
            });
            if (!one || !one->contains("seconds")) {
                state.SkipWithError("the main menu was not shown");
                return;
            }
            seconds.push_back(one->at("seconds"));
        }
        std::sort(seconds.begin(), seconds.end());
        ReportFigure(state, "passes", PassesOfSeconds(seconds[kStarts / 2]), kStartPasses);
        ReportFigure(state, "seconds", seconds[kStarts / 2], std::nullopt);
    }
}
BENCHMARK(StartToMainMenu)->Iterations(1);

// Pages of the process that were written and belong to it alone, in megabytes: those of its writable private
// mappings, which are the heap, the stacks and the globals. Pages still shared with the process that forked this one
// are not counted, nor are the mapped data files, whose pages may be dirty in the file cache after the sample data
// has been written again.
double PrivateMegabytes()
{
    std::ifstream maps("/proc/self/smaps");
    double kilobytes = 0;
    bool writablePrivate = false;
    for (std::string line; std::getline(maps, line);) {
        std::istringstream fields(line);
        std::string first, second;
        fields >> first >> second;
        if (first.find('-') != std::string::npos && second.size() == 4) // a mapping's first line: range, permissions
            writablePrivate = second[1] == 'w' && second[3] == 'p';
        else if (first == "Private_Dirty:" && writablePrivate)
            kilobytes += std::stod(second);
    }
    return kilobytes / 1024;
}

// The client in the stand-in's town, whose clock goes on with the client's; a busy town has its crowd and market.
struct TownVisit {
    explicit TownVisit(bool busy = false)
    {
        PrepareSampleInstall(sandbox);
        WriteFile("zo.cfg", ReadFile("zo.cfg") + "GamePlayWindowSize=800x600\n"); // the size of a pass
        server.emplace(sandbox.installFolder());
        host.emplace(*server);
        if (busy)
            host->BeBusy();
        megabytesBeforeClient = PrivateMegabytes();
        client.emplace();
        client->OnEveryPass([this] {
            server->Poll();
            server->Forget();
        });
        client->OnEveryPass([this] { host->Advance(gDevices.tickCount - hostClock); });
        client->OnEveryPass([this] { hostClock = gDevices.tickCount; });
        LogInToTown(*client);
    }

    // Windows of the kinds that a macro opens, until ten are open.
    bool OpenTenWindows()
    {
        for (int kind = 0; kind < kWindowKindCount && TopLevelCount() < kWindowsOpen; ++kind) {
            OpenWindowByKind(kind);
            client->RunFrame();
        }
        return TopLevelCount() >= kWindowsOpen;
    }

    bool Walk(int steps)
    {
        for (int step = 0; step < steps; ++step) {
            RequestWalk(step % 8 < 4 ? 4 + 1 : 0 + 1, Pace::Walk, true); // south four steps, then back north
            if (!client->RunUntil([] { return gWalk.queued == 0 && !gWalk.IsStepPending(); }))
                return false;
        }
        return true;
    }

    // Windows of the player's, not counting those that the client keeps open at all times.
    int TopLevelCount() const
    {
        int count = 0;
        for (const CGump* pGump : TopLevelGumps())
            count += pGump->visible;
        return count - baseline;
    }

    Sandbox sandbox;
    std::optional<standin::Server> server;
    std::optional<standin::Host> host;
    std::optional<Scenario> client;
    uint32_t hostClock = gDevices.tickCount;
    double megabytesBeforeClient = 0;
    int baseline = 0;
};

void FrameWithTenWindowsOpen(benchmark::State& state)
{
    MeasureInSeparateProcess(state, {{"passes", kTenWindowFramePasses}, {"allocations", 0}}, [] {
        TownVisit town;
        town.baseline = town.TopLevelCount();
        if (!town.OpenTenWindows())
            return Figures{};
        // The frame routine as the tick calls it, with the conversion of the picture for the display; the client
        // waits for its input meanwhile.
        const platform::Screen& screen = platform::GetScreen();
        std::vector<uint32_t> displayed(static_cast<size_t>(screen.size.width) * screen.size.height);
        const auto frame = [&] {
            GraphicManager::renderFrame();
            platform::ConvertForDisplay(screen.pixels, screen.format, displayed.data());
            benchmark::DoNotOptimize(displayed.data());
        };
        frame();
        if (std::getenv("ZO_BENCH_GALLERY"))
            SaveScreenToGallery("bench-ten-windows");
        const size_t before = AllocationCount();
        frame();
        const auto allocations = static_cast<double>(AllocationCount() - before);
        return Figures{{"passes", PassesOf(frame)}, {"allocations", allocations}};
    });
}
BENCHMARK(FrameWithTenWindowsOpen)->Iterations(1);

void PrivateMemoryInTheBusyTown(benchmark::State& state)
{
    MeasureInSeparateProcess(state, {{"MB", kTownMegabytes}, {"MB of the stand-in before the client", std::nullopt}},
                             [] {
                                 TownVisit town(true);
                                 town.baseline = town.TopLevelCount();
                                 if (!town.OpenTenWindows() || !town.Walk(16))
                                     return Figures{};
                                 town.client->Run(kTownMinutes * 60'000);
                                 return Figures{{"MB", PrivateMegabytes()},
                                                {"MB of the stand-in before the client", town.megabytesBeforeClient}};
                             });
}
BENCHMARK(PrivateMemoryInTheBusyTown)->Iterations(1);

} // namespace
