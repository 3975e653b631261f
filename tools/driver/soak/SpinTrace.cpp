/*
 * Gathers a run's events as text lines in m_lines. Screen messages add lines as they arrive,
 * update() adds draws, rests and covering scenes each frame, and close() adds the last line. They
 * go through note(), which first writes out the random draws taken since m_mark, so that draws
 * stand before the event that follows them.
 */
#include "tools/driver/soak/SpinTrace.h"

#include "engine/core/Random.h"
#include "engine/scene/Director.h"
#include "lines/ResultGrid.h"
#include "machine/MachineServices.h"
#include "machine/screen/ScreenMessages.h"
#include "machine/screen/SpinState.h"
#include "tools/driver/Stage.h"

using namespace machine;

namespace {

std::string symbols() {
    std::string symbols;
    for (const MatrixPos& cell : grid::byReel()) {
        symbols += std::to_string(grid::at(cell)) + ' ';
    }
    return symbols;
}

/// Where the game's source stands: the value that it draws next.
std::string source() {
    // Peeking takes no draw, so the trace leaves the game's sequence as it was.
    return fmt::format("{:08x}", engine::rng().peek(0));
}

} // namespace

SpinTrace::SpinTrace(const Stage& game) : m_game(game), m_sceneCount(engine::director().sceneCount()) {
    observe(ScreenMessage::kGridPriced, [this](const engine::Payload& lineWin) {
        note(fmt::format("priced {} on {}at {}", lineWin.asInt64(), symbols(), source()));
    });
    observe(ScreenMessage::kSpinSettled, [this] {
        ++m_settled;
        m_hasSettled = true;
        GameMainLayer* screen = GameMainLayer::Instance();
        note(fmt::format("settled spin {} ({}), {} free spins, the visit's wins {}, at {}", m_settled,
                         static_cast<int>(gameState().getCurrSpinMode()), lineLogic().getFreeSpinCount(),
                         screen ? screen->visitStats().m_lServerWinTotalA : 0, source()));
    });
    observe(ScreenMessage::kEffectStarted,
            [this](const engine::Payload& effect) { note(fmt::format("effect {}", effect.asInt())); });
    observe(ScreenMessage::kFeatureWinReported,
            [this](const engine::Payload& coins) { note(fmt::format("feature won {}", coins.asInt64())); });
    scheduleUpdate();
}

void SpinTrace::update(float) {
    noteDraws();
    // The flag gives one line for the first rest after a settled spin, not one for each frame of
    // it.
    if (m_hasSettled && isAtRest()) {
        m_hasSettled = false;
        note(fmt::format("at rest with {} coins", gameState().getTotalCoinNum()));
    }
    const int count = engine::director().sceneCount();
    // Only a rise is noted: from 1 scene to 2 writes a line, from 2 back to 1 just updates the
    // count.
    if (std::exchange(m_sceneCount, count) < count) {
        const engine::Scene* scene = engine::director().runningScene();
        note(fmt::format("covered by {}", scene && scene->childCount() > 0
                                              ? engine::classNameOf(*scene->children().front())
                                              : std::string("a scene")));
    }
}

/// Waiting for a paid spin, with nothing over the spin button.
bool SpinTrace::isAtRest() const {
    GameMainLayer* screen = GameMainLayer::Instance();
    if (!screen || !screen->isRunning() || engine::director().isChangingScene()) {
        return false;
    }
    const SpinState& spin = screen->spinState();
    const DataCenter& state = gameState();
    // Any mode but Normal is no rest, so the spins of an auto spin run settle without a rest
    // between them. The search through the tappables comes last, after the cheaper tests.
    return spin.areGatesOpen() && !spin.isHeld() && state.getCurrSpinMode() == SPIN_MODE::Normal &&
           !state.freeSpin.repeatDue && !state.spin.featureGrantedSpin && state.respin.rewardSpinNum <= 0 &&
           std::ranges::any_of(m_game.tappables(), [](const Stage::Tappable& tappable) {
               return tappable.node->name() == "spin_button";
           });
}

/// The draws of each frame, with the moment of the spin that took them: where two visits part, the frame that
/// drew otherwise is the first to look at.
void SpinTrace::noteDraws() {
    constexpr std::uint64_t kFurthest = 20'000;
    const engine::Random& source = engine::rng();
    if (source.scripted()) {
        // Without a mark, the first call after the script ends only sets a new one and reports no
        // draws.
        m_mark.reset();
        return;
    }
    if (m_mark) {
        const std::uint32_t next = source.peek(0);
        std::uint64_t drawn = 0;
        // Counts how far the old mark must go to reach the source's next value: if the mark would
        // give 7, 4, 9 and the source now gives 9, two were drawn. Past the limit the line says
        // "many".
        while (drawn <= kFurthest && m_mark->peek(drawn) != next) {
            ++drawn;
        }
        if (drawn > 0) {
            GameMainLayer* screen = GameMainLayer::Instance();
            note(fmt::format("drew {}, the reels {}, effect {}",
                             drawn > kFurthest ? std::string("many") : std::to_string(drawn),
                             screen ? static_cast<int>(screen->getSpinStage()) : -1,
                             static_cast<int>(lineLogic().getNowPlayEffectType())));
        }
    }
    // The next count starts here, so no draw is reported twice.
    m_mark = source.ahead(0);
}

void SpinTrace::close() {
    note(fmt::format("left with {} coins at {}", gameState().getTotalCoinNum(), source()));
}

void SpinTrace::note(std::string line) {
    // noteDraws() calls back into note() before it moves the mark; without this test the two would
    // call each other without end.
    if (!line.starts_with("drew")) {
        noteDraws();
    }
    m_lines.push_back(std::move(line));
}
