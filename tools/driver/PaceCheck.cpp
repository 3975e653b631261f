#include "tools/driver/PaceCheck.h"

#include "app/MachineTable.h"
#include "engine/core/Clock.h"
#include "engine/core/Object.h"
#include "engine/core/Registry.h"
#include "engine/io/Json.h"
#include "jackpots/JackPotCenter.h"
#include "machine/MachineRow.h"
#include "tools/driver/ChildProcess.h"
#include "tools/driver/Driver.h"
#include "tools/driver/Soak.h"
#include "tools/driver/soak/PacedPlayer.h"
#include "tools/driver/soak/SpinTrace.h"

#include <fstream>
#include <map>
#include <type_traits>

namespace {

struct Visit {
    SoakReport soak;
    std::vector<std::string> trace;
    std::vector<PacedPlayer::Choice> choices;
};

Visit visit(const std::string& levelKey, std::uint64_t seed, const PaceOptions& options,
            PacedPlayer::Pace pace) {
    Visit visit;
    Driver game;
    game.options.seed = seed;
    game.options.keepsRequests = false;
    if (!game.startMachine(levelKey)) {
        visit.soak.key = levelKey;
        visit.soak.failures.emplace_back("the machine does not open");
        return visit;
    }
    {
        const std::unique_ptr<engine::Object> alongside = options.alongside ? options.alongside() : nullptr;
        PacedPlayer player(game, pace);
        SpinTrace trace(game);
        // The player notes each choice against the trace as it stood then.
        struct Follow : engine::Object {
            Follow(PacedPlayer& player, const SpinTrace& trace) : player(player), trace(trace) {
                // What runs by the wall clock (a boost of so many minutes, a tournament's rivals, an
                // offer's window) rightly gives a hasty player more spins in its time, and what checks it
                // each second (a boost's end) meets it a spin sooner or later as the player pauses. The
                // wall clock stands where the machine opened, so that both players meet the same times.
                engine::Clock::get().holdWallClock();
                holdPoolsOnceMade();
                scheduleUpdate();
            }
            void update(float) override {
                player.traced = trace.lines().size();
                player.settled = trace.settled();
                holdPoolsOnceMade();
            }
            // A lingering player meets larger pools: they grow with the clock, as they should. They are held
            // once the game has made them, not made here: making them seeds every pool from the game's
            // stream, so the visit would draw otherwise than a game started at its seed in a window.
            void holdPoolsOnceMade() {
                if (!poolsHeld) {
                    if (JackPotCenter* pools = engine::Registry::find<JackPotCenter>()) {
                        pools->holdStill();
                        poolsHeld = true;
                    }
                }
            }
            PacedPlayer& player;
            const SpinTrace& trace;
            bool poolsHeld = false;
        } follow(player, trace);
        visit.soak = soak(game, levelKey, options.spins, player);
        trace.close();
        visit.trace = trace.lines();
        visit.choices = player.choices();
    }
    game.quit();
    return visit;
}

/// Each machine that is known to part says why in its entry (`kPaceParting`, in its folder).
const std::map<std::string, std::string, std::less<>>& knownPartings() {
    static const std::map<std::string, std::string, std::less<>> kKnown = [] {
        std::map<std::string, std::string, std::less<>> known;
        const auto add = [&known]<class Machine>(std::type_identity<Machine>) {
            if constexpr (requires { Machine::kPaceParting; }) {
                known.emplace(Machine::kRow.levelKey, Machine::kPaceParting);
            }
        };
        MachineTable::Live::forEach(add);
        MachineTable::Retired::forEach(add);
        return known;
    }();
    return kKnown;
}

/// The lines that two visits must share: every grid and its win, every spin and the visit's wins so far, and
/// the balance that the visit leaves with. The effects, scenes and the balance at each rest are noted to read
/// beside them: a tap may rightly cut an effect short before it starts, and what a level or a task gives
/// comes in with its banner, before one rest or after it as the player taps.
bool isCompared(const std::string& line) {
    return !line.starts_with("effect") && !line.starts_with("covered") && !line.starts_with("at rest") &&
           !line.starts_with("drew");
}

/// The places of those lines in the trace.
std::vector<std::size_t> compared(const std::vector<std::string>& trace) {
    std::vector<std::size_t> lines;
    for (std::size_t line = 0; line < trace.size(); ++line) {
        if (isCompared(trace[line])) {
            lines.push_back(line);
        }
    }
    return lines;
}

void writeTrace(const std::string& folder, const std::string& levelKey, const char* pace,
                const Visit& played) {
    std::ofstream file(fmt::format("{}/{}-{}.txt", folder, levelKey, pace));
    for (const std::string& line : played.trace) {
        file << line << '\n';
    }
    for (const PacedPlayer::Choice& choice : played.choices) {
        file << "chose at line " << choice.at << ": " << choice.taken << '\n';
    }
}

} // namespace

std::pair<std::size_t, std::size_t> firstChoiceParting(const std::vector<PacedPlayer::Choice>& one,
                                                       const std::vector<PacedPlayer::Choice>& two) {
    std::size_t early = 0;
    std::size_t late = 0;
    const auto alike = [&](std::size_t first, std::size_t second) {
        return first < one.size() && second < two.size() && one[first].taken == two[second].taken;
    };
    // The picks from `from` on in `choices` after which the other list's next choice comes, or none.
    const auto picksBefore = [](const std::vector<PacedPlayer::Choice>& choices, std::size_t from,
                                const auto& meets) -> std::size_t {
        for (std::size_t past = from; past < choices.size() && choices[past].isPick; ++past) {
            if (meets(past + 1)) {
                return past + 1 - from;
            }
        }
        return 0;
    };
    while (early < one.size() || late < two.size()) {
        if (alike(early, late)) {
            ++early;
            ++late;
        } else if (const std::size_t picks =
                       picksBefore(one, early, [&](std::size_t at) { return alike(at, late); })) {
            early += picks;
        } else if (const std::size_t others =
                       picksBefore(two, late, [&](std::size_t at) { return alike(early, at); })) {
            late += others;
        } else {
            break;
        }
    }
    return {early, late};
}

const std::string& knownParting(const std::string& levelKey) {
    static const std::string kNone;
    const auto found = knownPartings().find(levelKey);
    return found == knownPartings().end() ? kNone : found->second;
}

PaceReport comparePaces(const std::string& levelKey, std::uint64_t seed, const PaceOptions& options) {
    const double startedAt = cpuSecondsUsed();
    PaceReport report;
    report.key = levelKey;
    report.seed = seed;
    report.known = knownParting(levelKey);
    const Visit patient = visit(levelKey, seed, options, PacedPlayer::Pace::Patient);
    const Visit hasty = visit(levelKey, seed, options, PacedPlayer::Pace::Hasty);
    if (!options.traceFolder.empty()) {
        writeTrace(options.traceFolder, levelKey, "patient", patient);
        writeTrace(options.traceFolder, levelKey, "hasty", hasty);
    }
    report.spins = patient.soak.spins;
    report.freeSpins = patient.soak.freeSpins;
    report.respins = patient.soak.respins;
    report.bonusGames = patient.soak.bonusGames;
    for (const auto& [name, played] : {std::pair{"patient", &patient}, std::pair{"hasty", &hasty}}) {
        for (const std::string& failure : played->soak.failures) {
            report.failures.push_back(fmt::format("{}: {}", name, failure));
        }
    }
    // Whether the choices had parted before the visits did is read from the first choice that differs, a
    // pick passed over or not: a fault is told from the players' partings conservatively.
    const auto [chosen, other] = std::ranges::mismatch(
        patient.choices, hasty.choices, [](const PacedPlayer::Choice& one, const PacedPlayer::Choice& two) {
            return one.taken == two.taken;
        });
    if (const auto [early, late] = firstChoiceParting(patient.choices, hasty.choices);
        early != patient.choices.size() || late != hasty.choices.size()) {
        const auto takenOf = [](const std::vector<PacedPlayer::Choice>& choices, std::size_t at) {
            return at < choices.size() ? fmt::format("{} at line {}", choices[at].taken, choices[at].at)
                                       : std::string("nothing");
        };
        report.choiceParting = fmt::format("choice {}: patiently \"{}\", hastily \"{}\"", early + 1,
                                           takenOf(patient.choices, early), takenOf(hasty.choices, late));
    }
    const std::vector<std::size_t> patientLines = compared(patient.trace);
    const std::vector<std::size_t> hastyLines = compared(hasty.trace);
    const auto [early, late] = std::ranges::mismatch(
        patientLines, hastyLines, {}, [&](std::size_t line) { return patient.trace[line]; },
        [&](std::size_t line) { return hasty.trace[line]; });
    if (early != patientLines.end() || late != hastyLines.end()) {
        // Where each visit's trace parts, as an index into it.
        const std::size_t patientAt = early != patientLines.end() ? *early : patient.trace.size();
        const std::size_t hastyAt = late != hastyLines.end() ? *late : hasty.trace.size();
        const auto lineAt = [](const Visit& played, std::size_t at) {
            return at < played.trace.size() ? played.trace[at] : std::string("the end");
        };
        const auto settledBefore = std::count_if(
            patient.trace.begin(), patient.trace.begin() + static_cast<std::ptrdiff_t>(patientAt),
            [](const std::string& line) { return line.starts_with("settled"); });
        report.parting = fmt::format("after {} spins settled: patiently \"{}\", hastily \"{}\"",
                                     settledBefore, lineAt(patient, patientAt), lineAt(hasty, hastyAt));
        report.choicesParted = (chosen != patient.choices.end() && chosen->at <= patientAt) ||
                               (other != hasty.choices.end() && other->at <= hastyAt);
    }
    report.cpuSeconds = cpuSecondsUsed() - startedAt;
    return report;
}

std::string playAgainLine(const std::string& levelKey, std::uint64_t seed, const PaceOptions& options) {
    return fmt::format("./dev pace {} --spins {} --seed {}", levelKey, options.spins, seed);
}

bool comparePacesApart(const std::string& levelKey, std::uint64_t seed, const PaceOptions& options) {
    const std::string again = playAgainLine(levelKey, seed, options);
    fmt::print(stderr, "playing {} at two paces: {}\n", levelKey, again);
    std::fflush(stderr);
    const auto print = [](const PaceReport& report) {
        fmt::print("{}\n", report.toJson());
        std::fflush(stdout);
        return !report.isFault();
    };
    bool succeeded = false;
    if (std::optional<std::string> ending =
            runApart([&] { return print(comparePaces(levelKey, seed, options)); }, succeeded)) {
        PaceReport report;
        report.key = levelKey;
        report.seed = seed;
        report.failures = {fmt::format("{}; to play again: {}", *ending, again)};
        return print(report);
    }
    return succeeded;
}

bool PaceReport::isFault() const {
    return known.empty() && (!failures.empty() || (parting && !choicesParted));
}

std::string PaceReport::toJson() const {
    using engine::Json;
    return Json::object({{"key", key},
                         {"seed", static_cast<std::int64_t>(seed)},
                         {"spins", spins},
                         {"freeSpins", freeSpins},
                         {"respins", respins},
                         {"bonusGames", bonusGames},
                         {"parting", parting ? Json(*parting) : Json()},
                         {"choicesParted", choicesParted},
                         {"choiceParting", choiceParting ? Json(*choiceParting) : Json()},
                         {"known", known.empty() ? Json() : Json(known)},
                         {"failures", Json::array({failures.begin(), failures.end()})},
                         {"cpuSeconds", std::round(cpuSeconds * 1000) / 1000}})
        .dump();
}
