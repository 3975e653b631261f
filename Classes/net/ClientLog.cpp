/*
 * Turns client records into JSON text, reading their fields as they stand, so a record must be
 * filled before toJson is called. Most records go through envelope, which puts the shared udid and
 * type ahead of their own members; FireBaseInfo, ClientInfo, UploadData and InboxInfo build their
 * object without it. The two purchase records, IapInfo and IapVerify, finish in dumpWithQuest,
 * which may add the quest being played.
 */
#include "net/ClientLog.h"

#include "engine/io/Json.h"
#include "net/QuestReport.h"
#include "state/DataCenter.h"
#include "util/JniGameForAndroidNS.h"
#include "util/SceneManage.h"

using engine::Json;

namespace {

/// The members are written as they are listed, also one whose key repeats.
Json envelope(const ClientLog& record, Json::Members members) {
    // Inserted at the front, so a record listing level and coin comes out as udid, type, level,
    // coin. A record that listed its own udid or type would have that key twice, not replaced.
    members.insert(members.begin(), {{"udid", record.udid}, {"type", record.type}});
    return Json::object(std::move(members));
}

// Leaves the key out altogether for an empty text, so a reader must allow for its absence. The
// same object comes back either way, which lets the caller go straight on to dump.
Json& setUnlessEmpty(Json& json, std::string_view key, const std::string& text) {
    return text.empty() ? json : json.set(key, text);
}

/// A purchase that is made on a quest level says which.
std::string dumpWithQuest(Json json) {
    // The standing is read as the text is built, not when the purchase began. Both conditions must
    // hold: a quest being played without a level adds no Quest member.
    if (const QuestStanding quest = currentQuestStanding(); quest.isPlaying && quest.hasLevel) {
        json.set("Quest", questReport(quest));
    }
    return json.dump();
}

} // namespace

std::string UserInfo::toJson() const {
    Json json = envelope(*this, {{"level", level},
                                 {"coin", coin},
                                 {"diamond", diamond},
                                 {"iapCount", iapCount},
                                 {"iapTotal", iapTotal},
                                 {"spins", spins},
                                 {"trigger", trigger},
                                 {"version", version}});
    // The one optional member here: a player without a facebookid is written without the key,
    // while the others are written even when empty.
    return setUnlessEmpty(json, "facebookid", facebookid).dump();
}

std::string ErrorInfo::toJson() const {
    return envelope(*this, {{"errorPos", errorPos}, {"version", version}, {"errorData", errorData}}).dump();
}

std::string FireBaseInfo::toJson() const {
    // The product comes from the constant kProductName, not from a field, and no type is written.
    return Json::object({{"clientVersion", clientVersion},
                         {"udid", udid},
                         {"productId", kProductName},
                         {"token", token}})
        .dump();
}

std::string QuestionInfo::toJson() const {
    // The comparison is with the text "1". Another value, such as "0", writes just ok and
    // activate, and the remaining answers are dropped even if they were filled in.
    if (ok != "1") {
        return envelope(*this, {{"ok", ok}, {"activate", activate}}).dump();
    }
    return envelope(*this, {{"ok", ok},
                            {"star", star},
                            {"lucky", lucky},
                            {"luckiesGame", luckiesGame},
                            {"bestGame", bestGame},
                            {"rate", rate},
                            {"activate", activate},
                            {"level", level},
                            {"coin", coin}})
        .dump();
}

std::string DailyInfo::toJson() const {
    return envelope(*this, {{"days", days}, {"spins", spins}, {"coin", coin}, {"diamond", diamond}}).dump();
}

std::string CollectInfo::toJson() const {
    return envelope(*this, {{"coin", coin}}).dump();
}

std::string SpinInfo::toJson() const {
    return envelope(*this, {{"game", game},
                            {"level", level},
                            {"spins", spins},
                            {"bets", bets},
                            {"wins", wins},
                            {"odds", odds}})
        .dump();
}

std::string RotaryInfo::toJson() const {
    return envelope(*this, {{"result", result}, {"resultNum", resultNum}}).dump();
}

std::string LottoReward::toJson() const {
    return envelope(*this, {{"level", level},
                            {"coin", coin},
                            {"diamond", diamond},
                            {"version", version},
                            {"lotto", lotto},
                            {"reward", reward},
                            {"num", num}})
        .dump();
}

std::string TurnTableInfo::toJson() const {
    return envelope(*this, {{"spins", spins},
                            {"star", star},
                            {"winCoin", winCoin},
                            {"winDiamond", winDiamond},
                            {"winSpin", winSpin},
                            {"winStar", winStar},
                            {"payDiamond", payDiamond}})
        .dump();
}

std::string SaveDataInfo::toJson() const {
    return envelope(*this, {{"dataType", dataType}, {"localData", localData}, {"remoteData", remoteData}})
        .dump();
}

std::string CoinNotEnough::toJson() const {
    Json json = envelope(*this, {{"level", level},
                                 {"game", game},
                                 {"bet", bet},
                                 {"dialog", dialog},
                                 {"GOBW", GOBW},
                                 {"BWS", BWS},
                                 {"video", video},
                                 {"sale", sale},
                                 {"Snum", Snum},
                                 {"FP", FP},
                                 {"FPnum", FPnum}});
    // Each pair is flattened into two numbered keys, counted from 0: two pairs give type0, num0,
    // type1 and num1. The index keeps them apart from the envelope's plain type. No length is
    // written, so a reader goes on until a number is missing; an empty list adds nothing.
    for (std::size_t i = 0; i < counts.size(); ++i) {
        json.set("type" + std::to_string(i), counts[i].first)
            .set("num" + std::to_string(i), counts[i].second);
    }
    return json.dump();
}

std::string IapInfo::toJson() const {
    return dumpWithQuest(envelope(*this, {{"productId", productId},
                                          {"price", price},
                                          {"coinValue", coinValue},
                                          {"diamondValue", diamondValue},
                                          {"coin", coin},
                                          {"diamond", diamond},
                                          {"level", level}}));
}

std::string ClientInfo::toJson() const {
    // These three are present in every case, while each of the identifiers below appears only if
    // it has a value. The result may therefore hold no identifier at all.
    Json json = Json::object({{"revenue", revenue}, {"currency", currency}, {"environment", environment}});
    setUnlessEmpty(json, "idfa", idfa);
    setUnlessEmpty(json, "android_id", android_id);
    return setUnlessEmpty(json, "gps_adid", gps_adid).dump();
}

// Does more than build text: it also reads the current scene and reports the purchase type, so it
// is not a plain getter like the other toJson methods.
std::string IapVerify::toJson(const ClientInfo& client) const {
    // The lobby has no machine level to name, so a purchase there is recorded under "Hall"; in any
    // other scene the current level's name is used.
    const bool inLobby = SceneManage::GetSceneIdCurr() == eSceneId::Lobby;
    const std::string game = inLobby ? "Hall" : DataCenter::SharedDataCenter()->getcurrLevelCvsName();
    // Sent on each call, so building the text twice for one purchase reports it twice.
    JniGameForAndroidNS::sendFacebookIapType(buyType, productId, price, JniGameForAndroidNS::getDeviceUuid());
    // client.toJson() returns text, so clientInfo is a string that itself holds JSON, and a reader
    // has to parse it a second time. The version is asked from the app here instead of being taken
    // from the record.
    return dumpWithQuest(envelope(*this, {{"buyType", buyType},
                                          {"productId", productId},
                                          {"receipt", receipt},
                                          {"signature", signature},
                                          {"transactionId", transactionId},
                                          {"clientInfo", client.toJson()},
                                          {"game", game},
                                          {"price", price},
                                          {"coinValue", coinValue},
                                          {"diamondValue", diamondValue},
                                          {"coin", coin},
                                          {"diamond", diamond},
                                          {"level", level},
                                          {"version", JniGameForAndroidNS::getVersionName()}}));
}

std::string UploadData::toJson() const {
    // The keys are what a reader looks up and need not match the field names: udid goes out as
    // decvideId. Renaming a field is harmless to the output, but changing a key is not.
    return Json::object({{"uuid", uuid},
                         {"decvideId", udid},
                         {"version", version},
                         {"savetime", savetime},
                         {"gameType", gameType},
                         {"coin", coin},
                         {"hasPurchase", hasPurchase},
                         {"reliefFundsTimes", reliefFundsTimes},
                         {"level", level},
                         {"vipLevle", vipLevle},
                         {"vipPonits", vipPonits},
                         {"diamond", diamond},
                         {"experience", experience},
                         {"doubleTimeExp", doubleTimeExp},
                         {"respinTime", respinTime},
                         {"multipWheel", multipWheel},
                         {"goldCard", goldCard},
                         {"silverCard", silverCard},
                         {"copperCard", copperCard}})
        .dump();
}

std::string InboxInfo::toJson() const {
    // Platform and game are fixed values; only the version and udid differ between records.
    return Json::object({{"clientVersion", clientVersion},
                         {"udid", udid},
                         {"platform", "Android"},
                         {"game", kProductName}})
        .dump();
}

std::string InboxInfo::toJsonRead(const std::vector<int64_t>& mailIds) const {
    // The ids become a nested array in the order given: 7 and 9 are written as [7,9]. An empty
    // list still writes mailIds, as an empty array.
    return Json::object(
               {{"udid", udid}, {"mailIds", Json::array(Json::Array(mailIds.begin(), mailIds.end()))}})
        .dump();
}
