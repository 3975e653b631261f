// Unpacking a download over the profile: a kill at any moment leaves each folder whole or absent and each
// file old or new, and unpacking over a folder keeps the files that the archive does not hold.

#include "engine/io/Files.h"
#include "tests/support/SmallDisk.h"
#include "tools/driver/ChildProcess.h"
#include "tools/driver/TempFolder.h"
#include "util/BaseUtil.h"

#include <array>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <map>
#include <minizip/zip.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

using engine::Files;
using testing::ElementsAre;

namespace {

namespace fs = std::filesystem;
using Contents = std::map<std::string, std::string>;

/// Writes a zip of `files`, stored as they are, each folder's entry before what it holds; or, as archivers
/// that write files alone make them, with no folder entries.
void writeZip(const std::string& path, const Contents& files, bool withFolders = true) {
    zipFile zip = zipOpen(path.c_str(), APPEND_STATUS_CREATE);
    std::vector<std::string> folders;
    for (const auto& [name, bytes] : files) {
        for (std::size_t slash = name.find('/'); withFolders && slash != std::string::npos;
             slash = name.find('/', slash + 1)) {
            const std::string folder = name.substr(0, slash + 1);
            if (std::ranges::find(folders, folder) == folders.end()) {
                folders.push_back(folder);
                zipOpenNewFileInZip(zip, folder.c_str(), nullptr, nullptr, 0, nullptr, 0, nullptr, 0, 0);
                zipCloseFileInZip(zip);
            }
        }
        zipOpenNewFileInZip(zip, name.c_str(), nullptr, nullptr, 0, nullptr, 0, nullptr, 0, 0);
        zipWriteInFileInZip(zip, bytes.data(), static_cast<unsigned>(bytes.size()));
        zipCloseFileInZip(zip);
    }
    zipClose(zip, nullptr);
}

/// Every file under `folder` + `under`, by its path from `folder`; nothing when that is absent.
Contents contentsIn(const std::string& folder, const std::string& under = "") {
    Contents files;
    std::error_code error;
    for (fs::recursive_directory_iterator entry(folder + under, error), end; !error && entry != end;
         entry.increment(error)) {
        if (entry->is_regular_file()) {
            const std::string path = entry->path().string();
            files[path.substr(folder.size())] = *Files::readFile(path);
        }
    }
    return files;
}

/// A machine's worth of pictures and layouts, in an edition of its own.
Contents machineEdition(const std::string& edition, int files) {
    Contents contents;
    for (int index = 0; index < files; ++index) {
        const std::string name =
            fmt::format("Level_Many/{}/{:03}.png", index % 3 == 0 ? "Layouts" : "Art", index);
        contents[name] =
            fmt::format("{}:{}:", edition, name) + std::string(2000 + index * 7, 'a' + index % 26);
    }
    return contents;
}

/// The edition before `newer`: every other file as it was, and one that the newer one dropped.
Contents olderEdition(const Contents& newer) {
    Contents older;
    int index = 0;
    for (const auto& [name, bytes] : newer) {
        if (index++ % 2 == 0) {
            older[name] = "old:" + bytes.substr(0, 100);
        }
    }
    older["Level_Many/Art/dropped.png"] = "old:dropped";
    return older;
}

/// Each file is one edition's whole: the older one's (or one that the newer lacks), or the newer one's.
std::string whatIsWrong(const Contents& found, const Contents& older, const Contents& newer) {
    for (const auto& [name, bytes] : found) {
        const auto old = older.find(name);
        const auto now = newer.find(name);
        if (!(old != older.end() && bytes == old->second) && !(now != newer.end() && bytes == now->second)) {
            return fmt::format("{} is neither edition's ({} bytes)", name, bytes.size());
        }
    }
    for (const auto& [name, bytes] : older) {
        if (!found.contains(name)) {
            return fmt::format("{} was lost", name);
        }
    }
    return {};
}

Contents merged(Contents older, const Contents& newer) {
    for (const auto& [name, bytes] : newer) {
        older[name] = bytes;
    }
    return older;
}

/// How many files `folder` holds at any depth, as far as can be seen while they are being moved.
std::size_t filesIn(const std::string& folder) {
    std::size_t files = 0;
    std::error_code error;
    for (fs::recursive_directory_iterator entry(folder, error), end; !error && entry != end;
         entry.increment(error)) {
        files += entry->is_regular_file(error) ? 1 : 0;
    }
    return files;
}

/// Leaves a child that has ended to be reaped.
bool hasEnded(pid_t child) {
    siginfo_t info{};
    return waitid(P_PID, static_cast<id_t>(child), &info, WEXITED | WNOHANG | WNOWAIT) != 0 ||
           info.si_pid != 0;
}

// A child unpacks a machine into its profile and is killed at one moment after another, from its first entry
// to past its last, over nothing and over an older edition of the machine. Each time the machine's folder is
// absent or whole, each file is one edition's, and the next unpack mends it.
TEST(UnpackTest, AKillLeavesEachFolderWholeOrAbsentAndEachFileOldOrNew) {
    constexpr int kMoments = 24;
    constexpr int kMomentsAfter = 12;
    constexpr std::chrono::microseconds kStepAfter{250};
    constexpr int kFiles = 200;
    const TempFolder downloads;
    const Contents newer = machineEdition("new", kFiles);
    const std::string zip = downloads.path() + "Level_Many.zip";
    writeZip(zip, newer);

    for (const bool overOlder : {false, true}) {
        const Contents older = overOlder ? olderEdition(newer) : Contents();
        const std::string run = overOlder ? "over an older edition" : "over nothing";
        int cutShort = 0;
        for (int moment = 0; moment <= kMoments + kMomentsAfter; ++moment) {
            const TempFolder profile;
            for (const auto& [name, bytes] : older) {
                ASSERT_TRUE(Files::writeFile(profile.path() + name, bytes));
            }
            std::array<int, 2> ends{};
            ASSERT_EQ(::pipe(ends.data()), 0);
            // The moment: when so many of the archive's files have been written, wherever they are, or a
            // while after the last, as they move into place.
            const std::size_t written =
                older.size() + static_cast<std::size_t>(kFiles * std::min(moment, kMoments) / kMoments);
            const auto after = kStepAfter * std::max(moment - kMoments, 0);
            int status = 0;
            {
                ChildProcess child;
                if (child.isChild()) {
                    ::close(ends[0]);
                    const bool told = ::write(ends[1], "u", 1) == 1;
                    std::_Exit(told && BaseUtil::uncompress(zip, profile.path()) ? EXIT_SUCCESS
                                                                                 : EXIT_FAILURE);
                }
                ::close(ends[1]);
                char started = 0;
                ASSERT_EQ(::read(ends[0], &started, 1), 1);
                ::close(ends[0]);
                const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(30);
                while (filesIn(profile.path()) < written && !hasEnded(child.pid()) &&
                       std::chrono::steady_clock::now() < giveUp) {
                }
                std::this_thread::sleep_for(after);
                ::kill(child.pid(), SIGKILL);
                status = child.wait().value_or(0);
            }
            const std::string at =
                fmt::format("{}, killed {} us after {} files were written", run, after.count(), written);
            const Contents found = contentsIn(profile.path(), "Level_Many");
            const bool killed = WIFSIGNALED(status);
            if (!killed) {
                EXPECT_EQ(WEXITSTATUS(status), EXIT_SUCCESS) << at;
            }
            if (!overOlder) {
                EXPECT_TRUE(found.empty() || found == newer) << at << ": " << found.size() << " files";
            }
            EXPECT_EQ(whatIsWrong(found, older, newer), "") << at;
            cutShort += killed && found != merged(older, newer) ? 1 : 0;

            ASSERT_TRUE(BaseUtil::uncompress(zip, profile.path())) << at;
            EXPECT_EQ(contentsIn(profile.path(), "Level_Many"), merged(older, newer)) << at;
            EXPECT_THAT(Files::list(profile.path()), ElementsAre("Level_Many")) << at;
        }
        // Kills that came before the unpack had ended: without enough of them the test shows nothing.
        EXPECT_GE(cutShort, kMoments / 4) << run;
    }
}

// Over a profile that holds an older quest and table: the archive's files replace theirs and the rest stay.
// An archive that fails anywhere, even at its last entry or against what the profile holds, moves nothing
// and leaves nothing behind.
TEST(UnpackTest, UnpacksOverWhatIsThereOrMovesNothing) {
    const Contents before = {
        {"Quest/map.csv", "old map"}, {"Quest/old.png", "old picture"}, {"Cvs_Prom.csv", "old table"}};
    const Contents update = {{"Quest/map.csv", "new map"},
                             {"Quest/Map/a.png", "new picture"},
                             {"Cvs_Prom.csv", "new table"},
                             {"Level_New/reel.png", "reel"}};
    struct Case {
        const char* name;
        Contents archive;
        bool damaged = false;
    };
    const Case failures[] = {
        // Each clash with the profile lies past entries that would already have moved into place.
        {"a folder in the place of a file", merged(update, {{"Quest/old.png/x", "x"}})},
        {"a file in the place of a folder",
         {{"Cvs_Prom.csv", "new table"}, {"Level_New/reel.png", "reel"}, {"Quest", "x"}}},
        {"a damaged last entry", merged(update, {{"Zz_last.csv", "intact"}}), true},
    };

    const TempFolder profile;
    const TempFolder downloads;
    const std::string zip = downloads.path() + "update.zip";
    for (const auto& [name, bytes] : before) {
        ASSERT_TRUE(Files::writeFile(profile.path() + name, bytes));
    }
    for (const Case& failure : failures) {
        Files::remove(zip);
        writeZip(zip, failure.archive);
        if (failure.damaged) {
            std::string bytes = *Files::readFile(zip);
            bytes.replace(bytes.rfind("intact"), 6, "broken");
            ASSERT_TRUE(Files::writeFile(zip, bytes));
        }
        EXPECT_FALSE(BaseUtil::uncompress(zip, profile.path())) << failure.name;
        EXPECT_EQ(contentsIn(profile.path()), before) << failure.name;
    }

    // What a kill left aside of an earlier edition of the archive does not come along.
    ASSERT_TRUE(Files::writeFile(profile.path() + ".unpacking-update.zip/Quest/stale.png", "stale"));
    Files::remove(zip);
    writeZip(zip, update);
    ASSERT_TRUE(BaseUtil::uncompress(zip, profile.path()));
    EXPECT_EQ(contentsIn(profile.path()), merged(before, update));
    EXPECT_THAT(Files::list(profile.path()), ElementsAre("Cvs_Prom.csv", "Level_New", "Quest"));
}

// A machine's archive holds its own folder and nothing else, or what it holds would stay at the profile's
// root for good.
TEST(UnpackTest, AMachinesArchiveHoldsOnlyItsFolder) {
    const TempFolder downloads;
    const std::pair<Contents, bool> cases[] = {
        {{{"Level_Cat/reel.png", "reel"}, {"Level_Cat/Csv/a.csv", "a"}}, true},
        {{{"reel.png", "reel"}}, false},
        {{{"Level_Cat/reel.png", "reel"}, {"Level_Dog/reel.png", "reel"}}, false},
        {{{"Level_Catalogue/reel.png", "reel"}}, false},
        {{}, false},
    };
    int index = 0;
    for (const auto& [archive, holdsOnly] : cases) {
        const std::string zip = downloads.path() + fmt::format("{}.zip", index++);
        writeZip(zip, archive);
        EXPECT_EQ(BaseUtil::zipHoldsOnly(zip, "Level_Cat/"), holdsOnly) << index;
    }
    EXPECT_FALSE(BaseUtil::zipHoldsOnly(downloads.path() + "missing.zip", "Level_Cat/"));
}

// Without folder entries an archive unpacks all the same, and the names that are refused with them still are.
TEST(UnpackTest, AnArchiveOfFilesAloneMakesTheFoldersThatItsNamesNeed) {
    const TempFolder profile;
    const TempFolder downloads;
    const std::string zip = downloads.path() + "Level_Candy.zip";
    const Contents machine = {{"Level_Candy/a.txt", "a"}, {"Level_Candy/Art/Deep/b.png", "b"}};
    writeZip(zip, machine, false);
    ASSERT_TRUE(BaseUtil::zipHoldsOnly(zip, "Level_Candy/"));
    EXPECT_TRUE(BaseUtil::uncompress(zip, profile.path()));
    EXPECT_EQ(contentsIn(profile.path()), machine);

    for (const char* name : {"../outside/a.txt", "/tmp/absolute/a.txt", "Level_Candy/../../a.txt"}) {
        Files::remove(zip);
        writeZip(zip, {{name, "x"}}, false);
        EXPECT_FALSE(BaseUtil::uncompress(zip, profile.path())) << name;
        EXPECT_EQ(contentsIn(profile.path()), machine) << name;
    }
    EXPECT_FALSE(fs::exists(fs::path(profile.path()).parent_path().parent_path() / "outside"));
}

// However many archives come, all that the folder holds stays within bounds: the one that would take it past
// them moves nothing in. A file without a byte on the disk stands in for what came before.
TEST(UnpackTest, NoArchiveTakesTheFolderPastItsRoom) {
    const TempFolder profile;
    const TempFolder downloads;
    const std::string zip = downloads.path() + "Level_Cat.zip";
    writeZip(zip, {{"Level_Cat/reel.png", "reel"}});
    const std::string earlier = profile.path() + "Level_Big/huge.bin";
    ASSERT_TRUE(Files::writeFile(earlier, ""));
    std::filesystem::resize_file(earlier, (std::uintmax_t{4} << 30) - 2);
    EXPECT_FALSE(BaseUtil::uncompress(zip, profile.path()));
    EXPECT_THAT(Files::list(profile.path()), ElementsAre("Level_Big"));

    std::filesystem::resize_file(earlier, 1000);
    EXPECT_TRUE(BaseUtil::uncompress(zip, profile.path()));
    EXPECT_THAT(Files::list(profile.path()), ElementsAre("Level_Big", "Level_Cat"));
}

// A profile that fills up as a machine unpacks, or that is read-only, is left as it was: nothing of the
// archive arrives, and nothing of it is left aside.
TEST(UnpackTest, AFullOrReadOnlyDiskMovesNothing) {
    constexpr std::size_t kDiskBytes = 256 << 10;
    const SmallDisk disk(kDiskBytes);
    if (!disk.isMounted()) {
        GTEST_SKIP() << "a filesystem of the test's own cannot be mounted here";
    }
    const Contents before = {{"Quest/map.csv", "old map"}};
    for (const auto& [name, bytes] : before) {
        ASSERT_TRUE(Files::writeFile(disk.path() + name, bytes));
    }
    const TempFolder downloads;
    const std::string tooLarge = downloads.path() + "Level_Big.zip";
    writeZip(tooLarge, {{"Level_Big/a.png", std::string(kDiskBytes / 2, 'a')},
                        {"Level_Big/b.png", std::string(kDiskBytes / 2, 'b')},
                        {"Quest/map.csv", "new map"}});
    EXPECT_FALSE(BaseUtil::uncompress(tooLarge, disk.path()));
    EXPECT_THAT(Files::list(disk.path()), ElementsAre("Quest"));
    EXPECT_EQ(contentsIn(disk.path(), "Quest"), before);

    const Contents update = {{"Quest/map.csv", "new map"}, {"Level_Small/a.png", "a"}};
    const std::string fits = downloads.path() + "update.zip";
    writeZip(fits, update);
    ASSERT_TRUE(disk.setReadOnly(true));
    EXPECT_FALSE(BaseUtil::uncompress(fits, disk.path()));
    EXPECT_EQ(contentsIn(disk.path()), before);
    ASSERT_TRUE(disk.setReadOnly(false));
    ASSERT_TRUE(BaseUtil::uncompress(fits, disk.path()));
    EXPECT_EQ(contentsIn(disk.path()), merged(before, update));
}

} // namespace
