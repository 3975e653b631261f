/*
 * Throws wilds from a big wild onto a spin's cells and lets the effect queue go on after the last
 * landing. `start` keeps the cells and sets a timer, `fly` sends a node along a curve to each
 * cell, and `land` lays the wild and counts it in `m_landed`. The queue is released when that
 * count equals the number of cells, so each cell has to come through `land` exactly once.
 */
#include "themes/fixedreel/WildThrow.h"

#include "engine/actions/Actions.h"
#include "engine/scene/Particles.h"
#include "machine/MachineServices.h"
#include "reels/ReelContext.h"
#include "reels/SlotReelLayer.h"
#include "reels/SymbolSpriteUnit.h"
#include "themes/common/CellRules.h"
#include "themes/common/ThemeScreen.h"
#include "util/SoundEffectControl.h"

#include <cmath>
#include <fmt/printf.h>

using namespace machine;
namespace act = engine::act;

namespace {

// This cell adds no steps to the flight. With `flightSeconds` at 0.8, row 0 of reel 4 is 1 + 2 = 3
// steps away and takes 0.8 + 0.3 = 1.1 s.
constexpr MatrixPos kNearest{.x = 1, .y = 2};
constexpr float kStepSeconds = 0.1f;

using reels::keyed;

void playSound(const char* file) {
    if (*file != '\0') {
        sound().playEffectMusic(file);
    }
}

} // namespace

void WildThrow::start(SymbolSpriteUnit& bigWild, std::vector<MatrixPos> cells,
                      std::vector<MatrixPos> multiplied, std::function<void()> landed) {
    m_bigWild = &bigWild;
    m_onLanded = std::move(landed);
    m_cells = std::move(cells);
    m_multiplied = std::move(multiplied);
    m_landed = 0;
    // With no cells `land` never runs, so the queue is released here. The `landed` callback is not
    // called in this case.
    if (m_cells.empty()) {
        m_screen.showNextEffectTime(0);
        return;
    }
    bigWild.runAnimation(m_look.bigWildTimeline);
    // Timed on the root layer: the line show stops the screen's own actions.
    if (*m_look.throwSound != '\0') {
        rootLayer().run(act::after(m_look.throwSoundAfter, [this] { playSound(m_look.throwSound); }));
    }
    rootLayer().run(act::after(m_look.throwAfter, [this] { fly(); }));
}

void WildThrow::fly() {
    playSound(m_look.flightSound);
    engine::Node& root = rootLayer();
    const float reelHeight = reelConfig().getReelHeigth();
    engine::Vec2 from = root.toLocal({0, 0});
    // The big wild is held weakly and may be gone once the delay has passed; the wilds then start
    // from the world's origin.
    if (const engine::Node* holder = m_bigWild ? m_bigWild->parent() : nullptr) {
        // Seven tenths of a reel above the big wild in its own space, which the reels may scale.
        from = root.toLocal(holder->toWorld(m_bigWild->position() + engine::Vec2{0, reelHeight * 0.7f}));
    }
    for (const MatrixPos& cell : m_cells) {
        const SymbolSpriteUnit* stopped = m_screen.getReelCopySymbol(cell);
        // A cell without a stopped symbol gives no target to fly to. It lands at once, so that the
        // count can still reach the last cell.
        if (!stopped) {
            land(cell);
            continue;
        }
        const engine::Vec2 to = stopped->positionIn(&root);
        const float seconds =
            m_look.flightSeconds +
            kStepSeconds * static_cast<float>(std::abs(cell.x - kNearest.x) + std::abs(cell.y - kNearest.y));
        // The curve first pulls a third of the way across and half a reel up: from x 100 to x 400
        // that is 100 - trunc(-300 / 3) = 200.
        const engine::Vec2 rise{from.x - std::trunc((from.x - to.x) / 3),
                                from.y + std::abs(std::trunc(reelHeight / 2))};

        auto* trail = engine::create<engine::Particles>(m_look.trail);
        trail->setScale(m_look.trailScale);
        trail->setDuration(seconds + m_look.trailOutlasts);
        engine::Node* flyer = trail;
        if (*m_look.flyer != '\0') {
            if (SymbolSpriteUnit* wild = SymbolSpriteUnit::createWithName(keyed(m_look.flyer))) {
                trail->setPosition({wild->size().width / 2, wild->size().height / 2});
                wild->addChild(trail);
                flyer = wild;
            }
        }
        flyer->setPosition(from);
        root.addChild(flyer);
        if (flyer == trail) {
            // A trail that flies alone stops as it lands and goes once its last sparks have died.
            trail->setAutoRemove(true);
            flyer->run(
                act::sequence(act::bezierTo(seconds, rise, to, to), act::call([this, cell] { land(cell); })));
            continue;
        }
        flyer->run(act::sequence(act::bezierTo(seconds, rise, to, to),
                                 act::call([this, cell] { land(cell); }), act::removeSelf()));
    }
}

void WildThrow::land(const MatrixPos& cell) {
    playSound(m_look.landingSound);
    const bool multiplied = rulekit::holds(m_multiplied, cell);
    if (SymbolSpriteUnit* wild =
            m_screen.layOverCell(cell, keyed(multiplied ? m_look.multipliedWild : m_look.wild))) {
        wild->runAnimationByName("actionframe2");
    }
    // Counted even when no overlay could be laid, or the last landing would never be reached.
    if (++m_landed == std::ssize(m_cells)) {
        m_screen.showNextEffectTime(kLinesAfterLanding);
        if (m_onLanded) {
            m_onLanded();
        }
    }
}
