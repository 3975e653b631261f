#include "tools/dev/PlayCommands.h"

#include "devtools/ShowLogDataManager.h"
#include "devtools/ShowLogLayer.h"
#include "devtools/TestSlotProg.h"
#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "machine/MachineServices.h"
#include "machine/screen/GameMainLayer.h"
#include "state/SqliteDataCenter.h"
#include "tools/dev/ScreenCommands.h"
#include "tools/dev/ScreenTable.h"
#include "tools/driver/ChildProcess.h"
#include "tools/driver/KillRuns.h"
#include "tools/driver/RandomTapper.h"
#include "tools/driver/Soak.h"
#include "util/StringUtil.h"

#include <map>

namespace {

using namespace machine;

int fail(const std::string& message) {
    fmt::print(stderr, "{}\n", message);
    return EXIT_FAILURE;
}

bool isInCatalogue(const std::string& key) {
    return std::ranges::count(catalogueKeys(), key) > 0;
}

int failUnknown(const std::string& key) {
    return fail(fmt::format("No machine is called \"{}\"; see ./dev machines", key));
}

bool print(const SoakReport& report) {
    fmt::print("{}\n", report.toJson());
    std::fflush(stdout);
    return report.failures.empty();
}

bool soakHere(const std::string& key, const SoakArguments& arguments) {
    Driver game;
    game.options.seed = arguments.seed;
    game.options.profile = arguments.profile;
    game.options.keepsRequests = false;
    const SoakReport report = soak(game, key, arguments.spins);
    game.quit();
    return print(report);
}

bool soakApart(const std::string& key, const SoakArguments& arguments) {
    bool succeeded = false;
    if (auto failure = runApart([&] { return soakHere(key, arguments); }, succeeded)) {
        SoakReport report;
        report.key = key;
        report.failures = {std::move(*failure)};
        return print(report);
    }
    return succeeded;
}

bool tapHere(std::uint64_t seed, const TapArguments& arguments, engine::PixelSize window) {
    Driver game;
    game.options.window = {static_cast<float>(window.width), static_cast<float>(window.height)};
    game.options.profile = arguments.profile;
    game.options.keepsRequests = false;
    const TapperReport report = tapAtRandom(game, seed, arguments.steps);
    game.quit();
    fmt::print("{}\n", report.toJson());
    std::fflush(stdout);
    return report.failures.empty();
}

} // namespace

int soakMachines(const SoakArguments& arguments) {
    if (arguments.all != arguments.keys.empty()) {
        return fail(arguments.all ? "Give --all or name machines, not both"
                                  : "Name the machines to soak, or give --all");
    }
    if (const auto unknown = std::ranges::find_if_not(arguments.keys, isInCatalogue);
        unknown != arguments.keys.end()) {
        return failUnknown(*unknown);
    }
    if (!arguments.profile.empty() && !engine::Files::makeFolders(arguments.profile)) {
        return fail("Cannot make the folder " + arguments.profile);
    }
    const std::vector<std::string> keys = arguments.all ? catalogueKeys() : arguments.keys;
    bool allWell = true;
    for (const std::string& key : keys) {
        allWell &= keys.size() == 1 ? soakHere(key, arguments) : soakApart(key, arguments);
    }
    return allWell ? EXIT_SUCCESS : EXIT_FAILURE;
}

int runTapper(const TapArguments& arguments) {
    if (!arguments.profile.empty() && !engine::Files::makeFolders(arguments.profile)) {
        return fail("Cannot make the folder " + arguments.profile);
    }
    const std::optional<engine::PixelSize> window = parseSize(arguments.size);
    if (!window) {
        return fail(fmt::format("\"{}\" is not a size such as 1024x768", arguments.size));
    }
    bool allWell = true;
    for (const std::uint64_t seed : arguments.seeds) {
        bool succeeded = false;
        if (auto failure = runApart([&] { return tapHere(seed, arguments, *window); }, succeeded)) {
            TapperReport report;
            report.seed = seed;
            report.failures = {fmt::format("seed {}: {}", seed, *failure)};
            fmt::print("{}\n", report.toJson());
            std::fflush(stdout);
        }
        allWell &= succeeded;
    }
    return allWell ? EXIT_SUCCESS : EXIT_FAILURE;
}

int killRepeatedly(const KillArguments& arguments) {
    static const std::map<std::string, KillMoment, std::less<>> kMoments = {
        {"", KillMoment::Any},
        {"play", KillMoment::Play},
        {"start", KillMoment::Start},
        {"first-start", KillMoment::FirstStart},
        {"purchase", KillMoment::Purchase},
        {"background", KillMoment::Background},
    };
    const KillMoment moment = kMoments.at(arguments.moment);
    if (moment == KillMoment::FirstStart && !arguments.profile.empty()) {
        return fail("--moment first-start empties the profile, so it takes no --profile");
    }
    if (!arguments.profile.empty() && !engine::Files::makeFolders(arguments.profile)) {
        return fail("Cannot make the folder " + arguments.profile);
    }
    const KillReport report = killAtRandom({.kills = arguments.kills,
                                            .seed = arguments.seed,
                                            .profile = arguments.profile,
                                            .pace = arguments.pace,
                                            .moment = moment,
                                            .atLogLine = arguments.atLogLine});
    fmt::print("{}\n", report.toJson());
    return report.failures.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
}

// ---- The return to player.

namespace {

/// Every tier that play reaches: the player's levels that give it, and the odds state that the overlay
/// forces from level 36 on ("" forces none).
struct TierRow {
    std::string_view tier;
    int lowestLevel, highestLevel;
    std::string_view forcedOdds;
};

constexpr TierRow kTiers[] = {{"1.2", 1, 19, ""},
                              {"1.0", 20, 35, ""},
                              {"0.95", 36, 1000, "Normal"},
                              {"0.85", 36, 1000, "Low"},
                              {"1.2", 36, 1000, "High"}};

constexpr std::int64_t kPlentyOfCoins = 1'000'000'000'000;

const TierRow* tierOf(const RtpArguments& arguments) {
    for (const TierRow& row : kTiers) {
        const bool tierFits = arguments.tier.empty() || arguments.tier == row.tier;
        const bool levelFits = arguments.level == 0 ||
                               (arguments.level >= row.lowestLevel && arguments.level <= row.highestLevel);
        if (tierFits && levelFits) {
            return &row;
        }
    }
    return nullptr;
}

void topUp() {
    DataCenter& state = gameState();
    if (StringUtil::toInt64(state.getTotalCoinNum()) < kPlentyOfCoins / 2) {
        state.addTotalCoinNum(kPlentyOfCoins);
    }
}

/// Puts the overlay's forced mode on the odds state, which the overlay must be open to do.
bool forceOdds(std::string_view odds) {
    ShowLogLayer* overlay = ShowLogDataManager::getInstance()->liveLayer();
    for (int step = 0; overlay && step < 4 && overlay->forcedMode() != odds; ++step) {
        overlay->menuMode();
    }
    return overlay && overlay->forcedMode() == odds;
}

/// The report goes to the standard output, and the game's own complaints to the standard error. The game's
/// debug lines (a save of the balance every few spins) would bury the report, and are dropped.
void printTheLog() {
    engine::log::setSink([](engine::log::Level level, const std::string& line) {
        if (level != engine::log::Level::Debug) {
            fmt::print(level == engine::log::Level::Info ? stdout : stderr, "{}\n", line);
        }
    });
}

} // namespace

int measureReturn(const RtpArguments& arguments) {
    if (!isInCatalogue(arguments.key)) {
        return failUnknown(arguments.key);
    }
    const TierRow* tier = tierOf(arguments);
    if (!tier) {
        return fail(arguments.tier.empty() || arguments.level == 0
                        ? fmt::format("No tier is called \"{}\"; the tiers are 0.85, 0.95, 1.0 and 1.2",
                                      arguments.tier)
                        : fmt::format("Level {} does not play tier {}", arguments.level, arguments.tier));
    }
    const int level = arguments.level != 0 ? arguments.level : tier->lowestLevel;

    Driver game;
    game.options.seed = arguments.seed;
    game.options.keepsRequests = false;
    game.options.sendsReports = false;
    // The overlay, which forces the odds, is switched on before the launch that builds it.
    game.prepare();
    settings().setBool(ShowLogDataManager::kShownKey, !tier->forcedOdds.empty());
    settings().flush();
    if (!game.startMachine(arguments.key) || !GameMainLayer::Instance()) {
        return fail(fmt::format("{} did not open", arguments.key));
    }
    if (!tier->forcedOdds.empty() && !forceOdds(tier->forcedOdds)) {
        return fail("The odds could not be forced");
    }
    // The profile is thrown away: nothing need reach its files.
    settings().keepInMemory();
    SqliteDataCenter::getInstance()->keepInMemory();
    // The run adds no experience, so the level holds; the tier follows it from the run's first step.
    gameState().setCurrLevelIdx(level, false);
    engine::RefPtr<TestSlotProg> harness = TestSlotProg::create(GameMainLayer::Instance());
    harness->beforeSpin = topUp;
    printTheLog();
    const double cpuAtStart = cpuSecondsUsed();
    harness->slotGameTest();
    const double cpuSeconds = cpuSecondsUsed() - cpuAtStart;
    engine::log::setSink({});

    const TestSlotProg::Totals& totals = harness->lastRun();
    fmt::print("{{\"key\":\"{}\",\"spins\":{},\"bet\":{},\"won\":{},\"cpuSeconds\":{:.2f}}}\n", arguments.key,
               TestSlotProg::kSpins, totals.spent, totals.won, cpuSeconds);
    std::fflush(stdout);
    game.kill();
    return EXIT_SUCCESS;
}
