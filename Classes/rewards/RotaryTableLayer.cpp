/*
 * Runs a bet on a spinning wheel, with the stake held as decimal text. A press starts the wheel
 * through rotaryTableRotating(), which must come before decide(), because decide() schedules by
 * m_spinSeconds. The outcome is fixed while the wheel still turns; setGoldCurrency() shows it
 * after the stop and writes it to the last win. The first loss opens an offer to buy the stake
 * back for gems, and a later or declined one counts down to zero and leaves through
 * backGameLayer().
 */
#include "rewards/RotaryTableLayer.h"

#include "engine/actions/Actions.h"
#include "engine/scene/Director.h"
#include "rewards/RewardServices.h"
#include "store/CoinStoreLayer.h"
#include "util/Draw.h"
#include "util/NumAddAndSub.h"

using namespace rewards;

namespace {

constexpr int kFullTurn = 360;
constexpr int kSectorAngle = 30;
constexpr int kSuits = 4;
constexpr int kDegreesPerSecond = 540;
constexpr int kColorWinPercent = 48;
constexpr float kResultPause = 1.6f;

} // namespace

bool RouletteScene::init() {
    addChild(engine::loadLayoutAs<RotaryTableLayer>("lunpan_scene", "DoubleGameScreen"));
    return true;
}

// Whole gems, rounded down but at least one: a lost 5,000,000 costs 2, while 1,999,999 divides to
// 0 and so costs 1.
std::int64_t RotaryTableLayer::getUseDiamondsTryAgain(std::string_view lostStake) {
    constexpr std::int64_t kCoinsPerGem = 2'000'000;
    return std::max<std::int64_t>(NumAddAndSub::toInt64(lostStake) / kCoinsPerGem, 1);
}

bool RotaryTableLayer::init() {
    gameState().setSceneType(SCENE_TYPE::BonusWheel);
    return true;
}

void RotaryTableLayer::bind(engine::LayoutBinder& layout) {
    layout.member("rotary_table", m_wheel);
    layout.member("pointer", m_pointer);
    layout.member("you_win_label", m_stakeLabel);
    layout.member("two_win_label", m_doubleLabel);
    layout.member("four_win_label", m_quadrupleLabel);
    layout.member("label_use_diamond", m_priceLabel);
    layout.members("menu_{}", m_menus, 1);
    layout.callback("two_btn", this, &RotaryTableLayer::twoButton);
    layout.callback("four_btn", this, &RotaryTableLayer::fourButton);
    layout.callback("button", this, &RotaryTableLayer::buttonClick);
}

void RotaryTableLayer::initGameSceenData() {
    // The spin calls straight through these two, so a layout without them gets empty nodes
    // instead.
    for (NodeRef* node : {&m_wheel, &m_pointer}) {
        if (!*node) {
            *node = add<engine::Node>();
        }
    }
    m_stake = m_shown = gameState().getLastWin();
    setLabel(m_stakeLabel, DataCenter::changeNumToString(m_stake));
    showPrizes();
}

void RotaryTableLayer::onEnter() {
    sound().playBackgroudMusic("Orchard_sound_double_bgm.mp3");
}

void RotaryTableLayer::onExit() {
    sound().stopBackgroudMusic();
}

void RotaryTableLayer::showPrizes() {
    setLabel(m_doubleLabel, DataCenter::changeNumToString(NumAddAndSub::multiplyNum(m_stake, 2)));
    setLabel(m_quadrupleLabel, DataCenter::changeNumToString(NumAddAndSub::multiplyNum(m_stake, 4)));
}

void RotaryTableLayer::enableMenus(bool enabled) {
    for (engine::Menu* menu : m_menus) {
        setEnabled(menu, enabled);
    }
}

// ---- A bet.

void RotaryTableLayer::twoButton(engine::Node* button) {
    constexpr int kRedTag = 2;
    constexpr float kNudgeSeconds = 0.1f;
    const Suit suit = rotaryTableRotating();
    const bool showsChoice = (suit == Suit::Diamond || suit == Suit::Heart) == (button->tag() == kRedTag);
    const bool won = Draw::percent(kColorWinPercent);
    // The draw settles a colour bet, not the wheel. If the wheel is due to stop on a colour that
    // contradicts the draw, one more sector of 30 degrees brings up the other colour, since
    // neighbours always differ.
    if (showsChoice != won) {
        after(m_spinSeconds, [this] { m_wheel->run(act::rotateBy(kNudgeSeconds, kSectorAngle)); });
    }
    decide(won, 2);
}

void RotaryTableLayer::fourButton(engine::Node* button) {
    // The buttons number the suits in another order than the wheel: tag 2 is Heart, while Suit has
    // Club at 2. Tags outside 1 to 4 start no spin.
    constexpr std::array kSuitOfTag = {Suit::Spade, Suit::Heart, Suit::Diamond, Suit::Club};
    if (const int index = button->tag() - 1; index >= 0 && index < kSuits) {
        decide(rotaryTableRotating() == kSuitOfTag[index], 4);
    }
}

RotaryTableLayer::Suit RotaryTableLayer::rotaryTableRotating() {
    constexpr float kTick = 0.02f;
    constexpr float kRampSeconds = 1;
    m_isLastWinInStep = true;
    playClickSound();
    m_pointer->run(act::forever(act::sequence(
        act::rotateTo(kTick, 10), act::rotateTo(kTick, 0), act::rotateTo(kTick, -10), act::rotateTo(kTick, 0),
        act::call([] { playEffect("Orchard_sound_double_point.mp3"); }))));

    // Each ramp turns 540 degrees in one second, and the draw sets the cruise between them. A draw
    // of 135 adds 0.25 s, which makes 2.25 s and an angle of 1215; that is sector 40, and 40 % 4
    // is 0, Spade.
    m_spinSeconds = static_cast<float>(Draw::below(kFullTurn)) / kDegreesPerSecond + 2 * kRampSeconds;
    const int angle = static_cast<int>(m_spinSeconds * kDegreesPerSecond);
    // Only the movement uses the adjusted angle. It stays in the sector of the raw one, so
    // judgeCardType() still names the suit that is shown.
    const auto cruise = static_cast<float>(adjustRotaryTableAngle(angle) - 2 * kDegreesPerSecond);
    m_wheel->setRotation(0);
    // It gathers speed from rest and loses it again into its stop.
    m_wheel->run(act::sequence(act::eased(Ease::In, act::rotateBy(kRampSeconds, kDegreesPerSecond)),
                               act::rotateBy(m_spinSeconds - 2 * kRampSeconds, cruise),
                               act::eased(Ease::QuadOut, act::rotateBy(kRampSeconds, kDegreesPerSecond))));

    enableMenus(false);
    scheduleOnce(&RotaryTableLayer::stopPointerAction, m_spinSeconds);
    scheduleOnce(&RotaryTableLayer::setMenuEnableTure, m_spinSeconds + kResultPause);
    return judgeCardType(angle);
}

// Keeps the stop off the lines between sectors without leaving the sector: 1203 lies 3 degrees in
// and becomes 1213, 1227 lies 27 degrees in and becomes 1217.
int RotaryTableLayer::adjustRotaryTableAngle(int angle) {
    constexpr int kEdge = 5;
    const int inSector = angle % kSectorAngle;
    return inSector < kEdge                   ? angle + 2 * kEdge
           : inSector >= kSectorAngle - kEdge ? angle - 2 * kEdge
                                              : angle;
}

RotaryTableLayer::Suit RotaryTableLayer::judgeCardType(int angle) {
    return static_cast<Suit>(angle / kSectorAngle % kSuits);
}

void RotaryTableLayer::stopPointerAction() {
    // The wobble repeats for ever, so it must be stopped here, perhaps while tilted.
    m_pointer->stopAllActions();
    m_pointer->setRotation(0);
}

void RotaryTableLayer::setMenuEnableTure() {
    enableMenus(!m_isLost);
}

void RotaryTableLayer::decide(bool won, int factor) {
    constexpr float kSettleDelay = 0.1f;
    m_shown = m_stake;
    m_isLost = !won;
    if (won) {
        m_stake = NumAddAndSub::multiplyNum(m_stake, factor);
    } else {
        // Kept for the price and for a retry. The moved-from text has no specified value until the
        // next line fills it.
        m_lostStake = std::move(m_stake);
        m_stake.assign(1, '0'); // As PlayerEconomy::cleanLastWin.
    }
    // The delay gives a colour bet's extra nudge, which also takes 0.1 s, time to end.
    scheduleOnce(&RotaryTableLayer::setGoldCurrency, m_spinSeconds + kSettleDelay);
}

// ---- Its result.

void RotaryTableLayer::setGoldCurrency() {
    if (!m_isLost) {
        countToStake();
        playEffect("Orchard_sound_double_win.mp3");
    } else if (!std::exchange(m_wasRetryOffered, true)) {
        // The count-down waits for the player's answer. If the offer is declined,
        // noUseGemsRoundAgain() calls this method again, and m_wasRetryOffered then sends it to
        // the last branch.
        m_isRetryOpen = true;
        setLabel(m_priceLabel, std::to_string(getUseDiamondsTryAgain(m_lostStake)));
        playTimeline("appear");
    } else {
        countToStake();
        playEffect("Orchard_sound_double_fail.mp3");
        scheduleOnce(&RotaryTableLayer::collect, kResultPause);
    }
    gameState().cleanLastWin();
    gameState().addLastWin(m_stake);
}

/// In ten equal steps, for which the shown amount takes the stake's last digit. The stake has no limit, so
/// this counts in decimal texts.
void RotaryTableLayer::countToStake() {
    constexpr float kStepSeconds = 0.1f;
    // Makes the gap divisible by ten, so that ten steps end exactly on the stake. From 125 to 250
    // the count starts at 120 and adds 13 each time; a loss of 125 starts at 120 and takes off 12.
    // Neither text may be empty.
    m_shown.back() = m_stake.back();
    m_step = NumAddAndSub::divideTenNum(m_isLost ? m_shown : NumAddAndSub::subNumber(m_stake, m_shown));
    schedule(&RotaryTableLayer::refreshGoldNum, kStepSeconds);
    showPrizes();
}

void RotaryTableLayer::refreshGoldNum() {
    if (m_shown != m_stake) {
        m_shown =
            m_isLost ? NumAddAndSub::subNumber(m_shown, m_step) : NumAddAndSub::addNumber(m_shown, m_step);
    }
    setLabel(m_stakeLabel, DataCenter::changeNumToString(m_shown));
    if (m_shown == m_stake) {
        unschedule(&RotaryTableLayer::refreshGoldNum);
    }
}

// ---- Retrying and leaving.

void RotaryTableLayer::buttonClick(engine::Node* button) {
    const auto pressed = static_cast<Button>(button->tag());
    if (pressed == Button::Collect) {
        collect();
    } else if (m_isRetryOpen) {
        pressed == Button::Retry ? useGemsRoundAgain() : noUseGemsRoundAgain();
    }
}

void RotaryTableLayer::useGemsRoundAgain() {
    constexpr float kMenuDelay = 1;
    const std::int64_t price = getUseDiamondsTryAgain(m_lostStake);
    if (gameState().getTotalDiamondNum() < price) {
        // The offer stays open, so the player can press again after buying gems.
        CoinStoreLayer::openOn(Currency::Gems, this);
        return;
    }
    m_isRetryOpen = false;
    playTimeline("disappear");
    // The stake is restored below, but the last win was set to zero by the loss. If the player
    // leaves without another bet, backGameLayer() adds the stake back.
    m_isLastWinInStep = false;
    gameState().subTotalDiamondNum(price);
    m_stake = m_lostStake;
    m_isLost = false;
    // A call still pending from the lost spin would enable the menus too early, as m_isLost is now
    // false.
    unschedule(&RotaryTableLayer::setMenuEnableTure);
    scheduleOnce(&RotaryTableLayer::setMenuEnableTure, kMenuDelay);
}

void RotaryTableLayer::noUseGemsRoundAgain() {
    constexpr float kLeaveDelay = 2;
    m_isRetryOpen = false;
    playTimeline("disappear");
    setGoldCurrency();
    scheduleOnce(&RotaryTableLayer::backGameLayer, kLeaveDelay);
}

void RotaryTableLayer::collect() {
    constexpr float kLeaveDelay = 1;
    if (!m_isLost) {
        playClickSound();
    }
    enableMenus(false);
    scheduleOnce(&RotaryTableLayer::backGameLayer, kLeaveDelay);
}

void RotaryTableLayer::backGameLayer() {
    if (!std::exchange(m_isLastWinInStep, true)) {
        gameState().addLastWin(m_stake);
    }
    gameState().setSceneType(SCENE_TYPE::Machine);
    engine::director().popScene();
}
