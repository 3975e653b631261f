// Every machine whose free-spin result sells a repeat of the round: the round is played, its repeat bought
// and played, and the repeat's result, the win box, the balance and the tournament's score all give the
// better of the two rounds, paid once.

#include "machine/freespins/choices/ChooseFsNumLayer.h"
#include "machine/freespins/choices/SelectLayer.h"
#include "machine/freespins/results/FreespinOver.h"
#include "machine/freespins/results/RewardFreespinOver.h"
#include "machine/screen/SpinState.h"
#include "machine/screen/events/TournamentPanel.h"
#include "machine/wins/LineDisplay.h"
#include "tables/CsvUtil.h"
#include "tests/machine/freespins/FeatureTest.h"
#include "tests/support/RoundPopups.h"
#include "themes/retired/vav/BonusRioReward.h"
#include "tournaments/TournamentManager.h"

#include <numeric>

using namespace machine;

namespace {

/// Plays a round and its repeat as a player would.
class RoundPlay : public FeatureTest {
protected:
    static constexpr int kFramesPerTap = 30;

    static std::string winBox() { return DataCenter::changeNumToString(gameState().getLastWin()); }
    /// The player's score in the machine's tournament; none on a machine without one.
    static std::optional<std::int64_t> tournamentScore() {
        if (!screen().part<TournamentPanel>().hasTournament()) {
            return std::nullopt;
        }
        const TournamentManager& tournaments = *TournamentManager::instance();
        return tournaments.getPlayerWin(tournaments.getTournamentId(gameState().getcurrLevelCvsName()));
    }
    /// Whether the result on screen offers its second row of buttons: RESPIN on a round's result, COLLECT
    /// on a repeat's once it has paid.
    bool showsSecondRow() const {
        const engine::Node* row = find<engine::Node>("remenuNode");
        return row && row->isShown();
    }
    static bool onBonusGame() {
        const GameMainLayer* machine = GameMainLayer::Instance();
        return !machine || !machine->isRunning();
    }
    /// Waits for `done`, playing on as a player would: a big win, a full medal row, a jackpot, the Grand, a
    /// bonus game's win over the machine, a respin round's win or its result, or a rapid ladder's win is
    /// collected, a banner that asks is started, and the first of a round's choices is taken.
    bool playUntil(const std::function<bool()>& done, float seconds = 300) {
        return tapPopupsUntil(*this, done, seconds, [this] {
            if (find<BonusRioReward>() && shows("COLLECT")) {
                // A retired machine's full medal row, celebrated over the machine.
                tapLabel("COLLECT");
            } else if (!onBonusGame() && shows("START")) {
                // A banner over the machine; a bonus game's board may name a cell so (Frosty Dice's).
                tapLabel("START");
            } else if (find<SelectLayer>()) {
                tapMember("node1");
            } else if (find<ChooseFsNumLayer>()) {
                tapMember("touch_sprite0");
            } else if (shows("CHOOSE YOUR BREW")) {
                // Witch's Brew offers its round or its bottles; the round is the one under test.
                tapLabel("FREE SPINS");
            } else if (shows("TRADE YOUR FREE SPINS?")) {
                // Spins drawn on the way bring Vuvavorov Urura's waiting spins past 15, which it offers
                // to buy; the round is the one under test.
                tapMember("spr_touch2");
            } else if (onBonusGame() && m_frames++ % kFramesPerTap == 0) {
                // A bonus game won on the way, over the machine. Its result's COLLECT may be a picture
                // that the popup's own touch takes (Frosty Dice's). Every other tap takes the first thing
                // on offer, the others each of the rest in turn: a pick already made takes no more taps.
                if (shows("COLLECT")) {
                    tapLabel("COLLECT");
                } else if (const std::vector<Tappable> offers = tappables(); !offers.empty()) {
                    const std::size_t turn = m_taps++;
                    tap(offers[turn % 2 == 0 ? 0 : turn / 2 % offers.size()].point);
                }
            }
        });
    }

    /// Rigs the spin under way with three scatters on the middle row. A machine with rules of its own reads
    /// them again: what they drew for the grid that the rig replaced (Zevo's wild rows over a scatter) would
    /// otherwise land on the rigged one.
    static void rigScatters() {
        if (screen().getGameMode()) {
            rigRewritten(scatterGrid());
        } else {
            rig(scatterGrid());
        }
    }

    /// Plays on until `done`, every spin landing `grid`. A bonus game won on the way stands over the machine,
    /// which waits under it until the game is played.
    bool playLanding(const Grid& grid, const std::function<bool()>& done) {
        bool rigged = false;
        return playUntil([&] {
            if (onBonusGame()) {
                return false;
            }
            if (!reelsTurn()) {
                rigged = false;
            } else if (!std::exchange(rigged, true)) {
                rig(grid);
            }
            return done();
        });
    }
    /// Plays the round to its result with every spin landing a paying grid, so that its last spin leaves
    /// lines blinking and the round has a win at any seed.
    bool playRoundOnPayingGrids() {
        return playLanding({"00034", "11134", "22234"},
                           [this] { return find<RewardFreespinOver>() != nullptr; });
    }

    int m_frames = 0;
    std::size_t m_taps = 0;
};

class RepeatRoundTest : public RoundPlay, public testing::WithParamInterface<const char*> {};

TEST_P(RepeatRoundTest, TheRepeatsResultTheWinBoxAndTheBalancePayTheBetterRoundOnce) {
    // Jade Temple's bar may win a round thirty spins more, and more again: played out, they take longer
    // than the five minutes that a round's end is waited for elsewhere.
    constexpr float kLongestRound = 1800;
    ASSERT_TRUE(openMachine(GetParam()));
    finishDailyWinTasks();
    // A scatter drawn on a reel past the rigged grid's five, beside its three, would start a feature of its
    // own in place of the round (the rapid twins' choice of a side).
    drawNoScatters();
    pressSpin();
    rigScatters();
    // A machine whose scatters are not three on the middle row is given the round as if it had won it.
    if (!playUntil(isFreeSpinning, 30)) {
        ASSERT_TRUE(playUntil([] { return screen().spinState().areGatesOpen(); })) << describe();
        awardFreeSpins(3);
    }
    ASSERT_TRUE(playUntil([this] { return find<RewardFreespinOver>() != nullptr; }, kLongestRound))
        << describe();
    wait(1);
    ASSERT_TRUE(showsSecondRow()) << "the result sells a repeat";
    const std::int64_t first = lastWin();
    EXPECT_EQ(gameState().getFreeSpinWinCoinFirst(), first);
    EXPECT_EQ(textOf("font_last_win_value"), winBox());

    ASSERT_TRUE(buyRepeatTime()) << describe();
    // The first round scored as it was played.
    const std::optional<std::int64_t> scoreBefore = tournamentScore();
    ASSERT_TRUE(tapMember("remenu"));
    ASSERT_TRUE(playUntil([this] { return find<FreespinOver>() != nullptr; }, kLongestRound)) << describe();
    // A level reached in the repeat pays its own reward on the way; the result pays from here.
    const std::int64_t before = coins();
    const std::int64_t second = gameState().getFreeSpinWinCoinSecond();
    const std::int64_t better = std::max(first, second);

    ASSERT_TRUE(waitUntil([this] { return showsSecondRow(); })) << describe();
    const std::vector<std::string> shown = texts(find<FreespinOver>());
    for (const std::int64_t total : {first, second}) {
        EXPECT_TRUE(std::ranges::count(shown, DataCenter::changeNumToString(total)) > 0)
            << "the result shows both rounds' wins: " << total;
    }
    EXPECT_EQ(lastWin(), better);
    EXPECT_EQ(coins(), before + better);
    EXPECT_EQ(textOf("font_last_win_value"), DataCenter::changeNumToString(better))
        << "the win box shows what the result pays, not the repeat's own " << second;

    ASSERT_TRUE(tapMember("remenu"));
    // A reward spin won on the repeat's last spin (RuzereraVeva's fire ball) plays after the result, and so
    // does a free respin that its win armed (Frost Peaks' freeze); their wins join the last win. With none to
    // come, nothing follows the result.
    const SpinState& spin = screen().spinState();
    const bool followUpComes = gameState().respin.rewardSpinNum > 0 || spin.m_bMoveAllSymbolPending;
    ASSERT_TRUE(playUntil([&spin] { return spin.areGatesOpen() && !spin.m_bMoveAllSymbolPending; }))
        << describe();
    const std::int64_t afterResult = lastWin() - better;
    EXPECT_GE(afterResult, 0);
    if (!followUpComes) {
        EXPECT_EQ(afterResult, 0);
    }
    EXPECT_FALSE(find<FreespinOver>());
    EXPECT_EQ(coins(), before + better + afterResult) << "paid once";
    EXPECT_EQ(savedCoins(), coins());
    EXPECT_EQ(unpaidWin(), 0);
    EXPECT_EQ(textOf("font_last_win_value"), DataCenter::changeNumToString(better + afterResult));
    if (scoreBefore) {
        EXPECT_EQ(*tournamentScore() - *scoreBefore, better - first + afterResult)
            << "the tournament scores the repeat beyond the better round: " << first << ", " << second;
    }
}

class RepeatStartTest : public RepeatRoundTest {};

/// Plays every spin of the round on a grid whose lines pay, so that its last spin leaves lines blinking.
TEST_P(RepeatStartTest, TheLastRoundsLinesStayHiddenUntilTheRepeatsFirstSpin) {
    ASSERT_TRUE(openMachine(GetParam()));
    finishDailyWinTasks();
    pressSpin();
    rigScatters();
    ASSERT_TRUE(playUntil(isFreeSpinning, 30)) << describe();
    ASSERT_TRUE(playRoundOnPayingGrids()) << describe();
    ASSERT_FALSE(screen().lines().lineNodes().empty()) << "the last free spin paid lines";

    ASSERT_TRUE(buyRepeatTime()) << describe();
    ASSERT_TRUE(tapMember("remenu"));
    int framesShown = 0;
    ASSERT_TRUE(waitUntil(
        [&] {
            const std::vector<engine::Node*> lines = screen().lines().lineNodes();
            if (gameState().freeSpin.repeatStarted &&
                std::ranges::any_of(lines, [](const engine::Node* line) { return line->isShown(); })) {
                ++framesShown;
            }
            return reelsTurn();
        },
        20))
        << describe();
    EXPECT_TRUE(gameState().freeSpin.repeatRunning);
    EXPECT_EQ(framesShown, 0) << "the ended round's lines blink on over the repeat";
}

class RepeatCountTest : public RepeatRoundTest {};

/// The repeat draws its unseen grid of three scatters at a count of none, then gives itself the round's
/// spins: it plays as many as the round started with, each counted off as it starts, and none at none left.
TEST_P(RepeatCountTest, TheRepeatPlaysAsManySpinsAsTheRoundStartedWith) {
    ASSERT_TRUE(openMachine(GetParam()));
    finishDailyWinTasks();
    pressSpin();
    rigScatters();
    // Nothing drawn later adds spins to either round, nor opens a game in it.
    drawNoScatters();
    drawNoBonus();
    // The spins left as each spin's reels start, up to the result.
    const auto countsUntilTheResult = [this](std::vector<int>& left) {
        bool turning = false;
        return playUntil([&] {
            if (reelsTurn() && !std::exchange(turning, true)) {
                left.push_back(lineLogic().getFreeSpinCount());
            }
            turning = reelsTurn();
            return find<RewardFreespinOver>() != nullptr || find<FreespinOver>() != nullptr;
        });
    };
    ASSERT_TRUE(playUntil(isFreeSpinning, 30)) << describe();
    const int roundSpins = gameState().freeSpin.roundCount;
    ASSERT_GT(roundSpins, 0);
    std::vector<int> countedOff(static_cast<std::size_t>(roundSpins));
    std::iota(countedOff.rbegin(), countedOff.rend(), 0);
    std::vector<int> left;
    ASSERT_TRUE(countsUntilTheResult(left)) << describe();
    EXPECT_EQ(left, countedOff) << "the round's spins";
    wait(1);
    ASSERT_TRUE(buyRepeatTime()) << describe();
    ASSERT_TRUE(tapMember("remenu"));
    ASSERT_TRUE(waitUntil([this] { return find<RewardFreespinOver>() == nullptr; }, 5)) << describe();
    left.clear();
    ASSERT_TRUE(countsUntilTheResult(left)) << describe();
    EXPECT_TRUE(find<FreespinOver>()) << "the repeat's result";
    EXPECT_EQ(left, countedOff) << "the repeat's spins";
}

// Skull Cove and Storm Hammer, whose bought repeats were seen to start at none left. Golden Orchard's bees
// add spins to a round by draws of their own, which no scatter-free table stops.
INSTANTIATE_TEST_SUITE_P(Machines, RepeatCountTest, testing::Values("Pirates", "Thor"),
                         [](const testing::TestParamInfo<const char*>& info) {
                             return std::string(info.param);
                         });

INSTANTIATE_TEST_SUITE_P(Machines, RepeatStartTest, testing::Values("OrchardNew", "Zevo"),
                         [](const testing::TestParamInfo<const char*>& info) {
                             return std::string(info.param);
                         });

// Every machine of the catalogue but those whose round ends in a result that sells no repeat (DoriVezi,
// ZozoVore, Rovivazad2018, RuvudArav, VevivOzovivezu and Vuzid) and those whose round this test cannot
// play through: a choice of its own at the start (DudorEderav, Rizozur, Reriredu), a round not started by
// three scatters nor by an award (DodozadER), a bonus game met in the round (Zezi).
// clang-format off
constexpr const char* kMachines[] = {
    "OrchardNew", "Candy", "Egpyt", "Europe", "Maya", "Jungle", "Vovaro", "RivavAvo", "ZUZURE", "Zoriru",
    "Zorev", "Dazov", "ZurozarOre", "Pharaoh", "Halloween", "Diamond", "RovozaRedizeVuva", "Stoneage",
    "ZazEdurev", "Lion", "Oz", "ZidaDovud", "Thor", "Dragon", "DivuriVivovo_r2", "Vedudadora", "Unicorn",
    "Vuver", "Zaviriv", "Mermaid", "Rez", "NewYear", "Eagle", "Raze", "Zuvezur", "Vavevo", "QDragon",
    "ViziRirid", "RorovadArurozav", "VedavoDeduvu", "ZiDozez", "RiduzUvuda", "VuvedIveru", "RuzeZirur",
    "RidEzore", "ZazadozurAviz", "DodAzezar", "Vuvuzedoruzur", "VovivuzidAri", "Zaraz", "Vezedur", "Zevo",
    "Eskimo", "China", "Submarine", "India", "Japan", "Zerod", "Vade", "Pirates", "Zeus", "Vovododoz", "Wolf",
    "Gorilla", "Cowboy", "Vantor", "Monkey", "HolyRing", "RazovoZuved", "ZivoRivoveVizidAzizo", "Dedad",
    "Voltaic", "Vovur", "Zovudirazavi", "Zazariro", "Zarer", "Rorovur", "ZezUzu", "RuvUdaz", "Zadadi",
    "RuzovIde", "Varozavo", "Duvuzi", "Zuza", "Taobao", "Zuverev", "Vav", "Ghost", "Vezuriz", "Rureru",
    "Vodizido", "Revaveri", "VuvavorovUrura", "WoolBall", "Zombie", "ZadavivaDiz", "RavEzeR", "Duzado",
    "Zizo", "Vuvizo", "Zazaro", "ZizedArora", "RereriNew", "RuzavezaZid", "Ravo", "ZivUdo", "Zivevozo",
    "NilequeenNew", "NilequeenPlus", "Dragonfist", "SleepingBeauty", "DoruZodorUdi", "Sun", "WolfTotem",
    "ZiruVidu", "Vuruv", "RuzereraVeva", "Voziz", "Zezodidod", "RarovivIra", "VovEveraza", "ZudevivIvEved",
    "War", "Arab", "Terracotta", "CrockGold", "Vir777", "Rereri", "Vuzod", "Roviz", "Zudorur", "RiVedidir",
    "Christmas", "Ox", "Vizirad", "DozudEver", "Zovo", "Dolphin", "Nilequeen", "Rhino", "Sparta", "Classical",
    "Cat", "CnDragon", "Panda", "RidUzur", "Dodazezovaro",
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Machines, RepeatRoundTest, testing::ValuesIn(kMachines),
                         [](const testing::TestParamInfo<const char*>& info) {
                             return std::string(info.param);
                         });

} // namespace

namespace {

/// Where a kill falls in a round and its paid repeat.
enum class KillAt { Result, RepeatDue, InRepeat, RepeatResult, RepeatPaid };

class RepeatKillTest : public RoundPlay, public testing::WithParamInterface<KillAt> {
protected:
    /// Plays the repeat's spins on a grid that pays far more than the round did.
    bool playRepeatUntil(const std::function<bool()>& done) {
        return playLanding({"00000", "00000", "00000"}, done);
    }
};

// Whenever the game ends, the next launch pays the round once: its own win until the repeat has won more,
// then the repeat's; and once the repeat's result has paid, nothing more.
TEST_P(RepeatKillTest, TheNextLaunchPaysTheBetterRoundSoFarOnce) {
    const KillAt moment = GetParam();
    ASSERT_TRUE(openMachine("OrchardNew"));
    finishDailyWinTasks();
    pressSpin();
    rigScatters();
    ASSERT_TRUE(playUntil(isFreeSpinning, 30)) << describe();
    ASSERT_TRUE(playUntil([this] { return find<RewardFreespinOver>() != nullptr; })) << describe();
    wait(1);
    const std::int64_t first = lastWin();
    ASSERT_GT(first, 0);
    if (moment != KillAt::Result) {
        ASSERT_TRUE(buyRepeatTime()) << describe();
        ASSERT_TRUE(tapMember("remenu"));
        wait(0.5f);
    }
    const std::int64_t before = coins();
    const int levelBefore = gameState().getCurrLevelIdx();
    std::int64_t owed = first;
    if (moment == KillAt::InRepeat) {
        constexpr int kSpins = 2;
        for (int spin = 0; spin < kSpins; ++spin) {
            ASSERT_TRUE(playRepeatUntil(reelsTurn)) << describe();
            ASSERT_TRUE(playRepeatUntil([] { return !reelsTurn(); })) << describe();
        }
        ASSERT_TRUE(playUntil([] { return screen().spinState().areGatesOpen(); })) << describe();
        owed = gameState().getFreeSpinWinCoinSecond();
    } else if (moment == KillAt::RepeatResult || moment == KillAt::RepeatPaid) {
        ASSERT_TRUE(playRepeatUntil([this] { return find<FreespinOver>() != nullptr; })) << describe();
        owed = gameState().getFreeSpinWinCoinSecond();
        if (moment == KillAt::RepeatPaid) {
            ASSERT_TRUE(waitUntil([this] { return showsSecondRow(); })) << describe();
            // Free spins raise the level too: a level that the repeat reached paid its own reward on the way.
            EXPECT_EQ(coins(), before + owed + levelRewardsSince(levelBefore));
            owed = 0;
        }
    }
    if (moment != KillAt::Result && moment != KillAt::RepeatDue) {
        ASSERT_GT(std::max(owed, lastWin()), first) << "the repeat is ahead when the game ends";
    }
    const std::int64_t paidBefore = coins();
    kill();
    ASSERT_TRUE(openMachine("OrchardNew"));
    EXPECT_EQ(coins(), paidBefore + owed);
    EXPECT_EQ(unpaidWin(), 0);
    EXPECT_EQ(savedCoins(), coins());
}

std::string momentName(const testing::TestParamInfo<KillAt>& info) {
    constexpr std::array kNames = {"AtTheResult", "WithTheRepeatDue", "InTheRepeat", "AtTheRepeatsResult",
                                   "AfterItPaid"};
    return kNames[static_cast<std::size_t>(info.param)];
}

INSTANTIATE_TEST_SUITE_P(Moments, RepeatKillTest,
                         testing::Values(KillAt::Result, KillAt::RepeatDue, KillAt::InRepeat,
                                         KillAt::RepeatResult, KillAt::RepeatPaid),
                         momentName);

} // namespace

namespace {

using RoundVideoTest = RoundPlay;

// A watched video doubles a round's win on its result. The round's spins scored their wins in the machine's
// tournament as they came; the double is no spin's win, and the collect that pays it scores nothing. A game
// ended before the collect pays the double at the next start, and scores nothing for it either.
TEST_F(RoundVideoTest, ARoundsWinDoubledByAVideoIsPaidOnceAndScoresOnlyTheRoundsSpins) {
    prepare();
    const std::string machine = CsvUtil::sharedCsvUtil()->loadTournamentValue().front().vecLevelName.front();
    kill();
    for (const bool killed : {false, true}) {
        SCOPED_TRACE(killed);
        ASSERT_TRUE(openMachine(machine));
        finishDailyWinTasks();
        ASSERT_TRUE(tournamentScore()) << machine << " has no tournament";
        platform.videoReady = true;
        const std::int64_t scoreAtStart = *tournamentScore();
        drawNoScatters();
        pressSpin();
        rigScatters();
        if (!playUntil(isFreeSpinning, 30)) {
            ASSERT_TRUE(playUntil([] { return screen().spinState().areGatesOpen(); })) << describe();
            awardFreeSpins(3);
        }
        // Each free spin lands a paying grid, so that the round has a win to double at any seed.
        ASSERT_TRUE(playRoundOnPayingGrids()) << describe();
        wait(1);
        const std::int64_t round = lastWin();
        ASSERT_GT(round, 0);
        const std::int64_t before = coins();
        const std::int64_t score = *tournamentScore();
        ASSERT_GT(score, scoreAtStart) << "the round's spins scored nothing";
        ASSERT_TRUE(tapLabel("DOUBLE IT")) << describe();
        platform.finishVideo();
        ASSERT_TRUE(waitUntil([&] { return shows(DataCenter::changeNumToString(2 * round)); }, 5))
            << describe();
        if (killed) {
            kill();
            ASSERT_TRUE(openMachine(machine));
        } else {
            wait(1); // past the guard of the press on the video
            ASSERT_TRUE(tapLabel("COLLECT"));
            ASSERT_TRUE(waitUntil([this] { return !find<RewardFreespinOver>(); }));
        }
        EXPECT_EQ(coins(), before + 2 * round);
        EXPECT_EQ(savedCoins(), coins());
        EXPECT_EQ(unpaidWin(), 0);
        EXPECT_EQ(*tournamentScore(), score) << "the double scored in the tournament";
        kill();
    }
}

} // namespace
