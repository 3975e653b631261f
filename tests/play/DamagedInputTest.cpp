// Every kind of file and reply that the game reads, spoilt in seeded ways: it must not crash or hang, and it
// goes on (the lobby is reached, a machine opens or is refused with a log line), while the profile's
// database, settings and credentials stay sound.

#include "engine/io/Files.h"
#include "engine/io/Json.h"
#include "engine/io/Settings.h"
#include "machine/screen/GameMainLayer.h"
#include "net/DataUploadAndDownload.h"
#include "quests/QuestDataManager.h"
#include "social/InviteMode.h"
#include "state/SqliteDataCenter.h"
#include "state/XMLParser.h"
#include "store/SalesManager.h"
#include "tests/support/MachineTest.h"
#include "tests/support/Spoil.h"
#include "tools/driver/Soak.h"
#include "tools/driver/Stage.h"
#include "tools/driver/TempFolder.h"
#include "tools/standin/StandinServer.h"
#include "util/AppSettings.h"
#include "util/BaseUtil.h"
#include "util/SafePath.h"
#include "util/SceneManage.h"
#include "util/WholeContent.h"

#include <filesystem>
#include <map>
#include <sqlite3.h>

namespace {

using engine::Files;

// Bounded so that all of these take well under two minutes under the sanitizers. 2528580 drops the plain
// machine's slot mode and 2114360 doubles its row's name over it, and the screen once stalled on another
// mode's rules.
constexpr std::uint32_t kSeeds[] = {1, 2, 3, 4, 5, 6, 2528580, 2114360};
/// For the cases that start the game twice, or wait on the server in real time.
constexpr std::uint32_t kFewerSeeds[] = {1, 2, 3, 4};
/// Each of these spoils the database past its own check, one so that nothing of it can be read, and one
/// (143082) empties it.
constexpr std::uint32_t kProfileSeeds[] = {2, 5, 6, 8, 143082};
constexpr const char* kDownloaded = "Pirates";

std::string scrambled(const std::string& plain, const std::string& key = AppSettings::current().tableKey) {
    std::string bytes = "ootbgwpla";
    for (std::size_t index = 0; index < plain.size(); ++index) {
        bytes += static_cast<char>(plain[index] + key[index % key.size()]);
    }
    return bytes;
}

std::uint32_t seedFor(std::uint32_t seed, std::string_view name) {
    return seed * 2'654'435'761u ^ static_cast<std::uint32_t>(std::hash<std::string_view>()(name));
}

class DamagedInputTest : public MachineTest {
protected:
    DamagedInputTest() { options.sendsReports = false; }

    /// Empties the profile for the next case.
    void freshProfile() {
        kill();
        options.machine.clear();
        Files::remove(profile());
        Files::makeFolders(profile());
    }

    /// Whatever went wrong is welcome here: the test looks at what the game did with it.
    void forgiveFaults() { takeFailures(); }

    /// The database passes SQLite's own check, and the settings and credentials are JSON objects.
    std::string unsoundStore() const {
        const std::string folder = profile();
        for (const char* name : {SafePath::kSettingsFile, SafePath::kCredentialsFile}) {
            const auto text = Files::readFile(folder + name);
            if (text && !engine::Json::parse(*text).value_or(engine::Json()).isObject()) {
                return fmt::format("{} is no JSON object", name);
            }
        }
        const std::string database = folder + std::string(SqliteDataCenter::kFileName);
        if (!Files::isFile(database)) {
            return {};
        }
        sqlite3* handle = nullptr;
        std::string verdict = "cannot be opened";
        if (sqlite3_open_v2(database.c_str(), &handle, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
            verdict.clear();
            sqlite3_exec(
                handle, "pragma integrity_check",
                [](void* out, int, char** cells, char**) {
                    if (std::string_view(cells[0] ? cells[0] : "") != "ok") {
                        *static_cast<std::string*>(out) += cells[0] ? cells[0] : "null";
                    }
                    return 0;
                },
                &verdict, nullptr);
        }
        sqlite3_close(handle);
        return verdict.empty() ? std::string() : "the database " + verdict;
    }

    /// Reaches the lobby; then starts again on the machine, which opens or is refused with a log line, and
    /// plays a few spins on it as a restless player would, which must never stall.
    void playThrough(const std::string& levelKey = kPlainMachine) {
        if (!start()) {
            // A record that is out of range ends the game rather than be played on, and is repaired for the
            // next start.
            ASSERT_TRUE(engine::director().hasEnded()) << "the lobby is never reached\n" << describe();
            ASSERT_TRUE(logged("out of range; ending")) << "the game ends without saying why";
            kill();
            ASSERT_TRUE(start()) << "the game ends again";
        }
        m_coinsAtStart = coins();
        kill();
        options.machine = levelKey;
        launch();
        ASSERT_TRUE(waitUntil([] {
            const eSceneId scene = SceneManage::GetSceneIdCurr();
            return (scene == eSceneId::Machine || scene == eSceneId::Lobby) &&
                   !engine::director().isChangingScene();
        })) << "neither the machine nor the lobby is reached\n"
            << describe();
        if (SceneManage::GetSceneIdCurr() == eSceneId::Machine) {
            for (const std::string& failure : soak(*this, levelKey, 4).failures) {
                EXPECT_THAT(failure, testing::Not(testing::HasSubstr("stalled")));
            }
        } else {
            EXPECT_TRUE(logged("cannot open the machine " + levelKey)) << "the refusal is not logged";
        }
        EXPECT_GE(coins(), 0);
        quit();
    }

    std::int64_t m_coinsAtStart = 0;
};

TEST_F(DamagedInputTest, ShippedTablesPlainAndScrambled) {
    const std::vector<std::string> tables = [] {
        std::vector<std::string> names;
        for (const std::string& name : Files::list(packFolder() + "resources/Csv/")) {
            if (!name.starts_with("Orchard_Cvs_Config_") || name.find(kPlainMachine) != std::string::npos) {
                names.push_back(name);
            }
        }
        return names;
    }();
    ASSERT_GT(tables.size(), 8u);
    for (const std::uint32_t seed : kSeeds) {
        SCOPED_TRACE(fmt::format("seed {}", seed));
        freshProfile();
        prepare();
        for (const std::string& name : tables) {
            const Spoilt spoilt =
                spoilTable(*Files::readFile(packFolder() + "resources/Csv/" + name), seedFor(seed, name));
            ASSERT_TRUE(
                Files::writeFile(profile() + name, seed % 2 ? scrambled(spoilt.bytes) : spoilt.bytes));
        }
        kill();
        playThrough();
        EXPECT_EQ(unsoundStore(), "");
        forgiveFaults();
    }
}

TEST_F(DamagedInputTest, SettingsCredentialsDatabaseAndTheOldXmlFile) {
    constexpr std::int64_t kSaved = 1'234'567;
    ASSERT_TRUE(start());
    setCoins(kSaved);
    quit();
    const TempFolder good;
    std::filesystem::copy(profile(), good.path(), std::filesystem::copy_options::recursive);

    const std::string files[] = {SafePath::kSettingsFile, SafePath::kCredentialsFile,
                                 std::string(SqliteDataCenter::kFileName), std::string(XMLParser::kFileName)};
    for (const std::uint32_t seed : kProfileSeeds) {
        for (const std::string& name : files) {
            SCOPED_TRACE(fmt::format("{}, seed {}", name, seed));
            freshProfile();
            std::filesystem::copy(good.path(), profile(), std::filesystem::copy_options::recursive);
            // The credentials are written once there are any; a stand-in for them is spoilt in their place.
            const std::string bytes =
                Files::readFile(profile() + name).value_or(R"({"facebook_token": "EAAB1x", "uid": "7"})");
            const Spoilt spoilt = spoilBytes(bytes, seedFor(seed, name));
            SCOPED_TRACE(spoilt.how);
            ASSERT_TRUE(Files::writeFile(profile() + name, spoilt.bytes));
            playThrough();
            EXPECT_EQ(unsoundStore(), "");
            // Each of the others still holds the balance. A database may be spoilt within a value, though,
            // where no check can see it; and a damaged one keeps the player's record if it can still be read.
            const bool keptAside = Files::isFile(profile() + name + ".bad");
            if (name != SqliteDataCenter::kFileName ||
                (keptAside && !logged("The table userInfo could not be carried over") &&
                 !logged("Nothing can be read from"))) {
                EXPECT_EQ(m_coinsAtStart, kSaved);
            }
            forgiveFaults();
        }
    }
}

TEST_F(DamagedInputTest, ServerRepliesTablesAndArchives) {
    for (const std::uint32_t seed : kFewerSeeds) {
        SCOPED_TRACE(fmt::format("seed {}", seed));
        freshProfile();
        server().forgetRequests();
        // Half of them send their tables scrambled, as a market's server may.
        server().changeReplies(
            [seed, key = options.settings.tableKey](const standin::Request& request, standin::Reply& reply) {
                const std::uint32_t draw = seedFor(seed, request.path);
                if (!request.path.ends_with(".csv")) {
                    // Half the answers stay well-formed, with values of the wrong kinds.
                    const auto spoilt = draw % 2 ? spoilJson : spoilBytes;
                    reply.body = spoilt(reply.body, draw).bytes;
                } else {
                    const std::string table = spoilTable(reply.body, draw).bytes;
                    reply.body = seed % 2 ? scrambled(table, key) : table;
                }
            });
        playThrough(kDownloaded);
        // The calls that the player makes from the lobby: a cloud save and its restore, gift codes, friends,
        // and a quest's upload and lottery.
        options.machine.clear();
        ASSERT_TRUE(start());
        DataUploadAndDownload& account = *DataUploadAndDownload::getInstance();
        account.uploadUserData();
        account.downloadUserData();
        account.getPromCodeReward("ABCD1234");
        account.deletePromCode();
        account.deleteUserData();
        InviteMode::SharedInviteMode()->initFriends();
        InviteMode::SharedInviteMode()->initInviteableFriends();
        engine::Settings::shared().setString(QuestDataManager::kQuestNameKey, "Quest");
        QuestDataManager::getInstance()->uploadData(QuestDataManager::kUploadTicketsTag);
        wait(2);
        QuestDataManager::getInstance()->uploadData(QuestDataManager::kUploadRewardTag);
        wait(5);
        EXPECT_GE(coins(), 0);
        EXPECT_FALSE(engine::director().hasEnded());
        EXPECT_NE(scene(), nullptr);
        quit();
        server().changeReplies({});
        EXPECT_EQ(unsoundStore(), "");
        forgiveFaults();
    }
    for (const char* path :
         {"/backsserver/server/saveData", "/backsserver/server/resetGameData", "/codeserver/code/useCode",
          "/support/v3/quest/finish", "/me", "/support/v3/mail/get"}) {
        EXPECT_FALSE(server().requests(path).empty()) << path << " was never asked";
    }
}

TEST_F(DamagedInputTest, TheLayoutsOfADownloadedMachine) {
    ASSERT_TRUE(openMachine(kDownloaded));
    quit();
    const TempFolder good;
    std::filesystem::copy(profile(), good.path(), std::filesystem::copy_options::recursive);
    const std::string folder = fmt::format("Level_{}/", kDownloaded);
    std::vector<std::string> layouts;
    for (const std::string& name : Files::list(good.path() + folder)) {
        if (name.ends_with(".ccbi")) {
            layouts.push_back(name);
        }
    }
    ASSERT_GT(layouts.size(), 5u);
    for (const std::uint32_t seed : kSeeds) {
        SCOPED_TRACE(fmt::format("seed {}", seed));
        freshProfile();
        std::filesystem::copy(good.path(), profile(), std::filesystem::copy_options::recursive);
        for (const std::string& name : layouts) {
            const std::string path = profile() + folder + name;
            ASSERT_TRUE(
                Files::writeFile(path, spoilBytes(*Files::readFile(path), seedFor(seed, name)).bytes));
        }
        playThrough(kDownloaded);
        EXPECT_EQ(unsoundStore(), "");
        forgiveFaults();
    }
}

// The folders of a downloaded sale, of the sales' shared layouts and of two events, each file cut to a third
// after they were unpacked, as a disk that lost its writes leaves them: the sale is not opened broken but
// done without, and the next start fetches each again.
TEST_F(DamagedInputTest, TheFilesOfDownloadedSalesAndEvents) {
    ASSERT_TRUE(start());
    const std::vector<std::string> packages{SalesManager::kRandomSale, "Orchard_Sale", "Quest",
                                            "SnakeLadder"};
    for (const std::string& name : packages) {
        const std::string folder = profile() + name + "/";
        ASSERT_TRUE(Files::isFolder(folder)) << name << " was never downloaded";
        ASSERT_EQ(WholeContent::damagedFileIn(folder), "") << name << " is taken for damaged when whole";
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
            if (entry.is_regular_file()) {
                std::filesystem::resize_file(entry.path(), entry.file_size() / 3);
            }
        }
        ASSERT_NE(WholeContent::damagedFileIn(folder), "") << name;
    }

    EachSaleInfo sale{.saleName = SalesManager::kRandomSale,
                      .showTime = 3600,
                      .startTime = "2020-01-01 00:00:00",
                      .endTime = "2099-01-01 00:00:00",
                      .triggerList = {SaleTrigger::kLobby}};
    sale.goodsList.push_back({.productId = "0.99", .price = "0.99", .pictures = {}});
    engine::Settings::shared().setInt(SalesManager::kLobbyPopupCountKey, 0);
    SalesManager& sales = *SalesManager::getInstance();
    sales.setAllSaleInfo({{sale.saleName, sale}});
    sales.updateSalesInfoBy(SaleTrigger::kLobby);
    EXPECT_FALSE(sales.haveSale()) << "the damaged sale would open";
    EXPECT_TRUE(logged("The sale RandomSale cannot read"));

    kill();
    ASSERT_TRUE(start());
    for (const std::string& name : packages) {
        EXPECT_TRUE(waitUntil([&] { return WholeContent::damagedFileIn(profile() + name + "/").empty(); }))
            << name << " is not fetched again";
        EXPECT_TRUE(logged("The package " + name + " cannot read")) << name;
    }
    quit();
}

// The tables, tiled maps and bitmap fonts of the downloaded packages, each cut to a third or filled with
// noise after they were unpacked: the check names each, and the next start fetches the package again rather
// than open a sale or a board that cannot be read.
TEST_F(DamagedInputTest, TheTablesMapsAndFontsOfDownloadedPackages) {
    ASSERT_TRUE(start());
    std::map<std::string, std::vector<std::string>> damaged;
    for (const std::string& name : {std::string(SalesManager::kRandomSale), std::string("SnakeLadder")}) {
        const std::string folder = profile() + name + "/";
        ASSERT_EQ(WholeContent::damagedFileIn(folder), "") << name << " is taken for damaged when whole";
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
            const std::string extension = entry.path().extension().string();
            if (entry.is_regular_file() &&
                (extension == ".csv" || extension == ".tmx" || extension == ".fnt")) {
                damaged[name].push_back(std::filesystem::relative(entry.path(), folder).generic_string());
            }
        }
    }
    ASSERT_EQ(damaged[SalesManager::kRandomSale].size(), 1u);
    ASSERT_EQ(damaged["SnakeLadder"].size(), 4u) << "three boards and the numbers' font";
    for (const auto& [name, files] : damaged) {
        const std::string folder = profile() + name + "/";
        for (const std::string& file : files) {
            const std::string good = *Files::readFile(folder + file);
            std::string noise;
            for (std::size_t index = 0; index < good.size(); ++index) {
                noise += static_cast<char>(seedFor(static_cast<std::uint32_t>(index), file) % 256);
            }
            const std::size_t lastLine = good.rfind('\n', good.size() - 2) + 1;
            for (const auto& [how, bytes] :
                 {std::pair{"cut to a third", good.substr(0, good.size() / 3)},
                  std::pair{"cut inside its last line", good.substr(0, (lastLine + good.size()) / 2)},
                  std::pair{"noise", noise}}) {
                ASSERT_TRUE(Files::writeFile(folder + file, bytes));
                EXPECT_EQ(WholeContent::damagedFileIn(folder), file) << how;
            }
            // A whole table that some writer left without its last line end is no cut one.
            ASSERT_TRUE(Files::writeFile(folder + file, good.substr(0, good.find_last_not_of("\r\n") + 1)));
            EXPECT_EQ(WholeContent::damagedFileIn(folder), "") << file << " without its last line end";
            ASSERT_TRUE(Files::writeFile(folder + file, good));
        }
        ASSERT_TRUE(Files::writeFile(folder + files.back(), ""));
    }

    kill();
    ASSERT_TRUE(start());
    for (const auto& [name, files] : damaged) {
        const std::string folder = profile() + name + "/";
        EXPECT_TRUE(waitUntil([&] { return WholeContent::damagedFileIn(folder).empty(); }))
            << name << " is not fetched again";
        EXPECT_TRUE(logged("The package " + name + " cannot read " + files.back())) << name;
        EXPECT_FALSE(Files::readFile(profile() + name + "/" + files.back()).value_or("").empty());
    }
    quit();
}

// Nothing that the server hands out whole is taken for damaged once unpacked.
TEST_F(DamagedInputTest, EveryServedPackageIsWholeOnceUnpacked) {
    ASSERT_TRUE(start());
    int packages = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(packFolder() + "server/")) {
        if (entry.path().extension() != ".zip") {
            continue;
        }
        const TempFolder unpacked;
        ASSERT_TRUE(BaseUtil::uncompress(entry.path().string(), unpacked.path())) << entry.path();
        // A package is a folder of its name, but for an event's pieces, which stand loose beside each other.
        std::vector<std::string> folders = Files::list(unpacked.path());
        if (!std::ranges::all_of(folders,
                                 [&](auto& name) { return Files::isFolder(unpacked.path() + name); })) {
            folders = {""};
        }
        for (const std::string& folder : folders) {
            EXPECT_EQ(WholeContent::damagedFileIn(unpacked.path() + folder + "/"), "") << entry.path();
            ++packages;
        }
    }
    EXPECT_GT(packages, 150);
    quit();
}

} // namespace
