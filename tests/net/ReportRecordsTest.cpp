/*
 * Checks the JSON text that the client's report records write, without sending any of it. One test
 * compares the keys, their order and their kinds for each record, another the default values and
 * the game named in a purchase, and the last the member that describes a quest. Records are filled
 * by hand, written with toJson and parsed back, or compared as exact text where order and spelling
 * matter.
 */
#include "engine/io/Json.h"
#include "net/ClientLog.h"
#include "net/QuestReport.h"
#include "state/DataCenter.h"
#include "tests/net/JsonShape.h"
#include "tests/support/GameTest.h"
#include "util/SceneManage.h"

using engine::Json;

namespace {

// Some records read the game's state as they are written: a purchase takes its game from the
// current scene.
class ReportRecords : public PreparedGameTest {};

} // namespace

TEST_F(ReportRecords, EachRecordWritesItsKeysInOrderWithTheirTypes) {
    UserInfo login("u", "1.2.0");
    UserInfo social = login;
    // An optional member: facebookid is written only when it is set, so the plain login above must
    // not show it.
    social.facebookid = "fb7";
    QuestionInfo answers("u");
    QuestionInfo declined("u");
    // A declined question shrinks to ok and activate; the answers themselves are left out.
    declined.ok = "0";
    SpinInfo visit("u");
    // A fraction proves that odds is written as a real, which a whole number might not show.
    visit.odds = 1.5f;
    CoinNotEnough funnel("u");
    // Each entry becomes a numbered pair after the fixed members, counted from 0: video gives
    // type0 and num0, sale gives type1 and num1.
    funnel.counts = {{"video", 1}, {"sale", 2}};
    // Only the advertising ids that are filled in get written: all three here, android_id alone in
    // the next record. The id passed to the constructor does not appear in either.
    ClientInfo everyId("u");
    everyId.idfa = "i";
    everyId.android_id = "a";
    everyId.gps_adid = "g";
    ClientInfo android("u");
    android.android_id = "a";
    const InboxInfo inbox("u", "1.2.0");

    // Each pair holds the written text and its expected shape. The shape follows the order of the
    // keys, so moving a member in a record fails here even if its value is right.
    const std::pair<std::string, const char*> cases[] = {
        {login.toJson(),
         "udid:s type=userinfo level:i coin:s diamond:i iapCount:i iapTotal:i spins:i trigger:s "
         "version:s"},
        {social.toJson(), "udid:s type=userinfo level:i coin:s diamond:i iapCount:i iapTotal:i spins:i "
                          "trigger:s version:s facebookid:s"},
        {answers.toJson(),
         "udid:s type=invest ok:s star:i lucky:s luckiesGame:s bestGame:s rate:s activate:i "
         "level:i coin:s"},
        {declined.toJson(), "udid:s type=invest ok:s activate:i"},
        {DailyInfo("u").toJson(), "udid:s type=dailybonus days:i spins:i coin:i diamond:i"},
        {CollectInfo("u").toJson(), "udid:s type=hourbonus coin:s"},
        {visit.toJson(), "udid:s type=spininfo game:s level:i spins:i bets:s wins:s odds:r"},
        {ErrorInfo("u").toJson(), "udid:s type=error errorPos:s version:s errorData:s"},
        {RotaryInfo("u").toJson(), "udid:s type=rotary result:s resultNum:s"},
        {LottoReward("u", "1.2.0").toJson(),
         "udid:s type=lottoreward level:i coin:s diamond:i version:s lotto:s reward:s num:s"},
        {TurnTableInfo("u").toJson(), "udid:s type=roulette spins:i star:i winCoin:s winDiamond:s winSpin:s "
                                      "winStar:s payDiamond:i"},
        {funnel.toJson(),
         "udid:s type=nocoin level:i game:s bet:i dialog:s GOBW:s BWS:i video:s sale:s Snum:i "
         "FP:s FPnum:i type0:s num0:i type1:s num1:i"},
        {IapInfo("u").toJson(), "udid:s type=iap productId:s price:i coinValue:s diamondValue:s coin:s "
                                "diamond:i level:i"},
        {everyId.toJson(), "revenue:i currency:s environment:s idfa:s android_id:s gps_adid:s"},
        {android.toJson(), "revenue:i currency:s environment:s android_id:s"},
        {IapVerify("u").toJson(android), "udid:s type=ipadverify buyType:s productId:s receipt:s signature:s "
                                         "transactionId:s clientInfo:s game:s price:i coinValue:s "
                                         "diamondValue:s coin:s diamond:i level:i version:s"},
        {UploadData("u").toJson(), "uuid:s decvideId:s version:s savetime:s gameType:s coin:s hasPurchase:b "
                                   "reliefFundsTimes:i level:i vipLevle:i vipPonits:i diamond:i experience:i "
                                   "doubleTimeExp:i respinTime:i multipWheel:i goldCard:i silverCard:i "
                                   "copperCard:i"},
        {SaveDataInfo("u").toJson(), "udid:s type=uploaddata dataType:s localData:s remoteData:s"},
        {inbox.toJson(), "clientVersion:s udid:s platform:s game:s"},
        {inbox.toJsonRead({7, 3}), "udid:s mailIds:a"},
        {FireBaseInfo("u", "1.2.0").toJson(), "clientVersion:s udid:s productId:s token:s"},
    };
    for (const auto& [text, shape] : cases) {
        // The records are compact, with no space or line break between members. The sample values
        // hold none either, so one found here comes from the writer.
        EXPECT_EQ(text.find_first_of(" \n"), std::string::npos) << text;
        const std::optional<Json> json = Json::parse(text);
        // Has to stop the test, as the next line reads through the optional.
        ASSERT_TRUE(json) << text;
        EXPECT_EQ(shapeOf(*json), shape) << text;
    }
}

TEST_F(ReportRecords, DefaultsAndWhereThePurchaseWasMade) {
    const Json visit = *Json::parse(SpinInfo("u").toJson());
    EXPECT_EQ(visit["game"].asString(), "vir777");
    // The -1 differs from the expected 0, so a fallback value cannot pass for the default.
    EXPECT_EQ(visit["odds"].asDouble(-1), 0);

    // A saved game names its device under decvideId, spelled that way, and has no udid as the
    // other reports do.
    const Json save = *Json::parse(UploadData("dev-1").toJson());
    EXPECT_EQ(save["decvideId"].asString(), "dev-1");
    EXPECT_FALSE(save.has("udid"));

    const InboxInfo inbox("u", "1.2.0");
    // The mail ids keep the order given, 7 before 3, and are numbers. An empty list still writes
    // an empty array instead of dropping the member.
    EXPECT_EQ(inbox.toJsonRead({7, 3}), R"({"udid":"u","mailIds":[7,3]})");
    EXPECT_EQ(inbox.toJsonRead({}), R"({"udid":"u","mailIds":[]})");
    EXPECT_EQ(inbox.toJson(),
              R"({"clientVersion":"1.2.0","udid":"u","platform":"Android","game":"SlotOrchard"})");

    ClientInfo client("u");
    client.revenue = 4;
    client.currency = "USD";
    // The quote tests escaping at two levels: once inside the client record, and again when that
    // whole text becomes a string in the purchase. Parsing the purchase must give back the
    // client's text exactly.
    client.android_id = "a\"b";
    // Set for both scenes, yet only the machine scene reports it; in the lobby the purchase was
    // made in the Hall.
    DataCenter::SharedDataCenter()->setCurrLevelCsvName("Vade");
    for (const auto& [scene, game] : {std::pair{eSceneId::Lobby, "Hall"}, {eSceneId::Machine, "Vade"}}) {
        // An empty scene is enough, since only the id of the current scene matters to the record.
        SceneManage::registerScene(scene, [] { return engine::create<engine::Scene>(); });
        // No animation, because the purchase written next already depends on the new scene.
        SceneManage::SWitchToScene(scene, eAnimationType::None, 0);
        const Json purchase = *Json::parse(IapVerify("u").toJson(client));
        EXPECT_EQ(purchase["game"].asString(), game);
        // The client record travels as one text, not as an object.
        EXPECT_EQ(purchase["clientInfo"].asString(), client.toJson());
        // No quest is started in this test, so the member must be absent, not empty.
        EXPECT_FALSE(purchase.has("Quest"));
    }
}

TEST_F(ReportRecords, TheQuestMemberCountsTheLevelFromOneAndShowsEachTask) {
    // The index counts from zero and is reported as id 5, while the difficulty stays 2. The second
    // task's target is beyond 32 bits and must not be cut.
    const QuestStanding quest{.isPlaying = true,
                              .activityName = "Spring",
                              .difficulty = 2,
                              .index = 4,
                              .hasLevel = true,
                              .levelName = "Vade",
                              .tasks = {{"Spin", 3, 10}, {"Win", 0, 5'000'000'000}}};
    // Compared as exact text because the tasks' names become keys, in the order of the list, each
    // holding progress and target as one text such as 3/10. The two flags are not written.
    EXPECT_EQ(questReport(quest).dump(),
              R"({"name":"Spring","level":"Vade","difficulty":2,"id":5,"Spin":"3/10","Win":"0/5000000000"})");
}
