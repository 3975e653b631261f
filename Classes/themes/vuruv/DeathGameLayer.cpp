/*
 * Plays the strike effect, in which symbols grow into big wilds and shots turn further cells wild.
 * The rules have settled the result beforehand; showStrike copies their two cell lists, and the
 * later steps work from these copies on timers. playWildChangeBigWild sets the timetable of
 * growth, shake, pound and shots, and playSymbolChangeToWild then starts the fires, the shots, the
 * final wilds and the end of the effect. Big wilds are laid twice, once on the overlay layer for
 * the animation and once in the reel to stay.
 */
#include "themes/vuruv/DeathGameLayer.h"

#include "engine/actions/Actions.h"
#include "engine/core/Random.h"
#include "engine/scene/Particles.h"
#include "engine/scene/Sprite.h"
#include "machine/MachineServices.h"
#include "reels/ReelContext.h"
#include "reels/SlotReelLayer.h"
#include "reels/SymbolArt.h"
#include "reels/SymbolSpriteUnit.h"
#include "state/Config.h"
#include "themes/common/MachineScreen.h"
#include "themes/vuruv/VuruvMachine.h"
#include "util/Draw.h"
#include "util/SoundEffectControl.h"

using namespace machine;
namespace act = engine::act;

namespace {

/// The layout child of a symbol that plays its growth.
constexpr int kSymbolBody = 135;
constexpr int kOverlayZOrder = 2;
constexpr int kInReelZOrder = 1;
constexpr float kFireScale = 0.5f;

using reels::themed;
namespace art = reels::art;

} // namespace

void DeathGameLayer::addScreenHooks(ScreenHooks::Rows rows) {
    using namespace screenstep;
    rows.effect(DeathRules::kStrike, now<&DeathGameLayer::showStrike>);
}

void DeathGameLayer::onExit() {
    onTimelineEnd(nullptr);
    ThemeScreenWith::onExit();
}

// The lines show here only when the strike changes nothing; one cell in either list is enough to
// hold them back.
void DeathGameLayer::setDisplayVaildLine() {
    if (rules().rules().presentedBigWildCells().empty() &&
        rules().rules().presentedChangeToWildCells().empty()) {
        displayValidLine();
    }
}

// ---- 54: the strike.

void DeathGameLayer::showStrike() {
    m_vecBigWildChangePos = rules().rules().presentedBigWildCells();
    // Two copies of one list: the shots use up m_vecCurChangeToWildPos, while m_changeToWildCells
    // stays whole for playGunChangeWildAnima at the end.
    m_changeToWildCells = m_vecCurChangeToWildPos = rules().rules().presentedChangeToWildCells();
    m_addedBigWilds.clear();
    runLater(&DeathGameLayer::playWildChangeBigWild);
}

void DeathGameLayer::playWildChangeBigWild() {
    for (const MatrixPos& cell : m_vecBigWildChangePos) {
        SymbolSpriteUnit* symbol = getReelCopySymbol(cell);
        engine::Node* body = symbol ? symbol->layoutChild(kSymbolBody) : nullptr;
        if (!body) {
            continue;
        }
        // Raised by one so that the growing symbol is drawn over neighbours of the same order.
        symbol->setZOrder(symbol->zOrder() + 1);
        // The timeline is chosen by the symbol's row: a cell in row 2 plays "actionframe2".
        body->playTimeline("actionframe" + std::to_string(cell.x));
        // Asked for only where a growing body was found, so without one no big wilds are laid.
        runLater(&DeathGameLayer::playBigWildAnima, kBigWildsAfter);
    }
    if (!m_vecBigWildChangePos.empty()) {
        runLater(&DeathGameLayer::playDeathChangeBigWildSound);
    }
    // These three steps are timed from here and run even when no symbol grows, because the shots
    // also bring the end of the effect.
    runLater(&GameMainLayer::runShakeScreenAni, kShakeAt);
    runLater(&DeathGameLayer::playDeathPoundSound, kPoundAt);
    runLater(&DeathGameLayer::playSymbolChangeToWild, kShotsAt);
}

void DeathGameLayer::playDeathChangeBigWildSound() {
    sound().playEffectSound("sound_death_change_big_wild.mp3");
}

void DeathGameLayer::playBigWildAnima() {
    engine::Node* npc = getNpcLayer();
    for (const MatrixPos& cell : m_vecBigWildChangePos) {
        SymbolSpriteUnit* bottom = getReelCopySymbol({.x = 0, .y = cell.y});
        // The overlay and the wild in the reel are laid together or not at all; a reel that lacks
        // its bottom symbol is passed over.
        if (!npc || !bottom || !bottom->parent()) {
            continue;
        }
        // This one lies on the overlay layer, plays the animation and is taken away by
        // removeAddBigWild after kOverlaysLast.
        SymbolSpriteUnit* overlay = SymbolSpriteUnit::create(SymbolInfoTag::named(themed(art::kBigWild)));
        overlay->setPosition(bottom->positionIn(npc));
        npc->addChild(overlay, kOverlayZOrder, ReelTag::kRowOverlay);
        // Held weakly, so an overlay that has gone by other means reads as null in
        // removeAddBigWild.
        m_addedBigWilds.emplace_back(overlay);
        // The one in the reel stays until the reel clears its row overlays as it next stops.
        SymbolSpriteUnit* inReel = SymbolSpriteUnit::create(SymbolInfoTag::named(themed(art::kBigWild)));
        inReel->setPosition(bottom->position());
        bottom->parent()->addChild(inReel, kInReelZOrder, ReelTag::kRowOverlay);
        overlay->runAnimation(ANIM_ACTION);
    }
    if (!m_vecBigWildChangePos.empty()) {
        runLater(&DeathGameLayer::removeAddBigWild, kOverlaysLast);
    }
}

void DeathGameLayer::removeAddBigWild() {
    for (const engine::WeakPtr<SymbolSpriteUnit>& overlay : m_addedBigWilds) {
        if (overlay) {
            overlay->removeFromParent();
        }
    }
    m_addedBigWilds.clear();
}

void DeathGameLayer::playDeathPoundSound() {
    sound().playEffectSound("sound_death_pound.mp3");
}

void DeathGameLayer::playSymbolChangeToWild() {
    // Fires start from the first big wild's reel. Without a big wild there is no source and no
    // fire flies, but the shots below still fall.
    const engine::Sprite* source =
        m_vecBigWildChangePos.empty() ? nullptr : reelUnit(m_vecBigWildChangePos.front().y);
    if (source) {
        // The middle of the reel's bottom cell: half the reel's width across and half a symbol's
        // height up.
        const engine::Vec2 from = toLocal(
            source->toWorld({reelConfig().getReelWidth() * 0.5f, reelConfig().getOneUnitHeigh() * 0.5f}));
        for (const MatrixPos& cell : m_vecCurChangeToWildPos) {
            const SymbolSpriteUnit* target = getReelCopySymbol(cell);
            if (!target) {
                continue;
            }
            auto fire = engine::create<engine::Particles>("Death_fire.plist");
            fire->setScale(kFireScale);
            fire->setAutoRemove(true);
            // The fire burns exactly as long as it flies, and the first shot is scheduled for the
            // same moment.
            fire->setDuration(kFireFlight);
            fire->setPosition(from);
            addChild(fire);
            fire->run(act::moveTo(kFireFlight, target->positionIn(this)));
        }
    }
    // One shot a frame from the fire's landing; none when the strike turns no further cell.
    if (const int shots = static_cast<int>(m_vecCurChangeToWildPos.size()); shots > 0) {
        // The first run is not counted as a repeat, hence shots - 1: three cells give one run and
        // two repeats.
        schedule(this, &DeathGameLayer::updateGunShoot, 0, shots - 1, kFireFlight);
    }
    // Timed from the start of the shots, like the end of the effect below, and not from the last
    // shot.
    runLater(&DeathGameLayer::playGunChangeWildAnima, kWildsLaidAfterShots);
    sound().playEffectSound("sound_death_change_wild.mp3");
    endEffectCallBack(kNextEffectAfterShots);
}

void DeathGameLayer::updateGunShoot() {
    if (m_vecCurChangeToWildPos.empty()) {
        return;
    }
    // The rules have already made every one of these cells wild; which of them a shot hits first is look
    // alone, drawn from the decoration's stream, so that the spins after it draw as they would have.
    const MatrixPos cell = Draw::take(engine::Random::decoration(), m_vecCurChangeToWildPos);
    SymbolSpriteUnit* symbol = getReelCopySymbol(cell);
    engine::Node* npc = getNpcLayer();
    // Without the symbol or the overlay layer the shot is heard but changes nothing on the screen.
    if (symbol && npc) {
        SymbolSpriteUnit* copy = SymbolSpriteUnit::create(SymbolInfoTag::named(themed(art::kWild)));
        copy->setPosition(symbol->positionIn(npc));
        npc->addChild(copy);
        copy->runAnimation(ANIM_ACTION_2);
        copy->run(act::sequence(act::delay(kShotCopyLasts), act::call(this, &DeathGameLayer::reomveAddUnit)));
        // The delay runs on the symbol itself, so reloadChangeUnit receives that symbol as its
        // node; the copy above is handed to reomveAddUnit in the same way.
        symbol->run(act::sequence(act::delay(kCellTurnsAfterShot),
                                  act::call(this, &DeathGameLayer::reloadChangeUnit)));
    }
    sound().playEffectSound(themed("%s_arrow_down.mp3"));
}

void DeathGameLayer::reloadChangeUnit(engine::Node* node) {
    // The action hands over a plain node, so the cast finds the symbol, and any other node is left
    // alone.
    if (auto* symbol = dynamic_cast<SymbolSpriteUnit*>(node)) {
        symbol->reLoadeSymbolSprite(SymbolInfoTag::named(themed(art::kWild)));
        symbol->runAnimation(ANIM_ACTION);
    }
}

void DeathGameLayer::reomveAddUnit(engine::Node* node) {
    node->removeFromParent();
}

void DeathGameLayer::playGunChangeWildAnima() {
    // Walks the whole list and not the one the shots have emptied, so each struck cell gets its
    // wild on its own reel layer, by row.
    for (const MatrixPos& cell : m_changeToWildCells) {
        if (SlotReelLayer* reel = reelLayer(cell.y)) {
            reel->addWildPlayAnima(cell.x);
        }
    }
}

MachineScreen VuruvMachine::screen() {
    return screenOf<DeathGameLayer>();
}
