/*
 * Runs a bonus scene in which the player opens coffins, each pick either moving one step along a
 * multiplier table or costing a life. The results are drawn as a list on entry and dealt in the
 * order of the picks, so which coffin is tapped does not matter. itemPicked() gives the coffin its
 * result and touchRewardSymble() acts on that value, moving labels, bar and hearts. At the last
 * step or the last life the remaining coffins are shown, the win is booked and the result panel
 * opens; its closing message pops the scene.
 */
#include "themes/zurozarore/ZurozarOreBonusGame.h"

#include "bonus/BonusScene.h"
#include "engine/actions/Actions.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/scene/Director.h"
#include "engine/scene/Label.h"
#include "engine/scene/Progress.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/StencilClip.h"
#include "machine/MachineServices.h"
#include "machine/freespins/BonusGameOver.h"
#include "machine/freespins/FeatureMessages.h"
#include "machine/freespins/results/ResultSteps.h"
#include "reels/SymbolSpriteUnit.h"
#include "state/DataCenter.h"
#include "themes/zurozarore/ZurozarOreBonusRules.h"
#include "util/BaseUtil.h"
#include "util/SoundEffectControl.h"

#include <algorithm>

#include <fmt/format.h>

namespace act = engine::act;
using namespace machine;
using namespace ZurozarOreBonusRules;

namespace {

constexpr float kDesSoundAfter = 0.5f;
constexpr float kFlowerSoundAfter = 1.5f;
// The bar and its marker both use this delay and duration, which keeps them moving together.
constexpr float kBarAfter = 0.1f;
constexpr float kBarSeconds = 0.5f;
constexpr float kFullBar = 100;

} // namespace

// ---- An item.

ZurozarOreBonusReward* ZurozarOreBonusReward::createReward(engine::Node* owner, std::string_view layoutFile) {
    return loadFor<ZurozarOreBonusReward>(owner, layoutFile);
}

void ZurozarOreBonusReward::bind(engine::LayoutBinder& layout) {
    ShieldedPickItem::bind(layout);
    layout.member("label_score", m_scoreLabel);
    layout.member("label_score_hui", m_greyScoreLabel);
}

std::string_view ZurozarOreBonusReward::revealTimeline() const {
    // The value must be set before this is asked; itemPicked() does so for a tapped coffin.
    return value() == kStep ? "actionframe" : "actionframe4";
}

void ZurozarOreBonusReward::onTapped() {
    sound().playEffectMusic("sound_vampire_bonusgame_touch.mp3");
}

// ---- The progress bar.

ZurozarOreProgressNode* ZurozarOreProgressNode::createZurozarOreProgressNode(engine::Node* /*owner*/) {
    // The bar binds its own members; its owner only places it.
    return engine::loadLayoutAs<ZurozarOreProgressNode>("ZurozarOreBonusLoad", "ZurozarOreBonusLoad");
}

void ZurozarOreProgressNode::bind(engine::LayoutBinder& layout) {
    layout.member("progressSp", m_progressSp);
}

void ZurozarOreProgressNode::onNodeLoaded() {
    // Without the sprite or its parent no bar is built: percent() then answers 0 and later updates
    // just count.
    if (!m_progressSp || !m_progressSp->parent()) {
        return;
    }
    engine::Node* parent = m_progressSp->parent();
    // The layout's sprite serves as the picture for two progress bars, one visible and one that
    // cuts out the glow.
    m_progressTimer = engine::create<engine::Progress>(m_progressSp.get(), engine::Progress::Fill::Right);
    m_progressTimer->setPercent(kFullBar);
    m_progressTimer->setPosition(m_progressSp->position());
    parent->addChild(m_progressTimer, -1);
    // The glow shows through the bar's shape only.
    auto* stencil = engine::create<engine::Progress>(m_progressSp.get(), engine::Progress::Fill::Right);
    // This second bar must always have the visible one's percent, or the glow would spill past the
    // fill.
    stencil->setPercent(kFullBar);
    auto* clip = engine::create<engine::StencilClip>(stencil);
    clip->setPosition(m_progressSp->position());
    parent->addChild(clip, m_progressSp->zOrder());
    m_clipNode = clip;
    if (SymbolSpriteUnit* glow = SymbolSpriteUnit::createWithName("ZurozarOreBonusLoadLizi")) {
        clip->addChild(glow);
    }
    // The sprite is hidden and not removed, since its width is still needed to place the marker.
    m_progressSp->setVisible(false);
    m_markerUnit = SymbolSpriteUnit::createWithName("Socre_ZurozarOre_10.ccbi");
    // The marker becomes a child of the bar, so x runs from 0 at empty to the sprite's width at
    // full.
    m_markerUnit->setPosition({m_progressSp->width(), m_progressSp->height() / 2});
    m_markerUnit->runAnimationByName("actionframe");
    m_progressTimer->addChild(m_markerUnit);
}

float ZurozarOreProgressNode::percent() const {
    return m_progressTimer ? m_progressTimer->percent() : 0;
}

// Moves the bar down by one step of ten percent. With m_progressCount at 7 it runs from 70 to 60
// and the count becomes 6. The count falls even when there is no bar to move.
void ZurozarOreProgressNode::updataZurozarOreProgress() {
    const int from = m_progressCount;
    --m_progressCount;
    if (!m_progressTimer || !m_markerUnit) {
        return;
    }
    const float start = static_cast<float>(from) * 10;
    const float end = static_cast<float>(from - 1) * 10;
    engine::Progress* bar = m_progressTimer.get();
    // The reference cast would throw on another node type, but m_clipNode is set to a StencilClip
    // alone. The pointer cast gives null if the stencil is no progress bar, and the glow's edge
    // then stays put.
    auto* stencil =
        m_clipNode
            ? dynamic_cast<engine::Progress*>(dynamic_cast<engine::StencilClip&>(*m_clipNode).stencil())
            : nullptr;
    bar->run(act::after(kBarAfter, act::tween(kBarSeconds, [bar, stencil, start, end](float done) {
                            // Linear in done: from 70 to 60, half way gives 65.
                            const float percent = start + (end - start) * done;
                            bar->setPercent(percent);
                            if (stencil) {
                                stencil->setPercent(percent);
                            }
                        })));
    const engine::Vec2 at = m_markerUnit->position();
    // The marker goes to the same share of the width: at 60 percent of a bar 300 wide, x is 180.
    // Its height is kept.
    m_markerUnit->run(
        act::after(kBarAfter, act::moveTo(kBarSeconds, {m_progressSp->width() * end / kFullBar, at.y})));
}

// ---- The game.

engine::Scene* ZurozarOreBonusGame::scene() {
    return bonusscene::load<ZurozarOreBonusGame>("ZurozarOre_bonus_game", "ZurozarOreBonusGame");
}

void ZurozarOreBonusGame::bind(engine::LayoutBinder& layout) {
    layout.member("touch_node", m_touchNode);
    layout.members("scale_node{}", m_scaleNodes, 1);
    layout.member("bonus_bet", m_betLabel);
    layout.member("bonus_multy", m_multiplierLabel);
    layout.member("bonus_win", m_winLabel);
    layout.member("ZurozarOre_ren", m_renPos);
    layout.member("ZurozarOre_xin", m_heartPos);
    layout.member("jindutiao", m_barPos);
}

// Entering can happen more than once, so music and observer are set up each time, while the board
// is built on the first entry alone.
void ZurozarOreBonusGame::onEnter() {
    sound().stopBackgroudMusic();
    sound().playBackgroudMusic("sound_zurozarore_bonusgame_bg.mp3");
    // Paired with the unobserve in onExit().
    observe(FeatureMessage::kBonusOver, &ZurozarOreBonusGame::popZurozarOreBonusGame);
    // exchange() sets the flag and returns its old value, so the first entry passes and later ones
    // stop here.
    if (std::exchange(m_opened, true)) {
        return;
    }
    const float scale = BaseUtil::widthScale();
    // The coffins come first because both checks below count them.
    createRewardSymbol();
    if (std::ssize(m_vecReward) < kItems) {
        // The game can last nine picks and shows all twelve coffins at its end: a layout with fewer places
        // could run out of coffins before the third lost life, and is given back with nothing owed.
        engine::log::fault("the coffin pick has places for {} of its {} coffins", m_vecReward.size(), kItems);
        gameState().bonus.bonusGameWin = 0;
        // The pop is put off by a zero delay, as the scene is still being entered at this point.
        scheduleOnce(&ZurozarOreBonusGame::popZurozarOreBonusGame, 0);
        return;
    }
    if (const auto touchable = std::ranges::count_if(
            m_vecReward, [](const auto& coffin) { return coffin && coffin->hasTouchArea(); });
        touchable < kItems) {
        // A coffin without a picture to take its touches could never be picked, nor the lives run out.
        engine::log::fault("the coffin pick has {} of its {} coffins that a touch can pick", touchable,
                           kItems);
        gameState().bonus.bonusGameWin = 0;
        scheduleOnce(&ZurozarOreBonusGame::popZurozarOreBonusGame, 0);
        return;
    }
    // The picks are drawn once the board is known to serve.
    m_vecPickResult = pickResults(engine::Random::get());
    m_bonusBet = gameState().getTotalBetNum();
    m_bonusMulty = 0;
    m_bonusWin = 0;
    // Replaces the zeros above with the starting step's multiplier and records that amount as owed
    // before the first pick. It needs the bet to be set already.
    updateLabelScore();

    m_desUnit = SymbolSpriteUnit::createWithName("ZurozarOreBonusGameDes");
    m_desUnit->setScale(scale);
    m_desUnit->setPosition(engine::screenCenter());
    addChild(m_desUnit, 1);
    m_desUnit->runAnimationByName("actionframe");
    scheduleOnce(&ZurozarOreBonusGame::playDesShowSound, kDesSoundAfter);

    if (m_renPos && m_renPos->parent()) {
        m_renUnit = SymbolSpriteUnit::createWithName("ZurozarOreBonusRen");
        m_renUnit->setPosition(m_renPos->position());
        // The layout node merely marks the place. The unit is added beside it under the same
        // parent, so its position can be copied unchanged.
        m_renPos->parent()->addChild(m_renUnit);
        m_renUnit->runAnimationByName("actionframe2");
    }
    // The list is a copy, which matters because the loop adds units to the very parent whose
    // children it names.
    const std::vector<engine::Node*> hearts =
        m_heartPos ? m_heartPos->childrenOf() : std::vector<engine::Node*>{};
    for (int heart = 0; heart < kLives && heart < std::ssize(hearts); ++heart) {
        engine::Node* place = hearts[static_cast<std::size_t>(heart)];
        SymbolSpriteUnit* unit = SymbolSpriteUnit::createWithName("ZurozarOreBonusHeart");
        unit->setPosition(place->position());
        place->parent()->addChild(unit);
        // The order of the hearts counts: touchRewardSymble() finds the one to put out by the
        // number of lives left.
        m_vecHeart.emplace_back(unit);
    }
    if (m_barPos && m_barPos->parent()) {
        m_progressNode = ZurozarOreProgressNode::createZurozarOreProgressNode(this);
        if (m_progressNode) {
            m_progressNode->setPosition(m_barPos->position());
            m_progressNode->setScale(scale);
            m_barPos->parent()->addChild(m_progressNode);
        }
    }
    for (engine::Node* node : m_scaleNodes) {
        if (node) {
            node->setScale(scale);
        }
    }
    // Touches start after a delay, so the description cannot be dismissed the moment it appears.
    scheduleOnce(&ZurozarOreBonusGame::addDelegateVampire, kTouchesAfter);
}

void ZurozarOreBonusGame::onExit() {
    setTouchEnabled(false);
    unobserve(FeatureMessage::kBonusOver);
}

void ZurozarOreBonusGame::addDelegateVampire() {
    enableTouches(kTouchPriority, true);
}

bool ZurozarOreBonusGame::onTouchBegan(const engine::Touch& /*touch*/) {
    // The first touch puts the description away; the items take touches a second later.
    setTouchEnabled(false);
    m_descriptionDismissed = true;
    if (m_desUnit) {
        m_desUnit->runAnimationByName("actionframe2");
    }
    playDesDisSound();
    scheduleOnce(&ZurozarOreBonusGame::setAllSymbolCanTouch, kItemsAfterDescription);
    return true;
}

// Recomputes the win from the current step, so it must be called after each change of m_stepIdx. A
// bet of 100 at a multiplier of 5 shows and owes 500.
void ZurozarOreBonusGame::updateLabelScore() {
    m_bonusMulty = kMultipliers[static_cast<std::size_t>(m_stepIdx)];
    m_bonusWin = m_bonusBet * m_bonusMulty;
    ResultSteps::showAmount(m_betLabel, m_bonusBet);
    ResultSteps::showAmount(m_multiplierLabel, m_bonusMulty);
    ResultSteps::showAmount(m_winLabel, m_bonusWin);
    // What the board shows is owed to the next launch, should the game end before its result pays it.
    ResultSteps::oweFeatureWin(m_bonusWin);
}

void ZurozarOreBonusGame::createRewardSymbol() {
    // As with the hearts, this copy keeps coffins added to the same parent from being taken for
    // places.
    const std::vector<engine::Node*> places =
        m_touchNode ? m_touchNode->childrenOf() : std::vector<engine::Node*>{};
    for (int index = 0; index < kItems && index < std::ssize(places); ++index) {
        engine::Node* place = places[static_cast<std::size_t>(index)];
        // A coffin that fails to load is skipped, so m_vecReward can end up shorter than the list
        // of places; onEnter() tests for that.
        if (ZurozarOreBonusReward* item =
                ZurozarOreBonusReward::createReward(this, "ZurozarOreBonusReward")) {
            item->setPosition(place->position());
            place->parent()->addChild(item);
            m_vecReward.emplace_back(item);
        }
    }
}

void ZurozarOreBonusGame::setAllSymbolCanTouch() {
    for (ZurozarOreBonusReward* item : m_vecReward) {
        item->setCantouch(true);
    }
}

// Takes the next result off the front, for picks and for the final reveal alike. The coffins left
// at the end therefore show the results that were not dealt. Once the list is empty the answer is
// a step.
int ZurozarOreBonusGame::getRewardSymbolScore() {
    if (m_vecPickResult.empty()) {
        return kStep;
    }
    const int result = m_vecPickResult.front();
    m_vecPickResult.erase(m_vecPickResult.begin());
    return result;
}

void ZurozarOreBonusGame::itemPicked(ShieldedPickItem& item) {
    item.setValue(getRewardSymbolScore());
}

void ZurozarOreBonusGame::touchRewardSymble(int value) {
    // The shield goes up before anything else, so no other coffin can be picked while this one
    // plays out.
    addSwallowLayer();
    bool ends = false;
    if (value == kLifeLost) {
        playReducelifeSound();
        scheduleOnce(&ZurozarOreBonusGame::playFlowerShowSound, kFlowerSoundAfter);
        // Counted down before use, because the new number is also the index of the heart to put
        // out. From 3 lives the first loss gives 2, the last of three hearts, and the game ends at
        // 0.
        --m_lifeNum;
        if (m_lifeNum >= 0 && m_lifeNum < std::ssize(m_vecHeart)) {
            m_vecHeart[static_cast<std::size_t>(m_lifeNum)]->runAnimationByName("actionframe2");
        }
        ends = m_lifeNum <= 0;
        if (m_renUnit) {
            m_renUnit->runAnimationByName("actionframe3");
        }
    } else {
        // A good pick moves the index down towards kLastStep. It has to change before the labels
        // are refreshed, as they read the multiplier through it.
        --m_stepIdx;
        updateLabelScore();
        if (m_progressNode) {
            m_progressNode->updataZurozarOreProgress();
        }
        ends = m_stepIdx <= kLastStep;
    }
    if (ends) {
        // The shield stays up until the rest are shown: no tap picks after the game has ended.
        scheduleOnce(&ZurozarOreBonusGame::showOtherSymbol, kRevealAfter);
    } else {
        // The game goes on, so the shield comes down by itself after a pause.
        scheduleOnce(&ZurozarOreBonusGame::removeSwallowLayer, kShieldAfterPick);
    }
}

void ZurozarOreBonusGame::showOtherSymbol() {
    // The coffins are marked as touched within this same call, so lifting the shield first opens
    // no gap for a tap.
    removeSwallowLayer();
    for (ZurozarOreBonusReward* item : m_vecReward) {
        // Coffins the player opened keep their own result. The others take the leftover ones and
        // play timelines different from those of a pick.
        if (!item->getHavetouch()) {
            item->setHavetouch(true);
            item->setValue(getRewardSymbolScore());
            item->runAnimationByName(item->value() == kStep ? "actionframe5" : "actionframe6");
        }
    }
    scheduleOnce(&ZurozarOreBonusGame::showGameOver, kResultAfter);
}

void ZurozarOreBonusGame::showGameOver() {
    // Booked before the panel is made, so the win is already in the game state when the panel
    // opens.
    addLastWinScore();
    addChild(BonusGameOver::create(this), BonusGameOver::kZOrder);
}

void ZurozarOreBonusGame::addLastWinScore() {
    // Adds the win to the running last win and also stores it by itself as the bonus game's win.
    gameState().addLastWin(m_bonusWin);
    gameState().bonus.bonusGameWin = m_bonusWin;
}

// Reached through the closing message, or directly from onEnter() when the board cannot serve.
void ZurozarOreBonusGame::popZurozarOreBonusGame() {
    engine::director().popScene();
}

void ZurozarOreBonusGame::playDesShowSound() {
    sound().playEffectMusic("sound_vampire_bonusgame_des_show.mp3");
}

void ZurozarOreBonusGame::playDesDisSound() {
    sound().playEffectMusic("sound_vampire_bonusgame_des_dis.mp3");
}

void ZurozarOreBonusGame::playFlowerShowSound() {
    sound().playEffectMusic("sound_vampire_bonusgame_flower_show.mp3");
}

void ZurozarOreBonusGame::playReducelifeSound() {
    sound().playEffectMusic("sound_vampire_bonusgame_reduce.mp3");
    sound().playEffectMusic("sound_vampire_bonusgame_flower_dis.mp3");
}
