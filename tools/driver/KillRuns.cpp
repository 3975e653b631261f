#include "tools/driver/KillRuns.h"

#include "app/SampleMachines.h"
#include "engine/core/Clock.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/io/Files.h"
#include "engine/io/Json.h"
#include "engine/io/Settings.h"
#include "engine/scene/Label.h"
#include "engine/ui/Menu.h"
#include "lines/GameLineLogic.h"
#include "lobby/VipLevelUpTip.h"
#include "machine/MachineServices.h"
#include "machine/screen/BetSelector.h"
#include "machine/screen/GameMainLayer.h"
#include "machine/screen/GameScene.h"
#include "machine/screen/ScreenMessages.h"
#include "machine/screen/SpinState.h"
#include "minigames/ScratchCards.h"
#include "outcome/GameMode.h"
#include "quests/ActivityManager.h"
#include "quests/CollectActivityDataManager.h"
#include "rewards/LevelUpDataManager.h"
#include "state/DataCenter.h"
#include "state/SqliteDataCenter.h"
#include "state/UserDataCenter.h"
#include "store/BuyTip.h"
#include "store/CoinStoreLayer.h"
#include "tools/driver/ChildProcess.h"
#include "tools/driver/Driver.h"
#include "tools/driver/RandomTapper.h"
#include "tools/driver/RiggedSpin.h"
#include "tools/driver/SavedDatabase.h"
#include "tools/driver/TempFolder.h"
#include "tools/driver/soak/RestlessPlayer.h"
#include "util/SafePath.h"

#include <atomic>
#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <fmt/ranges.h>
#include <fstream>
#include <map>
#include <mutex>
#include <optional>
#include <sstream>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

constexpr const char* kTraceFile = "kill-trace.txt";
/// What the runs play in turn: machines with plain lines, free spins, and a bonus game, and the whole app by
/// the random tapper, from the lobby.
constexpr const char* kMachines[] = {SampleMachines::kShipped, "Stoneage", "China", ""};
// Percent of the kills aimed at each moment; the rest come during play.
constexpr int kKillsDuringFirstStart = 4;
constexpr int kKillsDuringStart = 15;
constexpr int kKillsDuringPurchase = 10;
constexpr int kKillsInBackground = 5;
/// How long a kill waits for that line before it comes all the same: so long by the clock and so long of the
/// child's own running, as a loaded machine may give the child little of a second; never past the limit.
constexpr milliseconds kLogLineWait{1000};
constexpr milliseconds kLogLineLimit{30'000};
/// A kill while it starts comes within as long as the last start of its kind took.
constexpr milliseconds kStartGuess{1000};
constexpr milliseconds kFirstStartGuess{3000};
/// One aimed at a purchase comes within as long as the last purchase took, from the tap on its price.
constexpr milliseconds kPurchaseGuess{100};
/// One aimed at going to the background comes within as long as the last stay there took.
constexpr milliseconds kBackgroundGuess{3};
constexpr milliseconds kLongestPlay{3000};
constexpr auto kStartLimit = std::chrono::seconds(120);
/// How long one aimed at a feature waits for it, or for the run to give up.
constexpr auto kFeatureLimit = std::chrono::seconds(600);
/// How long a kill aimed at a purchase or the background waits for the act.
constexpr auto kAimedActLimit = std::chrono::seconds(60);
constexpr int kActsBetweenPurchases = 60;
/// A run whose kill is aimed at a purchase or the background takes that act within its first acts.
constexpr int kMostActsToAimedAct = 10;
constexpr int kActsBetweenRewards = 25;
/// One aimed at a feature comes within as long as the last feature took, from the moment it began, both of
/// game time: a round of free spins runs for tens of seconds of it.
constexpr milliseconds kFeatureGuess{30'000};
/// How long after a level-up its kill may come, of game time: through the rest of the spin to the banner, or
/// into the bonus game that waits for the player.
constexpr milliseconds kLevelUpGuess{6000};
constexpr std::uint64_t kKillSalt = 0x4b11'1e55;

// ---- The child: plays until it is killed, and traces what it stores.

/// Set by SIGUSR1: the child then kills itself at the next line that it logs. The game logs where it takes
/// its steps, such as handing a balance to the store, so such a kill lands between a decision and its write.
/// An atomic, not a volatile flag: the lines come from every thread that logs, not only the one that took the
/// signal, and a lock-free atomic may be set in a signal handler.
std::atomic<bool> g_killAtNextLine = false;
static_assert(std::atomic<bool>::is_always_lock_free);

void killAtNextLine(int /*signal*/) {
    g_killAtNextLine = true;
}

/// Set in the child once an aimed kill that waits for a log line has asked for it.
std::atomic<bool> g_aimedKillAsked = false;

float toSeconds(milliseconds span) {
    return static_cast<float>(span.count()) / 1000.0f;
}

/// Of game time, since the frame.
std::int64_t gameMillisecondsSince(std::int64_t frame) {
    return (engine::Clock::get().frame() - frame) * 1000 / engine::kFramesPerSecond;
}

/// Appends whole lines with one write each, which a kill cannot tear.
class Trace {
public:
    explicit Trace(const std::string& path) : m_fd(open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0600)) {}
    ~Trace() { close(m_fd); }
    Trace(const Trace&) = delete;
    Trace& operator=(const Trace&) = delete;

    void write(std::string_view word, std::string_view value = {}) {
        std::string line = value.empty() ? fmt::format("{}\n", word) : fmt::format("{} {}\n", word, value);
        std::replace(line.begin(), line.end() - 1, '\n', ' ');
        [[maybe_unused]] const ssize_t written = ::write(m_fd, line.data(), line.size());
    }

private:
    int m_fd;
};

/// The processor time that this process has used, all its threads together.
milliseconds ownRunningTime() {
    timespec used{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &used);
    return milliseconds(used.tv_sec * 1000 + used.tv_nsec / 1'000'000);
}

/// A kill aimed at an act, which the child times itself from the moment the act begins, by the game's clock:
/// a loaded machine, which plays more slowly by the wall clock, is killed at the same moment of the act as an
/// idle one. The parent would see a stay in the background, which takes a millisecond or two, only once it
/// had ended; it waits for the child's kill, and kills only as a backstop when that never comes.
struct AimedKill {
    KillMoment aim = KillMoment::Play;
    int act = 0;
    milliseconds delay{0};
    bool atLogLine = false;
    /// Aimed at a feature: the acts that the run plays for one before it gives up and is killed in play.
    int actsToAFeature = 0;

    /// Called as the aimed act begins, or as the game says that the feature is under way: the kill comes
    /// once `delay` of game time has passed, whatever the act, or the play after it, takes by the clock.
    void armInGameTime(Trace& trace) const {
        timer = engine::create<engine::Object>();
        timer->scheduleOnce("aimed kill", toSeconds(delay), [this, &trace](float) { askNow(trace); });
    }
    bool isArmed() const { return timer != nullptr; }

    /// Called as the game goes to the background, where no game time passes: the kill comes once the process
    /// has run for `delay` there, saving, however late a loaded machine gives it the processor.
    void armInRunningTime(Trace& trace) const {
        std::thread([this, &trace] {
            const milliseconds until = ownRunningTime() + delay;
            while (ownRunningTime() < until) {
                std::this_thread::sleep_for(std::chrono::microseconds(100));
            }
            askNow(trace);
        }).detach();
    }

    /// Tells the parent, which waits for it, and kills now or asks for the next line that the game logs.
    void askNow(Trace& trace) const {
        trace.write("killAsked");
        come();
    }

    /// Kills now, or asks for the next line that the game logs.
    void come() const {
        if (atLogLine) {
            g_killAtNextLine = true;
            g_aimedKillAsked = true;
        } else {
            std::raise(SIGKILL);
        }
    }

    /// Holds the act that the kill is aimed at until its moment has come: a loaded machine may wake the timer
    /// long after so short an act as a stay in the background would have ended. A kill at a log line comes
    /// at the next one that the act logs.
    void awaitIt() const {
        while (!g_aimedKillAsked) {
            std::this_thread::sleep_for(std::chrono::microseconds(100));
        }
    }

    /// The game-time timer, once armed; held here, as the act that armed it is long over when it fires.
    mutable engine::RefPtr<engine::Object> timer{};
};

/// What the game itself says: the spin mode is free spins, a respin or link round holds the reels, or the
/// effect being played is a bonus game.
bool isFeatureUnderWay() {
    using namespace machine;
    const DataCenter& state = gameState();
    GameMainLayer* screen = GameMainLayer::Instance();
    return isFreeSpinning() || state.respin.isInRespinMode || state.respin.isRespinReelMode ||
           state.respin.rewardSpinNum > 0 || (screen != nullptr && screen->spinState().m_bRewardSpinMode) ||
           lineLogic().getNowPlayEffectType() == EFFECT_BONUS;
}

/// Builds the machine's screen anew with its level bar one point short of the next level, so that the first
/// paid spin raises it.
void startOneSpinShortOfTheNextLevel(Driver& game) {
    using namespace machine;
    gameState().setCurrLevelExper(
        std::max<std::int64_t>(reelConfig().getPassLevelNeedExperienceVal() - 1, 0));
    engine::director().replaceScene(GameScene::createScene());
    game.waitUntil(
        [] { return GameMainLayer::Instance() != nullptr && !engine::director().isChangingScene(); });
}

/// Has the first spins stop on the grids, one a spin from the first paid one on: a round that the first opens
/// is played on the next.
void rigFirstSpins(const std::vector<RiggedGrid>& grids) {
    GameMainLayer* screen = GameMainLayer::Instance();
    if (grids.empty() || screen == nullptr) {
        return;
    }
    screen->observe(ScreenMessage::kGridPriced,
                    [screen, grids, next = std::size_t{0}](const engine::Payload&) mutable {
                        const RiggedGrid& grid = grids[next++];
                        if (next == grids.size()) {
                            screen->unobserve(ScreenMessage::kGridPriced);
                        }
                        rigSpin(grid);
                        if (GameMode* rules = screen->getGameMode()) {
                            rules->setNowSpinEffect();
                        }
                    });
}

std::string storedCoins() {
    return UserDataCenter::getData("coinNum");
}

/// Taps the way out of the popup of type `Shown` when it can be tapped: its button named `name`, or its
/// first.
template <class Shown>
bool tapWayOut(Driver& game, std::string_view name = {}) {
    for (const Stage::Tappable& tappable : game.tappables()) {
        if (dynamic_cast<engine::MenuItem*>(tappable.node) != nullptr && tappable.node->ancestor<Shown>() &&
            (name.empty() || tappable.node->name() == name)) {
            game.tap(tappable.point);
            return true;
        }
    }
    return false;
}

/// Takes the receipt and the VIP level that the purchase may raise, and closes the store, by their buttons:
/// one who has bought goes back to the reels. Left open, the store keeps the restless player buying from it,
/// under the next one that the run opens, and the machine is hardly spun again.
void leaveTheStore(Driver& game) {
    constexpr int kFramesBetweenLooks = 6;
    // The grant plays under a shield, then the receipt opens; closing the store may bring a sale.
    constexpr int kLongestWayOut = 60 * 60;
    for (int frames = 0; frames < kLongestWayOut && CoinStoreLayer::Instance() != nullptr;
         frames += kFramesBetweenLooks) {
        if (!tapWayOut<BuyTip>(game) && !tapWayOut<VipLevelUpTip>(game)) {
            tapWayOut<CoinStoreLayer>(game, "close");
        }
        game.step(kFramesBetweenLooks);
    }
}

/// Opens the coin store over the machine, taps a price, which the host then lets through, and leaves the
/// store again. The purchase is timed in game time, as its aimed kill is.
void buyCoins(Driver& game, Trace& trace, engine::Random& whim, const AimedKill* aimed) {
    CoinStoreLayer::openOn(Currency::Coins, game.scene());
    game.wait(1);
    CoinStoreLayer* store = CoinStoreLayer::Instance();
    std::vector<engine::Label*> prices;
    if (store != nullptr) {
        prices = game.findAll<engine::Label>({}, store);
    }
    std::erase_if(prices, [](const engine::Label* label) {
        return !label->isShown() || !label->text().starts_with('$');
    });
    if (prices.empty()) {
        leaveTheStore(game);
        return;
    }
    trace.write("buying");
    if (aimed != nullptr) {
        aimed->armInGameTime(trace);
    }
    const std::int64_t tapped = engine::Clock::get().frame();
    game.tap(whim.pick(prices));
    game.step(whim.between(1, 30));
    game.platform.answerPending([] { return true; });
    game.step();
    trace.write("bought", std::to_string(gameMillisecondsSince(tapped)));
    leaveTheStore(game);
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

/// Goes to the background, which saves, and comes back.
void leaveForAMoment(Driver& game, Trace& trace, const AimedKill& aimed) {
    trace.write("leaving");
    const milliseconds left = ownRunningTime();
    aimed.armInRunningTime(trace);
    game.enterBackground();
    game.settle();
    aimed.awaitIt();
    game.enterForeground();
    trace.write("back", std::to_string((ownRunningTime() - left).count()));
}

/// The aimed act buys coins or goes to the background when the kill is aimed at that.
[[noreturn]] void playUntilKilled(const std::string& profile, std::uint64_t seed, const char* machine,
                                  const AimedKill& aimed, const std::vector<RiggedGrid>& firstSpins) {
    const milliseconds launched = ownRunningTime();
    Trace trace(profile + kTraceFile);
    // A start is timed in the processor time that it runs, which a loaded machine, giving the child less of
    // each second, stretches no more than an idle one: by the parent's clock the kill fell nearer the launch
    // the busier the machine was, and past the start once the load that had stretched the last one eased.
    if (aimed.aim == KillMoment::Start || aimed.aim == KillMoment::FirstStart) {
        aimed.armInRunningTime(trace);
    }
    Driver game;
    game.options.profile = profile;
    game.options.seed = seed;
    game.options.machine = machine;
    game.options.keepsRequests = false;
    game.options.sendsReports = false;
    const std::string storing(UserDataCenter::kStoringCoinsLog);
    const std::thread::id mainThread = std::this_thread::get_id();
    std::mutex lastLineMutex;
    std::string lastLine;
    game.watch([&](const std::string& line) {
        {
            const std::scoped_lock lock(lastLineMutex);
            lastLine = line;
        }
        if (line.starts_with(storing)) {
            trace.write("saving", line.substr(storing.size()));
        }
        const bool levelRose = line.starts_with(LevelUpDataManager::kLevelReachedLog);
        if (levelRose) {
            trace.write("levelUp", line.substr(LevelUpDataManager::kLevelReachedLog.size()));
        }
        if (line.starts_with(LevelUpDataManager::kPayingOwedLog)) {
            const std::string paid = line.substr(LevelUpDataManager::kPayingOwedLog.size());
            trace.write("owedPaid", paid.substr(0, paid.find(',')));
        }
        if (line.starts_with(CollectActivityDataManager::kPayingOwedStepLog)) {
            trace.write("stepPaid", line.substr(CollectActivityDataManager::kPayingOwedStepLog.size()));
        }
        if (g_killAtNextLine) {
            constexpr std::size_t kQuoted = 60;
            trace.write("killedAt", line.substr(0, kQuoted));
            std::raise(SIGKILL);
        }
        // The level rises on the main thread, in the middle of a spin's step, and stores the reward that it
        // owes before the next frame: the kill's delay counts from there in game time, by a timer of the
        // game's own, so that a loaded machine is killed as far into the banner as an idle one.
        if (levelRose && aimed.aim == KillMoment::LevelUp && !aimed.isArmed() &&
            std::this_thread::get_id() == mainThread) {
            aimed.armInGameTime(trace);
        }
    });
    if (!game.start() || (*machine != '\0' && !GameMainLayer::Instance())) {
        // The faults logged on the way say why, for the report.
        const std::vector<std::string> faults = game.takeFailures();
        trace.write("failed", faults.empty() ? std::string("to start") : faults.front());
        std::_Exit(EXIT_FAILURE);
    }
    // A game that ends by itself says why: its first fault, or else the last line that it logged.
    const auto traceEnd = [&] {
        const std::vector<std::string> faults = game.takeFailures();
        const std::scoped_lock lock(lastLineMutex);
        trace.write("ended", faults.empty() ? lastLine : faults.front());
    };
    trace.write("started", DataCenter::SharedDataCenter()->getTotalCoinNum());
    trace.write("startTook", std::to_string((ownRunningTime() - launched).count()));
    if (*machine == '\0') {
        constexpr int kMoves = 1'000'000;
        tapAtRandom(game, seed, kMoves, [&trace] { trace.write("stored", storedCoins()); });
        traceEnd();
        std::_Exit(EXIT_SUCCESS);
    }
    if (aimed.aim == KillMoment::LevelUp) {
        startOneSpinShortOfTheNextLevel(game);
    }
    RestlessPlayer player(game);
    engine::Random whim(seed);
    rigFirstSpins(firstSpins);
    // The trace tells the parent when a feature begins and ends, and when the run gave up looking for one.
    // Its length is of game time, as is the kill's delay from its start.
    bool wasInFeature = false;
    std::int64_t featureBegan = 0;
    for (int act = 1; !engine::director().hasEnded(); ++act) {
        if (aimed.aim == KillMoment::Feature) {
            if (isFeatureUnderWay() != wasInFeature) {
                wasInFeature = !wasInFeature;
                if (wasInFeature) {
                    featureBegan = engine::Clock::get().frame();
                    trace.write("feature");
                    if (!aimed.isArmed()) {
                        aimed.armInGameTime(trace);
                    }
                } else {
                    trace.write("featureOver", std::to_string(gameMillisecondsSince(featureBegan)));
                }
            }
            // A run that has found none gives up at once: its delay is measured from a feature's start.
            if (act == aimed.actsToAFeature && !aimed.isArmed()) {
                trace.write("noFeature");
                aimed.askNow(trace);
            }
        }
        // The GO of a popup may have led the player to the lobby, among the tiles of other machines: it goes
        // back to its own, as a soak does.
        player.comeBackTo(machine);
        const bool isAimed = act == aimed.act;
        if (isAimed && aimed.aim == KillMoment::Background) {
            leaveForAMoment(game, trace, aimed);
        } else if ((isAimed && aimed.aim == KillMoment::Purchase) || act % kActsBetweenPurchases == 0) {
            buyCoins(game, trace, whim, isAimed && aimed.aim == KillMoment::Purchase ? &aimed : nullptr);
        } else if (act % kActsBetweenRewards == 0) {
            takeScratchCard(trace);
        } else {
            player.act(1'000'000);
        }
        trace.write("stored", storedCoins());
    }
    traceEnd();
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

/// Whether the line right after the first `word` is `next`: nothing was traced between them.
bool follows(const std::vector<Line>& lines, std::string_view word, std::string_view next) {
    const auto found = std::ranges::find(lines, word, &Line::word);
    return found != lines.end() && std::next(found) != lines.end() && std::next(found)->word == next;
}

/// What a kill left in the database.
struct Leftover {
    std::string integrity;
    /// Whether a user record was left at all: none when the first start was killed before it stored one.
    bool hasRecord = false;
    std::optional<std::string> coins;
    std::int64_t waitingWin = 0;
    /// Reward marks stored with their coins and not yet copied to the settings store, as texts.
    std::map<std::string, std::string> pendingMarks;
    /// A level-up's reward that the next start is to pay: the journal's mark, or else the settings file's.
    bool owesLevelUp = false;
    /// The coins of the collect event's steps that the next start owes.
    OwedCollectSteps owedSteps;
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
        left.hasRecord =
            database.cell("select count(*) from sqlite_schema where name = 'userInfo'").value_or("0") != "0";
        left.coins = database.userValue("coinNum");
        const std::optional<std::string> waiting = database.userValue("freespin_first_win");
        left.waitingWin = waiting ? std::atoll(waiting->c_str()) : 0;
        // A round's win written to the settings on its last spin, which the next start adopts in place of the
        // row's.
        const std::string settings = engine::Files::readFile(profile + SafePath::kSettingsFile).value_or("");
        const std::int64_t written =
            engine::Json::parse(settings).value_or(engine::Json())["freespin_first_win"].asInt64();
        if (written > 0) {
            left.waitingWin = written;
        }
        for (auto& [key, value] : database.pairs("select Key, Value from pendingMarks")) {
            left.pendingMarks[std::move(key)] = std::move(value);
        }
        const auto eventRow = [&database](const char* table) {
            return engine::Json::parse(database
                                           .cell(fmt::format("select Value from {} where Key = '{}'", table,
                                                             CollectActivityDataManager::kEventName)
                                                     .c_str())
                                           .value_or(""))
                .value_or(engine::Json());
        };
        left.owedSteps = OwedCollectSteps::read(eventRow(ActivityManager::kInfoTable),
                                                eventRow(ActivityManager::kProgressTable),
                                                engine::Json::parse(settings).value_or(engine::Json()));
        const auto owed = left.pendingMarks.find(LevelUpDataManager::kOwedKey);
        left.owesLevelUp = owed != left.pendingMarks.end()
                               ? !owed->second.empty()
                               : !engine::Json::parse(settings)
                                      .value_or(engine::Json())[LevelUpDataManager::kOwedKey]
                                      .toString()
                                      .empty();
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
        // A profile that an earlier run or the game itself left: its balance is where this run starts from.
        if (engine::Files::isFile(m_profile + std::string(SqliteDataCenter::kFileName))) {
            takeLeftover(readDatabase(m_profile));
        }
        // Before any fork, so that a child takes the signal from its first moment.
        m_oldHandler = std::signal(SIGUSR1, killAtNextLine);
    }
    KillRun(const KillRun&) = delete;
    KillRun& operator=(const KillRun&) = delete;
    ~KillRun() { std::signal(SIGUSR1, m_oldHandler); }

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
        const char* machine = m_options.machine.empty()
                                  ? kMachines[static_cast<std::size_t>(kill) % std::size(kMachines)]
                                  : m_options.machine.c_str();
        const KillMoment aim = chooseAim(*machine != '\0');
        if (aim == KillMoment::FirstStart) {
            startAfresh();
        }
        const bool fresh = !engine::Files::isFile(m_profile + std::string(SqliteDataCenter::kFileName));
        const int aimedAct = m_whim.between(1, kMostActsToAimedAct);
        const milliseconds delay = chooseDelay(aim);
        const bool atLogLine = m_whim.percent(m_options.atLogLine);

        ChildProcess child;
        if (child.isChild()) {
            playUntilKilled(m_profile, seed, machine,
                            {.aim = aim,
                             .act = aimedAct,
                             .delay = delay,
                             .atLogLine = atLogLine,
                             .actsToAFeature = m_options.actsToAFeature},
                            m_options.firstSpins);
        }
        if (!child.started()) {
            fail(kill, "no process could be started");
            return;
        }
        // Beside the parent's own course, which it must not hold up; joined before the child is reaped, so
        // that its signals reach no other process of that number.
        std::jthread holder;
        if (m_options.heldAtLaunch > 0) {
            ::kill(child.pid(), SIGSTOP);
            holder = std::jthread([pid = child.pid(), held = milliseconds(m_options.heldAtLaunch)] {
                std::this_thread::sleep_for(held);
                ::kill(pid, SIGCONT);
            });
        }
        if (!isAtStart(aim)) {
            waitFor(child.pid(), tracePath, {"started"}, kStartLimit);
        }
        if (isTimedByTheChild(aim)) {
            // The child kills itself, or asks for its log line, once its act has run for the delay, or at
            // once when it gave up looking for a feature; the parent's kill below is only a backstop.
            waitFor(child.pid(), tracePath, {"killAsked"},
                    aim == KillMoment::Feature || aim == KillMoment::LevelUp ? kFeatureLimit
                                                                             : kAimedActLimit);
        } else {
            std::this_thread::sleep_for(delay);
        }
        if (atLogLine) {
            ::kill(child.pid(), SIGUSR1);
            waitForTheLogLine(child.pid());
        }
        ::kill(child.pid(), SIGKILL);
        if (holder.joinable()) {
            holder.join();
        }
        const int status = child.wait().value_or(0);

        if (m_options.afterKill) {
            m_options.afterKill(kill, m_profile);
        }
        const std::vector<Line> trace = readTrace(tracePath);
        std::string moment = fmt::format("{} ms after {} on {}", delay.count(), describe(aim),
                                         *machine != '\0' ? machine : "the random tapper");
        if (const auto line = std::ranges::find(trace, std::string("killedAt"), &Line::word);
            line != trace.end()) {
            moment += fmt::format(", at the log line \"{}\"", line->value);
            ++m_report.atLogLine;
        }
        if (!WIFSIGNALED(status) || WTERMSIG(status) != SIGKILL) {
            ++m_report.endedEarly;
            if (const auto ended = std::ranges::find(trace, std::string("ended"), &Line::word);
                ended != trace.end()) {
                m_report.endings.push_back(fmt::format("seed {} kill {}: {}, after \"{}\"", m_options.seed,
                                                       kill, moment, ended->value));
            } else {
                fail(kill, fmt::format("the game died before it was killed, {}", moment));
            }
        }
        m_report.duringStart += hasWord(trace, "started") ? 0 : 1;
        m_report.duringFirstStart += fresh && !hasWord(trace, "started") ? 1 : 0;
        m_report.duringPurchase += isBetween(trace, "buying", "bought") ? 1 : 0;
        m_report.inBackground += isBetween(trace, "leaving", "back") ? 1 : 0;
        m_report.duringFeature += isBetween(trace, "feature", "featureOver") ? 1 : 0;
        m_report.foundNoFeature += aim == KillMoment::Feature && !hasWord(trace, "feature") ? 1 : 0;
        m_report.killedAsItGaveUp += follows(trace, "noFeature", "killAsked") ? 1 : 0;
        m_report.afterLevelUp += aim == KillMoment::LevelUp && hasWord(trace, "levelUp") ? 1 : 0;
        // A child that got as far as its act, and died neither by itself nor before the kill was asked for.
        m_report.backstopped += isTimedByTheChild(aim) && hasWord(trace, "started") &&
                                        !hasWord(trace, "failed") && WIFSIGNALED(status) &&
                                        !hasWord(trace, "killAsked")
                                    ? 1
                                    : 0;
        noteTime(trace, "bought", m_lastPurchase);
        noteTime(trace, "back", m_lastBackground);
        noteTime(trace, "featureOver", m_lastFeature);
        noteTime(trace, "startTook", fresh ? m_lastFirstStart : m_lastStart);
        checkStart(kill, trace);
        if (const auto started = std::ranges::find(trace, std::string("started"), &Line::word);
            fresh && started != trace.end()) {
            m_newPlayerStart = started->value;
        }
        checkLeftover(kill, trace, moment);
        m_report.leftLevelUpOwed += aim == KillMoment::LevelUp && hasWord(trace, "levelUp") && m_owesLevelUp;
    }

    /// Kills that the child times itself, by the game's clock or its own running, from its act on.
    static bool isTimedByTheChild(KillMoment aim) {
        return isAtStart(aim) || aim == KillMoment::Purchase || aim == KillMoment::Background ||
               aim == KillMoment::Feature || aim == KillMoment::LevelUp;
    }

    static bool isAtStart(KillMoment aim) {
        return aim == KillMoment::Start || aim == KillMoment::FirstStart;
    }

    static std::string_view describe(KillMoment aim) {
        switch (aim) {
        case KillMoment::Start:
            return "its launch";
        case KillMoment::FirstStart:
            return "its launch on a fresh profile";
        case KillMoment::Purchase:
            return "a tap on a price";
        case KillMoment::Background:
            return "going to the background";
        case KillMoment::Feature:
            return "a feature began";
        case KillMoment::LevelUp:
            return "the level rose";
        case KillMoment::Play:
        case KillMoment::Any:
            break;
        }
        return "it started";
    }

    /// Only a throwaway profile is emptied for a first start; only a machine's run buys or is sent to the
    /// background on purpose.
    KillMoment chooseAim(bool playsMachine) {
        const int draw = m_whim.between(0, 99);
        if (m_options.moment != KillMoment::Any) {
            const bool fits =
                (m_options.moment != KillMoment::FirstStart || m_options.profile.empty()) &&
                ((m_options.moment != KillMoment::Purchase && m_options.moment != KillMoment::Background &&
                  m_options.moment != KillMoment::Feature && m_options.moment != KillMoment::LevelUp) ||
                 playsMachine);
            return fits ? m_options.moment : KillMoment::Play;
        }
        if (draw < kKillsDuringFirstStart && m_options.profile.empty()) {
            return KillMoment::FirstStart;
        }
        if (draw < kKillsDuringFirstStart + kKillsDuringStart) {
            return KillMoment::Start;
        }
        if (!playsMachine) {
            return KillMoment::Play;
        }
        if (draw < kKillsDuringFirstStart + kKillsDuringStart + kKillsDuringPurchase) {
            return KillMoment::Purchase;
        }
        if (draw < kKillsDuringFirstStart + kKillsDuringStart + kKillsDuringPurchase + kKillsInBackground) {
            return KillMoment::Background;
        }
        return KillMoment::Play;
    }

    milliseconds chooseDelay(KillMoment aim) {
        milliseconds longest = kLongestPlay;
        switch (aim) {
        case KillMoment::Start:
            longest = m_lastStart;
            break;
        case KillMoment::FirstStart:
            longest = m_lastFirstStart;
            break;
        case KillMoment::Purchase:
            longest = m_lastPurchase;
            break;
        case KillMoment::Background:
            longest = m_lastBackground;
            break;
        case KillMoment::Feature:
            longest = m_lastFeature;
            break;
        case KillMoment::LevelUp:
            longest = kLevelUpGuess;
            break;
        case KillMoment::Play:
        case KillMoment::Any:
            break;
        }
        const auto scaled = static_cast<int>(static_cast<double>(longest.count()) * m_options.pace);
        return milliseconds(m_whim.between(0, std::max(scaled, 0)));
    }

    /// Empties the profile: the next start is a new player's.
    void startAfresh() {
        for (const std::string& name : engine::Files::list(m_profile)) {
            engine::Files::remove(m_profile + name);
        }
        m_lastStored.reset();
        m_expectedStart.reset();
        m_owesLevelUp = false;
        m_owedSteps = {};
    }

    /// How long the stage took that the child timed last under the word: a start, a purchase.
    static void noteTime(const std::vector<Line>& trace, const std::string& word, milliseconds& took) {
        const auto timed = std::ranges::find(trace.rbegin(), trace.rend(), word, &Line::word);
        if (timed != trace.rend()) {
            took = milliseconds(std::max(1LL, std::atoll(timed->value.c_str())));
        }
    }

    /// Waits until the trace holds the word, or the child failed to start, ended or took too long.
    static void waitFor(pid_t child, const std::string& tracePath,
                        std::initializer_list<std::string_view> words, std::chrono::seconds limit) {
        constexpr milliseconds kPoll{2};
        const auto began = Clock::now();
        while (Clock::now() < began + limit && isAlive(child)) {
            const std::vector<Line> trace = readTrace(tracePath);
            if (std::ranges::any_of(words, [&](std::string_view word) { return hasWord(trace, word); }) ||
                hasWord(trace, "failed")) {
                return;
            }
            std::this_thread::sleep_for(kPoll);
        }
    }

    /// Waits until the child, told to die at its next log line, has ended, or has gone on without one.
    static void waitForTheLogLine(pid_t child) {
        const auto asked = Clock::now();
        const milliseconds ranBefore = runningTimeOf(child);
        const auto waitedEnough = [&] {
            return Clock::now() >= asked + kLogLineWait && runningTimeOf(child) - ranBefore >= kLogLineWait;
        };
        while (isAlive(child) && !waitedEnough() && Clock::now() < asked + kLogLineLimit) {
            std::this_thread::sleep_for(milliseconds(1));
        }
    }

    /// The processor time that the child has used, all its threads together; none once it is reaped.
    static milliseconds runningTimeOf(pid_t child) {
        std::ifstream stat(fmt::format("/proc/{}/stat", child));
        std::string line;
        std::getline(stat, line);
        const std::size_t closed = line.rfind(')');
        if (closed == std::string::npos) {
            return {};
        }
        // After the name in brackets, which may hold spaces: the user and system times are the 14th and 15th.
        std::istringstream rest(line.substr(closed + 1));
        std::string skipped;
        for (int field = 3; field < 14 && rest >> skipped; ++field) {
        }
        long long user = 0;
        long long system = 0;
        rest >> user >> system;
        return milliseconds((user + system) * 1000 / sysconf(_SC_CLK_TCK));
    }

    /// Leaves a child that has ended to be reaped later.
    static bool isAlive(pid_t child) {
        siginfo_t info{};
        return waitid(P_PID, static_cast<id_t>(child), &info, WEXITED | WNOHANG | WNOWAIT) == 0 &&
               info.si_pid == 0;
    }

    /// Whether the trace ends between the two words.
    static bool isBetween(const std::vector<Line>& trace, std::string_view opening,
                          std::string_view closing) {
        const auto last = std::ranges::find_if(trace.rbegin(), trace.rend(), [&](const Line& line) {
            return line.word == opening || line.word == closing;
        });
        return last != trace.rend() && last->word == opening;
    }

    /// The run began with what the last one left: its balance, and the round win that waited; or, when it
    /// left no record, with a new player's balance.
    void checkStart(int kill, const std::vector<Line>& trace) {
        if (const auto failed = std::ranges::find(trace, std::string("failed"), &Line::word);
            failed != trace.end()) {
            fail(kill, fmt::format("the game did not start on the profile that the last kill left ({})",
                                   failed->value));
        }
        const auto started = std::ranges::find(trace, std::string("started"), &Line::word);
        if (started == trace.end() || !m_expectedStart) {
            return;
        }
        // A level-up's reward that the last kill left owed is paid as the game starts, once; the amount is
        // the level table's, which the game's own tests hold to.
        std::int64_t owedPaid = 0;
        int payments = 0;
        for (auto line = trace.begin(); line != started; ++line) {
            if (line->word == "owedPaid") {
                owedPaid += std::atoll(line->value.c_str());
                ++payments;
            }
        }
        if (payments != (m_owesLevelUp ? 1 : 0)) {
            fail(kill, fmt::format("the last kill left {} level-up's reward owed, but the start paid {}",
                                   m_owesLevelUp ? "a" : "no", payments));
        }
        // A collect step that the last kill left owed may be paid as the game starts, once: its coins first,
        // then, when that step filled the track, the first step that what overflowed reaches.
        std::vector<std::int64_t> stepsPaid;
        for (auto line = trace.begin(); line != started; ++line) {
            if (line->word == "stepPaid") {
                stepsPaid.push_back(std::atoll(line->value.c_str()));
            }
        }
        if (!m_owedSteps.paidBy(stepsPaid)) {
            fail(kill,
                 fmt::format("the start paid collect steps of {} coins, where the last kill left {} owed{}",
                             fmt::join(stepsPaid, ", "), m_owedSteps.step,
                             m_owedSteps.afterRestart > 0
                                 ? fmt::format(" and {} after the track's restart", m_owedSteps.afterRestart)
                                 : ""));
        }
        for (const std::int64_t coins : stepsPaid) {
            owedPaid += coins;
        }
        m_report.owedStepsPaid += stepsPaid.empty() ? 0 : 1;
        m_report.restartStepsPaid += stepsPaid.size() > 1 ? 1 : 0;
        const std::string expected = std::to_string(std::atoll(m_expectedStart->c_str()) + owedPaid);
        if (started->value != expected) {
            fail(kill, fmt::format("the game started with {} coins, but the last kill left {}",
                                   started->value, expected));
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
        // A new player's first balance may be lost with the rest of an unfinished first start, but not one
        // that was certainly stored; and the record is made with it in one step, so never without it.
        if (!left.coins && (left.hasRecord || m_lastStored || hasWord(trace, "stored"))) {
            fail(kill, fmt::format("the database lost the balance, {}", moment));
        }
        checkClaim(kill, trace, left, moment);
        takeLeftover(left);
    }

    /// What the profile holds is what the next run must start from.
    void takeLeftover(const Leftover& left) {
        m_lastStored = left.coins;
        m_owesLevelUp = left.hasRecord && left.owesLevelUp;
        m_owedSteps = left.hasRecord ? left.owedSteps : OwedCollectSteps{};
        m_expectedStart.reset();
        if (!left.hasRecord) {
            m_expectedStart = m_newPlayerStart;
        } else if (left.coins) {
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
    bool m_owesLevelUp = false;
    OwedCollectSteps m_owedSteps;
    /// The balance that a start on an empty profile began with, once one got that far.
    std::optional<std::string> m_newPlayerStart;
    void (*m_oldHandler)(int) = nullptr;
    milliseconds m_lastStart = kStartGuess;
    milliseconds m_lastFirstStart = kFirstStartGuess;
    milliseconds m_lastPurchase = kPurchaseGuess;
    milliseconds m_lastBackground = kBackgroundGuess;
    milliseconds m_lastFeature = kFeatureGuess;
};

} // namespace

OwedCollectSteps OwedCollectSteps::read(const engine::Json& document, const engine::Json& standing,
                                        const engine::Json& settings) {
    using Event = CollectActivityDataManager;
    OwedCollectSteps owed;
    owed.step = std::max<std::int64_t>(standing[Event::kUnpaidRewardKey].asInt64(0), 0);
    if (owed.step == 0) {
        return owed;
    }
    // Paying a step that filled the track starts it again at what overflowed, bracketed anew by the usual
    // bet; an overflow as far as the first step owes that step at once.
    Collect_Activity_Info track;
    Event::readSteps(document, track);
    const std::int64_t overflow =
        std::max<std::int64_t>(standing["collect_total_progress"].asInt64(0), 0) - track.trackLength;
    if (track.progressPoints.empty() || overflow < 0 || overflow < track.progressPoints.front()) {
        return owed;
    }
    const std::map<int, CollectDifficultyRow> brackets = Event::readBrackets(document);
    const std::int64_t bet = Event::restartBet(brackets, settings[BetSelector::kAverageBetKey].toInt64(),
                                               settings[BetSelector::kAverageBetSpinsKey].toInt());
    owed.afterRestart = Event::stepReward(brackets, track.stepRewards, Event::bracketOf(brackets, bet), 0);
    return owed;
}

bool OwedCollectSteps::paidBy(const std::vector<std::int64_t>& paid) const {
    std::vector<std::int64_t> owed;
    for (const std::int64_t coins : {step, afterRestart}) {
        if (coins <= 0) {
            break;
        }
        owed.push_back(coins);
    }
    return paid.empty() || paid == owed;
}

std::string KillReport::toJson() const {
    using engine::Json;
    return Json::object({{"kills", kills},
                         {"duringStart", duringStart},
                         {"duringFirstStart", duringFirstStart},
                         {"duringPurchase", duringPurchase},
                         {"inBackground", inBackground},
                         {"duringFeature", duringFeature},
                         {"foundNoFeature", foundNoFeature},
                         {"killedAsItGaveUp", killedAsItGaveUp},
                         {"afterLevelUp", afterLevelUp},
                         {"leftLevelUpOwed", leftLevelUpOwed},
                         {"backstopped", backstopped},
                         {"atLogLine", atLogLine},
                         {"owedStepsPaid", owedStepsPaid},
                         {"restartStepsPaid", restartStepsPaid},
                         {"endedEarly", endedEarly},
                         {"endings", Json::array({endings.begin(), endings.end()})},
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
