/*
 * Plays a board walk in which a button press draws a die, hops a figure cell by cell and adds the
 * landing cell's value to a running score. Control passes along a chain of timed callbacks: the
 * throw, the hops, the landing, the labels, then either the next throw or the settlement. A
 * box-pick cell breaks the chain by pushing another scene, and the board takes it up again when
 * `onEnter` runs a second time. `m_canTouch` and the shield block input from the press until the
 * score is updated, so one throw's callbacks never mix with another's.
 */
#include "themes/dazov/DazovBonusGame.h"

#include "bonus/BonusScene.h"
#include "dialogs/NodeSetters.h"
#include "dialogs/SwallowTouchLayer.h"
#include "engine/actions/Actions.h"
#include "engine/core/Log.h"
#include "engine/scene/Director.h"
#include "engine/scene/Label.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "machine/MachineServices.h"
#include "machine/freespins/FeatureMessages.h"
#include "machine/freespins/results/ResultSteps.h"
#include "reels/ReelTags.h"
#include "reels/SymbolSpriteUnit.h"
#include "state/DataCenter.h"
#include "themes/dazov/DazovBonusGameChoose.h"
#include "themes/dazov/DazovBonusGameJiesuan.h"
#include "themes/dazov/DazovBonusRules.h"
#include "util/BaseUtil.h"
#include "util/Draw.h"
#include "util/SoundEffectControl.h"

#include <fmt/format.h>

namespace act = engine::act;
using namespace machine;
using namespace DazovBonusRules;

namespace {

constexpr int kFigureZ = 50;
constexpr int kCellUnitZ = 40;
/// A score cell's second label, the value as coins.
constexpr int kCoinLabelTag = 1235;
/// The layout swaps the last cell and the third from last among its markers.
constexpr int kSwappedCell = 16;
// A label grows to 1.5 times its size in 0.1 s, changes its text at the peak, and later shrinks
// back to 1 over 0.2 s.
constexpr float kPulse = 1.5f;
constexpr float kPulseIn = 0.1f;
constexpr float kPulseOut = 0.2f;
constexpr float kJumpHeight = 100;
// Added to the drawn face to get the picture number: a face of 3 shows picture 11.
constexpr int kFirstDiePicture = 8;
/// The die's face inside its layout.
constexpr int kDieFaceTag = 101;
/// The board's own shield, apart from one that waits for a server.
constexpr int kShieldTag = 6782;
constexpr int kShieldZ = 1000;

} // namespace

engine::Scene* DazovBonusGame::scene() {
    return bonusscene::load<DazovBonusGame>("dazov_bonus_game", "DazovBonusGame");
}

void DazovBonusGame::bind(engine::LayoutBinder& layout) {
    layout.member("scale_node", m_scaleNode);
    layout.member("scale_node1", m_scaleNode1);
    layout.member("scale_node2", m_scaleNode2);
    layout.member("reward_pos", m_rewardPos);
    layout.member("old_person", m_oldPersonPos);
    layout.member("dazov_guzi", m_guziPos);
    layout.member("dazov_start", m_startPos);
    layout.member("label_win", m_winLabel);
    layout.member("label_step", m_stepLabel);
}

void DazovBonusGame::onEnter() {
    sound().playBackgroudMusic("music_dazov_bonus_game_bg.mp3");
    // Observed on entering and dropped in `onExit`, so the board does not react to this message
    // while the box pick's scene covers it.
    observe(FeatureMessage::kBonusOver, &DazovBonusGame::popDazovBonusGame);
    enableTouches(kTouchPriority, true);
    BaseUtil::scaleToWidth({m_scaleNode.get(), m_scaleNode1.get(), m_scaleNode2.get()});
    // `onEnter` runs again after the box pick pops. The flag is cleared in the same step as it is
    // read, so the cells, figures and button are built once only.
    if (std::exchange(m_isFirstEnter, false)) {
        createSymbol();
        if (m_oldPersonPos && m_oldPersonPos->parent()) {
            m_oldPerson = SymbolSpriteUnit::createWithName("DazovBonusGame_OldPerosn.ccbi");
            m_oldPerson->setPosition(m_oldPersonPos->position());
            m_oldPersonPos->parent()->addChild(m_oldPerson);
        }
        m_guzi = SymbolSpriteUnit::createWithName("DazovBonusGame_Guzi.ccbi");
        m_guzi->setScale(BaseUtil::widthScale());
        if (m_guziPos) {
            m_guzi->setPosition(m_guziPos->positionIn(this));
        }
        addChild(m_guzi);
        if (m_startPos) {
            m_startBtn = SymbolSpriteUnit::createWithName("DazovBonusGame_Start.ccbi");
            m_startPos->addChild(m_startBtn);
        }
        ResultSteps::showAmount(m_winLabel, m_totalScore);
        setLabel(m_stepLabel, std::to_string(m_stepNum));
        // Has to come after `createSymbol` and the creation of the button, because it judges the
        // board by what those two left behind.
        if (!servesAThrow()) {
            return;
        }
    } else {
        // The box pick has popped: its points join the board's.
        m_totalScore += gameState().bonus.bonusGameWin;
        updateLabelDazov();
    }
}

bool DazovBonusGame::servesAThrow() {
    // The walk can reach every cell, and without the throw button no throw could be made: a board short of
    // either could never be played to its end. It pays nothing, before any throw is drawn.
    if (std::ssize(m_vecCell) <= kLastCell) {
        engine::log::fault("the snowman's board has places for {} of its {} cells",
                           m_rewardPos ? m_rewardPos->childrenOf().size() : 0, kLastCell + 1);
    } else if (!throwButtonArea()) {
        engine::log::fault("the snowman's board has no places for its throw button");
    } else {
        return true;
    }
    gameState().bonus.bonusGameWin = 0;
    m_canTouch = false;
    // A delay of 0 leaves the pop to the scheduler, so the scene is not popped from inside its own
    // `onEnter`. Touches are already off by then.
    scheduleOnce(&DazovBonusGame::popDazovBonusGame, 0);
    return false;
}

void DazovBonusGame::onExit() {
    unobserve(FeatureMessage::kBonusOver);
    setTouchEnabled(false);
}

// Fills `m_vecCell` and `m_vecCellUnit` so that both are indexed by cell number. With too few
// markers both stay empty, which `servesAThrow` then detects.
void DazovBonusGame::createSymbol() {
    const std::vector<engine::Node*> markers =
        m_rewardPos ? m_rewardPos->childrenOf() : std::vector<engine::Node*>{};
    if (std::ssize(markers) <= kLastCell) {
        return;
    }
    for (int cell = 0; cell <= kLastCell; ++cell) {
        // Cell 16 takes the marker at `kLastCell` and the last cell takes marker 16; every other
        // cell takes the marker of its own number.
        const int child = cell == kSwappedCell ? kLastCell : cell == kLastCell ? kSwappedCell : cell;
        m_vecCell.emplace_back(markers[static_cast<std::size_t>(child)]);
    }
    // A second loop, because the units are added to the markers' own parent: the markers are all
    // collected before its list of children grows.
    for (int cell = 0; cell <= kLastCell; ++cell) {
        engine::Node* place = m_vecCell[static_cast<std::size_t>(cell)];
        engine::Node* parent = place->parent();
        const auto add = [&](const char* layout, int z) {
            SymbolSpriteUnit* unit = SymbolSpriteUnit::createWithName(layout);
            unit->setPosition(place->position());
            parent->addChild(unit, z);
            return unit;
        };
        SymbolSpriteUnit* unit = nullptr;
        if (cell == 0 || opensBoxPick(cell)) {
            if (cell == 0) {
                m_snowPerson = add("DazovBonusGame_SnowPerson.ccbi", kFigureZ);
            } else {
                add("DazovBonusGame_Game.ccbi", kCellUnitZ);
            }
            // The start and the box-pick cells get a hidden score unit as a placeholder. Without
            // it the later entries of `m_vecCellUnit` would shift and landings would animate the
            // wrong cell.
            unit = add("DazovBonusGame_Score.ccbi", kCellUnitZ);
            unit->setVisible(false);
        } else if (isStar(cell)) {
            unit = add("DazovBonusGame_Xing.ccbi", kCellUnitZ);
            unit->setValueText(std::to_string(valueOf(cell)));
        } else {
            unit = add("DazovBonusGame_Score.ccbi", kCellUnitZ);
            unit->setValueText(fmt::format("{}", valueOf(cell)));
            setLabel(dynamic_cast<engine::Label*>(unit->layoutChild(kCoinLabelTag)),
                     gameState().changeNumToString(valueOf(cell)));
        }
        m_vecCellUnit.emplace_back(unit);
    }
}

engine::Node* DazovBonusGame::throwButtonArea() const {
    return m_startBtn ? m_startBtn->layoutChild(kButtonAreaTag) : nullptr;
}

std::vector<engine::Node*> DazovBonusGame::touchTargets() const {
    engine::Node* area = throwButtonArea();
    return m_canTouch && area ? std::vector{area} : std::vector<engine::Node*>{};
}

// Accepts a press only when a throw is allowed, throws remain and the touch is on the button. The
// area's bounds are in its parent's coordinates, so the touch is converted to that space first.
bool DazovBonusGame::onTouchBegan(const engine::Touch& touch) {
    engine::Node* area = throwButtonArea();
    if (!m_canTouch || m_stepNum <= 0 || !area || !area->parent() ||
        !area->bounds().contains(area->parent()->toLocal(touch.location))) {
        return false;
    }
    m_canTouch = false;
    createSwallowLayer();
    sound().playEffectMusic("Orchard_sound_slots_click.mp3");
    // Counted down at the press, not at the landing: on the third throw it is already 0 when
    // `updateLabelDazov` checks whether to settle.
    --m_stepNum;
    m_startBtn->runAnimationByName("actionframe1");
    if (m_stepLabel) {
        m_stepLabel->run(act::sequence(act::scaleTo(kPulseIn, kPulse),
                                       act::call(this, &DazovBonusGame::updateStepLabelDazov)));
    }
    playGuziAni();
    return true;
}

// ---- A throw.

void DazovBonusGame::playGuziAni() {
    const int face = Draw::below(kDieFaces) + 1;
    // Cuts the walk at the last cell. With the last cell at 18, a figure on 15 that throws a 5
    // moves min(5, 3) = 3 cells, though the die still shows 5.
    const int steps = std::min(face, kLastCell - m_targetIndex);
    m_targetIndex += steps;
    ++m_rollCount;
    sound().playEffectMusic("sound_dazov_guzi.mp3");
    if (m_guzi) {
        // Varies the roll: the first throw plays actionframe2, the second actionframe3 and the
        // third actionframe1.
        m_guzi->runAnimationByName(fmt::format("actionframe{}", m_rollCount % 3 + 1));
        if (auto* die = dynamic_cast<engine::Sprite*>(m_guzi->layoutChild(kDieFaceTag))) {
            die->setPicture(fmt::format("Dazov_bonus2_guzi{}.png", face + kFirstDiePicture));
        }
    }
    if (steps > 0) {
        // The count is of repeats after the first run, hence `steps - 1`. A throw of 3 hops at
        // 1.5, 2.3 and 3.1 s.
        schedule(&DazovBonusGame::playXuerenAni, kStepEvery, steps - 1, kFirstStepAfter);
    } else {
        // At the end of the path already: the throw lands where the figure stands.
        scheduleOnce(&DazovBonusGame::updateLabelDazov, kFirstStepAfter);
    }
    // The score already holds the landing cell's value while the figure is still walking; the
    // label shows it only after the landing. A box pick opened by this throw is therefore given a
    // total that includes it.
    m_totalScore += valueOf(m_targetIndex);
}

// Starts one hop and books its landing for 0.5 s later. `kStepSeconds` must stay below
// `kStepEvery`, or the next hop would raise `m_curIndex` before `playWenziAni` has read it for
// this one.
void DazovBonusGame::playXuerenAni() {
    ++m_curIndex;
    if (m_snowPerson) {
        m_snowPerson->runAnimationByName("actionframe2");
        m_snowPerson->run(act::moveTo(kStepSeconds, cellPosition(m_curIndex)));
    }
    scheduleOnce(&DazovBonusGame::playWenziAni, kStepSeconds);
    scheduleOnce(&DazovBonusGame::playSnowPersonSound, kStepSeconds);
}

void DazovBonusGame::playSnowPersonSound() {
    sound().playEffectMusic("sound_dazov_snow_person.mp3");
}

void DazovBonusGame::playWenziAni() {
    if (m_snowPerson) {
        // Puts the figure exactly on the cell, whatever the move action has left to do.
        m_snowPerson->setPosition(cellPosition(m_curIndex));
        if (m_curIndex == kTurnCell) {
            // Taking the absolute value first makes the scale negative whatever its sign was, so
            // the figure is turned and never turned back by a repeat.
            m_snowPerson->setScaleX(-std::abs(m_snowPerson->scaleX()));
        }
    }
    // Cells passed on the way end here; only the landing cell goes on to its effects and the
    // score.
    if (m_curIndex != m_targetIndex && m_curIndex != kLastCell) {
        return;
    }
    const std::size_t cell = static_cast<std::size_t>(m_curIndex);
    if (opensBoxPick(m_curIndex)) {
        sound().playEffectMusic("sound_dazov_shengli.mp3");
        runAnimationByNameDazov(m_curIndex == kBoxPickCells[0] ? "actionframe1" : "actionframe2");
        if (m_snowPerson) {
            m_snowPerson->run(act::jumpBy(kStepSeconds, {0, 0}, kJumpHeight, 1));
        }
        scheduleOnce(&DazovBonusGame::pushSecondBonusGame, kBoxPickAfter);
        // Leaves without `updateLabelDazov`, so the shield stays up and `m_canTouch` stays false
        // until the box pick pops and `onEnter` finishes the throw.
        return;
    }
    if (isStar(m_curIndex)) {
        if (m_oldPerson) {
            m_oldPerson->runAnimationByName("actionframe2");
        }
    } else if (auto* sprite = dynamic_cast<engine::Sprite*>(m_vecCell[cell].get())) {
        sprite->setPicture("Dazov_bonus_xiaokuai.png");
    }
    if (cell < m_vecCellUnit.size()) {
        m_vecCellUnit[cell]->runAnimationByName("actionframe");
    }
    updateLabelDazov();
}

engine::Vec2 DazovBonusGame::cellPosition(int cell) const {
    return cell >= 0 && cell < std::ssize(m_vecCell) ? m_vecCell[static_cast<std::size_t>(cell)]->position()
                                                     : engine::Vec2{};
}

// ---- The labels.

void DazovBonusGame::updateLabelDazov() {
    sound().playEffectMusic("sound_dazov_one_bonus_add_coin.mp3");
    if (m_winLabel) {
        m_winLabel->run(act::sequence(act::scaleTo(kPulseIn, kPulse),
                                      act::call(this, &DazovBonusGame::updateScoreLabelDazov)));
    } else {
        // Called directly when there is no label to animate, since this is where `m_canTouch`
        // becomes true again; otherwise the board would stay locked after its first throw.
        updateScoreLabelDazov();
    }
    removeSwallowLayer();
    if (m_stepNum == 0) {
        gameState().bonus.bonusGameWin = m_totalScore;
        scheduleOnce(&DazovBonusGame::showBonusOverLayer, kSettlementAfter);
    }
}

void DazovBonusGame::updateScoreLabelDazov() {
    // After the last throw the button stays dead while the settlement is on its way.
    if (m_stepNum > 0) {
        m_canTouch = true;
    }
    ResultSteps::showAmount(m_winLabel, m_totalScore);
    // The points that the board shows are owed to the next launch, should the game end before its
    // settlement pays them.
    ResultSteps::oweFeatureWin(gameState().getTotalBetNum() * m_totalScore);
    if (m_winLabel) {
        m_winLabel->run(act::after(kPulseIn, act::scaleTo(kPulseOut, 1)));
    }
}

void DazovBonusGame::updateStepLabelDazov() {
    setLabel(m_stepLabel, std::to_string(m_stepNum));
    if (m_stepLabel) {
        m_stepLabel->run(act::after(kPulseIn, act::scaleTo(kPulseOut, 1)));
    }
}

// ---- The stages.

void DazovBonusGame::pushSecondBonusGame() {
    engine::director().pushScene(DazovBonusGameChoose::scene(m_totalScore));
    runAnimationByNameDazov("actionframe");
}

void DazovBonusGame::showBonusOverLayer() {
    if (DazovBonusGameJiesuan* settlement = DazovBonusGameJiesuan::create(this)) {
        addChild(settlement);
    } else {
        // Without its settlement the board still pays its points, and ends.
        DazovBonusGameJiesuan::payWithout(m_totalScore);
    }
}

void DazovBonusGame::popDazovBonusGame() {
    engine::director().popScene();
}

void DazovBonusGame::createSwallowLayer() {
    // Keeps at most one shield up; `removeSwallowLayer` clears the pointer so that the next throw
    // can raise a new one.
    if (!m_swallowLayer) {
        m_swallowLayer = SwallowTouchLayer::raise(this, kShieldZ, kShieldTag);
    }
}

void DazovBonusGame::removeSwallowLayer() {
    if (m_swallowLayer) {
        m_swallowLayer->removeFromParent();
        m_swallowLayer = nullptr;
    }
}

void DazovBonusGame::runAnimationByNameDazov(std::string_view name) {
    playTimeline(name);
}
