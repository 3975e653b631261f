#include "dialogs/Notices.h"
#include "engine/io/Files.h"
#include "engine/io/Http.h"
#include "engine/io/Settings.h"
#include "engine/ui/MessageBox.h"
#include "lobby/MachineGate.h"
#include "net/ClientLog.h"
#include "net/ContrastDataLayer.h"
#include "net/DataUploadAndDownload.h"
#include "net/DownloadResourceClass.h"
#include "net/FileDownload.h"
#include "net/HttpSender.h"
#include "net/SendInfo2Server.h"
#include "net/UserBehaviorAnalyze.h"
#include "state/DataCenter.h"
#include "state/LevelInfoManager.h"
#include "state/RecordBounds.h"
#include "state/UserDataCenter.h"
#include "tables/CsvUtil.h"
#include "tests/support/GameTest.h"
#include "tools/standin/StandinServer.h"
#include "util/SceneManage.h"
#include "util/WholeContent.h"

#include <chrono>
#include <fmt/format.h>
#include <functional>
#include <minizip/zip.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <optional>
#include <thread>
#include <tuple>
#include <unistd.h>

using engine::Files;
using engine::Json;
using Fault = standin::Server::Fault;
using Result = DataUploadAndDownload::Result;

namespace {

std::string keysOf(const Json& json) {
    std::string keys;
    for (const auto& [key, value] : json.members()) {
        keys += (keys.empty() ? "" : " ") + key;
    }
    return keys;
}

class ServerCalls : public GameTest {
public:
    /// Launches, lets the downloads end, and leaves the loading scene for an empty one.
    void begin() {
        launch();
        wait(1);
        show();
        server().forgetRequests();
    }
    static DataCenter& data() { return *DataCenter::SharedDataCenter(); }
    static DataUploadAndDownload& saves() { return *DataUploadAndDownload::getInstance(); }

    std::vector<Result> resultsOf(const std::function<void()>& requests) {
        std::vector<Result> results;
        engine::Object listener;
        listener.observe(DataUploadAndDownload::kMsgRequestCompleted, [&](const engine::Payload& code) {
            results.push_back(static_cast<Result>(code.asInt()));
        });
        requests();
        step(2);
        return results;
    }

    void restoreAndTakeOver(const std::string& saveId) {
        saves().restoreSaveGameId = saveId;
        ASSERT_THAT(resultsOf([] { saves().downloadUserData(); }), testing::ElementsAre(Result::RecordFound));
        ContrastDataLayer::open(scene());
        wait(0.5f);
        ASSERT_TRUE(tapMember("menu1"));
        step(2);
    }

    DownloadResourceClass* downloadTile(int tag) {
        DownloadResourceClass* download = DownloadResourceClass::create();
        data().setDownloadStatusForTag(LEVEL_DOWNLOAD_STATUS::Downloading, tag);
        data().pushDownVec(download);
        download->download(tag);
        return download;
    }
};

TEST_F(ServerCalls, ASavedGameIsRestoredInAnotherProfile) {
    begin();
    data().addTotalCoinNum("123456789012345678901234");
    data().addTotalDiamondNum(5'000'000'000);
    const std::string coins = data().getTotalCoinNum();
    const std::int64_t gems = data().getTotalDiamondNum();
    const std::string saveId = saves().ownSaveGameId;
    saves().uploadUserData();
    step(2);
    quit();

    const TempFolder otherProfile;
    options.profile = otherProfile.path();
    options.seed = 2;
    begin();
    restoreAndTakeOver(saveId);
    EXPECT_NE(saves().ownSaveGameId, saveId);
    EXPECT_EQ(server().reports("uploaddata").at(0)["dataType"].asString(), "download");
    EXPECT_THAT(resultsOf([] { saves().downloadUserData(); }), testing::ElementsAre(Result::RecordMissing));

    kill();
    prepare();
    EXPECT_EQ(data().getTotalCoinNum(), coins);
    EXPECT_EQ(data().getTotalDiamondNum(), gems);
    kill();
}

// A record that the server accepts is checked as it arrives: one member that the record cannot hold, or
// that the tables do not allow, refuses it whole, with a line in the log, and the remote slots and the
// player's record stay as they were.
TEST_F(ServerCalls, ARestoredRecordOutOfRangeIsRefusedWholeAsItArrives) {
    begin();
    UserDataCenter& user = *UserDataCenter::ShareUserDataCenter();
    const std::string record = user.getCurrAllData();
    constexpr std::int64_t kTenTo18 = 1'000'000'000'000'000'000;
    const Json::Members faults{
        {"experience", kTenTo18},
        {"coin", "1000000000000000000000000000000"},
        {"diamond", std::numeric_limits<std::int64_t>::max()},
        {"level", 1'000'000'000},
        {"vipLevle", 1'000'000'000},
        {"level", std::int64_t{1} << 31},
        {"coin", "-5000000"},
        {"diamond", -5},
        {"coin", 1e30},
        {"level", 0},
        {"vipLevle", 0},
        {"vipPonits", -1},
        {"coin", "12x"},
        {"coin", 5},
        {"coin", "0000000000000000000005"},
        {"doubleTimeExp", kTenTo18},
        {"savetime", 7},
        {"multipWheel", -1},
        // Another player's record, given for the one asked for.
        {"uuid", "SOMEONE-ELSE"},
    };
    for (const auto& [key, value] : faults) {
        server().answer("/backsserver/server/resetGameData",
                        Json::object({{"errorCode", 1}, {"coin", "7"}, {"level", 300}}).set(key, value));
        saves().restoreSaveGameId = "any";
        EXPECT_THAT(resultsOf([] { saves().downloadUserData(); }), testing::ElementsAre(Result::ReplyRefused))
            << key;
        EXPECT_TRUE(logged("The restored record is refused: " + key)) << key;
        EXPECT_EQ(user.getRemoteRecord().coins, "") << key;
        EXPECT_EQ(user.getRemoteRecord().level, 0) << key;
    }
    EXPECT_EQ(user.getCurrAllData(), record);

    // Slots that are unsound however they were filled are not taken over either.
    RemoteUserRecord unsound = user.getRemoteRecord();
    unsound.coins = "7";
    user.setRemoteRecord(unsound);
    ContrastDataLayer::open(scene());
    wait(0.5f);
    ASSERT_TRUE(tapMember("menu1"));
    step(2);
    EXPECT_TRUE(find<ReplyRefusedLayer>());
    EXPECT_TRUE(logged("The restored record is not taken over"));
    EXPECT_EQ(user.getCurrAllData(), record);
    show();

    // The stand-in's hostile replies are among them.
    server().setFault(Fault::Hostile);
    for (int each = 0; each < 11; ++each) {
        EXPECT_THAT(resultsOf([] { saves().downloadUserData(); }),
                    testing::ElementsAre(Result::ReplyRefused));
    }
    server().setFault(Fault::None);

    // Within range it is taken, also a level past the level table's last row, and a boost that a device
    // with its clock past January 2038 saved.
    constexpr std::int64_t kIn2040 = 2'240'000'000;
    server().answer("/backsserver/server/resetGameData", Json::object({{"errorCode", 1},
                                                                       {"coin", "999999999999999999"},
                                                                       {"level", 300},
                                                                       {"experience", 30'000'000},
                                                                       {"vipLevle", 15},
                                                                       {"diamond", 5'000'000'000},
                                                                       {"respinTime", kIn2040}}));
    restoreAndTakeOver("any");
    EXPECT_EQ(data().getTotalCoinNum(), "999999999999999999");
    EXPECT_EQ(data().getCurrLevelIdx(), 300);
    EXPECT_EQ(data().getCurrLevelExper(), 30'000'000);
    EXPECT_EQ(engine::Settings::shared().getInt64(DataCenter::kRepeatTimeKey), kIn2040);
}

TEST_F(ServerCalls, AGiftCodeWhoseAmountsCannotBePaidIsRefusedAndNotDropped) {
    begin();
    data().addTotalDiamondNum(RecordBounds::kMaxAmount - 5 - data().getTotalDiamondNum());
    const Json::Members gifts{
        {"moneyNum", "1000000000000000000000000000000"},
        {"moneyNum", "-5000000"},
        {"moneyNum", "9223372036854775808"},
        {"gemNum", "9223372036854775807"},
        {"moneyNum", 500'000},
        {"gemNum", "-5"},
        {"moneyNum", "007"},
        {"gemNum", "6"},
    };
    for (const auto& [key, value] : gifts) {
        server().answer(
            "/codeserver/code/useCode",
            Json::object({{"errorCode", 1}, {"moneyNum", "100"}, {"gemNum", "1"}}).set(key, value));
        EXPECT_THAT(resultsOf([] { saves().getPromCodeReward("WELCOME1"); }),
                    testing::ElementsAre(Result::ReplyRefused))
            << key << " " << value.dump();
        EXPECT_TRUE(logged("The gift of a code is refused: " + key)) << key;
        EXPECT_EQ(saves().promReply, "");
    }
    server().setFault(Fault::Hostile);
    for (int each = 0; each < 6; ++each) {
        EXPECT_THAT(resultsOf([] { saves().getPromCodeReward("ANYCODE1"); }),
                    testing::ElementsAre(Result::ReplyRefused));
    }
    EXPECT_TRUE(server().requests("/codeserver/code/delCode").empty());
}

TEST_F(ServerCalls, OnlyAnErrorCodeOfTheNumber1Accepts) {
    begin();
    for (const Json& code : {Json(1.5), Json(0.9999), Json("1"), Json(true), Json(2), Json()}) {
        server().answer("/codeserver/code/useCode",
                        Json::object({{"moneyNum", "100"}, {"gemNum", "1"}}).set("errorCode", code));
        EXPECT_THAT(resultsOf([] { saves().getPromCodeReward("WELCOME1"); }),
                    testing::ElementsAre(Result::CodeRefused))
            << code.dump();
        server().answer("/backsserver/server/resetGameData",
                        Json::object({{"coin", "7"}, {"level", 300}}).set("errorCode", code));
        saves().restoreSaveGameId = "any";
        EXPECT_THAT(resultsOf([] { saves().downloadUserData(); }),
                    testing::ElementsAre(Result::RecordMissing))
            << code.dump();
    }
    EXPECT_EQ(saves().promReply, "");
    // A peer that writes its integers as reals says 1 as 1.0.
    for (const Json& code : {Json(1), Json(1.0)}) {
        server().answer("/codeserver/code/useCode",
                        Json::object({{"moneyNum", "100"}, {"gemNum", "1"}}).set("errorCode", code));
        EXPECT_THAT(resultsOf([] { saves().getPromCodeReward("WELCOME1"); }),
                    testing::ElementsAre(Result::CodeAccepted))
            << code.dump();
        server().answer("/backsserver/server/resetGameData",
                        Json::object({{"coin", "7"}, {"level", 300}}).set("errorCode", code));
        saves().restoreSaveGameId = "any";
        EXPECT_THAT(resultsOf([] { saves().downloadUserData(); }), testing::ElementsAre(Result::RecordFound))
            << code.dump();
    }
}

TEST_F(ServerCalls, EachReplyIsHandledAsWhatWasAsked) {
    begin();
    const auto overlapping = [] {
        saves().downloadUserData();
        saves().getPromCodeReward("WELCOME1");
        saves().uploadUserData();
    };
    EXPECT_THAT(resultsOf(overlapping),
                testing::UnorderedElementsAre(Result::RecordMissing, Result::CodeAccepted));
    EXPECT_FALSE(find<RestoreFailLayer>());

    server().setFault(Fault::Fail);
    EXPECT_THAT(resultsOf(overlapping), testing::ElementsAre(Result::NoReply, Result::NoReply));
    EXPECT_TRUE(find<RestoreFailLayer>());
}

TEST_F(ServerCalls, ASignedPostIsAcceptedAndAPendingTagIsUsedOnce) {
    options.settings.apiSalt = "QZXW"; // A salt of its own, so that one written into the code is refused.
    begin();
    std::vector<std::string> answers;
    const auto note = [&](const engine::HttpResponse& response) {
        answers.push_back(response.tag + ":" + std::to_string(response.status));
    };
    const std::string url = server().origin() + "/support/v3/firebase/token";
    HttpSender::getInstance()->setTag("88");
    HttpSender::getInstance()->post(url, "{}", note, HttpSender::Sign::Yes, "own");
    HttpSender::getInstance()->post(url, "{}", note, HttpSender::Sign::No, "own");
    step(2);
    EXPECT_THAT(answers, testing::UnorderedElementsAre("88:200", "own:403"));
}

TEST_F(ServerCalls, ReportsKeepTheirShapeAndTheirSessions) {
    begin();
    UserBehaviorAnalyze& behavior = *data().getUserBehaviorAnalyze();
    UserBehaviorAnalyze::beginSession();
    const std::string session = data().behaviorSessionId;
    behavior.sendBehaviorInfo("purchase", "", "Close", true);
    behavior.sendSpinInfo(5, "normal", "spins");
    EXPECT_EQ(data().behaviorSessionId, "");
    behavior.insertSnakeClickInfo("button", "first");
    behavior.insertSnakeClickInfo("button", "second");
    behavior.sendSnakeClick();
    data().getSendInfo2Server()->toJsonByType("nocoin", "gobw", "no");
    data().getSendInfo2Server()->toJsonByType("nocoin", "dialog", "coin");
    data().getSendInfo2Server()->sendInfo("nocoin");
    step();
    data().getSendInfo2Server()->sendInfo("nocoin");
    step();

    EXPECT_EQ(server().reports("purchase").at(0)["session"].asString(), session);
    EXPECT_EQ(keysOf(server().reports("purchase").at(0)),
              "session udid type version level coins gems vipLevel action");
    EXPECT_EQ(keysOf(server().reports("spin").at(0)),
              "session udid type version level coins gems win vipLevel game mode gameType bet");
    EXPECT_EQ(server().reports("snakeclick").at(0)["Snake"]["button"].asString(), "first");
    EXPECT_EQ(keysOf(server().reports("nocoin").at(0)), "udid type version level game dialog gobw");
    EXPECT_EQ(keysOf(server().reports("nocoin").at(1)), "udid type version level game");

    const Json purchase = *Json::parse(IapVerify("u").toJson(ClientInfo("u")));
    EXPECT_EQ(purchase["clientInfo"].asString(), R"({"revenue":0,"currency":"","environment":"production"})");
    EXPECT_FALSE(purchase.has("Quest"));
}

TEST_F(ServerCalls, AMachineDownloadEndsReadyOrCanBeTriedAgain) {
    constexpr int kTile = 2;
    begin();
    // A stalled one ends by the game's clock, however fast that runs, and never waits on the thread that
    // carries it; one cut short is not unpacked.
    for (const Fault fault : {Fault::Fail, Fault::Rubbish, Fault::Cut, Fault::Stall}) {
        server().setFault(fault, "/SlotOrchard/");
        downloadTile(kTile);
        ASSERT_TRUE(
            waitUntil([] { return data().getDownVec().empty(); }, DownloadResourceClass::kStallSeconds + 1))
            << static_cast<int>(fault);
        EXPECT_EQ(data().getDownloadStatusForTag(kTile), LEVEL_DOWNLOAD_STATUS::NotDownloaded);
    }
    EXPECT_EQ(engine::MessageBox::current()->message(), "Download Failed.");

    server().setFault(Fault::None);
    const std::string folder = profile() + "Level_" + downloadTile(kTile)->getLevelName();
    // The lobby looks at a download every tenth of a second; frames wait for the transfer and the unpacking.
    EXPECT_TRUE(
        waitUntil([] { return data().getDownloadStatusForTag(kTile) == LEVEL_DOWNLOAD_STATUS::Ready; }, 30));
    EXPECT_TRUE(Files::isFolder(folder));
    EXPECT_FALSE(Files::isFile(DownloadResourceClass::machineZipPath(kTile, eSceneId::Lobby)));
    EXPECT_NE(DownloadResourceClass::machineZipPath(kTile, eSceneId::Lobby),
              DownloadResourceClass::machineZipPath(kTile, eSceneId::VipRoom));
}

// A downloaded machine whose level data is cut short or has bytes changed, as a lost write leaves it, opened
// its screen without what it reads there: Frame Fortune's free-spin choice then offered nothing to touch and
// held the reels for good. Like a screen that cannot be read, it is fetched again.
TEST_F(ServerCalls, AMachineWhoseLevelDataCannotBeReadIsFetchedAgain) {
    const std::string key = "DoriVezi";
    begin();
    int tile = 1;
    while (tile < 200 && data().getCsvNameByTag(tile, true, static_cast<int>(eSceneId::Lobby)) != key) {
        ++tile;
    }
    downloadTile(tile);
    ASSERT_TRUE(waitUntil([] { return data().getDownVec().empty(); }, 30));
    ASSERT_EQ(data().getDownloadStatusForTag(tile), LEVEL_DOWNLOAD_STATUS::Ready);
    const std::string file = LevelInfoManager::levelDataFile(key);
    const std::optional<std::string> sound = Files::readFile(profile() + file);
    ASSERT_TRUE(sound) << "its archive brings its level data";

    std::string flipped = *sound;
    flipped[flipped.size() / 2] = '<';
    for (const std::string& damaged :
         {sound->substr(0, sound->size() / 2), flipped, std::string("<plist/>")}) {
        SCOPED_TRACE(damaged.size());
        ASSERT_TRUE(Files::writeFile(profile() + file, damaged));
        quit();
        launch();
        wait(1);
        EXPECT_EQ(data().getDownloadStatusForTag(tile), LEVEL_DOWNLOAD_STATUS::NotDownloaded);
        EXPECT_TRUE(logged(fmt::format("The machine {} cannot read {}, and is fetched again", key, file)));
        downloadTile(tile);
        ASSERT_TRUE(waitUntil([] { return data().getDownVec().empty(); }, 30));
        ASSERT_EQ(data().getDownloadStatusForTag(tile), LEVEL_DOWNLOAD_STATUS::Ready);
        EXPECT_EQ(Files::readFile(profile() + file), sound) << "fetched again";
    }

    // A machine without level data reads none, as it always did.
    ASSERT_TRUE(Files::remove(profile() + file));
    quit();
    launch();
    wait(1);
    EXPECT_EQ(data().getDownloadStatusForTag(tile), LEVEL_DOWNLOAD_STATUS::Ready);
}

// The other files of a downloaded machine, damaged or lost as a bad disk or a cleaner leaves them, opened its
// screen all the same: a symbol's, the pay table's or the free-spin choice's layout that could not be read
// or was gone stood empty and was logged again at every cell that scrolled by (hundreds of lines in a few
// spins), a reel picture that was no picture gave the reels no height, on which a quick stop reached past
// the end of the strip, and a choice that lost its opening never took a touch. Each is fetched again, as a
// screen that cannot be read is.
TEST_F(ServerCalls, AMachineWithAFileThatCannotBeReadIsFetchedAgain) {
    const std::string key = "DoriVezi";
    begin();
    int tile = 1;
    while (tile < 200 && data().getCsvNameByTag(tile, true, static_cast<int>(eSceneId::Lobby)) != key) {
        ++tile;
    }
    downloadTile(tile);
    ASSERT_TRUE(waitUntil([] { return data().getDownVec().empty(); }, 30));
    ASSERT_EQ(data().getDownloadStatusForTag(tile), LEVEL_DOWNLOAD_STATUS::Ready);
    const std::string folder = fmt::format("Level_{}/", key);
    const std::string symbolPicture = [&] {
        const std::string layout = Files::readFile(profile() + folder + "Socre_DoriVezi_1.ccbi").value_or("");
        const std::size_t at = layout.find("Art/");
        return at == std::string::npos ? std::string() : layout.substr(at, layout.find('"', at) - at);
    }();
    ASSERT_FALSE(symbolPicture.empty());
    const std::string picture = *Files::readFile(profile() + folder + symbolPicture);

    struct Damage {
        std::string file;
        std::function<std::optional<std::string>(const std::string&)> spoil; ///< Nothing removes the file.
    };
    const auto cutShort = [](const std::string& bytes) { return bytes.substr(0, bytes.size() / 3); };
    const Damage damages[] = {
        {"Socre_DoriVezi_1.ccbi", cutShort},
        {"PayTableLayerDoriVezi.ccbi",
         [](std::string bytes) { return bytes.replace(bytes.size() / 2, 4, "\x8a\x01}]"); }},
        {"DoriVezi_ChooseFsNum.ccbi", [&picture](const std::string&) { return picture; }},
        {symbolPicture, [](const std::string&) { return std::nullopt; }},
        {symbolPicture, [](const std::string&) { return std::string("{\"root\": {}}"); }},
        {"reel_DoriVezi.jpg", [](std::string bytes) { return bytes.replace(2, 24, 24, '\0'); }},
        {"DoriVezi_win_shower0.plist", cutShort},
        // What still reads, and only the record of what the archive brought tells: a symbol's layout or a
        // particle file gone, and the choice's layout that lost the name of the timeline it opens with, which
        // left the choice untouchable for good.
        {"Socre_DoriVezi_3.ccbi", [](const std::string&) { return std::nullopt; }},
        {"DoriVezi_win_shower1.plist", [](const std::string&) { return std::nullopt; }},
        {"DoriVezi_ChooseFsNum.ccbi",
         [](std::string bytes) {
             const std::size_t at = bytes.find("\"autoplay\":\"auto\"");
             return at == std::string::npos ? std::string() : bytes.replace(at + 14, 1, "5");
         }},
    };
    for (const Damage& damage : damages) {
        const std::string path = profile() + folder + damage.file;
        const std::optional<std::string> sound = Files::readFile(path);
        ASSERT_TRUE(sound) << damage.file;
        const std::optional<std::string> damaged = damage.spoil(*sound);
        SCOPED_TRACE(fmt::format("{}, {} bytes", damage.file, damaged ? damaged->size() : 0));
        ASSERT_TRUE(damaged ? Files::writeFile(path, *damaged) : Files::remove(path));
        quit();
        launch();
        wait(1);
        // As the list shows the tile to a player who has reached it, and then a tap on it.
        data().setCurrLevelIdx(DataCenter::getTotalLevelNum(), false);
        MachineGate::lobby().refresh(tile);
        EXPECT_EQ(MachineGate::lobby().touch(tile), TagTouchLevelBtnStatus::NeedsDownload);
        EXPECT_EQ(data().getDownloadStatusForTag(tile), LEVEL_DOWNLOAD_STATUS::NotDownloaded);
        EXPECT_TRUE(logged(fmt::format("The machine {}", key)) && logged("and is fetched again"));
        downloadTile(tile);
        ASSERT_TRUE(waitUntil([] { return data().getDownVec().empty(); }, 30));
        ASSERT_EQ(data().getDownloadStatusForTag(tile), LEVEL_DOWNLOAD_STATUS::Ready);
        EXPECT_EQ(Files::readFile(path), sound) << "fetched again";
    }

    // A download made before the game kept the record plays on, its files read one by one.
    ASSERT_TRUE(Files::remove(profile() + folder + WholeContent::kArchiveRecord));
    MachineGate::lobby().refresh(tile);
    EXPECT_EQ(MachineGate::lobby().touch(tile), TagTouchLevelBtnStatus::Playable);

    // Opened by its key, as a start on the machine does, it is fetched again before it opens.
    const std::string path = profile() + folder + "Socre_DoriVezi_2.ccbi";
    const std::optional<std::string> sound = Files::readFile(path);
    ASSERT_TRUE(sound && Files::writeFile(path, sound->substr(0, sound->size() / 2)));
    quit();
    options.machine = key;
    launch();
    EXPECT_TRUE(waitUntil([] { return SceneManage::GetSceneIdCurr() == eSceneId::Machine; }, 30));
    EXPECT_EQ(Files::readFile(path), sound);
}

// A machine's archive sent slowly without its length shows no percentage all the way, while its bytes still
// arrive: it is no stall, however long the game's clock runs meanwhile.
TEST_F(ServerCalls, AMachineDownloadOfUnknownSizeGoesOnWhileItsBytesArrive) {
    constexpr int kTile = 2;
    begin();
    server().setFault(Fault::Trickle, "/SlotOrchard/");
    const std::string folder = profile() + "Level_" + downloadTile(kTile)->getLevelName();
    // The game's clock runs some twenty times as fast as the pieces come: the whole archive takes about
    // twice the stall's length by it, and the pause between two pieces half a second.
    const int frames = static_cast<int>(20 * 60 * DownloadResourceClass::kStallSeconds);
    for (int frame = 0; frame < frames && !data().getDownVec().empty(); ++frame) {
        step();
        std::this_thread::sleep_for(std::chrono::microseconds(500));
    }
    EXPECT_EQ(data().getDownloadStatusForTag(kTile), LEVEL_DOWNLOAD_STATUS::Ready);
    EXPECT_TRUE(Files::isFolder(folder));

    server().setFault(Fault::None);
}

// What an archive holds outside its machine's own folder would stay at the profile's root for good.
TEST_F(ServerCalls, AMachineArchiveOfAnythingButItsOwnFolderIsRefused) {
    constexpr int kTile = 2;
    begin();
    const std::string folder = "Level_" + downloadTile(kTile)->getLevelName();
    ASSERT_TRUE(waitUntil([] { return data().getDownVec().empty(); }, 30));
    ASSERT_TRUE(Files::isFolder(profile() + folder));
    Files::remove(profile() + folder);
    const std::string path = server().requests("/SlotOrchard/").back().path;
    const std::string other = folder == "Level_Cat" ? "Arab" : "Cat";
    server().answer(
        path, standin::Reply(200, *Files::readFile(packFolder() + "server/SlotOrchard/" + other + ".zip")));
    const std::vector<std::string> before = Files::list(profile());

    downloadTile(kTile);
    ASSERT_TRUE(waitUntil([] { return data().getDownVec().empty(); }, 30));
    EXPECT_EQ(data().getDownloadStatusForTag(kTile), LEVEL_DOWNLOAD_STATUS::NotDownloaded);
    EXPECT_EQ(Files::list(profile()), before);
}

// A table answered with random bytes would be read at every later start in place of the good one.
TEST_F(ServerCalls, ADownloadedTableThatIsNoTableIsNotKept) {
    begin();
    const std::string path = profile() + "Cvs_Control_Info.csv";
    const std::optional<std::string> good = Files::readFile(path);
    ASSERT_TRUE(good && WholeContent::isTableText(*good)) << "the chain did not store its control table";
    std::string noise;
    for (int index = 0; index < 4324; ++index) {
        noise += static_cast<char>((index * 7919 + 13) % 251);
    }
    const std::string source = "/SlotOrchard/PromInfoNew/Cvs_Control_Info.csv";
    server().answer(source, standin::Reply(200, noise));
    CsvUtil::sharedCsvUtil()->startPushControlCsv();
    ASSERT_TRUE(waitUntil([&] { return !server().requests(source).empty(); }, 10));
    settle();
    EXPECT_EQ(Files::readFile(path), good);
    EXPECT_TRUE(logged("The download of Cvs_Control_Info.csv is not what it should be"));
}

// A machine whose archive held its folder but not its files stayed broken for good: a black reel area at
// every start, and never fetched again.
TEST_F(ServerCalls, AMachineArchiveWithoutItsScreenIsRefusedAndABrokenMachineIsFetchedAgain) {
    constexpr int kTile = 2;
    begin();
    const std::string key = downloadTile(kTile)->getLevelName();
    ASSERT_TRUE(waitUntil([] { return data().getDownVec().empty(); }, 30));
    ASSERT_EQ(data().getDownloadStatusForTag(kTile), LEVEL_DOWNLOAD_STATUS::Ready);
    const std::string source = server().requests("/SlotOrchard/").back().path;
    const std::vector<std::string> needed = LevelInfoManager::getLevelNeededFiles(key);
    ASSERT_EQ(needed, (std::vector<std::string>{fmt::format("Level_{}/GameScreen{}.ccbi", key, key),
                                                fmt::format("Level_{}/GameScreen{}Bg.ccbi", key, key)}));
    ASSERT_TRUE(Files::isFile(profile() + needed.front()));

    // Emptied, or cut short, as a full disk or a lost write leaves a file: no screen can be read from either.
    const std::string screen = *Files::readFile(profile() + needed.front());
    for (const std::string& damaged : {std::string(), screen.substr(0, screen.size() / 2)}) {
        SCOPED_TRACE(fmt::format("{} of {} bytes left", damaged.size(), screen.size()));
        ASSERT_TRUE(Files::writeFile(profile() + needed.front(), damaged));
        quit();
        launch();
        wait(1);
        EXPECT_EQ(data().getDownloadStatusForTag(kTile), LEVEL_DOWNLOAD_STATUS::NotDownloaded);
        EXPECT_TRUE(logged(fmt::format("The machine {} cannot read {}", key, needed.front())));
        downloadTile(kTile);
        ASSERT_TRUE(waitUntil([] { return data().getDownVec().empty(); }, 30));
        ASSERT_EQ(data().getDownloadStatusForTag(kTile), LEVEL_DOWNLOAD_STATUS::Ready);
        EXPECT_EQ(Files::readFile(profile() + needed.front()), screen) << "fetched again";
    }

    // Each of the two holding the other's bytes, as a swapped archive leaves them: both read, and show their
    // pictures, but the screen opened on a backdrop without reels, and the machine was never fetched again.
    const std::string backdrop = *Files::readFile(profile() + needed.back());
    for (const auto& [file, other, builtAs] : {std::tuple{needed.front(), backdrop, "game_screen_bg"},
                                               std::tuple{needed.back(), screen, "game_screen"}}) {
        SCOPED_TRACE(file);
        const std::string own = *Files::readFile(profile() + file);
        ASSERT_TRUE(Files::writeFile(profile() + file, other));
        quit();
        launch();
        wait(1);
        EXPECT_EQ(data().getDownloadStatusForTag(kTile), LEVEL_DOWNLOAD_STATUS::NotDownloaded);
        EXPECT_TRUE(logged(fmt::format("The machine {} holds a layout of {} as {}", key, builtAs, file)));
        downloadTile(kTile);
        ASSERT_TRUE(waitUntil([] { return data().getDownVec().empty(); }, 30));
        ASSERT_EQ(data().getDownloadStatusForTag(kTile), LEVEL_DOWNLOAD_STATUS::Ready);
        EXPECT_EQ(Files::readFile(profile() + file), own) << "fetched again";
    }

    Files::remove(profile() + needed.front());
    quit();
    launch();
    wait(1);
    EXPECT_EQ(data().getDownloadStatusForTag(kTile), LEVEL_DOWNLOAD_STATUS::NotDownloaded);
    EXPECT_TRUE(logged(fmt::format("The machine {} lacks {}", key, needed.front())));

    Files::remove(profile() + "Level_" + key);
    const std::string zip = profile() + "folder-alone.zip";
    zipFile writer = zipOpen(zip.c_str(), APPEND_STATUS_CREATE);
    for (const std::string& entry : {"Level_" + key + "/", "Level_" + key + "/a.txt"}) {
        zipOpenNewFileInZip(writer, entry.c_str(), nullptr, nullptr, 0, nullptr, 0, nullptr, 0, 0);
        zipCloseFileInZip(writer);
    }
    zipClose(writer, nullptr);
    server().answer(source, standin::Reply(200, *Files::readFile(zip)));
    Files::remove(zip);
    downloadTile(kTile);
    ASSERT_TRUE(waitUntil([] { return data().getDownVec().empty(); }, 30));
    EXPECT_EQ(data().getDownloadStatusForTag(kTile), LEVEL_DOWNLOAD_STATUS::NotDownloaded);
    EXPECT_FALSE(Files::isFolder(profile() + "Level_" + key));
    EXPECT_TRUE(logged("lacks Level_" + key));
}

// An archive that held its screen but not the pictures that the screen names, or held them cut short, opened
// on a black reel area, and was never fetched again: the machine is refused until an archive with them comes.
TEST_F(ServerCalls, AMachineWithoutThePicturesOfItsScreenIsFetchedAgain) {
    constexpr int kTile = 2;
    begin();
    const std::string key = downloadTile(kTile)->getLevelName();
    ASSERT_TRUE(waitUntil([] { return data().getDownVec().empty(); }, 30));
    ASSERT_EQ(data().getDownloadStatusForTag(kTile), LEVEL_DOWNLOAD_STATUS::Ready);
    const std::string source = server().requests("/SlotOrchard/").back().path;
    const std::string folder = profile() + "Level_" + key + "/";
    const std::vector<std::string> pictures = Files::list(folder + "Art/");
    ASSERT_GT(pictures.size(), 5u);

    // A picture lost on the device, or cut short.
    const std::string picture = folder + "Art/" + pictures.front();
    const std::string whole = *Files::readFile(picture);
    for (const bool cutShort : {false, true}) {
        SCOPED_TRACE(cutShort ? "cut short" : "lost");
        if (cutShort) {
            ASSERT_TRUE(Files::writeFile(picture, whole.substr(0, whole.size() / 2)));
        } else {
            Files::remove(picture);
        }
        quit();
        launch();
        wait(1);
        EXPECT_EQ(data().getDownloadStatusForTag(kTile), LEVEL_DOWNLOAD_STATUS::NotDownloaded);
        EXPECT_TRUE(logged(fmt::format("The machine {} lacks its picture Art/{}", key, pictures.front())));
        downloadTile(kTile);
        ASSERT_TRUE(waitUntil([] { return data().getDownVec().empty(); }, 30));
        ASSERT_EQ(data().getDownloadStatusForTag(kTile), LEVEL_DOWNLOAD_STATUS::Ready);
        EXPECT_EQ(Files::readFile(picture), whole) << "fetched again";
    }

    // An archive that comes without them.
    const std::string zip = profile() + "no-pictures.zip";
    zipFile writer = zipOpen(zip.c_str(), APPEND_STATUS_CREATE);
    for (const std::string& name : Files::list(folder)) {
        if (const std::optional<std::string> bytes = Files::readFile(folder + name)) {
            const std::string entry = "Level_" + key + "/" + name;
            zipOpenNewFileInZip(writer, entry.c_str(), nullptr, nullptr, 0, nullptr, 0, nullptr, 0, 0);
            zipWriteInFileInZip(writer, bytes->data(), static_cast<unsigned>(bytes->size()));
            zipCloseFileInZip(writer);
        }
    }
    zipClose(writer, nullptr);
    server().answer(source, standin::Reply(200, *Files::readFile(zip)));
    Files::remove(zip);
    Files::remove(folder);
    quit();
    launch();
    wait(1);
    downloadTile(kTile);
    ASSERT_TRUE(waitUntil([] { return data().getDownVec().empty(); }, 30));
    quit();
    launch();
    wait(1);
    EXPECT_EQ(data().getDownloadStatusForTag(kTile), LEVEL_DOWNLOAD_STATUS::NotDownloaded);
}

TEST_F(ServerCalls, OnlyAWholeAnswerReplacesAFile) {
    prepare();
    const std::string path = profile() + "table.csv";
    Files::writeFile(path, "old");
    server().answer("/new", standin::Reply(200, "new"));
    server().answer("/empty", standin::Reply(204));

    for (const auto& [source, content] : {std::pair{"/missing", "old"}, {"/empty", "old"}, {"/new", "new"}}) {
        const FileDownload download(server().origin() + source, path);
        settle();
        EXPECT_EQ(Files::readFile(path), content) << source;
    }
}

// A game ended during a download leaves its part file, named for that transfer; the next download of the path
// clears what earlier runs left, and the file that every transfer once shared, but not a part file of this
// run, whose transfer, given up on, may still be ending.
TEST_F(ServerCalls, ADownloadClearsThePartFilesThatEarlierRunsLeft) {
    prepare();
    const std::string path = profile() + "Machine.zip";
    const std::uint64_t ours = static_cast<std::uint64_t>(::getpid()) << 32;
    const std::string earlier = fmt::format("{}.{}.part", path, (std::uint64_t{1} << 32) | 7);
    const std::string shared = path + ".part";
    const std::string thisRun = fmt::format("{}.{}.part", path, ours | 999'999);
    const std::string otherPath = profile() + "Machine.zip2.part";
    for (const std::string& left : {earlier, shared, thisRun, otherPath}) {
        ASSERT_TRUE(Files::writeFile(left, "cut short"));
    }
    server().answer("/machine", standin::Reply(200, "whole"));

    const FileDownload download(server().origin() + "/machine", path);
    settle();
    EXPECT_EQ(Files::readFile(path), "whole");
    EXPECT_FALSE(Files::isFile(earlier));
    EXPECT_FALSE(Files::isFile(shared));
    EXPECT_TRUE(Files::isFile(thisRun));
    EXPECT_TRUE(Files::isFile(otherPath));
}

/// Writes a key and a certificate that it signed itself into one file.
void writeSelfSigned(const std::string& path) {
    const std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(EVP_EC_gen("P-256"), EVP_PKEY_free);
    const std::unique_ptr<X509, decltype(&X509_free)> certificate(X509_new(), X509_free);
    X509_NAME* name = X509_get_subject_name(certificate.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"),
                               -1, -1, 0);
    X509_set_issuer_name(certificate.get(), name);
    X509_gmtime_adj(X509_getm_notBefore(certificate.get()), 0);
    X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 3600);
    X509_set_pubkey(certificate.get(), key.get());
    X509_sign(certificate.get(), key.get(), EVP_sha256());

    const std::unique_ptr<BIO, decltype(&BIO_free)> file(BIO_new_file(path.c_str(), "w"), BIO_free);
    PEM_write_bio_X509(file.get(), certificate.get());
    PEM_write_bio_PrivateKey(file.get(), key.get(), nullptr, nullptr, 0, nullptr, nullptr);
}

TEST_F(ServerCalls, AnUntrustedCertificateIsRefused) {
    prepare();
    const std::string pem = profile() + "server.pem";
    writeSelfSigned(pem);
    const auto impostor =
        standin::Server::start({.keepsRequests = true, .certificateFile = pem, .keyFile = pem});
    ASSERT_TRUE(impostor);

    const engine::HttpResponse response =
        engine::Http::perform({.url = impostor->origin() + "/SlotOrchard/google"});
    EXPECT_FALSE(response.ok());
    EXPECT_THAT(response.error, testing::HasSubstr("certificate"));
    EXPECT_TRUE(impostor->requests().empty());
}

} // namespace
