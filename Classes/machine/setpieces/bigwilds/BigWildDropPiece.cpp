/*
 * Plays the fixed big wild's pound and the shower that follows it. setBigWildUnit creates the big
 * wild once and keeps it in the shared state; playBigWildAnimation then either hands on at once,
 * when there is no cell to change, or shakes the screen and schedules dropUnitCreate. That step
 * deals the to-wild cells to twelve reusable units, three waves on four reels, and lets them all
 * fall, with or without a target. A unit that reaches its target lays a wild on the stopped
 * symbol, and the lines continue after the longest possible shower.
 */
#include "machine/setpieces/bigwilds/BigWildDropPiece.h"

#include "engine/core/Random.h"
#include "machine/screen/EffectPlayer.h"
#include "machine/setpieces/PieceContext.h"

#include <algorithm>

using namespace machine;

namespace {
// The wait from the start of the pound to the shower, and from there to the falling sound.
constexpr float kPoundSeconds = 0.8f;
// The gap between waves; the first wave waits one gap as well.
constexpr float kWaveSeconds = 0.6f;
} // namespace

// A big wild left from an earlier spin is used again, without the half second that a new one gets
// before it moves.
void BigWildDropPiece::setBigWildUnit() {
    if (shared().m_pFixBigWild) {
        playBigWildAnimation();
        return;
    }
    SymbolSpriteUnit* wild = makeWild(art::kBigWild);
    shared().m_pFixBigWild = wild;
    wild->setPosition(reelPointIn(&npcLayer(), outcome().getFixReelNum(), reelFoot()));
    npcLayer().addChild(wild);
    outcome().setHaveFixBigWild(true);
    m_screen.runLater(&BigWildDropPiece::hideBigWildInCopy);
    m_screen.runLater(&BigWildDropPiece::playBigWildAnimation, 0.5f);
}

void BigWildDropPiece::hideBigWildInCopy() {
    if (SlotReelLayer* reel = m_screen.reelLayer(outcome().getFixReelNum())) {
        reel->setCopyBigWildVisible(false);
    }
}

// Both tests are needed: without cells there is nothing to bring down, and the big wild may have
// been taken away since this step was scheduled. Either way the queue must still be handed on.
void BigWildDropPiece::playBigWildAnimation() {
    if (shared().m_vecToWildPos.empty() || !shared().m_pFixBigWild) {
        continueWithLines(0.1f, 0);
        return;
    }
    shared().m_pFixBigWild->runAnimation(ANIM_ACTION);
    m_screen.after(1, [] { playSound("sound_stoneage_pound.mp3"); });
    m_screen.runShakeScreenAni();
    m_screen.runLater(&BigWildDropPiece::dropUnitCreate, kPoundSeconds);
}

// Sets x alone, as the reel never changes for a unit; drop() takes the height from the unit itself
// when it falls.
void BigWildDropPiece::createDropUnit() {
    constexpr int kZOrder = 2;
    int reel = kFirstReel;
    for (auto& units : m_units) {
        for (auto& unit : units) {
            unit = makeWild("%sBarbecue.ccbi");
            unit->setX(reelPointIn(&npcLayer(), reel, reelFoot()).x);
            npcLayer().addChild(unit, kZOrder);
            EffectPlayer::hideAndResetUnit(unit);
        }
        ++reel;
    }
}

/// Each cell, in the order the outcome gave them, takes one of its reel's waves by chance: a wave is drawn
/// from all three, and drawn again while it is taken. A cell off the four reels, or a fourth on one reel,
/// gets no unit. The outcome has chosen the cells; which wave brings each, as how fast a unit falls, is look
/// alone and drawn from the decoration's stream, so that the spins after the drop draw as they would have.
auto BigWildDropPiece::dealTargets() const -> PerUnit<std::optional<MatrixPos>> {
    PerUnit<std::optional<MatrixPos>> targets;
    for (const MatrixPos& cell : shared().m_vecToWildPos) {
        // Reels 1 to 4 become indexes 0 to 3; reel 0 gives -1 and is passed over.
        const int index = cell.y - kFirstReel;
        if (index < 0 || index >= kReels) {
            continue;
        }
        auto& waves = targets[static_cast<std::size_t>(index)];
        // With all three waves taken the draw below could never find a free one.
        if (std::ranges::all_of(waves, [](const auto& taken) { return taken.has_value(); })) {
            continue;
        }
        const auto wave = static_cast<std::size_t>(
            Draw::until([] { return Draw::below(engine::Random::decoration(), kWaves); },
                        [&waves](int drawn) { return !waves[static_cast<std::size_t>(drawn)]; }));
        // Checked again after the draw, so a cell that already has a wave is not overwritten.
        if (!waves[wave]) {
            waves[wave] = cell;
        }
    }
    return targets;
}

void BigWildDropPiece::dropUnitCreate() {
    // The units are made together, so the first one speaks for all. They are held weakly, and are
    // made anew if that one is gone.
    if (!m_units[0][0]) {
        createDropUnit();
    }
    const auto targets = dealTargets();
    float longestFall = 0;
    for (std::size_t wave = 0; wave < kWaves; ++wave) {
        for (std::size_t index = 0; index < kReels; ++index) {
            // The waves start after 0.6, 1.2 and 1.8 seconds.
            const float wait = kWaveSeconds * static_cast<float>(wave + 1);
            const int reel = kFirstReel + static_cast<int>(index);
            longestFall =
                std::max(longestFall, drop(*m_units[index][wave], reel, wait, targets[index][wave]));
        }
    }
    // drop() returns the fall without its wait, so the last wave's 1.8 seconds are added to the
    // longest fall of any wave. A longest fall of 2 seconds gives 3.8, which no landing can
    // exceed. The sum is at least 1.8, so the sound, started at 0.8, is playing before it is
    // stopped.
    const float end = longestFall + kWaves * kWaveSeconds;
    m_screen.runLater(&BigWildDropPiece::playMeatDropSound, kPoundSeconds);
    m_screen.runLater(&BigWildDropPiece::stopMeatDropSound, end);
    continueWithLines(end + 0.5f, end);
}

// The speed runs from 400 to 750 in steps of 10, and the time is the distance from the unit's
// present height divided by it: 900 at speed 450 takes 2 seconds.
float BigWildDropPiece::drop(SymbolSpriteUnit& unit, int reel, float wait, std::optional<MatrixPos> target) {
    constexpr int kSlowest = 400;
    constexpr int kSpeeds = 36;
    constexpr int kSpeedStep = 10;
    const auto speed =
        static_cast<float>(kSlowest + kSpeedStep * Draw::below(engine::Random::decoration(), kSpeeds));
    // A unit without a target falls past the window: a reel 300 high puts its end at y -50.
    const engine::Vec2 belowWindow{reelFoot().x, -reelConfig().getReelHeigth() / 6};
    const engine::Vec2 end = reelPointIn(&npcLayer(), reel, target ? rowCenter(target->x) : belowWindow);
    const float seconds = (unit.y() - end.y) / speed;
    unit.setVisible(true);
    unit.run(act::sequence(act::after(wait, [&unit] { unit.runAnimation(ANIM_ACTION); }),
                           act::moveTo(seconds, end), act::call([this, target, &unit] {
                               dropChangeToWild(target ? m_screen.getReelCopySymbol(*target) : nullptr);
                               EffectPlayer::hideAndResetUnit(&unit);
                           })));
    return seconds;
}

// A null symbol means that the unit had no target or that its cell shows nothing, and it then
// lands without sound or wild. The wild becomes a child of the stopped symbol, so it needs no
// position and moves with it.
void BigWildDropPiece::dropChangeToWild(engine::Node* stopped) {
    if (stopped) {
        m_screen.runLater(&BigWildDropPiece::playChangeWildSound, 0.3f);
        SymbolSpriteUnit* wild = makeWild(art::kWild);
        wild->runAnimation(ANIM_ACTION_1);
        stopped->addChild(wild, reels::depth::kRaised, ReelTag::kRowOverlay);
    }
}

void BigWildDropPiece::playChangeWildSound() {
    playSound("sound_stoneage_meat_fusion.mp3");
}

void BigWildDropPiece::playMeatDropSound() {
    m_dropSound = sound().playEffectSound("sound_stoneage_meat_drop.mp3");
}

void BigWildDropPiece::stopMeatDropSound() {
    sound().stopEffectMusic(m_dropSound);
}
