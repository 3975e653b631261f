/*
 * Turns moments of play into JSON events and posts them to one collector address. A send method
 * starts an Event, chains its members in the order they should appear, and ends with a post. Two
 * session keys tie events together: the one in DataCenter, and m_analyzeSession for the no-rank
 * offer. A session has to be begun before the events that carry it, and it is cleared after the
 * last of them is posted. The snake maps gather members between events and are emptied by the
 * event that sends them.
 */
#include "net/UserBehaviorAnalyze.h"

#include "engine/core/Random.h"
#include "net/HttpSender.h"
#include "net/QuestReport.h"
#include "snakeladder/SnakeLadderStanding.h"
#include "state/Config.h"
#include "state/DataCenter.h"
#include "state/UserDataCenter.h"
#include "tables/CsvUtil.h"
#include "util/AppSettings.h"
#include "util/BaseUtil.h"
#include "util/JniGameForAndroidNS.h"

using engine::Json;

namespace {

using Pairs = UserBehaviorAnalyze::Pairs;

DataCenter& game() {
    return *DataCenter::SharedDataCenter();
}

std::string& behaviorSession() {
    return game().behaviorSessionId;
}

// Draws a key only when the session is empty. A running session keeps its key, and nothing is
// taken from the random source.
void ensureSession(std::string& session, engine::Random& keys = engine::rng()) {
    if (session.empty()) {
        session = BaseUtil::getRandomKeyByTime(keys);
    }
}

/// In gems on a gem machine, else in coins.
std::int64_t bet() {
    // The line bet is already the whole bet on a gem machine. On a coin machine it is multiplied
    // by the lines: 100 on 20 lines gives 2000.
    const std::int64_t step = game().getLineBetNum();
    return game().machine.gemBetMode ? step : step * CsvUtil::sharedCsvUtil()->getLineTotalNum();
}

/// An event being put together. Its members are written in the order they are added.
class Event {
public:
    explicit Event(const std::string& type) {
        add("udid", JniGameForAndroidNS::getDeviceUuid()).add("type", type);
    }
    // The other constructor has already added udid and type, so the session is inserted at the
    // front to give session, udid, type.
    Event(const std::string& session, const std::string& type) : Event(type) {
        m_members.emplace(m_members.begin(), "session", session);
    }

    Event& add(const std::string& key, Json value) {
        m_members.emplace_back(key, std::move(value));
        return *this;
    }
    // The pairs come from a map, so they are appended in key order, not in the order the caller
    // stored them.
    Event& add(const Pairs& pairs) {
        m_members.insert(m_members.end(), pairs.begin(), pairs.end());
        return *this;
    }
    Event& addUnlessEmpty(const std::string& key, const std::string& text) {
        return text.empty() ? *this : add(key, text);
    }

    // The collect and snake events pass "balance" here; the other events keep "coins" as the name
    // of the same number.
    Event& addBalances(const char* coinsKey = "coins") {
        return add("version", JniGameForAndroidNS::getVersionName())
            .add("level", game().getCurrLevelIdx())
            .add(coinsKey, game().getTotalCoinNum())
            .add("gems", game().getTotalDiamondNum());
    }
    Event& addVipLevel() { return add("vipLevel", UserDataCenter::ShareUserDataCenter()->getVipLevel()); }
    Event& addPlayer(const char* coinsKey = "coins") { return addBalances(coinsKey).addVipLevel(); }

    Event& addGame() { return add("game", game().getcurrLevelCvsName()); }
    Event& addBet() { return add("gameType", game().machine.gemBetMode ? "gem" : "coin").add("bet", bet()); }
    // Outside the machine scene the event is returned unchanged, without game, gameType or bet.
    Event& addMachineIfShown() {
        return game().getSceneType() == SCENE_TYPE::Machine ? addGame().addBet() : *this;
    }

    void post() const {
        HttpSender::getInstance()->post(UserBehaviorAnalyze::getCollectUrl(), Json::object(m_members).dump());
    }

private:
    Json::Members m_members;
};

void postQuestEvent(const char* type, Json quest) {
    Event(type).addPlayer().add("Quest", std::move(quest)).post();
}

void postCollectEvent(const char* type, std::int64_t totalBet, int difficultyIndex) {
    const Json collect = Json::object({{"TotalBet", totalBet}, {"DifficultyIndex", difficultyIndex}});
    Event(type).addPlayer("balance").add("CollectActivity", collect).post();
}

void postSnakeEvent(Event event, Json snake) {
    event.addPlayer("balance").addMachineIfShown().add("Snake", std::move(snake)).post();
}

// The extras follow the two board members, so difficulty and SnakeID come first however many were
// gathered.
Json snakeBoard(const Pairs& extras = {}) {
    const SnakeLadderStanding board = currentSnakeLadderStanding();
    Json::Members members{{"difficulty", board.tier}, {"SnakeID", board.renewedId}};
    members.insert(members.end(), extras.begin(), extras.end());
    return Json::object(std::move(members));
}

} // namespace

std::string UserBehaviorAnalyze::getCollectUrl() {
    return HttpSender::marketUrl(AppSettings::current().analyticsServer, "/SlotOrchard/");
}

void UserBehaviorAnalyze::beginSession() {
    ensureSession(behaviorSession());
}

void UserBehaviorAnalyze::beginSession(engine::Random& keys) {
    ensureSession(behaviorSession(), keys);
}

void UserBehaviorAnalyze::sendBehaviorInfo(const std::string& type, const std::string& purchaseType,
                                           const std::string& action, bool keepSession) {
    Event(behaviorSession(), type)
        .addPlayer()
        .addUnlessEmpty("action", action)
        .addUnlessEmpty("purchaseType", purchaseType)
        .addMachineIfShown()
        .post();
    // Checked after the post, so the closing event still carries the session it ends. With
    // keepSession the key survives even a close, and later events can go on under it.
    if (!keepSession && (action == kClose || type == kLevelUpType)) {
        behaviorSession().clear();
    }
}

void UserBehaviorAnalyze::sendFavoriteInfo(const std::string& action, const std::string& game) {
    Event(behaviorSession(), "favorite").addPlayer().add("action", action).add("game", game).post();
    // Every action but Open ends the visit, not just Close.
    if (action != kOpen) {
        behaviorSession().clear();
    }
}

void UserBehaviorAnalyze::sendNoRankInfo(const std::string& action) {
    sendNoRankInfo(action, engine::rng());
}

void UserBehaviorAnalyze::sendNoRankInfo(const std::string& action, engine::Random& keys) {
    // Begins the session by itself, so the first no-rank event needs no earlier call. The key then
    // lasts until a Close has been posted.
    ensureSession(m_analyzeSession, keys);
    Event(m_analyzeSession, kPurchaseType)
        .addPlayer()
        .add("action", action)
        .add("purchaseType", "NoRank")
        .addMachineIfShown()
        .post();
    if (action == kClose) {
        m_analyzeSession.clear();
    }
}

void UserBehaviorAnalyze::sendLottoResult(const Pairs& pairs) {
    Event(behaviorSession(), "lotto").add(pairs).post();
}

void UserBehaviorAnalyze::sendPurchaseInfo(const Pairs& pairs, bool useAnalyzeSession) {
    // Neither session is begun here. A purchase in the no-rank offer has to be sent before that
    // offer's Close, which empties m_analyzeSession.
    const std::string& session = useAnalyzeSession ? m_analyzeSession : behaviorSession();
    Event(session, kPurchaseType).add("action", "Purchase").add(pairs).post();
}

void UserBehaviorAnalyze::sendRespinBigWinInfo(const Pairs& pairs, const std::string& purchaseType) {
    Event(behaviorSession(), kPurchaseType)
        .add("action", "Purchase")
        .add("win", game().getLastWin())
        .add("bet", bet())
        .add(pairs)
        .post();
    // Has to come second: this close clears the behaviour session, and the purchase above must go
    // out under the same key.
    sendBehaviorInfo(kPurchaseType, purchaseType, kClose);
}

// The event carries the caller's session, but it is the behaviour session that ends here. The
// clearing comes last, so a caller may even pass a reference to behaviorSessionId itself.
void UserBehaviorAnalyze::sendSpinInfo(std::int64_t win, const std::string& mode,
                                       const std::string& session) {
    Event event(session, "spin");
    // The win stands between the balances and the VIP level, which is why the two are added
    // separately and not through addPlayer.
    event.addBalances().add("win", win).addVipLevel().addGame().add("mode", mode).addBet();
    if (const QuestStanding quest = currentQuestStanding(); quest.isPlaying) {
        event.add("Quest", questReport(quest));
    }
    event.post();
    behaviorSession().clear();
}

void UserBehaviorAnalyze::sendLevelUpInfo(const std::string& marker, std::int64_t rewardCoin,
                                          const std::string& fixReward, const std::string& randomReward) {
    Event event(behaviorSession(), kLevelUpType);
    event.addBalances().add("win", game().getLastWin()).addVipLevel().addGame().addBet();
    if (rewardCoin > 0) {
        event.add("rewardCoin", rewardCoin).add("fixReward", fixReward).add("ranomRewrad", randomReward);
    }
    event.post();
    // The marker is not sent; it only decides whether the session ends. An Open leaves the key for
    // the Close that follows.
    if (marker == kClose) {
        behaviorSession().clear();
    }
}

void UserBehaviorAnalyze::sendQuestInfo(const std::string& behavior) {
    postQuestEvent("inquitquest", questReport(currentQuestStanding(), behavior));
}

void UserBehaviorAnalyze::sendQuestOpenInfo(int days) {
    const QuestStanding quest = currentQuestStanding();
    postQuestEvent(
        "openclosequest",
        Json::object({{"name", quest.activityName}, {"days", days}, {"difficulty", quest.difficulty}}));
}

void UserBehaviorAnalyze::sendQuestCourse(const std::string& finish, const std::string& task) {
    QuestStanding quest = currentQuestStanding();
    // Without tasks questReport writes only the name, level, difficulty and id, so a course event
    // carries no progress texts.
    quest.tasks.clear();
    Json report = questReport(quest).set("finish", finish);
    // Each finish adds its own numbers: a task its name and the running totals, a level its
    // reward. Another value, such as "FinishQuest", goes out with the common members alone.
    if (finish == "FinishTask") {
        const QuestFields& totals = game().quest;
        report.set("task", task)
            .set("winAmount", totals.questWinTotal)
            .set("betAmount", totals.questBetTotal)
            .set("spinCount", totals.questSpinCount);
    } else if (finish == "FinishLevel") {
        report.set("bonusAmount", quest.reward);
    }
    postQuestEvent("finishquest", std::move(report));
}

void UserBehaviorAnalyze::sendQuestError(const std::string& text, std::uint64_t dataSize,
                                         std::uint64_t nodeSize) {
    Json report;
    // Only "end" reports nodeSize; any other text is sent whole as questJson. The sizes travel as
    // texts in both cases.
    if (text == "end") {
        report.set("dataSize", std::to_string(dataSize)).set("nodeSize", std::to_string(nodeSize));
    } else {
        report.set("questJson", text).set("dataSize", std::to_string(dataSize));
    }
    // Sent as it is, counting from 0, while the id in questReport is one higher for the same
    // quest.
    postQuestEvent("error", report.set("currIndex", currentQuestStanding().index));
}

void UserBehaviorAnalyze::sendCollectActivityAdd(int difficultyIndex) {
    postCollectEvent("collectactivityadd", game().getTotalBetNum(), difficultyIndex);
}

void UserBehaviorAnalyze::sendCollectActivityCompleteOnce(int difficultyIndex) {
    // The lobby has no machine bet to report, so a completion there is sent with a TotalBet of 0.
    const bool inLobby = game().getSceneType() == SCENE_TYPE::Lobby;
    postCollectEvent("collectactivitycomplete", inLobby ? 0 : game().getTotalBetNum(), difficultyIndex);
}

void UserBehaviorAnalyze::insertSnakeClickInfo(const std::string& key, const std::string& value) {
    // emplace leaves a stored key alone; assigning through the index would let a later value win.
    m_snakeClickInfo.emplace(key, value);
}

void UserBehaviorAnalyze::insertSnakeRollInfo(const std::string& key, const std::string& value) {
    m_snakeRollInfo.emplace(key, value);
}

void UserBehaviorAnalyze::sendSnakeRoll() {
    // The exchange hands over the gathered members and leaves an empty map in one step, so no
    // member goes out twice.
    postSnakeEvent(Event("snakeroll"), snakeBoard(std::exchange(m_snakeRollInfo, {})));
}

void UserBehaviorAnalyze::sendSnakeClick() {
    // Makes sure that there is a key before it is read below. The click does not end the session,
    // so later events share it.
    beginSession();
    postSnakeEvent(Event("snakeclick").add("session", behaviorSession()),
                   snakeBoard(std::exchange(m_snakeClickInfo, {})));
}

void UserBehaviorAnalyze::sendSnakeOpenClose() {
    postSnakeEvent(Event("snakeopenclose"), snakeBoard());
}

void UserBehaviorAnalyze::sendSnakeCollect(std::int64_t cost, int spins, int rolls) {
    // Carries the cost and the counts in place of the board, and leaves gathered click and roll
    // members waiting.
    postSnakeEvent(Event("snakecollect"),
                   Json::object({{"CostCoin", cost}, {"SpinTimes", spins}, {"GetRoll", rolls}}));
}
