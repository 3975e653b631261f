/*
 * Runs the lantern pick from the deal to the return to the machine. `onEnter` deals and shields
 * the board; each revealed lantern arrives through `itemRevealed` and sends off a spark, whose
 * landing calls `updateTouchNum` to lower the shield and look for a finished kind. The first
 * finished kind sets `m_multiplier`, after which timed steps run without input: `gameOver`, which
 * has the win paid, then `showJieSuan`. The player leaves through `onPressOK`, directly or after
 * the wheel, and `m_closing` keeps the scene from being popped twice.
 */
#include "themes/vezuriz/BonusVezurizGame.h"

#include "bonus/BonusScene.h"
#include "dialogs/NodeSetters.h"
#include "engine/actions/Actions.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/scene/Director.h"
#include "engine/scene/Label.h"
#include "engine/scene/Particles.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Menu.h"
#include "machine/MachineServices.h"
#include "machine/freespins/FeatureMessages.h"
#include "machine/freespins/results/ResultSteps.h"
#include "machine/wins/BigWinEnhance.h"
#include "rewards/Privileges.h"
#include "tables/CsvUtil.h"
#include "themes/common/FeatureCredit.h"
#include "themes/vezuriz/VezurizReward.h"
#include "themes/vezuriz/VezurizSymbol.h"
#include "util/BaseUtil.h"
#include "util/Draw.h"
#include "util/SoundEffectControl.h"

#include <algorithm>

using namespace machine;
namespace act = engine::act;
namespace rules = VezurizBonusRules;

namespace {

constexpr float kSparkScale = 0.5f;
constexpr float kStarsScale = 0.8f;
constexpr float kPulseSeconds = 0.2f;
constexpr float kPulseScale = 1.2f;
/// Over the pictures of the game and its result.
constexpr int kWheelZ = 1010;

} // namespace

engine::Scene* BonusVezurizGame::scene() {
    return bonusscene::load<BonusVezurizGame>("VezurizBonusLayer", "BonusGameVezuriz");
}

void BonusVezurizGame::bind(engine::LayoutBinder& layout) {
    layout.member("menu_btn", m_menu);
    layout.member("choiceSymbolNode", m_choiceSymbolNode);
    layout.member("scale_node", m_scaleNode);
    layout.member("scale_node_di", m_scaleNodeDi);
    layout.member("scale_node_x", m_scaleNodeX);
    layout.member("menlian", m_curtain);
    layout.member("Vezuriz_xing", m_stars);
    layout.member("spr_multi", m_wheelBadge);
    layout.member("lab_wheelnum", m_wheelCount);
    layout.members("Vezuriz_lable_{}", m_kindLabels);
    layout.members("Vezuriz_bottom_{}", m_kindBottoms);
    layout.member("Vezuriz_bet", m_betLabel);
    layout.member("Vezuriz_mul", m_multiplierLabel);
    layout.member("Vezuriz_win", m_winLabel);
    layout.members("Vezuriz_jiesuan_{}", m_resultPictures);
    layout.callback("button", this, &BonusVezurizGame::onPressOK);
    layout.callback("increase", this, &BonusVezurizGame::showReleaseLayer);
}

void BonusVezurizGame::onNodeLoaded() {
    for (int kind = 0; kind < rules::kKinds; ++kind) {
        setLabel(m_kindLabels[static_cast<std::size_t>(kind)], fmt::format("X{}", rules::multiplierOf(kind)));
    }
    const int wheels = Privileges::multiplierWheels();
    ResultSteps::showAmount(m_wheelCount, wheels);
    if (wheels == 0) {
        showIf(m_wheelBadge, false);
    }
}

// ---- Opening.

void BonusVezurizGame::onEnter() {
    Layer::onEnter();
    // The message takes the same way out as the button, so whichever comes second finds
    // `m_closing` set and does nothing.
    observe(FeatureMessage::kBonusOver, &BonusVezurizGame::onPressOK);
    sound().playBackgroudMusic("music_vezuriz_bonus_bg.mp3");
    // Set before the lanterns are made, since `createChoiceSymbol` scales them by it.
    m_boardScale = BaseUtil::widthScale();
    BaseUtil::scaleToWidth({m_scaleNode.get(), m_scaleNodeDi.get()});
    if (m_scaleNodeX) {
        m_scaleNodeX->setScaleX(m_boardScale);
    }
    // Dealt once only: entering the scene again must not add a second set or reshuffle a board
    // with picks on it.
    if (m_lanterns.empty()) {
        createChoiceSymbol();
        setChoiceSymbolInfo();
    }
    // Checked before the timers and the curtain start, so a board given back has no steps pending.
    if (!canBeWon()) {
        engine::log::fault("BonusGameVezuriz has no kind of three lanterns to pick");
        giveBack();
        return;
    }
    schedule(&BonusVezurizGame::playAnimation, kShimmerEvery);
    if (m_curtain) {
        m_curtain->playTimeline("zhisheng");
    }
    sound().playEffectMusic("sound_vezuriz_bonus_game_lianzi.mp3");
    // `onExit` empties this node, so a new entry adds the stars again, and the test keeps them
    // from piling up.
    if (m_stars && m_stars->children().empty()) {
        auto* stars = m_stars->add<engine::Particles>("Vezuriz_xing.plist");
        stars->setAnchor({0.5f, 0.5f});
        stars->setPosition({0, 0});
        stars->setScale(kStarsScale);
    }
    // No pick while the curtain opens.
    addSwallowTouchLayer();
    scheduleOnce(&BonusVezurizGame::openBoard, kCurtainShield);
    createKindTrackers();
}

void BonusVezurizGame::openBoard() {
    removeSwallowTouchLayer();
}

void BonusVezurizGame::createChoiceSymbol() {
    if (!m_choiceSymbolNode) {
        return;
    }
    // Placeholders that stand inside "scale_node" take the board's scale from it: a lantern there is not
    // scaled a second time, or a narrow window would show it smaller than its board.
    bool onScaledBoard = false;
    for (const engine::Node* up = m_choiceSymbolNode.get(); up && !onScaledBoard; up = up->parent()) {
        onScaledBoard = up == m_scaleNode.get();
    }
    for (engine::Node* place : m_choiceSymbolNode->childrenOf()) {
        // Three of each kind are dealt: the places past them stay empty.
        if (std::ssize(m_lanterns) == rules::kLanterns) {
            break;
        }
        VezurizReward* lantern = VezurizReward::create(this);
        // A lantern that can't be made leaves its place empty, and the board then has fewer than
        // eighteen. `canBeWon` decides whether such a board can still be played.
        if (!lantern || !place->parent()) {
            continue;
        }
        lantern->setScale(onScaledBoard ? 1.0f : m_boardScale);
        lantern->setPosition(place->position());
        place->parent()->addChild(lantern);
        m_lanterns.push_back(lantern);
    }
}

void BonusVezurizGame::setChoiceSymbolInfo() {
    // The lanterns already stand at their places, and `dealtKind` goes by index alone. Shuffling
    // the list is therefore what hides which place holds which kind; without it every game would
    // deal the same board.
    Draw::shuffle(m_lanterns);
    for (int place = 0; place < std::ssize(m_lanterns); ++place) {
        m_lanterns[static_cast<std::size_t>(place)]->setSymbolType(rules::dealtKind(place));
    }
}

// Counts only lanterns with a touch area. A kind with two such lanterns can't be completed, but
// one other kind with three is enough for the game to end.
bool BonusVezurizGame::canBeWon() const {
    std::array<int, rules::kKinds> pickable{};
    for (const VezurizReward* lantern : m_lanterns) {
        if (lantern->hasTouchArea()) {
            ++pickable[static_cast<std::size_t>(lantern->getSymbolType())];
        }
    }
    return std::ranges::any_of(pickable, [](int lanterns) { return lanterns >= rules::kPerKind; });
}

void BonusVezurizGame::giveBack() {
    // Set before the scene goes, so that a late `onPressOK` can't pop a second one.
    m_closing = true;
    gameState().bonus.bonusGameWin = 0;
    engine::director().popScene();
}

void BonusVezurizGame::createKindTrackers() {
    for (int kind = 0; kind < rules::kKinds; ++kind) {
        engine::Node* bottom = m_kindBottoms[static_cast<std::size_t>(kind)].get();
        auto& tracker = m_kindTrackers[static_cast<std::size_t>(kind)];
        // A tracker made on an earlier entry is kept. A kind without a bottom node has none, which
        // is why `updateTouchNum` tests the pointer.
        if (tracker || !bottom || !bottom->parent()) {
            continue;
        }
        tracker = VezurizSymbol::create(this, kind);
        if (tracker) {
            tracker->setPosition(bottom->position());
            bottom->parent()->addChild(tracker);
            tracker->playTimeline("idleframe");
        }
    }
}

void BonusVezurizGame::playAnimation() {
    const auto lanterns = static_cast<int>(m_lanterns.size());
    if (lanterns == 0) {
        return;
    }
    // The shimmer is look alone: drawn from the decoration's stream, so that how long the player lingers over
    // the board changes nothing that the spins after it draw.
    engine::Random& decoration = engine::Random::decoration();
    // With eighteen lanterns this gives 0 to 17 tries. The same lantern may be drawn twice and
    // closed ones are passed over, so fewer may shimmer.
    const int count = Draw::below(decoration, lanterns);
    for (int shimmer = 0; shimmer < count; ++shimmer) {
        VezurizReward* lantern = m_lanterns[static_cast<std::size_t>(Draw::below(decoration, lanterns))];
        if (lantern->isAllowTouch()) {
            lantern->runAnimationByName("actionframe2");
        }
    }
}

// ---- The shield.

PickShield& BonusVezurizGame::pickShield() {
    // Made on first use, when the layout's nodes are bound: it covers the scaled board, or this
    // whole layer if the layout has no such node.
    if (!m_shield) {
        m_shield.emplace(m_scaleNode ? *m_scaleNode : static_cast<engine::Node&>(*this));
    }
    return *m_shield;
}

void BonusVezurizGame::addSwallowTouchLayer() {
    pickShield().raise();
}

void BonusVezurizGame::removeSwallowTouchLayer() {
    pickShield().lower();
}

// ---- A pick.

void BonusVezurizGame::itemRevealed(ShieldedPickItem& item) {
    auto& lantern = static_cast<VezurizReward&>(item);
    touchRewardBack(lantern.getSymbolType(), lantern.getScoreNum(), lantern.touchPos());
}

void BonusVezurizGame::touchRewardBack(int kind, int /*score*/, engine::Vec2 point) {
    // Nothing is counted for an unknown kind, but the shield must still come down, or no other
    // lantern could be picked.
    if (kind < 0 || kind >= rules::kKinds) {
        removeSwallowTouchLayer();
        return;
    }
    // Kept for `updateTouchNum`, which runs only when the spark lands. The shield stays up during
    // the flight, so no second pick can overwrite the kind before then.
    m_currentKind = kind;
    ++m_pickCounts[static_cast<std::size_t>(kind)];
    auto* spark = add<engine::Particles>("Vezuriz_bonus.plist");
    spark->setAnchor({0.5f, 0.5f});
    spark->setPosition(toLocal(point));
    spark->setScale(kSparkScale);
    sound().playEffectMusic("sound_vezuriz_bonus_game_lize.mp3");
    const engine::Node* bottom = m_kindBottoms[static_cast<std::size_t>(kind)].get();
    // Without a row to fly to, the spark jumps on the spot. The sequence has to run in any case,
    // because its second step is what lowers the shield.
    const engine::Vec2 landing = bottom ? toLocal(bottom->worldPosition()) : spark->position();
    // The pick takes effect on landing, after 0.7 seconds; the spark then lingers for another 0.5
    // while the board is already open for the next pick.
    spark->run(act::sequence(act::jumpTo(kFlight, landing, kFlightHeight),
                             act::call(this, &BonusVezurizGame::updateTouchNum), act::delay(kSparkStays),
                             act::call(&BonusVezurizGame::disShowFlyParticle)));
}

void BonusVezurizGame::disShowFlyParticle(engine::Node* particle) {
    particle->setVisible(false);
    particle->removeFromParent();
}

void BonusVezurizGame::updateTouchNum() {
    sound().playEffectMusic("sound_vezuriz_bonus_game_lizi_stop.mp3");
    if (m_currentKind >= 0 && m_currentKind < rules::kKinds) {
        if (VezurizSymbol* tracker = m_kindTrackers[static_cast<std::size_t>(m_currentKind)]) {
            // The timeline follows the count, so the second lantern of a kind plays
            // "actionframe2".
            tracker->playTimeline(
                fmt::format("actionframe{}", m_pickCounts[static_cast<std::size_t>(m_currentKind)]));
        }
    }
    removeSwallowTouchLayer();
    checkIsSelectOver();
}

void BonusVezurizGame::checkIsSelectOver() {
    const std::optional<int> won = rules::completedKind(m_pickCounts);
    // A multiplier other than 0 means the game is already decided, so the win is owed and the end
    // scheduled only once.
    if (!won || m_multiplier != 0) {
        return;
    }
    m_multiplier = rules::multiplierOf(*won);
    // The third lantern of a kind shows the win before its result does: it is owed from now until it is paid.
    ResultSteps::oweFeatureWin(ResultSteps::lineBet() * CsvUtil::sharedCsvUtil()->getLineTotalNum() *
                               m_multiplier);
    // The shield is already down again, so the lanterns still open are closed one by one.
    // Otherwise picks could go on during the 1.5 seconds before `gameOver`. It also ends their
    // shimmer, which asks the same flag.
    for (VezurizReward* lantern : m_lanterns) {
        if (lantern->isAllowTouch()) {
            lantern->setIsAllowTouch(false);
        }
    }
    scheduleOnce(&BonusVezurizGame::gameOver, kGameOverAfter);
}

// ---- The end.

void BonusVezurizGame::gameOver() {
    // The kind is found again from its multiplier, which works only as long as no two kinds share
    // one.
    const int winner = rules::getWinEnum(m_multiplier);
    for (VezurizReward* lantern : m_lanterns) {
        if (!lantern->isPlayAlready()) {
            lantern->playOverAnima();
        }
        if (lantern->getSymbolType() == winner) {
            // The pulse is relative to the lantern's own scale, which may be the board's and not
            // 1: a lantern at 0.8 grows to 0.96 and returns to 0.8.
            const float rest = lantern->scale();
            lantern->run(act::sequence(act::scaleTo(kPulseSeconds, rest * kPulseScale),
                                       act::delay(kPulseSeconds), act::scaleTo(kPulseSeconds, rest)));
        }
    }
    // The win is paid here, 1.5 seconds before the result panel appears, so it doesn't depend on
    // how the player leaves the panel.
    updateLastWinLable();
    scheduleOnce(&BonusVezurizGame::showJieSuan, kResultAfter);
}

void BonusVezurizGame::updateLastWinLable() {
    const std::int64_t totalBet = ResultSteps::lineBet() * CsvUtil::sharedCsvUtil()->getLineTotalNum();
    ResultSteps::showAmount(m_betLabel, totalBet);
    ResultSteps::showAmount(m_multiplierLabel, m_multiplier);
    // The same product that `checkIsSelectOver` owed, and the two must stay equal. A line bet of
    // 100 on 25 lines is a total bet of 2,500, and a multiplier of 5 makes the win 12,500.
    m_bonusWin = totalBet * m_multiplier;
    ResultSteps::showAmount(m_winLabel, m_bonusWin);
    // To the balance, saved and reported; inside free spins into the round's win, which pays it once.
    FeatureCredit::payBonusGame(m_bonusWin);
    const std::string picture = VezurizSymbol::getPicName(rules::getWinEnum(m_multiplier), 0);
    // Every result sprite gets the winning kind's picture, not one kind each.
    for (const auto& result : m_resultPictures) {
        if (result) {
            result->setPicture(picture);
        }
    }
}

void BonusVezurizGame::showJieSuan() {
    sound().playEffectMusic("sound_vezuriz_bonus_game_over.mp3");
    playTimeline("yuzhou1");
}

void BonusVezurizGame::onPressOK() {
    if (m_closing) {
        return;
    }
    if (m_menu) {
        m_menu->setEnabled(false);
    }
    // Drops the timeline's end handler, so that a panel animation still running calls nothing
    // while the scene closes.
    onTimelineEnd(nullptr);
    sound().playEffectMusic("Orchard_sound_slots_click.mp3");
    engine::director().popScene();
    m_closing = true;
}

void BonusVezurizGame::showReleaseLayer() {
    if (m_menu) {
        m_menu->setEnabled(false);
    }
    // The wheel goes beside this layer, under its parent, where `kWheelZ` lifts it over the game;
    // without a parent, the layer itself holds it.
    engine::Node* holder = parent() ? parent() : this;
    BigWinEnhance* wheel = BigWinEnhance::create(holder, NODE_ROULETTE_TYPE::BonusGame, m_bonusWin);
    // The menu is disabled by now, so without a wheel the player would have no button left. The
    // game closes as if "button" had been pressed, with the win already paid.
    if (!wheel) {
        onPressOK();
        return;
    }
    holder->addChild(wheel, kWheelZ);
}

// ---- Leaving.

void BonusVezurizGame::onExit() {
    sound().stopBackgroudMusic();
    // Undoes the `observe` of `onEnter`, which registers again on each entry.
    unobserveAll();
    unschedule(&BonusVezurizGame::playAnimation);
    if (m_stars) {
        m_stars->removeAllChildren();
    }
    Layer::onExit();
}
