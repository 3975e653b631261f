/*
 * Plays two effects of the machine: a multiplier badge, and a wave that carries the stopped
 * symbols one reel to the right. The wave runs in two stages. addMoveAllSymbol first swaps the
 * stopped sprites for copies in the clip node and lets the lines show on them;
 * runMoveAllSymbolAnima then slides those copies. m_copies links the stages and holds the copies
 * until clearRunCopySymbol takes them down.
 */
#include "themes/retired/dedad/DedadGameLayer.h"

#include "engine/actions/Actions.h"
#include "engine/scene/Sprite.h"
#include "machine/MachineServices.h"
#include "reels/SymbolSpriteUnit.h"
#include "themes/common/MachineScreen.h"
#include "themes/common/MoveSpin.h"
#include "themes/retired/dedad/DedadDoubleLayer.h"
#include "themes/retired/dedad/DedadMachine.h"

using namespace machine;
namespace act = engine::act;

namespace {

constexpr float kBadgeSeconds = 0.5f;
constexpr float kWaveSeconds = 0.4f;
constexpr float kLinesStay = 1;

} // namespace

void DedadGameLayer::addScreenHooks(ScreenHooks::Rows rows) {
    using namespace screenstep;
    rows.effect(DedadRules::kMultiplierBadge, now<&DedadGameLayer::playBadge>)
        .effect(DedadRules::kWave, now<&DedadGameLayer::playWave>, movespin::settle);
}

void DedadGameLayer::bind(engine::LayoutBinder& layout) {
    ThemeScreenWith::bind(layout);
    layout.member("frame_right", m_frameRight);
}

void DedadGameLayer::onEnter() {
    ThemeScreenWith::onEnter();
    // Both nodes are made once and kept when the screen is entered again. One that could not be
    // made leaves its field null, so the next entry tries again.
    if (!m_sea) {
        createSeaAnimaUnit();
    }
    if (!m_badges) {
        if (DedadDoubleLayer* badges = DedadDoubleLayer::create(this); badges && getNpcLayer()) {
            badges->setPosition({0, 0});
            getNpcLayer()->addChild(badges);
            m_badges = badges;
        }
    }
}

// Gives null both for a cell outside the array and for one without a copy, so callers need a
// single check.
SymbolSpriteUnit* DedadGameLayer::copyAt(int reel, int row) const {
    if (reel < 0 || reel >= kReels || row < 0 || row >= kRows) {
        return nullptr;
    }
    return m_copies.at(static_cast<std::size_t>(reel)).at(static_cast<std::size_t>(row)).get();
}

// ---- The badge.

void DedadGameLayer::playBadge() {
    // Outside free spins there is no badge to wait for, so the next effect starts at once.
    if (!rules().rules().getIsInFreeSpin()) {
        showNewAllEffect();
        return;
    }
    // Kept in a field because the delayed call below passes no argument.
    m_badgeNumber = rules().rules().getMultipleNum();
    runLater(&DedadGameLayer::playDoubleAnimate);
    // The queue moves on after half a second even if no badge could be loaded; a badge on show
    // stays up longer than that.
    runLater(&GameMainLayer::showNewAllEffect, kBadgeSeconds);
}

void DedadGameLayer::playDoubleAnimate() {
    if (DedadDoubleLayer* badges = m_badges.get()) {
        badges->playAnimationById(m_badgeNumber);
    }
}

// ---- The wave.

void DedadGameLayer::playWave() {
    playDrawInVaildBigWild();
}

void DedadGameLayer::playDrawInVaildBigWild() {
    movespin::arm(*this);
    runLater(&DedadGameLayer::addMoveAllSymbol);
}

void DedadGameLayer::addMoveAllSymbol() {
    engine::Node* clip = createClipNpc();
    const engine::Sprite* firstReel = reelUnit(0);
    // Hides the stopped sprites in a pass of its own, before the next loop hands copies to
    // pushSprite for the same cells.
    for (int reel = 0; reel < reelConfig().getReelColumnNum() && reel < kReels; ++reel) {
        for (int row = 0; row < reelConfig().getReelRowNum() && row < kRows; ++row) {
            if (SymbolSpriteUnit* stopped = gameState().getSprite(reel, row)) {
                stopped->setVisible(false);
            }
        }
    }
    for (int reel = 0; reel < reelConfig().getReelColumnNum() && reel < kReels; ++reel) {
        SymbolSpriteUnit* wild = nullptr;
        for (int row = 0; row < reelConfig().getReelRowNum() && row < kRows; ++row) {
            SymbolSpriteUnit* stopped = gameState().getSprite(reel, row);
            if (!stopped || !clip) {
                continue;
            }
            // A tall wild is one sprite: the reel's first wild stands for the wilds above it.
            if (stopped->symbolType() == SYMBOL_WILD && wild) {
                // With wilds in rows 1, 2 and 3, row 1 gets the copy and rows 2 and 3 are
                // registered with that same sprite. Their m_copies slots get nothing, so the wave
                // moves the tall wild once, not three times.
                gameState().pushSprite(wild, reel, row);
                continue;
            }
            SymbolSpriteUnit* copy = SymbolSpriteUnit::create(stopped->getEnumSymbolSel());
            if (firstReel) {
                // The copy hangs under the clip node, not the reel, so it has to be given the
                // reel's scale itself.
                copy->setScale(firstReel->scale());
            }
            copy->setPosition(stopped->positionIn(clip));
            clip->addChild(copy);
            m_copies.at(static_cast<std::size_t>(reel)).at(static_cast<std::size_t>(row)) = copy;
            gameState().pushSprite(copy, reel, row);
            if (stopped->symbolType() == SYMBOL_WILD) {
                wild = copy;
            }
        }
    }
    runLater(&GameMainLayer::displayHideAllLine);
    runLater(&GameMainLayer::showNewAllEffect, kLinesStay);
    movespin::poll(*this);
}

void DedadGameLayer::runMoveAllSymbolAnima() {
    cancel(&GameMainLayer::MoveAllSymbolToSpin);
    sound().playEffectMusic("sound_dedad_sea_wave.mp3");
    if (SymbolSpriteUnit* sea = m_sea.get()) {
        sea->runAnimation(ANIM_ACTION);
    }
    // The step is the distance between neighbouring reels, measured before any copy moves: x of
    // 100 and 220 gives 120. Row 0 suits this because a reel's first wild gets its own copy, so
    // sharing never empties that row. If either copy is missing the step is 0 and the symbols stay
    // in place.
    const float step = distanceSpriteInNpcLayer(copyAt(0, 0), copyAt(1, 0));
    for (int reel = 0; reel < kReels; ++reel) {
        for (int row = 0; row < kRows; ++row) {
            SymbolSpriteUnit* copy = copyAt(reel, row);
            if (!copy) {
                continue;
            }
            // The last reel has no neighbour to slide onto, so its copies are hidden once their
            // move ends. With five reels, those of reels 0 to 3 finish over reels 1 to 4.
            if (reel == reelConfig().getReelColumnNum() - 1) {
                copy->run(act::sequence(act::moveBy(kWaveSeconds, {step, 0}),
                                        act::call([this, copy] { hideLastLineSymbol(copy); })));
            } else {
                copy->run(act::moveBy(kWaveSeconds, {step, 0}));
            }
        }
    }
}

float DedadGameLayer::distanceSpriteInNpcLayer(SymbolSpriteUnit* from, SymbolSpriteUnit* to) {
    engine::Node* clip = createClipNpc();
    if (!from || !to || !clip) {
        return 0;
    }
    return to->positionIn(clip).x - from->positionIn(clip).x;
}

void DedadGameLayer::hideLastLineSymbol(engine::Node* node) {
    if (node) {
        node->setVisible(false);
    }
}

void DedadGameLayer::createSeaAnimaUnit() {
    engine::Node* clip = createClipNpc();
    const engine::Sprite* firstReel = reelUnit(0);
    if (!clip || !firstReel) {
        return;
    }
    SymbolSpriteUnit* sea = SymbolSpriteUnit::create(SymbolInfoTag::named("DedadInk.ccbi"));
    // The middle of the first reel's width, at height 0, goes through world coordinates because
    // the reel and the clip node have separate local spaces.
    sea->setPosition(clip->toLocal(firstReel->toWorld({reelConfig().getReelWidth() / 2, 0})));
    clip->addChild(sea);
    m_sea = sea;
}

// Each copy leaves the scene before its reference is dropped. Emptied slots make a second call do
// nothing.
void DedadGameLayer::clearRunCopySymbol() {
    for (auto& reel : m_copies) {
        for (auto& copy : reel) {
            if (copy) {
                copy->removeFromParent();
            }
            copy.reset();
        }
    }
}

MachineScreen DedadMachine::screen() {
    return screenOf<DedadGameLayer>();
}
