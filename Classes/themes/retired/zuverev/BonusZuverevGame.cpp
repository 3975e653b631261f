/*
 * Runs a pick game in which each turned reward adds its value to a sum that multiplies the line
 * bet. Entering the scene sets the bet and the picks, lets the base class lay out the shuffled
 * rewards, and opens them to touches once the opening has played. A tap goes from the reward to
 * its game, which animates and hands the value to the base class. When the rest of the board is
 * revealed, the rewards close and the common result is scheduled.
 */
#include "themes/retired/zuverev/BonusZuverevGame.h"

#include "bonus/BonusScene.h"
#include "dialogs/NodeSetters.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/scene/Label.h"
#include "engine/scene/Particles.h"
#include "engine/scene/Scene.h"
#include "machine/MachineServices.h"
#include "machine/freespins/results/ResultSteps.h"
#include "reels/SymbolSpriteUnit.h"
#include "util/Draw.h"

#include <algorithm>
#include <numeric>

using namespace machine;

namespace {

constexpr float kSkyAfter = 0.5f;

} // namespace

// ---- A reward.

ZuverevReward* ZuverevReward::create(BonusZuverevGame* owner, int value) {
    // The look takes a draw of its own for each reward, ahead of the draws that shuffle the board.
    // Adding or dropping one here would change which reward lands where.
    const char* layout = Draw::raw() % 2 == 0 ? "Zuverev_Reward2" : "Zuverev_Reward";
    auto* reward = engine::loadLayoutAs<ZuverevReward>("bonus_zuverev_reward", layout);
    if (reward) {
        reward->m_value = value;
        reward->m_owner = owner;
    }
    return reward;
}

void ZuverevReward::bind(engine::LayoutBinder& layout) {
    PickItem::bind(layout);
    layout.member("zuverev_label_1", m_label1);
    layout.member("zuverev_label_2", m_label2);
}

void ZuverevReward::onEnter() {
    PickItem::onEnter();
    // The value is set once the layout has loaded, so the labels are filled on entering and not in
    // bind.
    setLabel(m_label1, std::to_string(m_value));
    setLabel(m_label2, std::to_string(m_value));
}

void ZuverevReward::onPicked() {
    sound().playEffectMusic("sound_kingkong_bonus_game_touch.mp3");
    // Despite its spelling, true means that the reward can be touched. It is closed before the
    // game hears of the pick, so that it cannot be picked twice and showOtherSymbol leaves it
    // alone.
    setCantouch(false);
    m_picked = true;
    showScoreAni();
    // The owner is held weakly: if the game has gone, the reward still turns over but counts for
    // nothing.
    if (BonusZuverevGame* game = m_owner.get()) {
        game->showXingAni();
        game->touchRewardSymble(m_value);
    }
}

void ZuverevReward::showScoreAni() {
    runAnimationByName("actionframe");
}

// ---- The game.

engine::Scene* BonusZuverevGame::scene() {
    return bonusscene::load<BonusZuverevGame>("bonus_game_zuverev", "BonusGameZuverev");
}

void BonusZuverevGame::bind(engine::LayoutBinder& layout) {
    BonusGame::bind(layout);
    layout.member("xingxing", m_starMarker);
    layout.member("bonus_zuverev_bet", m_betLabel);
    layout.member("bonus_zuverev_multy", m_totalLabel);
    layout.member("bonus_zuverev_win", m_winLabel);
    layout.member("zuverev_step", m_stepLabel);
    layout.member("zuverev_particle", m_zuverevParticle);
}

void BonusZuverevGame::onEnter() {
    // Both numbers must be in place before the base class enters, since that call already shows
    // them on the labels.
    m_betPerLine = ResultSteps::lineBet();
    m_picksLeft = kPicks;
    sound().playBackgroudMusic("music_kingkong_bonus_bg.mp3");
    // Observes "bonusover", which pops the scene, fits the board to the window, lays the rewards out and
    // shows the numbers.
    BonusGame::onEnter();
    if (m_zuverevParticle) {
        m_zuverevParticle->add<engine::Particles>("Zuverev_Rian.plist");
    }
    showXingAniDown();
}

void BonusZuverevGame::onExit() {
    unschedule(&BonusZuverevGame::showRewardAni);
    // The particles are added on each entry, so they are removed on leaving; otherwise a second
    // entry would stack another set on the first.
    if (m_zuverevParticle) {
        m_zuverevParticle->removeAllChildren();
    }
    BonusGame::onExit();
}

void BonusZuverevGame::createRewardSymbol() {
    // "touch_node" holds a place for each reward. A board with fewer, or a reward that nothing can touch,
    // could never be played to its end: it is given back before the deal.
    const std::vector<engine::Node*> places =
        m_touchNode ? m_touchNode->childrenOf() : std::vector<engine::Node*>{};
    // Returning here leaves m_dealt false, which makes boardServes answer false.
    if (std::ssize(places) < kRewards) {
        engine::log::fault("the reward pick has places for {} of its {} rewards", places.size(), kRewards);
        return;
    }
    std::vector<ZuverevReward*> rewards;
    for (int value = 1; value <= kRewards; ++value) {
        if (ZuverevReward* reward = ZuverevReward::create(this, value)) {
            rewards.push_back(reward);
        }
    }
    // The count is held against kRewards and not against the list's size, so a reward whose layout
    // failed to load also refuses the deal: 14 loaded rewards can give 14 at most, which is below
    // 15.
    if (const auto touchable = std::ranges::count_if(
            rewards, [](const ZuverevReward* reward) { return reward->hasTouchArea(); });
        touchable < kRewards) {
        engine::log::fault("the reward pick has {} of its {} rewards that a touch can pick", touchable,
                           kRewards);
        return;
    }
    // The rewards were made in the order 1 to 15, and this shuffle is what hides their places.
    // Each index swaps with one from 0 up to itself: at 3 the draw gives 0, 1, 2 or 3, and staying
    // put is allowed, which keeps all orders equally likely.
    for (std::size_t i = 1; i < rewards.size(); ++i) {
        std::swap(rewards[i],
                  rewards[static_cast<std::size_t>(Draw::below(static_cast<std::int64_t>(i) + 1))]);
    }
    for (std::size_t index = 0; index < rewards.size(); ++index) {
        ZuverevReward* reward = rewards[index];
        reward->setPosition(places[index]->position());
        // The rewards stay closed until setRewardsCanTouch runs, kOpeningSeconds after the star is
        // set up.
        reward->setCantouch(false);
        // The position was read in the space of the place's parent, so the reward has to join that
        // same parent.
        places[index]->parent()->addChild(reward);
        m_rewards.push_back(reward);
    }
    m_dealt = true;
    schedule(&BonusZuverevGame::showRewardAni, kHintEvery);
}

bool BonusZuverevGame::boardServes() const {
    return m_dealt && BonusGame::boardServes();
}

// The hints are decoration, drawn from its stream: how long the player takes to pick moves no later draw.
void BonusZuverevGame::showRewardAni() {
    engine::Random& decoration = engine::Random::decoration();
    // Up to eight draws are made each time, with repeats possible. One that lands on a closed
    // reward is spent without a hint. The test for an empty list also guards the remainder below
    // against a division by zero.
    for (int hint = 0; hint < kHintsEachTime && !m_rewards.empty(); ++hint) {
        ZuverevReward* reward = m_rewards[static_cast<std::size_t>(Draw::raw(decoration) % m_rewards.size())];
        if (reward->getCantouch()) {
            reward->runAnimationByName("zhengding");
        }
    }
}

void BonusZuverevGame::showXingAniDown() {
    if (m_starMarker && m_starMarker->parent()) {
        SymbolSpriteUnit* star = SymbolSpriteUnit::create(SymbolInfoTag::named("Zuverev_Reward1.ccbi"));
        star->setPosition(m_starMarker->position());
        m_starMarker->parent()->addChild(star);
        star->runAnimation(ANIM_ACTION_3);
        m_star = star;
    }
    // The sky and the landing sound start at half a second, and the rewards open at one second.
    scheduleOnce(&BonusZuverevGame::setRewardsCanTouch, kOpeningSeconds);
    scheduleOnce(&BonusZuverevGame::showWaitAi, kSkyAfter);
    scheduleOnce(&BonusZuverevGame::playXingDownSound, kSkyAfter);
}

void BonusZuverevGame::setRewardsCanTouch() {
    for (ZuverevReward* reward : m_rewards) {
        reward->setCantouch(true);
    }
}

void BonusZuverevGame::showWaitAi() {
    playTimeline("yuzhou");
}

void BonusZuverevGame::playXingDownSound() {
    sound().playEffectMusic("sound_kingkong_bonus_game_down.mp3");
}

void BonusZuverevGame::showXingAni() {
    playTimeline("yuzhou");
    if (SymbolSpriteUnit* star = m_star.get()) {
        star->runAnimation(ANIM_ACTION_2);
    }
}

// The four labels are rewritten together. With a line bet of 20 and rewards 3, 7 and 15 turned,
// they show 20, a total of 25, a win of 500 and 0 picks left.
void BonusZuverevGame::updateLabelScore() {
    for (const auto& [label, amount] : {std::pair{m_betLabel.get(), m_betPerLine},
                                        {m_totalLabel.get(), m_multiplierTotal},
                                        {m_winLabel.get(), m_win},
                                        {m_stepLabel.get(), std::int64_t{m_picksLeft}}}) {
        ResultSteps::showAmount(label, amount);
    }
}

void BonusZuverevGame::showOtherSymbol() {
    for (ZuverevReward* reward : m_rewards) {
        // Turned rewards are already closed, so this picks out the untouched ones: with three
        // turned, the other twelve are revealed by a different animation.
        if (reward->getCantouch()) {
            reward->setCantouch(false);
            reward->runAnimationByName("actionframe2");
        }
    }
    removeSwallowLayer();
    // The result pays the win, once: it joins the last win and becomes the bonus game's.
    scheduleOnce(&BonusZuverevGame::showGameOver, 2);
}
