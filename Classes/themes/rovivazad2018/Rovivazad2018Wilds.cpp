/*
 * Keeps one list of sticky wild sprites and moves them down in two steps. `allWildDescendARow`
 * lowers their stored cells at once and starts the moves; when the time is up, `removeWild` snaps
 * the sprites to those cells, drops the ones below row 0 and reports the end. Stored, new and
 * sled-dropped wilds enter the list through `addSprite`, so a descent started after that takes
 * them along. The blast's wilds stand in a list of their own and do not descend.
 */
#include "themes/rovivazad2018/Rovivazad2018Wilds.h"

#include "engine/actions/Actions.h"
#include "machine/MachineServices.h"
#include "themes/rovivazad2018/Rovivazad2018GameLayer.h"

using namespace machine;
namespace act = engine::act;

namespace {

// Extra seconds after the moves, so that `removeWild` does not cut a move short with its
// `stopAllActions`.
constexpr float kSettleAfterDescent = 0.2f;

} // namespace

SymbolSpriteUnit* Rovivazad2018Wilds::addSprite(const MatrixPos& cell, engine::Vec2 at) {
    // The sticky wilds show only inside the window: one above it comes in from under the frame. The clip lies
    // over the overlays of scatters and symbol 0, as the wilds do.
    engine::Node* npc = m_screen.createClipNpc();
    if (!npc) {
        return nullptr;
    }
    npc->setZOrder(kWildZ - 1);
    SymbolSpriteUnit* wild = SymbolSpriteUnit::createWithName(Rovivazad2018GameLayer::symbolLayout("Wild"));
    wild->setSymbolPos(cell);
    wild->setPosition(at);
    // On row 1 of reel 2 the order is 2000 + 20 - 1 = 2019.
    npc->addChild(wild, cellZOrder(kWildZ, cell));
    m_vecWildSprite.emplace_back(wild);
    return wild;
}

void Rovivazad2018Wilds::initWild() {
    const int rows = reelConfig().getReelRowNum();
    const int reels = reelConfig().getReelColumnNum();
    for (const MatrixPos& cell : m_screen.rules().rules().getVecAllWildPos()) {
        if (SymbolSpriteUnit* wild =
                addSprite(cell, m_screen.getSymbolMatrixPosChangeNpcLayerPos(cell.x, cell.y))) {
            const bool inside = cell.x >= 0 && cell.x < rows && cell.y >= 0 && cell.y < reels;
            wild->runAnimationByName(inside ? "actionframe" : "idleframeMove");
        }
    }
}

void Rovivazad2018Wilds::produceWild() {
    const int bornRow =
        Rovivazad2018Rules::bornRow(reelConfig().getReelRowNum(), m_screen.levelInt("wild_bornrow"));
    for (const int reel : m_screen.rules().rules().getVecAddWildCol()) {
        if (SymbolSpriteUnit* wild = addSprite({.x = bornRow, .y = reel},
                                               m_screen.getSymbolMatrixPosChangeNpcLayerPos(bornRow, reel))) {
            wild->runAnimationByName("idleframeMove");
        }
    }
}

SymbolSpriteUnit* Rovivazad2018Wilds::dropWild(const MatrixPos& cell, engine::Vec2 from, float seconds) {
    // The sprite holds its landing cell from the start, so `hasWildOn` counts it while it still
    // flies.
    SymbolSpriteUnit* wild = addSprite(cell, from);
    if (wild) {
        wild->setScale(0);
        wild->runAnimationByName("idleframeMove");
        wild->run(
            act::spawn(act::moveTo(seconds, m_screen.getSymbolMatrixPosChangeNpcLayerPos(cell.x, cell.y)),
                       act::scaleTo(seconds, 1)));
    }
    return wild;
}

void Rovivazad2018Wilds::allWildDescendARow() {
    const float seconds = m_screen.levelSeconds("descendarow_time");
    const float sway = m_screen.levelFloat("wild_xmovedistance");
    // With no sprites nothing has to settle, so the flag is set at once and `removeWild` is not
    // scheduled.
    if (m_vecWildSprite.empty()) {
        m_isDescentDone = true;
        return;
    }
    for (SymbolSpriteUnit* wild : m_vecWildSprite) {
        MatrixPos cell = wild->getSymbolPos();
        // Row 0 is the bottom: a wild on it gets row -1 here and is taken away by `removeWild`.
        --cell.x;
        wild->setSymbolPos(cell);
        // Wilds on odd reels sway right first.
        const float first = cell.y % 2 == 1 ? sway : -sway;
        wild->stopAllActions();
        // Starts from the cell just left, cell.x + 1 after the decrement, whatever point a stopped
        // action had reached.
        wild->setPosition(m_screen.getSymbolMatrixPosChangeNpcLayerPos(cell.x + 1, cell.y));
        // The four sideways legs add up to zero: with a sway of 8 the offsets are 8, 0, -8 and 0,
        // so the wild ends in its own column.
        wild->run(act::spawn(
            act::moveTo(seconds, m_screen.getSymbolMatrixPosChangeNpcLayerPos(cell.x, cell.y)),
            act::sequence(act::moveBy(seconds / 4, {first, 0}), act::moveBy(seconds / 4, {-first, 0}),
                          act::moveBy(seconds / 4, {-first, 0}), act::moveBy(seconds / 4, {first, 0}))));
        wild->setZOrder(cellZOrder(kWildZ, cell));
    }
    m_isDescentDone = false;
    m_screen.after(seconds + kSettleAfterDescent, [this] { removeWild(); });
}

void Rovivazad2018Wilds::removeWild() {
    std::erase_if(m_vecWildSprite, [this](const engine::RefPtr<SymbolSpriteUnit>& wild) {
        wild->stopAllActions();
        const MatrixPos& cell = wild->getSymbolPos();
        wild->setPosition(m_screen.getSymbolMatrixPosChangeNpcLayerPos(cell.x, cell.y));
        if (cell.x < 0) {
            wild->removeFromParent();
            return true;
        }
        return false;
    });
    // Set before `descentDone`, so that code it runs finds the descent over.
    m_isDescentDone = true;
    m_screen.setPieces().descentDone();
}

void Rovivazad2018Wilds::removeAllWild() {
    for (SymbolSpriteUnit* wild : std::exchange(m_vecWildSprite, {})) {
        wild->removeFromParent();
    }
    m_isDescentDone = true;
}

void Rovivazad2018Wilds::showAll() {
    for (SymbolSpriteUnit* wild : m_vecWildSprite) {
        wild->runAnimationByName("idleframeMove");
        wild->setVisible(true);
    }
}

bool Rovivazad2018Wilds::hasWildOn(const MatrixPos& cell) const {
    return std::ranges::any_of(m_vecWildSprite, [&](const engine::RefPtr<SymbolSpriteUnit>& wild) {
        return wild->getSymbolPos().x == cell.x && wild->getSymbolPos().y == cell.y;
    });
}

void Rovivazad2018Wilds::removeFuseWild() {
    for (SymbolSpriteUnit* wild : std::exchange(m_vecFuseWildSprite, {})) {
        wild->removeFromParent();
    }
}
