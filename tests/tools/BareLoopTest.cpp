// The bare loop draws its window from the strips and pays its lines as a plain machine does: the work that
// its rate stands for is a whole draw and pricing.

#include "tools/dev/bench/BareLoop.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

using namespace bareloop;

namespace {

constexpr std::uint8_t kPaying = 1;
constexpr std::uint8_t kOther = 2;
constexpr std::uint8_t kBlank = 9;

/// One line in a V from the top row, the others straight along the top; only `kPaying` and the wild pay.
Machine vMachine() {
    Machine machine;
    machine.lines.fill({0, 0, 0, 0, 0});
    machine.lines[0] = {0, 1, 2, 1, 0};
    machine.pays[kPaying] = {0, 0, 0, 5, 20, 100};
    machine.pays[kWild] = {0, 0, 0, 0, 0, 1000};
    return machine;
}

TEST(BareLoopTest, ALinePaysTheRunOfOneKindFromItsFirstReelWildsStandingForIt) {
    const Machine machine = vMachine();
    const struct {
        const char* what;
        std::array<std::uint8_t, kReels> onTheV;
        std::int64_t paid;
    } cases[] = {
        {"three of a kind", {kPaying, kPaying, kPaying, kBlank, kBlank}, 5},
        {"a wild within the run", {kPaying, kWild, kPaying, kPaying, kBlank}, 20},
        {"wilds leading the run", {kWild, kWild, kPaying, kPaying, kPaying}, 100},
        {"wilds alone", {kWild, kWild, kWild, kWild, kWild}, 1000},
        {"a run from the second reel", {kBlank, kPaying, kPaying, kPaying, kPaying}, 0},
        {"a run broken by another kind", {kPaying, kPaying, kOther, kPaying, kPaying}, 0},
    };
    const std::uint8_t vRows[kReels] = {0, 1, 2, 1, 0};
    for (const auto& tried : cases) {
        SCOPED_TRACE(tried.what);
        Window window;
        for (auto& reel : window) {
            reel.fill(kBlank);
        }
        for (int reel = 0; reel < kReels; ++reel) {
            window[reel][vRows[reel]] = tried.onTheV[reel];
        }
        EXPECT_EQ(price(machine, window), tried.paid);
    }
}

TEST(BareLoopTest, EachReelShowsTheRowsOfItsStripFromAPlaceDrawn) {
    Machine machine;
    for (auto& strip : machine.strips) {
        for (int place = 0; place < kStripLength; ++place) {
            strip[place] = static_cast<std::uint8_t>(place);
        }
    }
    engine::Random random(7);
    random.script({0, kStripLength - 1, 5, kStripLength + 2, 7});
    Window window{};
    draw(machine, random, window);
    const Window expected = {{{0, 1, 2}, {31, 0, 1}, {5, 6, 7}, {2, 3, 4}, {7, 8, 9}}};
    EXPECT_EQ(window, expected);
    EXPECT_FALSE(random.scripted()) << "a draw a reel";

    // The plain machine that the bench spins pays some windows and not most, as a machine's reels do.
    std::vector<std::int64_t> paid;
    for (int spin = 0; spin < 1000; ++spin) {
        draw(plain(), random, window);
        paid.push_back(price(plain(), window));
    }
    const auto paying = std::ranges::count_if(paid, [](std::int64_t coins) { return coins > 0; });
    EXPECT_GT(paying, 50);
    EXPECT_LT(paying, 900);
}

} // namespace
