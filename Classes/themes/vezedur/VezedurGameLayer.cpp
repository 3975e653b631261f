/*
 * Puts a free spin's fixed wild reel and its meteorite strike on screen. The frames are ordered
 * twice: `showGameAnima` takes the fixed reels from the rules' working and presented spins, and
 * the stop hooks take the reel from the outcome control. The strike is a chain of delayed steps,
 * `showMeteorite`, `showMeteoriteAni` and `playChangeToWildAni`, that share the cells kept in
 * `m_meteoriteCells`.
 */
#include "themes/vezedur/VezedurGameLayer.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/scene/Particles.h"
#include "lines/SpinContext.h"
#include "machine/MachineServices.h"
#include "outcome/ProbabilityCtrl.h"
#include "util/Draw.h"
#include "util/SoundEffectControl.h"

#include "themes/common/MachineScreen.h"
#include "themes/vezedur/VezedurMachine.h"
#include <fmt/format.h>

using namespace machine;

namespace {

constexpr int kZRaisedFrame = 12;
constexpr int kZLastFrame = 11;
constexpr int kZFrame = 10;
constexpr int kZFixedFrameAtStop = 100;
constexpr int kZFrameAtStop = 99;
constexpr int kZRockInFront = 100000;

} // namespace

// The key is the effect that `VezedurRules::stopped` adds, and it adds it only when cells turned
// wild, so `showMeteorite` is never entered with an empty strike.
std::vector<OwnEffect> VezedurGameLayer::ownEffects() {
    using namespace screenstep;
    return {{VezedurRules::kMeteorite, now<&VezedurGameLayer::showMeteorite>}};
}

void VezedurGameLayer::bind(engine::LayoutBinder& layout) {
    ThemeScreenWith::bind(layout);
    for (int star = 0; star < kStars; ++star) {
        layout.member(fmt::format("lizi_{}", star), m_stars[static_cast<std::size_t>(star)]);
    }
    layout.member("shitou1", m_rockBehind);
    layout.member("shitou2", m_rockInFront);
}

void VezedurGameLayer::onEnter() {
    ThemeScreenWith::onEnter();
    constexpr float kStarScale = 0.8f;
    for (engine::Node* star : m_stars) {
        // A star that the layout lacks is skipped. The sparkle joins the star's own parent, so the
        // copied position means the same place there.
        if (star && star->parent()) {
            auto* sparkle = engine::create<engine::Particles>("vezedur_bg_star.plist");
            sparkle->setPosition(star->position());
            sparkle->setScale(kStarScale);
            star->parent()->addChild(sparkle);
        }
    }
    if (m_rockBehind) {
        m_rockBehind->setZOrder(0);
    }
    if (m_rockInFront) {
        // Far above every reel frame, whose order reaches 100 at most, so this rock covers the
        // reels.
        m_rockInFront->setZOrder(kZRockInFront);
    }
    if (spin::inFreeSpins()) {
        playFreeSpinMusic();
    } else {
        playMachineMusic();
    }
}

void VezedurGameLayer::onExit() {
    ThemeScreenWith::onExit();
    // A round left unfinished leaves no fixed reel for the next machine's reels; a bonus game over the
    // machine keeps it.
    if (reelConfig().getCurrGoScreen() != TAG_SCREEN_TYPE::BonusGame) {
        GameModeVezedur::forgetFixedReel();
    }
}

void VezedurGameLayer::setFsOverEffectChange() {
    ThemeScreenWith::setFsOverEffectChange();
    runLater(&GameMainLayer::displayHideAllLine);
}

// ---- The frames of the reels around the fixed wild reel.

void VezedurGameLayer::showGameAnima() {
    changeReelOrder();
}

void VezedurGameLayer::changeReelOrder() {
    const int next = rules().getFixColAppo();
    const int last = rules().getFixColAppoStore();
    // With no fixed reel now or in the spin before, the frames keep the order they have.
    if (next < 0 && last < 0) {
        return;
    }
    for (int reel = 0; reel < reelConfig().getReelColumnNum(); ++reel) {
        // The new reel is tested first, so a reel fixed twice running gets 12 and not 11. With
        // `next` -1 and `last` 2, reel 2 gets 11 and the others 10.
        setReelZOrder(reel, reel == next ? kZRaisedFrame : reel == last ? kZLastFrame : kZFrame);
    }
}

void VezedurGameLayer::actionDoneSetGameBgAnima() {
    changeBgAni();
}

void VezedurGameLayer::createBigSymbol() {
    changeBgAni();
}

void VezedurGameLayer::changeBgAni() {
    const int fixed = ProbabilityCtrl::SharedProbaInfo()->getFixReelNum();
    engine::log::debug("iFixCol = {}", fixed);
    for (int reel = 0; reel < reelConfig().getReelColumnNum(); ++reel) {
        setReelZOrder(reel, reel == fixed ? kZFixedFrameAtStop : kZFrameAtStop);
    }
}

// ---- The meteorite strike.

void VezedurGameLayer::showMeteorite() {
    // A copy, because the cells are used a full second later and must still be those of this spin.
    m_meteoriteCells = rules().getVecChangeWildPos();
    sound().playEffectSound("sound_vezedur_meteorite.mp3");
    runLater(&VezedurGameLayer::showMeteoriteAni, kStrikeDelay);
}

void VezedurGameLayer::showMeteoriteAni() {
    // Which of its strikes the meteorite plays is look alone: drawn from the decoration's stream, so that the
    // spins after it draw as they would have.
    playTimeline(fmt::format("zhuang{}", Draw::below(engine::Random::decoration(), kImpacts) + 1));
    runLater(&VezedurGameLayer::playChangeToWildAni, kImpactDelay);
}

void VezedurGameLayer::playChangeToWildAni() {
    for (const MatrixPos& cell : m_meteoriteCells) {
        putWildOver(cell);
    }
    // From `showMeteorite` to the next effect this makes 0.5 + 0.5 + 1 = 2 seconds.
    showNextEffectTime(kAfterStrike);
}

MachineScreen VezedurMachine::screen() {
    return screenOf<VezedurGameLayer>();
}
