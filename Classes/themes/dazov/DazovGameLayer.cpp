/*
 * Plays the machine's two wild effects on the reels. Each effect starts by copying its cells and
 * multipliers from the rules, then runs as a chain of timed steps, each scheduling the next, and
 * the last one hands control on to the spin's remaining effects. A chain that stops early would
 * hold the spin up, so missing sprites are skipped rather than ending it. The last function joins
 * this screen and the bonus scene into the machine's entry.
 */
#include "themes/dazov/DazovGameLayer.h"

#include "engine/actions/Actions.h"
#include "engine/scene/Particles.h"
#include "machine/MachineServices.h"
#include "reels/ReelContext.h"
#include "reels/SymbolArt.h"
#include "reels/SymbolSpriteUnit.h"
#include "state/DataCenter.h"
#include "themes/common/MachineScreen.h"
#include "themes/dazov/DazovBonusGame.h"
#include "themes/dazov/DazovMachine.h"
#include "util/SoundEffectControl.h"

using namespace machine;

namespace {

// Thrown wilds are drawn above the figure that throws them.
constexpr int kFlyPersonZ = 11;
constexpr int kThrownWildZ = 12;
/// The figure throws from over the window's centre cell.
constexpr MatrixPos kCentre{1, 2};
constexpr float kThrownScale = 0.2f;
constexpr float kJumpHeight = 100;
constexpr float kBeforeWilds = 0.5f;
constexpr float kLinesAfter = 1.0f;
constexpr float kNextAfter = 1.5f;
constexpr float kWildsShown = 1.0f;
/// The timeline of a multiplier wild as it shows its multiplier: "actionframe1".
constexpr int kMultiplierShown = 2;

} // namespace

std::vector<OwnEffect> DazovGameLayer::ownEffects() {
    using namespace screenstep;
    return {{DazovRules::kNormalWilds, now<&DazovGameLayer::showNormalWilds>},
            {DazovRules::kDroppedWilds, now<&DazovGameLayer::showFreeSpinWilds>}};
}

// The name is built from the number, so a multiplier of 3 needs a layout called
// "Socre_Dazov_Wild3".
std::string DazovGameLayer::multiplierWild(int multiplier) {
    return "Socre_Dazov_Wild" + std::to_string(multiplier);
}

void DazovGameLayer::bind(engine::LayoutBinder& layout) {
    ThemeScreenWith::bind(layout);
    layout.member("dazov_particle", m_dazovParticle);
    layout.member("startPos", m_startPos);
    layout.member("endPos", m_endPos);
}

// The figure is a child of the NPC layer, so the marker's place is converted into that layer's
// space. Without the marker or the layer it falls back to the origin.
engine::Vec2 DazovGameLayer::startPosition() {
    engine::Node* npc = getNpcLayer();
    return m_startPos && npc ? m_startPos->positionIn(npc) : engine::Vec2{};
}

void DazovGameLayer::onEnter() {
    ThemeScreenWith::onEnter();
    // Made once and kept hidden between throws; entering again must not add a second figure.
    if (engine::Node* npc = getNpcLayer(); npc && !m_flyPerson) {
        m_flyPerson = SymbolSpriteUnit::createWithName("Dazov_Game_FlyPerson.ccbi");
        if (m_flyPerson) {
            m_flyPerson->setPosition(startPosition());
            m_flyPerson->setVisible(false);
            npc->addChild(m_flyPerson, kFlyPersonZ);
        }
    }
    if (m_dazovParticle && !m_snowParticle) {
        m_snowParticle = m_dazovParticle->add<engine::Particles>("Dazov_xuelizi.plist");
        m_snowParticle->setAnchor({0.5f, 0.5f});
        m_snowParticle->setPosition({0, 0});
    }
}

// ---- 87: the landed wilds.

void DazovGameLayer::showNormalWilds() {
    m_vecNormalRasePos = rules().rules().normalWilds().cells;
    m_vecNormalRaseNum = rules().rules().normalWilds().multipliers;
    runLater(&DazovGameLayer::showNormalWildAni, kBeforeWilds);
}

void DazovGameLayer::showNormalWildAni() {
    for (const MatrixPos& cell : m_vecNormalRasePos) {
        if (SymbolSpriteUnit* symbol = getReelCopySymbol(cell)) {
            symbol->runAnimationByName("actionframe5");
        }
    }
    runLater(&DazovGameLayer::showNormalWildRaseAni, kBeforeWilds);
}

void DazovGameLayer::showNormalWildRaseAni() {
    sound().playEffectMusic("sound_dazov_wild_multy.mp3");
    // Cells and multipliers are matched by index, and the loop stops at the shorter list. The
    // sprite is reloaded before the animation, because the timeline belongs to the multiplier
    // wild's layout.
    for (std::size_t index = 0; index < m_vecNormalRasePos.size() && index < m_vecNormalRaseNum.size();
         ++index) {
        if (SymbolSpriteUnit* symbol = getReelCopySymbol(m_vecNormalRasePos[index])) {
            symbol->reLoadeSymbolSprite(SymbolInfoTag::named(multiplierWild(m_vecNormalRaseNum[index])));
            symbol->runAnimation(kMultiplierShown);
        }
    }
    // When the spin has dropped wilds too, the lines are not shown from here, as those wilds have
    // yet to show their multipliers.
    if (!lineLogic().checkCopyCurrSpinEffectType(DazovRules::kDroppedWilds)) {
        runLater(&GameMainLayer::displayValidLine, kLinesAfter);
    }
    runLater(&GameMainLayer::showNewAllEffect, kNextAfter);
}

// ---- 88: the figure's throw.

void DazovGameLayer::showFreeSpinWilds() {
    m_vecFreeSpinWildPos = rules().rules().droppedWilds().cells;
    // Keeps the cells in the order of their multipliers for the last step, which pairs the two by
    // index.
    m_vecFreeSpinWildPosStore = m_vecFreeSpinWildPos;
    m_vecFreeSpinRaseNum = rules().rules().droppedWilds().multipliers;
    showFlyPerson();
}

void DazovGameLayer::showFlyPerson() {
    engine::Node* npc = getNpcLayer();
    if (!m_flyPerson || !npc) {
        // Without the figure the wilds land at once.
        showFreeSpinWildAni();
        return;
    }
    m_flyPerson->setVisible(true);
    sound().playEffectMusic("sound_dazov_deer.mp3");
    const engine::Vec2 centre = getSymbolMatrixPosChangeNpcLayerPos(kCentre.x, kCentre.y);
    // Without an end marker the second leg goes nowhere: the figure waits over the centre until it
    // is hidden.
    const engine::Vec2 end = m_endPos ? m_endPos->positionIn(npc) : centre;
    // The throw happens at 2 seconds, halfway through the flight, and starts a timer chain of its
    // own. The wilds land at 2.8, their multipliers show at 3.8, and the figure leaves meanwhile
    // and is hidden at 4.0.
    m_flyPerson->run(engine::act::sequence(
        engine::act::moveTo(kFlight, centre), engine::act::call(this, &DazovGameLayer::judgeFlyPersonPos),
        engine::act::moveTo(kFlight, end), engine::act::call(this, &DazovGameLayer::resetFlyPerson)));
}

// The thrown wilds are only decoration and remove themselves. One that fails to load is skipped
// without losing its cell, since showFreeSpinWildAni lays the lasting wilds from the same list.
void DazovGameLayer::judgeFlyPersonPos() {
    engine::Node* npc = getNpcLayer();
    for (const MatrixPos& cell : m_vecFreeSpinWildPos) {
        SymbolSpriteUnit* wild = SymbolSpriteUnit::createWithName("Socre_Dazov_10.ccbi");
        if (!wild || !npc) {
            continue;
        }
        wild->setPosition(m_flyPerson ? m_flyPerson->position() : getSymbolMatrixPosChangeNpcLayerPos(1, 2));
        wild->setScale(kThrownScale);
        npc->addChild(wild, kThrownWildZ);
        wild->run(engine::act::sequence(
            engine::act::spawn(engine::act::scaleTo(kThrow, 1),
                               engine::act::jumpTo(
                                   kThrow, getSymbolMatrixPosChangeNpcLayerPos(cell.x, cell.y), kJumpHeight)),
            engine::act::removeSelf()));
    }
    sound().playEffectMusic("sound_dazov_throw.mp3");
    // The same length as the jump, so the lasting wild appears as the thrown one goes.
    runLater(&DazovGameLayer::showFreeSpinWildAni, kThrow);
}

// Reached after the throw, or straight from showFlyPerson when there is no figure, so it must not
// rely on anything the flight set up.
void DazovGameLayer::showFreeSpinWildAni() {
    sound().playEffectMusic("sound_dazov_end.mp3");
    for (const MatrixPos& cell : m_vecFreeSpinWildPos) {
        // The reel's own symbol turns wild as well, under the wild laid over it.
        if (SymbolSpriteUnit* symbol = getReelCopySymbol(cell)) {
            symbol->reLoadeSymbolSprite(SymbolInfoTag::named(reels::themed(reels::art::kWild)));
        }
        putWildOver(cell);
    }
    runLater(&DazovGameLayer::showFreeSpinRaseAni, kWildsShown);
}

void DazovGameLayer::showFreeSpinRaseAni() {
    sound().playEffectMusic("sound_dazov_wild_multy.mp3");
    for (std::size_t index = 0;
         index < m_vecFreeSpinWildPosStore.size() && index < m_vecFreeSpinRaseNum.size(); ++index) {
        const MatrixPos& cell = m_vecFreeSpinWildPosStore[index];
        // A cell holds its row in x and its reel in y, and this call takes the reel first: the
        // centre cell {1, 2} is asked for as (2, 1).
        if (SymbolSpriteUnit* wild = gameState().getSprite(cell.y, cell.x)) {
            wild->reLoadeSymbolSprite(SymbolInfoTag::named(multiplierWild(m_vecFreeSpinRaseNum[index])));
            wild->runAnimation(kMultiplierShown);
        }
    }
    showNextEffectTime(kLinesAfter);
}

// The figure is reused, so it is hidden and put back at its start instead of being removed.
void DazovGameLayer::resetFlyPerson() {
    if (m_flyPerson) {
        m_flyPerson->setVisible(false);
        m_flyPerson->setPosition(startPosition());
    }
}

MachineScreen DazovMachine::screen() {
    return screenOf<DazovGameLayer>(&DazovBonusGame::scene);
}
