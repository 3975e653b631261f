#include "tools/driver/RandomTapper.h"

#include "dialogs/CustomerLayer.h"
#include "dialogs/QuitGameLayer.h"
#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "engine/io/Json.h"
#include "engine/scene/Label.h"
#include "engine/scene/Layer.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/Menu.h"
#include "lobby/NormalLevelLayer.h"
#include "machine/screen/GameMainLayer.h"
#include "machine/screen/GameScene.h"
#include "machine/screen/ScreenNodes.h"
#include "machine/screen/SpinStage.h"
#include "state/DataCenter.h"
#include "state/LevelInfoManager.h"
#include "state/RecordBounds.h"
#include "state/UserDataCenter.h"
#include "tables/LobbyRow.h"
#include "tools/driver/Driver.h"
#include "tools/driver/MachineRound.h"
#include "tools/driver/Soak.h"
#include "tools/standin/StandinServer.h"
#include "util/NumAddAndSub.h"
#include "util/SceneManage.h"

#include <regex>
#include <set>

namespace {

using Fault = standin::Server::Fault;

/// The kinds of move, and how often each is made, in parts of their sum.
enum class Move { Tap, TapNothing, Drag, Hold, Back, Wait, Clock, Background, Server };

struct MoveRow {
    Move move;
    const char* name;
    int weight;
};

constexpr MoveRow kMoves[] = {
    {Move::Tap, "tap", 50},      {Move::TapNothing, "tapNothing", 5},
    {Move::Drag, "drag", 5},     {Move::Hold, "hold", 3},
    {Move::Back, "back", 5},     {Move::Wait, "wait", 12},
    {Move::Clock, "clock", 6},   {Move::Background, "background", 4},
    {Move::Server, "server", 4},
};

/// The stand-in's moods, as often as each is chosen.
constexpr Fault kMoods[] = {Fault::None, Fault::None, Fault::None, Fault::Fail, Fault::Stall, Fault::Rubbish};
/// The same with hostile replies, which come as often as working ones, and replies cut short.
constexpr Fault kHostileMoods[] = {Fault::None,    Fault::None,    Fault::None,    Fault::Fail,
                                   Fault::Stall,   Fault::Rubbish, Fault::Hostile, Fault::Hostile,
                                   Fault::Hostile, Fault::Cut};
constexpr const char* kMoodNames[] = {
    "working", "failing", "stalling", "answering rubbish", "answering hostile values", "answering cut short"};
/// What a hostile run types into a text field that it taps: enough for a save id or a gift code.
constexpr int kTypedLength = 16;
constexpr std::string_view kTypedLetters = "ABCDEFGHJKLMNPQRSTUVWXYZ0123456789";

constexpr int kBuys = 40; // percent of the purchases that the host lets through
constexpr std::int64_t kMinute = 60;
constexpr std::int64_t kHour = 60 * kMinute;
constexpr std::int64_t kDay = 24 * kHour;
constexpr int kLongestWait = 120; // frames
constexpr float kHoldSeconds = 1.05f;
constexpr float kLongestBackground = 3;
/// How long nothing may be touchable before the screen counts as stuck.
constexpr float kPatienceSeconds = 60;
/// A machine that plays on by itself with nothing to touch (free spins, the respins of a round) has the
/// minute from each spin that it starts, up to this long in all.
constexpr float kLongestPlayOn = 15 * 60;
/// A stalled request holds until the game's own time-out, which runs on the real clock. Game time runs
/// faster here, so after this long the stand-in gives up on the stall and fails, as the time-out would.
constexpr float kStallSeconds = 10;
/// Moves and game time in which the screen may not change at all, however it is touched, before it counts as
/// stuck: a shield that stays takes touches, but does nothing with them.
constexpr int kStillMoves = 300;
constexpr float kStillSeconds = 120;
/// A bonus game is pushed over the machine, and a popup may push one more.
constexpr int kMostScenes = 3;
constexpr std::uint64_t kMoveSalt = 0x7a99'e5ed;
constexpr std::uint64_t kRoundSalt = 0x3ac4'1b07;
/// Of the starts after quitting, those that go straight into the round's next machine, as
/// `./play --machine KEY` does; the others start in the lobby.
constexpr int kStartsInAMachine = 75; // percent
constexpr float kStartLimitSeconds = 120;
/// How often a touch is aimed anew before it is given up.
constexpr int kAims = 8;

/// Every machine that a player may play, the lobby's and the VIP room's, each once, in the lists' order. The
/// lists hold other tiles too (the VIP room's welcome, the coming-soon ones), which have no machine's row.
std::vector<std::string> liveMachines() {
    LevelInfoManager& catalogue = *LevelInfoManager::SharedLevelInfoManager();
    std::set<std::string_view> rows;
    for (const auto& [key, row] : lobbyRows()) {
        rows.insert(key);
    }
    std::vector<std::string> machines;
    for (const eSceneId list : {eSceneId::Lobby, eSceneId::VipRoom}) {
        for (const std::string& key : catalogue.getLevelInfo(static_cast<int>(list))) {
            if (rows.contains(key) && std::ranges::find(machines, key) == machines.end()) {
                machines.push_back(key);
            }
        }
    }
    return machines;
}

/// "1,234,567": what the coin figures show.
bool readsAsCoins(const std::string& text) {
    static const std::regex kGrouped("[0-9]{1,3}(,[0-9]{3})*");
    return std::regex_match(text, kGrouped);
}

class Tapper {
public:
    Tapper(Driver& game, TapperReport& report, bool hostileReplies, std::string machine)
        : m_game(game), m_report(report), m_whim(report.seed ^ kMoveSalt), m_hostile(hostileReplies),
          m_machine(std::move(machine)) {}

    void run(int steps, const std::function<void()>& afterMove) {
        if (!m_machine.empty()) {
            m_game.options.machine = m_machine;
        }
        if (!m_game.scene() && !m_game.start()) {
            fail("the game does not start");
            return;
        }
        m_round.emplace(m_machine.empty() ? liveMachines() : std::vector{m_machine},
                        m_report.seed ^ kRoundSalt);
        noteWhereItIs();
        for (; m_report.steps < steps && m_report.failures.empty(); ++m_report.steps) {
            const bool mayEnd = m_game.find<QuitGameLayer>() != nullptr;
            move();
            answerHost();
            if (engine::director().hasEnded()) {
                startAgain(mayEnd);
            }
            if (m_report.failures.empty()) {
                check();
                noteWhereItIs();
            }
            collectFaults();
            if (afterMove) {
                afterMove();
            }
        }
        setMood(Fault::None);
        m_report.machineRounds = m_round->roundsDone();
        m_report.liveMachines = m_round->machineCount();
    }

private:
    void move() {
        const MoveRow& row = pickMove();
        ++m_report.moves[row.name];
        switch (row.move) {
        case Move::Tap:
            tapSomething();
            break;
        case Move::TapNothing:
            if (const auto point = aim([this] { return Aim{anywhere()}; })) {
                m_game.tap(*point);
            }
            break;
        case Move::Drag:
            m_game.drag(offered() ? offered()->point : anywhere(), anywhere(), m_whim.uniform(0.1f, 0.6f));
            break;
        case Move::Hold:
            if (const auto point = aim([this] { return offeredOrAnywhere(); })) {
                m_game.hold(*point, kHoldSeconds);
            }
            break;
        case Move::Back:
            m_game.pressBack();
            break;
        case Move::Wait:
            m_game.step(m_whim.between(1, kLongestWait));
            break;
        case Move::Clock:
            moveClock();
            break;
        case Move::Background:
            m_game.enterBackground();
            m_game.settle();
            if (m_whim.percent(50)) {
                moveClock();
            }
            m_game.enterForeground();
            m_game.wait(m_whim.uniform(0, kLongestBackground));
            break;
        case Move::Server:
            setMood(m_hostile ? m_whim.pick(kHostileMoods) : m_whim.pick(kMoods));
            break;
        }
    }

    const MoveRow& pickMove() {
        int total = 0;
        for (const MoveRow& row : kMoves) {
            total += row.weight;
        }
        int left = m_whim.below(total);
        for (const MoveRow& row : kMoves) {
            if ((left -= row.weight) < 0) {
                return row;
            }
        }
        return kMoves[0];
    }

    /// One of the places that take touches now, or null.
    const Stage::Tappable* offered() {
        m_offers = m_game.tappables();
        return m_offers.empty() ? nullptr : &m_whim.pick(m_offers);
    }

    /// What the first place to touch belongs to: the popup that holds it, or else the screen. Null when
    /// nothing can be touched.
    engine::Node* frontHolder() const {
        const std::vector<Stage::Tappable> offers = m_game.tappables();
        if (offers.empty()) {
            return nullptr;
        }
        engine::Node* holder = offers.front().node;
        if (engine::Node* popup = holder->ancestor<CustomerLayer>()) {
            return popup;
        }
        if (!dynamic_cast<const CustomerLayer*>(holder)) {
            while (holder->parent() && holder->parent() != m_game.scene() && holder->parent()->parent()) {
                holder = holder->parent();
            }
        }
        return holder;
    }

    void noteWhereItIs() {
        if (const engine::Node* holder = frontHolder()) {
            ++m_report.visited[engine::classNameOf(*holder)];
        }
        GameScene* machine = GameScene::Instance();
        if (machine && machine->isRunning() && machine != m_lastMachine.get()) {
            m_lastMachine = machine;
            const std::string& key = DataCenter::SharedDataCenter()->getcurrLevelCvsName();
            ++m_report.machines[key];
            m_round->notePlayed(key);
        }
    }

    /// Where a touch goes, and what it is meant for: one of the places offered, or null for anywhere.
    struct Aim {
        engine::Vec2 point;
        const engine::Node* target = nullptr;
    };

    /// Whether a touch would land on the lobby's or the VIP room's tile of a machine that this round has
    /// played: random play touches elsewhere, lest the machines that the lists show first, or that the VIP
    /// room opens first, be played far more often than the rest. A touch meant for the tile's list or for the
    /// tile itself would; one meant for nothing, or for a layer that swallows nothing, would unless a popup
    /// stands in front; one meant for anything else, as the buttons of a popup over the list, would not.
    bool landsOnAPlayedTile(const Aim& aim) const {
        const eSceneId scene = SceneManage::GetSceneIdCurr();
        if (scene != eSceneId::Lobby && scene != eSceneId::VipRoom) {
            return false;
        }
        const std::vector<std::string>& list =
            LevelInfoManager::SharedLevelInfoManager()->getLevelInfo(static_cast<int>(scene));
        const auto played = [&](const NormalLevelLayer* tile) {
            const int tag = tile->getLevelIdex();
            if (tag <= 0 || tag >= std::ssize(list) || !tile->isShown() ||
                !tile->containsWorldPoint(aim.point)) {
                return false;
            }
            const std::string& machine = list[static_cast<std::size_t>(tag)];
            return m_round->has(machine) && !m_round->isDue(machine);
        };
        const std::vector<NormalLevelLayer*> tiles = m_game.findAll<NormalLevelLayer>();
        const auto tile = std::ranges::find_if(tiles, played);
        if (tile == tiles.end()) {
            return false;
        }
        const auto holds = [](const engine::Node* outer, const engine::Node* inner) {
            for (; inner; inner = inner->parent()) {
                if (inner == outer) {
                    return true;
                }
            }
            return false;
        };
        if (aim.target && (holds(aim.target, *tile) || holds(*tile, aim.target))) {
            return true;
        }
        // A layer that swallows nothing passes on what it does not claim, as the lobby's own layers pass a
        // touch on to the list.
        const auto* layer = dynamic_cast<const engine::Layer*>(aim.target);
        if (!aim.target || (layer && !layer->swallowsTouches())) {
            return !dynamic_cast<CustomerLayer*>(frontHolder());
        }
        // A popup that has only just come up by itself, before it could be seen, lets a touch through, its
        // own buttons there too: the touch reaches the tile beneath.
        const auto* popup = dynamic_cast<const CustomerLayer*>(frontHolder());
        return popup && popup->passesBy();
    }

    /// A touch drawn by `draw`, drawn again while it lands on a played tile; none when it still does after a
    /// few draws, or when `draw` gives none.
    std::optional<engine::Vec2> aim(const std::function<std::optional<Aim>()>& draw) {
        for (int tries = 0; tries < kAims; ++tries) {
            const std::optional<Aim> aimed = draw();
            if (!aimed) {
                return std::nullopt;
            }
            if (!landsOnAPlayedTile(*aimed)) {
                return aimed->point;
            }
        }
        return std::nullopt;
    }

    /// One of the places offered, or else anywhere.
    Aim offeredOrAnywhere() {
        const Stage::Tappable* offer = offered();
        return offer ? Aim{offer->point, offer->node} : Aim{anywhere()};
    }

    void tapSomething() {
        engine::RefPtr<engine::EditBox> field;
        const std::optional<engine::Vec2> point = aim([this, &field]() -> std::optional<Aim> {
            const Stage::Tappable* offer = offered();
            if (!offer) {
                return std::nullopt;
            }
            if (dynamic_cast<engine::MenuItem*>(offer->node)) {
                field = nullptr;
                return Aim{offer->point, offer->node};
            }
            // The tap may take the field off the stage.
            field = m_hostile ? dynamic_cast<engine::EditBox*>(offer->node) : nullptr;
            return Aim{somewhereOn(*offer), offer->node};
        });
        if (!point) {
            m_game.step();
            return;
        }
        m_game.tap(*point);
        typeInto(field.get());
    }

    /// Hostile replies answer what is typed into the restore and gift-code boxes, so a hostile run types
    /// there; the others leave the fields empty, and their seeds play as they always did.
    void typeInto(const engine::EditBox* field) {
        if (!field || !field->isEditing()) {
            return;
        }
        std::string text;
        for (int letter = 0; letter < kTypedLength; ++letter) {
            text += kTypedLetters[static_cast<std::size_t>(m_whim.below(std::ssize(kTypedLetters)))];
        }
        m_game.type(std::move(text));
        m_game.pressReturn();
    }

    /// A layer that takes touches itself has its targets among what it shows.
    engine::Vec2 somewhereOn(const Stage::Tappable& offer) {
        std::vector<engine::Node*> shown = m_game.nodes(offer.node);
        std::erase_if(shown, [](const engine::Node* node) { return node->width() <= 0 || !node->isShown(); });
        if (shown.empty()) {
            return offer.point;
        }
        const engine::Node* target = m_whim.pick(shown);
        return target->toWorld(target->size().center());
    }

    engine::Vec2 anywhere() {
        const engine::Size window = engine::visibleSize();
        return {m_whim.uniform(0, window.width), m_whim.uniform(0, window.height)};
    }

    void moveClock() {
        constexpr std::int64_t kUnits[] = {kMinute, kHour, kDay};
        constexpr int kMostUnits[] = {59, 23, 3};
        const int unit = m_whim.below(std::size(kUnits));
        m_game.skipTime(kUnits[unit] * m_whim.between(1, kMostUnits[unit]));
        m_game.step();
    }

    void setMood(Fault mood) {
        // What the host's answers sent, outside any frame, reaches the stand-in in the mood it was sent in.
        m_game.settle();
        m_mood = mood;
        m_game.server().setFault(mood);
        ++m_report.moves[std::string("server ") + kMoodNames[static_cast<int>(mood)]];
    }

    void answerHost() {
        m_game.platform.answerPending([this] { return m_whim.percent(kBuys); });
    }

    void startAgain(bool wasAsked) {
        if (!wasAsked) {
            fail("the game ended by itself");
            return;
        }
        ++m_report.restarts;
        // Quitting saves: the game starts again with what it had, and the round win that waited.
        const std::string held = DataCenter::SharedDataCenter()->getTotalCoinNum();
        const std::int64_t waiting = UserDataCenter::ShareUserDataCenter()->getWaitingRoundWin();
        if (!startInAMachineOrTheLobby()) {
            fail(fmt::format("the game does not start again on its profile{}",
                             m_game.options.machine.empty() ? "" : " in " + m_game.options.machine));
            return;
        }
        m_lastFingerprint = 0;
        const std::string expected = NumAddAndSub::addNumber(held, std::to_string(waiting));
        if (const std::string& coins = DataCenter::SharedDataCenter()->getTotalCoinNum(); coins != expected) {
            fail(fmt::format("quit with {} coins and a round win of {} waiting, but started again with {}",
                             held, waiting, coins));
        }
    }

    /// Quits, and starts again on the profile: mostly straight into the round's next machine, otherwise in
    /// the lobby. A machine that cannot be fetched now gives way to the lobby; it is then started again at
    /// once, from a stand-in that works whatever its mood, which comes back once the game is up. Left for its
    /// next turn, a third of the starts into a machine would give way with most moods failing, and a round
    /// would outlast the longest run.
    bool startInAMachineOrTheLobby() {
        const std::string machine = m_whim.percent(kStartsInAMachine) ? m_round->next() : std::string();
        if (!launchInto(machine)) {
            return false;
        }
        if (machine.empty() || SceneManage::GetSceneIdCurr() == eSceneId::Machine) {
            return true;
        }
        ++m_report.gaveWay;
        m_game.server().setFault(Fault::None);
        const bool started = launchInto(machine);
        m_game.settle();
        m_game.server().setFault(m_mood);
        return started;
    }

    /// Quits, and starts the game in `machine`, or in the lobby for none; true once either is up.
    bool launchInto(const std::string& machine) {
        m_game.quit();
        m_game.options.machine = machine;
        m_game.launch();
        return m_game.waitUntil(
            [] {
                const eSceneId scene = SceneManage::GetSceneIdCurr();
                return (scene == eSceneId::Machine || scene == eSceneId::Lobby) &&
                       !engine::director().isChangingScene();
            },
            kStartLimitSeconds);
    }

    void check() {
        const DataCenter& state = *DataCenter::SharedDataCenter();
        if (const std::string& coins = state.getTotalCoinNum(); !NumAddAndSub::isAmount(coins)) {
            fail(fmt::format("the balance is \"{}\"", coins));
        }
        if (state.getTotalDiamondNum() < 0) {
            fail(fmt::format("the player has {} gems", state.getTotalDiamondNum()));
        }
        checkRecord();
        for (const engine::Label* figure : coinFigures()) {
            if (figure->isShown() && !readsAsCoins(figure->text())) {
                fail(fmt::format("the coin figure reads \"{}\"", figure->text()));
            }
        }
        checkScenes();
        waitForSomethingToTouch();
        checkThatItChanges();
    }

    /// What a server's reply brings must keep the record within what it can hold and the tables allow.
    void checkRecord() {
        const UserDataCenter& record = *UserDataCenter::ShareUserDataCenter();
        if (!m_bounds) {
            m_bounds = RecordBounds::current();
        }
        const bool sound =
            RecordBounds::isGems(record.getDiamond()) && m_bounds->isLevel(record.getCurrLevelNum()) &&
            m_bounds->isExperience(record.getCurrLevelNum(), record.getExperVal()) &&
            m_bounds->isVipLevel(record.getVipLevel()) && RecordBounds::isVipPoints(record.getVipPoints());
        if (!sound) {
            fail(fmt::format("the player's record is out of range: {}", record.getCurrAllData()));
        }
    }

    /// What can be touched, and what is written on the popup or screen in front.
    std::size_t fingerprint() const {
        std::string seen;
        for (const Stage::Tappable& offer : m_game.tappables()) {
            seen += fmt::format("{}@{:.0f},{:.0f};", static_cast<const void*>(offer.node), offer.point.x,
                                offer.point.y);
        }
        engine::Node* front = frontHolder();
        for (const std::string& text : front ? m_game.texts(front) : std::vector<std::string>()) {
            seen += text + '\n';
        }
        return std::hash<std::string>{}(seen);
    }

    void checkThatItChanges() {
        // The way out by the back key is no change: staying returns to the same screen.
        if (dynamic_cast<QuitGameLayer*>(frontHolder())) {
            return;
        }
        const std::size_t now = fingerprint();
        const std::int64_t frame = engine::Clock::get().frame();
        if (now != m_lastFingerprint) {
            m_lastFingerprint = now;
            m_stillSince = {m_report.steps, frame};
            return;
        }
        const float stillSeconds = static_cast<float>(frame - m_stillSince.second) / engine::kFramesPerSecond;
        if (m_report.steps - m_stillSince.first >= kStillMoves && stillSeconds >= kStillSeconds) {
            fail(fmt::format("nothing changed in {} moves, however it was touched: {}", kStillMoves,
                             m_game.describe()));
        }
    }

    std::vector<const engine::Label*> coinFigures() const {
        std::vector<const engine::Label*> figures;
        for (const engine::Label* lobby : m_game.findAll<engine::Label>("coin_num_font")) {
            figures.push_back(lobby);
        }
        if (GameMainLayer* screen = GameMainLayer::Instance(); screen && screen->nodes().m_labelTotalCoin) {
            figures.push_back(screen->nodes().m_labelTotalCoin);
        }
        return figures;
    }

    void checkScenes() {
        const engine::Director& director = engine::director();
        if (!director.runningScene()) {
            fail("no scene runs");
        } else if (director.sceneCount() < 1 || director.sceneCount() > kMostScenes) {
            fail(fmt::format("{} scenes are stacked", director.sceneCount()));
        }
    }

    void waitForSomethingToTouch() {
        if (auto failure = ::waitForSomethingToTouch(m_game, [this] {
                if (m_mood == Fault::Stall) {
                    setMood(Fault::Fail);
                }
            })) {
            fail(*failure);
        }
    }

    void collectFaults() {
        for (const std::string& fault : m_game.takeFailures()) {
            fail(fault);
        }
    }

    void fail(const std::string& what) {
        m_report.failures.push_back(fmt::format("seed {} step {}: {}", m_report.seed, m_report.steps, what));
    }

    Driver& m_game;
    TapperReport& m_report;
    engine::Random m_whim;
    std::vector<Stage::Tappable> m_offers;
    engine::WeakPtr<GameScene> m_lastMachine;
    std::optional<MachineRound> m_round; ///< Made once the game runs, from its catalogue.
    Fault m_mood = Fault::None;
    bool m_hostile = false;
    const std::string m_machine;          ///< The one machine that the starts go into; any when empty.
    std::optional<RecordBounds> m_bounds; ///< Read from the tables once the game runs.
    std::size_t m_lastFingerprint = 0;
    std::pair<int, std::int64_t> m_stillSince{0, 0}; ///< The step and the frame.
};

} // namespace

std::optional<std::string> waitForSomethingToTouch(Driver& game,
                                                   const std::function<void()>& eachTenSeconds) {
    float waited = 0;
    float sinceReelsStarted = 0;
    bool reelsStarted = false;
    SpinStage stage = SPIN_STAGE_IDLE;
    const auto canTouch = [&] {
        if (const GameMainLayer* screen = GameMainLayer::Instance()) {
            const SpinStage now = screen->getSpinStage();
            reelsStarted |= now == SPIN_STAGE_RUNNING && stage != SPIN_STAGE_RUNNING;
            stage = now;
        }
        return !engine::director().isChangingScene() && !game.tappables().empty();
    };
    while (!game.waitUntil(canTouch, kStallSeconds)) {
        if (engine::director().hasEnded()) {
            return "the game ended by itself";
        }
        waited += kStallSeconds;
        sinceReelsStarted = std::exchange(reelsStarted, false) ? 0 : sinceReelsStarted + kStallSeconds;
        if (sinceReelsStarted >= kPatienceSeconds || waited >= kLongestPlayOn) {
            return fmt::format("nothing could be touched for {:.0f} seconds: {}",
                               waited >= kLongestPlayOn ? waited : kPatienceSeconds, game.describe());
        }
        if (eachTenSeconds) {
            eachTenSeconds();
        }
    }
    return std::nullopt;
}

std::string TapperReport::toJson() const {
    using engine::Json;
    Json::Members moveCounts;
    for (const auto& [name, count] : moves) {
        moveCounts.emplace_back(name, count);
    }
    Json::Members places;
    for (const auto& [name, count] : visited) {
        places.emplace_back(name, count);
    }
    Json::Members played;
    for (const auto& [name, count] : machines) {
        played.emplace_back(name, count);
    }
    return Json::object({{"seed", static_cast<std::int64_t>(seed)},
                         {"steps", steps},
                         {"moves", Json::object(std::move(moveCounts))},
                         {"visited", Json::object(std::move(places))},
                         {"machines", Json::object(std::move(played))},
                         {"liveMachines", liveMachines},
                         {"machineRounds", machineRounds},
                         {"restarts", restarts},
                         {"gaveWay", gaveWay},
                         {"failures", Json::array({failures.begin(), failures.end()})},
                         {"cpuSeconds", std::round(cpuSeconds * 1000) / 1000}})
        .dump();
}

TapperReport tapAtRandom(Driver& game, std::uint64_t seed, int steps, const std::function<void()>& afterMove,
                         bool hostileReplies, const std::string& machine) {
    const double startedAt = cpuSecondsUsed();
    TapperReport report;
    report.seed = seed;
    game.options.seed = seed;
    Tapper(game, report, hostileReplies, machine).run(steps, afterMove);
    report.cpuSeconds = cpuSecondsUsed() - startedAt;
    return report;
}
