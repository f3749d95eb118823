/*
 * Takes the program from its first trace to its exit code. A table pairs each manager's start with
 * its stop; starting one puts its stop on the exit list, so the table also fixes the shutdown
 * order. Then come the refusals, the loading of data, the window and the main loop. After the loop
 * CleanUp destroys the objects that still need the managers, and only then does the exit list stop
 * the managers.
 */
#include "app/entry.h"

#include "app/core/exit_list.h"
#include "app/core/monochrome_monitor.h"
#include "app/core/report.h"
#include "app/cursor_timer.h"
#include "app/files/file_manager.h"
#include "app/files/version_file.h"
#include "app/files/version_manager.h"
#include "app/filter_lists.h"
#include "app/main_loop.h"
#include "app/main_window.h"
#include "audio/intro_movie.h"
#include "audio/music_manager.h"
#include "audio/sound_manager.h"
#include "chat/gms_sock.h"
#include "net/client_sock.h"
#include "net/socket.h"
#include "platform/instance_marker.h"
#include "platform/window.h"
#include "render/draw_manager.h"
#include "render/graphic_manager.h"
#include "render/lights.h"
#include "render/seated.h"
#include "render/skip_draw.h"
#include "shared/base/animedit.h"
#include "shared/base/config.h"
#include "shared/base/gumps_manager.h"
#include "shared/base/hue.h"
#include "shared/base/mouse.h"
#include "shared/base/multcli.h"
#include "shared/base/objects.h"
#include "text/font_manager.h"
#include "text/language_manager.h"
#include "text/text_manager.h"
#include "ui/input_window.h"
#include "windows/character/skill_names.h"
#include "world/map_manager.h"
#include "world/multis.h"
#include "world/path_manager.h"
#include "world/regions.h"
#include "world/weather.h"

#include <optional>

namespace {

constexpr int kLeastColourDepth = 16;

platform::InstanceMarker gInstanceMarker;
std::optional<CNetInfo> gNetwork; // lives from the window's creation to the clean-up

// A null stop means there is nothing to undo at exit. Lambdas in the table must capture nothing,
// or they would not convert to these plain function pointers.
struct Manager {
    void (*start)();
    ExitHandler stop = nullptr;
};

void StartMonochromeMonitor()
{
    gMonochromeMonitor.Start();
    gMonochromeMonitor.SetMode(MonochromeMonitor::Mode::Scroll);
}

// They start in this order and stop in the opposite one.
constexpr Manager kManagers[] = {
    {MemoryManager::start, MemoryManager::shutdown},
    {[] {}, [] { gLiveObjects.RemoveAll(); }},
    {StartMonochromeMonitor},
    {FileManager::startup, FileManager::shutdown},
    {MouseManager::startup, MouseManager::shutdown},
    {GraphicManager::startup, GraphicManager::shutdown},
    {DrawManager::ClearDrawTable},
    {DrawManager::startup},
    {TextManager::startup, TextManager::shutdown},
    {MapManager::startup},
    {SkipDrawHandler::startup},
    {CVersionManager::startup, CVersionManager::shutdown},
    {HueManager::startup},
    {FontManager::startup, FontManager::shutdown},
    {CObjectManager::startup, CObjectManager::shutdown},
    {CGumpManager::startup, CGumpManager::shutdown},
    {PacketManager::startup},
    {[] {
        ZOReport::trace("CWinApp::startup(): begin.\n");
        gCursorTimerId = 0;
        gDisplaySwitching = false;
    }},
    {CDHDCache::startup, CDHDCache::shutdown},
    {CApp::startup, CApp::shutdown},
    {MusicManager::CMusicManager, MusicManager::shutdown},
    {SoundManager::CSoundManager, SoundManager::shutdown},
    {PathManager::startup, PathManager::shutdown},
    {InitMarkedObjects},
    {MzoraDanager::startup},
    {RegionManager::startup},
    {WeatherManager::startup, WeatherManager::shutdown},
    {LoadAnimData},
    {thelightthingie::startup, thelightthingie::shutdown},
    {InitSeatTables},
};

void StartManagers()
{
    for (const Manager& manager : kManagers) {
        // The stop is registered only after the start has returned, so an exit halfway through the
        // table finds on the exit list just the managers that are already up.
        manager.start();
        if (manager.stop)
            AtExit(manager.stop);
    }
}

// Without the exit list, whose shutdowns would touch files that the other program is using.
[[noreturn]] void Refuse(std::string_view text, std::string_view caption)
{
    platform::MessageBox(text, caption);
    AbandonProgram(1);
}

void RefuseIfUnfit()
{
    // Both program checks come before LoadData, because CDHDCache::Init there can delete and
    // recreate the cache file.
    if (gInstanceMarker.Take("ZoClientApp") == platform::InstanceMarker::Claim::HeldElsewhere)
        Refuse("Another instance of ZO is already running.", "ERROR");
    if (platform::InstanceMarker::IsHeld("ZoPatchApp"))
        Refuse("An instance of ZO Patch is already running.", "ERROR");
    // A depth of 8 is refused here; 16, 24 and 32 pass.
    if (platform::QueryDesktop().bitsPerPixel < kLeastColourDepth) {
        Refuse("ERROR: Zorlan Online requires that Windows be in 16-bit color mode in order to run.\n\nPlease go to "
               "the Windows Display Settings in the Control Panel and change the color setting before attempting to "
               "run ZO.",
               "Error: Color Mode");
    }
}

// A desktop that the game area fills leaves no room to grow into.
void ForbidResizingOnSmallDesktop()
{
    const platform::Extent desktop = platform::QueryDesktop().size;
    // The flag is only ever cleared here. On an 800x600 desktop a game area of 800x600 clears it,
    // while one of 640x480 leaves it as it was.
    if (desktop == platform::Extent{640, 480} ||
        (desktop == platform::Extent{800, 600} && ParseScreenSize(gGamePlayWindowSize) == Size{800, 600}))
        gAllowWindowResize = false;
}

void PlayIntroIfWanted()
{
    // A first launch shows the movie even when the setting is off. The directive is saved after
    // the movie, so a run that ends during it still counts as the first one next time.
    if (gShowIntroAnim || gClientFirstLaunch)
        PlayIntroMovie();
    if (gClientFirstLaunch)
        saveConfigDirective(ConfigKey::ClientFirstLaunch, "no");
}

void LoadData()
{
    CreateMultiTarget();
    CApp::LoadFilterLists();
    ForbidResizingOnSmallDesktop();
    // Init maps the data files that CDHDCache serves; before it a fetch finds neither a mapped
    // file nor a cache.
    CDHDCache::Init();
    LoadVersionFile();
    MouseManager::LoadCursors();
    CApp::LoadPlayerFile();
    LoadSkillNames();
}

int OpenWindowAndRun()
{
    CreateMainWindow();
    HideSystemCursor();
    MouseManager::SetCursorEnabled(true);
    SoundManager::InitDirectSound();
    // Constructed here and not at program start so that its lifetime lies inside the window's.
    gNetwork.emplace();
    LanguageManager::startup();
    PlayIntroIfWanted();
    CreateGMSLink();
    platform::ShowBusyCursor(false);

    GraphicManager::createStartupGumps();
    gInputWindow = std::make_unique<CInputWindow>();
    FocusMainWindow();
    gClientSock = std::make_shared<CClientSock>();

    MusicManager::PlaySong(MusicManager::kLoginSong, true, false);
    // Registered after the managers' stops and so run before them: from then on
    // CDHDCache::GetCacheItem answers empty instead of reading mappings that are about to go.
    AtExit([] { shutdownSequenceStarted = true; });
    ZOReport::trace("WinMain: just before main program loop.\n");
    return RunMainLoop();
}

void CleanUp()
{
    gTearingDown = true;
    LanguageManager::shutdown();
    KillCursorTimer();
    // The pointer is null before the destructor runs, so code reached from it sees no player
    // rather than one half destroyed.
    delete std::exchange(pPlayerObject, nullptr);
    gInputWindow.reset();
    // The socket, the network and the window go in the reverse of the order in which they were
    // made.
    gClientSock.reset();
    gNetwork.reset();
    TextManager::CloseJournalFile();
    DestroyMainWindow();
}

} // namespace

int WinMain()
{
    ZOReport::start();
    // First on the list and so the last to run, which keeps the log going for the traces of the
    // other stops.
    AtExit(ZOReport::stop);
    ZOReport::trace("reached winmain!\n");
    // Checked before StartManagers, so this early exit has nothing to stop but the log.
    if (FindMainWindow()) {
        platform::MessageBox("Another copy of ZO is already running!", "Error", platform::BoxIcon::Information);
        ExitProgram(0);
    }

    StartManagers();
    RefuseIfUnfit();
    platform::ShowBusyCursor(true);
    AtExit([] { gInstanceMarker.Release(); });
    AtExit(KillCursorTimer);
    LoadData();

    const int exitCode = OpenWindowAndRun();
    CleanUp();
    RunExitList();
    return exitCode;
}
