/*
 * Runs the bars of the lobby and settles which popup or animation may come up, and when. `bind`
 * fills `m_members`, `onNodeLoaded` sets the parts up from them, and `onEnter` puts the layer on
 * stage, registers its observers and schedules the first checks. From then on messages and taps
 * drive it. Several methods share two things: the layer's running timeline with its end handler,
 * and the swallow layer that blocks touches while the hourly coins fly. Sales and community
 * rewards wait for a free moment by scheduling themselves again.
 */
#include "lobby/MainMenuSceneFixLayer.h"

#include "devtools/ShowLogDataManager.h"
#include "devtools/ShowLogLayer.h"
#include "dialogs/CoverLayer.h"
#include "dialogs/Notices.h"
#include "dialogs/OptionSettingLayer.h"
#include "dialogs/OptionsLayer.h"
#include "dialogs/QuitGameLayer.h"
#include "dialogs/SwallowTouchLayer.h"
#include "dialogs/TouchWatch.h"
#include "dialogs/UnlockLayer.h"
#include "engine/core/Log.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Menu.h"
#include "lobby/LobbyServices.h"
#include "lobby/bar/MainMenuHourBonus.h"
#include "minigames/LobbyMiniGames.h"
#include "net/ClientLog.h"
#include "net/DownloadLayer.h"
#include "net/HttpSender.h"
#include "rewards/DailyRewardLayer.h"
#include "rewards/NewRewardVideoControl.h"
#include "rewards/PromotionControl.h"
#include "rewards/QuestionNaireLayer.h"
#include "rewards/RewardMessages.h"
#include "social/FBCommunityLayer.h"
#include "social/FBCommunityMode.h"
#include "social/InboxMode.h"
#include "state/RewardMarks.h"
#include "state/TimedOffers.h"
#include "store/BuyTip.h"
#include "store/CatalogueSaleLayer.h"
#include "store/CoinStoreLayer.h"
#include "store/StoreMessages.h"
#include "tables/CsvUtil.h"
#include "tournaments/RemindBoxManager.h"
#include "tournaments/TaskDateManager.h"
#include "tournaments/TaskLayer.h"
#include "tournaments/TaskTip.h"
#include "util/AppKeys.h"
#include "util/BaseUtil.h"
#include "util/HourlyBonusTime.h"
#include "util/JniGameForAndroidNS.h"
#include "util/TimeUtil.h"

namespace {

constexpr const char* kIdleTimeline = "defaultRun2";
constexpr const char* kCoinFlight = "coin_move";
constexpr const char* kQuestionnaireTimeline = "questionnaire";
constexpr int kQuitZ = 100010;
constexpr int kOptionsZ = 1;
constexpr int kVideoEffectZ = 1;
constexpr int kVideoEffectLabelTag = 1234;
// One sprite serves both purposes, and its tag at the moment of the tap tells which.
enum HourlySpriteTag { kCollectBonus = 100, kQuestionnaire = 101 };
// The one amount behind the flight's label, the payment and the report, so the three cannot
// differ.
constexpr std::int64_t kHourlyBonus = 300'000;
constexpr std::int64_t kVideoCoins = 200'000;
constexpr std::int64_t kQuestionnaireCoins = 5'000'000;
constexpr std::int64_t kQuestionnaireGems = 10;
constexpr const char* kHourlyBonusSound = "Orchard_music_windiamond.mp3";
constexpr const char* kHourlyBonusTask = "task_hourly_bonus";
constexpr const char* kVideoEffect = "Orchard_RewardVideoEffect";
constexpr float kFirstChecksDelay = 1.0f;
constexpr float kIdleDelay = 0.1f;
constexpr float kCommunityDelay = 1.1f;
constexpr float kChainDelay = 0.2f;
constexpr float kSaleStatusSeconds = 1.0f;

// The notifications that the lobby answers, and that no header of their posters names.
constexpr const char* kMsgComingSoon = "comingsoonlayer";
constexpr const char* kMsgHourlyVideoDone = "reward_video_finish";
constexpr const char* kMsgQuestionnaireAnimation = "play_questionnaire_anima";

} // namespace

MainMenuSceneFixLayer* MainMenuSceneFixLayer::Instance() {
    return lobby::onStage<MainMenuSceneFixLayer>();
}

bool MainMenuSceneFixLayer::init() {
    setBackKeyEnabled(true);
    lobby::gameState().setSceneType(SCENE_TYPE::Lobby);
    lobby::gameState().setIsBackToMap(false);
    return true;
}

void MainMenuSceneFixLayer::bind(engine::LayoutBinder& layout) {
    Members& m = m_members;
    layout.member("bottom_node", m.bottom);
    layout.member("node_up_left", m.upLeft);
    layout.member("node_down_right", m.downRight);
    layout.member("node_down_left", m.downLeft);
    layout.member("node_coin_move", m.coinMove);
    layout.member("node_social_coin_move", m.socialCoinMove);
    layout.member("limit_sale_time", m.limitSaleTime);
    layout.optionalMember("sale_time_lab", m.saleTimeLabel);
    layout.optionalMember("sale_time_bg", m.saleTimeBackground);
    layout.member("m_menuBtnFb", m.fbButton);
    layout.member("m_queCoin", m.queCoin);
    layout.member("m_queDiamond", m.queDiamond);
    layout.member("spr_redNode", m.videoRedDot);
    layout.member("reward_video", m.rewardVideo);
    layout.member("spr_hourBonus", m.hourBonusSprite);
    layout.member("menu_excite", m.excite);
    layout.member("excite_red", m.exciteRedDot);
    layout.member("buy", m.buy);
    layout.member("spr_tourReward", m.tourReward);
    layout.member("menu_piggybank", m.piggyButton);
    layout.member("btn_task", m.taskButton);
    layout.member("btn_tournaments", m.tournamentButton);
    layout.member("inbox_item", m.inboxButton);
    layout.member("table_bg", m.tableBackground);
    layout.member("vip_btn_pos", m.vipPlace);
    layout.member("bonus_wheel", m.bonusWheel);
    layout.member("new_review", m.newReview);
    layout.member("node_newreview", m.newReviewHolder);
    layout.optionalMember("label_inbox_num", m.inboxCount);
    layout.member("sprite_inbox_tip", m.inboxTip);
    layout.member("label_lotto_num", m.lottoCount);
    layout.member("sprite_lotto_tip", m.lottoTip);
    layout.member("lotto_time", m.lottoTime);
    layout.member("lotto_title", m.lottoTitle);
    layout.member("node_hourBonus", m.hourBonusHolder);
    layout.member("node_option", m.option);
    layout.member("node_piggyeffect", m.piggyEffect);
    layout.member("lab_comingsoon", m.comingSoonLabel);
    layout.member("item_comingsoon", m.comingSoonButton);
    layout.optionalMember("lab_event_name", m.eventName);
    layout.member("lab_fb_status", m.fbStatus);
    layout.member("gifticon", m.gift);
    layout.member("node_rewardeffect", m.rewardEffect);
    layout.member("reward_videoCoinLabel", m.videoCoinLabel);
    m_balance.bind(layout);
    m_sale.bind(layout, LobbyButton::Sale, "node_up_left");

    layout.callback("button", this, &MainMenuSceneFixLayer::buttonClicked);
    layout.callback("pressNext", this, &MainMenuSceneFixLayer::removeSwallowLayer);
    layout.callback("pressTry", [] {});
}

void MainMenuSceneFixLayer::onNodeLoaded() {
    Members& m = m_members;
    // `bind` must have run: the steps below work on the members it fills. The first three are
    // those that `reloadDate` repeats when the bars are reloaded.
    m_balance.initTopUI();
    initBtnPosition();
    m_balance.initMainMenuLayer();
    m_balance.onEffect = [this] {
        m_marks.isPiggyFull();
        m_video.removeRewardVideo();
        m_events.followButton();
        m_marks.takeClaimedReview();
    };
    showIf(m.limitSaleTime, false);
    showIf(m.saleTimeBackground, false);
    m_marks.displayExciteStatus();
    m_social.build();
    m_video.build();
    scheduleOnce(&MainMenuSceneFixLayer::rateTimeLineChange, kIdleDelay);
    m_marks.isPiggyFull();
    m_video.removeRewardVideo();
    // True as soon as one reason holds: no video can be offered now, or the player has bought
    // something. A player who has never bought and can be offered a video gives false.
    InboxMode::SharedInboxMode()->deleteRewardVideoData(!NewRewardVideoControl::canOffer() ||
                                                        lobby::hasEverBought());
    m_marks.updateInboxNum();
    m_events.build();
    if (ShowLogDataManager::getInstance()->getIsShowLog()) {
        ShowLogLayer::open(this);
    }
    setLabel(m.videoCoinLabel, DataCenter::changeNumToString(kVideoCoins));
    if (engine::Node* effect = m.rewardEffect ? engine::loadLayout(kVideoEffect) : nullptr) {
        m.rewardEffect->addChild(effect, kVideoEffectZ);
        setLabel(effect->child<engine::Label>(kVideoEffectLabelTag),
                 DataCenter::changeNumToString(kVideoCoins));
    }
    if (m.option) {
        m.option->setZOrder(kOptionsZ);
    }
}

void MainMenuSceneFixLayer::rateTimeLineChange() {
    // The coins of the hourly bonus may be flying already, and their landing lifts the touch block.
    if (runningTimeline().empty()) {
        playTimeline(kIdleTimeline);
    }
}

void MainMenuSceneFixLayer::initBtnPosition() {
    lobby::fitToWindow(m_members.bottom);
    lobby::fitToWindow(m_members.upLeft);
    lobby::fitToWindow(m_members.downLeft);
    lobby::fitToWindow(m_members.downRight);
}

void MainMenuSceneFixLayer::reloadDate() {
    m_balance.initTopUI();
    initBtnPosition();
    m_balance.initMainMenuLayer();
}

void MainMenuSceneFixLayer::onEnter() {
    lobby::onStage<MainMenuSceneFixLayer>() = this;
    RemindBoxManager::getInstance()->initRemindBoxInfo();
    m_buttons.enter();
    scheduleOnce(&m_marks, &BarMarks::displayNewVersion, kFirstChecksDelay);
    if (FBCommunityMode::SharedFBCommunityMode()->isHaveReward()) {
        scheduleOnce(&MainMenuSceneFixLayer::showFBonCommunityReward, kCommunityDelay);
    }
    // Leaving the stage drops the observers, so this has to run at each entry and not once at
    // loading.
    observeNotifications();
    enableTouches(lobby::kTouchPriority, false);
    m_balance.initMainMenuLayer();
    m_sale.enter();
    scheduleOnce(&m_sale, &SaleButton::showTaskCompleted, kFirstChecksDelay);
    DataCenter::adjustIsDoubleExp();
    m_events.enter();
    m_greetings.enter();
    lobby::gameState().updateSaleBetIdx();
    // The guide gets the wheel's position in the world but the scale of the corner group, so the
    // group has to be fitted to the window first, as `onNodeLoaded` does through
    // `initBtnPosition`.
    if (m_members.downRight && m_members.bonusWheel) {
        lobby::gameState().setGuideScale("guide_bonus_wheel", m_members.downRight->scale());
        lobby::gameState().setGuidePos("guide_bonus_wheel", m_members.bonusWheel->worldPosition());
    }
    // Entering can happen more than once for one layer; the check on `m_hourBonus` keeps a second
    // entry from adding another one on top of the first.
    if (m_members.hourBonusHolder && !m_hourBonus) {
        m_hourBonus = MainMenuHourBonus::create(this);
        if (m_hourBonus) {
            m_members.hourBonusHolder->addChild(m_hourBonus);
        }
    }
    m_marks.updateGiftIcon();
    LobbyMiniGames::addHolidayButton(this);
}

void MainMenuSceneFixLayer::observeNotifications() {
    m_balance.enter();
    m_video.enter();
    m_social.enter();
    m_marks.enter();
    observe(LobbyMessage::kReloadBars, &MainMenuSceneFixLayer::reloadDate);
    observe(LobbyMessage::kShowUnlock, &MainMenuSceneFixLayer::showUnlockLayer);
    observe(LobbyMessage::kOpenScratchCards, [this] { m_buttons.press(LobbyButton::ScratchCard); });
    observe(LobbyMessage::kOfferDownload, &MainMenuSceneFixLayer::showDownloadLayer);
    observe(kMsgComingSoon, &MainMenuSceneFixLayer::showComingSoonLayer);
    // The same method as a tap on the bonus, so the readiness check guards this way in too: a
    // message that comes early pays nothing.
    observe(kMsgHourlyVideoDone, &MainMenuSceneFixLayer::collectHourReward);
    observe(kMsgQuestionnaireAnimation, &MainMenuSceneFixLayer::playQuestionNaireAnime);
    observe(Purchases::kMsgShowReceipt, &MainMenuSceneFixLayer::showBuySuccessTip);
    observe(FBCommunityMode::kMsgShowPopup, &MainMenuSceneFixLayer::showFBonCommunityReward);
    observe(FBCommunityMode::kMsgClosePopup, &MainMenuSceneFixLayer::cleanRewardLayer);
    // On the next frame, so that a VIP level-up popup that the same press opens is up by then and the toast
    // waits for it to close.
    observe(TaskTip::kMsgShowNext, [this] { scheduleOnce(&m_sale, &SaleButton::showTaskCompleted, 0); });
    observe(OptionsLayer::kMsgOpenSettings, [this] { OptionSettingLayer::open(this); });
    observe(StoreMessage::kShowNextSale, &MainMenuSceneFixLayer::popupSaleLayer);
    observe(RewardMessage::kShowRateSale, &MainMenuSceneFixLayer::showRateAndSale);
}

void MainMenuSceneFixLayer::showUnlockLayer() {
    UnlockLayer::open(this);
}

void MainMenuSceneFixLayer::showDownloadLayer() {
    DownloadLayer::open(this);
}

void MainMenuSceneFixLayer::showComingSoonLayer() {
    ComingSoonLayer::open(this);
}

void MainMenuSceneFixLayer::onExit() {
    deleteHolidayFolder();
    lobby::leaveStage(this);
    // The timers wait while the layer is off stage; entering again schedules the same ones.
    unobserveAll();
}

// With an empty table, a count of 0, the holiday flag says nothing, and the folder stays. It goes
// only when rows are there and the flag is 0.
void MainMenuSceneFixLayer::deleteHolidayFolder() {
    const DownloadCsvInfoTag& control = CsvUtil::sharedCsvUtil()->getControlInfo();
    // The table is read, in this launch, when it has rows: the loading scene clears the flag that said so.
    if (control.count > 0 && control.stageFlag(ControlStage::Holiday) == 0) {
        BaseUtil::removeAllFilesInFolderAndFolder(BaseUtil::getHolidayFolderPath());
    }
}

bool MainMenuSceneFixLayer::onTouchBegan(const engine::Touch& touch) {
    // Claimed whatever it hits, for the trail follows its moves and the hourly sprite is checked
    // at its end. Touches were enabled without swallowing, so others can still get it.
    lobby::addFingerTrail(*this, touch);
    return true;
}

void MainMenuSceneFixLayer::onTouchMoved(const engine::Touch& touch) {
    lobby::addFingerTrail(*this, touch);
}

void MainMenuSceneFixLayer::onTouchEnded(const engine::Touch& touch) {
    if (lobby::isTap(touch) && lobby::isTouched(m_members.hourBonusSprite, touch)) {
        bottomSpriteClick(m_members.hourBonusSprite->tag());
    }
}

void MainMenuSceneFixLayer::bottomSpriteClick(int tag) {
    engine::log::debug("the bottom bar's sprite {} was tapped", tag);
    playClickSound();
    if (tag == kCollectBonus) {
        m_buttons.notePress(LobbyButton::HourlyBonus);
        collectHourReward();
    } else if (tag == kQuestionnaire) {
        QuestionNaireLayer::open(this);
    }
}

void MainMenuSceneFixLayer::onBackKey() {
    // One quit popup at a time: a second press of the key finds the first by its tag.
    if (child(kQuitTag)) {
        return;
    }
    // During the new-player guide the key does nothing.
    const bool isGuiding = parent() && !parent()->childrenOf<CoverLayer>().empty();
    // Only both together silence the key: the guide unfinished and a CoverLayer among the
    // siblings. Unfinished without a cover, or finished with one, the quit popup opens.
    if (lobby::isGuideFinished() || !isGuiding) {
        if (auto* quit = QuitGameLayer::open(this, kQuitTag)) {
            quit->setZOrder(kQuitZ);
        }
    }
}

void MainMenuSceneFixLayer::addSwallowLayer() {
    // The tag keeps it to one layer however often this is called, so there is no counting: a
    // single lift ends the block for all who asked for it.
    if (!child(kSwallowTag)) {
        SwallowTouchLayer::raise(this, 0, kSwallowTag);
    }
}

void MainMenuSceneFixLayer::removeSwallowLayer() {
    // Also what the layout's `pressNext` calls. Both the hourly flight and the questionnaire end
    // here, which is how the idle timeline comes back after them.
    SwallowTouchLayer::lift(this, kSwallowTag);
    playTimeline(kIdleTimeline);
}

void MainMenuSceneFixLayer::addTaskTable() {
    TaskLayer::open(this);
}

// ---- The hourly bonus.

bool MainMenuSceneFixLayer::isHourlyBonusReady() const {
    return m_hourBonus && m_hourBonus->getIsCanCollect();
}

// Blocks touches, starts the flight, pays and reports, in one go. The coins are paid while they
// are still flying; the balance bar is told in `hourRewardAnimaFinish`. Since that method also
// lifts the block, the end handler set here must not be lost, or the lobby would stay deaf to
// taps.
void MainMenuSceneFixLayer::collectHourReward() {
    if (!isHourlyBonusReady()) {
        return;
    }
    addSwallowLayer();
    m_hourBonus->collectHourReward();
    m_hourBonus->showCollected(kHourlyBonus);
    startFlight(kCoinFlight, m_members.coinMove);
    onTimelineEnd(this, &MainMenuSceneFixLayer::hourRewardAnimaFinish);
    sound().playEffectMusic(kHourlyBonusSound);
    {
        // Saved with its time, at once: a kill while the coins fly would otherwise lose the bonus.
        const RewardMarks::Paying paying({{HourlyBonusTime::kLastCollectedKey, lobby::now()}});
        // The inner block decides how long `paying` lives. Adding and saving both have to happen
        // inside it, so that the 300000 coins and the time of collecting are stored together.
        lobby::gameState().addTotalCoinNum(DataCenter::changeNumberToString(kHourlyBonus));
        lobby::gameState().saveTotalCoinNumToXml();
    }
    // After the payment is saved, so a report that fails costs the player nothing.
    reportHourlyBonus();
    TaskDateManager::getInstance()->updateTaskData(kHourlyBonusTask);
    m_sale.showTaskCompleted();
}

// On a window with an aspect scale below 1 the flight is narrowed to match: 0.8 gives 80 percent
// of the width. At 1 or above its scale is left alone, and without a flight node the timeline
// still plays.
void MainMenuSceneFixLayer::startFlight(const char* timeline, engine::Node* flight) {
    playTimeline(timeline);
    if (const float ratio = BaseUtil::aspectScale(); ratio < 1 && flight) {
        flight->setScaleX(ratio);
    }
}

void MainMenuSceneFixLayer::flyCoins(const char* timeline, engine::Node* flight,
                                     std::function<void()> landed) {
    // Another timeline may have an end handler of its own. If the hourly coins are in flight,
    // replacing it would leave their touch block up, so this flight is skipped and `landed` runs
    // at once. Idle, or nothing at all, may be interrupted. Callers therefore cannot count on a
    // delay before `landed`.
    if (const std::string playing = runningTimeline(); !playing.empty() && playing != kIdleTimeline) {
        landed();
        return;
    }
    startFlight(timeline, flight);
    onTimelineEnd([this, landed = std::move(landed)] {
        onTimelineEnd(nullptr);
        landed();
        playTimeline(kIdleTimeline);
    });
}

void MainMenuSceneFixLayer::reportHourlyBonus() {
    CollectInfo report(JniGameForAndroidNS::getDeviceUuid());
    report.coin = std::to_string(kHourlyBonus);
    const std::string body = report.toJson();
    engine::log::debug("{}", body);
    HttpSender::getInstance()->post(HttpSender::getLogServerUrl(), body);
}

void MainMenuSceneFixLayer::hourRewardAnimaFinish() {
    // Cleared first, because `removeSwallowLayer` starts the idle timeline and the end of that
    // would otherwise come back here.
    onTimelineEnd(nullptr);
    m_balance.updateCoinOrDiamondEffect();
    m_balance.addCoinOrDiamond();
    removeSwallowLayer();
}

// ---- What notifications open.

void MainMenuSceneFixLayer::popupSaleLayer() {
    // A popup that closes asks for the sale as it goes: the sale takes its place a frame later, once it has
    // gone. Coming a second or two later, once the hands had rested, it came up over a lobby that had looked
    // free to tap, and took the tap that the player had aimed at a button of the bars in the meantime.
    scheduleOnce(&MainMenuSceneFixLayer::takeTheClosedPopupsPlace, 0);
}

void MainMenuSceneFixLayer::takeTheClosedPopupsPlace() {
    // Delay 0 means the next frame, so this looks again frame by frame until the coin store is
    // gone.
    if (CoinStoreLayer::Instance()) {
        scheduleOnce(&MainMenuSceneFixLayer::takeTheClosedPopupsPlace, 0);
        return;
    }
    // Coming by itself, it lets through the taps of its first moment and those beside its panel. Under
    // another popup, one that the player opened, it waits for that to close and for the hands to rest.
    TouchWatch* watch = m_greetings.watch();
    // Without a watch there is no way to mark the sale as unasked, so that case takes the waiting
    // road as well.
    if (TouchWatch::popupIsUp() || !watch) {
        openSaleWhenTheHandsRest();
        return;
    }
    // The mark is up only around this one opening. It comes down whether or not a sale opened, so
    // that a popup the player opens later is not taken for one that came by itself.
    watch->setNextComesUnasked(true);
    const bool opened = CatalogueSaleLayer::openPendingSale(this);
    watch->setNextComesUnasked(false);
    if (!opened) {
        scheduleOnce(&m_greetings, &LobbyGreetings::showFirstSaleTip, kChainDelay);
    }
}

// Looks again every 0.2 second while the player is busy. No unasked mark is set, since by then the
// hands have rested. With no sale left to open, it ends in the same tip as the direct road.
void MainMenuSceneFixLayer::openSaleWhenTheHandsRest() {
    if (m_greetings.playerIsBusy()) {
        scheduleOnce(&MainMenuSceneFixLayer::openSaleWhenTheHandsRest, kChainDelay);
        return;
    }
    if (!CatalogueSaleLayer::openPendingSale(this)) {
        scheduleOnce(&m_greetings, &LobbyGreetings::showFirstSaleTip, kChainDelay);
    }
}

void MainMenuSceneFixLayer::showBuySuccessTip() {
    if (lobby::gameState().purchase.buyKind != BuyKind::CoinStore) {
        BuyTip::open(this);
    }
}

void MainMenuSceneFixLayer::showFBonCommunityReward() {
    // The old popup goes first and the new one comes a frame later at the earliest, so a second
    // message replaces the popup instead of stacking another.
    cleanRewardLayer();
    scheduleOnce(&MainMenuSceneFixLayer::delayShowFBonCommunityReward, 0);
}

void MainMenuSceneFixLayer::delayShowFBonCommunityReward() {
    // Whether on entering or as a link comes in, it waits as the greetings do for the player's hands.
    if (m_greetings.playerIsBusy()) {
        scheduleOnce(&MainMenuSceneFixLayer::delayShowFBonCommunityReward, TouchWatch::kWaitStep);
        return;
    }
    m_communityRewardLayer = FBCommunityLayer::open(this);
}

void MainMenuSceneFixLayer::cleanRewardLayer() {
    // Null when none was opened or it has been cleaned already, so calling this twice, or before
    // any popup, does no harm.
    if (m_communityRewardLayer) {
        m_communityRewardLayer->removeFromParent();
    }
    m_communityRewardLayer = nullptr;
}

void MainMenuSceneFixLayer::playQuestionNaireAnime() {
    setLabel(m_members.queCoin, DataCenter::changeNumToString(kQuestionnaireCoins));
    setLabel(m_members.queDiamond, DataCenter::changeNumToString(kQuestionnaireGems));
    playTimeline(kQuestionnaireTimeline);
    onTimelineEnd([this] {
        onTimelineEnd(nullptr);
        removeSwallowLayer();
    });
}

void MainMenuSceneFixLayer::showRateAndSale() {
    PopupFields& popups = lobby::gameState().popups;
    // `std::exchange` clears the flag before the message goes out, so the box is asked for once
    // each time the flag is set. `reviewRewardOffered` is only read and stays as it was. With both
    // set, both messages go out, the remind box first.
    if (std::exchange(popups.remindBoxPending, false)) {
        engine::post(StoreMessage::kShowRemindBox);
    }
    if (popups.reviewRewardOffered) {
        engine::post(StoreMessage::kShowDailyRate);
    }
}

// ---- Operations that no road of the lobby takes.

namespace {

constexpr int kPromotionTag = 425;
constexpr int kSecondPromotionTag = 426;
constexpr int kScratchCardTag = 8975;
constexpr float kDailyRewardScale = 0.88f;
constexpr const char* kTodayKey = "today";
constexpr const char* kPromotionDayKey = "timed_promotion_day";
constexpr const char* kVideoRewardPictures[] = {
    "Orchard_RewardVideo_jinbi_1.png", "Orchard_RewardVideo_jinbi_2.png", "Orchard_RewardVideo_texiao_bg.png",
    "Orchard_RewardVideo_youget.png"};

// Counts from 0 on 1 January to 365 at the end of a leap year. That is why the readers below
// default to -1: a default of 0 would pass for 1 January.
int dayOfYear() {
    return TimeUtil::getTimeDetail(lobby::now()).tm_yday;
}

} // namespace

void MainMenuSceneFixLayer::addPromotion() {
    if (!lobby::settings().getBool(kPromotionsAllowedKey)) {
        return;
    }
    lobby::gameState().popups.doublePromotionKind = 0;
    if (auto* promotion = PromotionControl::create(this)) {
        addChild(promotion);
        promotion->showAllPromotion();
    }
}

void MainMenuSceneFixLayer::removePromotion() {
    if (child(kPromotionTag)) {
        removeChildByTag(kPromotionTag);
        removeChildByTag(kSecondPromotionTag);
    }
}

void MainMenuSceneFixLayer::removeScratchCard() {
    removeChildByTag(kScratchCardTag);
}

void MainMenuSceneFixLayer::removeHilodayTip(engine::Node* tip) {
    if (tip) {
        tip->removeFromParent();
    }
}

void MainMenuSceneFixLayer::dailyReward() {
    // No entry gives -1, which no day equals, so a first run opens the calendar.
    if (lobby::settings().getInt(kTodayKey, -1) == dayOfYear()) {
        return;
    }
    if (auto* calendar = DailyRewardLayer::open(this)) {
        calendar->setScale(kDailyRewardScale);
    }
}

void MainMenuSceneFixLayer::daliyTimedPoromotion() {
    engine::Settings& settings = lobby::settings();
    // One start a day at most: the day stored below makes a second call on the same day return
    // here. A player who has bought the timed offer gets no new start.
    if (!settings.getBool(kPromotionsAllowedKey) || settings.getInt(kPromotionDayKey, -1) == dayOfYear() ||
        settings.getBool(PromotionControl::kTimedOfferBoughtKey)) {
        return;
    }
    // The start time and the day are written together and flushed, so that a restart on the same
    // day does not begin the offer over.
    settings.setInt64(TimedOffers::kOpenPromotionTimeKey, lobby::now());
    settings.setInt(kPromotionDayKey, dayOfYear());
    settings.flush();
}

void MainMenuSceneFixLayer::addVideoReardImage() {
    for (const char* picture : kVideoRewardPictures) {
        engine::TextureCache::get().loadOptional(picture);
    }
}
