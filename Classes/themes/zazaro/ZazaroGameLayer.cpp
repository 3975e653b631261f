/*
 * Plays the magnifier effect: it copies the spin's bonus, change and window cells out of the
 * game's lists, draws a search path, then runs the steps on fixed delays counted from the bonus
 * animation. No step waits for the one before it to finish, so the delays in the header and the
 * action lengths here must agree. The rules have already settled the grid; the screen only reloads
 * symbol sprites to show it. The effect's nodes are held by weak pointers, and the last step
 * removes them and ends the effect.
 */
#include "themes/zazaro/ZazaroGameLayer.h"

#include "engine/actions/Actions.h"
#include "engine/core/Random.h"
#include "engine/scene/Sprite.h"
#include "machine/MachineServices.h"
#include "machine/screen/CircleBy.h"
#include "machine/setpieces/SymbolServices.h"
#include "reels/SymbolSpriteUnit.h"
#include "util/Draw.h"
#include "util/SoundEffectControl.h"

#include "themes/common/MachineScreen.h"
#include "themes/zazaro/ZazaroMachine.h"
#include <algorithm>

using namespace machine;
namespace act = engine::act;

namespace {

constexpr int kBonusAniZOrder = 1;
constexpr int kMagnifierZOrder = 2;
constexpr float kMagnifierOffset = 50;
constexpr float kCircleRadius = 80;
constexpr float kCircleSeconds = 2;
constexpr float kCircleDegrees = -720;
// The first move and the wait after it each take this long, so the search begins 0.6 s after
// `runMagActioinZazaro`.
constexpr float kMoveSeconds = 0.3f;
constexpr float kPathStepSeconds = 0.5f;
// Equal to `kMagnifierOffset` and applied the opposite way, so the lights aim at the window's true
// centre: the magnifier's centre is 50 right and 50 down of it, and the lights go 50 left and 50
// up from there.
constexpr float kLightOffset = 50;
constexpr float kCopyHides = 2;
constexpr int kScanTypes = 3;

SymbolInfoTag descriptor(std::string layout, TAG_SYMBOL_TYPE type) {
    return SymbolInfoTag::named(std::move(layout), type);
}

} // namespace

// The effect that `stopped` queues starts here, and each way through it must end by moving the
// queue on.
void ZazaroGameLayer::addScreenHooks(ScreenHooks::Rows rows) {
    using namespace screenstep;
    rows.effect(ZazaroRules::kMagnifier, now<&ZazaroGameLayer::showMagnifier>);
}

void ZazaroGameLayer::bind(engine::LayoutBinder& layout) {
    ThemeScreenWith::bind(layout);
    layout.member("sprite_light_left", m_spriteLightLeft);
    layout.member("sprite_light_right", m_spriteLightRight);
}

// Reads the stored list and not `m_vecBonusZazaro`, which `showMagnifier` fills and nothing
// empties: until the effect starts, that one still holds an earlier spin's cells.
void ZazaroGameLayer::setDisplayVaildLine() {
    // A spin with a bonus symbol shows its lines when the magnifier is done.
    if (GameModeZazaro::readCells(GameModeZazaro::kBonusSymbolPos).empty()) {
        displayValidLine();
    }
}

// Places follow the cell order of `initCross`: 0 and 2 are one diagonal of the window, 1 and 3 the
// other. Orders 2 and 3 must match the moves in `runBonusActionTwo` and `runBonusActionThree`, or
// wilds would appear away from the magnifier.
std::vector<int> ZazaroGameLayer::scanOrder(int scanType) {
    switch (scanType) {
    case 2:
        return {1, 3, 2, 0};
    case 3:
        return {1, 3, 0, 2};
    default:
        return {0, 1, 2, 3};
    }
}

// A node counts only while it is alive and still attached to a parent.
std::size_t ZazaroGameLayer::effectNodes() const {
    return static_cast<std::size_t>(
        std::ranges::count_if(m_effectNodes, [](const auto& node) { return node && node->parent(); }));
}

// ---- 49: the magnifier.

void ZazaroGameLayer::showMagnifier() {
    // These are the screen's own copies: `runWildActioinZazaro` erases from the change list
    // without touching the stored one.
    m_vecBonusZazaro = GameModeZazaro::readCells(GameModeZazaro::kBonusSymbolPos);
    m_vecChangeZazaro = GameModeZazaro::readCells(GameModeZazaro::kChangeSymbolPos);
    m_vecMagnifierZazaro = GameModeZazaro::readCells(GameModeZazaro::kMagnifierPos);
    m_vecScanZazaro.clear();
    if (m_vecMagnifierZazaro.empty()) {
        // No window to search: the queue goes on at once.
        showNextEffectTime(0);
        return;
    }
    // The path the magnifier searches along only orders the wilds that the rules already wrote into the grid:
    // a look, drawn from the decoration's stream, so that the spins after it draw as they would have.
    m_scanType = Draw::below(engine::Random::decoration(), kScanTypes) + 1;
    m_vecScanZazaro = m_vecMagnifierZazaro;
    setWildAniData();
    runLater(&ZazaroGameLayer::playBonusAniZazaro);
}

// Reorders the window by the drawn path: cells A, B, C, D become B, D, A, C on path 3. A place
// beyond the window's end is skipped.
void ZazaroGameLayer::setWildAniData() {
    std::vector<MatrixPos> ordered;
    for (const int place : scanOrder(m_scanType)) {
        if (place < std::ssize(m_vecMagnifierZazaro)) {
            ordered.push_back(m_vecMagnifierZazaro[static_cast<std::size_t>(place)]);
        }
    }
    m_vecScanZazaro = std::move(ordered);
}

// Gives the zero vector, without the offset, where the index is past the window or the layer or
// the cell's sprite is absent.
engine::Vec2 ZazaroGameLayer::getPos(std::size_t index) const {
    const engine::Node* npc = const_cast<ZazaroGameLayer*>(this)->getNpcLayer();
    const SymbolSpriteUnit* cell =
        index < m_vecMagnifierZazaro.size() ? getReelCopySymbol(m_vecMagnifierZazaro[index]) : nullptr;
    if (!npc || !cell) {
        return {};
    }
    // Drawn a little off the cell that it covers.
    return cell->positionIn(npc) + engine::Vec2{kMagnifierOffset, -kMagnifierOffset};
}

void ZazaroGameLayer::runCCBAnimation(const MatrixPos& cell, std::string_view timeline) {
    if (SymbolSpriteUnit* sprite = getReelCopySymbol(cell)) {
        if (engine::Node* layout = sprite->getFirstNode()) {
            layout->playTimeline(timeline);
        }
    }
}

// The node comes back without a parent, for the caller to place and add; it is null if the layout
// did not load.
engine::Node* ZazaroGameLayer::playAnimation(std::string_view file, std::string_view timeline) {
    engine::Node* node = engine::loadLayout(file);
    if (node) {
        node->playTimeline(timeline);
    }
    return node;
}

// Takes the scene off the "thunder" timeline that the bonus animation started.
void ZazaroGameLayer::removeSceneAni() {
    playTimeline("Default Timeline");
}

void ZazaroGameLayer::playBonusAniZazaro() {
    sound().playEffectMusic("sound_zazaro_out_of_bonus.mp3");
    engine::Node* npc = getNpcLayer();
    for (const MatrixPos& cell : m_vecBonusZazaro) {
        playTimeline("thunder");
        runCCBAnimation(cell, "actionframe");
        SymbolSpriteUnit* sprite = getReelCopySymbol(cell);
        if (!sprite || !npc) {
            continue;
        }
        // Both nodes take the symbol's position in the npc layer's space, because that layer is
        // their parent.
        const engine::Vec2 at = sprite->positionIn(npc);
        sprite->reLoadeSymbolSprite(descriptor("Socre_Zazaro_Bonus_1.ccbi", SYMBOL_BONUS));
        if (engine::Node* bonus = playAnimation("Socre_Zazaro_Bonus.ccbi", "actionframe")) {
            bonus->setPosition(at);
            npc->addChild(bonus, kBonusAniZOrder, kBonusAniTag);
            m_pBonusAni = bonus;
            m_effectNodes.emplace_back(bonus);
        }
        if (engine::Node* magnifier = playAnimation("ZazaroMagnifier.ccbi", "idleframe")) {
            magnifier->setPosition(at);
            npc->addChild(magnifier, kMagnifierZOrder, kMagnifierTag);
            // With several bonus cells the last magnifier laid is the one that moves and searches;
            // the others stay put until the clean-up.
            m_pMagnifier = magnifier;
            m_effectNodes.emplace_back(magnifier);
        }
    }
    // Counted from now, the magnifier leaves at 2 s and searches from 2.6 s, the lights move from
    // 2.3 s to 2.6 s, the tests run from 3.3 s to 4.8 s and the clean-up comes at 6 s. These stand
    // outside the loop, so the effect ends even if no cell had a sprite.
    runLater(&ZazaroGameLayer::runMagActioinZazaro, kMagnifierMoves);
    runLater(&ZazaroGameLayer::setLightAction, kLightsMove);
    runLater(&ZazaroGameLayer::delayRunWildActioinZazaro, kSearchTests);
    runLater(&ZazaroGameLayer::delayEndEffectCallBackZazaro, kCleanUp);
}

void ZazaroGameLayer::runMagActioinZazaro() {
    // Places 0 and 2 are opposite corners, so their midpoint is the window's centre. It is set
    // before the magnifier is tested, since `setLightAction` reads it 0.3 s later either way.
    const engine::Vec2 first = getPos(0);
    const engine::Vec2 third = getPos(2);
    m_magnifierCentre = (first + third) * 0.5f;
    engine::Node* magnifier = m_pMagnifier.get();
    if (!magnifier) {
        return;
    }
    // Path 1 is a circle, so the magnifier first goes 80 above the centre: `runBonusActionOne`
    // turns about a point 80 below where it starts.
    if (m_scanType == 1) {
        magnifier->run(
            act::sequence(act::moveTo(kMoveSeconds, m_magnifierCentre + engine::Vec2{0, kCircleRadius}),
                          act::delay(kMoveSeconds), act::call([this] { runBonusActionOne(); })));
        return;
    }
    // Paths 2 and 3 both begin at place 1, the first in their scan orders.
    magnifier->run(
        act::sequence(act::moveTo(kMoveSeconds, getPos(1)), act::delay(kMoveSeconds), act::call([this] {
                          if (m_scanType == 2) {
                              runBonusActionTwo();
                          } else {
                              runBonusActionThree();
                          }
                      })));
}

void ZazaroGameLayer::playSearchSounds() {
    sound().playEffectMusic("sound_zazaro_man_saomiao.mp3");
    sound().playEffectMusic("sound_zazaro_qiang_change_wild.mp3");
    if (m_pMagnifier) {
        m_pMagnifier->playTimeline("actionframe");
    }
}

void ZazaroGameLayer::runBonusActionOne() {
    playSearchSounds();
    if (m_pMagnifier) {
        // Two full turns round the window's centre.
        m_pMagnifier->run(CircleBy::create(kCircleSeconds, {0, -kCircleRadius}, kCircleDegrees));
    }
}

// Four moves of 0.5 s through places 3, 2 and 0 and back to 1, lasting 2 s like the circle of path
// 1.
void ZazaroGameLayer::runBonusActionTwo() {
    playSearchSounds();
    if (m_pMagnifier) {
        m_pMagnifier->run(act::sequence(
            act::moveTo(kPathStepSeconds, getPos(3)), act::moveTo(kPathStepSeconds, getPos(2)),
            act::moveTo(kPathStepSeconds, getPos(0)), act::moveTo(kPathStepSeconds, getPos(1))));
    }
}

// As path 2, but crossing from place 3 to 0 and then along the other diagonal to 2.
void ZazaroGameLayer::runBonusActionThree() {
    playSearchSounds();
    if (m_pMagnifier) {
        m_pMagnifier->run(act::sequence(
            act::moveTo(kPathStepSeconds, getPos(3)), act::moveTo(kPathStepSeconds, getPos(0)),
            act::moveTo(kPathStepSeconds, getPos(2)), act::moveTo(kPathStepSeconds, getPos(1))));
    }
}

void ZazaroGameLayer::setLightAction() {
    engine::Node* npc = getNpcLayer();
    if (!npc) {
        return;
    }
    // Both lights end on one point over the window, wherever each stands in the layout.
    const engine::Vec2 world = npc->toWorld(m_magnifierCentre + engine::Vec2{-kLightOffset, kLightOffset});
    for (engine::Sprite* light : {m_spriteLightLeft.get(), m_spriteLightRight.get()}) {
        if (light && light->parent()) {
            light->run(act::moveTo(kMoveSeconds, light->parent()->toLocal(world)));
        }
    }
}

// The tests start 0, 0.5, 1 and 1.5 s from now, so the last still comes 1.2 s before the clean-up.
void ZazaroGameLayer::delayRunWildActioinZazaro() {
    engine::Node* npc = getNpcLayer();
    if (!npc) {
        return;
    }
    // The four places are tested 0.5 s apart, in scan order, wherever the magnifier stands then.
    for (std::size_t index = 0; index < m_vecMagnifierZazaro.size(); ++index) {
        npc->run(act::after(static_cast<float>(index) * kTestEvery,
                            [this, index] { runWildActioinZazaro(index); }));
    }
}

void ZazaroGameLayer::runWildActioinZazaro(std::size_t index) {
    if (index >= m_vecScanZazaro.size()) {
        return;
    }
    const MatrixPos cell = m_vecScanZazaro[index];
    // A searched cell that does not turn wild passes without sound or change.
    const auto change = std::ranges::find(m_vecChangeZazaro, cell);
    if (change == m_vecChangeZazaro.end()) {
        return;
    }
    sound().playEffectMusic("sound_zazaro_qiang_one_fast.mp3");
    // Erased as it is shown, so that one cell cannot show its wild twice.
    m_vecChangeZazaro.erase(change);
    SymbolSpriteUnit* sprite = getReelCopySymbol(cell);
    engine::Node* npc = getNpcLayer();
    if (!sprite || !npc) {
        return;
    }
    const SymbolInfoTag wild = descriptor("Socre_Zazaro_Wild.ccbi", SYMBOL_WILD);
    sprite->reLoadeSymbolSprite(wild);
    sprite->runAnimation(ANIM_ACTION_1);
    // The copy lies on the npc layer over the reloaded symbol, and is listed so that the clean-up
    // can find it.
    SymbolSpriteUnit* copy = SymbolSpriteUnit::create(wild);
    copy->setPosition(sprite->positionIn(npc));
    m_vecWildCopyZazaro.emplace_back(copy);
    npc->addChild(copy);
    copy->runAnimation(ANIM_ACTION_1);
    // Held weakly because the clean-up may come first: a wild shown by the last test at 4.8 s
    // would be hidden at 6.8 s, after the copies are removed at 6 s.
    const engine::WeakPtr<SymbolSpriteUnit> shown = copy;
    sprite->run(act::after(kCopyHides, [shown] {
        if (shown) {
            SymbolServices::hideSlotReelCopyUnit(shown.get());
        }
    }));
}

void ZazaroGameLayer::delayEndEffectCallBackZazaro() {
    endEffectCallBackZazaro(kNextAfterCleanUp);
}

// Both lists are emptied by the exchange before their nodes are removed, so the next effect starts
// with none. The effect is reported as ended last, once the screen is back to rest.
void ZazaroGameLayer::endEffectCallBackZazaro(float delay) {
    if (m_pMagnifier) {
        m_pMagnifier->removeFromParent();
    }
    m_pMagnifier.reset();
    m_pBonusAni.reset();
    // Every bonus cell laid its own bonus animation and magnifier: all of them go.
    for (const engine::WeakPtr<engine::Node>& node : std::exchange(m_effectNodes, {})) {
        if (node) {
            node->removeFromParent();
        }
    }
    for (const engine::WeakPtr<SymbolSpriteUnit>& copy : std::exchange(m_vecWildCopyZazaro, {})) {
        if (copy) {
            copy->removeFromParent();
        }
    }
    removeSceneAni();
    endEffectCallBack(delay);
}

MachineScreen ZazaroMachine::screen() {
    return screenOf<ZazaroGameLayer>();
}
