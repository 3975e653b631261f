/*
 * Runs the box pick from loading to pop. The static entry loads the layer and gives it the board's
 * points; entering lays and shuffles the boxes, checks that the pick can be played out, and opens
 * the boxes to touch after a short delay. Each opened box comes back through the pick board's
 * callback, which counts the picks down, adds the points and schedules either the next pick or the
 * reveal. The steps after that are chained by timers, so their order rests on the delays in the
 * header. The sum leaves through the shared game state just before the scene pops.
 */
#include "themes/dazov/DazovBonusGameChoose.h"

#include "bonus/BonusScene.h"
#include "dialogs/NodeSetters.h"
#include "engine/actions/Actions.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/scene/Director.h"
#include "engine/scene/Label.h"
#include "engine/scene/Particles.h"
#include "engine/scene/Scene.h"
#include "machine/MachineServices.h"
#include "machine/freespins/results/ResultSteps.h"
#include "state/DataCenter.h"
#include "themes/dazov/DazovBonusRules.h"
#include "util/BaseUtil.h"
#include "util/Draw.h"
#include "util/SoundEffectControl.h"

#include <algorithm>

namespace act = engine::act;
using namespace machine;

namespace {

constexpr int kBoxesARow = 3;
constexpr int kIdleCues = 6;
constexpr float kPulseIn = 0.1f;
constexpr float kPulseOut = 0.2f;

} // namespace

// ---- A box.

DazovBonusReward* DazovBonusReward::createReward(engine::Node* owner, std::string_view layoutFile) {
    return loadFor<DazovBonusReward>(owner, layoutFile);
}

void DazovBonusReward::bind(engine::LayoutBinder& layout) {
    ShieldedPickItem::bind(layout);
    layout.member("label_score", m_scoreLabel);
    layout.member("label_score_hui", m_greyScoreLabel);
}

// The stored value is what itemPicked later hands to the board, so the number shown and the number
// added come from the same call.
void DazovBonusReward::setLableSocre(int points) {
    setValue(points);
    setLabel(m_scoreLabel, std::to_string(points));
    setLabel(m_greyScoreLabel, std::to_string(points));
}

void DazovBonusReward::onTapped() {
    sound().playEffectMusic("sound_dazov_box_boom.mp3");
}

// ---- The pick.

engine::Scene* DazovBonusGameChoose::scene(std::int64_t boardPoints) {
    auto* pick = engine::loadLayoutAs<DazovBonusGameChoose>("dazov_bonus_game_2", "DazovBonusGame2");
    if (pick) {
        // Set before the scene is entered, since each pick adds these points to the amount owed.
        pick->m_boardPoints = boardPoints;
    }
    return bonusscene::holding(pick);
}

void DazovBonusGameChoose::bind(engine::LayoutBinder& layout) {
    layout.member("touch_node", m_touchNode);
    layout.member("touch_node1", m_touchNode1);
    layout.member("scale_node", m_scaleNode);
    layout.member("scale_node1", m_scaleNode1);
    layout.member("bonus_win", m_winLabel);
    layout.member("bonus_step", m_stepLabel);
    layout.member("dazov_bonus_particle", m_particleNode);
}

void DazovBonusGameChoose::onEnter() {
    BaseUtil::scaleToWidth({m_scaleNode.get(), m_touchNode1.get()});
    if (m_scaleNode1) {
        m_scaleNode1->setScaleX(BaseUtil::widthScale());
    }
    // Boxes are laid and shuffled once: entering the scene again keeps the same boxes with the
    // same points.
    if (m_vecReward.empty()) {
        createRewardSymbol();
    }
    if (m_vecReward.size() < DazovBonusRules::kBoxes.size()) {
        // Each of its points goes to a box of its own: a layout with fewer places could not hide them all,
        // and one with fewer than the picks could never be played out. The board gets nothing back.
        engine::log::fault("the box pick has places for {} of its {} boxes", m_vecReward.size(),
                           DazovBonusRules::kBoxes.size());
        m_totalScore = 0;
        // The pop waits for the scheduler even at a delay of 0, so the scene is not popped from
        // inside its own onEnter.
        scheduleOnce(&DazovBonusGameChoose::addLastWinScore, 0);
        return;
    }
    if (const auto touchable = touchableBoxes(); touchable < std::ssize(DazovBonusRules::kBoxes)) {
        // A box without a picture to take its touches could never be picked, nor the picks run out.
        engine::log::fault("the box pick has {} of its {} boxes that a touch can pick", touchable,
                           DazovBonusRules::kBoxes.size());
        m_totalScore = 0;
        scheduleOnce(&DazovBonusGameChoose::addLastWinScore, 0);
        return;
    }
    ResultSteps::showAmount(m_winLabel, m_totalScore);
    ResultSteps::showAmount(m_stepLabel, m_stepNum);
    if (m_particleNode && !m_snowParticle) {
        m_snowParticle = m_particleNode->add<engine::Particles>("Dazov_xuelizi.plist");
        m_snowParticle->setAnchor({0.5f, 0.5f});
        m_snowParticle->setPosition({0, 0});
    }
    scheduleOnce(&DazovBonusGameChoose::setAllSymbolCanTouch, kTouchableAfter);
}

void DazovBonusGameChoose::onExit() {
    unschedule(&DazovBonusGameChoose::showWaitAi);
}

void DazovBonusGameChoose::createRewardSymbol() {
    // Two rows of markers give up to three boxes each, so 2 x 3 fills the six that the rules list.
    // A missing row or a box that fails to load just leaves the list shorter, which the checks
    // below and in onEnter catch. A box joins its marker's parent, so the marker's position holds
    // for it unchanged.
    for (engine::Node* markers : {m_touchNode.get(), m_touchNode1.get()}) {
        const std::vector<engine::Node*> places =
            markers ? markers->childrenOf() : std::vector<engine::Node*>{};
        for (int index = 0; index < kBoxesARow && index < std::ssize(places); ++index) {
            engine::Node* place = places[static_cast<std::size_t>(index)];
            if (DazovBonusReward* box = DazovBonusReward::createReward(this, "DazovBonusGame_Xiangzi")) {
                box->setPosition(place->position());
                place->parent()->addChild(box);
                m_vecReward.emplace_back(box);
            }
        }
    }
    if (m_vecReward.size() < DazovBonusRules::kBoxes.size() ||
        touchableBoxes() < std::ssize(DazovBonusRules::kBoxes)) {
        // A board that cannot be played is given back before anything is drawn.
        return;
    }
    // The boxes are shuffled, not the points: after it, entries 0 and 1 get 1, entries 2 and 3 get
    // 2, and entries 4 and 5 get 4, wherever they lie on screen. From here on an index says
    // nothing about a box's place.
    Draw::shuffle(m_vecReward);
    for (std::size_t box = 0; box < m_vecReward.size() && box < DazovBonusRules::kBoxes.size(); ++box) {
        m_vecReward[box]->setLableSocre(DazovBonusRules::kBoxes[box]);
    }
    showWaitAi();
}

std::ptrdiff_t DazovBonusGameChoose::touchableBoxes() const {
    return std::ranges::count_if(m_vecReward, [](const auto& box) { return box && box->hasTouchArea(); });
}

void DazovBonusGameChoose::showWaitAi() {
    if (m_vecReward.size() < 2) {
        return;
    }
    // The cue is look alone: it draws from the decoration's stream, and leaves the game's to the spins.
    engine::Random& decoration = engine::Random::decoration();
    for (int cue = 0; cue < kIdleCues; ++cue) {
        if (Draw::below(decoration, 2) == 1) {
            m_vecReward[1]->runAnimationByName("actionframe4");
        } else {
            m_vecReward[0]->runAnimationByName("actionframe");
        }
    }
}

void DazovBonusGameChoose::setAllSymbolCanTouch() {
    for (DazovBonusReward* box : m_vecReward) {
        box->setCantouch(true);
    }
}

// Counts the pick first, so m_stepNum is the number still to come. Opening 4, 2 and 1 gives totals
// of 4, 6 and 7 with 2, 1 and 0 picks left. The amount owed is worked out from the whole sum each
// time, not from the new points alone: at a total bet of 100 with 5 board points, those picks owe
// 900, 1100 and 1200.
void DazovBonusGameChoose::touchRewardSymble(int points) {
    --m_stepNum;
    m_totalScore += points;
    // The box shows its points as it opens: they are owed with the board's until the board adds them.
    ResultSteps::oweFeatureWin(gameState().getTotalBetNum() * (m_boardPoints + m_totalScore));
    sound().playEffectMusic("sound_dazov_two_bonus_add_coin.mp3");
    if (m_stepLabel) {
        // Each label swells, changes its number at the peak, holds and shrinks: 0.1 + 0.1 + 0.2 =
        // 0.4 seconds, which ends before the next pick opens at 0.5. The scales are absolute, so
        // repeated pulses do not add up.
        m_stepLabel->run(
            act::sequence(act::scaleTo(kPulseIn, 1.2f), act::call(this, &DazovBonusGameChoose::showStep)));
    }
    if (m_winLabel) {
        m_winLabel->run(
            act::sequence(act::scaleTo(kPulseIn, 2.0f), act::call(this, &DazovBonusGameChoose::showWin)));
    }
    if (m_stepNum > 0) {
        scheduleOnce(&DazovBonusGameChoose::removeSwallowLayer, kNextPickAfter);
    } else {
        scheduleOnce(&DazovBonusGameChoose::showOtherSymbol, kRevealAfter);
    }
}

void DazovBonusGameChoose::showStep() {
    ResultSteps::showAmount(m_stepLabel, m_stepNum);
    m_stepLabel->run(act::after(kPulseIn, act::scaleTo(kPulseOut, 0.7f)));
}

void DazovBonusGameChoose::showWin() {
    ResultSteps::showAmount(m_winLabel, m_totalScore);
    m_winLabel->run(act::after(kPulseIn, act::scaleTo(kPulseOut, 1.5f)));
}

// The shield goes down first, but the boxes left are marked as touched in the same call, so no
// touch can come between and open a fourth box.
void DazovBonusGameChoose::showOtherSymbol() {
    removeSwallowLayer();
    for (DazovBonusReward* box : m_vecReward) {
        if (!box->getHavetouch()) {
            box->setHavetouch(true);
            box->runAnimationByName("actionframe3");
        }
    }
    scheduleOnce(&DazovBonusGameChoose::addLastWinScore, kPopAfter);
}

// Ends every path, the failed boards' too, with a total of 0 there. The win is written in points,
// without the bet and without the board's own points, and before the pop, so that it is in place
// when the board is back.
void DazovBonusGameChoose::addLastWinScore() {
    gameState().bonus.bonusGameWin = m_totalScore;
    engine::director().popScene();
}
