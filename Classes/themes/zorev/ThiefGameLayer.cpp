/*
 * Plays the thieves' effects in timed steps over the reels. Entering the scene builds the lasers
 * and the car; each spin then resets the lasers and, in a free spin, sends the car across and
 * lights the lock line. After the stop, the effect queue starts showSteal() or showLock(), which
 * copy the rules' lists into members, lay overlays over the stopped symbols and schedule the
 * remaining steps with runLater(). Those later steps read the same members, so the lists must be
 * filled first. Each effect hands the queue on through showNextEffectTime(), even with nothing to
 * show.
 */
#include "themes/zorev/ThiefGameLayer.h"

#include "engine/actions/Actions.h"
#include "engine/scene/Director.h"
#include "machine/MachineServices.h"
#include "reels/ReelContext.h"
#include "reels/ReelTags.h"
#include "reels/SlotReelLayer.h"
#include "util/SoundEffectControl.h"

#include <fmt/format.h>

#include "themes/common/MachineScreen.h"
#include "themes/zorev/ZorevMachine.h"
#include <algorithm>

using namespace machine;
namespace act = engine::act;

namespace {

constexpr int kOverlayZOrder = 3;
constexpr float kCarCrossing = 2.5f;
// Used when the car's node reports no width, so that its path keeps a margin at both ends.
constexpr float kCarFallbackWidth = 240;

// The steal: the thieves run out at once, the golds open 0.5 s later, the thieves come back as wilds at
// 1.5 s, the shade lifts at 2.2 s and the queue goes on at 2.7 s.
constexpr float kGoldsOpen = 0.5f;
constexpr float kThievesBack = 1.5f;
constexpr float kShadeLifts = 2.2f;
// Must stay above kShadeLifts, or the queue would go on under the shade; now 0.5 s lie between
// them.
constexpr float kStealLasts = 2.7f;

// The lock: the caught thieves are locked at once, the lock sounds at 1.2 s and the others escape at 1.0 s;
// without caught thieves they escape at once. The shade lifts, and the queue goes on, 1.5 s after the escape.
constexpr float kEscapeAfterLock = 1.0f;
// Counted from the start of the effect, like kEscapeAfterLock, so the sound falls 0.2 s into the
// escape.
constexpr float kLockSound = 1.2f;
// Counted from the start of the escape: the whole effect lasts 1.0 + 1.5 = 2.5 s with caught
// thieves and 1.5 s without.
constexpr float kEscapeLasts = 1.5f;

using reels::keyed;

// A missing symbol counts as thin. That does no harm, as overlayAt() then returns null and the
// layout chosen goes unused.
bool isFat(SymbolSpriteUnit* unit) {
    return unit && unit->symbolType() == ZorevRules::kFatThief;
}

} // namespace

// The reels show their stopped symbols only after the queue has started, so each effect waits a frame. The
// measuring tools have nothing to settle: the wilds were written when the spin was paid.
void ThiefGameLayer::addScreenHooks(ScreenHooks::Rows rows) {
    using namespace screenstep;
    rows.effect(ZorevRules::kThievesSteal, nextFrame<&ThiefGameLayer::showSteal>, [](GameMainLayer&) {})
        .effect(ZorevRules::kLockLine, nextFrame<&ThiefGameLayer::showLock>, [](GameMainLayer&) {});
}

void ThiefGameLayer::onEnter() {
    ThemeScreen::onEnter();
    createGameSceneAnima();
}

/// The lasers and the car, those that are missing: a row laser beside each row, a column laser under each
/// reel, and the car hidden below the reels.
void ThiefGameLayer::createGameSceneAnima() {
    // Without this layer nothing is built, which is why the later steps test each laser and the
    // car for null.
    engine::Node* npc = getNpcLayer();
    if (!npc) {
        return;
    }
    const std::string laser = keyed("%sLaser.ccbi");
    // Capped by the size of the array; playLaserAnimation() tests the same bound before it
    // indexes.
    const int rows = std::min(reelConfig().getReelRowNum(), kRowLasers);
    for (int row = 0; row < rows; ++row) {
        auto& node = m_rowLasers[static_cast<std::size_t>(row)];
        // Only an empty slot is filled, so entering the scene again adds no second laser.
        if (!node) {
            node = SymbolSpriteUnit::createWithName(laser);
            node->setPosition({15, getSymbolMatrixPosChangeNpcLayerPos(row, 0).y});
            npc->addChild(node.get());
            node->runAnimationByName("idleRow");
        }
    }
    const int reels = std::min(reelConfig().getReelColumnNum(), kMostReels);
    for (int reel = 0; reel < reels; ++reel) {
        auto& node = m_reelLasers[static_cast<std::size_t>(reel)];
        if (!node) {
            node = SymbolSpriteUnit::createWithName(laser);
            node->setPosition({getSymbolMatrixPosChangeNpcLayerPos(0, reel).x, -20});
            npc->addChild(node.get());
            node->runAnimationByName("idleCloumn");
        }
    }
    if (!m_policeCar) {
        m_policeCar = SymbolSpriteUnit::createWithName(keyed("%sPolicCar.ccbi"));
        m_policeCar->setVisible(false);
        npc->addChild(m_policeCar.get());
    }
}

// ---- While the reels spin.

/// Every spin puts the lasers out; a free spin sends the car across and lights the lock line.
void ThiefGameLayer::showGameAnima() {
    // Comes before the free spin test, so that a base spin also puts out the lasers lit by the
    // last free spin.
    setLaserDisableVisable();
    if (!gameState().freeSpin.isInFreeSpin || !m_policeCar) {
        return;
    }
    onTimelineEnd(nullptr);
    playTimeline("hongse");
    const float window = engine::director().visibleSize().width;
    const float car = m_policeCar->size().width > 0 ? m_policeCar->size().width : kCarFallbackWidth;
    const float y = -reelConfig().getReelWidth();
    // Ends a crossing still under way, whose closing call would otherwise hide the car in the
    // middle of the new one.
    m_policeCar->stopAllActions();
    m_policeCar->setVisible(true);
    m_policeCar->runAnimation(ANIM_ACTION);
    m_policeCar->setPosition({-0.5f * window - car, y});
    // With a window 800 wide and a car of 240, the car goes from -640 to 1160, which is 1800 units
    // in 2.5 s.
    m_policeCar->run(act::sequence(act::moveTo(kCarCrossing, {window + 1.5f * car, y}),
                                   act::call([this] { hidePolicCarCallBack(); })));
    sound().playEffectSound("sound_thief_policecar.mp3");
    // The lasers light while the car is still crossing.
    runLater(&ThiefGameLayer::playLaserAnimation, 0.3f);
}

void ThiefGameLayer::setLaserDisableVisable() {
    for (auto& laser : m_rowLasers) {
        if (laser) {
            laser->runAnimationByName("idleRow");
        }
    }
    for (auto& laser : m_reelLasers) {
        if (laser) {
            laser->runAnimationByName("idleCloumn");
        }
    }
}

void ThiefGameLayer::playLaserAnimation() {
    // The line is a cell: x picks the row laser and y the reel laser. Row 0 and reel 4 light
    // m_rowLasers[0] and m_reelLasers[4]. Both kinds share one layout, so each plays its own
    // animation of it.
    const MatrixPos& line = rules().rules().getLockLine();
    if (line.x >= 0 && line.x < kRowLasers && m_rowLasers[static_cast<std::size_t>(line.x)]) {
        m_rowLasers[static_cast<std::size_t>(line.x)]->setVisible(true);
        m_rowLasers[static_cast<std::size_t>(line.x)]->runAnimation(ANIM_ACTION);
    }
    if (line.y >= 0 && line.y < kMostReels && m_reelLasers[static_cast<std::size_t>(line.y)]) {
        m_reelLasers[static_cast<std::size_t>(line.y)]->setVisible(true);
        m_reelLasers[static_cast<std::size_t>(line.y)]->runAnimation(ANIM_ACTION_2);
    }
    sound().playEffectSound("sound_thief_laser.mp3");
}

void ThiefGameLayer::hidePolicCarCallBack() {
    m_policeCar->stopAllActions();
    m_policeCar->setVisible(false);
}

void ThiefGameLayer::actionDoneSetGameBgAnima() {
    onTimelineEnd(nullptr);
    // The free spin flag is read when this is called, not when the spin began.
    playTimeline(gameState().freeSpin.isInFreeSpin ? "hongsejianying" : "lighting");
}

/// The lines come at the stop only when no thief is to be shown; otherwise after the effect.
void ThiefGameLayer::setDisplayVaildLine() {
    if (rules().rules().getStorePairVec().empty() && rules().rules().getStoreInLineThiefVec().empty()) {
        ThemeScreen::setDisplayVaildLine();
    }
}

// ---- Overlays over the stopped reels.

SymbolSpriteUnit* ThiefGameLayer::overlayAt(const MatrixPos& cell, const std::string& layout, Stands stands) {
    SymbolSpriteUnit* stopped = getReelCopySymbol(cell);
    // The overlay needs the symbol's parent, as it is placed in the same coordinates; a symbol
    // outside the scene gives none.
    if (!stopped || !stopped->parent()) {
        return nullptr;
    }
    SymbolSpriteUnit* over = SymbolSpriteUnit::createWithName(layout);
    over->setPosition(stopped->position());
    over->setSymbolPos(cell);
    stopped->parent()->addChild(over, kOverlayZOrder, ReelTag::kRowOverlay);
    if (stands == Stands::ForCell) {
        gameState().pushSprite(over, cell.y, cell.x);
    }
    return over;
}

// Each caller also schedules removeBlackBg(); a new caller must do the same or the reels stay
// dark.
void ThiefGameLayer::playBlackBg() {
    for (int reel = 0; reel < reelConfig().getReelColumnNum(); ++reel) {
        if (SlotReelLayer* layer = reelLayer(reel)) {
            layer->setShadeLayerShowOrHide(true);
        }
    }
}

void ThiefGameLayer::removeBlackBg() {
    for (int reel = 0; reel < reelConfig().getReelColumnNum(); ++reel) {
        if (SlotReelLayer* layer = reelLayer(reel)) {
            layer->setShadeLayerShowOrHide(false);
        }
    }
}

// ---- Effect 39: the steal.

void ThiefGameLayer::showSteal() {
    // A copy, so that the delayed steps work on the pairs this effect began with.
    m_pairs = rules().rules().getStorePairVec();
    if (m_pairs.empty()) {
        // An empty steal must still hand the queue on, here without a wait.
        return showNextEffectTime(0);
    }
    addPairSymbol();
}

void ThiefGameLayer::addPairSymbol() {
    m_thiefSteals.clear();
    m_goldSteals.clear();
    for (const ChangeWildPair& pair : m_pairs) {
        // The reel's own symbol tells fat from thin, and it is read before the overlay comes to
        // stand for the cell.
        const bool fat = isFat(getReelCopySymbol(pair.first));
        if (SymbolSpriteUnit* thief =
                overlayAt(pair.first, keyed(fat ? "%sFatSteal.ccbi" : "%sThinSteal.ccbi"), Stands::ForCell)) {
            // All overlays are made hidden up front. The thieves show a few lines below, the golds
            // only after kGoldsOpen.
            thief->setVisible(false);
            // The list holds a reference, so the node outlives its removal from the reel until the
            // delayed steps have run.
            m_thiefSteals.emplace_back(thief);
        }
        SymbolSpriteUnit* goldNode = getReelCopySymbol(pair.second);
        const bool box = goldNode && goldNode->symbolType() == ZorevRules::kGoldBox;
        if (SymbolSpriteUnit* gold = overlayAt(
                pair.second, keyed(box ? "%sBoxStealed.ccbi" : "%sBagStealed.ccbi"), Stands::ForCell)) {
            gold->setVisible(false);
            gold->runAnimationByName("idleframe2");
            m_goldSteals.emplace_back(gold);
        }
    }
    playBlackBg();
    playThiefOutAnima();
    runLater(&ThiefGameLayer::playgGoldAnima, kGoldsOpen);
    runLater(&ThiefGameLayer::playThiefBackAnima, kThievesBack);
    runLater(&ThiefGameLayer::removeBlackBg, kShadeLifts);
    // Counted from now, like the three delays above: with two pairs or ten, the steal takes 2.7 s.
    showNextEffectTime(kStealLasts);
}

void ThiefGameLayer::playThiefOutAnima() {
    for (SymbolSpriteUnit* thief : m_thiefSteals) {
        thief->setVisible(true);
        thief->runAnimation(ANIM_ACTION_1);
    }
}

void ThiefGameLayer::playgGoldAnima() {
    bool boxes = false;
    bool bags = false;
    for (const ChangeWildPair& pair : m_pairs) {
        // The cell's symbol is hidden before the loop below shows the overlay, so the two are not
        // drawn over each other. The flags make each sound play once, however many golds open.
        if (SymbolSpriteUnit* node = getReelCopySymbol(pair.second)) {
            (node->symbolType() == ZorevRules::kGoldBox ? boxes : bags) = true;
            node->setVisible(false);
        }
    }
    for (SymbolSpriteUnit* gold : m_goldSteals) {
        gold->setVisible(true);
        gold->runAnimation(ANIM_ACTION_1);
    }
    if (bags) {
        sound().playEffectSound("sound_thief_take_bag.mp3");
    }
    if (boxes) {
        sound().playEffectSound("sound_thief_open_box.mp3");
    }
}

void ThiefGameLayer::playThiefBackAnima() {
    for (SymbolSpriteUnit* thief : m_thiefSteals) {
        thief->setVisible(true);
        thief->runAnimation(ANIM_ACTION_2);
    }
    sound().playEffectSound("sound_thief_steal_change.mp3");
}

// ---- Effect 40: the lock.

void ThiefGameLayer::showLock() {
    m_caught = rules().rules().getStoreInLineThiefVec();
    m_escaped = rules().rules().getStoreNotInLineThiefVec();
    if (m_caught.empty() && m_escaped.empty()) {
        return showNextEffectTime(0);
    }
    playChangeAnima();
}

void ThiefGameLayer::lockThief(const MatrixPos& thief, int animation) {
    const bool fat = isFat(getReelCopySymbol(thief));
    if (SymbolSpriteUnit* lock =
            overlayAt(thief, keyed(fat ? "%sFatLock.ccbi" : "%sThinLock.ccbi"), Stands::Over)) {
        lock->runAnimation(animation);
        m_locks.emplace_back(lock);
    }
}

void ThiefGameLayer::playChangeAnima() {
    // Cleared only here, because the escape later adds its locks to those of the caught thieves.
    m_locks.clear();
    for (const MatrixPos& thief : m_caught) {
        lockThief(thief, ANIM_ACTION_1);
    }
    // Nobody to lock means no lock sound and no wait: the escape starts at once.
    if (m_caught.empty()) {
        return playLockThiefAnima();
    }
    runLater(&ThiefGameLayer::playLockSound, kLockSound);
    runLater(&ThiefGameLayer::playLockThiefAnima, kEscapeAfterLock);
}

void ThiefGameLayer::playLockSound() {
    sound().playEffectSound("sound_thief_lock.mp3");
}

// Runs even when nobody escapes, since the shade and the handing on of the queue both hang on it;
// only the sound is left out.
void ThiefGameLayer::playLockThiefAnima() {
    for (const MatrixPos& thief : m_escaped) {
        lockThief(thief, ANIM_ACTION_2);
    }
    if (!m_escaped.empty()) {
        sound().playEffectSound("sound_thief_steal_light.mp3");
    }
    playBlackBg();
    runLater(&ThiefGameLayer::removeBlackBg, kEscapeLasts);
    showNextEffectTime(kEscapeLasts);
}

// Defined beside the layer, so that ZorevMachine.h can declare the entry without including
// ThiefGameLayer.
MachineScreen ZorevMachine::screen() {
    return screenOf<ThiefGameLayer>();
}
