#include "machine/screen/events/EventHooks.h"

#include "engine/actions/Actions.h"
#include "engine/scene/DrawnArea.h"
#include "lobby/VipDiamondTip.h"
#include "machine/MachineServices.h"
#include "machine/freespins/BonusHandOff.h"
#include "machine/screen/BalanceDisplay.h"
#include "machine/screen/ScreenNodes.h"
#include "machine/screen/SpinState.h"
#include "machine/screen/WindowFit.h"
#include "machine/screen/events/BoostIndicators.h"
#include "machine/screen/events/PlayerHands.h"
#include "machine/screen/events/ScratchCardOffer.h"
#include "machine/screen/events/StoreOffers.h"
#include "machine/screen/events/TournamentPanel.h"
#include "machine/wins/StarLight.h"
#include "net/UserBehaviorAnalyze.h"
#include "outcome/GameMode.h"
#include "quests/CollectActivityDataManager.h"
#include "quests/CollectActivityGameFixItem.h"
#include "quests/CollectActivityItem.h"
#include "quests/QuestDataManager.h"
#include "quests/QuestShowNode.h"
#include "quests/QuestTaskCompleted.h"
#include "quests/QuestTaskShow.h"
#include "rewards/NewAdsControl.h"
#include "rewards/QuestionNaireLayer.h"
#include "rewards/VideoReward.h"
#include "snakeladder/SnakeLadderDiceExperienceNode.h"
#include "snakeladder/SnakeLadderEvent.h"
#include "store/BuyTip.h"
#include "store/OfferLayer.h"
#include "tables/CsvUtil.h"
#include "tournaments/TaskDateManager.h"
#include "tournaments/TaskTip.h"
#include "util/BaseUtil.h"
#include "util/JniGameForAndroidNS.h"

#include <algorithm>
#include <array>
#include <optional>
#include <vector>

using namespace machine;

namespace {

constexpr int kPanelZOrder = 127;
constexpr int kCollectItemTag = 4321;
/// Over the reels and the counter that it flies to.
constexpr int kFlyingItemZOrder = kPanelZOrder + 1;
constexpr float kTipDelay = 1;

QuestDataManager& quests() {
    return *QuestDataManager::getInstance();
}

CollectActivityDataManager& collectEvent() {
    return *CollectActivityDataManager::getInstance();
}

} // namespace

bool EventHooks::isQuestLevel() {
    return quests().getIsQuestScene() && quests().isTaskLevel();
}

void EventHooks::countQuestTask(const std::string& task, std::int64_t amount) {
    if (isQuestLevel()) {
        quests().updateTaskInfo(task, amount);
    }
}

void EventHooks::countDailyTask(const std::string& task) {
    TaskDateManager::getInstance()->updateTaskData(task);
}

void EventHooks::countBigWin() {
    countDailyTask("task_big_win");
}

// ---- The screen's life.

void EventHooks::onLoaded() {
    addCollectCounter();
    m_screen.part<TournamentPanel>().onLoaded();
    m_screen.part<StoreOffers>().onLoaded();
    // Last, so that it can make room for the tournament's box and the collect counter in the same corner.
    if (isQuestLevel()) {
        addQuestPanel();
    }
}

void EventHooks::addQuestPanel() {
    if (QuestShowNode* panel = QuestShowNode::create(&m_screen)) {
        rootLayer().addChild(panel, kPanelZOrder);
        m_questPanel = panel;
    }
    QuestFields& quest = gameState().quest;
    quest.questSpinCount = settings().getInt(QuestDataManager::kSpinCountKey);
    quest.questBetTotal = settings().getInt64(QuestDataManager::kBetTotalKey);
    quest.questWinTotal = settings().getInt64(QuestDataManager::kWinTotalKey);
}

/// The panel keeps to the column left of the machine: under what else stands in its corner, above the bottom
/// bar, and clear of the reels' frame as drawn and the jackpots. A narrower window leaves the column too slim
/// for its usual scale, and it shrinks to fit.
void EventHooks::placeQuestPanel() {
    if (!m_questPanel) {
        return;
    }
    constexpr engine::Vec2 kPlace{9, 650};
    constexpr float kGap = 6;
    const ScreenNodes& nodes = m_screen.nodes();
    float top = kPlace.y;
    const std::array<const engine::Node*, 3> inTheCorner{nodes.m_nodeTournament.get(),
                                                         rootLayer().child(RootTag::kCollectCounter),
                                                         m_snakeLadderDiceNode.get()};
    for (const engine::Node* above : inTheCorner) {
        if (const auto area = engine::drawnArea(above)) {
            top = std::min(top, rootLayer().toLocal(area->origin).y - kGap);
        }
    }
    const float bottom = rootLayer().toLocal({0, nodes.m_spriteMiddleBg->worldBounds().maxY()}).y + kGap;
    float right = engine::visibleSize().width;
    for (const engine::Node* part :
         std::array<const engine::Node*, 2>{nodes.m_spriteReelUnit[0].get(), nodes.m_jackpotLayer.get()}) {
        if (const auto area = engine::drawnArea(part)) {
            right = std::min(right, rootLayer().toLocal(area->origin).x - kGap);
        }
    }
    // The frame as drawn reaches past its rim: the posts at its sides and the cabinet behind it. Where the
    // column beside it is too slim to read the panel in, as on a 16:10 or 4:3 window, the panel stands over
    // the frame's edge instead, so long as it leaves the reels clear.
    bool roomBesideTheFrame = false;
    if (const auto frame = frameAsDrawn(nodes.m_spriteInvalidReel.get())) {
        const float beside = std::min(right, rootLayer().toLocal(frame->origin).x - kGap);
        roomBesideTheFrame = beside - kPlace.x >= m_questPanel->leastReadableWidth();
        if (roomBesideTheFrame) {
            right = beside;
        }
    }
    // Over the frame's edge, it hangs from the reels' top, under the frame's top rail and its corner.
    if (const engine::Sprite* reel = nodes.m_spriteReelUnit[0].get(); !roomBesideTheFrame && reel) {
        top = std::min(top, rootLayer().toLocal({0, reel->worldBounds().maxY()}).y);
    }
    // Pools that a machine shows beside its title reach into the column: the panel stands under them.
    if (const auto header = engine::drawnArea(nodes.m_header.get())) {
        const engine::Vec2 low = rootLayer().toLocal(header->origin);
        const engine::Vec2 high = rootLayer().toLocal({header->maxX(), header->maxY()});
        if (low.x < right && high.x > kPlace.x && low.y < top) {
            top = low.y - kGap;
        }
    }
    m_questPanel->setPosition(kPlace.x, top);
    m_questPanel->fitInto({right - kPlace.x, top - bottom});
}

void EventHooks::addCollectCounter() {
    constexpr int kNeedsNewerApp = 4;
    constexpr engine::Vec2 kOffset{80, -100};
    if (!collectEvent().getHaveCollectActivity() || collectEvent().getCollectActStatus() == kNeedsNewerApp) {
        return;
    }
    const float scale = isNarrowWindow() ? 0.7f : 1.0f;
    m_collectItemTarget = engine::Vec2{0, m_screen.part<TournamentPanel>().anchorPoint().y} + kOffset * scale;
    if (engine::Node* counter = CollectActivityGameFixItem::create(&m_screen)) {
        rootLayer().addChild(counter, kPanelZOrder, RootTag::kCollectCounter);
        counter->setScale(scale);
        counter->setPosition(m_collectItemTarget);
        collectEvent().isCounterShown = true;
    }
}

void EventHooks::onEnter() {
    m_screen.listen(TaskTip::kMsgShowNext, &EventHooks::showTaskTipNextFrame);
    m_screen.listen("lost_network", &EventHooks::addLostNetworkTip);
    m_screen.listen("buy_success_show_tip", &EventHooks::showBuySuccessTip);
    m_screen.listen(JniGameForAndroidNS::kMsgFbLoginStatus, &EventHooks::fbLogInStatusCallBack);
    m_screen.runLater(&EventHooks::addEnterVipDiamondTip, kTipDelay);

    hands::watch();
    m_screen.part<TournamentPanel>().onEnter();
    m_screen.part<StoreOffers>().onEnter();
    m_screen.part<BoostIndicators>().onEnter();
    if (!m_snakeLadderDiceNode) {
        m_snakeLadderDiceNode = addSnakeLadderDiceExperienceNode(&rootLayer());
    }
    placeQuestPanel();
}

void EventHooks::onArrivalFromLobby() {
    constexpr float kIntroductionDelay = 0.5f;
    if (isQuestLevel()) {
        m_screen.runLater(&EventHooks::addQuestTaskLayer, kIntroductionDelay);
    }
}

void EventHooks::addQuestTaskLayer() {
    // Half a second after the machine came in, whatever the player's hands are doing: a spin started before
    // it goes on under it.
    QuestTaskShow::open(&rootLayer());
}

bool EventHooks::onLeaving() {
    if (!betsInGems() && QuestionNaireLayer::isDue()) {
        gameState().popups.questionnairePending = true;
    } else {
        NewAdsControl::atBreak(ADS_TYPE::ADS_BACK_AD);
    }
    if (!quests().getIsQuestScene()) {
        return false;
    }
    const QuestFields& quest = gameState().quest;
    settings().setInt(QuestDataManager::kSpinCountKey, quest.questSpinCount);
    settings().setInt64(QuestDataManager::kBetTotalKey, quest.questBetTotal);
    settings().setInt64(QuestDataManager::kWinTotalKey, quest.questWinTotal);
    settings().flush();
    return true;
}

// ---- The spin cycle.

void EventHooks::onBetChanged(std::int64_t totalBet) {
    collectEvent().updateCollectUserInfoDifficultyDegree(totalBet);
}

void EventHooks::onBetPaid(std::int64_t totalBet) {
    if (isQuestLevel()) {
        gameState().quest.questBetTotal += totalBet;
        ++gameState().quest.questSpinCount;
        quests().updateTaskInfo("Spin", 1);
    }
}

void EventHooks::onPaidSpin() {
    if (hasDiceBar()) {
        addSnakeLadderDiceExperience(m_snakeLadderDiceNode);
    }
    collectEvent().isArmed = true;
}

void EventHooks::onSpinWon(std::int64_t lineWin, std::int64_t win) {
    if (m_measuring) {
        return;
    }
    if (isQuestLevel()) {
        countQuestSpin(lineWin, win);
    }
    m_screen.part<TournamentPanel>().countWin(win);
    const char* freeKind = gameState().freeSpin.repeatRunning ? "freeSpin2" : "freeSpin";
    sendSpinInfoLog(win, isFreeSpinning() ? freeKind : "normal");
}

void EventHooks::countQuestSpin(std::int64_t lineWin, std::int64_t win) {
    if (lineWin > 0) {
        quests().updateTaskInfo("WinTimes", 1);
        quests().updateTaskInfo("WinCoin", lineWin);
    }
    countQuestSymbols();
    if (isFreeSpinning()) {
        if (win > 0) {
            quests().updateTaskInfo("FreeSpinWin", win);
        }
        quests().updateTaskInfo("FreeSpinTimes", 1);
    }
    gameState().quest.questWinTotal += win;
}

void EventHooks::countQuestSymbols() {
    const Config& config = reelConfig();
    for (int row = 0; row < config.getReelRowNum(); ++row) {
        for (int reel = 0; reel < config.getReelColumnNum(); ++reel) {
            if (row < config.getReelSymbolNum(reel)) {
                quests().updateTaskInfo(quests().getSymbolNameInQuest(config.symbolAt(row, reel)), 1);
            }
        }
    }
    GameMode* rules = m_screen.getGameMode();
    if (const int jackpotSymbols = rules ? rules->jpSymbolNum() : 0; jackpotSymbols != 0) {
        quests().updateTaskInfo("RuvudAravs", jackpotSymbols);
    }
}

void EventHooks::onBonusWon(std::int64_t win) {
    m_screen.runLater(&EventHooks::showTaskTip, kTipDelay);
    m_screen.part<TournamentPanel>().countWin(win);
    if (isQuestLevel()) {
        gameState().quest.questWinTotal += win;
        gameState().quest.questPendingWin = win;
        m_screen.runLater(&BonusHandOff::addQuestTaskBonusGameWin, kTipDelay);
    }
}

void EventHooks::sendSpinInfoLog(std::int64_t win, const std::string& kind) {
    std::string& key = m_screen.visitStats().m_strSpinKey;
    if (key.empty()) {
        key = BaseUtil::getRandomKeyByTime();
    }
    gameState().getUserBehaviorAnalyze()->sendSpinInfo(win, kind, key);
}

void EventHooks::onControlReturned(bool spinsFollow) {
    if (!spinsFollow && quests().getIsQuestScene() && quests().getIsCompleted()) {
        finishQuestLevel();
    }
    if (collectEvent().isCounterShown && !collectEvent().getHaveCollectActivity()) {
        collectEvent().isCounterShown = false;
        rootLayer().removeChildByTag(RootTag::kCollectCounter);
    }
}

void EventHooks::finishQuestLevel() {
    endAutoSpin();
    m_screen.spinState().openGates();
    QuestFields& quest = gameState().quest;
    quest.questWinTotal = 0;
    quest.questBetTotal = 0;
    quest.questSpinCount = 0;
    gameState().getUserBehaviorAnalyze()->sendQuestCourse("FinishLevel", "");
    QuestTaskCompleted::open(&rootLayer());
}

// ---- Effects.

bool EventHooks::hasDiceBar() const {
    return m_snakeLadderDiceNode && m_snakeLadderDiceNode->parent();
}

bool EventHooks::isDiceTurnDue() const {
    return hasDiceBar() && snakeLadderIsOpen(true);
}

void EventHooks::playDiceTurn() {
    if (hasDiceBar()) {
        m_snakeLadderDiceNode->beClicked();
    } else {
        m_screen.showNewAllEffect();
    }
}

void EventHooks::showCollectActItemAppear() {
    constexpr float kShownSeconds = 1.5f;
    if (engine::Node* item = CollectActivityItem::create(&m_screen)) {
        item->setPosition(engine::screenCenter());
        rootLayer().addChild(item, kFlyingItemZOrder, kCollectItemTag);
    }
    m_screen.runLater(&EventHooks::playCollectActItemMove, kShownSeconds);
}

void EventHooks::playCollectActItemMove() {
    constexpr float kFlightSeconds = 0.4f;
    auto* item = rootLayer().child<CollectActivityItem>(kCollectItemTag);
    if (!item) {
        m_screen.showNewAllEffect();
        return;
    }
    item->playMoveAnima();
    item->run(act::moveTo(kFlightSeconds, m_collectItemTarget));
}

// ---- Tips and popups.

void EventHooks::offerTaskTip() {
    if (!std::exchange(m_bTaskTipShown, true)) {
        showTaskTip();
    }
}

void EventHooks::showTaskTip() {
    constexpr int kTipZOrder = 128;
    constexpr float kRetrySeconds = 0.5f;
    // The toast pays as it slides out, under every popup (their depth follows their touch priority): beneath
    // the store or sale in which the player has just bought, still open, it would pay unseen. It waits until
    // they are closed, as the lobby's does.
    const auto offers = rootLayer().childrenOf<OfferLayer>();
    if (std::ranges::any_of(offers, &OfferLayer::isShown)) {
        m_screen.runLater(&EventHooks::showTaskTip, kRetrySeconds);
        return;
    }
    // Just under the top bar, whose height and scale follow the window: the toast drops in from there.
    constexpr float kLift = 60;
    const engine::Node& bar = *m_screen.nodes().m_spriteShotTop;
    const engine::Size window = engine::visibleSize();
    const float y = window.height + bar.scaleY() * (kLift - bar.bounds().size.height);
    TaskTip* tip = TaskTip::showNext(&rootLayer(), {window.width / 2, y}, kTipZOrder);
    m_bTaskTipShown = tip != nullptr;
    // Drawn over the bar, the strip begins its short drop on the bar's rim, under its balances and buttons,
    // and rests with its top a little over the rim, so that it hangs in the narrow band over the title, clear
    // of the title's banner where it stands high on a wide window: off the reels' symbols.
    constexpr float kOnTheRim = 9;
    if (tip) {
        const float barFoot = rootLayer().toLocal(bar.worldBounds().origin).y;
        tip->restAt(barFoot + kOnTheRim * bar.scaleY());
    }
}

void EventHooks::showTaskTipNextFrame() {
    m_screen.runLater(&EventHooks::showTaskTip, 0);
}

void EventHooks::addLostNetworkTip() {
    constexpr int kTipZOrder = 10003;
    if (rootLayer().child(RootTag::kReconnectTip)) {
        return;
    }
    if (engine::Node* tip = engine::loadLayout("Orchard_ReconnectTip")) {
        tip->setPosition(m_screen.part<TournamentPanel>().anchorPoint());
        rootLayer().addChild(tip, kTipZOrder, RootTag::kReconnectTip);
    }
}

void EventHooks::delayAddVideoReward() {
    AdFields& ads = gameState().ads;
    if (std::exchange(ads.videoForScratchCard, false)) {
        ScratchCardOffer::grantCard();
    } else if (VideoReward* popup = VideoReward::create(&m_screen)) {
        if (!std::exchange(ads.keepVideoReward, false)) {
            popup->setLabCoin();
        }
        rootLayer().addChild(popup);
    }
}

void EventHooks::addEnterVipDiamondTip() {
    // A second after the machine came in, whatever the player's hands are doing: a spin started before it
    // goes on under it.
    const std::string key = "first_enter_diamondlevel_" + levelKey();
    if (betsInGems() && !settings().getBool(key)) {
        VipDiamondTip::open(&rootLayer());
        settings().setBool(key, true);
        settings().flush();
    }
}

void EventHooks::showBuySuccessTip() {
    if (gameState().purchase.buyKind != BuyKind::CoinStore) {
        BuyTip::open(&rootLayer());
    }
}

void EventHooks::fbLogInStatusCallBack(const engine::Payload& success) {
    constexpr const char* kRewardedKey = "fb_first_login";
    constexpr std::int64_t kReward = 3'000'000;
    if (success.isEmpty() || settings().getBool(kRewardedKey)) {
        return;
    }
    settings().setBool(kRewardedKey, true);
    settings().flush();
    sound().playEffectMusic("Orchard_sound_daily_reward.mp3");
    gameState().addTotalCoinNum(kReward);
    gameState().saveTotalCoinNumToXml();
    m_screen.balance().updateCoin();
}

void EventHooks::updateStarLightUI() {
    constexpr int kStarsTag = 100;
    if (const engine::Node* holder = m_screen.nodes().m_nodeStarlight) {
        auto* stars = holder->child<StarLight>(kStarsTag);
        if (!stars || !m_screen.spinState().areGatesOpen()) {
            return;
        }
        stars->updateStarLight();
    }
    m_screen.cancel(&EventHooks::updateStarLightUI);
}
