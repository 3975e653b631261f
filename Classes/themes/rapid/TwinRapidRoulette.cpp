/*
 * Lets the player pick a side and then turns that side's roulette, which pays through the screen.
 * The choice layer replaces itself with the roulette when its "end" timeline is over. Each spin
 * draws its landing first and then turns the wheel to it; the landing either goes to the screen as
 * free spins or a ladder row, or raises the lower wheel for a multiplier. Timeline ends and wheel
 * stops drive the steps, and the spin button stays disabled from a tap until the roulette is ready
 * again. When "end" is over, the screen is told that the roulette has gone.
 */
#include "themes/rapid/TwinRapidRoulette.h"

#include "engine/scene/Director.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Menu.h"
#include "machine/MachineServices.h"
#include "machine/screen/LevelBgLayer.h"
#include "themes/rapid/TwinRapidGameLayer.h"
#include "util/Draw.h"
#include "util/SoundEffectControl.h"

#include <fmt/format.h>

using namespace machine;

namespace {

/// The design the roulette is drawn for; a narrower window fits it.
constexpr float kDesignAspect = 1370.0f / 768.0f;

std::size_t sizeOf(const CsvLevelsInfo::Row& row) {
    return row.size();
}

} // namespace

// ---- The side choice.

RapidChooseRouletteTypeLayer* RapidChooseRouletteTypeLayer::create(TwinRapidGameLayer* screen) {
    auto* layer = engine::loadLayoutAs<RapidChooseRouletteTypeLayer>("RapidChooseRouletteTypeLayer",
                                                                     levelKey() + "_pick");
    if (layer) {
        layer->m_screen = screen;
    }
    return layer;
}

void RapidChooseRouletteTypeLayer::bind(engine::LayoutBinder& layout) {
    layout.member("m_yinSpr", m_yinSpr);
    layout.member("m_yangSpr", m_yangSpr);
}

void RapidChooseRouletteTypeLayer::onEnter() {
    CustomerLayer::onEnter();
    sound().playEffectMusic(TwinRapidGameLayer::soundOf("_popup_effect.mp3"));
    if (const TwinRapidGameLayer* screen = m_screen.get()) {
        // The layer takes the screen's scale and place, so that it lies over the screen wherever
        // that has been fitted.
        setScale(screen->scale());
        setPosition(screen->position());
    }
    onTimelineEnd(this, &RapidChooseRouletteTypeLayer::animationCompleted);
}

void RapidChooseRouletteTypeLayer::onExit() {
    onTimelineEnd(nullptr);
    CustomerLayer::onExit();
}

// A touch only marks a side as pending and previews it; the choice is made on release. It returns
// true even when neither picture is hit, and the release then finds no pending side and does
// nothing.
bool RapidChooseRouletteTypeLayer::onTouchBegan(const engine::Touch& touch) {
    if (m_chosen) {
        return false;
    }
    m_pending = 0;
    if (isContainsTouchPoint(m_yinSpr.get(), touch)) {
        playTimeline("choice1");
        m_pending = TwinRapidGameLayer::kYin;
    }
    // Where both contain the point, yang takes it.
    if (isContainsTouchPoint(m_yangSpr.get(), touch)) {
        playTimeline("choice2");
        m_pending = TwinRapidGameLayer::kYang;
    }
    return true;
}

// The release counts only over the picture that the touch began on. Pressing yin and letting go
// over yang therefore cancels the preview and returns to "await", and the player can choose again.
void RapidChooseRouletteTypeLayer::onTouchEnded(const engine::Touch& touch) {
    if (m_chosen || m_pending == 0) {
        return;
    }
    const bool onPending = m_pending == TwinRapidGameLayer::kYin
                               ? isContainsTouchPoint(m_yinSpr.get(), touch)
                               : isContainsTouchPoint(m_yangSpr.get(), touch);
    if (!onPending) {
        m_pending = 0;
        playTimeline("await");
        return;
    }
    // From here both touch handlers return at once, so the picked side cannot change while "end"
    // plays.
    m_chosen = true;
    setTouchEnabled(false);
    m_picked = m_pending;
    playTimeline("end");
}

void RapidChooseRouletteTypeLayer::animationCompleted() {
    const std::string ended = lastTimeline();
    if (ended == "start" || ended == "await") {
        playTimeline("await");
        return;
    }
    // The end of "choice1" or "choice2" changes nothing: the preview holds its last frame until
    // the finger lifts.
    if (ended != "end") {
        return;
    }
    onTimelineEnd(nullptr);
    sound().stopBackgroudMusic();
    sound().playBackgroudMusic(TwinRapidGameLayer::soundOf("_scatter_bg.mp3"), true);
    // The roulette is created with the picked side and added before this layer goes, because the
    // side and the screen are read from this layer's members.
    if (RapidRouletteLayer* roulette = RapidRouletteLayer::create(m_screen.get(), m_picked)) {
        rootLayer().addChild(roulette, 0, RapidRouletteLayer::kTag);
    }
    removeFromParent();
}

// ---- The roulette.

RapidRouletteLayer::RapidRouletteLayer()
    : m_wheel(TwinRapidGameLayer::levelTable(), gameState().getLastBetValueIdx()) {
    const CsvLevelsInfo& level = TwinRapidGameLayer::levelTable();
    m_upMasks.resize(sizeOf(level.vecUpRouletteRewardNum));
    m_upLabels.resize(sizeOf(level.vecUpRouletteRewardNum));
    m_bottomLabels.resize(sizeOf(level.vecBottomRouletteRewardNum));
}

RapidRouletteLayer* RapidRouletteLayer::create(TwinRapidGameLayer* screen, int side) {
    // Each side has a layout of its own, the side's number closing the name: yang, side 2, loads
    // the one that ends in "_lunpan_2".
    auto* roulette = engine::loadLayoutAs<RapidRouletteLayer>("RapidRouletteLayer",
                                                              fmt::format("{}_lunpan_{}", levelKey(), side));
    if (!roulette) {
        return nullptr;
    }
    roulette->m_side = side;
    roulette->m_screen = screen;
    // The flag is read as the roulette opens, not as the spin that opened it took it.
    if (screen && screen->rouletteForcesFirstSpin()) {
        // The constructor runs without knowing the screen, so forcing the first spin means
        // building the rules anew. This comes before the roulette enters the scene, so `onEnter`
        // fills the labels and masks from the rules that will be played.
        roulette->m_wheel =
            RapidWheelRules(TwinRapidGameLayer::levelTable(), gameState().getLastBetValueIdx(), true);
    }
    return roulette;
}

void RapidRouletteLayer::bind(engine::LayoutBinder& layout) {
    layout.optionalMember("m_rootNode", m_rootNode);
    layout.member("m_upRouletteSpr", m_upRouletteSpr);
    layout.member("m_bottomRouletteSpr", m_bottomRouletteSpr);
    bindControl(layout, "m_pMenu", m_pMenu);
    layout.member("m_spinMenuItem", m_spinMenuItem);
    layout.member("m_spinMenuItemEffect1", m_spinMenuItemEffect1);
    layout.member("m_spinMenuItemEffect2", m_spinMenuItemEffect2);
    layout.members("upmengbanspr{}", m_upMasks);
    layout.members("uplabelfont{}", m_upLabels);
    layout.members("bottomlabelfont{}", m_bottomLabels);
    layout.callback("touchSpinCallback", this, &RapidRouletteLayer::touchSpinCallback);
}

// All masks start hidden, since `judgeLockJackPot` only ever shows them.
void RapidRouletteLayer::onNodeLoaded() {
    for (const auto& mask : m_upMasks) {
        if (mask) {
            mask->setVisible(false);
        }
    }
}

void RapidRouletteLayer::onEnter() {
    CustomerLayer::onEnter();
    sound().playEffectMusic(TwinRapidGameLayer::soundOf("_rouletteappear_effect.mp3"));
    if (m_spinMenuItemEffect2) {
        m_spinMenuItemEffect2->setVisible(false);
    }
    const TwinRapidGameLayer* screen = m_screen.get();
    if (screen && screen->theme().rouletteTakesScreenPlace) {
        setScale(screen->scale());
        setPosition(screen->position());
    } else if (m_rootNode) {
        const engine::Size window = engine::visibleSize();
        // The ratio compares the window's shape with the design's: at 1024 by 768 it is 1.333 /
        // 1.784, about 0.75, so the root shrinks to three quarters and is centred. A window as
        // wide as the design or wider gives 1 or more and keeps the layout's own place and scale.
        const float ratio = window.width / window.height / kDesignAspect;
        if (ratio < 1) {
            const engine::Vec2 centre{window.width / 2, window.height / 2};
            const engine::Node* parent = m_rootNode->parent();
            // The centre is a point of the window, while a node's position is counted in its
            // parent's space, so it is converted first.
            m_rootNode->setPosition(parent ? parent->toLocal(centre) : centre);
            m_rootNode->setScale(ratio);
        }
    }
    if (m_spinMenuItem) {
        // The button stays off through the opening; `ready` enables it when "start" has ended.
        m_spinMenuItem->setEnabled(false);
    }
    if (m_spinMenuItemEffect1) {
        m_spinMenuItemEffect1->setVisible(false);
    }
    onTimelineEnd(this, &RapidRouletteLayer::animationCompleted);
    for (std::size_t k = 0; k < m_upLabels.size(); ++k) {
        if (m_upLabels[k]) {
            // The label shows the segment's bare value, whether that is a number of free spins or
            // a ladder row's count of rapid symbols.
            m_upLabels[k]->setText(fmt::format("{}", m_wheel.segment(static_cast<int>(k)).value));
        }
    }
    for (std::size_t k = 0; k < m_bottomLabels.size(); ++k) {
        if (m_bottomLabels[k]) {
            m_bottomLabels[k]->setText(fmt::format("x{}", m_wheel.multiplier(static_cast<int>(k))));
        }
    }
    judgeLockJackPot();
}

void RapidRouletteLayer::onExit() {
    onTimelineEnd(nullptr);
    CustomerLayer::onExit();
}

void RapidRouletteLayer::judgeLockJackPot() {
    // The rules have locked the segments whose row the bet cannot win; the masks show them.
    for (std::size_t k = 0; k < m_upMasks.size(); ++k) {
        if (m_upMasks[k] && m_wheel.locked(static_cast<int>(k))) {
            m_upMasks[k]->setVisible(true);
        }
    }
}

void RapidRouletteLayer::touchSpinCallback() {
    // This check also covers `upRouletteRotate`, which uses the button without testing it for
    // null. A wheel still turning refuses the tap, so one landing is drawn for each spin.
    if (!m_spinMenuItem || !m_spinMenuItem->isEnabled() || m_motion.isTurning()) {
        return;
    }
    if (m_spinMenuItemEffect2) {
        m_spinMenuItemEffect2->setVisible(true);
        m_spinMenuItemEffect2->playTimeline("actionframe");
    }
    upRouletteRotate();
}

void RapidRouletteLayer::upRouletteRotate() {
    if (m_screen && m_screen->theme().rouletteTakesScreenPlace) {
        sound().playEffectMusic(TwinRapidGameLayer::soundOf("_spinclicked_effect.mp3"));
    }
    stopAllActions();
    m_spinMenuItem->setEnabled(false);
    if (m_spinMenuItemEffect1) {
        m_spinMenuItemEffect1->setVisible(false);
    }
    // The landing is settled before the wheel moves; the motion only shows it. `m_landingUpper`
    // must then keep its value until the roulette is ready again, because the lower wheel, the
    // popup and `hideBottomRoulette` all read the segment from it.
    m_landingUpper = m_wheel.drawUpper(Draw::source());
    startRotate(m_upRouletteSpr.get(), m_landingUpper, static_cast<int>(m_wheel.upper().size()));
}

// Starts without a tap, as soon as the lower wheel has come up. The row comes from the upper
// landing and the multiplier from the one drawn here.
void RapidRouletteLayer::bottomRouletteRotate() {
    stopAllActions();
    m_landingLower = m_wheel.drawLower(Draw::source(), TwinRapidGameLayer::levelTable());
    // The multiplier is known from here, so the row is owed times it while the wheel turns.
    if (TwinRapidGameLayer* screen = m_screen.get()) {
        screen->oweWheelJackpot(m_side, m_wheel.segment(m_landingUpper).value,
                                m_wheel.multiplier(m_landingLower));
    }
    startRotate(m_bottomRouletteSpr.get(), m_landingLower,
                static_cast<int>(m_wheel.lowerMultipliers().size()));
}

void RapidRouletteLayer::startRotate(engine::Node* wheel, int segment, int count) {
    // Both wheels share one motion and one callback, so the turning wheel is remembered for
    // `rotateOver` to tell which of them has stopped.
    m_turning = wheel;
    const bool lower = wheel == m_bottomRouletteSpr.get();
    // The dragon machine rolls each wheel with a sound of its own.
    const bool ownSounds = m_screen && m_screen->theme().rouletteTakesScreenPlace;
    m_motion.setRollingSound(TwinRapidGameLayer::soundOf(
        !ownSounds ? "_rouletterotate_effect.mp3"
                   : (lower ? "_downrouletterotate_effect.mp3" : "_uprouletterotate_effect.mp3")));
    m_motion.spin(wheel, segment, count, [this] { rotateOver(); });
}

void RapidRouletteLayer::rotateOver() {
    sound().playEffectMusic(TwinRapidGameLayer::soundOf("_rouletteprize_effect.mp3"));
    if (m_turning == m_bottomRouletteSpr.get()) {
        bottomRouletteRotateOver();
    } else {
        upRouletteRotateOver();
    }
}

void RapidRouletteLayer::upRouletteRotateOver() {
    // The whole turns go; the wheel stands on its segment.
    if (m_upRouletteSpr) {
        // The angle is worked out from the same segment and count as the spin, so the wheel does
        // not visibly move when the whole turns are taken off.
        m_upRouletteSpr->setRotation(
            RapidWheelRules::stopRotation(m_landingUpper, static_cast<int>(m_wheel.upper().size())) -
            RapidWheelRules::kTurns);
    }
    const RapidWheelRules::Segment landed = m_wheel.segment(m_landingUpper);
    TwinRapidGameLayer* screen = m_screen.get();
    switch (landed.kind) {
    case static_cast<int>(RapidWheelRules::Kind::FreeSpins):
        if (screen) {
            // The spins are awarded before the popup opens, because the popup shows the spins just
            // added.
            screen->awardRouletteFreeSpins(landed.value);
            screen->showFreeSpinSettlementLayer();
        }
        break;
    case static_cast<int>(RapidWheelRules::Kind::Jackpot):
        // A plain jackpot segment goes straight to the popup with a multiplier of 1, and the lower
        // wheel stays where it is.
        showJackPotSettlementLayer(landed.value, 1);
        break;
    case static_cast<int>(RapidWheelRules::Kind::JackpotTimesLower):
        // The lower wheel's multiplier is drawn when it starts: until then the row alone is owed.
        if (screen) {
            screen->oweWheelJackpot(m_side, landed.value, 1);
        }
        showBottomRoulette();
        break;
    default:
        // A segment that pays nothing: the roulette is ready again, unless it can land nowhere better.
        readyOrEnd();
        break;
    }
}

// Joins the two landings: an upper segment for a row of 7 and a lower one of x3 ask the screen for
// row 7 times 3.
void RapidRouletteLayer::bottomRouletteRotateOver() {
    showJackPotSettlementLayer(m_wheel.segment(m_landingUpper).value, m_wheel.multiplier(m_landingLower));
}

void RapidRouletteLayer::showBottomRoulette() {
    sound().playEffectMusic(TwinRapidGameLayer::soundOf("_roulettemove_effect.mp3"));
    // A layout without this timeline would give no end to wait for, so the lower wheel is then
    // turned at once.
    if (!playTimeline("lunpan2up")) {
        bottomRouletteRotate();
    }
}

void RapidRouletteLayer::showJackPotSettlementLayer(int value, int multiplier) {
    if (TwinRapidGameLayer* screen = m_screen.get()) {
        screen->showWheelJackpot(m_side, value, multiplier);
    }
}

// Goes on after a jackpot. Only a landing that raised the lower wheel has one to take down, and
// then `animationCompleted` continues when "lunpan2down" ends. After a plain jackpot, or without
// that timeline, the next step is taken here.
void RapidRouletteLayer::hideBottomRoulette() {
    sound().playEffectMusic(TwinRapidGameLayer::soundOf("_roulettemove_effect.mp3"));
    if (m_wheel.segment(m_landingUpper).kind == static_cast<int>(RapidWheelRules::Kind::JackpotTimesLower) &&
        playTimeline("lunpan2down")) {
        return;
    }
    readyOrEnd();
}

void RapidRouletteLayer::readyOrEnd() {
    // When the bet's weights give no free-spin segment a chance, the first landing ends the roulette, so that
    // it cannot turn for ever.
    if (m_wheel.endsOn(m_landingUpper)) {
        removeSelf();
    } else {
        ready();
    }
}

// The one step that enables the spin button, reached after the opening and after each landing that
// does not end the roulette.
void RapidRouletteLayer::ready() {
    if (m_spinMenuItem) {
        m_spinMenuItem->setEnabled(true);
    }
    if (m_spinMenuItemEffect1) {
        m_spinMenuItemEffect1->setVisible(true);
    }
    playTimeline("await");
}

void RapidRouletteLayer::removeSelf() {
    if (!playTimeline("end")) {
        animationCompleted();
    }
}

// Picks the next step by the name of the timeline that ended: the opening makes the roulette
// ready, "await" repeats, and the lower wheel turns once it is up. A name without a branch here,
// such as a timeline added to the layout, changes nothing.
void RapidRouletteLayer::animationCompleted() {
    const std::string ended = lastTimeline();
    if (ended == "await") {
        playTimeline("await");
    } else if (ended == "start") {
        ready();
    } else if (ended == "lunpan2up") {
        bottomRouletteRotate();
    } else if (ended == "lunpan2down") {
        if (m_bottomRouletteSpr) {
            // The lower wheel is turned back to its start once it has gone down, so that its next
            // spin begins from zero and the jump is not seen while it is up.
            m_bottomRouletteSpr->setRotation(0);
        }
        readyOrEnd();
    } else if (ended == "end") {
        // The roulette stops listening before it is taken away, so "end" is handled once and the
        // screen is told once.
        onTimelineEnd(nullptr);
        TwinRapidGameLayer* screen = m_screen.get();
        removeFromParent();
        if (screen) {
            screen->rouletteEnded(m_side);
        }
    }
}
