// The profile on a small filesystem of the test's own, filled up or made read-only under a game in play: what
// cannot be written is logged and the player told, nothing crashes, and what was saved before stays sound.

#include "app/StorageNotice.h"
#include "engine/io/Files.h"
#include "engine/io/Settings.h"
#include "engine/ui/MessageBox.h"
#include "lobby/MachineGate.h"
#include "state/DataCenter.h"
#include "state/LevelInfoManager.h"
#include "state/SqliteDataCenter.h"
#include "state/UserDataCenter.h"
#include "tests/support/MachineTest.h"
#include "tests/support/SmallDisk.h"
#include "util/SceneManage.h"

#include <cerrno>
#include <sqlite3.h>
#include <sys/mount.h>

namespace {

using engine::Files;

class FullDiskTest : public MachineTest {
protected:
    FullDiskTest() {
        if (!m_disk.isMounted()) {
            return;
        }
        options.profile = m_disk.path();
        options.sendsReports = false;
    }

    bool isSound(const std::string& database) {
        sqlite3* handle = nullptr;
        std::string verdict;
        if (sqlite3_open_v2(database.c_str(), &handle, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
            sqlite3_exec(
                handle, "pragma integrity_check",
                [](void* out, int, char** cells, char**) {
                    *static_cast<std::string*>(out) += cells[0] ? cells[0] : "";
                    return 0;
                },
                &verdict, nullptr);
        }
        sqlite3_close(handle);
        return verdict == "ok";
    }

    /// A full disk is named as such, and any other failure is not.
    bool showsTheNotice() const {
        const engine::MessageBox* box = engine::MessageBox::current();
        return box && box->message() ==
                          (m_disk.isFull() ? StorageNotice::kFullMessage : StorageNotice::kUnwritableMessage);
    }

    /// Wins a little, and gives the balance after it.
    std::int64_t spinOnce() {
        startSpin(smallWinGrid());
        EXPECT_TRUE(waitUntilIdle()) << describe();
        return coins();
    }

    static constexpr std::size_t kDiskBytes = 48 << 20;
    SmallDisk m_disk{kDiskBytes};
};

/// Makes one file read-only, where even its owner's writes fail, by mounting it read-only over itself.
class ReadOnlyFile {
public:
    explicit ReadOnlyFile(std::string path) : m_path(std::move(path)) {
        m_mounted = ::mount(m_path.c_str(), m_path.c_str(), nullptr, MS_BIND, nullptr) == 0;
        if (m_mounted &&
            ::mount(nullptr, m_path.c_str(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) != 0) {
            release();
        }
    }
    ~ReadOnlyFile() { release(); }
    ReadOnlyFile(const ReadOnlyFile&) = delete;
    ReadOnlyFile& operator=(const ReadOnlyFile&) = delete;

    bool isReadOnly() const { return m_mounted; }
    void release() {
        if (std::exchange(m_mounted, false)) {
            // Lazily: the game holds the file open, read-only, until it opens it again.
            ::umount2(m_path.c_str(), MNT_DETACH);
        }
    }

private:
    std::string m_path;
    bool m_mounted = false;
};

#define SKIP_WITHOUT_A_DISK()                                                                                \
    if (!m_disk.isMounted()) {                                                                               \
        GTEST_SKIP() << "a filesystem of the test's own cannot be mounted here: " << std::strerror(errno);   \
    }

TEST_F(FullDiskTest, AFullDiskIsReportedAndTheLastSaveStaysSound) {
    SKIP_WITHOUT_A_DISK();
    ASSERT_TRUE(openMachine());
    std::vector<std::int64_t> balances{spinOnce()};
    settle();
    m_disk.fill();

    for (int spin = 0; spin < 3; ++spin) {
        balances.push_back(spinOnce());
    }
    quit(); // flushes the settings, and saves the record, into a full disk
    EXPECT_TRUE(logged("database or disk is full")) << "the save thread's failure is not logged";
    EXPECT_TRUE(logged("Cannot write")) << "the settings store's failure is not logged";

    // A machine that must be downloaded cannot be.
    options.machine = "Ghost";
    launch();
    ASSERT_TRUE(waitUntil([] { return SceneManage::GetSceneIdCurr() == eSceneId::Lobby; })) << describe();
    EXPECT_TRUE(logged("cannot open the machine Ghost"));
    EXPECT_FALSE(Files::isFolder(profile() + "Level_Ghost")) << "half a machine is left behind";
    // And neither can the lobby's own download of it.
    const int tile = LevelInfoManager::SharedLevelInfoManager()->getLevelIndexByName("Ghost");
    MachineGate::lobby().startDownload(tile);
    EXPECT_TRUE(waitUntil([&] {
        return DataCenter::SharedDataCenter()->getDownloadStatusForTag(tile) !=
               LEVEL_DOWNLOAD_STATUS::Downloading;
    }));
    EXPECT_TRUE(logged(".part: the download is dropped")) << "the download's failure is not logged";
    EXPECT_FALSE(Files::isFolder(profile() + "Level_Ghost")) << "half a machine is left behind";
    quit();

    m_disk.makeRoom();
    EXPECT_TRUE(isSound(profile() + std::string(SqliteDataCenter::kFileName)));
    options.machine.clear();
    ASSERT_TRUE(start());
    EXPECT_THAT(balances, testing::Contains(coins())) << "the balance is none that the player had";
    takeFailures();
}

TEST_F(FullDiskTest, TheNoticeComesOnceWhenASpinCannotBeSaved) {
    SKIP_WITHOUT_A_DISK();
    ASSERT_TRUE(openMachine());
    spinOnce();
    settle();
    m_disk.fill();
    spinOnce();
    ASSERT_TRUE(waitUntil([this] { return showsTheNotice(); }, 5)) << "the player is not told";
    engine::MessageBox::current()->choose(0);
    spinOnce();
    wait(1);
    EXPECT_FALSE(showsTheNotice()) << "the notice comes again";
    quit(); // which tries once more what waits to be saved
    takeFailures();
}

TEST_F(FullDiskTest, AReadOnlyProfileIsReportedAndLeftAsItWas) {
    SKIP_WITHOUT_A_DISK();
    ASSERT_TRUE(openMachine());
    const std::int64_t saved = spinOnce();
    quit();
    const std::string database = profile() + std::string(SqliteDataCenter::kFileName);
    const std::string before = Files::readFile(database).value_or("");
    ASSERT_TRUE(m_disk.setReadOnly(true));

    ASSERT_TRUE(openMachine()) << describe();
    EXPECT_EQ(coins(), saved);
    spinOnce();
    EXPECT_TRUE(waitUntil([this] { return showsTheNotice(); }, 5)) << "the player is not told";
    quit();
    EXPECT_EQ(Files::readFile(database).value_or(""), before);

    ASSERT_TRUE(m_disk.setReadOnly(false));
    ASSERT_TRUE(start());
    EXPECT_EQ(coins(), saved);
    takeFailures();
}

// The database alone read-only, as a restore by hand or a backup tool may leave it: the player is told, and
// once it can be written again the next save stores the balance that the game holds.
TEST_F(FullDiskTest, ADatabaseThatAloneIsReadOnlyIsReportedAndSavedOnceItCanBeWritten) {
    ASSERT_TRUE(openMachine());
    spinOnce();
    quit();
    ReadOnlyFile database(profile() + std::string(SqliteDataCenter::kFileName));
    if (!database.isReadOnly()) {
        GTEST_SKIP() << "a file cannot be mounted read-only here: " << std::strerror(errno);
    }

    ASSERT_TRUE(openMachine()) << describe();
    spinOnce();
    EXPECT_TRUE(waitUntil([this] { return showsTheNotice(); }, 5)) << "the player is not told";
    engine::MessageBox::current()->choose(0);
    EXPECT_TRUE(logged("readonly database"));

    database.release();
    std::int64_t balance = 0;
    for (int spin = 0; spin < 3; ++spin) {
        balance = spinOnce();
    }
    settle();
    EXPECT_EQ(savedCoins(), balance) << "what the game holds is not saved once it can be";
    quit();
    ASSERT_TRUE(start());
    EXPECT_EQ(coins(), balance);
    takeFailures();
}

// A round's last spin leaves the win owed in the settings, for the record to take at the next launch: while
// the record cannot be written the win stays owed there, and it is paid once, when the record takes it.
TEST_F(FullDiskTest, AWinOwedAtLaunchStaysOwedUntilTheRecordCanTakeIt) {
    ASSERT_TRUE(openMachine());
    quit();
    ReadOnlyFile database(profile() + std::string(SqliteDataCenter::kFileName));
    if (!database.isReadOnly()) {
        GTEST_SKIP() << "a file cannot be mounted read-only here: " << std::strerror(errno);
    }
    ASSERT_TRUE(openMachine()) << describe();
    const std::int64_t balance = coins();
    constexpr std::int64_t kOwed = 2500;
    engine::Settings& store = engine::Settings::shared();
    store.setInt64(UserDataCenter::kFreeSpinFirstWinKey, kOwed);
    store.flush();

    UserDataCenter& record = *UserDataCenter::ShareUserDataCenter();
    EXPECT_EQ(record.getWaitingRoundWin(), 0) << "a win the record could not store is counted as stored";
    EXPECT_EQ(store.getInt64(UserDataCenter::kFreeSpinFirstWinKey), kOwed) << "the win owed is lost";
    EXPECT_EQ(coins(), balance);

    database.release();
    EXPECT_EQ(record.getWaitingRoundWin(), kOwed);
    EXPECT_EQ(store.getInt64(UserDataCenter::kFreeSpinFirstWinKey), 0);
    quit();
    for (int launch = 0; launch < 2; ++launch) {
        ASSERT_TRUE(start());
        EXPECT_EQ(coins(), balance + kOwed) << "at launch " << launch;
        quit();
    }
    takeFailures();
}

} // namespace
