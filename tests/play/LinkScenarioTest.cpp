// The round of respins as every link screen plays it: six coins start it on a spin that costs the bet and no
// more, each new coin sets the respins left back to three, the window's coins are paid once at the bet times
// their values (with the pools they win), and the next spin is a plain one; a round started on the last free
// spin is paid before the free spins end; a game closed or killed in the middle of a round comes back plain,
// with the coins on show paid. On the machines whose rounds play on screens of their own it comes back plain
// too: the vault, which also counts its respins back to three, pays the blocks on show; a lock series and the
// totems' reward round show no coins of the round to pay.

#include "dialogs/OptionsLayer.h"
#include "engine/audio/Audio.h"
#include "jackpots/JackPotCenter.h"
#include "jackpots/popups/JackpotWinLayer.h"
#include "machine/MachineServices.h"
#include "machine/freespins/CustomFreeSpinLayer.h"
#include "machine/freespins/results/RewardFreespinOver.h"
#include "machine/wins/FullLightingRewardLayer.h"
#include "outcome/ProbabilityCtrl.h"
#include "reels/SlotReelLayer.h"
#include "reels/SymbolSpriteUnit.h"
#include "tests/play/LinkMachineTest.h"
#include "tests/state/KilledMoments.h"
#include "tests/support/QuestOnMachine.h"
#include "themes/dodazezar/DodAzezarGameLayer.h"
#include "themes/link/LinkBigSymbolRules.h"
#include "themes/link/LinkChoicePopup.h"
#include "themes/vuzid/VaultGameLayer.h"
#include "themes/vuzid/VuzidBlockRules.h"
#include "themes/zazadozuraviz/ZazadozurAvizGameLayer.h"
#include "tournaments/TournamentManager.h"

#include <algorithm>
#include <numeric>
#include <optional>
#include <string>
#include <string_view>

using namespace machine;

namespace {

/// What steers a round on one machine.
struct Rig {
    const char* key;
    /// The plan's row: the index drawn for the round's size (its meaning is the machine's own).
    int plan;
    /// The machine's free spins land wilds that multiply their lines: none lands unless asked.
    bool multiplierWilds = false;
    /// The machine's free spins show one big symbol over the middle reels: six small coins beside it fill
    /// the window at once, so a round that respins there is the big coin's, started with one small coin and
    /// planned in small coins.
    bool bigCoin = false;
    /// On a quest for the machine, a round's start counts a bonus game.
    bool roundIsBonusGame = true;
};

constexpr bool kMultiplierWilds = true;
constexpr bool kBigCoin = true;

/// The machines whose round in free spins is booked in the odds pool with the free spins' result alone, not
/// at its collect.
bool bookedWithFreeSpins(std::string_view key) {
    return key == "ViziRirid" || key == "VevivOzovivezu";
}

class LinkRoundTest : public LinkMachineTest {
protected:
    /// The bet times the values of the coins that the round paid, with its Grand and what else it paid.
    static std::int64_t worth(const LinkPayout& payout) {
        std::int64_t values = 0;
        for (const specialSymbolRaseInfo& coin : linkRules().paidSpecials()) {
            values += coin.value;
        }
        return (values * totalBet()) + payout.grand +
               std::reduce(payout.extras.begin(), payout.extras.end(), std::int64_t{0});
    }

    /// What the round will pay for the coins locked on show, its jackpots aside, with a big coin's multiple.
    static std::int64_t coinsOnShow() {
        const auto* bigCoin = dynamic_cast<const LinkBigSymbolRules*>(&linkRules());
        std::int64_t shown = bigCoin && bigCoin->bigCoinRound() ? bigCoin->bigCoinMultiple() * totalBet() : 0;
        const auto& locked = linkScreen().round().lockedSpecials();
        for (const specialSymbolRaseInfo& coin : linkRules().paidSpecials()) {
            if (!coin.isJackpot &&
                std::ranges::find(locked, coin.pos, &specialSymbolRaseInfo::pos) != locked.end()) {
                shown += coin.value * totalBet() / specialSymbolRaseInfo::iBase;
            }
        }
        return shown;
    }

    /// Until the round has been shown to its end, picking a box of the full window's reward where the machine
    /// offers one.
    bool finishPickingABox() {
        return tapPopupsUntil([this] {
            if (const engine::Node* box =
                    find<engine::Node>("touch_sprite1", find<FullLightingRewardLayer>())) {
                tap(box);
            }
            return roundOver();
        });
    }
};

class LinkScenarioTest : public LinkRoundTest, public testing::WithParamInterface<Rig> {
protected:
    void SetUp() override {
        open(GetParam().key);
        // A drawn retrigger would cap the coins of the spin it lands on, however the grid is rigged after.
        drawNoScatters();
        if (GetParam().multiplierWilds) {
            setRow(&CsvLevelsInfo::vecRandomOneSymbolNum, always(0));
        }
    }

    /// Lands six coins that start a round whose plan lands more of them one a respin.
    void planARound() { planRound(6, GetParam().plan, 1); }

    /// The same on the next free spin, whichever rows the machine's free spins draw from: six small coins, or
    /// the big coin with one small coin beside it.
    void planAFreeRound(bool bigCoin) {
        const int small = bigCoin ? 1 : 6;
        if (bigCoin) {
            setRow(&CsvLevelsInfo::vecRandomOneSymbolType, always(SYMBOL_BONUS));
        }
        landCoins(small);
        landFreeCoins(small);
        for (auto row : {&CsvLevelsInfo::vecRandomInrsSpecialSymbolProb,
                         &CsvLevelsInfo::vecRandomInrsSpecialSymbolProbFree}) {
            setRow(row, always(GetParam().plan));
        }
        setRow(&CsvLevelsInfo::vecRandomChangeSymbolProb, always(1));
    }
    /// Later spins land no coin, and the free spins' big symbol is a plain one again.
    static void landNoMore() {
        landCoins(0);
        landFreeCoins(0);
        setRow(&CsvLevelsInfo::vecRandomOneSymbolType, always(SYMBOL_SCORE_5));
    }
};

TEST_P(LinkScenarioTest, EachNewCoinSetsTheRespinsBackToThreeAndTheRoundPaysItsCoinsOnce) {
    planARound();
    const std::int64_t before = coins();
    std::vector<int> counts;
    ASSERT_TRUE(playUntilPaid(counts));
    landCoins(0);
    EXPECT_EQ(counts.front(), 3) << "the round starts with three respins";
    const auto lowered = std::ranges::find_if(counts, [](int left) { return left < 3; });
    EXPECT_NE(std::find(lowered, counts.end(), 3), counts.end())
        << "a new coin set the count back to three: " << testing::PrintToString(counts);
    EXPECT_EQ(counts.back(), 0);
    EXPECT_GT(linkRules().roundSpecials().size(), 6U) << "the plan landed coins on the respins";
    const std::int64_t booked = bookedAtCollect();
    ASSERT_TRUE(finishTheRound());

    const LinkPayout& payout = paid();
    EXPECT_EQ(payout.amounts.size(), linkRules().paidSpecials().size());
    EXPECT_EQ(payout.total, worth(payout));
    EXPECT_EQ(booked, booking(payout.total)) << "the collect books the round in the odds pool, once";
    EXPECT_EQ(coins(), before - totalBet() + payout.total) << "the respins cost nothing, and no line pays";
    wait(3);
    EXPECT_EQ(coins(), before - totalBet() + payout.total) << "the round is paid once";
    EXPECT_EQ(savedCoins(), coins());

    const std::int64_t after = coins();
    startSpin(losingGrid());
    ASSERT_TRUE(waitUntilIdle());
    EXPECT_EQ(linkRules().phase(), LinkRules::Phase::Base);
    EXPECT_EQ(machine::gameState().respin.rewardSpinNum, 0);
    EXPECT_EQ(coins(), after - totalBet()) << "the next spin is a plain one, paying nothing more";
}

// The coins locked over the reels are a win on show: a kill before the collect pays them once at the next
// launch, beside the bet that the round's spin took. Its jackpots and the coins that land later are lost.
TEST_P(LinkScenarioTest, AKillInTheRespinsPaysTheCoinsOnShowOnceAtTheNextLaunch) {
    planARound();
    const std::int64_t before = coins();
    pressSpin();
    ASSERT_TRUE(waitUntil(
        [] {
            return linkRules().phase() == LinkRules::Phase::Respinning &&
                   linkScreen().round().lockedSpecials().size() > 6;
        },
        60))
        << "a respin locks a coin";
    const std::int64_t shown = coinsOnShow();
    ASSERT_GT(shown, 0);
    EXPECT_EQ(unpaidWin(), shown);

    kill();
    open(GetParam().key);
    EXPECT_EQ(coins(), before - totalBet() + shown) << "the bet taken, the coins on show paid";
    EXPECT_EQ(unpaidWin(), 0);
    EXPECT_EQ(savedCoins(), coins());
    EXPECT_EQ(linkRules().phase(), LinkRules::Phase::Base);
    kill();
    open(GetParam().key);
    EXPECT_EQ(coins(), before - totalBet() + shown) << "once";
}

// On a quest for the machine a round counts one bonus game, on the machines whose rounds count so, and the
// respins that follow count none.
TEST_P(LinkScenarioTest, OnAQuestARoundsStartCountsABonusGameWhereItsMachineCountsOne) {
    ASSERT_TRUE(questOnMachine(GetParam().key, {{"BonusGame", 100}}));
    planARound();
    std::vector<int> counts;
    ASSERT_TRUE(playUntilPaid(counts));
    landCoins(0);
    ASSERT_TRUE(finishTheRound());
    EXPECT_EQ(questProgress("BonusGame"), GetParam().roundIsBonusGame ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Machines, LinkScenarioTest,
                         testing::Values(Rig{"ViziRirid", 8}, Rig{"RorovadArurozav", 8},
                                         Rig{.key = "VuvedIveru", .plan = 8, .roundIsBonusGame = false},
                                         Rig{"RuzeZirur", 8}, Rig{"VevivOzovivezu", 8},
                                         Rig{"VedavoDeduvu", 8, kMultiplierWilds},
                                         Rig{"RiduzUvuda", 8, kMultiplierWilds}, Rig{"ZiDozez", 8},
                                         Rig{.key = "RidEzore", .plan = 0, .roundIsBonusGame = false},
                                         Rig{"DudorEderav", 9}),
                         [](const testing::TestParamInfo<Rig>& info) { return std::string(info.param.key); });

/// The machines whose own play tests do not fill the window for the Grand.
class LinkGrandTest : public LinkScenarioTest {};

TEST_P(LinkGrandTest, ARoundThatFillsTheWindowWinsTheGrandOnTopOfItsCoinsOnce) {
    planRound(6, 15, 3);
    // Where a full window draws its reward, the draw is the Grand.
    setRow(&CsvLevelsInfo::vecRandomFullLightingRewardProb, always(7));
    JackPotCenter& pools = *JackPotCenter::getInstance();
    const std::int64_t grand = pools.valueInPlay(GetParam().key, JACKPOT_GRAND);
    const std::int64_t before = coins();
    std::vector<int> counts;
    ASSERT_TRUE(playUntilPaid(counts));
    landCoins(0);
    ASSERT_TRUE(finishPickingABox());

    ASSERT_THAT(linkRules().roundSpecials(), testing::SizeIs(15));
    const LinkPayout& payout = paid();
    const std::int64_t won =
        payout.grand + std::reduce(payout.extras.begin(), payout.extras.end(), std::int64_t{0});
    EXPECT_GE(won, grand) << "the Grand's pool is paid";
    EXPECT_LT(pools.valueInPlay(GetParam().key, JACKPOT_GRAND), won) << "the Grand starts again once won";
    EXPECT_EQ(payout.total, worth(payout));
    EXPECT_EQ(coins(), before - totalBet() + payout.total);
    EXPECT_EQ(savedCoins(), coins());
}

TEST_P(LinkGrandTest, AKillAtAnyMomentOfTheGrandsPaymentPaysItOnceOrLeavesItInItsPool) {
    planRound(6, 15, 3);
    setRow(&CsvLevelsInfo::vecRandomFullLightingRewardProb, always(7));
    // When the Grand last started again.
    const std::string poolTime = JackPotCenter::getJackpotTimestampKey(
        JACKPOT_GRAND, JackPotCenter::getInstance()->getJackpotLinkNameForMap(GetParam().key));
    const std::int64_t fullSince = engine::Settings::shared().getInt64(poolTime);
    std::vector<int> counts;
    KilledMoments moments(profile());
    ASSERT_TRUE(playUntilPaid(counts));
    landCoins(0);
    // What the coins on show owe the next launch until the collect pays the round.
    std::int64_t owed = 0;
    ASSERT_TRUE(waitUntil([&] {
        owed = paid().amounts.empty() ? unpaidWin() : owed;
        return !paid().amounts.empty();
    }));
    ASSERT_TRUE(finishPickingABox());
    moments.stop();
    ASSERT_GT(owed, 0);
    ASSERT_LE(owed, paid().total - paid().grand) << "the Grand stays in its pool until the collect";
    const std::int64_t total = paid().total;
    const std::int64_t paidCoins = savedCoins();
    const std::int64_t restartedAt = engine::Settings::shared().getInt64(poolTime);
    ASSERT_NE(restartedAt, fullSince);
    for (const KilledMoments::Moment moment : KilledMoments::kAll) {
        kill();
        ASSERT_TRUE(moments.restore(moment)) << nameOf(moment);
        open(GetParam().key);
        const bool isPaid = moment != KilledMoments::Moment::BeforePayment;
        EXPECT_EQ(coins(), paidCoins - (isPaid ? 0 : total - owed)) << nameOf(moment);
        EXPECT_EQ(engine::Settings::shared().getInt64(poolTime), isPaid ? restartedAt : fullSince)
            << nameOf(moment);
    }
}

INSTANTIATE_TEST_SUITE_P(Machines, LinkGrandTest,
                         testing::Values(Rig{"RuzeZirur", 15}, Rig{"ZiDozez", 15}, Rig{"VevivOzovivezu", 15}),
                         [](const testing::TestParamInfo<Rig>& info) { return std::string(info.param.key); });

/// The machines whose own play tests do not close the game in the middle of a round.
class LinkRestartTest : public LinkScenarioTest {};

TEST_P(LinkRestartTest, ARestartInTheMiddleOfARoundComesBackToAPlainMachine) {
    restartInTheMiddleOfARound();
}

INSTANTIATE_TEST_SUITE_P(Machines, LinkRestartTest,
                         testing::Values(Rig{"VevivOzovivezu", 8}, Rig{"VedavoDeduvu", 8, kMultiplierWilds},
                                         Rig{"RiduzUvuda", 8, kMultiplierWilds}, Rig{"ZiDozez", 8},
                                         Rig{"RidEzore", 0}, Rig{"DudorEderav", 9}),
                         [](const testing::TestParamInfo<Rig>& info) { return std::string(info.param.key); });

/// The machines whose free spins land coins and whose own play tests do not start a round on the last one.
class LinkLastFreeSpinTest : public LinkScenarioTest {};

TEST_P(LinkLastFreeSpinTest, ARoundStartedOnTheLastFreeSpinEndsTheFreeSpinsOnlyOnceItIsPaid) {
    ASSERT_TRUE(enterFreeSpins());
    const int awarded = lineLogic().getFreeSpinCount();
    for (int spin = 1; spin < awarded; ++spin) {
        ASSERT_TRUE(playNextSpin(losingGrid())) << spin;
    }
    ASSERT_FALSE(find<RewardFreespinOver>());
    const std::int64_t before = unpaidWin();
    // The last free spin draws no big coin: beside a big symbol six small coins fill the window, and the
    // round is paid on that stop.
    planAFreeRound(false);
    ASSERT_TRUE(playNextSpin(losingGrid()));
    landNoMore();
    ASSERT_TRUE(linkRules().startsRound()) << "the last free spin may start a round";
    ASSERT_TRUE(waitUntil([this] { return collecting() || find<RewardFreespinOver>(); }, 120));
    EXPECT_TRUE(collecting()) << "free spins did not end before the round";
    ASSERT_TRUE(tapPopupsUntil([this] { return find<RewardFreespinOver>() != nullptr; }));
    EXPECT_EQ(paid().total, worth(paid()));
    EXPECT_EQ(unpaidWin(), before + paid().total) << "the free spins' result holds the round once";
}

INSTANTIATE_TEST_SUITE_P(Machines, LinkLastFreeSpinTest,
                         testing::Values(Rig{"RidEzore", 0},
                                         Rig{.key = "RorovadArurozav", .plan = 4, .bigCoin = kBigCoin},
                                         Rig{.key = "VuvedIveru", .plan = 4, .bigCoin = kBigCoin},
                                         Rig{.key = "RuzeZirur", .plan = 4, .bigCoin = kBigCoin},
                                         Rig{.key = "ZiDozez", .plan = 4, .bigCoin = kBigCoin},
                                         Rig{"VedavoDeduvu", 8, kMultiplierWilds},
                                         Rig{"RiduzUvuda", 8, kMultiplierWilds}),
                         [](const testing::TestParamInfo<Rig>& info) { return std::string(info.param.key); });

/// The machines whose free spins land coins: a round inside them, as in the base game, paid into their win.
class LinkFreeSpinRoundTest : public LinkScenarioTest {
protected:
    /// The music started since the sounds' history was last cleared, in order.
    static std::vector<std::string> musicPlayed() {
        std::vector<std::string> names;
        for (const engine::Audio::Played& played : engine::Audio::shared().history()) {
            if (played.isMusic) {
                names.push_back(played.name);
            }
        }
        return names;
    }
};

TEST_P(LinkFreeSpinRoundTest, EachNewCoinSetsTheRespinsBackToThreeAndTheRoundPaysIntoTheFreeSpinsWinOnce) {
    // The daily tasks, whose toasts would pay their rewards to the balance in free spins, are done as the
    // machine opens.
    ASSERT_TRUE(enterFreeSpins());
    ASSERT_GE(lineLogic().getFreeSpinCount(), 3);
    const std::int64_t balance = coins();
    const std::int64_t before = unpaidWin();
    planAFreeRound(GetParam().bigCoin);
    ASSERT_TRUE(playNextSpin(losingGrid()));
    landNoMore();
    ASSERT_TRUE(linkRules().roundRunning()) << "a free spin starts a round";
    const int left = lineLogic().getFreeSpinCount();
    const std::size_t started = linkRules().roundSpecials().size();
    std::vector<int> counts;
    ASSERT_TRUE(followUntilPaid(counts));
    EXPECT_EQ(counts.front(), 3) << "the round starts with three respins";
    const auto lowered = std::ranges::find_if(counts, [](int respins) { return respins < 3; });
    EXPECT_NE(std::find(lowered, counts.end(), 3), counts.end())
        << "a new coin set the count back to three: " << testing::PrintToString(counts);
    EXPECT_EQ(counts.back(), 0);
    EXPECT_GT(linkRules().roundSpecials().size(), started) << "the plan landed coins on the respins";
    engine::Audio::shared().clearHistory();
    const std::int64_t booked = bookedAtCollect();
    ASSERT_TRUE(finishPickingABox());

    const LinkPayout& payout = paid();
    EXPECT_EQ(payout.total, worth(payout));
    EXPECT_EQ(booked, bookedWithFreeSpins(GetParam().key) ? 0 : booking(payout.total))
        << "what the collect books in the odds pool";
    if (GetParam().bigCoin) {
        EXPECT_GT(payout.total, coinsPaid(payout)) << "the big coin is paid with the round";
    }
    EXPECT_EQ(coins(), balance) << "the round waits for the end of free spins";
    EXPECT_EQ(unpaidWin(), before + payout.total) << "the free spins' kept win holds the round's, once";
    EXPECT_EQ(lineLogic().getFreeSpinCount(), left) << "the respins cost no free spin";

    ASSERT_TRUE(playNextSpin(losingGrid()));
    EXPECT_EQ(linkRules().phase(), LinkRules::Phase::Base) << "the next free spin is a plain one";
    // The free spins' music comes back as the round ends, and is not started again over itself.
    const std::vector<std::string> music = musicPlayed();
    EXPECT_TRUE(std::ranges::adjacent_find(music) == music.end()) << testing::PrintToString(music);
    EXPECT_EQ(lineLogic().getFreeSpinCount(), left - 1);
    for (int spin = 0; spin < 30 && !find<RewardFreespinOver>(); ++spin) {
        if (!playNextSpin(losingGrid())) {
            break;
        }
    }
    ASSERT_TRUE(tapPopupsUntil([this] { return find<RewardFreespinOver>() != nullptr; }));
    EXPECT_EQ(unpaidWin(), before + payout.total) << "their result pays the round once";
    EXPECT_EQ(coins(), balance);
}

// Inside free spins the coins on show join the free spins' win, which a kill pays once at the next launch.
TEST_P(LinkFreeSpinRoundTest, AKillInARoundInsideFreeSpinsPaysTheirWinWithTheCoinsOnShowOnce) {
    ASSERT_TRUE(enterFreeSpins());
    const std::int64_t balance = coins();
    planAFreeRound(GetParam().bigCoin);
    ASSERT_TRUE(playNextSpin(losingGrid()));
    landNoMore();
    ASSERT_TRUE(linkRules().roundRunning()) << "a free spin starts a round";
    ASSERT_TRUE(waitUntil([] { return linkRules().phase() == LinkRules::Phase::Respinning; }, 60));
    const std::int64_t shown = coinsOnShow();
    ASSERT_GT(shown, 0);
    const std::int64_t owed = unpaidWin();
    EXPECT_EQ(owed, lastWin() + shown) << "the free spins' win so far and the coins on show";

    kill();
    open(GetParam().key);
    EXPECT_EQ(coins(), balance + owed);
    EXPECT_EQ(unpaidWin(), 0);
    EXPECT_EQ(savedCoins(), coins());
    EXPECT_FALSE(isFreeSpinning());
}

INSTANTIATE_TEST_SUITE_P(Machines, LinkFreeSpinRoundTest,
                         testing::Values(Rig{"ViziRirid", 8},
                                         Rig{.key = "RorovadArurozav", .plan = 4, .bigCoin = kBigCoin},
                                         Rig{.key = "VuvedIveru", .plan = 4, .bigCoin = kBigCoin},
                                         Rig{.key = "RuzeZirur", .plan = 4, .bigCoin = kBigCoin},
                                         Rig{.key = "ZiDozez", .plan = 4, .bigCoin = kBigCoin},
                                         Rig{"VedavoDeduvu", 8, kMultiplierWilds},
                                         Rig{"RiduzUvuda", 8, kMultiplierWilds}, Rig{"RidEzore", 0},
                                         Rig{"VevivOzovivezu", 8}),
                         [](const testing::TestParamInfo<Rig>& info) { return std::string(info.param.key); });

class LinkWitchFreeSpinsTest : public LinkRoundTest {};

/// The witch's free spins, chosen over a round, land three coins at least on each spin: six of them start a
/// round inside the free spins, and their last spin lands those three alone, so starts none.
TEST_F(LinkWitchFreeSpinsTest, ARoundInsideTheChosenFreeSpinsPaysIntoTheirWinOnceAndTheLastStartsNone) {
    open("VevivOzovivezu");
    setRow(&CsvLevelsInfo::vecRandomSpecialSymbolProbFree, always(0));
    startSpin(scatterGrid());
    ASSERT_TRUE(waitUntil([this] { return find<LinkChoicePopup>() != nullptr; }, 20));
    ASSERT_TRUE(tapMember("touch_sprite1"));
    ASSERT_TRUE(waitFor<CustomFreeSpinLayer>());
    ASSERT_TRUE(tapLabel("START"));
    ASSERT_TRUE(waitUntilIdle());
    const int awarded = lineLogic().getFreeSpinCount();
    ASSERT_GE(awarded, 2);

    landFreeCoins(6);
    setRow(&CsvLevelsInfo::vecRandomInrsSpecialSymbolProbFree, always(0));
    const std::int64_t balance = coins();
    const std::int64_t before = unpaidWin();
    ASSERT_TRUE(playNextSpin(losingGrid()));
    ASSERT_TRUE(linkRules().roundRunning()) << "six coins start a round inside free spins";
    landFreeCoins(0);
    ASSERT_TRUE(waitUntil(collecting, 120));
    ASSERT_TRUE(finishPickingABox());
    const std::int64_t round = paid().total;
    EXPECT_EQ(round, worth(paid()));
    EXPECT_LT(coins(), balance + round) << "the round's coins wait for the end of free spins";
    EXPECT_EQ(unpaidWin(), before + round) << "the free spins' kept win holds the round's, once";

    for (int spin = 1; spin < awarded - 1; ++spin) {
        ASSERT_TRUE(playNextSpin(losingGrid())) << spin;
    }
    ASSERT_EQ(lineLogic().getFreeSpinCount(), 1);
    landFreeCoins(6);
    ASSERT_TRUE(playNextSpin(losingGrid()));
    landFreeCoins(0);
    EXPECT_THAT(linkRules().stopSpecials(), testing::SizeIs(3))
        << "the last free spin lands only the three coins that every free spin lands";
    EXPECT_FALSE(linkRules().roundRunning());
    EXPECT_TRUE(waitForPopup<RewardFreespinOver>());
}

/// The machines that play their round on a screen of their own: how a test starts one, and whether it is in
/// its respins.
struct OwnRound {
    const char* key;
    void (*start)();
    bool (*respinning)();
    /// What the plain spin after the restart lands: nothing of the round.
    void (*quiet)();
    /// What the round on show owes the next launch; none where nothing of it is on show as coins (a series'
    /// nines are worth nothing until its window is priced, and the totems' spins pay their lines as each
    /// stops).
    std::int64_t (*onShow)() = nullptr;
};

class LinkOwnRoundTest : public LinkMachineTest, public testing::WithParamInterface<OwnRound> {
public:
    /// The vault's six coins make doors worth their first multiple.
    static void startVault() {
        for (auto row :
             {&CsvLevelsInfo::vecRandomMartixRase2x2Prob, &CsvLevelsInfo::vecRandomMartixRase3x2Prob,
              &CsvLevelsInfo::vecRandomMartixRase2x3Prob, &CsvLevelsInfo::vecRandomMartixRase3x3Prob}) {
            setRow(row, always(0));
        }
        setRow(&CsvLevelsInfo::vecRandomChangeBigSymbolProb, {});
        planRound(6, 9, 1);
        // Scatters drawn with the coins would open free spins in place of the vault.
        drawNoScatters();
    }
    static bool vaultRespinning() {
        return dynamic_cast<VaultGameLayer&>(screen()).vault().phase() == LinkRules::Phase::Respinning;
    }
    /// The bet times the multiple of each block behind a door on show; the jackpots' stay in their pools.
    static std::int64_t vaultDoorsOnShow() {
        auto& vault = dynamic_cast<VaultGameLayer&>(screen());
        std::int64_t shown = 0;
        for (const auto& [key, block] : vault.vault().blocks()) {
            if (vault.doors().contains(key) && !block.isJackpot) {
                shown += totalBet() * block.rase / specialSymbolRaseInfo::iBase;
            }
        }
        return shown;
    }
    /// A lock series: reel one of nines and eight more cells of them over its respins.
    static void startSeries() {
        setRow(&CsvLevelsInfo::vecRandomColumnProb, always(0));
        setRow(&CsvLevelsInfo::vecRandomOnePlayType, always(0));
        setRow(&CsvLevelsInfo::vecRandomOneSymbolNum, always(8));
    }
    static bool seriesRespinning() {
        return gameState().respin.isInRespinMode &&
               !dynamic_cast<DodAzezarGameLayer&>(screen()).mode().rules().idle();
    }
    static void noSeries() {
        setRow(&CsvLevelsInfo::vecRandomOnePlayType, always(1));
        setRow(&CsvLevelsInfo::vecRandomOneSymbolNum, always(0));
    }
    /// A reward round of two spins that fix the first reel's stack.
    static void startTotems() {
        setRow(&CsvLevelsInfo::vecRandomChangeBigSymbolProb, {1, 1});
        setRow(&CsvLevelsInfo::vecRandomFsChangeBigSymbolProb, {1, 1});
        setRow(&CsvLevelsInfo::vecRewardAutoSpinProb, {100});
    }
    static bool totemsRespinning() {
        return gameState().respin.rewardSpinNum > 0 &&
               dynamic_cast<ZazadozurAvizGameLayer&>(screen()).stacks().rewardOn();
    }
    static void noTotems() { setRow(&CsvLevelsInfo::vecRewardAutoSpinProb, {0}); }
};

TEST_P(LinkOwnRoundTest, ARestartInTheMiddleOfARoundComesBackToAPlainMachine) {
    ASSERT_TRUE(openMachine(GetParam().key));
    wait(4);
    // The daily task "task_big_win" would pay its reward as its toast shows, after the celebration.
    finishDailyWinTasks();
    GetParam().start();
    drawNoScatters();
    const std::int64_t before = coins();
    pressSpin();
    ASSERT_TRUE(waitUntil(GetParam().respinning, 60));
    const std::int64_t owed = GetParam().onShow ? GetParam().onShow() : 0;
    if (GetParam().onShow) {
        ASSERT_GT(owed, 0) << "the round's first blocks are on show";
    }
    EXPECT_EQ(unpaidWin(), owed);
    ASSERT_TRUE(restart());
    ASSERT_TRUE(GameMainLayer::Instance());
    wait(4);
    if (owed > 0) {
        EXPECT_EQ(coins(), before - totalBet() + owed) << "the bet taken, what was on show paid";
    } else {
        // A spin that had not ended when the game was closed is not saved: nothing of the round is paid.
        EXPECT_LE(coins(), before);
        EXPECT_GE(coins(), before - totalBet());
    }
    EXPECT_EQ(unpaidWin(), 0);
    EXPECT_EQ(gameState().respin.rewardSpinNum, 0);
    EXPECT_FALSE(gameState().respin.isInRespinMode);
    // The game read its tables afresh as it started again: the next spin lands no coins, nor scatters, which
    // would offer the vault's choice.
    landCoins(0);
    drawNoScatters();
    if (GetParam().quiet != nullptr) {
        GetParam().quiet();
    }
    const std::int64_t afterRestart = coins();
    pressSpin();
    ASSERT_TRUE(waitUntil(reelsTurn, 5));
    // Read as the spin's win shows, and again once it has been shown to its end.
    std::optional<std::int64_t> shown;
    ASSERT_TRUE(finishTheRound([&] {
        if (!shown && !reelsTurn() && (find<BigAndMegaLayer>() || screen().spinState().areGatesOpen())) {
            shown = coins() - lastWin();
        }
    }));
    EXPECT_EQ(shown, afterRestart - totalBet()) << "the next spin is a plain one";
    EXPECT_EQ(coins(), afterRestart - totalBet() + lastWin()) << "its celebration pays nothing more";
    EXPECT_FALSE(GetParam().respinning());
    EXPECT_EQ(savedCoins(), coins());
}

class LinkSeriesFreeSpinsTest : public LinkMachineTest {};

/// The vault counts its respins on the link round's counter, as its doors stand over the reels.
class LinkVaultTest : public LinkMachineTest {
public:
    /// Vault Breaker open, its day's win tasks done, and the vault's six coins rigged for the next spin.
    void openTheVault() {
        ASSERT_TRUE(openMachine("Vuzid"));
        wait(4);
        finishDailyWinTasks();
        LinkOwnRoundTest::startVault();
    }
    static VaultGameLayer& vault() { return dynamic_cast<VaultGameLayer&>(screen()); }
};

TEST_F(LinkVaultTest, EachNewCoinSetsTheVaultsRespinsBackToThreeAndItsDoorsPayOnce) {
    ASSERT_NO_FATAL_FAILURE(openTheVault());
    const std::int64_t before = coins();
    std::vector<int> counts;
    pressSpin();
    ASSERT_TRUE(waitUntil(
        [&] {
            const int left = gameState().respin.rewardSpinNum;
            if (vault().vault().phase() != LinkRules::Phase::Base &&
                (counts.empty() || counts.back() != left)) {
                counts.push_back(left);
            }
            return vault().vault().phase() == LinkRules::Phase::Collecting;
        },
        120));
    landCoins(0);
    const auto lowered = std::ranges::find_if(counts, [](int left) { return left < 3; });
    EXPECT_NE(std::find(lowered, counts.end(), 3), counts.end())
        << "a new coin set the count back to three: " << testing::PrintToString(counts);
    EXPECT_EQ(counts.back(), 0);
    EXPECT_THAT(vault().vault().lockedCells(), testing::SizeIs(9));
    const std::int64_t booked = bookedAtCollect([&] { return vault().lastPayout().total > 0; });
    ASSERT_TRUE(finishTheRound());
    ASSERT_TRUE(waitUntilIdle());
    EXPECT_EQ(coins(), before - totalBet() + vault().lastPayout().total)
        << "the respins cost nothing, and the doors are paid once";
    EXPECT_EQ(booked, booking(vault().lastPayout().total)) << "and booked in the odds pool once";
    EXPECT_EQ(savedCoins(), coins());
}

// The doors over the reels are a win on show: a kill in the respins, once a respin has merged a new coin
// into them, pays what they stand for once at the next launch, beside the bet that the round's spin took.
TEST_F(LinkVaultTest, AKillInTheRespinsPaysTheDoorsOnShowOnceAtTheNextLaunch) {
    ASSERT_NO_FATAL_FAILURE(openTheVault());
    const std::int64_t before = coins();
    pressSpin();
    // A door stands over every block of a stop that locked a seventh coin.
    ASSERT_TRUE(waitUntil(
        [&] {
            const VaultBlocks& blocks = vault().vault().blocks();
            return vault().vault().phase() == LinkRules::Phase::Respinning &&
                   vault().vault().lockedCells().size() > 6 && vault().doors().size() == blocks.size() &&
                   std::ranges::all_of(
                       blocks, [&](const auto& block) { return vault().doors().contains(block.first); });
        },
        60))
        << "a respin locks a coin";
    const std::int64_t shown = LinkOwnRoundTest::vaultDoorsOnShow();
    ASSERT_GT(shown, 0);
    EXPECT_EQ(unpaidWin(), shown);

    kill();
    ASSERT_TRUE(openMachine("Vuzid"));
    EXPECT_EQ(coins(), before - totalBet() + shown) << "the bet taken, the doors on show paid";
    EXPECT_EQ(unpaidWin(), 0);
    EXPECT_EQ(savedCoins(), coins());
    EXPECT_EQ(vault().vault().phase(), LinkRules::Phase::Base);
    EXPECT_FALSE(vault().showsDoors());
    kill();
    ASSERT_TRUE(openMachine("Vuzid"));
    EXPECT_EQ(coins(), before - totalBet() + shown) << "once";
}

// The coins that a stop locks leave ordinary pay symbols on the reels beneath their doors: the trigger's six
// and each respin's new one.
TEST_F(LinkVaultTest, BeneathEachNewDoorTheReelHoldsAnOrdinaryPaySymbol) {
    ASSERT_NO_FATAL_FAILURE(openTheVault());
    const auto doorsLaid = [&](std::size_t locked) {
        VaultGameLayer& screen = vault();
        const VaultBlocks& blocks = screen.vault().blocks();
        return screen.vault().lockedCells().size() >= locked && !screen.vault().stopSpecials().empty() &&
               std::ranges::all_of(blocks,
                                   [&](const auto& block) { return screen.doors().contains(block.first); });
    };
    const auto expectPaySymbolsBeneath = [&](const char* stop) {
        ASSERT_FALSE(vault().vault().stopSpecials().empty()) << stop;
        for (const specialSymbolRaseInfo& special : vault().vault().stopSpecials()) {
            SlotReelLayer* reel = screen().reelLayer(special.pos.y);
            ASSERT_NE(reel, nullptr);
            const SymbolSpriteUnit* sprite = reel->getSpUnitInRow(special.pos.x);
            ASSERT_NE(sprite, nullptr);
            const TAG_SYMBOL_TYPE type = sprite->symbolType();
            EXPECT_GE(type, SYMBOL_SCORE_8) << stop << ", " << special.pos.x << "," << special.pos.y;
            EXPECT_LE(type, SYMBOL_SCORE_1) << stop << ", " << special.pos.x << "," << special.pos.y;
            EXPECT_EQ(sprite->zOrder(), reel->getSymbolTypeZoderMap(type)) << stop;
        }
    };
    pressSpin();
    ASSERT_TRUE(waitUntil([&] { return doorsLaid(6); }, 60)) << describe();
    expectPaySymbolsBeneath("the trigger");
    ASSERT_TRUE(waitUntil([&] { return doorsLaid(7); }, 60)) << describe();
    expectPaySymbolsBeneath("a respin");
}

TEST_F(LinkVaultTest, AKillAtAnyMomentOfTheDoorsPaymentPaysTheirGrandOnceOrLeavesItInItsPool) {
    ASSERT_TRUE(openMachine("Vuzid"));
    wait(4);
    finishDailyWinTasks();
    LinkOwnRoundTest::startVault();
    // The round fills the reels, whose one block of doors hides the Grand.
    planRound(6, 15, 3);
    setRow(&CsvLevelsInfo::vecRandomMartixRase5x3Prob,
           always(vaultblock::kFirstJackpotOutcome + JACKPOT_GRAND));
    const auto vault = []() -> VaultGameLayer& { return dynamic_cast<VaultGameLayer&>(screen()); };
    const std::string poolTime = JackPotCenter::getJackpotTimestampKey(
        JACKPOT_GRAND, JackPotCenter::getInstance()->getJackpotLinkNameForMap("Vuzid"));
    const std::int64_t fullSince = engine::Settings::shared().getInt64(poolTime);
    pressSpin();
    ASSERT_TRUE(waitUntil([&] { return vault().vault().phase() == LinkRules::Phase::Collecting; }, 120));
    // The next paid write is the doors'.
    KilledMoments moments(profile());
    landCoins(0);
    ASSERT_TRUE(finishTheRound([this] {
        // The door's jackpot shows a popup of its own, which its button collects.
        if (find<JackpotWinLayer>()) {
            tapLabel("COLLECT");
        }
    })) << describe();
    ASSERT_TRUE(waitUntilIdle()) << describe();
    moments.stop();
    const std::int64_t total = vault().lastPayout().total;
    ASSERT_GT(total, 0);
    const std::int64_t paidCoins = savedCoins();
    const std::int64_t restartedAt = engine::Settings::shared().getInt64(poolTime);
    ASSERT_NE(restartedAt, fullSince) << "the Grand starts its pool again";
    for (const KilledMoments::Moment moment : KilledMoments::kAll) {
        kill();
        ASSERT_TRUE(moments.restore(moment)) << nameOf(moment);
        ASSERT_TRUE(openMachine("Vuzid"));
        const bool isPaid = moment != KilledMoments::Moment::BeforePayment;
        EXPECT_EQ(coins(), paidCoins - (isPaid ? 0 : total)) << nameOf(moment);
        EXPECT_EQ(engine::Settings::shared().getInt64(poolTime), isPaid ? restartedAt : fullSince)
            << nameOf(moment);
    }
}

// The doors' win counts in the tournament's score and is saved with it: a game closed before the next spin
// starts again with it.
TEST_F(LinkVaultTest, TheDoorsWinStaysInTheTournamentsScoreWhenTheGameClosesBeforeTheNextSpin) {
    ASSERT_NO_FATAL_FAILURE(openTheVault());
    const TournamentManager& tournaments = *TournamentManager::instance();
    const int id = tournaments.getTournamentId("Vuzid");
    ASSERT_NE(id, TournamentManager::kNoTournament);
    pressSpin();
    ASSERT_TRUE(waitUntil([] { return vault().vault().phase() == LinkRules::Phase::Collecting; }, 120));
    landCoins(0);
    ASSERT_TRUE(finishTheRound());
    ASSERT_TRUE(waitUntilIdle());
    const std::int64_t score = tournaments.getPlayerWin(id);
    ASSERT_GE(score, vault().lastPayout().total);
    wait(60);
    quit();
    ASSERT_TRUE(start());
    EXPECT_EQ(TournamentManager::instance()->getPlayerWin(id), score)
        << "the doors' win was lost with the game";
}

// The coins on show of a round killed before its collect are paid at the next launch, and count in the
// tournament as a win does when it is credited: in the cycle that runs then, here the one that began while
// the respins turned. Paid once, they count once.
TEST_F(LinkRoundTest, CoinsOnShowPaidAtTheNextLaunchCountInTheTournamentCycleThatRunsThen) {
    open("ViziRirid");
    const int id = TournamentManager::instance()->getTournamentId("ViziRirid");
    ASSERT_NE(id, TournamentManager::kNoTournament);
    planRound(6, 8, 1);
    pressSpin();
    ASSERT_TRUE(waitUntil([] { return linkRules().phase() == LinkRules::Phase::Respinning; }, 60));
    skipTime(TournamentManager::instance()->getLeftTime(id) + 1);
    ASSERT_TRUE(waitUntil([id] { return TournamentManager::instance()->getLeftTime(id) > 60; }, 1))
        << "the cycle ends, and the next begins";
    ASSERT_EQ(TournamentManager::instance()->getPlayerWin(id), 0);
    ASSERT_EQ(linkRules().phase(), LinkRules::Phase::Respinning);
    const std::int64_t owed = unpaidWin();
    ASSERT_GT(owed, 0);

    kill();
    open("ViziRirid");
    EXPECT_EQ(unpaidWin(), 0);
    EXPECT_EQ(TournamentManager::instance()->getPlayerWin(id), owed);
    kill();
    open("ViziRirid");
    EXPECT_EQ(TournamentManager::instance()->getPlayerWin(id), owed) << "once, and saved";
}

// The coins on show of a round under way are owed to the next launch, and the reading of the balance that a
// restore's comparison falls back on pays what is owed: the settings, whose save and restore read the
// balance, do not open over the round.
TEST_F(LinkRoundTest, TheSettingsDoNotOpenWhileTheRoundsCoinsAreOwed) {
    open("ViziRirid");
    planRound(6, 8, 1);
    pressSpin();
    ASSERT_TRUE(waitUntil([] { return linkRules().phase() == LinkRules::Phase::Respinning; }, 60));
    ASSERT_GT(unpaidWin(), 0);
    wait(1);
    EXPECT_FALSE(screen().ButtonIsCanClicked());
    screen().onButtonClicked(find("options"));
    wait(0.5f);
    EXPECT_FALSE(find<OptionsLayer>()) << "the settings opened over the round";
}

/// A lock series started inside free spins pays its window into their win, once.
TEST_F(LinkSeriesFreeSpinsTest, ASeriesInsideFreeSpinsPaysItsWindowIntoTheirWinOnce) {
    ASSERT_TRUE(openMachine("DodAzezar"));
    wait(4);
    // Triggering free spins and winning a big win complete the daily tasks "task_free_spin" and
    // "task_big_win", whose toasts pay their rewards to the balance at the end of a spin, in free spins too:
    // done beforehand, they leave the balance to the series.
    finishDailyWinTasks();
    LinkOwnRoundTest::noSeries();
    startSpin(scatterGrid());
    ASSERT_TRUE(waitFor<CustomFreeSpinLayer>(20));
    wait(1);
    ASSERT_TRUE(tapLabel("START"));
    ASSERT_TRUE(waitUntilIdle());
    ASSERT_GE(lineLogic().getFreeSpinCount(), 2);
    LinkOwnRoundTest::startSeries();
    // Twelve nines dropped into the sixteen cells past reel 1, where eight could all miss reel 2 and leave
    // the window without a line: reel 2 is then missed about once in 1,800 draws, not once in 26.
    setRow(&CsvLevelsInfo::vecRandomOneSymbolNum, always(12));
    ASSERT_TRUE(waitUntil(LinkOwnRoundTest::seriesRespinning, 30)) << "a free spin may start a series";
    LinkOwnRoundTest::noSeries();
    // What free spins had won before the series, whose start pays nothing on its lines.
    const std::int64_t before = lastWin();
    const std::int64_t kept = unpaidWin();
    const std::int64_t balance = coins();
    ASSERT_TRUE(waitUntil([] { return !LinkOwnRoundTest::seriesRespinning(); }, 120));
    ASSERT_TRUE(waitUntil(
        [this] { return !reelsTurn() && (find<BigAndMegaLayer>() || screen().spinState().areGatesOpen()); },
        60));
    const std::int64_t series = lastWin() - before;
    EXPECT_GT(series, 0) << "the window of locked nines pays";
    ASSERT_TRUE(finishTheRound());
    EXPECT_EQ(lastWin(), before + series) << "the series is paid once";
    EXPECT_EQ(unpaidWin(), kept + series) << "the free spins' kept win holds the series' once";
    EXPECT_EQ(coins(), balance) << "the free spins' win reaches the balance only at their end";
}

INSTANTIATE_TEST_SUITE_P(
    Machines, LinkOwnRoundTest,
    testing::Values(OwnRound{"Vuzid", LinkOwnRoundTest::startVault, LinkOwnRoundTest::vaultRespinning,
                             nullptr, LinkOwnRoundTest::vaultDoorsOnShow},
                    OwnRound{"DodAzezar", LinkOwnRoundTest::startSeries, LinkOwnRoundTest::seriesRespinning,
                             LinkOwnRoundTest::noSeries},
                    OwnRound{"ZazadozurAviz", LinkOwnRoundTest::startTotems,
                             LinkOwnRoundTest::totemsRespinning, LinkOwnRoundTest::noTotems}),
    [](const testing::TestParamInfo<OwnRound>& info) { return std::string(info.param.key); });

struct ScatterReels {
    const char* key;
    /// Its free spins land their scatters on the reels of their own row.
    bool ownRow;
};

/// Where the scatters of a free spin may land: Thunder Coins' free spins have reels of their own; on the big
/// symbol's machines the base game's reels hold throughout.
class LinkScatterReelsTest : public LinkMachineTest, public testing::WithParamInterface<ScatterReels> {};

TEST_P(LinkScatterReelsTest, AFreeSpinHandsTheOutcomeControlTheFreeSpinsOwnReelsOnlyWhereTheMachineHasThem) {
    open(GetParam().key);
    ProbabilityCtrl& outcome = *ProbabilityCtrl::SharedProbaInfo();
    const std::vector<int> base = outcome.getScatterShowCol();
    const std::vector<int> own{0, 4};
    ASSERT_NE(base, own);
    setRow(&CsvLevelsInfo::vecScatterShowColFsProb, {own.begin(), own.end()});
    ASSERT_TRUE(enterFreeSpins());
    ASSERT_TRUE(playNextSpin(losingGrid()));
    EXPECT_EQ(outcome.getScatterShowCol(), GetParam().ownRow ? own : base);
    ASSERT_TRUE(finishTheRound());
}

INSTANTIATE_TEST_SUITE_P(Machines, LinkScatterReelsTest,
                         testing::Values(ScatterReels{"ViziRirid", true},
                                         ScatterReels{"RorovadArurozav", false},
                                         ScatterReels{"VuvedIveru", false}, ScatterReels{"RuzeZirur", false}),
                         [](const testing::TestParamInfo<ScatterReels>& info) {
                             return std::string(info.param.key);
                         });

} // namespace
