#include "app/SampleMachines.h"
#include "bonus/ClassicBonusGames.h"
#include "machine/freespins/BonusGameOver.h"
#include "tools/dev/ScreenTable.h"
#include "tools/dev/screens/BonusGameOpening.h"

#include <numeric>

namespace {

/// A stage that a game reaches after so many picks of the first thing on offer, when nothing is shuffled.
struct LaterStage {
    std::string_view game;
    const char* name;
    int picks;
    std::size_t offer = 0; ///< Which of the things on offer each pick takes.
    float watching = 0;    ///< Game time after the last pick, for what follows it by itself.
    /// Draws 0, 1, 2 and on before the zeros, so that a board that draws places of its whole table, again
    /// while one has come, is dealt as it is listed.
    bool placesInOrder = false;
};

// Match the Relics reaches its third deal after eight picks, and turns a prize there with the ninth; Match
// the Luggage's first picks end it on its second, which its picture shows. Rub the Lamps lists its two snakes
// first, so that its first two picks end it and its result shows.
constexpr LaterStage kLaterStages[] = {
    {"Europe", "last-level", 4},  {"Pharaoh", "last-level", 8},      {"Pharaoh", "last-prize", 9, 0, 2},
    {"Lion", "multipliers", 2},   {"Zeus", "second-deal", 1},        {"Sparta", "chests", 1},
    {"Sparta", "first-gates", 2}, {"Sparta", "last-gates", 4},       {"Thor", "value-card", 1, 2},
    {"Zeus", "value-card", 1, 2}, {"Arab", "result", 2, 0, 3, true}, {"Vovododoz", "finish", 1, 0, 6},
};

void push(Driver& driver, const ClassicBonusGame& game) {
    moments::openBonusGame(driver, game.scene());
}

bool awaitOffer(Driver& driver, float seconds) {
    return driver.waitUntil([&] { return !driver.tappables().empty(); }, seconds);
}

/// As far as the game allows, so that opened items are seen too: once they have turned and come to rest.
void pickTwice(Driver& driver, const ClassicBonusGame& game) {
    constexpr float kLongestWait = 2.5f;
    // A card game deals six cards, 0.8 s apart, before it takes a pick; a card turns in about a second.
    constexpr float kDealing = 6;
    constexpr float kSettling = 1.5f;
    // A "next deal" card has the cards gathered, shuffled and dealt again, which takes about eight seconds;
    // the board takes no pick until the last card has landed.
    constexpr float kDealingAgain = 10;
    push(driver, game);
    for (int pick = 0; pick < 2; ++pick) {
        if (!awaitOffer(driver, pick == 0 ? kLongestWait : kDealingAgain) || driver.find<BonusGameOver>()) {
            break;
        }
        driver.wait(pick == 0 ? kDealing : kSettling);
        const std::vector<Stage::Tappable> offered = driver.tappables();
        if (offered.empty()) {
            break;
        }
        driver.tap(offered[offered.size() / 2].point);
    }
    driver.wait(kSettling);
}

void playTo(Driver& driver, const ClassicBonusGame& game, const LaterStage& stage) {
    constexpr std::size_t kDrawsOfAGame = 100;
    constexpr float kLongestWait = 12;
    std::vector<std::uint32_t> draws(kDrawsOfAGame, 0);
    if (stage.placesInOrder) {
        std::iota(draws.begin(), draws.end(), 0U);
        draws.resize(2 * kDrawsOfAGame, 0);
    }
    driver.scriptDraws(draws);
    push(driver, game);
    for (int pick = 0; awaitOffer(driver, kLongestWait) && pick < stage.picks; ++pick) {
        const std::vector<Stage::Tappable> offered = driver.tappables();
        driver.tap(offered[std::min(stage.offer, offered.size() - 1)].point);
    }
    driver.wait(stage.watching);
}

} // namespace

void addBonusScreens(ScreenTable& screens) {
    for (const ClassicBonusGame& game : classicBonusGames()) {
        const auto add = [&](const std::string& suffix, std::function<void(Driver&)> open) {
            screens.add(fmt::format("bonus/{}{}", game.name, suffix), std::move(open))
                .onMachine(game.isLaunched ? game.name : SampleMachines::kShipped);
        };
        add("", [&](Driver& driver) { push(driver, game); });
        add("/picked", [&](Driver& driver) { pickTwice(driver, game); });
        for (const LaterStage& stage : kLaterStages) {
            if (stage.game == game.name) {
                add(fmt::format("/{}", stage.name), [&](Driver& driver) { playTo(driver, game, stage); });
            }
        }
    }
}
