#include "dialogs/Notices.h"
#include "engine/io/Files.h"
#include "engine/io/Http.h"
#include "engine/ui/MessageBox.h"
#include "net/ClientLog.h"
#include "net/ContrastDataLayer.h"
#include "net/DataUploadAndDownload.h"
#include "net/DownloadResourceClass.h"
#include "net/FileDownload.h"
#include "net/HttpSender.h"
#include "net/SendInfo2Server.h"
#include "net/UserBehaviorAnalyze.h"
#include "state/DataCenter.h"
#include "state/UserDataCenter.h"
#include "tests/support/GameTest.h"
#include "tools/standin/StandinServer.h"

#include <openssl/pem.h>
#include <openssl/x509.h>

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

TEST_F(ServerCalls, AnUnsoundRestoredRecordChangesNothing) {
    begin();
    const std::string coins = data().getTotalCoinNum();
    const Json::Members faults{{"level", 0},    {"vipLevle", 0}, {"diamond", -1},
                               {"coin", "12x"}, {"coin", 5},     {"coin", "0000000000000000000005"}};
    for (const auto& [key, value] : faults) {
        server().answer("/backsserver/server/resetGameData",
                        Json::object({{"errorCode", 1}, {"coin", "7"}}).set(key, value));
        restoreAndTakeOver("any");
        EXPECT_TRUE(find<RestoreFailLayer>()) << key;
        EXPECT_EQ(UserDataCenter::ShareUserDataCenter()->getCoinNum(), coins) << key;
        show();
    }
    EXPECT_TRUE(server().requests("/backsserver/server/delGameData").empty());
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
    // carries it.
    for (const Fault fault : {Fault::Fail, Fault::Rubbish, Fault::Stall}) {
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
