/*
 * Draws and stores the prize as the layout loads, then runs a light round the tiles and pays out.
 * Play starts the run, which steps on until m_steps meets m_targetSteps; the drawn tile then flies
 * to the prize's place, and its landing enables the offer. Double asks for a video, whose end
 * comes back through doubleRewardCoin; Collect plays the closing timeline, and addReward grants at
 * its end. The later stages read the one m_result, so the light, the coins shown and the payment
 * agree. The settings keep what is owed until addReward settles it.
 */
#include "rewards/LevelUpBonusLayer.h"

#include "dialogs/SwallowTouchLayer.h"
#include "engine/actions/Actions.h"
#include "lobby/VipLevelUpTip.h"
#include "machine/screen/GameMainLayer.h"
#include "net/UserBehaviorAnalyze.h"
#include "rewards/LevelUpBonusNode.h"
#include "rewards/NewRewardVideoControl.h"
#include "rewards/RewardServices.h"
#include "state/RewardMarks.h"

#include <cmath>

using namespace rewards;

namespace {

constexpr const char* kGuideShownKey = "first_level_up_animation";
constexpr const char* kGuideTimer = "guide";
constexpr const char* kStepSound = "Orchard_level_up_ding.mp3";
constexpr int kLaps = 3;

/// The light starts slowly, races, and slows down again.
float stepInterval(int stepsMade, int stepsLeft) {
    constexpr std::array kFirst = {0.3f, 0.1f, 0.05f};
    constexpr std::array kLast = {0.5f, 0.5f, 0.3f, 0.3f, 0.1f, 0.05f};
    constexpr float kRacing = 0.02f;
    // The wait is looked up before a step is made, so the last step, with 1 left, waits kLast[1],
    // 0.5 s, and the one with 5 left waits 0.05 s. With 6 or more left, and three steps made, the
    // light races.
    if (stepsLeft < std::ssize(kLast)) {
        return kLast[stepsLeft];
    }
    return stepsMade < std::ssize(kFirst) ? kFirst[stepsMade] : kRacing;
}

void report(const char* marker) {
    gameState().getUserBehaviorAnalyze()->sendLevelUpInfo(marker, 0, "", "");
}

} // namespace

LevelUpBonusLayer* LevelUpBonusLayer::create(GameMainLayer* screen, bool quiet) {
    auto* popup = engine::loadLayoutAs<LevelUpBonusLayer>("LevelUpBonusLayer", "Orchard_LevelUpBonusLayer");
    // Both are set after loading, so bind and onNodeLoaded must not rely on them.
    if (popup) {
        popup->m_screen = screen;
        popup->m_isQuiet = quiet;
    }
    return popup;
}

void LevelUpBonusLayer::bind(engine::LayoutBinder& layout) {
    bindControl(layout, "menu_double_collect", m_doubleMenu);
    bindControl(layout, "menu_collect", m_collectMenu);
    bindControl(layout, "menu_play", m_playMenu);
    layout.members("selected_{}", m_places);
    layout.member("coins_num", m_coinLabel);
    layout.member("lotto_num", m_lottoLabel);
    layout.member("lab_level", m_levelLabel);
    layout.member("show_reward", m_prizePlace);
    layout.callback("button", this, &LevelUpBonusLayer::onPress);
}

void LevelUpBonusLayer::onNodeLoaded() {
    // Another call could draw another prize, so the result is taken once and kept. It is stored
    // before the player sees it, so that a game ended early still pays this kind.
    m_result = LevelUpDataManager::getInstance()->getRewardInfo();
    LevelUpDataManager::owePrize(gameState().getCurrLevelIdx(), m_result);
    showAmount(m_coinLabel, m_result.coins);
    setLabel(m_lottoLabel, "x1");
    setLabel(m_levelLabel, std::to_string(gameState().getCurrLevelIdx()));
    if (NewRewardVideoControl::canOffer()) {
        host::sendFirebaseEventName("doubleup_ads_trigger_times");
    }

    for (int position = 0; position < kPositions; ++position) {
        if (m_places[position]) {
            m_tiles[position] = LevelUpBonusNode::create(position, LevelUpBonusNode::kindAt(position), false);
            m_places[position]->addChild(m_tiles[position]);
        }
    }
    lightTile(true);
    showIf(m_collectMenu, false);
    showIf(m_doubleMenu, false);
}

void LevelUpBonusLayer::onEnter() {
    CustomerLayer::onEnter();
    // The flag turns true at the first entry, so a popup that enters again does not greet again.
    if (!std::exchange(m_isQuiet, true)) {
        greet();
    }
}

void LevelUpBonusLayer::greet() {
    constexpr float kGuideDelay = 1.2f;
    playEffect(kLevelUpSound);
    if (m_playMenu && !settings().getBool(kGuideShownKey)) {
        scheduleOnce(kGuideTimer, kGuideDelay, [this] {
            addGuide(*this, m_playMenu->item(Button::Play), {10, -40});
            // Stored as the guide appears, not as it is timed: a press within 1.2 s cancels the
            // timer in onPress and leaves the guide for a later popup.
            storeFlag(kGuideShownKey);
        });
    }
    UserBehaviorAnalyze::beginSession();
    gameState().getUserBehaviorAnalyze()->sendLevelUpInfo(
        UserBehaviorAnalyze::kOpen, m_result.coins, LevelUpDataManager::reward(m_result.fixedKind).name,
        LevelUpDataManager::reward(m_result.randomKind).name);
}

void LevelUpBonusLayer::onPress(engine::Node* button) {
    removeChildByTag(kGuideTag);
    unschedule(kGuideTimer);
    switch (static_cast<Button>(button->tag())) {
    case Button::Double:
        askForVideo();
        break;
    case Button::Collect:
        collect();
        break;
    case Button::Play:
        startPlay();
        break;
    }
    playClickSound();
}

void LevelUpBonusLayer::startPlay() {
    SwallowTouchLayer::raise(this);
    const int stop = LevelUpBonusNode::positionOf(m_result.randomKind);
    // Whole laps end at position 0, and the stop is added to them: kind 6 stands at position 3,
    // which makes 3 * 18 + 3 = 57 steps. A stop at 0 gets a fourth lap instead, 72 steps.
    m_targetSteps = kLaps * kPositions + (stop == 0 ? kPositions : stop);
    playTimeline("show");

    const bool offersVideo = !hasEverBought() && NewRewardVideoControl::canOffer();
    showIf(m_doubleMenu, offersVideo);
    showIf(m_collectMenu, !offersVideo);
    // The chosen menu shows during the run, but its items stay disabled until the prize has
    // landed.
    enableOffer(false);
    showIf(m_playMenu, false);
    schedule(&LevelUpBonusLayer::runLight);
}

void LevelUpBonusLayer::runLight(float dt) {
    m_sinceStep += dt;
    // Time beyond the wait is dropped, so a frame makes at most one step: at 60 frames a second, a
    // wait of 0.02 s takes two frames.
    if (m_sinceStep >= stepInterval(m_steps, m_targetSteps - m_steps)) {
        m_sinceStep = 0;
        circleRun();
    }
}

void LevelUpBonusLayer::circleRun() {
    constexpr float kPauseBeforeFlight = 0.5f;
    playEffect(kStepSound);
    // lightTile finds its tile through m_steps, so the old tile must go dark before the count
    // moves on, or it would stay lit.
    lightTile(false);
    ++m_steps;
    lightTile(true);
    if (m_steps == m_targetSteps) {
        SwallowTouchLayer::lift(this);
        playTimeline("idle");
        unschedule(&LevelUpBonusLayer::runLight);
        playEffect(kStepSound);
        scheduleOnce(&LevelUpBonusLayer::rewardAnimation, kPauseBeforeFlight);
    }
}

void LevelUpBonusLayer::lightTile(bool lit) {
    if (LevelUpBonusNode* tile = m_tiles[m_steps % kPositions]) {
        lit ? tile->selected() : tile->normal();
    }
}

void LevelUpBonusLayer::rewardAnimation() {
    constexpr float kPointsPerSecond = 800;
    const int position = LevelUpBonusNode::positionOf(m_result.randomKind);
    // With no reward to grant, no tile pretends to be one.
    auto* tile = position < 0 ? nullptr : LevelUpBonusNode::create(position, m_result.randomKind, true);
    // Without a flight nothing calls resetMenuEnable, so the offer is enabled here; otherwise the
    // player could not collect and close the popup.
    if (!tile) {
        enableOffer(true);
        return;
    }
    addChild(tile);
    tile->setPosition(placeOf(m_tiles[position], *this));

    const engine::Vec2 target = placeOf(m_prizePlace, *this);
    // The speed is the same from any tile: a way of 400 points takes 0.5 s.
    const float seconds = std::hypot(target.x - tile->x(), target.y - tile->y()) / kPointsPerSecond;
    tile->run(act::sequence(
        act::spawn(act::moveTo(seconds, target), act::eased(Ease::BackOut, act::scaleTo(seconds, 1.5f))),
        act::delay(0.5f), act::eased(Ease::BackOut, act::scaleTo(0.3f, 0.85f)),
        act::call(this, &LevelUpBonusLayer::resetMenuEnable)));
    playEffect("Orchard_level_up_reward_move_sound.mp3");
}

void LevelUpBonusLayer::resetMenuEnable(engine::Node* tile) {
    if (m_prizePlace) {
        m_prizePlace->addChild(tile);
        // The position now counts from the prize's place, no longer from the popup.
        tile->setPosition(0, 0);
    }
    playEffect("Orchard_level_up_reward_down_sound.mp3");
    enableOffer(true);
}

// Collect stands in both menus, and both are set whichever one shows. That lets doubleRewardCoin
// swap the menus without enabling anything.
void LevelUpBonusLayer::enableOffer(bool enabled) {
    setItemEnabled(m_doubleMenu, Button::Double, enabled);
    setItemEnabled(m_doubleMenu, Button::Collect, enabled);
    setItemEnabled(m_collectMenu, Button::Collect, enabled);
}

void LevelUpBonusLayer::askForVideo() {
    constexpr float kMenuPause = 4;
    gameState().ads.videoForLevelUpBonus = NewRewardVideoControl::SharedNewVideoControl()->showRewardVideo();
    // Double stays off from here on, while the menu as a whole rests for 4 s only: Collect then
    // works again even if no result of the video has arrived.
    setItemEnabled(m_doubleMenu, Button::Double, false);
    setEnabled(m_doubleMenu, false);
    after(kMenuPause, [this] { setEnabled(m_doubleMenu, true); });
    report("Double");
    gameState().setCurrRewardVideoScene(REWARD_VIDEO_CALLBACK_SCENE::DoubleUp);
    host::sendFirebaseEventName("doubleup_ads_click_times");
}

void LevelUpBonusLayer::doubleRewardCoin(bool completed) {
    constexpr int kFrames = 50;
    constexpr float kSparksDelay = 0.2f;
    m_isDoubled = completed;
    showIf(m_doubleMenu, false);
    showIf(m_collectMenu, true);
    if (!completed) {
        return;
    }
    // Stored before the count-up begins, so the doubling still counts if the game ends before the
    // player collects.
    LevelUpDataManager::oweDoubled();
    if (!m_coinLabel) {
        return;
    }
    m_coinLabel->setScale(1.2f);
    after(kSparksDelay,
          [this] { addBurst(m_coinLabel->parent(), "Orchard_AddCoinParticle", m_coinLabel->position()); });
    // A prize of 3,500,000 counts up by 70,000 at a time and reaches 7,000,000 in 50 steps. Only
    // the label changes here; addReward works out the payment itself.
    m_countUp.start({.from = m_result.coins,
                     .to = LevelUpDataManager::doubled(m_result.coins),
                     .step = m_result.coins / kFrames,
                     .show = [this](std::int64_t shown) { showAmount(m_coinLabel, shown); },
                     .done = [this] { m_coinLabel->setScale(1); }});
}

void LevelUpBonusLayer::collect() {
    // A second press during the closing timeline could otherwise lead to a second payment.
    enableOffer(false);
    playRewardSound();
    playTimeline("back");
    onTimelineEnd(this, &LevelUpBonusLayer::addReward);
    report(UserBehaviorAnalyze::kClose);
}

void LevelUpBonusLayer::addReward() {
    constexpr float kBoostEffectDelay = 0.7f;
    const LevelUpReward& reward = LevelUpDataManager::reward(m_result.randomKind);
    // Read before the grant, which may itself start the double experience.
    const bool wasBoosted = DataCenter::getDoubleExpTime() > 0;
    {
        // The coins and the extra prize are stored together, and the level-up owes them no more.
        const RewardMarks::Paying paying(LevelUpDataManager::settled());
        // Only the level's coins double, not coins won on the ring: 3,500,000 doubled and a reward
        // of 1,000,000 pay 8,000,000. payOwed reckons the same way.
        Privileges::grant(PrizeKind::Coins,
                          m_isDoubled ? LevelUpDataManager::doubled(m_result.coins) : m_result.coins);
        Privileges::grant(reward.kind, reward.value);
    }

    // Opened on the parent, because this popup removes itself below.
    if (reward.kind == PrizeKind::VipPoints && gameState().vipLevelUpFlag) {
        VipLevelUpTip::open(parent());
    }
    // The reference is weak: with the screen gone, the prize is still granted and only its display
    // is skipped.
    if (GameMainLayer* screen = m_screen) {
        if (reward.kind == PrizeKind::DoubleExperience) {
            if (wasBoosted) {
                // Timed on the screen, since this popup is removed before the delay has passed.
                screen->scheduleOnce(&GameMainLayer::addDoubleExpEffect, kBoostEffectDelay);
            }
            screen->updateDoubleExpUI();
        }
        announceInMachine();
        screen->showNewAllEffect();
    }
    remove();
}
