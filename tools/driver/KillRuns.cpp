#include "tools/driver/KillRuns.h"

#include "engine/core/Random.h"
#include "engine/io/Files.h"
#include "engine/io/Json.h"
#include "engine/io/Settings.h"
#include "engine/scene/Label.h"
#include "machine/screen/GameMainLayer.h"
#include "minigames/ScratchCards.h"
#include "state/DataCenter.h"
#include "state/UserDataCenter.h"
#include "store/CoinStoreLayer.h"
#include "tools/driver/ChildProcess.h"
#include "tools/driver/Driver.h"
#include "tools/driver/RandomTapper.h"
#include "tools/driver/SavedDatabase.h"
#include "tools/driver/TempFolder.h"
#include "tools/driver/soak/RestlessPlayer.h"
#include "util/SafePath.h"

#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <fmt/ranges.h>
#include <map>
#include <optional>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

constexpr const char* kTraceFile = "kill-trace.txt";
/// What the runs play in turn: machines with plain lines, free spins, and a bonus game, and the whole app by
/// the random tapper, from the lobby.
constexpr const char* kMachines[] = {"OrchardNew", "Stoneage", "China", ""};
constexpr int kKillsDuringStart = 15; // percent
/// A kill while it starts comes within as long as the last start took.
constexpr milliseconds kFirstStartGuess{1000};
constexpr milliseconds kLongestPlay{3000};
constexpr auto kStartLimit = std::chrono::seconds(120);
constexpr int kActsBetweenPurchases = 60;
constexpr int kActsBetweenRewards = 25;
constexpr std::uint64_t kKillSalt = 0x4b11'1e55;

// ---- The child: plays until it is killed, and traces what it stores.

/// Appends whole lines with one write each, which a kill cannot tear.
class Trace {
public:
    explicit Trace(const std::string& path) : m_fd(open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0600)) {}
    ~Trace() { close(m_fd); }
    Trace(const Trace&) = delete;
    Trace& operator=(const Trace&) = delete;

    void write(std::string_view word, std::string_view value = {}) {
        const std::string line =
            value.empty() ? fmt::format("{}\n", word) : fmt::format("{} {}\n", word, value);
        [[maybe_unused]] const ssize_t written = ::write(m_fd, line.data(), line.size());
    }

private:
    int m_fd;
};

std::string storedCoins() {
    return UserDataCenter::getData("coinNum");
}

/// Opens the coin store over the machine and taps a price, which the host then lets through.
void buyCoins(Driver& game, Trace& trace, engine::Random& whim) {
    CoinStoreLayer::openOn(Currency::Coins, game.scene());
    game.wait(1);
    std::vector<engine::Label*> prices = game.findAll<engine::Label>();
    std::erase_if(prices, [](const engine::Label* label) {
        return !label->isShown() || !label->text().starts_with('$');
    });
    if (prices.empty()) {
        return;
    }
    trace.write("buying");
    game.tap(whim.pick(prices));
    game.step(whim.between(1, 30));
    game.platform.answerPending([] { return true; });
    game.step();
    trace.write("bought");
}

/// Wins a scratch card, as a video would give it, and finishes it: its coins and the card spent are stored in
/// one step. The trace holds the cards in hand once it is paid.
void takeScratchCard(Trace& trace) {
    engine::Settings& settings = engine::Settings::shared();
    const int cards = ScratchCards::cardsInHand();
    settings.setInt(ScratchCards::kCardsKey, cards + 1);
    settings.setBool(ScratchCards::kFirstFinishedKey, true);
    settings.flush();
    trace.write("claim", fmt::format("{} {}", ScratchCards::kCardsKey, cards));
    ScratchCards::finishCard(REWARD_SYMBOL_TYPE::OneFiftyK);
}

[[noreturn]] void playUntilKilled(const std::string& profile, std::uint64_t seed, const char* machine) {
    Trace trace(profile + kTraceFile);
    Driver game;
    game.options.profile = profile;
    game.options.seed = seed;
    game.options.machine = machine;
    game.options.keepsRequests = false;
    game.options.sendsReports = false;
    const std::string storing(UserDataCenter::kStoringCoinsLog);
    game.watch([&trace, &storing](const std::string& line) {
        if (line.starts_with(storing)) {
            trace.write("saving", line.substr(storing.size()));
        }
    });
    if (!game.start() || (*machine != '\0' && !GameMainLayer::Instance())) {
        trace.write("failed", "to start");
        std::_Exit(EXIT_FAILURE);
    }
    trace.write("started", DataCenter::SharedDataCenter()->getTotalCoinNum());
    if (*machine == '\0') {
        constexpr int kMoves = 1'000'000;
        tapAtRandom(game, seed, kMoves, [&trace] { trace.write("stored", storedCoins()); });
        trace.write("ended");
        std::_Exit(EXIT_SUCCESS);
    }
    RestlessPlayer player(game);
    engine::Random whim(seed);
    for (int act = 1; !engine::director().hasEnded(); ++act) {
        if (act % kActsBetweenPurchases == 0) {
            buyCoins(game, trace, whim);
        } else if (act % kActsBetweenRewards == 0) {
            takeScratchCard(trace);
        } else {
            player.act(1'000'000);
        }
        trace.write("stored", storedCoins());
    }
    trace.write("ended");
    std::_Exit(EXIT_SUCCESS);
}

// ---- The parent: kills, and reads what is left.

struct Line {
    std::string word, value;
};

std::vector<Line> readTrace(const std::string& path) {
    std::vector<Line> lines;
    const std::string text = engine::Files::readFile(path).value_or("");
    for (std::size_t start = 0, end; (end = text.find('\n', start)) != std::string::npos; start = end + 1) {
        const std::string line = text.substr(start, end - start);
        const std::size_t space = line.find(' ');
        lines.push_back({line.substr(0, space), space == std::string::npos ? "" : line.substr(space + 1)});
    }
    return lines;
}

bool hasWord(const std::vector<Line>& lines, std::string_view word) {
    return std::ranges::any_of(lines, [word](const Line& line) { return line.word == word; });
}

/// What a kill left in the database.
struct Leftover {
    std::string integrity;
    std::optional<std::string> coins;
    std::int64_t waitingWin = 0;
    /// Reward marks stored with their coins and not yet copied to the settings store, as texts.
    std::map<std::string, std::string> pendingMarks;
};

Leftover readDatabase(const std::string& profile) {
    const SavedDatabase database(profile);
    Leftover left;
    if (!database.exists()) {
        left.integrity = "ok";
    } else if (!database.isOpen()) {
        left.integrity = "cannot be opened";
    } else {
        left.integrity = database.cell("pragma integrity_check").value_or("no answer");
        left.coins = database.userValue("coinNum");
        const std::optional<std::string> waiting = database.userValue("freespin_first_win");
        left.waitingWin = waiting ? std::atoll(waiting->c_str()) : 0;
        for (auto& [key, value] : database.pairs("select Key, Value from pendingMarks")) {
            left.pendingMarks[std::move(key)] = std::move(value);
        }
    }
    return left;
}

class KillRun {
public:
    KillRun(const KillOptions& options, KillReport& report)
        : m_options(options), m_report(report), m_whim(options.seed ^ kKillSalt) {
        m_profile = options.profile.empty() ? m_tempProfile.path() : options.profile;
        if (!m_profile.ends_with('/')) {
            m_profile += '/';
        }
        engine::Files::makeFolders(m_profile);
    }

    void run() {
        for (int kill = 0; kill < m_options.kills && m_report.failures.size() < kMostFailures; ++kill) {
            killOnce(kill);
            ++m_report.kills;
        }
    }

private:
    static constexpr std::size_t kMostFailures = 5;

    void killOnce(int kill) {
        const std::string tracePath = m_profile + kTraceFile;
        engine::Files::remove(tracePath);
        const std::uint64_t seed = m_options.seed * 1000 + static_cast<std::uint64_t>(kill);
        const char* machine = kMachines[static_cast<std::size_t>(kill) % std::size(kMachines)];
        const bool duringStart = m_whim.percent(kKillsDuringStart);
        const milliseconds longest = duringStart ? m_lastStart : kLongestPlay;
        const milliseconds delay{m_whim.between(0, static_cast<int>(longest.count()))};

        ChildProcess child;
        if (child.isChild()) {
            playUntilKilled(m_profile, seed, machine);
        }
        if (!child.started()) {
            fail(kill, "no process could be started");
            return;
        }
        if (!duringStart) {
            waitForStart(child.pid(), tracePath);
        }
        std::this_thread::sleep_for(delay);
        ::kill(child.pid(), SIGKILL);
        const int status = child.wait().value_or(0);

        if (m_options.afterKill) {
            m_options.afterKill(kill, m_profile);
        }
        const std::vector<Line> trace = readTrace(tracePath);
        const std::string moment =
            fmt::format("{} ms after {} on {}", delay.count(), duringStart ? "its launch" : "it started",
                        *machine != '\0' ? machine : "the random tapper");
        if (!WIFSIGNALED(status) || WTERMSIG(status) != SIGKILL) {
            ++m_report.endedEarly;
            if (!hasWord(trace, "ended")) {
                fail(kill, fmt::format("the game died before it was killed, {}", moment));
            }
        }
        m_report.duringStart += hasWord(trace, "started") ? 0 : 1;
        m_report.duringPurchase += isBuying(trace) ? 1 : 0;
        checkStart(kill, trace);
        checkLeftover(kill, trace, moment);
    }

    void waitForStart(pid_t child, const std::string& tracePath) {
        const auto launched = Clock::now();
        while (Clock::now() < launched + kStartLimit && isAlive(child)) {
            const std::vector<Line> trace = readTrace(tracePath);
            if (hasWord(trace, "started") || hasWord(trace, "failed")) {
                m_lastStart = std::chrono::duration_cast<milliseconds>(Clock::now() - launched);
                return;
            }
            std::this_thread::sleep_for(milliseconds(5));
        }
    }

    /// Leaves a child that has ended to be reaped later.
    static bool isAlive(pid_t child) {
        siginfo_t info{};
        return waitid(P_PID, static_cast<id_t>(child), &info, WEXITED | WNOHANG | WNOWAIT) == 0 &&
               info.si_pid == 0;
    }

    static bool isBuying(const std::vector<Line>& trace) {
        const auto last = std::ranges::find_if(trace.rbegin(), trace.rend(), [](const Line& line) {
            return line.word == "buying" || line.word == "bought";
        });
        return last != trace.rend() && last->word == "buying";
    }

    /// The run began with what the last one left: its balance, and the round win that waited.
    void checkStart(int kill, const std::vector<Line>& trace) {
        if (hasWord(trace, "failed")) {
            fail(kill, "the game did not start on the profile that the last kill left");
        }
        const auto started = std::ranges::find(trace, std::string("started"), &Line::word);
        if (started == trace.end() || !m_expectedStart) {
            return;
        }
        if (started->value != *m_expectedStart) {
            fail(kill, fmt::format("the game started with {} coins, but the last kill left {}",
                                   started->value, *m_expectedStart));
        }
    }

    /// The database holds the last balance that the run certainly stored, or one it handed to the store
    /// after that.
    void checkLeftover(int kill, const std::vector<Line>& trace, const std::string& moment) {
        const Leftover left = readDatabase(m_profile);
        if (left.integrity != "ok") {
            fail(kill,
                 fmt::format("the database fails its integrity check ({}), {}", left.integrity, moment));
            return;
        }
        std::vector<std::string> allowed;
        if (m_lastStored) {
            allowed.push_back(*m_lastStored);
        }
        // A balance handed to the store in a spin's batch reaches it when the spin ends, so what was handed
        // to it since the last look stays possible.
        std::vector<std::string> sinceLastLook;
        for (const Line& line : trace) {
            if (line.word == "stored") {
                if (std::ranges::count(allowed, line.value) == 0) {
                    fail(kill, fmt::format("the database held {} coins, which the game had not handed to it",
                                           line.value));
                }
                allowed = sinceLastLook;
                allowed.push_back(line.value);
                sinceLastLook.clear();
            } else if (line.word == "saving") {
                allowed.push_back(line.value);
                sinceLastLook.push_back(line.value);
            }
        }
        if (left.coins && std::ranges::count(allowed, *left.coins) == 0) {
            fail(kill, fmt::format("the database holds {} coins, which the run had not stored since its last "
                                   "save ({}), {}",
                                   *left.coins, fmt::join(allowed, ", "), moment));
        }
        if (!left.coins && !allowed.empty()) {
            fail(kill, fmt::format("the database lost the balance, {}", moment));
        }
        checkClaim(kill, trace, left, moment);
        m_lastStored = left.coins;
        m_expectedStart.reset();
        if (left.coins) {
            m_expectedStart = std::to_string(std::atoll(left.coins->c_str()) + left.waitingWin);
        }
    }

    /// A reward that the kill came in the middle of is paid and marked taken, or neither: its mark, from the
    /// journal that the next start copies or else from the settings file, is the one that goes with the
    /// balance left.
    void checkClaim(int kill, const std::vector<Line>& trace, const Leftover& left,
                    const std::string& moment) {
        const auto claim = std::ranges::find(trace.rbegin(), trace.rend(), std::string("claim"), &Line::word);
        // Once the claim has ended, play may change the mark again: a video can win another card.
        if (claim == trace.rend() || !left.coins ||
            std::any_of(trace.rbegin(), claim, [](const Line& line) { return line.word == "stored"; })) {
            return;
        }
        const std::size_t space = claim->value.find(' ');
        const std::string key = claim->value.substr(0, space);
        const std::int64_t paidMark = std::atoll(claim->value.substr(space + 1).c_str());
        // Paid when the balance left is one handed to the store after the claim.
        const bool paid = std::any_of(trace.rbegin(), claim, [&](const Line& line) {
            return line.word == "saving" && line.value == *left.coins;
        });
        std::int64_t mark = 0;
        if (const auto pending = left.pendingMarks.find(key); pending != left.pendingMarks.end()) {
            mark = std::atoll(pending->second.c_str());
        } else {
            const std::string text =
                engine::Files::readFile(m_profile + SafePath::kSettingsFile).value_or("");
            mark = engine::Json::parse(text).value_or(engine::Json())[key].asInt64();
        }
        const std::int64_t expected = paid ? paidMark : paidMark + 1;
        if (mark != expected) {
            fail(kill, fmt::format("a reward was {} but its mark {} reads {} in place of {}, {}",
                                   paid ? "paid" : "not paid", key, mark, expected, moment));
        }
    }

    void fail(int kill, const std::string& what) {
        m_report.failures.push_back(fmt::format("seed {} kill {}: {}", m_options.seed, kill, what));
    }

    const KillOptions& m_options;
    KillReport& m_report;
    engine::Random m_whim;
    TempFolder m_tempProfile;
    std::string m_profile;
    std::optional<std::string> m_lastStored;
    std::optional<std::string> m_expectedStart;
    milliseconds m_lastStart = kFirstStartGuess;
};

} // namespace

std::string KillReport::toJson() const {
    using engine::Json;
    return Json::object({{"kills", kills},
                         {"duringStart", duringStart},
                         {"duringPurchase", duringPurchase},
                         {"endedEarly", endedEarly},
                         {"failures", Json::array({failures.begin(), failures.end()})},
                         {"seconds", std::round(seconds * 10) / 10}})
        .dump();
}

KillReport killAtRandom(const KillOptions& options) {
    const auto startedAt = Clock::now();
    KillReport report;
    KillRun(options, report).run();
    report.seconds = std::chrono::duration<double>(Clock::now() - startedAt).count();
    return report;
}
