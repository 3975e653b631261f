/*
 * Plays the machine's two effects as chains of delayed steps. The big wild runs from the bonus's
 * animation to one tall wild over its reel, then lets the next effect start. The freeze shows ice
 * at once, then lays copies of the frozen symbols over the reels and keeps the reels' own symbols
 * hidden while the respin runs; the end of the respin removes the copies and thaws the ice. Ice
 * and grounds are made once, on entering, while copies are made for each freeze. The chains share
 * the effect's cell and the list of frozen cells.
 */
#include "themes/retired/zezuzu/ZezUzuGameLayer.h"

#include "engine/scene/Sprite.h"
#include "machine/MachineServices.h"
#include "reels/SymbolSpriteUnit.h"
#include "themes/common/CellRules.h"
#include "themes/common/MachineScreen.h"
#include "themes/common/MoveSpin.h"
#include "themes/retired/zezuzu/ZezUzuMachine.h"

using namespace machine;

namespace {

constexpr float kBonusAfter = 1;
constexpr float kBigWildAfter = 1;
constexpr int kBigWildZOrder = 100005;
// Within the npc layer a frozen cell is stacked as ground 0, copy 1, ice 2: the ground hides the
// running reel, and the ice covers the copy.
constexpr int kIceZOrder = 2;
constexpr int kCopyZOrder = 1;
constexpr int kGroundZOrder = 0;

// The casts to an unsigned index rely on this test: the resting cell {-1, -1} gives a null sprite
// instead of a huge index.
bool inWindow(const MatrixPos& cell) {
    return cell.x >= 0 && cell.x < ZezUzuGameLayer::kRows && cell.y >= 0 && cell.y < ZezUzuGameLayer::kReels;
}

} // namespace

std::vector<OwnEffect> ZezUzuGameLayer::ownEffects() {
    using namespace screenstep;
    return {{ZezUzuRules::kBigWildReel, now<&ZezUzuGameLayer::playBigWildReel>},
            {ZezUzuRules::kFreeze, now<&ZezUzuGameLayer::playFreeze>, movespin::settle}};
}

void ZezUzuGameLayer::onEnter() {
    ThemeScreenWith::onEnter();
    engine::Node* npc = getNpcLayer();
    // Ice already in the first cell means an earlier entry built the set, so a second one is not
    // laid over it.
    if (!npc || m_iceSprites[0][0]) {
        return;
    }
    const SymbolInfoTag ice = SymbolInfoTag::named("Socre_ZezUzu_special.ccbi");
    const SymbolInfoTag ground = SymbolInfoTag::named("Socre_ZezUzu_frozen.ccbi");
    for (int row = 0; row < kRows && row < reelConfig().getReelRowNum(); ++row) {
        for (int reel = 0; reel < kReels && reel < reelConfig().getReelColumnNum(); ++reel) {
            const SymbolSpriteUnit* stopped = getReelCopySymbol({row, reel});
            if (!stopped) {
                continue;
            }
            const auto over = [&](const SymbolInfoTag& tag, int zOrder) {
                SymbolSpriteUnit* sprite = SymbolSpriteUnit::create(tag);
                sprite->setPosition(stopped->positionIn(npc));
                if (const engine::Sprite* unit = reelUnit(0)) {
                    sprite->setScale(unit->scale());
                }
                sprite->setVisible(false);
                npc->addChild(sprite, zOrder);
                return sprite;
            };
            const auto r = static_cast<std::size_t>(row);
            const auto c = static_cast<std::size_t>(reel);
            m_iceSprites.at(r).at(c) = over(ice, kIceZOrder);
            m_frozenGrounds.at(r).at(c) = over(ground, kGroundZOrder);
        }
    }
}

SymbolSpriteUnit* ZezUzuGameLayer::iceOver(const MatrixPos& cell) const {
    return inWindow(cell)
               ? m_iceSprites.at(static_cast<std::size_t>(cell.x)).at(static_cast<std::size_t>(cell.y)).get()
               : nullptr;
}

SymbolSpriteUnit* ZezUzuGameLayer::frozenGround(const MatrixPos& cell) const {
    return inWindow(cell) ? m_frozenGrounds.at(static_cast<std::size_t>(cell.x))
                                .at(static_cast<std::size_t>(cell.y))
                                .get()
                          : nullptr;
}

// Copies are stored by reel and then row, the other way round from ice and grounds: cell {3, 4} is
// at [4][3] here and at [3][4] there. A frozen wild that shares another's copy gives null, as the
// copy is kept only under the row it was made for.
SymbolSpriteUnit* ZezUzuGameLayer::frozenCopy(const MatrixPos& cell) const {
    return inWindow(cell) ? m_frozenCopies.at(static_cast<std::size_t>(cell.y))
                                .at(static_cast<std::size_t>(cell.x))
                                .get()
                          : nullptr;
}

// ---- The bonus reel.

void ZezUzuGameLayer::playBigWildReel() {
    m_effectPos = rules().rules().getBonusPosStore();
    m_frozenCells.clear();
    runLater(&ZezUzuGameLayer::showBonusAni, kBonusAfter);
}

void ZezUzuGameLayer::showBonusAni() {
    if (SymbolSpriteUnit* bonus = getReelCopySymbol(m_effectPos)) {
        bonus->runAnimation(ANIM_ACTION);
    }
    runLater(&ZezUzuGameLayer::showChangeToBigWildAni, kBigWildAfter);
}

void ZezUzuGameLayer::showChangeToBigWildAni() {
    SymbolSpriteUnit* bonus = getReelCopySymbol(m_effectPos);
    if (bonus && bonus->parent()) {
        SymbolSpriteUnit* wild = createBigSymbol(m_effectPos.y, bonus->parent());
        wild->setZOrder(kBigWildZOrder);
        wild->runAnimation(ANIM_ACTION_1);
        // The one tall sprite is entered for each row, so a lookup of any cell on this reel finds
        // the same wild.
        for (int row = 0; row < reelConfig().getReelRowNum(); ++row) {
            gameState().pushSprite(wild, m_effectPos.y, row);
        }
    }
    // This runs even when no bonus sprite was found, so a missing sprite cannot hold up the
    // effects that follow.
    showNextEffectTime(1);
}

// ---- The freeze.

void ZezUzuGameLayer::playFreeze() {
    m_effectPos = {.x = -1, .y = -1};
    // The layer keeps its own list, because the rules sort their cells anew at a later stop while
    // the thaw still needs the cells frozen now.
    m_frozenCells = rules().rules().getNotInLinePos();
    playDrawInVaildBigWild();
    showIceSymbol();
}

void ZezUzuGameLayer::playDrawInVaildBigWild() {
    movespin::arm(*this);
    runLater(&ZezUzuGameLayer::addMoveAllSymbol);
}

void ZezUzuGameLayer::showIceSymbol() {
    for (const MatrixPos& cell : m_frozenCells) {
        if (SymbolSpriteUnit* ice = iceOver(cell)) {
            ice->setVisible(true);
            ice->runAnimation(ANIM_ACTION_1);
        }
    }
}

void ZezUzuGameLayer::addMoveAllSymbol() {
    engine::Node* npc = getNpcLayer();
    const engine::Sprite* firstReel = reelUnit(0);
    for (int reel = 0; reel < kReels && reel < reelConfig().getReelColumnNum(); ++reel) {
        // Starts empty for each reel, so wilds share a copy only within one reel. With frozen
        // wilds on rows 0 to 3, row 0 makes the copy and rows 1 to 3 are pointed to it; each row
        // has already shown its own ground by then.
        SymbolSpriteUnit* wildCopy = nullptr;
        for (int row = 0; row < kRows && row < reelConfig().getReelRowNum(); ++row) {
            const MatrixPos cell{row, reel};
            SymbolSpriteUnit* sprite = gameState().getSprite(reel, row);
            if (!npc || !sprite || !rulekit::holds(m_frozenCells, cell)) {
                continue;
            }
            // The respin runs on beneath the copy: the reel's ground hides it there.
            if (SymbolSpriteUnit* ground = frozenGround(cell)) {
                ground->setVisible(true);
            }
            const bool wild = sprite->symbolType() == SYMBOL_WILD;
            // A tall wild is one sprite: the first frozen wild of the reel stands for the others.
            if (wild && wildCopy) {
                gameState().pushSprite(wildCopy, reel, row);
                continue;
            }
            SymbolSpriteUnit* copy = SymbolSpriteUnit::create(sprite->getEnumSymbolSel());
            if (firstReel) {
                copy->setScale(firstReel->scale());
            }
            copy->setPosition(sprite->positionIn(npc));
            npc->addChild(copy, kCopyZOrder);
            m_frozenCopies.at(static_cast<std::size_t>(reel)).at(static_cast<std::size_t>(row)) = copy;
            gameState().pushSprite(copy, reel, row);
            if (wild) {
                wildCopy = copy;
            }
        }
    }
    // Run once now for the symbols already there, then repeatedly, since the respin brings new
    // ones while the copies lie over them.
    hideReelsUnderCopies(0);
    runEvery(&ZezUzuGameLayer::hideReelsUnderCopies);
    runLater(&GameMainLayer::displayHideAllLine);
    runLater(&GameMainLayer::showNewAllEffect, 1);
    movespin::poll(*this);
}

// The reel's own wild, scatter or bonus of a frozen cell lands and flashes under the copy, a little off it,
// and would peek out round it: the same symbol twice, its word under its word. It stays hidden until the
// copies go.
void ZezUzuGameLayer::hideReelsUnderCopies(float /*dt*/) {
    for (const MatrixPos& cell : m_frozenCells) {
        SymbolSpriteUnit* own = gameState().getPreSprite(cell.y, cell.x);
        // Skipping hidden symbols records each one once while it stays hidden, and leaves alone
        // any that something else had hidden, so the cleanup does not show those by mistake.
        if (!own || !own->isVisible()) {
            continue;
        }
        own->setVisible(false);
        m_hiddenUnderCopies.emplace_back(own);
    }
}

void ZezUzuGameLayer::actionDoneSetGameBgAnima() {
    // The list of frozen cells survives this call and is emptied only after the loop below, which
    // needs it to find the ice.
    clearRunCopySymbol();
    for (const MatrixPos& cell : m_frozenCells) {
        if (SymbolSpriteUnit* ice = iceOver(cell)) {
            ice->runAnimation(ANIM_ACTION);
        }
    }
    m_frozenCells.clear();
}

void ZezUzuGameLayer::clearRunCopySymbol() {
    // The repeating step stops first; otherwise it could hide again the symbols that are shown
    // here.
    cancel(&ZezUzuGameLayer::hideReelsUnderCopies);
    for (const engine::WeakPtr<SymbolSpriteUnit>& own : m_hiddenUnderCopies) {
        // The pointers are weak, so a symbol that the reel has dropped in the meantime is passed
        // over.
        if (own) {
            own->setVisible(true);
        }
    }
    m_hiddenUnderCopies.clear();
    for (auto& row : m_frozenGrounds) {
        for (auto& ground : row) {
            if (ground) {
                ground->setVisible(false);
            }
        }
    }
    // Copies are removed for good, as the next freeze makes new ones from its own symbols; the
    // grounds above are only hidden for reuse.
    for (auto& reel : m_frozenCopies) {
        for (auto& copy : reel) {
            if (copy) {
                copy->removeFromParent();
            }
            copy.reset();
        }
    }
}

MachineScreen ZezUzuMachine::screen() {
    return screenOf<ZezUzuGameLayer>();
}
