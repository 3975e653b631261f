/*
 * Makes one random move a call: act() and tryToLeave() answer what the host has pending, list what
 * can be tapped, then choose between the bar, an offer, the running spin or a short wait. The
 * choices draw on m_whim, so an added or moved draw changes all that follows for the same seed.
 * m_autoSpinUntil carries over between calls: useBar() sets it when it holds the spin button, and
 * watchSpin() reads it to end auto spin.
 */
#include "tools/driver/soak/RestlessPlayer.h"

#include "tools/driver/soak/Offers.h"

#include "machine/MachineServices.h"
#include "machine/screen/ScreenNodes.h"
#include "machine/screen/SpinState.h"

using namespace machine;
using namespace machineplay;

namespace {

// Percent of the moments at which the player could do so.
constexpr int kChangesBet = 8;
constexpr int kHoldsForAutoSpin = 3;
constexpr int kTapsSidePanel = 2;
constexpr int kTapsRunningSpin = 12;
constexpr int kTapsBlindly = 15;
constexpr int kRubs = 5;
constexpr int kBuys = 30;

constexpr int kLongestAutoSpin = 8;
/// Auto spin may run on for a spin or two before a tap catches it.
constexpr int kSpinsKeptFromAutoSpin = 6;
constexpr float kHoldSeconds = 1.05f;
constexpr int kLongestGlance = 12; // frames
constexpr int kLongestPause = 30;
constexpr std::uint64_t kWhimSalt = 0x5eed'50a4;

// In an even pick the doubled names come up twice as often as max_bet.
constexpr std::array kBetButtons{"raise_bet", "raise_bet", "lower_bet", "lower_bet", "max_bet"};

} // namespace

// The same seed gives the same whims, while the salt keeps them from repeating the draws of a
// source seeded with the bare seed.
RestlessPlayer::RestlessPlayer(Driver& game) : SoakPlayer(game), m_whim(game.options.seed ^ kWhimSalt) {}

void RestlessPlayer::act(int spinsLeft) {
    answerHost();
    const Tappables tappables = m_game.tappables();
    const Tappables offers = offersAmong(tappables);
    const Stage::Tappable* spinButton = named(tappables, "spin_button");
    GameMainLayer* screen = shownScreen();
    const bool awaitsPress = screen && spinButton && screen->spinState().areGatesOpen() &&
                             gameState().getCurrSpinMode() == SPIN_MODE::Normal;

    if (awaitsPress && (offers.empty() || !m_whim.percent(kTapsSidePanel))) {
        useBar(*spinButton, spinsLeft);
    } else if (awaitsPress || (!offers.empty() && (!screen || m_whim.percent(50)))) {
        // An awaited press gets here only with offers on the list, so there is something to pick.
        // Without a screen an offer is tapped at once; during a spin, half the time.
        tapOffer(offers);
    } else if (screen) {
        watchSpin(spinsLeft);
    } else {
        dawdle(kLongestPause);
    }
}

void RestlessPlayer::tryToLeave() {
    answerHost();
    const Tappables tappables = m_game.tappables();
    const Tappables offers = offersAmong(tappables);
    if (const Stage::Tappable* home = named(tappables, "home");
        home && (offers.empty() || m_whim.percent(50))) {
        m_game.tap(home->point);
    } else if (!offers.empty()) {
        tapOffer(offers);
    } else {
        // Zero spins left makes watchSpin() end a running auto spin and otherwise just wait.
        watchSpin(0);
    }
}

void RestlessPlayer::answerHost() {
    m_game.platform.answerPending([this] { return m_whim.percent(kBuys); });
}

void RestlessPlayer::useBar(const Stage::Tappable& spinButton, int spinsLeft) {
    if (spinsLeft <= 0) {
        m_game.step();
    } else if (m_whim.percent(kChangesBet)) {
        m_game.tapMember(m_whim.pick(kBetButtons));
    } else if (spinsLeft > 2 * kSpinsKeptFromAutoSpin && m_whim.percent(kHoldsForAutoSpin)) {
        // With 20 spins left and a draw of 5, auto spin is to end at 15. With 13 left and a draw
        // of 8 the floor of 6 holds, leaving room for spins that start before the tap.
        m_autoSpinUntil = std::max(spinsLeft - m_whim.between(2, kLongestAutoSpin), kSpinsKeptFromAutoSpin);
        m_game.hold(spinButton.point, kHoldSeconds);
    } else {
        m_game.tap(spinButton.point);
    }
}

void RestlessPlayer::watchSpin(int spinsLeft) {
    const GameMainLayer* screen = shownScreen();
    const bool isAutoSpinning = screen && gameState().getCurrSpinMode() == SPIN_MODE::Auto;
    // Auto spin is tapped once the count is down to its mark, any other spin by chance and only
    // while spins are left. Both cases imply a screen, which tapSpinButton() dereferences.
    if (isAutoSpinning ? spinsLeft <= m_autoSpinUntil || spinsLeft <= 0
                       : screen && spinsLeft > 0 && m_whim.percent(kTapsRunningSpin)) {
        tapSpinButton();
    }
    dawdle(kLongestGlance);
}

/// Whatever covers it: that is how the reels are stopped and auto spin is ended.
void RestlessPlayer::tapSpinButton() {
    m_game.tap(m_game.find("spin_button", shownScreen()->nodes().m_nodeFreeSpin));
}

void RestlessPlayer::tapOffer(const Tappables& offers) {
    const Stage::Tappable offer = m_whim.pick(offers);
    if (isButton(offer)) {
        m_game.tap(offer.point);
    } else if (m_whim.percent(kRubs)) {
        const engine::Vec2 from = somewhereOn(offer.node);
        m_game.drag(from, anywhere());
    } else {
        m_game.tap(somewhereOn(offer.node));
    }
    dawdle(kLongestGlance);
}

/// A layer that takes touches itself has its targets among what it shows.
engine::Vec2 RestlessPlayer::somewhereOn(engine::Node* layer) {
    std::vector<engine::Node*> targets = m_game.nodes(layer);
    // Hidden or zero-width nodes offer no spot to aim at; if none remain, the touch goes anywhere.
    std::erase_if(targets, [](const engine::Node* node) { return node->width() <= 0 || !node->isShown(); });
    if (targets.empty() || m_whim.percent(kTapsBlindly)) {
        return anywhere();
    }
    const engine::Node* target = m_whim.pick(targets);
    return target->toWorld(target->size().center());
}

/// Between the bars, so that a tap which falls through neither spins nor leaves.
engine::Vec2 RestlessPlayer::anywhere() {
    constexpr int kBarHeight = 110;
    const engine::Size window = engine::visibleSize();
    const int x = m_whim.below(static_cast<int>(window.width));
    const int y = m_whim.between(kBarHeight, static_cast<int>(window.height) - kBarHeight);
    return {static_cast<float>(x), static_cast<float>(y)};
}

void RestlessPlayer::dawdle(int mostFrames) {
    // At least one frame passes.
    m_game.step(m_whim.between(1, mostFrames));
}
