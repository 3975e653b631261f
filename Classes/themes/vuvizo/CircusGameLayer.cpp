/*
 * Runs the set piece in which a cannon shoots balls at the spin's targets and turns them into
 * wilds. The effect hook copies the targets from the rules, raises the bonus symbols, sorts the
 * targets by barrel angle and queues one shot for each. The cannon calls back with a shot number,
 * a ball flies, and its landing converts the next target in the list. The last landing lifts the
 * shades and lets the effect queue go on, so each shot must end in a landing. Targets are single
 * cells or whole reels, as the rules say, and the next spin clears away what the set piece left.
 */
#include "themes/vuvizo/CircusGameLayer.h"

#include "engine/actions/Actions.h"
#include "engine/scene/Particles.h"
#include "engine/scene/Sprite.h"
#include "lines/ResultGrid.h"
#include "machine/MachineServices.h"
#include "reels/ReelContext.h"
#include "reels/SlotReelLayer.h"
#include "reels/SymbolArt.h"
#include "reels/SymbolSpriteUnit.h"
#include "util/SoundEffectControl.h"

#include "themes/common/MachineScreen.h"
#include "themes/vuvizo/VuvizoMachine.h"
#include <algorithm>
#include <array>
#include <cmath>
#include <span>

using namespace machine;
namespace act = engine::act;

namespace {

constexpr int kRaisedZOrder = 3;
/// Where the reel units rest once the set piece is over: under the npc layer, over the cabinet.
constexpr int kReelRestZOrder = 0;
constexpr int kBallZOrder = 1;
constexpr float kCannonStepOut = 20;
constexpr float kCannonStepOutSeconds = 0.2f;
constexpr float kCannonLeaveSeconds = 0.8f;

using reels::themed;

int reelCount() {
    return reelConfig().getReelColumnNum();
}

// Uses the first reel's height for all reels; the cast keeps the division from dropping a
// fraction.
float rowHeight() {
    return reelConfig().getReelHeight(0) / static_cast<float>(reelConfig().getReelRowNum());
}

} // namespace

void CircusGameLayer::addScreenHooks(ScreenHooks::Rows rows) {
    using namespace screenstep;
    rows.effect(VuvizoRules::kCannon, now<&CircusGameLayer::showCannon>);
}

void CircusGameLayer::onEnter() {
    ThemeScreenWith::onEnter();
    createCannon();
    m_clipNpc = createClipNpc();
}

void CircusGameLayer::setDisplayVaildLine() {
    // Lines are shown from here only when the spin has no targets to convert.
    if (rules().rules().getChangeWildStorePos().empty()) {
        displayValidLine();
    }
}

// ---- The cannon.

void CircusGameLayer::createCannon() {
    // Entering the screen again keeps the cannon already made.
    if (m_cannon) {
        return;
    }
    m_cannon = CircusCannon::create(this);
    if (!m_cannon) {
        return;
    }
    addChild(m_cannon.get(), kCannonZOrder);
    m_cannon->setVisible(false);
    setCannonPos();
}

void CircusGameLayer::setCannonPos() {
    // The left edge of the reels, at their foot, with the muzzle's offset taken off: the barrel fires from
    // just outside the first reel. The machine's scale and the reel's own are both in the reel's transform.
    const engine::Sprite* firstReel = reelUnit(0);
    if (!m_cannon || !firstReel) {
        return;
    }
    const engine::Vec2 foot = firstReel->toWorld({0, 0});
    // The world length of one reel unit. At a scale of 0.5, a muzzle offset of 80 moves the cannon
    // 40 to the left.
    const float scale = firstReel->toWorld({1, 0}).x - foot.x;
    const engine::Vec2 muzzle = m_cannon->getDiffCannonBase();
    m_pointCannon = toLocal({foot.x - muzzle.x * scale, foot.y});
    m_cannon->setPosition(m_pointCannon);
}

void CircusGameLayer::hideCannon() {
    if (m_cannon) {
        m_cannon->setVisible(false);
    }
}

// ---- 61: the set piece.

void CircusGameLayer::showCannon() {
    // The screen works on its own list, because orderMatrPos reorders it and both shots and
    // landings index into it.
    m_targetPos = rules().rules().getChangeWildStorePos();
    m_bonusPos = {};
    bool found = false;
    // Searches reel by reel and stops at the first bonus: with one on reel 1, row 2 and another on
    // reel 3, row 0, the first is taken. In a MatrixPos, x is the row and y the reel. With no
    // bonus, the position keeps its default.
    for (int reel = 0; reel < grid::reels() && !found; ++reel) {
        for (int row = 0; row < grid::rows() && !found; ++row) {
            if (grid::at({.x = row, .y = reel}) == SYMBOL_BONUS) {
                m_bonusPos = {.x = row, .y = reel};
                found = true;
            }
        }
    }
    runLater(&CircusGameLayer::setBonusSymbol);
}

void CircusGameLayer::setBonusSymbol() {
    // When whole reels are the targets, the bonus cells on them are only raised and the cannon
    // fires at once. Otherwise the one bonus found plays its animation, and the shot waits for
    // kBonusPause.
    if (rules().rules().targetsAreReels()) {
        for (const MatrixPos& target : m_targetPos) {
            for (int row = 0; row < reelConfig().getReelRowNum(); ++row) {
                SymbolSpriteUnit* cell = getReelCopySymbol({.x = row, .y = target.y});
                if (cell && cell->symbolType() == SYMBOL_BONUS) {
                    cell->setZOrder(kRaisedZOrder);
                }
            }
        }
        playCannonFire();
        return;
    }
    if (SymbolSpriteUnit* bonus = getReelCopySymbol(m_bonusPos)) {
        bonus->setZOrder(kRaisedZOrder);
        bonus->runAnimation(ANIM_ACTION);
    }
    runLater(&CircusGameLayer::playCannonFire, kBonusPause);
}

void CircusGameLayer::playCannonFire() {
    if (!m_cannon || m_targetPos.empty()) {
        // Nothing to shoot at: the queue goes on.
        showNextEffectTime(0);
        return;
    }
    // showGameAnima moves the cannon sideways as it leaves, so it is put back at its stored place.
    m_cannon->setPosition(m_pointCannon);
    // A cannon still standing from an earlier free spin needs only a fresh sequence, without its
    // entry and sound. Both branches empty the old sequence before new aims are added.
    if (rules().rules().targetsAreReels() && m_cannon->isVisible()) {
        m_cannon->clearLastInfo();
    } else {
        m_cannon->showCannonAnima();
    }
    // Sorting has to come before the aims are queued, since a shot's number is its target's index
    // in the sorted list.
    orderMatrPos();
    for (int reel = 0; reel < reelCount(); ++reel) {
        if (SlotReelLayer* layer = reelLayer(reel)) {
            layer->setZOrder(kRaisedZOrder);
        }
    }
    setReelShades(true);
    for (const MatrixPos& target : m_targetPos) {
        m_cannon->setCannonAngleAction(getHeighestPos(target));
    }
    // Reset before the cannon starts, because the landing count decides which target converts and
    // when the set piece ends.
    m_landedBallCount = 0;
    m_cannon->startAngleAction();
}

void CircusGameLayer::orderMatrPos() {
    // Smallest rotation first; a target goes before the first sorted one that turns further, so equal
    // rotations keep their order.
    std::vector<std::pair<float, MatrixPos>> sorted;
    // Angles of -20, -60 and -40 come out as -60, -40, -20, so the barrel starts steep and sinks
    // from shot to shot.
    for (const MatrixPos& target : m_targetPos) {
        const float angle = m_cannon->getAngne(getHeighestPos(target));
        const auto place =
            std::ranges::find_if(sorted, [angle](const auto& entry) { return entry.first > angle; });
        sorted.insert(place, {angle, target});
    }
    m_targetPos.clear();
    for (const auto& entry : sorted) {
        m_targetPos.push_back(entry.second);
    }
}

void CircusGameLayer::setReelShades(bool shown) {
    for (int reel = 0; reel < reelCount(); ++reel) {
        if (SlotReelLayer* layer = reelLayer(reel)) {
            layer->setShadeLayerShowOrHide(shown);
        }
    }
}

float CircusGameLayer::getJumpHeightRow(const MatrixPos& target, bool freeSpin) {
    const float height = rowHeight();
    if (freeSpin) {
        return height;
    }
    // The row sets the lift and the reel trims it, less towards the right. With 5 reels and rows
    // 100 high, row 0 gives about 20.8 on reel 0 and 30.8 on reel 4. The formula needs more than
    // one reel.
    const float reels = static_cast<float>(reelCount());
    float lift = 0;
    if (target.x == 0) {
        lift = height / 3;
    } else if (target.x == 1) {
        lift = height * 0.25f;
    } else if (target.x == 2) {
        lift = height / 5;
    }
    return lift - (reels - static_cast<float>(target.y)) * height / (10 * (reels - 1));
}

float CircusGameLayer::getBallFlyTime(const MatrixPos& target, bool freeSpin) {
    static constexpr std::array kBaseSeconds{0.35f, 0.3f, 0.5f, 0.6f, 0.7f, 0.8f, 0.9f};
    static constexpr std::array kFreeSpinSeconds{0.5f, 0.5f, 0.5f, 0.6f, 0.7f};
    // For single cells, row and reel together pick the time: row 2 on reel 3 is place 5, or 0.8
    // seconds. For whole reels the reel alone counts, so reel 3 takes 0.6. A place outside the
    // table gives 0.
    const int place = freeSpin ? target.y : target.x + target.y;
    const auto& seconds =
        freeSpin ? std::span<const float>(kFreeSpinSeconds) : std::span<const float>(kBaseSeconds);
    return place >= 0 && place < std::ssize(seconds) ? seconds[static_cast<std::size_t>(place)] : 0;
}

engine::Vec2 CircusGameLayer::getHeighestPos(const MatrixPos& target) const {
    const SymbolSpriteUnit* cell = getReelCopySymbol(target);
    const engine::Vec2 world = cell ? cell->worldPosition() : engine::Vec2{};
    // The aim is a point on the way to the cell, at half its world x and above it by the lift. A
    // cell at (400, 200) with a lift of 30 is aimed at through (200, 230).
    return {world.x * 0.5f, world.y + getJumpHeightRow(target, rules().rules().targetsAreReels())};
}

void CircusGameLayer::runBallAnima(int shot) {
    engine::Node* npc = getNpcLayer();
    if (shot < 0 || shot >= std::ssize(m_targetPos) || !m_cannon) {
        return;
    }
    if (!npc) {
        // With nowhere to fly, the ball lands at once: the set piece still ends.
        runEndOfBall(nullptr);
        return;
    }
    const bool freeSpin = rules().rules().targetsAreReels();
    const MatrixPos& target = m_targetPos[static_cast<std::size_t>(shot)];
    const SymbolSpriteUnit* cell = getReelCopySymbol(target);
    const engine::Vec2 start = npc->toLocal(m_cannon->getCannonPosWorld());
    // With no cell to land on, the ball jumps on the spot, and its landing is still counted.
    const engine::Vec2 landing = cell ? cell->positionIn(npc) : start;
    SymbolSpriteUnit* ball =
        SymbolSpriteUnit::createWithName(themed(freeSpin ? "%sFlyBall_1.ccbi" : "%sFlyBall_0.ccbi"));
    npc->addChild(ball, kBallZOrder);
    ball->setPosition(start);
    engine::Particles* light = engine::create<engine::Particles>("light.plist");
    light->setAnchor({0, 0});
    light->setPosition({0, 0});
    light->setAutoRemove(true);
    ball->addChild(light);
    // The outer absolute value keeps the jump height from going negative. A start at y 300, a
    // landing at 200 and a lift of 30 give |200 - 300 + 30|, or 70.
    const float height =
        std::abs(std::abs(landing.y) - std::abs(start.y) + getJumpHeightRow(target, freeSpin));
    ball->run(act::sequence(act::jumpTo(getBallFlyTime(target, freeSpin), landing, height),
                            act::call([this, ball] { runEndOfBall(ball); })));
}

// A null ball means that none was flown; the landing counts all the same.
void CircusGameLayer::runEndOfBall(SymbolSpriteUnit* ball) {
    if (ball) {
        ball->removeFromParent();
    }
    if (rules().rules().targetsAreReels()) {
        runEndOfBallFS();
    } else {
        runEndOfBallNormal();
    }
}

void CircusGameLayer::runEndOfBallNormal() {
    landNextTarget(false);
}

void CircusGameLayer::runEndOfBallFS() {
    landNextTarget(true);
}

void CircusGameLayer::landNextTarget(bool freeSpin) {
    // A landing beyond the last target is ignored, so the queue is not moved on twice.
    if (m_landedBallCount >= std::ssize(m_targetPos)) {
        return;
    }
    // Landings convert the targets in list order, whichever ball lands first.
    const MatrixPos target = m_targetPos[static_cast<std::size_t>(m_landedBallCount)];
    // Counted before the conversion, which may return early when a node is missing; the set piece
    // still reaches its end.
    ++m_landedBallCount;
    if (freeSpin) {
        changeBigWildAnima(target);
    } else {
        changeWildAnima(target);
    }
    if (m_landedBallCount == std::ssize(m_targetPos)) {
        setReelShades(false);
        showNextEffectTime(freeSpin ? kLinesAfterFreeSpin : kLinesAfterBase);
    }
}

void CircusGameLayer::changeWildAnima(const MatrixPos& target) {
    engine::Node* npc = getNpcLayer();
    SymbolSpriteUnit* cell = getReelCopySymbol(target);
    sound().playEffectMusic("sound_circus_change_small_wild.mp3");
    if (!npc || !cell) {
        return;
    }
    // The cell settles into the overlay's own wild: named now, while the machine's table is read, since the
    // screen plays on through its fade after leaving, when the table is cleared.
    const SymbolInfoTag wild = SymbolInfoTag::named(themed(reels::art::kWild));
    SymbolSpriteUnit* overlay = SymbolSpriteUnit::create(wild);
    overlay->setPosition(cell->positionIn(npc));
    npc->addChild(overlay);
    overlay->runAnimation(ANIM_ACTION_2);
    // Kept so that the next spin can remove an overlay that has not settled yet; the weak pointer
    // reads as empty once its sprite is gone.
    m_wildOverlays.emplace_back(overlay);
    overlay->run(
        act::after(kWildSettles, [this, overlay, target, wild] { changeCopyWild(overlay, target, wild); }));
}

void CircusGameLayer::changeCopyWild(SymbolSpriteUnit* overlay, const MatrixPos& target,
                                     const SymbolInfoTag& wild) {
    // The cell is looked up again after the wait instead of being held through it. If it is gone,
    // the overlay is still removed.
    if (SymbolSpriteUnit* cell = getReelCopySymbol(target)) {
        cell->setZOrder(kRaisedZOrder);
        cell->reLoadeSymbolSprite(wild);
    }
    overlay->removeFromParent();
}

void CircusGameLayer::changeBigWildAnima(const MatrixPos& target) {
    sound().playEffectMusic("sound_circus_change_big_wild.mp3");
    engine::Node* clip = m_clipNpc.get();
    const SymbolSpriteUnit* bottom = getReelCopySymbol({.x = 0, .y = target.y});
    if (!clip || !bottom) {
        return;
    }
    SymbolSpriteUnit* wild = SymbolSpriteUnit::createWithName(themed(reels::art::kBigWild));
    wild->setPosition(bottom->positionIn(clip));
    clip->addChild(wild);
    wild->runAnimation(ANIM_ACTION_2);
    // One tall sprite covers the reel, so it is recorded for each of the reel's rows.
    for (int row = 0; row < reelConfig().getReelRowNum(); ++row) {
        gameState().pushSprite(wild, target.y, row);
    }
    // Also kept by reel, for the slide at the next spin and the clearing after it.
    m_bigWildSprite.add(wild, target.y);
}

// ---- The next spin.

void CircusGameLayer::showGameAnima() {
    // A base-game wild still settling is shown by the reel's own rebuild at its stop.
    for (const engine::WeakPtr<SymbolSpriteUnit>& overlay : std::exchange(m_wildOverlays, {})) {
        // The list was emptied by the exchange, and overlays that have already settled are skipped
        // here.
        if (overlay) {
            overlay->removeFromParent();
        }
    }
    // In free spins the cannon stays in place, which is why playCannonFire checks whether it is
    // already visible.
    if (m_cannon && m_cannon->isVisible() && !isFreeSpinning()) {
        const engine::Vec2 at = m_cannon->position();
        m_cannon->stopAllActions();
        // Both moves are measured from where the cannon stood. From x 100 with a width of 200, it
        // steps right to 120, then leaves to -100 and is hidden.
        m_cannon->run(act::sequence(act::moveTo(kCannonStepOutSeconds, {at.x + kCannonStepOut, at.y}),
                                    act::moveTo(kCannonLeaveSeconds, {at.x - m_cannon->size().width, at.y}),
                                    act::call([this] { hideCannon(); })));
    }
    m_bigWildSprite.slideOff();
}

void CircusGameLayer::actionDoneSetGameBgAnima() {
    // Clears the big wilds that showGameAnima sent sliding off, then takes the reels down from the
    // raised order that playCannonFire gave them.
    m_bigWildSprite.clear();
    for (int reel = 0; reel < reelCount(); ++reel) {
        setReelZOrder(reel, kReelRestZOrder);
    }
    playTimeline("Default Timeline");
}

MachineScreen VuvizoMachine::screen() {
    return screenOf<CircusGameLayer>();
}
