// A seed plays one game however the player taps or lingers: two visits from a new profile at one seed, one
// that lets every spin run out and one that stops every spin early, taps through the effects and lingers
// over its picks, play the same grids, wins and balance.

#include "tools/driver/PaceCheck.h"

#include "app/SampleMachines.h"
#include "engine/core/Notifications.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/scene/Director.h"
#include "machine/MachineServices.h"
#include "quests/CollectActivityMessages.h"
#include "state/DataCenter.h"
#include "tests/support/TapSeed.h"
#include "themes/ravo/BonusRavoGame.h"
#include "themes/zevo/BonusZevoGame.h"
#include "tools/driver/Driver.h"
#include "tools/driver/RiggedSpin.h"

#include <gmock/gmock.h>

#include <csignal>
#include <cstdio>
#include <iostream>
#include <vector>

namespace {

// The machines of families whose rounds come within a few dozen spins: free spins, a link round, a pick
// board, a choice of free spins.
TEST(PaceCheckTest, TwoVisitsAtOneSeedPlayOneGameAtEitherPace) {
    const std::uint64_t seed = soakSeed();
    for (const char* machine : {"Candy", "ViziRirid", "OrchardNew", "DoriVezi", "Vuzid"}) {
        SCOPED_TRACE(machine);
        const PaceReport report = comparePaces(machine, seed, {.spins = 40});
        EXPECT_EQ(report.spins, 40);
        // A parting that the players' own choices came before says nothing of the game, and is printed.
        EXPECT_FALSE(report.isFault()) << report.toJson();
        EXPECT_THAT(report.failures, testing::IsEmpty());
        if (report.parting && report.choicesParted) {
            std::cout << "the players chose otherwise first: " << report.toJson() << '\n';
        }
    }
}

// Bamboo Shuffle's respin draws its grid anew, which cleared the relief mark of the spin before it before a
// spin request could count it; a quick stop's request counted it first, so the two players met the six
// reliefs' end at other spins. At this seed the patient player's 128th spin is its first relief.
TEST(PaceCheckTest, ARespinLeavesTheReliefBeforeItCountedAtEitherPace) {
    const PaceReport report = comparePaces("Panda", 3449816768, {.spins = 140});
    EXPECT_FALSE(report.parting) << report.toJson();
}

// What the game takes away in a frame that the player lingers through is no longer there to tap: at this
// seed one of Frame Fortune's offers went in the frame before the hasty player's tap, which reached for it.
TEST(PaceCheckTest, AnOfferThatGoesAsThePlayerLingersIsNotTapped) {
    const PaceReport report = comparePaces("DoriVezi", 4038532849, {.spins = 40});
    EXPECT_EQ(report.spins, 40);
    EXPECT_THAT(report.failures, testing::IsEmpty());
}

/// Opens Raven Crown's catching game once, as soon as the machine first stands idle. Its spins draw no bonus
/// symbols, which at some seeds opened a bonus game of their own.
class OpensTheCatchingGame : public engine::Object {
public:
    OpensTheCatchingGame() {
        drawNoBonus();
        scheduleUpdate();
    }
    void update(float) override {
        GameMainLayer* screen = GameMainLayer::Instance();
        if (!m_opened && screen && screen->isRunning() && screen->getSpinStage() == SPIN_STAGE_IDLE) {
            m_opened = true;
            engine::director().pushScene(BonusRavoGame::scene());
        }
    }

private:
    bool m_opened = false;
};

// Its coins fly from the moment they come, so the offers never stand still: each player catches each coin on
// the wing, at the same age, and both catch the same nine.
TEST(PaceCheckTest, CatchesTheFlyingCoinsOfABonusGameAtEitherPace) {
    const PaceReport report =
        comparePaces("Ravo", soakSeed(),
                     {.spins = 3, .alongside = [] { return std::make_unique<OpensTheCatchingGame>(); }});
    EXPECT_THAT(report.failures, testing::IsEmpty());
    EXPECT_EQ(report.spins, 3);
    EXPECT_EQ(report.bonusGames, 1);
    EXPECT_FALSE(report.parting) << report.toJson();
    EXPECT_FALSE(report.choiceParting) << report.toJson();
}

/// Lands three scatters on the first spin of Santa's Sleigh Ride, whose free spins open with a pick of
/// falling balls.
class StartsTheBallPick : public engine::Object {
public:
    StartsTheBallPick() { scheduleUpdate(); }
    void update(float) override {
        const GameMainLayer* screen = GameMainLayer::Instance();
        if (!m_rigged && screen && screen->getSpinStage() == SPIN_STAGE_RUNNING) {
            m_rigged = true;
            rigSpin({"1S345", "56781", "S34S6"});
        }
    }

private:
    bool m_rigged = false;
};

// The balls fall in batches by the clock, so a player who lingers longer meets more of them or fewer: the
// patient player chose among twelve where the hasty one chose among seven, and their choices read as parted
// though each ball shows the next value of the award whichever is tapped. Both choose a ball, at either pace.
TEST(PaceCheckTest, ChoosesAmongFallingBallsAlikeHoweverManyFall) {
    const PaceReport report =
        comparePaces("Rovivazad2018", soakSeed(),
                     {.spins = 1, .alongside = [] { return std::make_unique<StartsTheBallPick>(); }});
    EXPECT_THAT(report.failures, testing::IsEmpty());
    EXPECT_GT(report.freeSpins, 0);
    EXPECT_FALSE(report.parting) << report.toJson();
    EXPECT_FALSE(report.choiceParting) << report.toJson();
}

/// Opens Tractor Farm's roulette once, as soon as the machine first stands idle, with a round of the most
/// landings that it draws: seven turns of the wheel, each some nine seconds for a player who lets the button
/// stand a moment before pressing it.
class OpensTheLongestRoulette : public engine::Object {
public:
    OpensTheLongestRoulette() {
        drawNoBonus();
        scheduleUpdate();
    }
    void update(float) override {
        GameMainLayer* screen = GameMainLayer::Instance();
        if (!m_opened && screen && screen->isRunning() && screen->getSpinStage() == SPIN_STAGE_IDLE) {
            m_opened = true;
            // The last kind of three wins, and each other kind lands twice.
            engine::rng().script(std::vector<std::uint32_t>(kRoundDraws, 2));
            engine::director().pushScene(BonusZevoGame::scene());
        }
        for (const auto& child : engine::director().runningScene()->children()) {
            if (const auto* game = dynamic_cast<const BonusZevoGame*>(child.get())) {
                landings = std::ssize(game->round().landings);
            }
        }
    }
    static constexpr std::size_t kRoundDraws = 14;
    static inline std::ptrdiff_t landings = 0;

private:
    bool m_opened = false;
};

// Each turn shows an animal and no new text, and the button that comes back for the next turn was no sign of
// progress: a round that took more than a minute read as a stall at either pace.
TEST(PaceCheckTest, PlaysARouletteOfMoreThanAMinuteToItsEnd) {
    OpensTheLongestRoulette::landings = 0;
    const PaceReport report =
        comparePaces("Zevo", soakSeed(),
                     {.spins = 3, .alongside = [] { return std::make_unique<OpensTheLongestRoulette>(); }});
    EXPECT_EQ(OpensTheLongestRoulette::landings, 7);
    EXPECT_THAT(report.failures, testing::IsEmpty());
    EXPECT_EQ(report.bonusGames, 1);
    EXPECT_FALSE(report.parting) << report.toJson();
}

/// Takes a draw of the game's for every frame that the reels run, as a look drawn on the game's stream would.
class DrawsWhileTheReelsRun : public engine::Object {
public:
    DrawsWhileTheReelsRun() { scheduleUpdate(); }
    void update(float) override {
        if (GameMainLayer* screen = GameMainLayer::Instance();
            screen && screen->getSpinStage() != SPIN_STAGE_IDLE) {
            engine::rng().next();
        }
    }
};

TEST(PaceCheckTest, FindsADrawWhoseCountHangsOnHowLongTheReelsRan) {
    const PaceReport report =
        comparePaces(SampleMachines::kPlainLines, 7,
                     {.spins = 3, .alongside = [] { return std::make_unique<DrawsWhileTheReelsRun>(); }});
    ASSERT_TRUE(report.parting);
    EXPECT_THAT(*report.parting, testing::StartsWith("after 0 spins settled"));
    EXPECT_FALSE(report.choicesParted);
    EXPECT_TRUE(report.isFault());
}

/// Grants double experience for six seconds as the machine opens, as a prize would, and notes at
/// each spin's start whether the spin earns it.
class GrantsAShortBoost : public engine::Object {
public:
    GrantsAShortBoost() {
        DataCenter::setDoubleExpTime(6);
        engine::post(CollectMessage::kDoubleExpWon);
        doubled.emplace_back();
        scheduleUpdate();
    }
    void update(float) override {
        const GameMainLayer* screen = GameMainLayer::Instance();
        const bool idle = !screen || screen->getSpinStage() == SPIN_STAGE_IDLE;
        if (m_wasIdle && !idle) {
            doubled.back().push_back(DataCenter::getIsDoubleExp());
        }
        m_wasIdle = idle;
    }
    static inline std::vector<std::vector<bool>> doubled;

private:
    bool m_wasIdle = true;
};

// A boost of so many seconds gave the hasty player, whose spins are shorter, more spins in it: its level rose
// sooner, and the reward drawn as it rose moved every draw after it. Both players earn it on the same spins.
TEST(PaceCheckTest, ABoostOfSoManySecondsLastsAsManySpinsAtEitherPace) {
    GrantsAShortBoost::doubled.clear();
    const PaceReport report =
        comparePaces(SampleMachines::kPlainLines, soakSeed(),
                     {.spins = 20, .alongside = [] { return std::make_unique<GrantsAShortBoost>(); }});
    EXPECT_THAT(report.failures, testing::IsEmpty());
    ASSERT_THAT(GrantsAShortBoost::doubled, testing::SizeIs(2));
    EXPECT_THAT(GrantsAShortBoost::doubled[0], testing::Contains(true));
    EXPECT_EQ(GrantsAShortBoost::doubled[0], GrantsAShortBoost::doubled[1]);
}

// Picks that one player made on a board whose round was decided, and the other did not, are passed over where
// the two go on choosing alike; a button, a last tap or another pick is where they part.
TEST(PaceCheckTest, PassesOverMorePicksOnADecidedBoard) {
    using Choices = std::vector<PacedPlayer::Choice>;
    const PacedPlayer::Choice pick{0, "pick", true};
    const PacedPlayer::Choice extra{0, "extra pick", true};
    const PacedPlayer::Choice button{0, "button", false};
    const PacedPlayer::Choice other{0, "other pick", true};
    struct Case {
        const char* what;
        Choices one, two;
        std::pair<std::size_t, std::size_t> parting;
    };
    const Case cases[] = {
        {"alike", {pick, button}, {pick, button}, {2, 2}},
        {"one more pick before the result", {pick, extra, button}, {pick, button}, {3, 2}},
        {"two more picks", {pick, extra, extra, button}, {pick, button}, {4, 2}},
        {"the other's one more pick", {pick, button, pick}, {pick, extra, button, pick}, {3, 4}},
        {"one more button", {pick, button, button}, {pick, button}, {2, 2}},
        {"one more pick at the end", {pick, extra}, {pick}, {1, 1}},
        {"another pick", {pick, extra, button}, {pick, other, button}, {1, 1}},
    };
    for (const Case& test : cases) {
        EXPECT_EQ(firstChoiceParting(test.one, test.two), test.parting) << test.what;
    }
}

/// Ends its process as a crash would, once the machine is open.
class Crashes : public engine::Object {
public:
    Crashes() {
        std::fputs("the machine is open\n", stderr);
        std::fflush(stderr);
        std::raise(SIGKILL);
    }
};

// A log holds how to play a machine again whatever becomes of its process: the line goes out before the
// machine opens, and again with the crash.
TEST(PaceCheckTest, APaceRunThatCrashesLeavesTheLineThatPlaysItAgain) {
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    const bool sound =
        comparePacesApart(SampleMachines::kPlainLines, 7,
                          {.spins = 3, .alongside = [] { return std::make_unique<Crashes>(); }});
    const std::string report = testing::internal::GetCapturedStdout();
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_FALSE(sound);
    const std::string again = fmt::format("./dev pace {} --spins 3 --seed 7", SampleMachines::kPlainLines);
    ASSERT_NE(said.find("the machine is open"), std::string::npos) << said;
    EXPECT_LT(said.find(again), said.find("the machine is open")) << said;
    EXPECT_THAT(report, testing::AllOf(testing::HasSubstr("crashed"), testing::HasSubstr(again)));
}

/// Notes, as the machine opens, what the game's stream gives next.
class NotesTheStream : public engine::Object {
public:
    NotesTheStream() { noted.push_back(engine::Random::get().peek(0)); }
    static inline std::vector<std::uint32_t> noted;
};

// A visit draws as a game started at its seed in a window does, so that a seed that a pace run finds plays
// there: holding the pools still once made them on a machine that had not, and making them seeds every
// pool from the game's stream.
TEST(PaceCheckTest, AVisitDrawsAsAGameStartedAtItsSeedDoes) {
    for (const char* machine : {SampleMachines::kPlainLines, SampleMachines::kShipped}) {
        SCOPED_TRACE(machine);
        NotesTheStream::noted.clear();
        comparePaces(machine, 7,
                     {.spins = 1, .alongside = [] { return std::make_unique<NotesTheStream>(); }});
        Driver game;
        game.options.seed = 7;
        game.options.keepsRequests = false;
        ASSERT_TRUE(game.startMachine(machine));
        const std::uint32_t next = engine::Random::get().peek(0);
        game.quit();
        EXPECT_THAT(NotesTheStream::noted, testing::ElementsAre(next, next));
    }
}

} // namespace
