// The command line of ./dev. CLI11 is slow to compile, so only this file includes it: a command declares its
// arguments here and does its work in a file of its own.
#include "app/SampleMachines.h"
#include "engine/core/Memory.h"
#include "engine/io/Files.h"
#include "platform/desktop/Profile.h"
#include "tools/dev/PlayCommands.h"
#include "tools/dev/ScreenCommands.h"
#include "tools/dev/bench/Bench.h"
#include "tools/driver/Stage.h"

#include <CLI/CLI.hpp>
#include <cstdio>
#include <exception>
#include <fmt/format.h>

namespace {

// The upper bound for every --spins option and for the tapper's --steps. CLI::Range includes both
// ends, so 1 and 100,000,000 pass while 0 ends in a parse error; the bound itself fits easily in a
// 32-bit int.
constexpr int kMostSpins = 100'000'000;

/// What the chosen command does; it returns the exit status.
using Run = std::function<int()>;

/// Every command plays the game or lists what its pack holds. Without the pack the game would start all the
/// same, on nothing, and fail at its first picture or table (or crash on a later one), so a command begins
/// only once the pack is found.
int runWithPack(const Run& run) {
    // The names below are appended with no separator, so the folder has to end in one.
    const std::string pack = packFolder();
    // Both must be there: a pack with only the catalogue, or only the server's folder, counts as
    // missing. Only their presence is tested, not what they hold.
    if (!engine::Files::isFile(pack + "resources/machines.txt") ||
        !engine::Files::isFolder(pack + "server")) {
        fmt::print(
            stderr,
            "The content pack is missing from {}, where the build puts it beside the program's folder: "
            "run the program where it was built, or through ./dev\n",
            pack);
        return EXIT_FAILURE;
    }
    return run();
}

// Registers a command without running it. Parsing its name stores the work in `chosen`, wrapped in
// the pack check, and main calls it once the whole command line has been accepted. `chosen` is
// held by reference, so it must still exist when the app parses. The app owns the returned
// subcommand; the caller uses the reference to declare options on it.
CLI::App& addCommand(CLI::App& app, const std::string& name, const std::string& summary, Run& chosen,
                     Run run) {
    return *app.add_subcommand(name, summary)->callback([&chosen, run = std::move(run)] {
        // Copies `run` into the stored function. The copy shares the same argument struct through
        // its shared_ptr, so it sees the values that parsing wrote there.
        chosen = [run] { return runWithPack(run); };
    });
}

void addScreenCommands(CLI::App& app, Run& chosen) {
    struct Arguments {
        std::string name, folder, size;
        std::vector<std::string> names;
    };
    // On the heap because this function returns before anything is parsed: the options keep
    // references to these fields, and the lambdas held by the app keep the struct alive. A plain
    // local would leave both dangling. Two commands share the struct, which works because main
    // lets only one command be given.
    const auto given = std::make_shared<Arguments>();

    // The flag is read when the command runs, not when it is registered; capturing the bool's
    // value here would fix it at false.
    const auto familiesOnly = std::make_shared<bool>(false);
    addCommand(app, "machines", "List the catalogue's level keys", chosen,
               [familiesOnly] { return listMachines(*familiesOnly); })
        .add_flag("--families", *familiesOnly,
                  "Only one machine of each family, as the tools' tests and CI's return runs play them");
    addCommand(app, "screens", "List every screen and popup", chosen, listScreens);

    CLI::App& open = addCommand(app, "open", "Open a screen or popup in a window, on a throwaway profile",
                                chosen, [given] { return openScreen(given->name, given->size); });
    open.add_option("NAME", given->name, "One of ./dev screens")->required();

    CLI::App& shots = addCommand(app, "shots", "Render screens and popups to PNG, without a display", chosen,
                                 [given] { return renderScreens(given->folder, given->names, given->size); });
    shots.add_option("DIR", given->folder, "The folder for the pictures")->required();
    // Positionals fill in the order they are declared, so DIR must come before this list: in
    // `shots pictures store/` the folder is pictures and the only name is store/.
    shots.add_option("NAME", given->names, "Screens, or a group such as store/; all by default");

    // type_name changes only what the help shows. The text is not checked here, so openScreen
    // receives whatever was typed.
    open.add_option("--size", given->size,
                    "The window's shape; by default it fits the display, as the game's does")
        ->type_name("WxH");
    shots.add_option("--size", given->size, "The window's shape; 1370x768 by default")->type_name("WxH");
}

// CLI11 leaves a field alone when its option is not given, so the defaults are the initial values
// in SoakArguments. The help repeats them as plain text, and both have to change together. The
// same holds for the other commands whose arguments are declared in a header.
void addSoakCommand(CLI::App& app, Run& chosen) {
    const auto given = std::make_shared<SoakArguments>();
    CLI::App& soak = addCommand(app, "soak", "Play machines by taps, headless; one JSON line a machine",
                                chosen, [given] { return soakMachines(*given); });
    soak.add_option("KEY", given->keys, "Level keys, from ./dev machines");
    soak.add_flag("--all", given->all, "Every machine of the catalogue");
    soak.add_option("--spins", given->spins, "Paid spins on each; 300 by default")
        ->check(CLI::Range(1, kMostSpins));
    soak.add_option("--seed", given->seed, "Decides the draws and the taps; 1 by default");
    soak.add_option("--profile", given->profile, "Play on this profile, not on a throwaway one")
        ->type_name("DIR");
    soak.add_flag("--one-run", given->oneRun,
                  "Play the machines one after another in one run of the game, each opened from the lobby "
                  "and left back to it");
    soak.add_flag("--shuffle", given->shuffled, "With --one-run, in an order drawn from the seed");
}

void addPaceCommand(CLI::App& app, Run& chosen) {
    const auto given = std::make_shared<PaceArguments>();
    CLI::App& pace = addCommand(app, "pace",
                                "Play machines twice at one seed, patiently and hastily, and compare every "
                                "spin; one JSON line a machine",
                                chosen, [given] { return comparePacesOfMachines(*given); });
    pace.add_option("KEY", given->keys, "Level keys, from ./dev machines");
    pace.add_flag("--all", given->all, "Every machine of the catalogue");
    pace.add_option("--spins", given->spins, "Paid spins of each visit; 100 by default")
        ->check(CLI::Range(1, kMostSpins));
    pace.add_option("--seed", given->seed, "Decides the draws and the choices; 1 by default");
    // The folder must already exist: a missing path, or one that names a file, is refused during
    // parsing, before any machine is played.
    pace.add_option("--traces", given->traces, "Write what each visit played to this folder, a file a visit")
        ->check(CLI::ExistingDirectory)
        ->type_name("DIR");
}

void addTapCommand(CLI::App& app, Run& chosen) {
    const auto given = std::make_shared<TapArguments>();
    CLI::App& tap =
        addCommand(app, "tap", "Play the whole app by random taps, headless; one JSON line a seed", chosen,
                   [given] { return runTapper(*given); });
    tap.add_option("--seed", given->seeds, "Decides the moves and the draws; 1 by default. Repeatable");
    // Counts moves, not spins, but borrows the same upper bound.
    tap.add_option("--steps", given->steps, "Moves in each run; 2000 by default")
        ->check(CLI::Range(1, kMostSpins));
    tap.add_option("--size", given->size, "The window's shape; 1370x768 by default")->type_name("WxH");
    tap.add_option("--profile", given->profile, "Play on this profile, not on a throwaway one")
        ->type_name("DIR");
    tap.add_flag(
        "--hostile-replies", given->hostileReplies,
        "The stand-in server also answers with well-formed replies that carry values out of range, and "
        "with replies cut short; and text fields are typed into");
    tap.add_option("--machine", given->machine,
                   "Start in this machine, and go into it at every start into a machine, where the starts "
                   "take every machine in turn")
        ->type_name("KEY");
}

void addKillCommand(CLI::App& app, Run& chosen) {
    constexpr int kMostKills = 100'000;
    const auto given = std::make_shared<KillArguments>();
    CLI::App& kills = addCommand(
        app, "kills", "Kill the game at random moments of play and purchases, and check each restart", chosen,
        [given] { return killRepeatedly(*given); });
    kills.add_option("--count", given->kills, "How many kills; 200 by default")
        ->check(CLI::Range(1, kMostKills));
    kills.add_option("--seed", given->seed, "Decides the moments, the play and the draws; 1 by default");
    kills.add_option("--profile", given->profile, "Play on this profile, not on a throwaway one")
        ->type_name("DIR");
    // The bounds are doubles so that the check reads the text as one: 0.5 passes, where integer
    // bounds would refuse it. Both 0 and 100 are allowed.
    kills
        .add_option("--pace", given->pace,
                    "Scales how long after its moment each kill may come: below 1 nearer, above 1 further "
                    "into play; 1 by default")
        ->check(CLI::Range(0.0, 100.0));
    // IsMember compares the exact text, case included. A new moment has to be added to this list
    // as well as to the help, or the parser refuses it before killRepeatedly sees it.
    kills
        .add_option(
            "--moment", given->moment,
            "Aim every kill at one moment: start, first-start (on an emptied profile), purchase, "
            "background or feature (a machine's run, which plays until free spins, a respin or link "
            "round or a bonus game is under way; the random tapper's are killed in play), level-up (a "
            "machine's run whose first paid spin raises the level, killed while its banner or bonus "
            "game owes the reward) or play; by default each in turn but feature and level-up, "
            "which only this option aims at")
        ->check(
            CLI::IsMember({"start", "first-start", "purchase", "background", "feature", "level-up", "play"}));
    kills
        .add_option("--at-log-line", given->atLogLine,
                    "Percent of the kills that come at the first line the game logs after their delay, "
                    "where it takes its steps; 30 by default")
        ->check(CLI::Range(0, 100));
    kills
        .add_option("--machine", given->machine,
                    "Play this machine in every run, where the runs take a few machines and the random "
                    "tapper in turn")
        ->type_name("KEY");
}

void addRtpCommand(CLI::App& app, Run& chosen) {
    const auto given = std::make_shared<RtpArguments>();
    CLI::App& rtp = addCommand(app, "rtp", "The return-to-player report of a machine, on a throwaway profile",
                               chosen, [given] { return measureReturn(*given); });
    rtp.add_option("KEY", given->key, "A level key, from ./dev machines")->required();
    rtp.add_option("--seed", given->seed, "Decides the draws; 1 by default");
    rtp.add_option("--level", given->level, "The player's level, which decides the payout tier")
        ->check(CLI::Range(1, 1000));
    // The check compares text, not numbers: 1.0 is accepted, but 1 and 0.950 are refused.
    rtp.add_option("--tier", given->tier,
                   "The payout tier to hold: 0.85, 0.95, 1.0 or 1.2 (by default, the level's)")
        ->check(CLI::IsMember({"0.85", "0.95", "1.0", "1.2"}));
    rtp.add_option("--spins", given->spins, "Paid spins; 100,000 by default")
        ->check(CLI::Range(1, kMostSpins));
    // The range applies only to a number given on the command line; checks do not run on a field
    // left at its default.
    rtp.add_option(
           "--jobs", given->jobs,
           "Processes that play parts of the run side by side; by default one for each processor that "
           "this process may run on. The report is the same at any number")
        ->check(CLI::Range(1, 1024));
}

void addDamageCommand(CLI::App& app, Run& chosen) {
    constexpr int kMostFrames = 100'000;
    const auto given = std::make_shared<DamageArguments>();
    CLI::App& damage =
        addCommand(app, "damage", "List the nodes that change a spinning machine's frames, and their pixels",
                   chosen, [given] { return listDamage(*given); });
    // KEY is optional here, unlike in rtp. The help takes the default's name from the constant, so
    // it follows a change of that machine.
    damage.add_option(
        "KEY", given->key,
        fmt::format("A level key, from ./dev machines; {} by default", SampleMachines::kShipped));
    damage.add_option("--frames", given->frames, "Spinning frames drawn; 300 by default")
        ->check(CLI::Range(1, kMostFrames));
    // The limit on frames serves for the rows too.
    damage.add_option("--rows", given->rows, "Nodes listed, most pixels first; 40 by default")
        ->check(CLI::Range(1, kMostFrames));
    damage.add_flag("--each", given->eachFrame, "Also list what changed each frame, with its box");
}

void addBenchCommand(CLI::App& app, Run& chosen) {
    struct Arguments {
        std::vector<std::string> figures;
        // The default is set here from the same constant that the help of --machine prints, so the
        // two cannot drift apart.
        std::string machine = SampleMachines::kShipped;
    };
    const auto given = std::make_shared<Arguments>();
    CLI::App& bench = addCommand(app, "bench", "Measure the figures that have a budget", chosen,
                                 [given] { return runBench(given->figures, given->machine); });
    // The names are listed for the help only; there is no check on them here, so runBench receives
    // them as typed.
    bench.add_option(
        "FIGURE", given->figures,
        "bare_loop, draw_evaluate, draw_evaluate_share, rtp_spins, soak, frames, start, open_machine, "
        "memory, memory_after_machines, picture_return or launch_headless; all by default");
    bench.add_option(
        "--machine", given->machine,
        fmt::format("The machine that the rows which play one play, from ./dev machines; {} by default",
                    SampleMachines::kShipped));
}

} // namespace

// Sets up the process, declares every command, parses, then runs the one chosen function. The
// heaps and the file privacy are set before the parser is built, so they hold for whichever
// command runs.
int main(int argc, char** argv) {
    engine::memory::setUpHeaps();
    // The tools play the game on real profiles too, and must leave them as private as the game does.
    Profile::makeNewFilesPrivate();
    CLI::App app("Reelhaven's developer tools.", "./dev");
    // Zero is allowed so that a bare ./dev parses and reaches the message in `chosen` below. The
    // maximum of one means that `chosen` is replaced at most once.
    app.require_subcommand(0, 1);
    // Used for real parse errors; --help prints the help and exits with success instead. CLI11
    // adds no line break of its own, hence the one at the end.
    app.failure_message([](const CLI::App*, const CLI::Error& error) {
        return std::string(error.what()) + "; see ./dev --help\n";
    });

    // Stays in place when no command is named. It does not go through runWithPack, so this message
    // appears whether or not the pack is there. It is declared before the commands because each
    // one keeps a reference to it.
    Run chosen = [] {
        std::fputs("A command is required; see ./dev --help\n", stderr);
        return EXIT_FAILURE;
    };
    addScreenCommands(app, chosen);
    addSoakCommand(app, chosen);
    addPaceCommand(app, chosen);
    addTapCommand(app, chosen);
    addKillCommand(app, chosen);
    addRtpCommand(app, chosen);
    addDamageCommand(app, chosen);
    addBenchCommand(app, chosen);

    // The macro returns from main on a parse error and on --help, so the code below runs only
    // after a command line that parsed in full.
    CLI11_PARSE(app, argc, argv);
    try {
        // The exit status of the command, or of its pack check, becomes that of the process.
        return chosen();
    } catch (const std::exception& error) {
        // Reached as the stack unwinds, so that the throwaway folders made before are removed.
        std::fprintf(stderr, "%s\n", error.what());
        return EXIT_FAILURE;
    }
}
