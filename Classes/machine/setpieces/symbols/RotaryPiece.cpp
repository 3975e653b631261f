#include "machine/setpieces/symbols/RotaryPiece.h"

#include "machine/freespins/BonusHandOff.h"
#include "machine/screen/ScreenNodes.h"
#include "machine/screen/SpinState.h"
#include "machine/screen/events/EventHooks.h"
#include "machine/setpieces/PieceContext.h"
#include "machine/setpieces/layers/RotaryWheels.h"
#include "outcome/OddsManager.h"

#include "engine/actions/Actions.h"
#include "engine/scene/DrawnArea.h"

#include <algorithm>

using namespace machine;

namespace {

constexpr int kWheels = 3;
constexpr int kFirstWheelTag = 127;
// A turning wheel grows in front of its neighbours, and shrinks back into its cell as it stops.
constexpr float kGrowth = 1.8f;
constexpr float kGrowSeconds = 0.3f;
// What a grown wheel keeps clear of above the bottom bar and below the top one, in world points.
constexpr float kBarMargin = 6;

std::array<engine::Node*, kWheels> makeWheels(StcRotaryInfo::Kind kind) {
    if (kind == StcRotaryInfo::CoinBonus) {
        return {VavevoFirstRotary::create(), VavevoRotaryBonusOneAnima::create(),
                VavevoRotaryBonusTwoAnima::create()};
    }
    return {VavevoFirstRotary::create(), VavevoRotaryFreeOneAnima::create(),
            VavevoRotaryFreeTwoAnima::create()};
}

} // namespace

void RotaryPiece::playScatterChangeAnima() {
    payCoinBonus();
    m_screen.runLater(&RotaryPiece::showScatterChangeAnima);
}

std::int64_t RotaryPiece::payCoinBonus() {
    m_result = outcome().getStcRotaryInfo();
    if (m_result.kind != StcRotaryInfo::CoinBonus) {
        return 0;
    }
    const std::int64_t win = m_result.totalWin * gameState().getLineBetNum();
    pay(win);
    return win;
}

/// The result popup sees `rotaryWinShown`, and only shows the win.
void RotaryPiece::pay(std::int64_t win) {
    DataCenter& state = gameState();
    state.bonus.rotaryWinShown = true;
    state.bonus.bonusGameWin = win;
    if (!isFreeSpinning()) { // There the last win is the round's, which is paid when the round ends.
        state.addLastWin(win);
    }
    state.addTotalCoinNum(win);
    OddsManager::getInstance()->updateAfterSpin(state.getTotalBetNum() + win, false);
    state.saveTotalCoinNumToXml();
    m_screen.visitStats().m_lServerWinTotalA += win;
    if (EventHooks::isQuestLevel()) {
        state.quest.questWinTotal += win;
    }
}

void RotaryPiece::showScatterChangeAnima() {
    onRows(lineLogic().getVecCurrScatterPos(), &SlotReelLayer::playBonusAnima);
    m_screen.runLater(&RotaryPiece::apearThreeRotaryAnima, 1);
}

void RotaryPiece::apearThreeRotaryAnima() {
    removeAllRotary();
    const Cells scatters = lineLogic().getVecCurrScatterPos();
    const auto wheels = makeWheels(m_result.kind);
    // Each wheel stands on the centre of its scatter's cell, wherever the reels stand on the screen: a place
    // reckoned from the screen's foot by rows (a row and a half up from row 0, and 30 points more on four
    // rows) fits only reels that begin at the foot, and ours stand over the bottom bar.
    for (std::size_t index = 0; index < std::min(scatters.size(), wheels.size()); ++index) {
        addOverScreen(wheels[index], cellCenter(scatters[index]), kFixedZOrder,
                      kFirstWheelTag + static_cast<int>(index));
    }
    playSound("vavevo_up_table.mp3");
    m_screen.after(0.5f, [this] { turnWheel(0); });
}

void RotaryPiece::turnWheel(int index) {
    if (index == kWheels) {
        diapearThreeRotaryAnima();
        return;
    }
    const int sectors[kWheels] = {m_result.firstIndex, m_result.secondIndex, m_result.thirdIndex};
    engine::Node* wheel = rootLayer().child(kFirstWheelTag + index);
    const std::string timeline = fmt::format("firstroulette_{}", sectors[index]);
    if (wheel) {
        wheel->setZOrder(kFixedZOrder); // In front of its neighbours.
        growWhileTurning(*wheel, wheel->timelineDuration(timeline));
        playSound("vavevo_turn.mp3");
    }
    playThen(wheel, timeline, [this, index] { turnWheel(index + 1); });
}

// The wheel grows about its centre, and where that would take it over a bar it rises or sinks by as much
// while it is grown, so that a wheel on the bottom row leaves the bet and spin buttons in sight. It grows
// less only where the room between the bars is smaller than it.
void RotaryPiece::growWhileTurning(engine::Node& wheel, float seconds) const {
    const std::optional<engine::Rect> rest = engine::drawnArea(&wheel);
    engine::Node* parent = wheel.parent();
    if (!rest || !parent || rest->size.height <= 0) {
        return;
    }
    const ScreenNodes& nodes = m_screen.nodes();
    const float floor =
        (nodes.m_spriteMiddleBg ? nodes.m_spriteMiddleBg->worldBounds().maxY() : 0) + kBarMargin;
    const float ceiling = (nodes.m_spriteShotTop ? nodes.m_spriteShotTop->worldBounds().minY()
                                                 : m_screen.worldBounds().maxY()) -
                          kBarMargin;
    const float growth = std::clamp((ceiling - floor) / rest->size.height, 1.0f, kGrowth);
    const engine::Vec2 centre = parent->toWorld(wheel.position());
    const float bottom = centre.y + (rest->minY() - centre.y) * growth;
    const float top = centre.y + (rest->maxY() - centre.y) * growth;
    const float rise = bottom < floor ? floor - bottom : std::min(0.0f, ceiling - top);
    const engine::Vec2 home = wheel.position();
    const engine::Vec2 grownAt = parent->toLocal({centre.x, centre.y + rise});
    const float restScale = wheel.scale();
    const float hold = std::max(0.0f, seconds - 2 * kGrowSeconds);
    wheel.run(engine::act::sequence(
        engine::act::spawn(
            engine::act::eased(engine::Ease::Out, engine::act::scaleTo(kGrowSeconds, restScale * growth)),
            engine::act::eased(engine::Ease::Out, engine::act::moveTo(kGrowSeconds, grownAt))),
        engine::act::delay(hold),
        engine::act::spawn(
            engine::act::eased(engine::Ease::InOut, engine::act::scaleTo(kGrowSeconds, restScale)),
            engine::act::eased(engine::Ease::InOut, engine::act::moveTo(kGrowSeconds, home)))));
}

void RotaryPiece::diapearThreeRotaryAnima() {
    constexpr float kPause = 1.5f;
    if (m_result.kind == StcRotaryInfo::CoinBonus) {
        m_screen.runLater(&BonusHandOff::displayBonusWinAnima, kPause);
    } else {
        continueWithLines(kPause);
    }
}

void RotaryPiece::removeAllRotary() {
    for (int index = 0; index < kWheels; ++index) {
        rootLayer().removeChildByTag(kFirstWheelTag + index);
    }
}
