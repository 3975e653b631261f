/*
 * Shows what the rules stored at the stop: the big symbol of a base-game period, or the column
 * held through free spins. Both effects copy the rules' records into members, play from those
 * copies through runLater, and end in showNextEffectTime so that the spin's effects go on. While a
 * period has spins left, its show also starts the next one. Burnt overlays hang beside the reel's
 * own symbols; frozen ones hang on the NPC layer and are tracked in a list until they are removed.
 */
#include "themes/retired/ruvudaz/RuvUdazGameLayer.h"

#include "engine/actions/Actions.h"
#include "lines/GameLineLogic.h"
#include "machine/MachineServices.h"
#include "machine/screen/SpinState.h"
#include "reels/ReelTags.h"
#include "reels/SymbolSpriteUnit.h"

#include "themes/common/MachineScreen.h"
#include "themes/retired/ruvudaz/RuvUdazMachine.h"
#include <fmt/format.h>

using namespace machine;

namespace {

constexpr float kFireGoOnAfter = 1;
constexpr float kIceGoOnAfter = 0.3f;
constexpr float kHeldGoOnAfter = 1;
// Shorter than the one-second waits of the fire and held-column shows, so the swap to the burnt
// symbol is done before the next effect.
constexpr float kHideBurntAfter = 0.6f;
constexpr int kOverReels = 2;
constexpr int kOverCell = 1;
constexpr int kLockTag = 10;

std::string layoutOf(std::string_view name) {
    // The prefix has two spellings and both are part of file names: "Big_Wild_1" gives
    // "Score_..._Big_Wild_1.ccbi", while "7" gives "Socre_..._7.ccbi".
    return fmt::format("{}_{}_{}.ccbi", name.starts_with("Big") ? "Score" : "Socre", themeName(), name);
}

} // namespace

std::vector<OwnEffect> RuvUdazGameLayer::ownEffects() {
    using namespace screenstep;
    return {{RuvUdazRules::kBigSymbol, now<&RuvUdazGameLayer::playBigSymbol>,
             now<&RuvUdazGameLayer::settleBigSymbol>},
            {RuvUdazRules::kHeldColumn, now<&RuvUdazGameLayer::playHeldColumn>}};
}

void RuvUdazGameLayer::onEnter() {
    ThemeScreenWith::onEnter();
    initBigSymbol();
}

int RuvUdazGameLayer::lastReel() const {
    return reelConfig().getReelColumnNum() - 1;
}

void RuvUdazGameLayer::initBigSymbol() {
    // Each stands at its reel's foot from the first time it shows.
    m_fire.make(layoutOf("Big_Wild_1"), kOverReels);
    m_ice.make(layoutOf("Big_Wild_2"), kOverReels);
}

void RuvUdazGameLayer::copyFromRules() {
    const RuvUdazRules& shown = rules().rules();
    // The stored records were taken before the rules counted the spin off, so spinsLeft reads 3,
    // 2, 1 over a period's three stops.
    m_shownLastCol = shown.getstcLastCol();
    m_shownFirstCol = shown.getstcFirstCol();
}

void RuvUdazGameLayer::playHeldColumn() {
    copyFromRules();
    m_shownFsFixCol = rules().rules().getFreespinFixColStore();
    runLater(&RuvUdazGameLayer::freeSpinFixBigSymbol);
}

void RuvUdazGameLayer::playBigSymbol() {
    copyFromRules();
    runLater(&RuvUdazGameLayer::changeBigSymbolState);
}

void RuvUdazGameLayer::settleBigSymbol() {
    // As the show's end does; left for the next paid spin, the period's spins were paid for.
    const RuvUdazRules& shown = rules().rules();
    // A count of 3 or 2 means another spin follows this one; 1 marks the period's last.
    if (shown.getstcFirstCol().spinsLeft >= 2 || shown.getstcLastCol().spinsLeft >= 2) {
        spinState().m_bRewardSpinMode = true;
    }
}

// ---- The free spins' held column.

void RuvUdazGameLayer::freeSpinFixBigSymbol() {
    // A held column between the outer two gets no big symbol here, yet the effect still has to
    // move on below.
    if (m_shownFsFixCol == 0) {
        m_fire.standOver(0);
        showSymbol7Ani();
    } else if (m_shownFsFixCol >= 0 && m_shownFsFixCol == lastReel()) {
        m_ice.standOver(m_shownFsFixCol);
        showFixSymbol6Ani();
    }
    showNextEffectTime(kHeldGoOnAfter);
}

// ---- A period of the base game.

void RuvUdazGameLayer::changeBigSymbolState() {
    if (m_shownFirstCol.active) {
        if (m_shownFirstCol.spinsLeft == 1) {
            createFireFirstBigSymbol();
        } else {
            // Read before standOver puts the symbol up, so the entrance plays only when it was
            // hidden and does not restart on the period's second spin.
            const bool appears = m_fire.wild() && !m_fire.wild()->isVisible();
            if (SymbolSpriteUnit* fire = m_fire.standOver(0); fire && appears) {
                fire->runAnimation(ANIM_ACTION_1);
            }
        }
        showSymbol7Ani();
        showNextEffectTime(kFireGoOnAfter);
    } else if (m_shownLastCol.active) {
        if (m_shownLastCol.spinsLeft == 1) {
            // On the last spin no new frozen sprites are put up, since the locks all go at this
            // moment.
            createIceLastBigSymbol();
            removeLockSprites();
        } else {
            const bool appears = m_ice.wild() && !m_ice.wild()->isVisible();
            if (SymbolSpriteUnit* ice = m_ice.standOver(lastReel()); ice && appears) {
                ice->runAnimation(ANIM_ACTION_1);
            }
            showFixSymbol6Ani();
        }
        showNextEffectTime(kIceGoOnAfter);
    }
    // Three spins start two more from here: after the stops that show 3 and 2, but not after the
    // one that shows 1.
    if (m_shownFirstCol.spinsLeft >= 2 || m_shownLastCol.spinsLeft >= 2) {
        // The period's next spin starts by itself, at no cost.
        startRewardSpins(0);
    }
}

void RuvUdazGameLayer::createFireFirstBigSymbol() {
    m_fire.leaveCopyIn(0);
}

void RuvUdazGameLayer::createIceLastBigSymbol() {
    m_ice.leaveCopyIn(lastReel());
}

void RuvUdazGameLayer::showSymbol7Ani() {
    for (const MatrixPos& cell : m_shownFirstCol.cells) {
        SymbolSpriteUnit* stopped = getReelCopySymbol(cell);
        // The overlay joins the symbol's own parent, so a symbol that hangs nowhere has no place
        // to put it.
        if (!stopped || !stopped->parent()) {
            continue;
        }
        SymbolSpriteUnit* burnt =
            SymbolSpriteUnit::create(SymbolInfoTag::named(layoutOf("7"), RuvUdazRules::kBurnt));
        burnt->setPosition(stopped->position());
        stopped->parent()->addChild(burnt, kOverCell, ReelTag::kRowOverlay);
        // A MatrixPos keeps the row in x and the reel in y, so the reel is passed first.
        gameState().pushSprite(burnt, cell.y, cell.x);
        burnt->runAnimation(ANIM_ACTION_1);
        stopped->run(act::sequence(act::delay(kHideBurntAfter), act::hide()));
    }
}

void RuvUdazGameLayer::showFixSymbol6Ani() {
    engine::Node* npc = getNpcLayer();
    if (!npc) {
        return;
    }
    // The rules take cells frozen on earlier spins out of this list, so no cell gets a second pair
    // of sprites while the period runs.
    for (const MatrixPos& cell : m_shownLastCol.cells) {
        const SymbolSpriteUnit* stopped = getReelCopySymbol(cell);
        if (!stopped) {
            continue;
        }
        // The sprites hang on another layer than the reel symbol, so its place goes through world
        // coordinates.
        const engine::Vec2 at = npc->toLocal(stopped->worldPosition());
        SymbolSpriteUnit* frozen =
            SymbolSpriteUnit::create(SymbolInfoTag::named(layoutOf("6"), RuvUdazRules::kFrozen));
        frozen->setPosition(at);
        npc->addChild(frozen, kOverCell, kLockTag);
        gameState().pushSprite(frozen, cell.y, cell.x);
        m_lockSprites.emplace_back(frozen);
        SymbolSpriteUnit* rim = SymbolSpriteUnit::create(SymbolInfoTag::named(layoutOf("Lockrim")));
        rim->setPosition(at);
        npc->addChild(rim, kOverCell, kLockTag);
        m_lockSprites.emplace_back(rim);
    }
}

void RuvUdazGameLayer::removeLockSprites() {
    // The list holds weak pointers: a sprite that is already destroyed yields null and is passed
    // over.
    for (const engine::WeakPtr<SymbolSpriteUnit>& sprite : m_lockSprites) {
        if (SymbolSpriteUnit* node = sprite.get()) {
            node->removeFromParent();
        }
    }
    m_lockSprites.clear();
}

// ---- The start of a spin and the end of a round.

void RuvUdazGameLayer::showGameAnima() {
    // Without this effect nothing is taken down, so a running period carries its big symbol and
    // its locks into the next spin.
    if (lineLogic().checkCopyCurrSpinEffectType(EFFECT_FREE_SPIN_OVER)) {
        removeLockSprites();
        m_fire.hide();
        m_ice.hide();
    }
}

// Only the big symbols go here; the locked sprites wait for showGameAnima.
void RuvUdazGameLayer::setFsOverEffectChange() {
    m_fire.hide();
    m_ice.hide();
}

MachineScreen RuvUdazMachine::screen() {
    return screenOf<RuvUdazGameLayer>();
}
