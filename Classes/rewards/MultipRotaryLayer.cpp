/*
 * Takes a result from the wheel at rest to the display that it belongs to. A press of spin locks
 * the buttons and reaches the wheel as a message; kWheelStopped comes back to presentResult, which
 * sends off a trail, and the trail's last action calls grantResult. Coins, gems and multiplier
 * wheels are paid before the wheel moves, so their landing only brings the figures up to date,
 * while a timed prize waits in m_owedTime for grantTime. These steps share
 * gameState().wheels.multiplierResult, which has to keep its value from the stop to the landing.
 */
#include "rewards/MultipRotaryLayer.h"

#include "engine/actions/Actions.h"
#include "engine/scene/Particles.h"
#include "engine/scene/Scene.h"
#include "lobby/VipShow.h"
#include "machine/screen/ScreenMessages.h"
#include "net/ClientLog.h"
#include "net/HttpSender.h"
#include "rewards/MultipFunctionRolutette.h"
#include "rewards/NewAdsControl.h"
#include "rewards/RewardServices.h"
#include "rewards/RouletteTip.h"
#include "rewards/RouletteVipProgress.h"
#include "state/Config.h"
#include "state/RewardMarks.h"
#include "tournaments/TaskTip.h"
#include "util/BaseUtil.h"
#include "util/NumAddAndSub.h"
#include "util/SceneManage.h"

using namespace rewards;

namespace {

using enum ROULETTE_REWARD_TYPE;

constexpr const char* kCollectEffect = "Orchard_RolutetteCollectEffect";
constexpr const char* kGemSound = "Orchard_music_windiamond.mp3";
constexpr const char* kPrivilegeSound = "Orchard_music_winspin.mp3";
constexpr int kEffectZOrder = 999;
constexpr int kFirstVisitGems = 20;

/// By reward type, from 1.
constexpr std::array kReportNames = {"coin",        "diamond",    "multip wheel",
                                     "respin time", "double exp", "vip point"};

// Meaningful only after a wheel has stopped: types start at 1, and callers subtract 1 to index
// their arrays.
ROULETTE_REWARD_TYPE resultType() {
    return static_cast<ROULETTE_REWARD_TYPE>(gameState().wheels.multiplierResult.type);
}

void reportResult() {
    const RouletteResultInfo& result = gameState().wheels.multiplierResult;
    RotaryInfo record(host::getDeviceUuid());
    record.result = kReportNames[result.type - 1];
    record.resultNum = result.value;
    HttpSender::report(record.toJson());
}

engine::Action flightPath(engine::Vec2 start, engine::Vec2 target) {
    constexpr float kStraightSeconds = 1;
    constexpr float kCurveSeconds = 1.3f;
    // Whole points, as the curves were tuned.
    const int bend = static_cast<int>((start.x - target.x) / 2);
    // The halving is an integer division. A start at x 500 and a target at 200 give a bend of 150,
    // a lift of 75 and, on the default curve, control points at x 350 and 200. A target to the
    // right makes the bend negative, which turns the lift over and still leaves the first control
    // point halfway across.
    const auto lift = static_cast<float>(bend / 2);
    const auto reach = static_cast<float>(bend);
    switch (resultType()) {
    case Coins:
        return act::moveTo(kStraightSeconds, target);
    case VipPoints:
        return act::bezierTo(kCurveSeconds, {reach, start.y - lift}, {0, 0}, target);
    default:
        return act::bezierTo(kCurveSeconds, {start.x - reach, start.y - lift}, {target.x, target.y - reach},
                             target);
    }
}

} // namespace

engine::Scene* MultipRotaryLayer::createScene() {
    return engine::Scene::with(createMultipRotaryLayer());
}

MultipRotaryLayer* MultipRotaryLayer::createMultipRotaryLayer() {
    constexpr const char* kName = "MultipRotaryLayer";
    constexpr const char* kTabletFile = "MultipRotaryLayer_ipad";
    // A tablet without a layout file of its own gets the common one.
    const bool isTablet = DataCenter::isGameInIPad() && engine::layoutExists(kTabletFile);
    return engine::loadLayoutAs<MultipRotaryLayer>(kName, isTablet ? kTabletFile : kName);
}

MultipRotaryLayer* MultipRotaryLayer::Instance() {
    return onStage<MultipRotaryLayer>();
}

void MultipRotaryLayer::bind(engine::LayoutBinder& layout) {
    layout.member("menu", m_menu);
    layout.member("menu_spin", m_spinMenu);
    layout.member("menu_info", m_infoMenu);
    layout.member("progressNode", m_barHolder);
    layout.member("roulette_Node", m_wheelHolder);
    layout.member("right_node", m_panel);
    layout.member("lab_coins", m_coinLabel);
    layout.member("lab_diamond", m_gemLabel);
    layout.member("lab_respin", m_respinLabel);
    layout.member("lab_multip", m_wheelsLabel);
    layout.member("lab_double_exp", m_doubleLabel);
    layout.member("spr_movediamond", m_flyingGem);
    layout.callback("button", this, &MultipRotaryLayer::onPress);
    // Reached from the timeline that giveFirstVisitGift plays, at the moment when the gem is to
    // set off.
    layout.callback("diamond_move_callback", this, &MultipRotaryLayer::flyGift);
}

void MultipRotaryLayer::onNodeLoaded() {
    constexpr float kGiftDelay = 0.1f;
    enableTouches(1);
    if (!DataCenter::isGameInIPad()) {
        for (engine::Node* part : {m_panel, m_barHolder, m_wheelHolder}) {
            rewards::setScale(part, BaseUtil::aspectScale());
        }
    }
    // This also sets m_shownCoins, the figure from which the first count starts.
    showCoins(gameState().getTotalCoinNum());
    showGems();
    showAmount(m_wheelsLabel, Privileges::multiplierWheels());
    updateTimes();
    schedule(&MultipRotaryLayer::updateTimes, 1);
    gameState().setSceneType(SCENE_TYPE::MultiplierWheel);
    scheduleOnce(&MultipRotaryLayer::giveFirstVisitGift, kGiftDelay);
    // With the layer rather than as it enters: the scene change fades the screen in before it enters, and the
    // wheel and the bar are its middle.
    addWheelAndBar();
}

void MultipRotaryLayer::onEnter() {
    constexpr float kTipDelay = 1;
    onStage<MultipRotaryLayer>() = this;
    sound().stopBackgroudMusic();
    sound().playBackgroudMusic("Orchard_turntablelayer_music_bg.mp3");
    observe(StoreMessage::kBalanceEffect, &MultipRotaryLayer::onBalanceChanged);
    observe(MultipFunctionRolutette::kMsgGemsSpent, &MultipRotaryLayer::showGems);
    observe(RewardMessage::kWheelStopped, &MultipRotaryLayer::presentResult);
    observe(TaskTip::kMsgShowNext, &MultipRotaryLayer::showTaskTip);
    scheduleOnce(&MultipRotaryLayer::showTaskTip, kTipDelay);
}

void MultipRotaryLayer::onExit() {
    // A timed prize still in flight is granted now, because the trail that would call grantResult
    // goes with the layer. While the wheel is still turning m_owedTime is empty, and the stored
    // mark is left for payOwed.
    grantTime();
    unobserveAll();
    // Another screen may have registered itself before this one leaves, and its entry has to stay.
    if (Instance() == this) {
        onStage<MultipRotaryLayer>() = nullptr;
    }
}

void MultipRotaryLayer::addWheelAndBar() {
    constexpr int kZOrder = 100;
    constexpr int kWheelTag = 101;
    constexpr int kBarTag = 102;
    constexpr float kWheelScale = 0.9f;
    if (!m_wheelHolder || !m_barHolder || !m_menu) {
        return;
    }
    // The wheel comes before the look of the Back button: loading it takes over the out-of-coins
    // flag, which decides whether that button shows the way back to the game.
    m_wheel = MultipFunctionRolutette::createMultipFunctionRolutette(this);
    m_wheelHolder->addChild(m_wheel, kZOrder, kWheelTag);
    rewards::setScale(m_wheel, kWheelScale);
    if (engine::MenuItem* back = m_menu->item(Button::Back);
        back && m_wheel && m_wheel->getInNoCoinPrecess()) {
        back->setPicture("roulette_back_game_btn_up.png");
        back->setPressedPicture("roulette_back_game_btn_down.png");
    }
    m_vipBar = RouletteVipProgress::create(this);
    m_barHolder->addChild(m_vipBar, kZOrder, kBarTag);
}

void MultipRotaryLayer::updateTimes() {
    showPrivilegeTimes(m_respinLabel, m_doubleLabel);
}

void MultipRotaryLayer::enableButtons(bool enabled) {
    setItemEnabled(m_spinMenu, Button::Spin, enabled);
    setItemEnabled(m_infoMenu, Button::Info, enabled);
    setItemEnabled(m_menu, Button::Back, enabled);
}

// ---- The first visit.

void MultipRotaryLayer::giveFirstVisitGift() {
    if (settings().getBool(kVisitedKey)) {
        return;
    }
    enableButtons(false);
    // enableButtons leaves Vip out, so it is locked here and unlocked in onGiftLanded separately.
    setItemEnabled(m_menu, Button::Vip, false);
    {
        // The flag and the gems are stored in one step, so that a kill between them neither
        // repeats nor loses the gift. The label keeps the old figure until onGiftLanded.
        const RewardMarks::Paying paying({{kVisitedKey, true}});
        Privileges::grant(PrizeKind::Gems, kFirstVisitGems);
    }
    playTimeline("diamond_move");
}

void MultipRotaryLayer::flyGift() {
    constexpr float kSeconds = 0.45f;
    if (m_flyingGem) {
        // The move runs in the coordinates of the gem's parent, so the label's place is asked for
        // in those.
        m_flyingGem->run(act::moveTo(kSeconds, placeOf(m_gemLabel, *m_flyingGem->parent())));
    }
    // Scheduled even when there is no gem to fly, because onGiftLanded is what unlocks the buttons
    // again.
    scheduleOnce(&MultipRotaryLayer::onGiftLanded, kSeconds);
}

void MultipRotaryLayer::onGiftLanded() {
    enableButtons(true);
    setItemEnabled(m_menu, Button::Vip, true);
    showGems();
    playEffect(kGemSound);
    addBurst(this, kCollectEffect, placeOf(m_gemLabel, *this), kEffectZOrder);
    playTimeline("default");
    if (m_spinMenu) {
        addGuide(*this, m_spinMenu->item(Button::Spin), {100, -20});
    }
}

// ---- Buttons.

void MultipRotaryLayer::onPress(engine::Node* button) {
    switch (static_cast<Button>(button->tag())) {
    case Button::Spin:
        // The lock comes before the message, since the answer may undo it: with fewer than 4 gems
        // the wheel opens the store and enables the buttons again. The other way round they would
        // stay locked with no turn to free them.
        enableButtons(false);
        engine::post(ScreenMessage::kSpinPressed);
        removeChildByTag(kGuideTag);
        break;
    case Button::Info:
        playClickSound();
        RouletteTip::open(this, RouletteTip::kTag);
        break;
    case Button::Back:
        leave();
        break;
    case Button::Vip:
        playClickSound();
        gameState().popups.storeOpenedForVip = true;
        gameState().purchase.buyGoodsType = 0;
        VipShow::open(this);
        break;
    }
}

void MultipRotaryLayer::leave() {
    NewAdsControl::atBreak(ADS_TYPE::ADS_BACK_AD);
    gameState().saveTotalCoinNumToXml();
    gameState().saveTotalDiamondNumToXml();
    playClickSound();
    // A player who arrived out of coins goes back to the machine, everyone else to the lobby. This
    // has to agree with the pictures that addWheelAndBar gave the button.
    const bool toMachine = m_wheel && m_wheel->getInNoCoinPrecess();
    Config::SharedConfig()->setCurrGoScreen(toMachine ? TAG_SCREEN_TYPE::Machine : TAG_SCREEN_TYPE::Lobby);
    SceneManage::switchThroughTransition(toMachine ? eSceneId::Machine : eSceneId::Lobby);
}

// ---- A result.

void MultipRotaryLayer::presentResult() {
    // Info and Back open as soon as the wheel rests, but Spin only in grantResult: a new turn
    // during the flight could overwrite multiplierResult, which is read again on landing.
    setItemEnabled(m_infoMenu, Button::Info, true);
    setItemEnabled(m_menu, Button::Back, true);
    if (resultType() == RespinTime) {
        // Noted before the trail sets off, so that onExit can still grant it if the player leaves
        // in mid-flight.
        m_owedTime = PrizeKind::RespinTime;
    } else if (resultType() == DoubleExperience) {
        m_owedTime = PrizeKind::DoubleExperience;
    } else if (resultType() == VipPoints && m_vipBar) {
        m_vipBar->updateVipData();
    }
    showTaskTip();
    flyResult(resultTarget());
    reportResult();
}

engine::Vec2 MultipRotaryLayer::resultTarget() const {
    // VipPoints has to return from here: as type 6 it would index past the five displays below,
    // which stand in the order of the types from 1.
    if (resultType() == VipPoints) {
        const float drop = m_vipBar ? std::abs(m_vipBar->getProgressOriPos().y) : 0;
        return placeOf(m_barHolder, *this) - engine::Vec2{0, drop};
    }
    const std::array displays = {m_coinLabel, m_gemLabel, m_wheelsLabel, m_respinLabel, m_doubleLabel};
    return placeOf(displays[static_cast<int>(resultType()) - 1], *this);
}

void MultipRotaryLayer::flyResult(engine::Vec2 target) {
    constexpr engine::Vec2 kBelowPointer{0, -150};
    constexpr float kTrailSeconds = 1.4f;
    constexpr int kZOrder = 1000;
    constexpr int kTag = 1234;
    // The trail is a child of this layer, so the pointer's place goes through world coordinates
    // into the layer's own.
    const engine::Vec2 start =
        toLocal(m_wheelHolder->toWorld(gameState().wheels.pointerPosition)) + kBelowPointer;

    auto* trail = engine::create<engine::Particles>("star_biubiu.plist");
    trail->setPosition(start);
    // The duration is longer than the longest flight, 1.3 seconds. The trail removes itself when
    // it is done, and if that came before the end of its path, the call to grantResult could be
    // lost with it.
    trail->setDuration(kTrailSeconds);
    trail->setAutoRemove(true);
    addChild(trail, kZOrder, kTag);
    trail->run(act::sequence(flightPath(start, target), act::call([this, target] { grantResult(target); })));
}

void MultipRotaryLayer::grantResult(engine::Vec2 target) {
    constexpr int kEffectTag = 9999;
    setItemEnabled(m_spinMenu, Button::Spin, true);
    switch (resultType()) {
    case Coins:
        playEffect("Orchard_music_wincoin.mp3");
        // The prize has been in the balance since before the turn; the count closes the gap
        // between that and the figure on screen.
        countCoinsUp();
        break;
    case Gems:
        playEffect(kGemSound);
        showGems();
        break;
    case MultiplierWheel:
        playEffect(kPrivilegeSound);
        showAmount(m_wheelsLabel, Privileges::multiplierWheels());
        swell(m_wheelsLabel.get());
        break;
    case RespinTime:
    case DoubleExperience:
        playEffect(kPrivilegeSound);
        // The grant comes first, or the labels would show the old times until the next tick of the
        // schedule.
        grantTime();
        updateTimes();
        swell(resultType() == RespinTime ? m_respinLabel.get() : m_doubleLabel.get());
        break;
    case VipPoints:
        playEffect(kPrivilegeSound);
        if (m_vipBar) {
            m_vipBar->updateProgressData();
        }
        // Points end in the bar's own progress, so the burst below is skipped.
        return;
    }
    // A burst from an earlier result may still be there under this tag; it gives way to the new
    // one.
    removeChildByTag(kEffectTag);
    addBurst(this, kCollectEffect, target, kEffectZOrder, kEffectTag);
}

/// A coin result counts up where it lands; a privilege's figure only changes, and swells as its prize lands
/// so that the player sees what was won.
void MultipRotaryLayer::swell(engine::Node* figure) {
    constexpr float kUpSeconds = 0.15f;
    constexpr float kHoldSeconds = 0.25f;
    constexpr float kDownSeconds = 0.35f;
    constexpr float kSwell = 1.3f;
    // A second swell started during the first would take the enlarged scale for the resting one:
    // caught at 1.3, the figure would settle at 1.3 times its size and grow with each repeat.
    if (!figure || figure->hasAction(kCollectSwellTag)) {
        return;
    }
    const float rest = figure->scale();
    figure->run(act::sequence(act::eased(Ease::Out, act::scaleTo(kUpSeconds, rest * kSwell)),
                              act::delay(kHoldSeconds),
                              act::eased(Ease::BackOut, act::scaleTo(kDownSeconds, rest))),
                kCollectSwellTag);
}

void MultipRotaryLayer::grantTime() {
    // The exchange empties m_owedTime before the grant. Both the landing and onExit come here, and
    // whichever is second finds nothing to pay.
    if (const auto kind = std::exchange(m_owedTime, std::nullopt)) {
        // The time and the end of what the turn owed, in one step.
        const RewardMarks::Paying paying({MultipFunctionRolutette::settled()});
        Privileges::grant(*kind, MultipFunctionRolutette::kPrivilegeSeconds);
    }
}

// ---- The displays.

void MultipRotaryLayer::onBalanceChanged(const engine::Payload& currency) {
    if (currency.asInt() == StoreMessage::kGems) {
        showGems();
    }
    // The count runs after a change of gems too, with the coins where they stand, because its end
    // is where kReplayStore is posted after a successful purchase.
    countCoinsUp();
}

void MultipRotaryLayer::countCoinsUp() {
    constexpr int kFrames = 50;
    const std::int64_t balance = NumAddAndSub::toInt64(gameState().getTotalCoinNum());
    // It starts from the figure on screen, which showCoins updates at each step, so a count begun
    // during another carries on without a jump. From 1,000,000 to 7,000,000 the step is 120,000,
    // which makes 50 steps; the absolute value serves a falling balance as well.
    m_countUp.start({.from = m_shownCoins,
                     .to = balance,
                     .step = std::abs(balance - m_shownCoins) / kFrames,
                     .show = [this](std::int64_t shown) { showCoins(std::to_string(shown)); },
                     .done =
                         [] {
                             if (gameState().purchase.lastBuyOk) {
                                 engine::post(StoreMessage::kReplayStore);
                             }
                         }});
}

void MultipRotaryLayer::showCoins(std::string_view coins) {
    m_shownCoins = NumAddAndSub::toInt64(coins);
    // Longer figures get smaller type to fit: up to ten digits 0.6, eleven digits 0.55 and twelve
    // or more 0.5. So 25,000,000,000 is drawn at 0.55.
    rewards::setScale(m_coinLabel, m_shownCoins > 99'999'999'999  ? 0.5f
                                   : m_shownCoins > 9'999'999'999 ? 0.55f
                                                                  : 0.6f);
    setLabel(m_coinLabel, DataCenter::changeNumToString(coins));
}

void MultipRotaryLayer::showGems() {
    showAmount(m_gemLabel, gameState().getTotalDiamondNum());
}

void MultipRotaryLayer::showTaskTip() {
    constexpr int kZOrder = 5;
    constexpr int kTag = 508;
    constexpr float kLift = 50;
    const engine::Vec2 place{BaseUtil::screenW() / 2, BaseUtil::screenH() + kLift};
    // Entering, a result and kMsgShowNext can all ask for a tip; while one is up, further calls do
    // nothing. The coins are counted again only if a new tip came up.
    if (!child(kTag) && TaskTip::showNext(this, place, kZOrder, kTag)) {
        countCoinsUp();
    }
}
