/*
 * Plays the roulette popup as a chain of timers, actions and timeline ends, each step starting the
 * next. A touch or the timer starts the wheels, their stop leads through two timelines to the
 * large symbol, and the layer then flies to the first fixed cell and closes. The result is known
 * before the wheels move, read from the game mode. The chain must reach closeRoulette, since that
 * is where the screen is told to go on with its effects.
 */
#include "themes/zoriru/ZoriruChoiceLayer.h"

#include "engine/actions/Actions.h"
#include "engine/scene/Director.h"
#include "machine/screen/CCShake.h"
#include "reels/SymbolSpriteUnit.h"
#include "themes/zoriru/GameModeZoriru.h"
#include "themes/zoriru/ZoriruGameLayer.h"
#include "util/SoundEffectControl.h"

namespace {

/// One tick a sector passed.
constexpr float kSector = 60;
constexpr float kShake = 0.8f;
constexpr float kShakeStrength = 8;

} // namespace

ZoriruChoiceLayer* ZoriruChoiceLayer::create(ZoriruGameLayer* screen) {
    auto* layer = engine::loadLayoutAs<ZoriruChoiceLayer>("choiceLayer", "ZoriruChoiceLayer");
    if (layer) {
        layer->m_mainLayer = screen;
    }
    return layer;
}

// Type 2 gives 2520, seven full turns, and type 3 gives 2220, six turns and 60 degrees. A type
// outside the table takes the first entry instead of reading past the array.
float ZoriruChoiceLayer::stopRotation(int type) {
    return type >= 0 && type < std::ssize(kStopRotation) ? kStopRotation[static_cast<std::size_t>(type)]
                                                         : kStopRotation.front();
}

void ZoriruChoiceLayer::bind(engine::LayoutBinder& layout) {
    layout.member("spRulette1", m_roulette1);
    layout.member("spRulette2", m_roulette2);
}

// Reads as type 0 until setGameMode has been called, so the caller must do that before the wheels
// turn.
int ZoriruChoiceLayer::chosenType() const {
    return m_gameMode ? m_gameMode->getChoiceType() : 0;
}

void ZoriruChoiceLayer::onEnter() {
    CustomerLayer::onEnter();
    createChoiceUnit();
    playTimeline("show");
    scheduleOnce(&ZoriruChoiceLayer::setIsAllowTouch, kAllowTouchAfter);
}

void ZoriruChoiceLayer::createChoiceUnit() {
    // Entering the scene again must not add a second pair of units.
    if (m_showUnit || m_choiceUnit) {
        return;
    }
    const engine::Size window = engine::visibleSize();
    m_showUnit = SymbolSpriteUnit::createWithName("ZoriruChoiceShow.ccbi");
    m_choiceUnit = SymbolSpriteUnit::createWithName("Socre_Zoriru_16.ccbi");
    for (SymbolSpriteUnit* unit : {m_showUnit.get(), m_choiceUnit.get()}) {
        if (unit) {
            unit->setVisible(false);
            unit->setPosition({window.width / 2, window.height / 2});
            addChild(unit);
        }
    }
}

void ZoriruChoiceLayer::setIsAllowTouch() {
    m_isAllowTouch = true;
    // The wait counts from here, so an untouched roulette starts 5.5 seconds after the layer
    // enters.
    scheduleOnce(&ZoriruChoiceLayer::autoRunRoullette, kAutoRunAfter);
}

bool ZoriruChoiceLayer::onTouchBegan(const engine::Touch& /*touch*/) {
    // The flag drops at the first start, so later touches are swallowed without turning the wheels
    // again.
    if (m_isAllowTouch) {
        unschedule(&ZoriruChoiceLayer::autoRunRoullette);
        sound().playEffectMusic("sound_zoriru_spin.mp3");
        showChoiceAnima();
        m_isAllowTouch = false;
    }
    return true;
}

void ZoriruChoiceLayer::autoRunRoullette() {
    if (m_isAllowTouch) {
        showChoiceAnima();
        m_isAllowTouch = false;
    }
}

void ZoriruChoiceLayer::showChoiceAnima() {
    playTimeline("show1");
    m_lastRotation = 0;
    const float angle = stopRotation(chosenType());
    if (m_roulette2) {
        m_roulette2->run(engine::act::eased(engine::Ease::ExpoInOut, engine::act::rotateBy(kTurn, angle)));
    }
    // Just this wheel carries the follow-up call; if both did, the end would play twice.
    if (m_roulette1) {
        m_roulette1->run(engine::act::sequence(
            engine::act::eased(engine::Ease::ExpoInOut, engine::act::rotateBy(kTurn, angle)),
            engine::act::call(this, &ZoriruChoiceLayer::playStioAnima)));
        schedule(&ZoriruChoiceLayer::update);
    } else {
        // With no wheel to report its stop, a timer of the same length keeps the chain going.
        scheduleOnce(&ZoriruChoiceLayer::playStioAnima, kTurn);
    }
}

void ZoriruChoiceLayer::update() {
    // The mark moves to the current rotation, not on by one sector, so a frame that jumps from 0
    // to 150 ticks once and the next tick comes after 210.
    if (m_roulette1 && m_roulette1->rotation() - m_lastRotation > kSector) {
        m_lastRotation = m_roulette1->rotation();
        sound().playEffectMusic("sound_zoriru_loop_one.mp3");
    }
}

void ZoriruChoiceLayer::playStioAnima() {
    unschedule(&ZoriruChoiceLayer::update);
    sound().playEffectMusic("sound_zoriru_roll_end.mp3");
    // A timeline that did not start has no end to wait for, so the next step is called directly.
    if (playTimeline("show3")) {
        onTimelineEnd(this, &ZoriruChoiceLayer::playHideRouletteAnima);
    } else {
        playHideRouletteAnima();
    }
}

void ZoriruChoiceLayer::playHideRouletteAnima() {
    playTimeline("show2");
    // Drops the end handler set for the timeline before, so that the end of this one does not lead
    // back here.
    onTimelineEnd(nullptr);
    playChoiceUnitAnima();
}

void ZoriruChoiceLayer::playChoiceUnitAnima() {
    if (m_showUnit) {
        m_showUnit->setVisible(true);
        m_showUnit->runAnimationByName("action" + std::to_string(chosenType()));
    }
    scheduleOnce(&ZoriruChoiceLayer::playFixUnitAnima, kShowFor);
}

void ZoriruChoiceLayer::playFixUnitAnima() {
    if (m_showUnit) {
        m_showUnit->removeFromParent();
        m_showUnit = nullptr;
    }
    if (m_choiceUnit) {
        m_choiceUnit->setVisible(true);
        m_choiceUnit->runAnimationByName("actionframe" + std::to_string(chosenType()));
    }
    // The layer flies, not the unit. The unit sits at half the window inside it, so that half is
    // taken off the cell's place: in a 960 by 640 window, a cell at (480, 500) gives (0, 180).
    // Without a screen or parent the layer stays where it is.
    engine::Vec2 target = position();
    if (ZoriruGameLayer* screen = m_mainLayer.get(); screen && parent()) {
        const engine::Size window = engine::visibleSize();
        const engine::Vec2 cell = parent()->toLocal(screen->getFirstFixUnitPos());
        target = {cell.x - window.width / 2, cell.y - window.height / 2};
    }
    run(engine::act::sequence(engine::act::moveTo(kFlight, target),
                              engine::act::call(this, &ZoriruChoiceLayer::addGameFixUnit)));
    // Both timers count from the start of the flight: the unit lands at 0.2 seconds, the shake
    // follows at 0.3 and the popup closes at 1.5.
    scheduleOnce(&ZoriruChoiceLayer::shakeScreenAddFixUnit, kShakeAfter);
    scheduleOnce(&ZoriruChoiceLayer::closeRoulette, kCloseAfter);
}

void ZoriruChoiceLayer::addGameFixUnit() {
    if (ZoriruGameLayer* screen = m_mainLayer.get()) {
        screen->addMiddleChoiceUnit();
    }
}

void ZoriruChoiceLayer::shakeScreenAddFixUnit() {
    sound().playEffectMusic("sound_zoriru_unit_fix_fs.mp3");
    if (ZoriruGameLayer* screen = m_mainLayer.get()) {
        screen->run(CCShake::createWithStrength(kShake, kShakeStrength, kShakeStrength));
    }
}

void ZoriruChoiceLayer::closeRoulette() {
    // The screen goes on from its own timer, as this popup is gone by then.
    engine::WeakPtr<ZoriruGameLayer> screen = m_mainLayer;
    // Removal can destroy this layer and its members, so nothing after it may touch them.
    removeFromParent();
    if (ZoriruGameLayer* layer = screen.get()) {
        layer->showNewAllEffect();
    }
}
