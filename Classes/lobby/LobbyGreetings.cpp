/*
 * Runs the greetings from the moment the lobby comes on stage. enter() registers the observers,
 * triggers a sale, and lets the days since the last daily bonus choose the first step. From there
 * a step either opens something and returns, or hands over to the next: update reward, quest
 * entrance, lottery, snake-and-ladder, collect event, sale, game promotion, video, and last the
 * rate mark and the reminder bubble. A step that has to wait schedules itself again on the lobby.
 * What must outlast a step is kept outside this class, in the popup fields of the game state, the
 * event managers, the settings and the tags of the lobby's children.
 */
#include "lobby/LobbyGreetings.h"

#include "dialogs/CoverLayer.h"
#include "dialogs/TouchWatch.h"
#include "lobby/LobbyServices.h"
#include "lobby/MainMenuSceneFixLayer.h"
#include "quests/CollectActivityDataManager.h"
#include "quests/CollectActivityEntrance.h"
#include "quests/QuestDataManager.h"
#include "quests/QuestEntryPopups.h"
#include "quests/QuestLottoPopups.h"
#include "rewards/DailyBonusLayer.h"
#include "rewards/GamePromotionLayer.h"
#include "rewards/QuestionNaireLayer.h"
#include "rewards/RewardMessages.h"
#include "rewards/RewardVideoLayer.h"
#include "rewards/SegmentRoulette.h"
#include "rewards/UpdateRewardLayer.h"
#include "snakeladder/SnakeLadderEvent.h"
#include "social/InboxMode.h"
#include "state/Config.h"
#include "state/RewardMarks.h"
#include "store/CoinStoreLayer.h"
#include "store/SaleLayer.h"
#include "store/SalesManager.h"
#include "store/StoreMessages.h"
#include "tables/CsvUtil.h"
#include "tournaments/RemindBoxManager.h"
#include "tournaments/RemindBoxNode.h"
#include "util/JniGameForAndroidNS.h"
#include "util/StringUtil.h"

namespace {

constexpr float kChainDelay = 0.2f;
constexpr float kAfterDayPopupDelay = 1.0f;
constexpr float kPromotionDelay = 0.5f;
constexpr float kRateDelay = 0.1f;
constexpr float kReminderDelay = 0.5f;
constexpr int kCoverZ = 3;
constexpr int kCoverStep = 2;
constexpr int kPromotionZ = 100;
constexpr float kWaitStep = TouchWatch::kWaitStep;
// Lives among the lobby's child tags together with LobbyGreetings::Tag, which ends at 512. It must
// differ from all of those, because watch() finds its node by tag alone.
constexpr int kTouchWatchTag = 513;

/// The daily counters that a new day sets back.
constexpr const char* kDailyCounters[] = {SalesManager::kLobbyPopupCountKey, "reward_video_watch_times",
                                          "scratch_card_video_show_times", "double_win_coin_video_times"};

SalesManager& sales() {
    return *SalesManager::getInstance();
}

QuestDataManager& quests() {
    return *QuestDataManager::getInstance();
}

CollectActivityDataManager& collecting() {
    return *CollectActivityDataManager::getInstance();
}

// True means that the sale has taken the turn and the caller must stop. False covers both no sale
// at hand and a layer that did not open, so the caller can go straight on to its next offer.
bool opensSale(engine::Node& parent) {
    return sales().haveSale() && SaleLayer::open(&parent);
}

} // namespace

void LobbyGreetings::enter() {
    TouchWatch* hands = TouchWatch::on(m_lobby, kTouchWatchTag, TouchWatch::Arrivals::LetTouchesThrough);
    // Back from a machine, or into the next world, the player has just tapped their way here and is about to
    // set off across the list: the greetings wait for a second of rest on the lobby itself. From anywhere
    // else (the VIP room, an event's screen, the lotto, the quest's map, the bonus wheel) they come as on a
    // start, the first a fifth of a second after the lobby, once the hands are still.
    const eSceneId from = SceneManage::GetSceneIdOld();
    if (from == eSceneId::Machine || from == eSceneId::Lobby) {
        hands->arriveByTap();
    }
    // These four messages are how popups elsewhere bring the chain back to life: a step that has
    // opened something schedules no successor itself.
    m_lobby.observe(RewardMessage::kShowFirstPurchaseSale, this, &LobbyGreetings::showFirstBuyTip);
    m_lobby.observe(StoreMessage::kShowRemindBox, this, &LobbyGreetings::showRemindBox);
    m_lobby.observe(StoreMessage::kShowGamePromotion, this, &LobbyGreetings::showGamePromotion);
    m_lobby.observe(StoreMessage::kShowRewardVideo, this, &LobbyGreetings::showVideoRewardLayer);
    // Runs beside the chain, one second after entry and whatever checkDay() decides, so
    // addQuestionnaireLayer() has to check by itself that the daily bonus is not up.
    m_lobby.scheduleOnce(this, &LobbyGreetings::addQuestionnaireLayer, kAfterDayPopupDelay);
    // Comes before checkDay(), since the steps which that one schedules will ask haveSale().
    triggerSales();
    checkDay();
}

void LobbyGreetings::triggerSales() {
    // Returning from a machine, the lobby has its own sales once the login ones have been offered.
    const bool fromLoading = SceneManage::GetSceneIdOld() == eSceneId::Loading;
    // A sale that is already on is kept; a trigger fires only when there is none to replace.
    if (sales().haveSale()) {
        return;
    }
    // The lobby trigger needs both conditions. Arriving from the loading scene gives the login
    // trigger even if the login sales are over.
    sales().updateSalesInfoBy(!fromLoading && sales().getIsLoginOver() ? SaleTrigger::kLobby
                                                                       : SaleTrigger::kLogin);
}

void LobbyGreetings::checkDay() {
    DataCenter& data = lobby::gameState();
    engine::Settings& settings = lobby::settings();
    const std::int64_t now = lobby::now();
    const int sinceBonus = DataCenter::GetDiffDays(settings.getInt64(DailyBonusLayer::kLastCollectKey), now);
    // Set ahead of the switch, so that the day's index is right on each entry and not only when a
    // bonus opens.
    data.wheels.dailyRouletteIdx = SegmentRoulette::todaysIndex(now);

    // Compared without sign, so that a clock set back counts as a missed day.
    switch (static_cast<std::uint32_t>(sinceBonus)) {
    // Exactly one day since the last bonus: the streak is left as it stands.
    case 1:
        openDailyBonus();
        break;
    // The bonus was already taken today, so the chain starts at once, or the guide goes on if it
    // is unfinished.
    case 0:
        if (lobby::isGuideFinished()) {
            m_lobby.scheduleOnce(this, &LobbyGreetings::showFirstSaleTip, kChainDelay);
        } else {
            m_lobby.scheduleOnce(this, &LobbyGreetings::addCoverLayer, kChainDelay);
        }
        break;
    // Two days or more land here, and so does a clock set back: -1 turns into 4294967295. The
    // streak is zeroed before the bonus layer is created, so the layer cannot start from the old
    // count.
    default:
        settings.setInt(DailyBonusLayer::kStreakKey, 0);
        openDailyBonus();
        break;
    }
}

void LobbyGreetings::openDailyBonus() {
    // The tag is what addQuestionnaireLayer() looks for to stay away while the bonus is up. The
    // marks below are set back even when no layer could be created.
    if (auto* bonus = DailyBonusLayer::create(&m_lobby)) {
        m_lobby.addChild(bonus, 0, kDailyBonusTag);
    }
    // Also in what the database keeps of the rewards taken, which a settings file that could not be read
    // would otherwise take from the day before.
    std::vector<RewardMarks::Mark> newDay;
    for (const char* counter : kDailyCounters) {
        // The width is spelled out because the same place in a mark also takes the bools pushed
        // below.
        newDay.push_back({counter, std::int64_t{0}});
    }
    // Raised here with the new day, and lowered by showVideoRewardLayer() once the video has been
    // offered.
    newDay.push_back({RewardVideoLayer::kDueKey, true});
    newDay.push_back({CoinStoreLayer::kFreeGiftKey, false});
    RewardMarks::shared().setBack(newDay);
}

void LobbyGreetings::showFirstBuyTip() {
    // The order matters: an unfinished guide outranks everything, then a pending questionnaire
    // takes the place of the chain's next step, and only otherwise does the chain go on after a
    // second.
    if (!lobby::isGuideFinished()) {
        m_lobby.scheduleOnce(this, &LobbyGreetings::addCoverLayer, kChainDelay);
    } else if (lobby::gameState().popups.questionnairePending) {
        QuestionNaireLayer::open(&m_lobby);
    } else {
        m_lobby.scheduleOnce(this, &LobbyGreetings::showFirstSaleTip, kAfterDayPopupDelay);
    }
}

void LobbyGreetings::addCoverLayer() {
    // The guide points at a machine's tile once the first spin is behind the player.
    if (!lobby::isGuideFinished() && lobby::gameState().lobby.guideStep == kCoverStep && m_lobby.parent()) {
        m_lobby.parent()->addChild(engine::create<CoverLayer>(), kCoverZ);
    }
}

void LobbyGreetings::addQuestionnaireLayer() {
    const PopupFields& popups = lobby::gameState().popups;
    // If any of these fails the call ends without a retry; only a busy player is asked again. A
    // questionnaire held back by the daily bonus is picked up by showFirstBuyTip(), which reads
    // the same pending flag.
    if (lobby::isGuideFinished() && !m_lobby.child(kDailyBonusTag) && popups.questionnairePending &&
        !popups.mysteryAwardOpen) {
        if (playerIsBusy()) {
            m_lobby.scheduleOnce(this, &LobbyGreetings::addQuestionnaireLayer, kWaitStep);
            return;
        }
        QuestionNaireLayer::open(&m_lobby);
    }
}

// Sees only greetings that were added under these three tags. Popups at large are the business of
// playerIsBusy(), so the head of the chain needs both checks.
bool LobbyGreetings::mayGreet() const {
    return lobby::isGuideFinished() && !m_lobby.child(kSaleStoreTag) && !m_lobby.child(kQuestTag) &&
           !m_lobby.child(kCollectTag);
}

// Without a watch on the lobby the hands count as still, and only an open popup holds a greeting
// back.
bool LobbyGreetings::playerIsBusy() const {
    const auto* lobbyWatch = watch();
    return (lobbyWatch && !lobbyWatch->handsAreStill()) || TouchWatch::popupIsUp();
}

TouchWatch* LobbyGreetings::watch() const {
    return m_lobby.child<TouchWatch>(kTouchWatchTag);
}

void LobbyGreetings::showFirstSaleTip() {
    // Head of the chain. The two checks differ on purpose of control: an open greeting drops this
    // call for good, whereas a busy player only postpones it by one wait step. Testing the
    // greeting first keeps the call from polling for as long as one is open.
    if (!mayGreet()) {
        return;
    }
    if (playerIsBusy()) {
        m_lobby.scheduleOnce(this, &LobbyGreetings::showFirstSaleTip, kWaitStep);
        return;
    }
    PopupFields& popups = lobby::gameState().popups;
    if (popups.appUpdated || UpdateRewardLayer::isOwed()) {
        engine::Settings& settings = lobby::settings();
        const std::string stored = settings.getString(InboxMode::kUpdateMailKey);
        // Sends the request once per key: afterwards the stored key equals the current one, and
        // the next pass skips the block. The request carries the key that was stored before, as a
        // number.
        if (stored != kCurrentUpdateKey) {
            InboxMode::sendHttpRequestReadInbox({StringUtil::toInt64(stored)});
            settings.setString(InboxMode::kUpdateMailKey, kCurrentUpdateKey);
            settings.flush();
        }
        // Cleared before the reward opens, so that this reason does not lead back here when the
        // chain is asked again. A reward that isOwed() reports is a separate reason and is not
        // settled by this line.
        popups.appUpdated = false;
        UpdateRewardLayer::open(&m_lobby);
        return;
    }
    if (quests().getHaveQuestActivity() && quests().getQuestStatus() == EventStatus::Running &&
        !quests().getIsAutoShowOver()) {
        // The quest is marked as shown only if its entrance was really created. Otherwise a later
        // pass may try again, and this turn goes to the sale, then to the promotion or the tail.
        if (auto* entrance = QuestEntrance::create(&m_lobby)) {
            quests().setIsAutoShow(true);
            quests().setIsAutoShowOver(true);
            m_lobby.addChild(entrance, 0, kQuestTag);
        } else if (!opensSale(m_lobby)) {
            popups.gamePromotionReady ? showGamePromotion() : showTail();
        }
        return;
    }
    showQuestLottery();
}

void LobbyGreetings::showQuestLottery() {
    // All three must hold: the stored flag, no quest on offer, and a quest status of Ended. If
    // showResult() still has nothing to open, the chain moves on as if no lottery were due.
    const bool lotteryIsDue = lobby::settings().getBool(QuestDataManager::kCompletedFirstQuestKey) &&
                              !quests().getHaveQuestActivity() &&
                              quests().getQuestStatus() == EventStatus::Ended;
    if (lotteryIsDue && QuestLottery::showResult(&m_lobby)) {
        return;
    }
    showEventsAndOffers();
}

void LobbyGreetings::showEventsAndOffers() {
    // The shown flag is only read here. The chain gets past this step once the flag is set or the
    // event has closed.
    if (snakeLadderIsOpen(true) && !lobby::gameState().popups.snakeLadderShown) {
        addSnakeLadderActivityLayerORUpdateLayer(&m_lobby);
        return;
    }
    if (collecting().getHaveCollectActivity() &&
        collecting().getCollectActStatus() == CollectActivityDataManager::kRunning &&
        !collecting().isEntranceShownThisRun) {
        // As with the quest, the run is marked only when an entrance exists. The fallback does not
        // go through showOffers(), which would ask for the sale a second time.
        if (auto* entrance = CollectActivityEntrance::create(&m_lobby)) {
            collecting().isEntranceShownThisRun = true;
            collecting().isEntranceAutoShown = true;
            m_lobby.addChild(entrance, 0, kCollectTag);
        } else if (!opensSale(m_lobby)) {
            lobby::gameState().popups.gamePromotionReady ? showGamePromotion() : offerVideoOrEnd();
        }
        return;
    }
    showOffers();
}

void LobbyGreetings::showOffers() {
    // A sale outranks the promotion, and the promotion outranks the video. The ready flag stays
    // set during the half-second delay; showGamePromotion() clears it.
    if (opensSale(m_lobby)) {
        return;
    }
    if (lobby::gameState().popups.gamePromotionReady) {
        m_lobby.scheduleOnce(this, &LobbyGreetings::showGamePromotion, kPromotionDelay);
        return;
    }
    offerVideoOrEnd();
}

void LobbyGreetings::offerVideoOrEnd() {
    Config::SharedConfig()->getIsShowVideoRewardLayer() ? showVideoRewardLayer() : showTail();
}

void LobbyGreetings::showTail() {
    // The rate mark comes at 0.1 s and the bubble at 0.5 s, so the bar has its mark before a
    // bubble points at it. The first timer calls the marks object, not this one.
    m_lobby.scheduleOnce(&m_lobby.marks(), &BarMarks::addDailyRate, kRateDelay);
    m_lobby.scheduleOnce(this, &LobbyGreetings::showRemidBox, kReminderDelay);
}

void LobbyGreetings::showGamePromotion() {
    // Also reached by message, without passing through the head of the chain, so it has to make
    // its own busy check.
    if (playerIsBusy()) {
        m_lobby.scheduleOnce(this, &LobbyGreetings::showGamePromotion, kWaitStep);
        return;
    }
    PopupFields& popups = lobby::gameState().popups;
    const DownLoadGamePromCsvInfo promotion = CsvUtil::sharedCsvUtil()->getDownloadGamePromInfo();
    // The table has one switch for players who have bought and one for the rest. It counts only
    // together with the general switch and the level and installation-day rule tested below.
    const bool forThisPlayer = lobby::hasEverBought() ? promotion.boughtUserShow : promotion.normalUserShow;
    if (promotion.showPromotion && lobby::mayPromoteOtherGames() && forThisPlayer) {
        // Cleared before the layer is created, so that a layer that fails to appear is not offered
        // again and again.
        popups.gamePromotionReady = false;
        if (auto* layer = GamePromotionLayer::create(&m_lobby)) {
            m_lobby.addChild(layer, kPromotionZ);
        }
    } else if (Config::SharedConfig()->getIsShowVideoRewardLayer()) {
        showVideoRewardLayer();
    } else {
        popups.gamePromotionReady = false;
        showTail();
    }
}

void LobbyGreetings::showVideoRewardLayer() {
    if (playerIsBusy()) {
        m_lobby.scheduleOnce(this, &LobbyGreetings::showVideoRewardLayer, kWaitStep);
        return;
    }
    if (auto* invitation = RewardVideoLayer::create(&m_lobby)) {
        m_lobby.addChild(invitation);
    }
    // Runs whether or not an invitation was created: the attempt itself uses up the due flag.
    lobby::storeFlag(RewardVideoLayer::kDueKey, false);
    JniGameForAndroidNS::sendFirebaseEventName("login_ads_trigger_times");
}

void LobbyGreetings::showRemindBox() {
    // Only the delayed way in for the message. The work is done by showRemidBox(), whose name
    // differs by one letter.
    m_lobby.scheduleOnce(this, &LobbyGreetings::showRemidBox, kReminderDelay);
}

void LobbyGreetings::showRemidBox() {
    // A bubble points at a button of the bars. A popup that the player opened may lie on the lobby at the
    // bubble's own depth, where the later comer is drawn on top: the bubble waits until it has closed.
    if (TouchWatch::popupIsUp()) {
        m_lobby.scheduleOnce(this, &LobbyGreetings::showRemidBox, kWaitStep);
        return;
    }
    // Asked for only after the wait, so that the bubble shows the reminder that is current when it
    // appears.
    const RemindBoxInfo reminder = RemindBoxManager::getInstance()->getCurrRemindBoxInfo();
    const auto& m = m_lobby.members();
    // The buttons' heights are in the bar's own units, while the bubble is placed in the lobby's.
    // Each rise is therefore multiplied by this scale, or by 1 if there is no bottom bar.
    const float barScale = m.bottom ? m.bottom->scale() : 1;
    const auto heightOf = [](const engine::Node* node) { return node ? node->height() : 0; };

    const engine::Node* target = nullptr;
    float rise = 0;
    LobbyButton button = LobbyButton::HourlyBonus;
    switch (reminder.type) {
    case RemindBoxType::HourlyBonus:
        if (!m_lobby.isHourlyBonusReady()) {
            return;
        }
        target = m.hourBonusHolder;
        // With a background 200 high and a bar scale of 0.8 the bubble rises (100 - 30) * 0.8 = 56
        // above the holder.
        rise = (heightOf(m.tableBackground) * 0.5f - 30) * barScale;
        break;
    case RemindBoxType::Facebook:
        target = m.fbButton;
        rise = (heightOf(m.fbButton) * 0.5f + 20) * barScale;
        button = LobbyButton::Social;
        break;
    case RemindBoxType::Tournament:
        target = m.tournamentButton;
        rise = heightOf(m.tournamentButton) * 0.5f * barScale;
        button = LobbyButton::Tournaments;
        break;
    case RemindBoxType::Task:
        target = m.taskButton;
        rise = heightOf(m.taskButton) * 0.5f * barScale;
        button = LobbyButton::Tasks;
        break;
    case RemindBoxType::Piggy:
        target = m.piggyButton;
        // Negative, so this bubble sits below the button's position, and it goes by the button's
        // own scale instead of the bar's: height 90 at scale 0.5 gives -15.
        rise = m.piggyButton ? -m.piggyButton->height() / 3 * m.piggyButton->scale() : 0;
        button = LobbyButton::PiggyBank;
        break;
    case RemindBoxType::Inbox:
        target = m.inboxButton;
        rise = heightOf(m.inboxButton) * 0.5f * barScale;
        button = LobbyButton::Inbox;
        break;
    default:
        return;
    }
    // A layout without the button leaves the target null, and then no bubble is made.
    auto* bubble = target ? RemindBoxNode::create() : nullptr;
    if (!bubble) {
        return;
    }
    // Set only now that a bubble exists, so the buttons are never told of a target that nothing
    // points at.
    m_lobby.buttons().setRemindTarget(static_cast<int>(button));
    // The button hangs in a bar and the bubble on the lobby, so the position goes through world
    // space. The rise is added after the conversion, which is why it had to be scaled beforehand.
    const engine::Vec2 place = m_lobby.toLocal(target->worldPosition());
    bubble->setPosition(place.x, place.y + rise);
    m_lobby.addChild(bubble, 0, kReminderTag);
    bubble->playAnimation(reminder.name, reminder.seconds);
    bubble->setScale(barScale);
}
