/*
 * Plays Duzado's two effects over the stopped reels and moves the effect queue on after each. Both
 * copy the rules' presented lists into members, which the later steps read, and go on by delayed
 * calls. The pairs get their wilds at once; for the butterflies the big wild has to stand first,
 * then one carrier flies to each target and the wild is laid after its landing. The last target in
 * the list moves the queue on, so it has to reach deletePaticle even when its butterfly cannot be
 * made.
 */
#include "themes/duzado/DuzadoGameLayer.h"

#include "engine/actions/Actions.h"
#include "engine/scene/Particles.h"
#include "machine/MachineServices.h"
#include "machine/setpieces/SymbolServices.h"
#include "machine/wins/LineDisplay.h"
#include "reels/SymbolSpriteUnit.h"
#include "util/SoundEffectControl.h"

#include "themes/common/MachineScreen.h"
#include "themes/duzado/DuzadoMachine.h"
#include <algorithm>
#include <cmath>

using namespace machine;
namespace act = engine::act;

namespace {

constexpr int kNpcZOrder = 1000;
constexpr int kFrameZOrder = 1;
constexpr int kFrameTag = 10;
constexpr float kButterflyScale = 0.5f;
constexpr float kLandingPause = 0.2f;
constexpr float kFlightSpeed = 300;
constexpr float kShortestFlight = 0.7f;
constexpr float kLongestFlight = 1.8f;
// A time in seconds, compared once the distance has been divided by the speed. It lies above the
// shortest flight, so a way of 0.75 seconds is flown in 0.7.
constexpr float kShortFlightBelow = 0.8f;
/// A cell under a new wild stays visible a little longer here than on other machines.
constexpr float kCoveredHideDelay = 0.8f;
/// The butterflies start four ninths of a reel in from its left edge: a little left of its middle.
constexpr float kStartLeftOfMiddle = 0.5f - 4.0f / 9;

} // namespace

std::vector<OwnEffect> DuzadoGameLayer::ownEffects() {
    using namespace screenstep;
    return {{DuzadoRules::kPairs, nextFrame<&DuzadoGameLayer::showDoubles>},
            {DuzadoRules::kButterflies, now<&DuzadoGameLayer::showButterflies>}};
}

void DuzadoGameLayer::showGameAnima() {
    m_bigWild.spinStarts();
}

void DuzadoGameLayer::setDisplayVaildLine() {
    // Asks the rules, not the members: those keep the cells of the effect played last until
    // showDoubles or showButterflies copies the new lists.
    if (rules().getDoublePos().empty() && rules().getChangeWildPos().empty()) {
        displayValidLine();
    }
}

// ---- 42: the pairs.

void DuzadoGameLayer::showDoubles() {
    m_doubleTargetPos = rules().getDoublePos();
    // The butterflies' targets are needed here too: showDoubleAnimation starts the lines only when
    // there are none.
    m_wildTargetPos = rules().getChangeWildPos();
    showDoubleAniPre();
    showDoubleAnimation();
}

void DuzadoGameLayer::showDoubleAniPre() {
    sound().playEffectMusic("sound_duzado_double_effect.mp3");
    if (engine::Node* npc = getNpcLayer()) {
        npc->setZOrder(kNpcZOrder);
    }
    // The list holds a 1 and then its 0, so it is read in twos. Comparing pair + 1 with the size
    // ends the loop at once for an empty list, where size() - 1 would wrap round.
    for (std::size_t pair = 0; pair + 1 < m_doubleTargetPos.size(); pair += 2) {
        const MatrixPos& one = m_doubleTargetPos[pair];
        const MatrixPos& zero = m_doubleTargetPos[pair + 1];
        // The frame goes on the cell of the lower reel: with the 1 on reel 2 and its 0 on reel 1,
        // that is the 0.
        if (SymbolSpriteUnit* frame = m_frames.add("DuzadoDoubleFrame.ccbi", one.y < zero.y ? one : zero)) {
            frame->setZOrder(kFrameZOrder);
            frame->setTag(kFrameTag);
            frame->runAnimationByName("actionframe");
        }
    }
    // The same two seconds as the call that moves the queue on, so the frames last as long as the
    // pairs' effect.
    runLater(&DuzadoGameLayer::deleteDoubleFrame, kPairSeconds);
}

void DuzadoGameLayer::showDoubleAnimation() {
    for (const MatrixPos& cell : m_doubleTargetPos) {
        spReplaceToWild(cell, "actionframe1");
    }
    runLater(&GameMainLayer::showNewAllEffect, kPairSeconds);
    // When butterflies are still to come, the lines are not started here. Otherwise they begin 0.3
    // seconds after the queue has gone on.
    if (m_wildTargetPos.empty()) {
        // The lines take their turns at once, without first showing all together.
        runLater(&LineDisplay::displayValidLineSequence, kLinesAfterPairs);
    }
}

// A MatrixPos has its row in x and its reel in y, while pushSprite takes the reel first. If no
// wild can be made, the cell keeps the node it had for the lines.
void DuzadoGameLayer::spReplaceToWild(const MatrixPos& cell, const char* timeline) {
    if (SymbolSpriteUnit* wild =
            SymbolServices::changeSpiteToWild(getReelCopySymbol(cell), cell, kCoveredHideDelay)) {
        // Every new wild stands for its cell in the win lines, a butterfly's too: the cell's own symbol is
        // hidden under it, and a line through the cell would show nothing.
        gameState().pushSprite(wild, cell.y, cell.x);
        wild->runAnimationByName(timeline);
    }
}

// ---- 44: the big wild and its butterflies.

void DuzadoGameLayer::showButterflies() {
    m_doubleTargetPos = rules().getDoublePos();
    m_wildTargetPos = rules().getChangeWildPos();
    runLater(&DuzadoGameLayer::showFreeSpinAnimation, kBigWildAfter);
}

void DuzadoGameLayer::showFreeSpinAnimation() {
    // Read before stand(), which makes the wild when there is none. Only a wild made just now
    // plays its waiting timeline and gets another half second; on the round's later spins the same
    // wild comes back and the effect goes straight on.
    const bool standing = m_bigWild.wild() != nullptr;
    SymbolSpriteUnit* wild = m_bigWild.stand();
    // Needed on each free spin, since spinStarts gives the rows back to their own symbols.
    m_bigWild.showInLines();
    if (!standing && wild) {
        if (engine::Node* waiting = wild->layoutChild(135)) {
            waiting->playTimeline("wait");
        }
        runLater(&DuzadoGameLayer::playBigWildAniDuzado, kBigWildAfter);
    } else {
        playBigWildAniDuzado();
    }
}

void DuzadoGameLayer::playBigWildAniDuzado() {
    // With no target or no big wild there is no flight whose end could move the queue on, so it is
    // done from here.
    if (m_wildTargetPos.empty() || !m_bigWild.wild()) {
        runLater(&GameMainLayer::showNewAllEffect, kNextAfterButterflies);
        runLater(&GameMainLayer::displayHideAllLine, kNextAfterButterflies);
        return;
    }
    m_bigWild.wild()->runAnimationByName("actionframe");
    runLater(&DuzadoGameLayer::playSymbolChangeToWildAniDuzado, kBigWildAfter);
}

// At 300 units a second, 150 units would take 0.5 seconds and get 0.7, 360 units take 1.2, and 900
// units would take 3 and get 1.8.
float DuzadoGameLayer::flightSeconds(engine::Vec2 from, engine::Vec2 to) {
    const float distance = std::hypot(to.x - from.x, to.y - from.y) / kFlightSpeed;
    if (distance < kShortFlightBelow) {
        return kShortestFlight;
    }
    return std::min(distance, kLongestFlight);
}

void DuzadoGameLayer::playSymbolChangeToWildAniDuzado() {
    const SymbolSpriteUnit* bigWild = m_bigWild.wild();
    if (!bigWild) {
        // Without the big wild playBigWildAniDuzado takes its ending branch, so the queue goes on
        // and the two do not call each other again.
        return playBigWildAniDuzado();
    }
    // From a little left of the big wild's middle, half way up its reel.
    engine::Vec2 start = bigWild->positionIn(this);
    // A half less four ninths is an eighteenth: on a reel 180 wide the start moves 10 to the left.
    start.x -= reelConfig().getReelWidth() * kStartLeftOfMiddle;
    // The big wild's position is the foot of its reel, so half the reel's height is added: three
    // rows of 100 give 150, and 10 more.
    start.y += reelConfig().getOneUnitHeigh() * static_cast<float>(reelConfig().getReelRowNum()) * 0.5f + 10;
    sound().playEffectMusic("sound_butterfly_begin_fly.mp3");
    for (std::size_t target = 0; target < m_wildTargetPos.size(); ++target) {
        const MatrixPos cell = m_wildTargetPos[target];
        SymbolSpriteUnit* symbol = getReelCopySymbol(cell);
        if (symbol) {
            symbol->runAnimationByName("actionframe");
        }
        // With no symbol to aim at, the flight begins and ends at the start and takes the shortest
        // time, so the target still comes to its end.
        const engine::Vec2 end = symbol ? symbol->positionIn(this) : start;
        SymbolSpriteUnit* butterfly = SymbolSpriteUnit::createWithName("DuzadoButterfly.ccbi");
        if (!butterfly) {
            // This cell gets no wild, but its target still counts as ended.
            deletePaticle(target);
            continue;
        }
        butterfly->runAnimationByName("actionframe");
        butterfly->setScale(kButterflyScale);
        const float seconds = flightSeconds(start, end);
        // The butterfly, at half its size, rides a carrier of its size with its trail at the centre: the
        // trail neither turns with the butterfly nor goes with it, but lasts until the carrier goes after the
        // landing's pause.
        auto* carrier = engine::create<engine::Node>();
        carrier->setSize(butterfly->size());
        carrier->setAnchor({0.5f, 0.5f});
        const engine::Vec2 centre{butterfly->size().width / 2, butterfly->size().height / 2};
        butterfly->setPosition(centre);
        carrier->addChild(butterfly);
        auto* trail = engine::create<engine::Particles>("hudiefei_xin.plist");
        // A little longer than the flight, so that the trail does not run out before the landing.
        trail->setDuration(seconds + 0.1f);
        trail->setPosition(centre);
        carrier->addChild(trail);
        carrier->setPosition(start);
        addChild(carrier);
        // A quarter of the way across, with its sign, draws both control points inwards and lifts
        // them. From x 400 to x 100 the bend is 75: the points lie at x 325 and 175, each 75 above
        // its end. Flying to the right the bend is negative, and the points still move inwards and
        // up.
        const float bend = std::trunc((start.x - end.x) * 0.25f);
        const engine::Vec2 first{start.x - bend, start.y + std::abs(bend)};
        const engine::Vec2 second{end.x + bend, end.y + std::abs(bend)};
        // It turns with its path, and lands level.
        auto previous = std::make_shared<engine::Vec2>(start);
        // Weak, because the butterfly is removed at the landing while its carrier's sequence still
        // runs.
        engine::WeakPtr<SymbolSpriteUnit> rider(butterfly);
        carrier->run(act::sequence(
            act::spawn(act::bezierTo(seconds, first, second, end), act::scaleTo(seconds, 1),
                       act::tween(seconds,
                                  [carrier, rider, previous, end](float /*done*/) {
                                      if (SymbolSpriteUnit* flying = rider.get()) {
                                          symbolRotateCallback(*flying, carrier->position(), *previous, end);
                                      }
                                  })),
            act::call([rider] {
                if (SymbolSpriteUnit* flying = rider.get()) {
                    hideButterFly(*flying);
                    flying->removeFromParent();
                }
            }),
            act::delay(kLandingPause), act::call([this, target] {
                // The wild is laid before the target is counted as ended, and the carrier goes
                // last, since the sequence runs on it.
                reloadSymbolDuzado(target);
                deletePaticle(target);
            }),
            act::removeSelf()));
    }
}

void DuzadoGameLayer::symbolRotateCallback(SymbolSpriteUnit& butterfly, engine::Vec2 now,
                                           engine::Vec2& previous, engine::Vec2 end) {
    // The angle needs the position of the call before, so previous is overwritten only afterwards.
    butterfly.setRotation(now == end ? 0 : getWildAngle(now, previous));
    previous = now;
}

void DuzadoGameLayer::hideButterFly(SymbolSpriteUnit& butterfly) {
    butterfly.setRotation(0);
    butterfly.setVisible(false);
}

void DuzadoGameLayer::reloadSymbolDuzado(std::size_t target) {
    sound().playEffectMusic("sound_butterfly_change_to_wild.mp3");
    // The list is the member as it stands at the landing, not a copy from the take-off, so the
    // index is checked again.
    if (target < m_wildTargetPos.size()) {
        spReplaceToWild(m_wildTargetPos[target], "actionframe2");
    }
}

void DuzadoGameLayer::deletePaticle(std::size_t target) {
    // Goes by the place in the list, not by the order of landing: of three targets only index 2
    // moves the queue on. Flights start together and take 0.7 to 1.8 seconds, so another may land
    // up to 1.1 seconds after the last target's, which the wait of 1.5 seconds covers.
    if (target + 1 == m_wildTargetPos.size()) {
        runLater(&GameMainLayer::showNewAllEffect, kNextAfterButterflies);
        runLater(&GameMainLayer::displayHideAllLine, kNextAfterButterflies);
    }
}

MachineScreen DuzadoMachine::screen() {
    return screenOf<DuzadoGameLayer>();
}
