// `./dev rtp`: the return to player, measured in parts that run side by side, each in a process of its own.
//
// A run of N spins is cut into parts of `partSpins` spins. Each part starts from a fresh game on a seed
// derived from the run's and the part's number, so what a part plays depends on neither the number of
// processes nor the order in which they end; the parts' counts are added in the order of the parts. One seed
// and one N therefore give one report at any `--jobs`. The report is written by one more process, whose game
// opens while the parts play and which reads their records once the last has ended.
//
// A machine that does not ship with the game is fetched first, once, as a player's game fetches it before the
// first visit: from the content server, here the stand-in on the loopback. Each part's fresh profile is given
// the unpacked folder, and the spins themselves play offline.
#include "app/MachineLauncher.h"
#include "devtools/ShowLogDataManager.h"
#include "devtools/ShowLogLayer.h"
#include "devtools/TestSlotProg.h"
#include "engine/core/Log.h"
#include "engine/core/Processors.h"
#include "machine/MachineServices.h"
#include "machine/screen/GameMainLayer.h"
#include "state/SqliteDataCenter.h"
#include "state/UserDataCenter.h"
#include "tools/dev/PlayCommands.h"
#include "tools/dev/ScreenTable.h"
#include "tools/driver/ChildProcess.h"
#include "tools/driver/Driver.h"
#include "tools/driver/TempFolder.h"

#include <array>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

using namespace machine;

int fail(const std::string& message) {
    fmt::print(stderr, "{}\n", message);
    return EXIT_FAILURE;
}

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
    if (!state.hasTotalCoinNum(kPlentyOfCoins / 2)) {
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
/// debug lines (a save of the balance every few spins) would bury the report, and are dropped; so are the
/// report's lines, where `quiet`.
void sendTheLog(bool quiet) {
    engine::log::setSink([quiet](engine::log::Level level, const std::string& line) {
        if (level == engine::log::Level::Debug || (quiet && level == engine::log::Level::Info)) {
            return;
        }
        fmt::print(level == engine::log::Level::Info ? stdout : stderr, "{}\n", line);
    });
}

/// The folder of the machine that `fetchMachine` unpacked, which every game of the run starts with.
struct Download {
    std::string folderName; ///< Empty when the machine ships with the game.
    std::string from;       ///< The profile that holds it.
};

/// Fetches the machine into `profile` through the stand-in server, as the game fetches it in play; null with
/// a line on the standard error when it cannot.
std::optional<Download> fetchMachine(const std::string& key, const std::string& profile) {
    Driver game;
    game.options.profile = profile;
    game.options.keepsRequests = false;
    game.options.sendsReports = false;
    game.prepare();
    if (MachineLauncher::isOnDevice(key)) {
        return Download{};
    }
    if (!game.startMachine(key) || !MachineLauncher::isOnDevice(key)) {
        fail(fmt::format("{} could not be fetched", key));
        return std::nullopt;
    }
    game.kill();
    return Download{.folderName = "Level_" + key, .from = profile};
}

/// A fresh profile at `profile`, holding only the fetched machine.
bool giveDownload(const Download& download, const std::string& profile) {
    std::error_code failed;
    std::filesystem::create_directories(profile, failed);
    if (!download.folderName.empty() && !failed) {
        std::filesystem::copy(download.from + download.folderName, profile + download.folderName,
                              std::filesystem::copy_options::recursive, failed);
    }
    if (failed) {
        fail(fmt::format("The machine could not be put on the profile {}: {}", profile, failed.message()));
    }
    return !failed;
}

/// Opens the machine at the tier, as the run plays it, on a fresh profile at `profile` that holds the fetched
/// machine, and gives the harness; null with a line on the standard error when it cannot.
engine::RefPtr<TestSlotProg> openMachine(Driver& game, const RtpArguments& arguments, const TierRow& tier,
                                         std::uint64_t seed, const Download& download,
                                         const std::string& profile) {
    const int level = arguments.level != 0 ? arguments.level : tier.lowestLevel;
    if (!giveDownload(download, profile)) {
        return nullptr;
    }
    game.options.profile = profile;
    game.options.seed = seed;
    game.options.online = false;
    // The overlay, which forces the odds, is switched on before the launch that builds it.
    game.prepare();
    settings().setBool(ShowLogDataManager::kShownKey, !tier.forcedOdds.empty());
    settings().flush();
    if (!game.startMachine(arguments.key) || !GameMainLayer::Instance()) {
        fail(fmt::format("{} did not open", arguments.key));
        return nullptr;
    }
    if (!tier.forcedOdds.empty() && !forceOdds(tier.forcedOdds)) {
        fail("The odds could not be forced");
        return nullptr;
    }
    // The profile is thrown away: nothing need reach its files.
    settings().keepInMemory();
    SqliteDataCenter::getInstance()->keepInMemory();
    UserDataCenter::ShareUserDataCenter()->keepRoundWinInMemory();
    // The run adds no experience, so the level holds; the tier follows it from the run's first step.
    gameState().setCurrLevelIdx(level, false);
    engine::RefPtr<TestSlotProg> harness = TestSlotProg::create(GameMainLayer::Instance());
    harness->beforeSpin = topUp;
    return harness;
}

/// The first part plays on the run's seed itself, so that a run of one part is the run that a single
/// process would play; the others on seeds spread from it.
std::uint64_t seedOfPart(std::uint64_t seed, int part) {
    if (part == 0) {
        return seed;
    }
    std::uint64_t mixed = seed + static_cast<std::uint64_t>(part) * 0x9E3779B97F4A7C15ULL;
    mixed = (mixed ^ (mixed >> 30U)) * 0xBF58476D1CE4E5B9ULL;
    mixed = (mixed ^ (mixed >> 27U)) * 0x94D049BB133111EBULL;
    return mixed ^ (mixed >> 31U);
}

/// What a part leaves for the run: its totals, then its counters.
std::string recordOf(const TestSlotProg::Totals& totals, const std::string& tallies) {
    std::string record(sizeof totals, '\0');
    std::memcpy(record.data(), &totals, sizeof totals);
    return record + tallies;
}

bool readRecord(const std::string& path, TestSlotProg::Totals& totals, std::string& tallies) {
    std::ifstream file(path, std::ios::binary);
    std::stringstream bytes;
    bytes << file.rdbuf();
    const std::string record = bytes.str();
    if (!file || record.size() < sizeof totals) {
        return false;
    }
    std::memcpy(&totals, record.data(), sizeof totals);
    tallies = record.substr(sizeof totals);
    return true;
}

/// In a child: plays one part, on a fresh profile at `profile`, and writes its record to `path`.
bool playPart(const RtpArguments& arguments, const TierRow& tier, int part, int spins,
              const Download& download, const std::string& profile, const std::string& path) {
    sendTheLog(true);
    Driver game;
    engine::RefPtr<TestSlotProg> harness =
        openMachine(game, arguments, tier, seedOfPart(arguments.seed, part), download, profile);
    if (!harness) {
        return false;
    }
    harness->play(spins);
    std::ofstream file(path, std::ios::binary);
    file << recordOf(harness->totals(), gameState().saveTallies());
    file.close();
    return static_cast<bool>(file);
}

/// A pipe that carries one number from the run's parent to the process that writes its report. Its ends close
/// with it, so that the reader hears the end of the pipe when the parent gives up.
class Word {
public:
    Word() {
        if (::pipe(m_ends.data()) != 0) {
            m_ends = {-1, -1};
        }
    }
    Word(const Word&) = delete;
    Word& operator=(const Word&) = delete;
    ~Word() {
        close(0);
        close(1);
    }

    bool made() const { return m_ends[0] >= 0; }
    int readEnd() const { return m_ends[0]; }
    void keepReadEnd() { close(1); }
    void keepWriteEnd() { close(0); }

    /// Sends the number and closes the pipe. False when the reader has gone.
    bool send(double number) {
        const bool sent = writeToPipe(m_ends[1], &number, sizeof number);
        close(1);
        return sent;
    }

private:
    void close(int end) {
        if (m_ends[end] >= 0) {
            ::close(m_ends[end]);
            m_ends[end] = -1;
        }
    }

    std::array<int, 2> m_ends{};
};

/// In a child: opens the game that writes the report, on a fresh profile at `profile`, then waits on `word`
/// for the processor time of the parts, which comes once they have all ended, and prints the report from
/// their records. When the word does not come, because the parts failed, it writes nothing.
bool reportParts(const RtpArguments& arguments, const TierRow& tier, int parts, const Download& download,
                 const std::string& profile, const std::function<std::string(int)>& recordPath, int word,
                 std::chrono::steady_clock::time_point startTime) {
    Driver game;
    engine::RefPtr<TestSlotProg> harness =
        openMachine(game, arguments, tier, arguments.seed, download, profile);
    double cpuSeconds = 0;
    ssize_t heard = -1;
    do {
        heard = ::read(word, &cpuSeconds, sizeof cpuSeconds);
    } while (heard < 0 && errno == EINTR);
    if (!harness || heard != sizeof cpuSeconds) {
        return false;
    }
    sendTheLog(false);
    harness->play(0);
    gameState().clearAllTestData();
    TestSlotProg::Totals sum;
    for (int part = 0; part < parts; ++part) {
        TestSlotProg::Totals totals;
        std::string tallies;
        if (!readRecord(recordPath(part), totals, tallies) || !gameState().addTallies(tallies)) {
            engine::log::setSink({});
            fail(fmt::format("Part {} of the run left no record", part + 1));
            return false;
        }
        sum.spins += totals.spins;
        sum.spent += totals.spent;
        sum.won += totals.won;
        sum.squaredReturns += totals.squaredReturns;
    }
    harness->writeReport(sum,
                         std::chrono::duration<double>(std::chrono::steady_clock::now() - startTime).count());
    engine::log::setSink({});

    fmt::print("{{\"key\":\"{}\",\"spins\":{},\"bet\":{},\"won\":{},\"cpuSeconds\":{:.2f},\"return\":{:.6f},"
               "\"standardError\":{:.6f}}}\n",
               arguments.key, sum.spins, sum.spent, sum.won, cpuSeconds, sum.rate(), sum.standardError());
    std::fflush(stdout);
    return true;
}

/// Names the calling process as `ps` and /proc show it (at most 15 characters are kept), so that a run's
/// report and parts can be told apart by what they do rather than by the order of their pids, which wrap.
void nameThisProcess(const std::string& name) {
    prctl(PR_SET_NAME, name.c_str(), 0, 0, 0);
}

double childrenCpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_CHILDREN, &usage);
    const auto seconds = [](const timeval& time) {
        return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_usec) / 1e6;
    };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

} // namespace

int returnJobs(const RtpArguments& arguments) {
    return arguments.jobs > 0 ? arguments.jobs : static_cast<int>(engine::usableProcessors());
}

int measureReturn(const RtpArguments& arguments) {
    if (std::ranges::count(catalogueKeys(), arguments.key) == 0) {
        return fail(fmt::format("No machine is called \"{}\"; see ./dev machines", arguments.key));
    }
    const TierRow* tier = tierOf(arguments);
    if (!tier) {
        return fail(arguments.tier.empty() || arguments.level == 0
                        ? fmt::format("No tier is called \"{}\"; the tiers are 0.85, 0.95, 1.0 and 1.2",
                                      arguments.tier)
                        : fmt::format("Level {} does not play tier {}", arguments.level, arguments.tier));
    }
    if (arguments.spins < 1 || arguments.partSpins < 1) {
        return fail("A run plays one spin at least");
    }
    const int parts = (arguments.spins + arguments.partSpins - 1) / arguments.partSpins;
    const auto spinsOfPart = [&](int part) {
        return part + 1 < parts ? arguments.partSpins : arguments.spins - part * arguments.partSpins;
    };
    const int jobs = returnJobs(arguments);
    // Each part starts a game on a throwaway profile of its own; made in memory, its files cost no disk.
    if (std::getenv("TMPDIR") == nullptr && std::filesystem::is_directory("/dev/shm")) {
        setenv("TMPDIR", "/dev/shm", 1);
    }
    const auto startTime = std::chrono::steady_clock::now();
    const double cpuAtStart = childrenCpuSeconds();

    const TempFolder records;
    const auto recordPath = [&](int part) { return fmt::format("{}part-{}", records.path(), part); };
    const auto profileOf = [&](int part) { return fmt::format("{}profile-{}/", records.path(), part); };
    const std::optional<Download> download = fetchMachine(arguments.key, records.path() + "fetched/");
    if (!download) {
        return EXIT_FAILURE;
    }
    // The report is written by a game on the machine, whose counters are given the parts' counts in turn. It
    // opens while the parts play, in a process of its own that waits for word that they have all ended, so
    // that the run ends soon after its last part rather than a game's opening later.
    Word word;
    if (!word.made()) {
        return fail("No pipe could be made for the report");
    }
    std::fflush(stdout);
    ChildProcess reporter;
    if (reporter.isChild()) {
        nameThisProcess("rtp report");
        word.keepReadEnd();
        const bool reported = reportParts(arguments, *tier, parts, *download, records.path() + "report/",
                                          recordPath, word.readEnd(), startTime);
        std::fflush(stdout);
        std::fflush(stderr);
        std::_Exit(reported ? EXIT_SUCCESS : EXIT_FAILURE);
    }
    word.keepWriteEnd();
    if (!reporter.started()) {
        return fail("No process could be started for the report");
    }
    std::vector<std::pair<int, std::unique_ptr<ChildProcess>>> running;
    std::vector<const ChildProcess*> waitedFor;
    for (int next = 0; next < parts || !running.empty();) {
        if (next < parts && std::ssize(running) < jobs) {
            std::fflush(stdout);
            auto child = std::make_unique<ChildProcess>();
            if (child->isChild()) {
                nameThisProcess(fmt::format("rtp part {}", next + 1));
                const bool played = playPart(arguments, *tier, next, spinsOfPart(next), *download,
                                             profileOf(next), recordPath(next));
                std::fflush(stdout);
                std::fflush(stderr);
                std::_Exit(played ? EXIT_SUCCESS : EXIT_FAILURE);
            }
            if (!child->started()) {
                return fail("No process could be started for a part of the run");
            }
            running.emplace_back(next++, std::move(child));
            continue;
        }
        // The next part starts as soon as any part ends: parts of one length take unequal times on a
        // machine that other work shares, and the counts are added in the parts' order whatever it is.
        waitedFor.clear();
        for (const auto& [part, child] : running) {
            waitedFor.push_back(child.get());
        }
        const std::size_t ended = ChildProcess::firstToEnd(waitedFor).value_or(0);
        const auto [part, child] = std::move(running[ended]);
        running.erase(running.begin() + static_cast<std::ptrdiff_t>(ended));
        const std::optional<int> status = child->wait();
        if (!status || !WIFEXITED(*status) || WEXITSTATUS(*status) != EXIT_SUCCESS) {
            return fail(fmt::format("Part {} of the run failed", part + 1));
        }
    }
    const double cpuSeconds = childrenCpuSeconds() - cpuAtStart;
    // The word is the processor time of the parts, which only the parent has seen.
    const bool told = word.send(cpuSeconds);
    const std::optional<int> reported = reporter.wait();
    if (!told || !reported || !WIFEXITED(*reported)) {
        return fail("The report could not be written");
    }
    return WEXITSTATUS(*reported);
}
