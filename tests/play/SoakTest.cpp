#include "tools/driver/Soak.h"

#include "lines/ResultGrid.h"
#include "machine/MachineServices.h"
#include "machine/screen/GameScene.h"
#include "machine/screen/ScreenMessages.h"
#include "machine/screen/SpinState.h"
#include "rewards/RotaryTableLayer.h"
#include "state/TimedOffers.h"
#include "store/PurchaseRoad.h"
#include "tests/support/GameTest.h"
#include "tests/support/MachineTest.h"
#include "tests/support/TapSeed.h"
#include "themes/rapid/RapidJackpotReport.h"
#include "tools/dev/PlayCommands.h"
#include "tools/driver/RiggedSpin.h"
#include "tools/driver/soak/SoakAudit.h"
#include "util/SceneManage.h"
#include "util/StringUtil.h"

#include <cstdlib>
#include <iostream>
#include <random>

using testing::AllOf;
using testing::Contains;
using testing::HasSubstr;

namespace {

constexpr const char* kMachine = "Stoneage";

/// Buys a package as large as the first win while it shows: a store package, or one of the coin packages that
/// are sold around the machines, which `Purchases` grants.
template <bool kSoldOnTheMachine>
struct BuysAPackageAsLargeAsAWin : GameMainLayer {
    void playNormalWinEffect() override {
        if (!std::exchange(m_hasBought, true)) {
            const std::int64_t coins = StringUtil::toInt64(machine::gameState().getLastWin());
            PurchaseOffer offer{.kind = BuyKind::CoinStore,
                                .productId = "coins_1",
                                .cents = 199,
                                .baseAmount = coins,
                                .coins = coins};
            if (kSoldOnTheMachine) {
                offer.coinPurchaseReason = _INAPP_TYPE::BigWin;
            }
            PurchaseRoad::get().buy(std::move(offer));
            PurchaseRoad::get().settle(true);
            ++bought;
        }
        GameMainLayer::playNormalWinEffect();
    }
    bool m_hasBought = false;
    /// The packages that such screens bought, whatever else the player bought meanwhile.
    static inline int bought = 0;
};

/// The spins of a test's screens, which one visit counts for the next.
struct LeavesOnce {
    static inline int spins = 0;
};

struct SoakTest : GameTest {
    /// Starts the game on a machine whose screen is the test's own.
    template <class Screen>
    bool openWith(const char* machine) {
        options.machine = machine;
        launch();
        GameScene::registerScreen(machine, engine::Loader<Screen>());
        return waitFor<Screen>() != nullptr;
    }
    /// Soaks a machine whose screen has a fault.
    template <class Screen>
    std::vector<std::string> failuresOf(int spins = 12, const char* machine = kMachine) {
        EXPECT_TRUE(openWith<Screen>(machine));
        return soak(*this, machine, spins).failures;
    }
};

// At a fresh seed each run, which the test prints: a sound machine passes whatever the player's whims.
TEST_F(SoakTest, ASoundMachinePassesAndItsFiguresAddUp) {
    options.seed = soakSeed();
    const SoakReport report = soak(*this, kMachine, 60);
    EXPECT_THAT(report.failures, testing::IsEmpty());
    EXPECT_EQ(report.screen, "GameMainLayer");
    EXPECT_EQ(report.spins, 60);
    EXPECT_GT(report.won, 0);
    EXPECT_EQ(report.endCoins,
              report.startCoins - report.bet + report.won + report.otherCredits + report.topUps);
}

engine::Node* descendantNamed(const engine::Node& node, std::string_view name) {
    for (const engine::RefPtr<engine::Node>& child : node.children()) {
        if (child->name() == name) {
            return child.get();
        }
        if (engine::Node* found = descendantNamed(*child, name)) {
            return found;
        }
    }
    return nullptr;
}

/// Opens a round of free spins on its first spin, every spin of which wins, and leaves the round's result no
/// way on but RESPIN, which the player's hour of repeats makes free: the round is played again, and the
/// worse of its two tries is forfeited, whatever the player's whims.
struct RepeatsARoundOfWins : GameMainLayer {
    static constexpr int kRoundSpins = 3;

    void showGameAnima() override {
        if (machine::isInFreeSpinRound()) {
            rigSpin(smallWinOnFirstLine());
        }
    }
    void actionDoneSetGameBgAnima() override {
        if (!std::exchange(m_hasOpenedARound, true)) {
            // As the spin's own draw awards them: the stop hands that award to the round.
            machine::lineLogic().setNextFreeTimes(kRoundSpins);
            machine::lineLogic().addAnimationOrEffectType(EFFECT_FREE_SPIN);
        }
    }
    void addFreeSpinOverEffect() override {
        GameMainLayer::addFreeSpinOverEffect();
        const engine::Node* result = machine::rootLayer().child(RootTag::kFreeSpinResult);
        if (engine::Node* collect = result ? descendantNamed(*result, "menuNode") : nullptr) {
            collect->setVisible(false);
        }
    }
    bool m_hasOpenedARound = false;
};

/// The worse round of a bought repeat wins what its result never pays, and the soak tops up a balance that
/// runs low: neither is a win or a credit of the game's, and the line still adds up to the coin. A seed alone
/// would meet a repeat by chance, which a lobby that comes a little later takes away.
TEST_F(SoakTest, KeepsTheWinsOfAForfeitedRoundAndItsOwnTopUpsApart) {
    constexpr const char* kRepeatingMachine = "Thor";
    ASSERT_TRUE(openWith<RepeatsARoundOfWins>(kRepeatingMachine));
    TimedOffers::setIsBuyRepeat(true);
    TimedOffers::setRepeatTime(3600);
    // Low on coins from the start.
    DataCenter& state = machine::gameState();
    state.subTotalCoinNum(StringUtil::toInt64(state.getTotalCoinNum()) - state.getTotalBetNum());
    const SoakReport report = soak(*this, kRepeatingMachine, 300);
    EXPECT_THAT(report.failures, testing::IsEmpty());
    EXPECT_GT(report.forfeited, 0);
    EXPECT_GT(report.topUps, 0);
    EXPECT_EQ(report.endCoins,
              report.startCoins - report.bet + report.won + report.otherCredits + report.topUps);
}

/// A restless player may buy the repeat of a round's free spins: its package, the largest with the bonus of a
/// first purchase, comes to thousands of times the start, and the report says that it was bought. The round
/// and a result that only a bought repeat leaves are arranged, so that any seed meets the offer; the player's
/// whims are drawn from a fresh seed each run, which the test prints.
TEST_F(SoakTest, CountsWhatThePlayerBoughtAmongTheOtherCredits) {
    constexpr const char* kBuyingMachine = "Pirates";
    options.seed = soakSeed();
    ASSERT_TRUE(openWith<RepeatsARoundOfWins>(kBuyingMachine));
    const SoakReport report = soak(*this, kBuyingMachine, 30);
    EXPECT_THAT(report.failures, testing::IsEmpty());
    EXPECT_GT(report.bought, 0);
    EXPECT_LE(report.bought, report.otherCredits);
    EXPECT_EQ(report.endCoins,
              report.startCoins - report.bet + report.won + report.otherCredits + report.topUps);
}

/// Wins the machine's bonus game on the first spin.
struct WinsItsBonus : GameMainLayer {
    void actionDoneSetGameBgAnima() override {
        if (!std::exchange(m_hasWon, true)) {
            machine::lineLogic().addAnimationOrEffectType(EFFECT_BONUS);
        }
    }
    bool m_hasWon = false;
};

constexpr const char* kBonusMachine = "China";

TEST_F(SoakTest, CountsAVisitOnceThoughABonusGameCoversTheMachine) {
    ASSERT_TRUE(openWith<WinsItsBonus>(kBonusMachine));
    // Its one bonus game is the screen's: the spins draw none of their own, nor a round of free spins.
    MachineTest::drawNoBonus();
    MachineTest::drawNoScatters();
    // The soak ends by leaving the machine; the screen is kept so that its figures can be read after.
    const engine::RefPtr<WinsItsBonus> screen = find<WinsItsBonus>();
    const VisitStats& visit = screen->visitStats();
    const VisitStats before = visit;
    const SoakReport report = soak(*this, kBonusMachine, 12);
    EXPECT_THAT(report.failures, testing::IsEmpty());
    EXPECT_EQ(report.bonusGames, 1);
    EXPECT_EQ(report.spins, visit.m_iSpinCountStat - before.m_iSpinCountStat);
    EXPECT_EQ(report.bet, visit.m_lServerBetTotal - before.m_lServerBetTotal);
    EXPECT_EQ(report.won, visit.m_lServerWinTotalA - before.m_lServerWinTotalA);
}

TEST_F(SoakTest, FindsAnEffectThatKeepsTheQueue) {
    struct Screen : GameMainLayer {
        void actionDoneSetGameBgAnima() override {
            machine::lineLogic().addAnimationOrEffectType(EFFECT_THEME_2);
        }
        void showGameSpecialEffect(SymbolLinkTypeTag) override {}
    };
    EXPECT_THAT(failuresOf<Screen>(), Contains(HasSubstr("stalled")));
}

TEST_F(SoakTest, FindsALineThatPaysTooMuch) {
    struct Screen : GameMainLayer {
        void calculateOneLineWinCoin(const LineInfoTag& line) override {
            LineInfoTag doubled = line;
            doubled.lineMultiplier *= 2;
            GameMainLayer::calculateOneLineWinCoin(doubled);
        }
    };
    EXPECT_THAT(failuresOf<Screen>(30), Contains(HasSubstr("the lines of")));
}

/// A reward spin of a machine of its own rules may price another grid than it shows, as Lava Peak's volcano
/// prices its collection with reel 0 aside: the audit leaves each spin of a run to the rules, the last too,
/// whose count has run out as it starts, and holds the paid spin after the run to the pay table again.
TEST_F(SoakTest, LeavesTheLastRewardSpinOfARunToItsRulesButNotThePaidSpinAfter) {
    ASSERT_TRUE(startMachine("RuzereraVeva"));
    Config& grid = machine::reelConfig();
    for (const MatrixPos& cell : grid::visible()) {
        grid.saveSelValidSymbolType(cell.x, cell.y, SYMBOL_SCORE_1);
    }
    SoakReport report;
    const SoakAudit audit(*this, report);
    const auto settle = [](int rewardSpinsToCome) {
        machine::gameState().respin.rewardSpinNum = rewardSpinsToCome;
        engine::post(ScreenMessage::kSpinSettled);
    };
    // Every line of the grid pays, so that a spin said to pay nothing is priced wrong.
    const auto priceAtNothing = [] { engine::post(ScreenMessage::kGridPriced, std::int64_t{0}); };

    settle(1);
    // The run counts its last spin off as the spin starts.
    machine::gameState().respin.rewardSpinNum = 0;
    priceAtNothing();
    EXPECT_THAT(report.failures, testing::IsEmpty());

    settle(0);
    priceAtNothing();
    EXPECT_THAT(report.failures, Contains(HasSubstr("the lines of")));
}

TEST_F(SoakTest, FindsReelsThatDifferFromTheGrid) {
    struct Screen : GameMainLayer {
        void actionDoneSetGameBgAnima() override {
            Config& grid = machine::reelConfig();
            grid.saveSelValidSymbolType(0, 4, grid.symbolAt(0, 4) == 0 ? 1 : 0);
        }
    };
    EXPECT_THAT(failuresOf<Screen>(), Contains(HasSubstr("reel 4 row 0 shows")));
}

TEST_F(SoakTest, TakesTheTwoKindsOfASquareMachinesBestSymbolForOne) {
    struct Screen : GameMainLayer {
        void actionDoneSetGameBgAnima() override {
            Config& grid = machine::reelConfig();
            for (const MatrixPos& cell : grid::visible()) {
                if (const TAG_SYMBOL_TYPE type = grid.symbolAt(cell.x, cell.y); type <= SYMBOL_SCORE_8) {
                    grid.saveSelValidSymbolType(cell.x, cell.y,
                                                type == SYMBOL_SCORE_9 ? SYMBOL_SCORE_8 : SYMBOL_SCORE_9);
                }
            }
        }
    };
    EXPECT_THAT(failuresOf<Screen>(12, "Cowboy"), testing::Not(Contains(HasSubstr("shows"))));
}

TEST_F(SoakTest, FindsAWinThatIsPaidTwiceOrNotAtAll) {
    struct PaysTwice : GameMainLayer {
        void playNormalWinEffect() override {
            machine::gameState().addTotalCoinNum(machine::gameState().getLastWin());
            GameMainLayer::playNormalWinEffect();
        }
    };
    EXPECT_THAT(failuresOf<PaysTwice>(30), Contains(HasSubstr("paid twice")));

    struct NeverPays : GameMainLayer {
        void actionDoneSetGameBgAnima() override { addWinToServerStatistics(1); }
    };
    EXPECT_THAT(failuresOf<NeverPays>(), Contains(HasSubstr("coins are missing")));
}

// A rapid machine may report its ladder in the visit's feature total alone: the soak counts it as the
// machine's pay all the same, and not as coins from nowhere or a win paid again.
TEST_F(SoakTest, CountsAWinReportedAsAFeatureAloneAsTheMachinesPay) {
    struct PaysAFeatureAsLargeAsAWin : GameMainLayer {
        void playNormalWinEffect() override {
            if (!std::exchange(m_hasPaid, true)) {
                m_paid = StringUtil::toInt64(machine::gameState().getLastWin());
                machine::gameState().addTotalCoinNum(m_paid);
                rapid::reportJackpot(*this, m_paid, rapid::ReportedIn::Features);
            }
            GameMainLayer::playNormalWinEffect();
        }
        bool m_hasPaid = false;
        std::int64_t m_paid = 0;
    };
    ASSERT_TRUE(openWith<PaysAFeatureAsLargeAsAWin>(kMachine));
    const engine::RefPtr<PaysAFeatureAsLargeAsAWin> screen = find<PaysAFeatureAsLargeAsAWin>();
    const VisitStats before = screen->visitStats();
    const SoakReport report = soak(*this, kMachine, 30);
    EXPECT_THAT(report.failures, testing::IsEmpty());
    ASSERT_GT(screen->m_paid, 0) << "no win in 30 spins";
    // The restless player may buy a repeat of a round of free spins, whose worse round the machine booked
    // among its wins and never pays.
    EXPECT_EQ(report.won + report.forfeited,
              screen->visitStats().m_lServerWinTotalA - before.m_lServerWinTotalA + screen->m_paid);
    EXPECT_EQ(report.endCoins,
              report.startCoins - report.bet + report.won + report.otherCredits + report.topUps);
}

TEST_F(SoakTest, HoldsABonusGameToTheBooksButNotAGambleOnAWin) {
    // The machine books the bonus game's result as it comes back, and its result popup has paid it.
    struct PaysItsBonusAgain : WinsItsBonus {
        void onEnter() override {
            const std::int64_t win = machine::gameState().bonus.bonusGameWin;
            WinsItsBonus::onEnter();
            machine::gameState().addTotalCoinNum(win);
        }
    };
    const std::vector<std::string> failures = failuresOf<PaysItsBonusAgain>(12, kBonusMachine);
    EXPECT_THAT(failures,
                Contains(AllOf(HasSubstr("a win was paid twice"), HasSubstr("over TurnCoinLayer"))));

    // The double-up wheel stakes a win that the machine has paid, and its opener settles the loss.
    struct LosesTheWinOnTheWheel : GameMainLayer {
        void playNormalWinEffect() override {
            if (!std::exchange(m_hasGambled, true)) {
                machine::gameState().subTotalCoinNum(machine::gameState().getLastWin());
                engine::director().pushScene(engine::create<RouletteScene>());
            }
            GameMainLayer::playNormalWinEffect();
        }
        bool m_hasGambled = false;
    };
    EXPECT_THAT(failuresOf<LosesTheWinOnTheWheel>(30), testing::IsEmpty());
}

TEST_F(SoakTest, TellsABoughtPackageFromAWinPaidTwice) {
    EXPECT_THAT(failuresOf<BuysAPackageAsLargeAsAWin<false>>(30), testing::IsEmpty());
    EXPECT_THAT(failuresOf<BuysAPackageAsLargeAsAWin<true>>(30), testing::IsEmpty());
    EXPECT_EQ(BuysAPackageAsLargeAsAWin<false>::bought, 1) << "a soak without a win buys nothing";
    EXPECT_EQ(BuysAPackageAsLargeAsAWin<true>::bought, 1);
    EXPECT_GE(Purchases::getInappPurchaseCount(), 2);
}

TEST_F(SoakTest, FindsNodesAndTimersThatPileUp) {
    struct Screen : GameMainLayer {
        void showGameAnima() override {
            for (int node = 0; node < 10; ++node) {
                add<engine::Node>()->scheduleUpdate();
            }
        }
    };
    const std::vector<std::string> failures = failuresOf<Screen>(40);
    EXPECT_THAT(failures, Contains(HasSubstr("nodes pile up")));
    EXPECT_THAT(failures, Contains(HasSubstr("timers pile up")));
}

// A hasty player spins again while each win's coin shower still falls: what ends a few seconds after it began
// does not pile up, however many of them a run of spins keeps on the screen, nor what the screen keeps from
// its start, but a chain of timers that never ends does, though each of its timers is new.
TEST_F(SoakTest, TellsTimersThatStayFromBurstsThatEnd) {
    struct Bursts : GameMainLayer {
        void showGameAnima() override {
            if (++m_spins > 20) {
                engine::Node* const burst = add<engine::Node>();
                for (int node = 0; node < 20; ++node) {
                    burst->add<engine::Node>()->scheduleUpdate();
                }
                burst->after(4, [burst] { burst->removeFromParent(); });
            }
        }
        int m_spins = 0;
    };
    struct Chain : engine::Node {
        void tick() {
            after(0.5f, [this] { tick(); });
        }
    };
    struct Chains : GameMainLayer {
        void showGameAnima() override { add<Chain>()->tick(); }
    };
    // What the screen keeps from its start has been pending for a few seconds only at a visit's first rests.
    struct Steady : GameMainLayer {
        void onEnter() override {
            GameMainLayer::onEnter();
            for (int node = 0; node < 30; ++node) {
                add<engine::Node>()->scheduleUpdate();
            }
        }
    };
    // The chains come first, while the player's level is far from the next group of machines: the notice of
    // its opening leads to the lobby at some seeds, and the new screen that the player comes back to starts
    // with no chain.
    EXPECT_THAT(failuresOf<Chains>(40), Contains(HasSubstr("timers pile up")));
    EXPECT_THAT(failuresOf<Bursts>(40), testing::IsEmpty());
    EXPECT_THAT(failuresOf<Steady>(40), testing::IsEmpty());
    // So too when a popup's GO has led the player to the lobby and back: the screen it meets is a new one.
    struct SteadyAndAway : Steady {
        void showGameAnima() override {
            if (++LeavesOnce::spins == 4) {
                SceneManage::switchThroughTransition(eSceneId::Lobby);
            }
        }
    };
    LeavesOnce::spins = 0;
    EXPECT_THAT(failuresOf<SteadyAndAway>(40), testing::IsEmpty());
    EXPECT_GT(LeavesOnce::spins, 4) << "back from the lobby";
}

// What one machine leaves behind in a run (nodes, observers, timers, cached pictures) meets the next that the
// player opens from the lobby.
TEST(SoakInOneRun, PlaysTheMachinesOneAfterAnotherFromTheLobby) {
    const std::vector<std::string> keys = {kMachine, "OrchardNew", "Candy"};
    const std::uint64_t seed = soakSeed();
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    const int status =
        soakMachines({.keys = keys, .spins = 3, .seed = seed, .oneRun = true, .shuffled = true});
    const std::string lines = testing::internal::GetCapturedStdout();
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(status, EXIT_SUCCESS) << lines << said;
    for (const std::string& key : keys) {
        EXPECT_THAT(lines, HasSubstr(fmt::format("{{\"key\":\"{}\"", key)));
    }
    EXPECT_EQ(std::ranges::count(lines, '\n'), 3) << lines;
    EXPECT_THAT(lines, testing::Not(HasSubstr("does not open"))) << lines;
    EXPECT_THAT(said, HasSubstr("in the order"));

    testing::internal::CaptureStderr();
    EXPECT_NE(soakMachines({.keys = keys, .spins = 1, .shuffled = true}), EXIT_SUCCESS);
    EXPECT_THAT(testing::internal::GetCapturedStderr(), HasSubstr("--one-run"));
}

} // namespace
