/*
 * Carries out the commands that play the game unattended: soaks, pace comparisons, random tapping
 * and repeated kills. Each command checks its arguments before any play begins, and those that
 * take a profile hold it until they return. The play itself happens in the driver's functions,
 * either in this process or in a child started by runApart. Reports go to the standard output as
 * JSON lines and complaints to the standard error, so the two can be read apart. A run succeeds
 * when its report lists no failures, and one failed run makes the whole command fail while the
 * remaining runs still generally go ahead.
 */
#include "tools/dev/PlayCommands.h"

#include "app/MachineLauncher.h"
#include "engine/io/Files.h"
#include "machine/MachineServices.h"
#include "platform/desktop/Profile.h"
#include "tools/dev/ScreenCommands.h"
#include "tools/dev/ScreenTable.h"
#include "tools/driver/ChildProcess.h"
#include "tools/driver/KillRuns.h"
#include "tools/driver/PaceCheck.h"
#include "tools/driver/RandomTapper.h"
#include "tools/driver/Soak.h"
#include "util/SceneManage.h"

#include <map>
#include <random>

namespace {

using namespace machine;

// Gives back the failing status so that a command can complain and return in one statement.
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

/// A profile named on the command line, held as the game holds it, so that neither plays on it while the
/// other does.
struct HeldProfile {
    std::unique_ptr<Profile> profile;
    std::string error;
};

// An empty folder leaves both members empty, which is no error: callers must test the error, not
// the profile pointer, to learn whether to go on.
HeldProfile hold(const std::string& folder) {
    HeldProfile held;
    if (!folder.empty()) {
        held.profile = Profile::open(folder, held.error);
    }
    return held;
}

bool print(const SoakReport& report) {
    fmt::print("{}\n", report.toJson());
    // Flushed at once so that the line is out before the next machine plays, and does not wait in
    // the buffer of a child process that is about to end.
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
    // A value from runApart means that the child gave no result of its own, so the parent prints a
    // report in its place and the machine still gets its line. Otherwise the child has already
    // printed, and only its verdict comes back through succeeded.
    if (auto failure = runApart([&] { return soakHere(key, arguments); }, succeeded)) {
        SoakReport report;
        report.key = key;
        report.failures = {std::move(*failure)};
        return print(report);
    }
    return succeeded;
}

/// Waits for the lobby, as a player does after the home button; a popup that leads elsewhere is the soak's.
bool isInTheLobby() {
    const eSceneId scene = SceneManage::GetSceneIdCurr();
    // The scene's id alone is not enough, since a change of scene may still be under way; opening
    // a machine waits until it is over.
    return (scene == eSceneId::Lobby || scene == eSceneId::VipRoom) && !engine::director().isChangingScene();
}

/// Every machine in one run of the game: from the lobby into a machine, its spins, and home again, so that
/// what one machine leaves behind (nodes, observers, timers, cached pictures) meets the next.
bool soakInOneRun(std::vector<std::string> keys, const SoakArguments& arguments) {
    // The keys are taken by value, so shuffling leaves the caller's list alone. The same seed and
    // list give the same order again in the same build, which lets a failing order be replayed.
    if (arguments.shuffled) {
        std::mt19937_64 order(arguments.seed);
        std::ranges::shuffle(keys, order);
    }
    fmt::print(stderr, "in one run at seed {}, in the order {}\n", arguments.seed, fmt::join(keys, " "));
    Driver game;
    game.options.seed = arguments.seed;
    game.options.profile = arguments.profile;
    game.options.keepsRequests = false;
    if (!game.start()) {
        fail("the game did not reach the lobby");
        return false;
    }
    bool allWell = true;
    for (const std::string& key : keys) {
        SoakReport report;
        // Waited for before each machine, the first included. Without the lobby no later machine
        // can be opened, so the run ends here, and the report carries the key of the machine that
        // was next in turn.
        if (!game.waitUntil(isInTheLobby)) {
            report.key = key;
            report.failures = {"the previous machine never led back to the lobby"};
            print(report);
            return false;
        }
        bool failedToOpen = false;
        MachineLauncher::open(key, [&failedToOpen] { failedToOpen = true; });
        // The wait ends on a reported failure too, rather than running on until waitUntil gives
        // up. Success needs all three signs: the machine scene, no change of scene under way, and
        // a main layer to play on.
        const bool opened = game.waitUntil([&failedToOpen] {
            return failedToOpen || (SceneManage::GetSceneIdCurr() == eSceneId::Machine &&
                                    !engine::director().isChangingScene() && GameMainLayer::Instance());
        });
        // The level key is compared because a machine can be open and still not be the one asked
        // for.
        if (!opened || failedToOpen || machine::levelKey() != key) {
            report.key = key;
            report.failures = {"the machine does not open from the lobby"};
            // The &= operator evaluates its right side even when allWell is already false, so the
            // report is printed whatever came before. The loop then goes on to the next machine,
            // which first waits for the lobby again.
            allWell &= print(report);
            continue;
        }
        allWell &= print(soak(game, key, arguments.spins));
    }
    game.quit();
    return allWell;
}

bool tapHere(std::uint64_t seed, const TapArguments& arguments, engine::PixelSize window) {
    Driver game;
    game.options.window = {static_cast<float>(window.width), static_cast<float>(window.height)};
    game.options.profile = arguments.profile;
    game.options.keepsRequests = false;
    // The report is taken before the game quits and printed after it, so the line on the standard
    // output comes last.
    const TapperReport report =
        tapAtRandom(game, seed, arguments.steps, {}, arguments.hostileReplies, arguments.machine);
    game.quit();
    fmt::print("{}\n", report.toJson());
    std::fflush(stdout);
    return report.failures.empty();
}

} // namespace

int soakMachines(const SoakArguments& arguments) {
    // The two sides differ in just the two wrong cases: --all with keys gives true against false,
    // and neither of them gives false against true. With --all alone both are true, and with keys
    // alone both are false.
    if (arguments.all != arguments.keys.empty()) {
        return fail(arguments.all ? "Give --all or name machines, not both"
                                  : "Name the machines to soak, or give --all");
    }
    // All the names are checked before the first machine plays, so a misspelt last key does not
    // cost a long run. With --all the list is empty and passes.
    if (const auto unknown = std::ranges::find_if_not(arguments.keys, isInCatalogue);
        unknown != arguments.keys.end()) {
        return failUnknown(*unknown);
    }
    const HeldProfile held = hold(arguments.profile);
    if (!held.error.empty()) {
        return fail(held.error);
    }
    const std::vector<std::string> keys = arguments.all ? catalogueKeys() : arguments.keys;
    if (arguments.oneRun) {
        return soakInOneRun(keys, arguments) ? EXIT_SUCCESS : EXIT_FAILURE;
    }
    // Reached only when the machines have runs of their own, where an order drawn from the seed
    // has no use.
    if (arguments.shuffled) {
        return fail("--shuffle orders the machines of --one-run");
    }
    bool allWell = true;
    for (const std::string& key : keys) {
        // A single machine plays in this process. Several play in a child each, so that one that
        // brings its process down costs its own report and not the others'.
        allWell &= keys.size() == 1 ? soakHere(key, arguments) : soakApart(key, arguments);
    }
    return allWell ? EXIT_SUCCESS : EXIT_FAILURE;
}

int comparePacesOfMachines(const PaceArguments& arguments) {
    if (arguments.all != arguments.keys.empty()) {
        return fail(arguments.all ? "Give --all or name machines, not both"
                                  : "Name the machines to play, or give --all");
    }
    if (const auto unknown = std::ranges::find_if_not(arguments.keys, isInCatalogue);
        unknown != arguments.keys.end()) {
        return failUnknown(*unknown);
    }
    bool allWell = true;
    // With --all the loop runs over a list made for it, which lives until the loop ends.
    for (const std::string& key : arguments.all ? catalogueKeys() : arguments.keys) {
        allWell &= comparePacesApart(key, arguments.seed,
                                     {.spins = arguments.spins, .traceFolder = arguments.traces});
    }
    return allWell ? EXIT_SUCCESS : EXIT_FAILURE;
}

int runTapper(const TapArguments& arguments) {
    // An empty key is let through, as it leaves the choice of machine open.
    if (!arguments.machine.empty() && !isInCatalogue(arguments.machine)) {
        return failUnknown(arguments.machine);
    }
    const HeldProfile held = hold(arguments.profile);
    if (!held.error.empty()) {
        return fail(held.error);
    }
    // Read once, ahead of the runs, so that a bad size is refused before any child starts.
    const std::optional<engine::PixelSize> window = parseSize(arguments.size);
    if (!window) {
        return fail(fmt::format("\"{}\" is not a size such as 1024x768", arguments.size));
    }
    bool allWell = true;
    for (const std::uint64_t seed : arguments.seeds) {
        bool succeeded = false;
        // Even a single seed plays in a child, unlike a soak of one machine. A child that finishes
        // prints its own line in tapHere; the parent prints one only for a child that did not.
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
        {"feature", KillMoment::Feature},
        {"level-up", KillMoment::LevelUp},
    };
    // A word that is not in the table makes at() throw std::out_of_range, so the caller has to
    // pass one of those listed; a new moment needs its entry here.
    const KillMoment moment = kMoments.at(arguments.moment);
    // Refused before hold() opens the folder, so a profile named by mistake is left untouched.
    if (moment == KillMoment::FirstStart && !arguments.profile.empty()) {
        return fail("--moment first-start empties the profile, so it takes no --profile");
    }
    if (!arguments.machine.empty() && !isInCatalogue(arguments.machine)) {
        return failUnknown(arguments.machine);
    }
    const HeldProfile held = hold(arguments.profile);
    if (!held.error.empty()) {
        return fail(held.error);
    }
    const KillReport report = killAtRandom({.kills = arguments.kills,
                                            .seed = arguments.seed,
                                            .profile = arguments.profile,
                                            .pace = arguments.pace,
                                            .moment = moment,
                                            .atLogLine = arguments.atLogLine,
                                            .machine = arguments.machine});
    fmt::print("{}\n", report.toJson());
    return report.failures.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
}
