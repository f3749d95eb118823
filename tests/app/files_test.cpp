/*
 * Follows files from the registry's install paths through the search order to opened handles and
 * memory mappings. The file manager reads its paths at startup, looks for a name in each search
 * path in turn and keeps one record per name, which outlives the handle. Tests therefore set up
 * the sandbox, the CD and the registry before the manager starts, and restart it after changing a
 * path. Limits and broken installs end the program, so they are run in a separate process and
 * judged by exit code and error output.
 */
#include "app/core/exit_list.h"
#include "app/core/out_of_memory.h"
#include "app/core/strings.h"
#include "app/files/data_paths.h"
#include "app/files/file_manager.h"
#include "app/files/mapped_file.h"
#include "platform/registry.h"
#include "shared/base/multcli.h"
#include "support/cd_install.h"
#include "support/headless/devices.h"
#include "support/sandbox.h"

#include <filesystem>
#include <gmock/gmock.h>
#include <unistd.h>

using headless::gDevices;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

namespace {

constexpr const char* kInstallKey = R"(SOFTWARE\Dravik\Zorlan Online\1.0)";

std::string Loaded(std::string_view name)
{
    // An empty file and a missing one both give "". The two differ in the manager's records, where
    // the missing one leaves nothing.
    const std::vector<uint8_t> content = FileManager::load(name);
    return {content.begin(), content.end()};
}

std::vector<std::string> SearchPaths()
{
    std::vector<std::string> paths;
    for (const FileManager::SearchPathInfo& entry : FileManager::searchPaths())
        paths.push_back(entry.path);
    return paths;
}

// The reference is to the manager's own record, so what later calls change, such as the handle
// after a close, can be seen through it. The caller must have opened a file, since front() needs
// at least one record.
const FileManager::OpenFileInfo& OnlyRecord()
{
    EXPECT_EQ(FileManager::openFiles().size(), 1u);
    return FileManager::openFiles().front();
}

// A name of the given length at least that names the file all the same.
std::string LongWayTo(const std::string& name, size_t length)
{
    std::string way;
    // Each step adds two characters, so the result can be one longer than asked: "a.txt" stretched
    // to 1023 has exactly 1023, but stretched to 1024 it has 1025.
    while (way.size() + name.size() < length)
        way += "./";
    return way + name;
}

} // namespace

TEST(FileManager, LooksOnTheHardDiskThenTheCDThenTheirTutorialFolders)
{
    const Sandbox sandbox;
    const std::string cd = InsertCD();
    WriteFile("both.txt", "hard disk");
    WriteFile(cd + "both.txt", "CD");
    WriteFile(cd + "cd.txt", "CD only");
    WriteFile("tutorial/lesson.txt", "hard disk tutorial");
    WriteFile(cd + "tutorial/lesson.txt", "CD tutorial");
    WriteFile(cd + "tutorial/extra.txt", "CD tutorial only");

    FileManager::startup();
    const std::string hd = sandbox.installFolder();
    EXPECT_EQ(FileManager::getHDPath(), hd);
    // The manager adds "client" and a backslash to the CD's root. Files are found below such mixed
    // paths all the same, as the loads further down show.
    EXPECT_EQ(FileManager::getCDPath(), sandbox.root() + "cd/client\\");
    EXPECT_THAT(SearchPaths(), ElementsAre(hd, sandbox.root() + "cd/client\\", hd + "tutorial\\",
                                           sandbox.root() + "cd/client\\tutorial\\"));
    // One name for each of the four places. "both.txt" and "lesson.txt" also exist on the CD, so
    // they show that the hard disk comes first at both levels.
    EXPECT_EQ(Loaded("both.txt"), "hard disk");
    EXPECT_EQ(Loaded("cd.txt"), "CD only");
    EXPECT_EQ(Loaded("lesson.txt"), "hard disk tutorial");
    EXPECT_EQ(Loaded("extra.txt"), "CD tutorial only");
    // Records stand in the order in which names were first opened, so the second is "cd.txt".
    EXPECT_EQ(FileManager::openFiles()[1].actualName, sandbox.root() + "cd/client\\cd.txt");
    EXPECT_EQ(FileManager::open("nowhere.txt", "rb"), nullptr);
    // The name that was not found left no record.
    EXPECT_EQ(FileManager::openFiles().size(), 4u);
}

TEST(FileManager, WithoutACDTheLastTutorialFolderIsRelative)
{
    const Sandbox sandbox;
    EXPECT_EQ(FileManager::getHDPath(), sandbox.installFolder()) << "asking starts the manager";
    EXPECT_EQ(FileManager::getCDPath(), "");
    // With an empty CD path the last entry is just "tutorial\", which the system resolves against
    // the current folder.
    EXPECT_THAT(SearchPaths(),
                ElementsAre(sandbox.installFolder(), sandbox.installFolder() + "tutorial\\", "tutorial\\"));

    // Moves away from the install folder, so that the lesson can be found through the relative
    // entry alone.
    std::filesystem::current_path(sandbox.root());
    WriteFile("tutorial/lesson.txt", "beside the working folder");
    EXPECT_EQ(Loaded("lesson.txt"), "beside the working folder");
}

TEST(FileManager, FindsFilesWhateverTheCaseOfTheirNamesAndKeepsTheSearchOrder)
{
    const Sandbox sandbox;
    InsertCD();
    // The manager looks for this folder as "cd/client", so the letters of folders are matched as
    // freely as those of files.
    const std::string cd = sandbox.root() + "CD/Client/";
    WriteFile("Art.MUL", "art");
    WriteFile("TUTORIAL/Lesson.Txt", "lesson");
    WriteFile(cd + "Sound.Mul", "sound");
    // The CD has the exact spelling and the hard disk has not. The hard disk must still win: the
    // order of the folders counts before the letters of the name.
    WriteFile("ZO.CFG", "hard disk");
    WriteFile(cd + "zo.cfg", "CD");

    FileManager::startup();
    EXPECT_EQ(Loaded("art.mul"), "art");
    EXPECT_EQ(Loaded("ART.mul"), "art");
    EXPECT_EQ(Loaded("lesson.txt"), "lesson");
    EXPECT_EQ(Loaded("SOUND.MUL"), "sound");
    EXPECT_EQ(Loaded("zo.cfg"), "hard disk");
    EXPECT_EQ(FileManager::openFiles().size(), 4u) << "a name in other letters is the same name";
    EXPECT_EQ(FileManager::openFiles()[0].timesOpened, 2);
}

TEST(FileManager, OpeningANameAgainClosesTheFirstHandleAndOpensTheSameFile)
{
    const Sandbox sandbox;
    const std::string cd = InsertCD();
    WriteFile(cd + "a.txt", "from the CD");
    FileManager::startup();

    // Opening the name again closes this handle, so pFirst must not be used after the second open.
    std::FILE* pFirst = FileManager::open("a.txt", "rb");
    ASSERT_NE(pFirst, nullptr);
    WriteFile("a.txt", "from the hard disk"); // too late: the name is known
    std::FILE* pSecond = FileManager::open("A.TXT", "r");
    ASSERT_NE(pSecond, nullptr);
    char text[11] = {};
    EXPECT_EQ(FileManager::read(text, 1, 10, pSecond), 10u);
    EXPECT_STREQ(text, "from the C");
    EXPECT_TRUE(FileManager::seek(pSecond, 9, SEEK_SET));
    // Reads one item of two bytes at offset 9, the "CD" at the end of the 11 bytes. The result
    // counts items, not bytes.
    EXPECT_EQ(FileManager::read(text, 2, 1, pSecond), 1u);
    EXPECT_EQ(std::string_view(text, 2), "CD");

    const FileManager::OpenFileInfo& record = OnlyRecord();
    EXPECT_EQ(record.givenName, "a.txt");
    // The path is joined with a backslash, so the slash that ends the test's own CD path is taken
    // off first.
    EXPECT_EQ(record.actualName, cd.substr(0, cd.size() - 1) + "\\a.txt");
    // The mode of the first opening stays in the record, although the second asked for "r".
    EXPECT_EQ(record.accessMode, "rb");
    EXPECT_EQ(record.timesOpened, 2);
    EXPECT_EQ(record.size, 11);
    // Counts calls of read: one gave ten bytes and the other two.
    EXPECT_EQ(record.numReads, 2);

    FileManager::close(pSecond);
    EXPECT_EQ(record.file, nullptr);
    // The record no longer holds this handle, so the manager turns it down by its value alone.
    // Handing it on to the C library would be undefined.
    EXPECT_EQ(FileManager::read(text, 1, 1, pSecond), 0u) << "a closed handle is not read";
    FileManager::close(pSecond);
    FileManager::close(nullptr);
    // Closing clears the handle but keeps the record, and closing twice or closing null changes
    // nothing.
    EXPECT_EQ(FileManager::openFiles().size(), 1u);
}

TEST(FileManager, LoadsAWholeFileAndAnEmptyOrMissingOneAsNothing)
{
    const Sandbox sandbox;
    WriteFile("full.txt", "content");
    WriteFile("empty.txt", "");
    FileManager::startup();

    EXPECT_EQ(Loaded("full.txt"), "content");
    EXPECT_EQ(Loaded("empty.txt"), "");
    EXPECT_EQ(Loaded("missing.txt"), "");
    // "full.txt" and "empty.txt" have records; "missing.txt" has none.
    ASSERT_EQ(FileManager::openFiles().size(), 2u);
    for (const FileManager::OpenFileInfo& record : FileManager::openFiles())
        EXPECT_EQ(record.file, nullptr) << record.givenName << " is left open";
    // The whole content is fetched with a single read.
    EXPECT_EQ(FileManager::openFiles()[0].numReads, 1);
    EXPECT_EQ(FileManager::openFiles()[1].size, 0);
}

TEST(FileManager, ItsLimitsAndBrokenInvariantsEndTheProgram)
{
    struct Case {
        const char* pLimit;
        std::function<void()> reach; // runs on a started manager
        const char* pReport;
        bool withCD = false;
    };
    const Case cases[] = {
        {"five paths more fit, not six",
         [] {
             // A CD gives four search paths and these five make nine; the next one ends the
             // program. Without a CD there would be three to begin with, and "extra5/" would still
             // fit.
             for (int i = 0; i < 5; ++i)
                 FileManager::addSearchPath(Format("extra%d/", i));
             EXPECT_EQ(FileManager::searchPaths().size(), 9u);
             FileManager::addSearchPath("extra5/");
         },
         "FileManager::addSearchPath: numSearchPaths >= MAX_SEARCH_PATHS.", true},
        {"a path of 512 characters",
         [] {
             // 511 characters are accepted, so it is the second call that ends the program.
             FileManager::addSearchPath(std::string(511, 'p'));
             FileManager::addSearchPath(std::string(512, 'p'));
         },
         "FileManager::addSearchPath: strlen(new_path) >= SearchPathInfo::MAX_PATH_LENGTH."},
        {"a given name of 1024 characters",
         [] {
             WriteFile("a.txt", "a");
             // 1023 characters still pass. Both names lead to the same small file, so the length
             // is all that stands in the way.
             FileManager::close(FileManager::openAbsolute(LongWayTo("a.txt", 1023), "rb"));
             FileManager::openAbsolute(LongWayTo("a.txt", 1024), "rb");
         },
         "FileManager::addFile: strlen(given_filename) > SearchPathInfo::MAX_PATH_LENGTH."},
        {"an actual name of 1024 characters",
         [] {
             WriteFile("deep/a.txt", "a");
             // Neither part is too long by itself: the search path has 501 characters, below 512,
             // and the name 601, below 1024. Joined they have at least 1102.
             FileManager::addSearchPath(LongWayTo("deep/", 500));
             FileManager::open(LongWayTo("a.txt", 600), "rb");
         },
         "FileManager::addFile: strlen(actual_filename) > SearchPathInfo::MAX_PATH_LENGTH."},
        {"a mode of 8 characters",
         [] {
             WriteFile("a.txt", "a");
             FileManager::open("a.txt", "rbbbbbbb");
         },
         "FileManager::addFile: strlen(access_mode) > SearchPathInfo::MAX_ACCESS_MODE_LENGTH."},
        {"1000 names",
         [] {
             // Every file is closed at once, yet its record stays. It is the number of different
             // names that is limited, not the number of open handles, and the end must come by the
             // thousandth.
             for (int i = 0; i < 1000; ++i) {
                 WriteFile(Format("f%d", i), "");
                 FileManager::close(FileManager::open(Format("f%d", i), "rb"));
                 EXPECT_EQ(FileManager::openFiles().size(), static_cast<size_t>(i + 1));
             }
         },
         "FileManager::addOpenFile: numOpenFiles >= MAX_OPEN_FILES."},
        {"a known file that has gone",
         [] {
             WriteFile("a.txt", "a");
             FileManager::open("a.txt", "rb");
             // A name that was opened before is not searched for again, so a file that has gone
             // ends the program. A name not seen before would give null.
             platform::RemoveFile("a.txt");
             FileManager::open("a.txt", "rb");
         },
         "FileManager::open: file 'a.txt' was opened before, but cannot be opened again."},
        {"a seek on a foreign handle", [] { FileManager::seek(stdin, 0, SEEK_SET); },
         "FileManager::seek: trying to seek into unopened or unknown file!"},
        {"the CD path of a missing CD", [] { CApp::get_CDpath("art.mul"); },
         "CApp::get_CDpath: currently no code support for this hardware version of the client."},
    };
    for (const Case& limit : cases) {
        // A new sandbox for each case keeps files and registry values of one limit from reaching
        // the next.
        const Sandbox sandbox;
        if (limit.withCD)
            InsertCD();
        const ProcessEnd end = InSeparateProcess([&] {
            FileManager::startup();
            limit.reach();
        });
        EXPECT_EQ(end.exitCode, 1) << limit.pLimit;
        EXPECT_THAT(end.errorOutput, HasSubstr(limit.pReport)) << limit.pLimit;
    }
}

TEST(FileManager, WithoutItsInstallKeyOrProgramPathTheClientCannotRun)
{
    // Without its full stop, because the two reports built from it differ there: one ends in a
    // full stop and the other does not.
    constexpr const char* kNotInstalled = "Zorlan Online does not appear to be installed correctly on your system. "
                                          "Please re-install ZO by running the setup.exe program located on your ZO "
                                          "CD-ROM";
    const Sandbox sandbox;
    // Each start happens in a process of its own, so it reads the registry as it stands at that
    // moment and leaves no started manager behind.
    const auto startupEnd = [] { return InSeparateProcess(FileManager::startup); };

    platform::WriteRegistryText(kInstallKey, "InstCDPath", std::string(1024, 'c'));
    ProcessEnd end = startupEnd();
    EXPECT_EQ(end.exitCode, 1);
    EXPECT_THAT(end.errorOutput, StartsWith("FileManager::setCDPath: temp >= MAX_CD_PATH_LENGTH.\n"));

    // Replaces the whole registry file: the install key now exists, but holds no ExePath.
    WriteFile(platform::RegistryPath(), std::string("[") + kInstallKey + "]\nInstCDPath=/media/cd/\n");
    end = startupEnd();
    EXPECT_EQ(end.exitCode, 1);
    EXPECT_EQ(end.errorOutput, kNotInstalled + std::string(".\n\n"));

    // Now the key itself is missing, and the report comes without the full stop.
    platform::RemoveFile(platform::RegistryPath());
    end = startupEnd();
    EXPECT_EQ(end.exitCode, 1);
    EXPECT_EQ(end.errorOutput, kNotInstalled + std::string("\n\n"));
}

TEST(DataPaths, JoinTheInstallFoldersWithAName)
{
    const Sandbox sandbox;
    // The folder is what precedes the last separator, whether backslash or slash. A program path
    // without one stands for the current folder, "./".
    const std::pair<const char*, const char*> programs[] = {
        {R"(C:\Games\ZO\client.exe)", R"(C:\Games\ZO\art.mul)"},
        {"/opt/zo/zo-client", "/opt/zo/art.mul"},
        {"zo-client", "./art.mul"},
    };
    for (const auto& [pProgram, pJoined] : programs) {
        platform::WriteRegistryText(kInstallKey, "ExePath", pProgram);
        // The paths are taken from the registry at startup. Without the restart the manager would
        // go on with those of the round before.
        FileManager::shutdown();
        FileManager::startup();
        EXPECT_EQ(CApp::get_HDpath("art.mul"), pJoined) << pProgram;
    }

    // A separator is added only where the root does not end in one: "D:\" is used as it is, while
    // "/media/cd" gets a backslash.
    const std::pair<const char*, const char*> cds[] = {
        {R"(D:\)", R"(D:\client\art.mul)"},
        {"/media/cd", R"(/media/cd\client\art.mul)"},
    };
    for (const auto& [pRoot, pJoined] : cds) {
        platform::WriteRegistryText(kInstallKey, "InstCDPath", pRoot);
        FileManager::shutdown();
        FileManager::startup();
        EXPECT_EQ(CApp::get_CDpath("art.mul"), pJoined) << pRoot;
    }
}

TEST(OutOfMemory, TellsThePlayerAndEndsThroughTheExitList)
{
    const Sandbox sandbox;
    CApp::startup();
    // CApp::startup has installed the handler, so a failing new anywhere in the program leads to
    // it.
    EXPECT_EQ(std::get_new_handler(), &OutOfMemoryHandler);

    const ProcessEnd end = InSeparateProcess([] {
        // The caption is written by an exit function, so finding it in the file also shows that
        // the handler ends the program through the exit list.
        AtExit([] { WriteFile("caption", gDevices.boxes.empty() ? "" : gDevices.boxes.back().caption); });
        OutOfMemoryHandler();
    });
    EXPECT_EQ(end.exitCode, 1);
    EXPECT_THAT(end.errorOutput, StartsWith("There is not enough memory to continue execution.  If you do not have "
                                            "virtual memory enabled, this could be the problem."));
    EXPECT_EQ(ReadFile("caption"), "Out of memory");
}

TEST(MappedFile, ReadCopiesOnlyWhatLiesWhollyInsideTheFile)
{
    const Sandbox sandbox;
    WriteFile("data.bin", "0123456789");
    CMMF file("data.bin");
    ASSERT_EQ(file.Open().size(), 10u);

    struct Case {
        int64_t offset;
        size_t length;
        std::string_view copied;
    };
    // {8, 3} reaches one byte too far and copies nothing, not the two bytes that exist. {10, 0}
    // lies right at the end and is empty. For INT64_MAX the sum of offset and length would
    // overflow.
    const Case cases[] = {{0, 10, "0123456789"}, {7, 3, "789"}, {3, 0, ""},        {10, 0, ""}, {8, 3, ""},
                          {-1, 2, ""},           {11, 1, ""},   {INT64_MAX, 1, ""}};
    for (const Case& read : cases) {
        // The dashes show whether the destination was touched: after a refused read they must all
        // still be there.
        std::string destination(read.length, '-');
        EXPECT_EQ(file.Read(read.offset, {reinterpret_cast<uint8_t*>(destination.data()), read.length}),
                  read.copied.size())
            << read.offset << "+" << read.length;
        EXPECT_EQ(destination, read.copied.empty() ? std::string(read.length, '-') : read.copied);
    }

    file.Close();
    // A second close is allowed and changes nothing.
    file.Close();
    EXPECT_TRUE(file.bytes().empty());
    // A refused read is an ordinary answer and shows the player no message.
    EXPECT_TRUE(gDevices.boxes.empty());
}

TEST(MappedFile, AFileThatCannotBeMappedIsShownAndGivesNothing)
{
    const Sandbox sandbox;
    WriteFile("empty.bin", "");
    EXPECT_TRUE(CMMF("").Open().empty());
    EXPECT_TRUE(gDevices.boxes.empty()) << "no name is no failure";

    EXPECT_TRUE(CMMF("missing.bin").Open().empty());
    // The file exists and can be opened, but with no bytes in it the mapping fails, so the message
    // differs from that for a missing file.
    EXPECT_TRUE(CMMF("empty.bin").Open().empty());
    ASSERT_EQ(gDevices.boxes.size(), 2u);
    EXPECT_THAT(gDevices.boxes[0].text, StartsWith("Failed to open mmf missing.bin: Error "));
    EXPECT_THAT(gDevices.boxes[1].text, StartsWith("Failed to create mapping for mmf empty.bin: Error "));
    EXPECT_EQ(gDevices.boxes[1].caption, "MMF Error");
}

TEST(MappedFile, AWritableFileGrowsToItsSizeKeepsWhatIsWrittenAndIsNobodyElses)
{
    const Sandbox sandbox;
    WriteFile("cache.bin", "abc");
    {
        CMMF_Wr file("cache.bin", 5000);
        const std::span<uint8_t> bytes = file.Open();
        ASSERT_EQ(bytes.size(), 5000u);
        // The file grows from 3 to 5000 bytes when it is opened. The old content stays at the
        // front and the added bytes are zero.
        EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + 4), std::string("abc\0", 4));
        bytes.back() = 'z';
        EXPECT_EQ(platform::FileSize("cache.bin"), 5000u);

        // While the first mapping is open the same file cannot be opened for writing again, and
        // the player is told.
        EXPECT_TRUE(CMMF_Wr("cache.bin", 5000).Open().empty());
        ASSERT_EQ(gDevices.boxes.size(), 1u);
        EXPECT_THAT(gDevices.boxes[0].text, StartsWith("Failed to open mmf_wr cache.bin: Error "));
    }
    // Read after the block has ended and the mapping is closed, so the 'z' written through memory
    // has to be in the file.
    EXPECT_EQ(ReadFile("cache.bin").back(), 'z');
    EXPECT_FALSE(CMMF_Wr("cache.bin", 100).Open().empty()) << "free again";
}
