/*
 * Flies one UFO for each bonus cell along the path that the rules recorded at the stop. A flight
 * is a chain of short-lived sprites: each carries the cells still ahead, hands them to the next
 * sprite, and leaves a wild where it stood. The flights run side by side and share only two
 * counters, the UFOs started and the UFOs gone. Every flight ends in playUfoDisAppearAnima, which
 * releases the next effect when the two are equal.
 */
#include "themes/zaraz/ZarazGameLayer.h"

#include "engine/actions/Actions.h"
#include "engine/core/Random.h"
#include "machine/MachineServices.h"
#include "reels/SlotReelLayer.h"
#include "reels/SymbolSpriteUnit.h"
#include "util/Draw.h"
#include "util/SoundEffectControl.h"

#include "themes/common/MachineScreen.h"
#include "themes/zaraz/ZarazMachine.h"
#include <fmt/format.h>

using namespace machine;
namespace act = engine::act;

std::vector<OwnEffect> ZarazGameLayer::ownEffects() {
    using namespace screenstep;
    return {{ZarazRules::kUfo, now<&ZarazGameLayer::playBonusChangeAnima>}};
}

void ZarazGameLayer::onEnter() {
    ThemeScreenWith::onEnter();
    // The clip is made only when the player comes from the lobby, not on other ways into this
    // screen.
    if (reelConfig().getBeforeGoScreen() == TAG_SCREEN_TYPE::Lobby) {
        createClipNpc();
    }
}

// Cuts off whatever effect is sounding before it plays the new one. With several UFOs in the air
// the latest sound wins instead of piling up.
void ZarazGameLayer::playZarazSound(const char* name) {
    sound().stopAllEffectVoice();
    sound().playEffectMusic(name);
}

// Goes through world coordinates, because the symbol's position counts from its own parent and the
// UFOs hang on the root layer. A cell without a placed sprite gives a default position.
engine::Vec2 ZarazGameLayer::cellOnRoot(const MatrixPos& cell) {
    const SymbolSpriteUnit* sprite = getReelCopySymbol(cell);
    if (!sprite || !sprite->parent()) {
        return {};
    }
    return rootLayer().toLocal(sprite->parent()->toWorld(sprite->position()));
}

// The new sprite is marked with the cell it starts on; a hop overwrites that mark with its target.
// On null the callers go straight to the exit, so the flight is still counted.
SymbolSpriteUnit* ZarazGameLayer::createUfo(const char* kind, const MatrixPos& cell) {
    SymbolSpriteUnit* ufo = SymbolSpriteUnit::createWithName(fmt::format("Socre_{}_{}", themeName(), kind));
    if (!ufo) {
        return nullptr;
    }
    ufo->setScale(scale());
    ufo->setPosition(cellOnRoot(cell));
    ufo->setSymbolPos(cell);
    rootLayer().addChild(ufo, kZUfo);
    return ufo;
}

// ---- The effect.

void ZarazGameLayer::playBonusChangeAnima() {
    const std::vector<MatrixPos> bonusCells = rules().rules().presented().bonusCells;
    const std::vector<MatrixPos> paths = rules().rules().presented().wildCells;
    // Both counters must be set before the loop below, since a UFO that cannot be created is
    // counted as gone at once.
    m_goneUfos = 0;
    m_ufos = bonusCells.size();
    // With no UFO to count, nothing would ever release the queue, so it is released here.
    if (bonusCells.empty()) {
        showNextEffectTime(0);
        return;
    }
    for (const MatrixPos& cell : bonusCells) {
        if (SymbolSpriteUnit* stopped = getReelCopySymbol(cell)) {
            stopped->setZOrder(3);
            stopped->setVisible(false);
        }
    }
    for (std::size_t index = 0; index < bonusCells.size(); ++index) {
        // From the bonus cell's own entry to the next bonus cell's.
        const auto from = std::ranges::find(paths, bonusCells[index]);
        // A path of B1, a, b, B2, c is cut into B1, a, b and B2, c. This works because the rules
        // never draw a bonus cell as a target, so each one stands in the list just once, as the
        // start of its part.
        const auto to = index + 1 < bonusCells.size()
                            ? std::ranges::find(from, paths.end(), bonusCells[index + 1])
                            : paths.end();
        std::vector<MatrixPos> path(from, to);
        if (path.empty()) {
            path.push_back(bonusCells[index]);
        }
        SymbolSpriteUnit* ufo = createUfo("Bonus", bonusCells[index]);
        if (!ufo) {
            playUfoDisAppearAnima(bonusCells[index]);
            continue;
        }
        ufo->setChangePosVec(path);
        ufo->runAnimation(ANIM_ACTION);
        playZarazSound("sound_zaraz_startfly.mp3");
        // The first hop starts 1.2 seconds after take-off. The flight must go on before leaveWild,
        // which removes the sprite that the path is read from.
        ufo->run(act::sequence(act::delay(kTakeOffPause),
                               act::call([] { playZarazSound("sound_zaraz_change_wild.mp3"); }),
                               act::delay(kTakeOffPause), act::call([this](engine::Node* node) {
                                   auto* self = static_cast<SymbolSpriteUnit*>(node);
                                   playUfoFlyAnima(self);
                                   leaveWild(self);
                               })));
    }
}

void ZarazGameLayer::playUfoFlyAnima(SymbolSpriteUnit* ufo) {
    playZarazSound("sound_zaraz_flying.mp3");
    std::vector<MatrixPos> path = ufo->getChangePosVec();
    if (path.size() < 2) {
        playUfoDisAppearAnima(path.empty() ? ufo->getSymbolPos() : path.front());
        return;
    }
    const MatrixPos start = path.front();
    path.erase(path.begin());
    SymbolSpriteUnit* flying = createUfo("11", start);
    if (!flying) {
        playUfoDisAppearAnima(start);
        return;
    }
    // The mark moves on to the cell ahead, so that leaveWild lays the wild where this sprite lands
    // and not where it set out.
    flying->setSymbolPos(path.front());
    flying->setChangePosVec(path);
    flying->runAnimation(ANIM_ACTION);
    flying->run(act::sequence(act::moveTo(kHopSeconds, cellOnRoot(path.front())), act::delay(kHoverSeconds),
                              act::spawn(act::delay(kLandingSeconds),
                                         act::call([] { playZarazSound("sound_zaraz_change_wild.mp3"); })),
                              act::call([this](engine::Node* node) {
                                  auto* self = static_cast<SymbolSpriteUnit*>(node);
                                  playUfoFlyAnima(self);
                                  leaveWild(self);
                              })));
}

void ZarazGameLayer::leaveWild(SymbolSpriteUnit* ufo) {
    // The cell is read first, since the sprite may be gone once it leaves its parent.
    const MatrixPos cell = ufo->getSymbolPos();
    ufo->removeFromParent();
    putWildOver(cell);
}

// Sends the UFO up and out to the nearer side, shrinking to nothing. On five reels the middle is
// 2, so reels 0 and 1 leave to the left, 3 and 4 to the right, and 2 by a drawn bit.
void ZarazGameLayer::playUfoDisAppearAnima(const MatrixPos& cell) {
    const engine::Size window = engine::visibleSize();
    const int middle = reelConfig().getReelColumnNum() / 2;
    // A UFO on the middle reel leaves to either side, a look alone: drawn from the decoration's stream, so
    // that the spins after it draw as they would have.
    const bool right =
        cell.y > middle || (cell.y == middle && (Draw::raw(engine::Random::decoration()) & 1U) != 0);
    const engine::Vec2 exit{right ? window.width : 0, window.height + 100};
    if (SymbolSpriteUnit* ufo = createUfo("11", cell)) {
        ufo->runAnimation(ANIM_ACTION_3);
        ufo->run(act::sequence(act::spawn(act::moveTo(kExitSeconds, exit), act::scaleTo(kExitSeconds, 0)),
                               act::removeSelf()));
    }
    // The queue goes on once every UFO of the effect has left.
    if (++m_goneUfos == static_cast<int>(m_ufos)) {
        showNextEffectTime(1.0f);
    }
}

MachineScreen ZarazMachine::screen() {
    return screenOf<ZarazGameLayer>();
}
