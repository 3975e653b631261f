// A bonus game won by a free spin: its win joins the round's, and the round's result pays it once. So does a
// game that is killed after its result showed, on the next launch.

#include "engine/core/Random.h"
#include "engine/io/Settings.h"
#include "jackpots/JackPotCenter.h"
#include "jackpots/ladder/JackpotBonusOver.h"
#include "jackpots/ladder/JackpotLadderGame.h"
#include "jackpots/ladder/LadderPickNode.h"
#include "jackpots/ladder/LadderRules.h"
#include "machine/freespins/BonusGameOver.h"
#include "machine/freespins/results/RewardFreespinOver.h"
#include "machine/screen/events/EventHooks.h"
#include "state/BonusGameTable.h"
#include "state/RewardMarks.h"
#include "state/UserDataCenter.h"
#include "tests/machine/freespins/FeatureTest.h"
#include "tests/state/KilledMoments.h"
#include "tests/support/TapSeed.h"

#include <functional>
#include <optional>

using namespace machine;

namespace {

constexpr float kLongestGame = 30;

std::int64_t numberIn(std::string text) {
    std::erase(text, ',');
    return text.empty() ? -1 : std::stoll(text);
}

class BonusInFreeSpinsTest;

/// When each tier of a machine's pools last started again, as the settings store holds it.
struct PoolTimes {
    explicit PoolTimes(const std::string& machine) {
        const std::string link = JackPotCenter::getInstance()->getJackpotLinkNameForMap(machine);
        for (int tier = JACKPOT_MINI; tier <= JACKPOT_MAJOR; ++tier) {
            times.push_back(engine::Settings::shared().getInt64(
                JackPotCenter::getJackpotTimestampKey(JACKPOT_TYPE{tier}, link)));
        }
    }
    bool operator==(const PoolTimes&) const = default;
    std::vector<std::int64_t> times;
};

/// One road by which a bonus game pays: the machine, the game that its bonus symbols start (its own when
/// null), how the player gets to the result, which gives the bonus's win, and whether the round's last spin
/// starts it.
struct Road {
    const char* name;
    const char* machine;
    engine::Scene* (*game)();
    std::function<std::int64_t(BonusInFreeSpinsTest&)> playToTheResult;
    bool onTheLastSpin = false;
    /// Started by a paid spin rather than in free spins.
    bool onAPaidSpin = false;
};

class BonusInFreeSpinsTest : public FeatureTest, public testing::WithParamInterface<Road> {
public:
    /// With the day's free-spin task done and paid, so that only the round moves the balance.
    void SetUp() override {
        ASSERT_TRUE(openMachine(GetParam().machine));
        EventHooks::countDailyTask("task_free_spin");
        screen().events().offerTaskTip();
        wait(3);
        if (GetParam().game) {
            BonusGameTable::shared()->add(GetParam().machine, GetParam().game);
        }
    }

    /// A round whose first spin wins on its lines and whose next starts the bonus game, played to the game's
    /// result. Gives the round's win so far, the bonus's included.
    std::int64_t playIntoTheResult() {
        awardFreeSpins(GetParam().onTheLastSpin ? 2 : 3);
        EXPECT_TRUE(playNextSpin(smallWinGrid()));
        m_lineWin = lastWin();
        EXPECT_GT(m_lineWin, 0);
        m_before = coins();
        EXPECT_TRUE(waitUntil(reelsTurn));
        rig({"01234", "BBB34", "01234"});
        EXPECT_TRUE(waitUntil([] { return GameMainLayer::Instance() == nullptr; })) << describe();
        m_bonusWin = GetParam().playToTheResult(*this);
        EXPECT_GT(m_bonusWin, 0) << describe();
        return m_lineWin + m_bonusWin;
    }

    /// Taps at random what the game offers, until its result shows.
    bool pickToTheResult() {
        return tapAtRandomUntil(
            m_whim, [this] { return find<BonusGameOver>() != nullptr; }, kLongestGame);
    }

    /// Climbs the ladder with one coin on the way, and ends it on the first jackpot that shows: at its
    /// result, or at the first frame at which `stopAt` holds.
    bool climbToAJackpot(const std::function<bool()>& stopAt = [] { return false; }) {
        bool tookCoin = false;
        for (int picks = 0; picks < 20 && !find<JackpotBonusOver>(); ++picks) {
            std::vector<LadderPickNode*> shown;
            for (LadderPickNode* pick : findAll<LadderPickNode>()) {
                if (pick->isVisible() && pick->parent()->isVisible()) {
                    shown.push_back(pick);
                }
            }
            const auto hiding = [&](auto&& test) {
                return std::ranges::find_if(shown, test, &LadderPickNode::value);
            };
            auto chosen = hiding([](int value) { return ladder::jackpotOf(value).has_value(); });
            if (chosen == shown.end() && !tookCoin) {
                chosen =
                    hiding([](int value) { return value > ladder::kNext && value < ladder::kFirstJackpot; });
                tookCoin = chosen != shown.end();
            }
            if (chosen == shown.end()) {
                chosen = hiding([](int value) { return value == ladder::kNext; });
            }
            if (chosen == shown.end() || !tap(*chosen)) {
                return false;
            }
            if (waitUntil(stopAt, 6)) {
                return true;
            }
        }
        return waitUntil([&] { return stopAt() || find<JackpotBonusOver>(); }, 10);
    }

    /// Back on the machine, loses what is left of the round and collects its result: the balance rises by
    /// the round's win once.
    void expectTheRoundToPayOnce(std::int64_t roundWin) {
        ASSERT_TRUE(waitUntil([] { return GameMainLayer::Instance() != nullptr; }, 60)) << describe();
        EXPECT_EQ(coins(), m_before);
        if (!GetParam().onTheLastSpin) {
            ASSERT_TRUE(playNextSpin(losingGrid()));
        }
        ASSERT_TRUE(waitForPopup<RewardFreespinOver>()) << describe();
        EXPECT_EQ(textOf("lab_coin"), DataCenter::changeNumToString(roundWin));
        ASSERT_TRUE(collect());
        EXPECT_EQ(coins(), m_before + roundWin);
        EXPECT_EQ(savedCoins(), coins());
        EXPECT_EQ(unpaidWin(), 0);
    }

    /// The stored times of the pools that a road restarted, as they were when it ended.
    std::optional<PoolTimes> m_poolsAtTheEnd;
    /// The profile at each moment of the bonus's paid write, for the roads that keep it.
    std::optional<KilledMoments> m_moments;
    std::int64_t m_before = 0;
    std::int64_t m_lineWin = 0;
    std::int64_t m_bonusWin = 0;
    engine::Random m_whim{tapSeed()};
};

std::int64_t collectedBonusWin(BonusInFreeSpinsTest& test) {
    EXPECT_TRUE(test.pickToTheResult()) << test.describe();
    return gameState().bonus.bonusGameWin;
}

/// The wheel on the result, stopped on the segment that pays 2.5 times the win.
std::int64_t multipliedBonusWin(BonusInFreeSpinsTest& test) {
    EXPECT_TRUE(test.pickToTheResult()) << test.describe();
    const std::int64_t win = gameState().bonus.bonusGameWin;
    Privileges::grant(PrizeKind::MultiplierWheels, 1);
    EXPECT_TRUE(test.waitUntil([&] { return test.tapLabel("MULTIPLY"); }));
    EXPECT_TRUE(test.waitForPopup<BigWinEnhance>());
    test.scriptDraws({30});
    EXPECT_TRUE(test.tapLabel("SPIN"));
    test.wait(12);
    return win * 5 / 2;
}

/// The ladder plays for the pools of the machine in play, which has none: while it is climbed, that of a
/// machine that has some.
std::int64_t jackpotWin(BonusInFreeSpinsTest& test) {
    const std::string machine = levelKey();
    gameState().setCurrLevelCsvName("OrchardNew");
    EXPECT_TRUE(test.climbToAJackpot()) << test.describe();
    gameState().setCurrLevelCsvName(machine);
    return gameState().bonus.bonusGameWin;
}

/// The same, killed at the first frame at which a pool is stored as started again: the jackpot that it gave
/// is owed by then, in the same write, which stores nothing of either before it; before it only the coins
/// found on the way are owed. Gives what the bonus has added to the round's win at that frame.
std::int64_t jackpotUntilItsPoolRestarts(BonusInFreeSpinsTest& test) {
    const std::string machine = levelKey();
    gameState().setCurrLevelCsvName("OrchardNew");
    const PoolTimes before("OrchardNew");
    const std::int64_t owedBefore = std::stoll(UserDataCenter::getData(UserDataCenter::kFreeSpinFirstWinKey));
    bool written = false;
    RewardMarks::shared().onMoment = [&](RewardMarks::Moment moment) {
        if (moment == RewardMarks::Moment::BeforePayment && !written) {
            written = true;
            const std::int64_t coinsFound = numberIn(test.textOf("lab_win"));
            EXPECT_GT(coinsFound, 0);
            EXPECT_EQ(UserDataCenter::getData(UserDataCenter::kFreeSpinFirstWinKey),
                      std::to_string(owedBefore + coinsFound));
            EXPECT_EQ(PoolTimes("OrchardNew"), before);
        }
    };
    EXPECT_TRUE(test.climbToAJackpot([&] { return PoolTimes("OrchardNew") != before; })) << test.describe();
    RewardMarks::shared().onMoment = nullptr;
    EXPECT_TRUE(written) << "the pool and what it owes were stored apart";
    test.m_poolsAtTheEnd.emplace("OrchardNew");
    EXPECT_NE(*test.m_poolsAtTheEnd, before) << "no pool was restarted";
    gameState().setCurrLevelCsvName(machine);
    // The result, which adds the win to the last win, comes a second later.
    return test.unpaidWin() - test.m_lineWin;
}

/// The same, with the profile kept as it was at each moment of the write that takes the jackpot.
std::int64_t jackpotWithItsWriteKept(BonusInFreeSpinsTest& test) {
    test.m_moments.emplace(test.profile());
    const std::int64_t win = jackpotWin(test);
    test.m_moments->stop();
    return win;
}

/// Arab's lamps, opened until some coins show and the game goes on: what they add to the round's win so far.
std::int64_t coinsShownPartWay(BonusInFreeSpinsTest& test) {
    const std::int64_t roundSoFar = BonusInFreeSpinsTest::lastWin();
    EXPECT_TRUE(test.tapAtRandomUntil(
        test.m_whim, [&] { return test.find<BonusGameOver>() || test.unpaidWin() > roundSoFar; },
        kLongestGame))
        << test.describe();
    EXPECT_FALSE(test.find<BonusGameOver>());
    const std::int64_t shown = numberIn(test.textOf("total_win"));
    EXPECT_EQ(test.unpaidWin(), roundSoFar + shown) << "the coins shown join the round's win owed at launch";
    return test.unpaidWin() - test.m_lineWin;
}

/// What each road shows once its win is paid, and how the player leaves it.
void leaveTheResult(BonusInFreeSpinsTest& test) {
    if (test.find<BigWinEnhance>()) {
        EXPECT_TRUE(test.tapLabel("COLLECT"));
    } else if (test.find<BonusGameOver>()) {
        EXPECT_TRUE(test.waitUntil([&] { return test.tapLabel("COLLECT"); }));
    }
}

TEST_P(BonusInFreeSpinsTest, IsPaidOnceWithTheRound) {
    const std::int64_t roundWin = playIntoTheResult();
    EXPECT_EQ(coins(), m_before) << "the round's result pays the bonus";
    EXPECT_EQ(savedCoins(), m_before);
    EXPECT_EQ(unpaidWin(), roundWin) << "stored for the next launch, should the game end here";

    leaveTheResult(*this);
    expectTheRoundToPayOnce(roundWin);
}

TEST_P(BonusInFreeSpinsTest, KilledAfterItsResultIsPaidOnceOnTheNextLaunch) {
    const std::int64_t roundWin = playIntoTheResult();
    kill();
    ASSERT_TRUE(openMachine(GetParam().machine));
    EXPECT_EQ(coins(), m_before + roundWin);
    EXPECT_EQ(unpaidWin(), 0);
    if (m_poolsAtTheEnd) {
        EXPECT_EQ(PoolTimes("OrchardNew"), *m_poolsAtTheEnd) << "the pool is full again";
    }
}

/// A bonus game killed part-way through, in free spins: the next launch pays the round's win so far with the
/// coins that the game had shown.
class BonusKilledInFreeSpinsTest : public BonusInFreeSpinsTest {};

TEST_P(BonusKilledInFreeSpinsTest, IsPaidWithTheRoundOnTheNextLaunch) {
    const std::int64_t roundWin = playIntoTheResult();
    kill();
    ASSERT_TRUE(openMachine(GetParam().machine));
    EXPECT_EQ(coins(), m_before + roundWin);
    EXPECT_EQ(unpaidWin(), 0);
}

const Road kPartWayRoads[] = {{"ArabsOwnGamePartWay", "Arab", nullptr, coinsShownPartWay}};

INSTANTIATE_TEST_SUITE_P(Roads, BonusKilledInFreeSpinsTest, testing::ValuesIn(kPartWayRoads),
                         [](const testing::TestParamInfo<Road>& road) {
                             return std::string(road.param.name);
                         });

/// A jackpot killed at any moment of the write that takes it, on a paid spin or in free spins: the next
/// launch pays the win with the jackpot and finds the pool started again, or pays the coins found on the way
/// without it and finds the pool full.
class JackpotKillTest : public BonusInFreeSpinsTest {};

TEST_P(JackpotKillTest, AtAnyMomentOfItsWriteIsPaidOnceOrNotAtAll) {
    const PoolTimes full("OrchardNew");
    std::int64_t unpaid = 0;
    std::int64_t paid = 0;
    if (GetParam().onAPaidSpin) {
        unpaid = coins() - totalBet();
        startSpin({"01234", "BBB34", "01234"});
        ASSERT_TRUE(waitUntil([] { return GameMainLayer::Instance() == nullptr; })) << describe();
        const std::int64_t win = GetParam().playToTheResult(*this);
        ASSERT_GT(win, 0);
        paid = unpaid + win;
    } else {
        const std::int64_t roundWin = playIntoTheResult();
        unpaid = m_before + m_lineWin;
        paid = m_before + roundWin;
    }
    const std::int64_t coinsFound = numberIn(textOf("lab_win"));
    ASSERT_GT(coinsFound, 0);
    unpaid += coinsFound;
    const PoolTimes restarted("OrchardNew");
    ASSERT_NE(restarted, full);
    ASSERT_TRUE(m_moments);
    for (const KilledMoments::Moment moment : KilledMoments::kAll) {
        kill();
        ASSERT_TRUE(m_moments->restore(moment)) << nameOf(moment);
        ASSERT_TRUE(openMachine(GetParam().machine));
        const bool isPaid = moment != KilledMoments::Moment::BeforePayment;
        EXPECT_EQ(coins(), isPaid ? paid : unpaid) << nameOf(moment);
        EXPECT_EQ(unpaidWin(), 0) << nameOf(moment);
        EXPECT_TRUE(PoolTimes("OrchardNew") == (isPaid ? restarted : full)) << nameOf(moment);
    }
}

const Road kJackpotRoads[] = {
    {"LadderInFreeSpins", "Classical", [] { return JackpotLadderGame::scene(ladder::kClassical); },
     jackpotWithItsWriteKept, true},
    {"LadderOnAPaidSpin", "Classical", [] { return JackpotLadderGame::scene(ladder::kClassical); },
     jackpotWithItsWriteKept, false, true},
};

INSTANTIATE_TEST_SUITE_P(Roads, JackpotKillTest, testing::ValuesIn(kJackpotRoads),
                         [](const testing::TestParamInfo<Road>& road) {
                             return std::string(road.param.name);
                         });

const Road kRoads[] = {
    {"ArabsOwnGame", "Arab", nullptr, collectedBonusWin},
    {"ArabsGameOnTheMultiplierWheel", "Arab", nullptr, multipliedBonusWin},
    {"LadderJackpot", "Classical", [] { return JackpotLadderGame::scene(ladder::kClassical); }, jackpotWin,
     true},
    {"LadderJackpotAsItsPoolRestarts", "Classical",
     [] { return JackpotLadderGame::scene(ladder::kClassical); }, jackpotUntilItsPoolRestarts, true},
};

INSTANTIATE_TEST_SUITE_P(Roads, BonusInFreeSpinsTest, testing::ValuesIn(kRoads),
                         [](const testing::TestParamInfo<Road>& road) {
                             return std::string(road.param.name);
                         });

} // namespace
