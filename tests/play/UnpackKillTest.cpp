// A machine asked for at start, whose archive the game is killed in the middle of unpacking: the next start
// opens it, fetching it again when the kill kept it from arriving whole.

#include "engine/io/Files.h"
#include "machine/screen/GameMainLayer.h"
#include "tools/driver/ChildProcess.h"
#include "tools/driver/Driver.h"
#include "tools/driver/TempFolder.h"
#include "tools/standin/StandinServer.h"
#include "util/BaseUtil.h"
#include "util/WholeContent.h"

#include <chrono>
#include <csignal>
#include <filesystem>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/wait.h>

namespace {

namespace fs = std::filesystem;

constexpr const char* kMachine = "Stoneage";
constexpr const char* kArchive = "/SlotOrchard/Stoneage.zip";

/// The machine's files under the profile, wherever they lie: aside while they unpack, or in place.
std::size_t machineFilesIn(const std::string& profile) {
    const std::string folder = std::string("Level_") + kMachine + "/";
    std::size_t files = 0;
    std::error_code error;
    for (fs::recursive_directory_iterator entry(profile, error), end; !error && entry != end;
         entry.increment(error)) {
        // The record of what the archive brought is written after its files.
        files += entry->is_regular_file(error) && entry->path().string().find(folder) != std::string::npos &&
                 entry->path().filename() != WholeContent::kArchiveRecord;
    }
    return files;
}

bool hasEnded(pid_t child) {
    siginfo_t info{};
    return waitid(P_PID, static_cast<id_t>(child), &info, WEXITED | WNOHANG | WNOWAIT) != 0 ||
           info.si_pid != 0;
}

/// Starts the game on the profile, asking for the machine, and kills it once `written` of the machine's files
/// lie there. Whether a kill came before the machine arrived whole in its place.
bool killedBeforeItArrived(const std::string& profile, std::size_t written) {
    bool killed = false;
    {
        ChildProcess child;
        if (child.isChild()) {
            Driver game;
            game.options.profile = profile;
            game.options.machine = kMachine;
            game.options.sendsReports = false;
            std::_Exit(game.start() ? EXIT_SUCCESS : EXIT_FAILURE);
        }
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (machineFilesIn(profile) < written && !hasEnded(child.pid()) &&
               std::chrono::steady_clock::now() < giveUp) {
        }
        ::kill(child.pid(), SIGKILL);
        const std::optional<int> status = child.wait();
        killed = status && WIFSIGNALED(*status);
    }
    return killed && !engine::Files::isFolder(profile + "Level_" + kMachine);
}

/// Kills the game once `written` of the archive's files were unpacked and starts it again, which opens the
/// machine whole, fetching it once more only when the kill kept it from arriving. Whether the kill cut the
/// unpack short.
bool cutShortAndOpened(std::size_t written, std::size_t archiveFiles) {
    const TempFolder profile;
    const bool cutShort = killedBeforeItArrived(profile.path(), written);
    const bool arrivedWhole = engine::Files::isFolder(profile.path() + "Level_" + kMachine);

    Driver game;
    game.options.profile = profile.path();
    game.options.machine = kMachine;
    game.options.sendsReports = false;
    const std::string at = fmt::format("killed once {} of {} files were written", written, archiveFiles);
    const bool started = game.start();
    EXPECT_TRUE(started) << at;
    if (!started) {
        return cutShort;
    }
    EXPECT_TRUE(GameMainLayer::Instance()) << at;
    EXPECT_EQ(game.server().requests(kArchive).size(), arrivedWhole ? 0U : 1U) << at;
    EXPECT_EQ(machineFilesIn(profile.path()), archiveFiles)
        << at << ": the machine is not whole, or some of it was left aside";
    game.quit();
    return cutShort;
}

TEST(UnpackKillTest, AMachineKilledWhileItUnpacksOpensAtTheNextStart) {
    std::size_t archiveFiles = 0;
    for (const std::string& entry : BaseUtil::listZip(packFolder() + "server" + kArchive)) {
        archiveFiles += entry.ends_with('/') ? 0 : 1;
    }
    ASSERT_GT(archiveFiles, 8U);

    int cutShort = 0;
    for (const int eighths : {1, 3, 5, 7}) {
        cutShort += cutShortAndOpened(archiveFiles * eighths / 8, archiveFiles) ? 1 : 0;
    }
    // A kill comes some time after the files are counted: on a busy machine, all four may come only once the
    // machine has arrived, and the earliest is tried again until one cuts the unpack short. Without kills
    // that cut an unpack short, the test shows nothing.
    constexpr int kTriesMore = 12;
    for (int tries = 0; cutShort == 0 && tries < kTriesMore; ++tries) {
        cutShort += cutShortAndOpened(archiveFiles / 8, archiveFiles) ? 1 : 0;
    }
    EXPECT_GE(cutShort, 1);
}

} // namespace
