// Diamond Strike (VedavoDeduvu) and Red Dragon Coins (RiduzUvuda), which play one set of rules: coins lock
// for a round of respins that pays once, and free spins land wilds that multiply their lines.

#include "engine/audio/Audio.h"
#include "engine/io/Settings.h"
#include "engine/scene/DrawnArea.h"
#include "engine/scene/Label.h"
#include "jackpots/JackPotCenter.h"
#include "lines/ResultGrid.h"
#include "machine/MachineServices.h"
#include "machine/freespins/CustomFreeSpinLayer.h"
#include "machine/freespins/results/RewardFreespinOver.h"
#include "machine/screen/ScreenNodes.h"
#include "outcome/ProbabilityCtrl.h"
#include "reels/SlotReelLayer.h"
#include "reels/effects/LinkCells.h"
#include "state/DataCenter.h"
#include "tests/play/LinkMachineTest.h"
#include "themes/riduzuvuda/RiduzUvudaGameLayer.h"
#include "themes/vedavodeduvu/VedavoDeduvuGameLayer.h"
#include "tools/standin/StandinServer.h"

#include <algorithm>
#include <array>
#include <fmt/format.h>
#include <string>

using namespace machine;

namespace {

class VedavoDeduvuTest : public LinkMachineTest, public testing::WithParamInterface<const char*> {
protected:
    void SetUp() override {
        open(key());
        const bool own = std::string_view(key()) == "VedavoDeduvu"
                             ? dynamic_cast<VedavoDeduvuGameLayer*>(&screen()) != nullptr
                             : dynamic_cast<RiduzUvudaGameLayer*>(&screen()) != nullptr;
        ASSERT_TRUE(own) << "the machine's own screen";
        // No wild multiplies a free spin's lines unless the test asks.
        setRow(&CsvLevelsInfo::vecRandomOneSymbolNum, always(0));
    }

    static const char* key() { return GetParam(); }

    /// Diamond Strike logs its rounds by kind; Red Dragon Coins logs each as a respin.
    static bool logsByKind() { return std::string_view(key()) == "VedavoDeduvu"; }

    /// The wins of the spin log's records of `mode`, once at least `count` of them have arrived (they travel
    /// on worker threads).
    std::vector<std::int64_t> logged(const std::string& mode, std::size_t count = 0) {
        std::vector<std::int64_t> wins;
        waitUntil(
            [&] {
                wins.clear();
                for (const engine::Json& record : server().reports("spin")) {
                    if (record["mode"].asString() == mode) {
                        wins.push_back(record["win"].asInt64());
                    }
                }
                return wins.size() >= count;
            },
            10);
        return wins;
    }

    /// Plays the free spin that comes next on the grid that the game draws.
    bool playNextFreeSpin() {
        return waitUntil(reelsTurn) && waitUntil([] { return !reelsTurn(); });
    }
};

TEST_P(VedavoDeduvuTest, SixCoinsStartARoundThatEachNewCoinKeepsGoingAndThatPaysOnce) {
    landCoins(6);
    // The round ends with eight coins: two more come at a step of the plan.
    setRow(&CsvLevelsInfo::vecRandomInrsSpecialSymbolProb, always(8));
    setRow(&CsvLevelsInfo::vecRandomChangeSymbolProb, always(1));
    const std::int64_t before = coins();
    std::vector<int> counts;
    ASSERT_TRUE(playUntilPaid(counts));
    landCoins(0);
    ASSERT_TRUE(finishTheRound());

    const LinkPayout& payout = paid();
    ASSERT_THAT(linkRules().roundSpecials(), testing::SizeIs(8));
    EXPECT_EQ(payout.grand, 0);
    EXPECT_EQ(payout.total, 8 * 2 * totalBet());
    EXPECT_EQ(coins(), before - totalBet() + payout.total) << "the respins cost nothing, and no line pays";
    EXPECT_EQ(savedCoins(), coins());
    const auto lowered = std::ranges::find_if(counts, [](int left) { return left < 3; });
    EXPECT_NE(std::find(lowered, counts.end(), 3), counts.end())
        << "a coin set the count back to three: " << testing::PrintToString(counts);
    EXPECT_EQ(counts.back(), 0);

    // A losing spin: no big win drawn at random holds it, nor hides a payment of the round in its own.
    const std::int64_t after = coins();
    startSpin(losingGrid());
    ASSERT_TRUE(waitUntilIdle());
    EXPECT_EQ(linkRules().phase(), LinkRules::Phase::Base);
    EXPECT_EQ(coins(), after - totalBet()) << "the next spin is a plain one";
}

TEST_P(VedavoDeduvuTest, TheCountUpFliesAChipFromEachCoinAndMirrorsThoseOfTheRightReels) {
    landCoins(6);
    setRow(&CsvLevelsInfo::vecRandomInrsSpecialSymbolProb, always(6));
    pressSpin();
    // The coins jump as the round's panel opens.
    ASSERT_TRUE(waitUntil([] { return linkScreen().counterBar().isOpen(); }, 30));
    ASSERT_FALSE(linkScreen().round().coins().empty());
    EXPECT_EQ(linkScreen().round().coins().front()->getFirstNode()->runningTimeline(), "jump");
    ASSERT_TRUE(waitUntil(collecting, 120));
    landCoins(0);
    // Each chip as it is seen first; one that has gone leaves a null behind.
    std::vector<engine::WeakPtr<engine::Node>> chips;
    int mirrored = 0;
    ASSERT_TRUE(finishTheRound([&] {
        for (engine::Node* node : findAll<engine::Node>()) {
            const bool seen =
                std::ranges::any_of(chips, [node](const auto& chip) { return chip.get() == node; });
            if (node->runningTimeline() == "link_tip" && node->parent() == &rootLayer() && !seen) {
                chips.emplace_back(node);
                mirrored += node->scaleX() < 0 ? 1 : 0;
            }
        }
    }));
    EXPECT_EQ(chips.size(), linkRules().paidSpecials().size()) << "one chip a coin";
    const auto right = std::ranges::count_if(
        linkRules().paidSpecials(), [](const specialSymbolRaseInfo& coin) { return coin.pos.y >= 3; });
    EXPECT_EQ(mirrored, right);
    // Each coin's plate stays under it until the next spin takes the round's pictures away.
    engine::Node* npc = screen().getNpcLayer();
    const auto coinsLocked = static_cast<int>(linkScreen().round().coins().size());
    EXPECT_GE(npc->childCount(), 2 * coinsLocked);
    startSpin(losingGrid());
    ASSERT_TRUE(waitUntilIdle());
    EXPECT_LT(npc->childCount(), coinsLocked);
}

TEST_P(VedavoDeduvuTest, ARoundPlannedAboveFourteenFillsTheWindowAndPaysTheGrandOnTop) {
    planRound(13, 15, 1);
    // A coin never lands on a scatter: with the last free cell under one, the plan's last coin is lost.
    drawNoScatters();
    // The Grand pays from wherever its pool stands, and one that the profile's start left near its least pays
    // less than the new pool grows to by the round's end: started again and grown ten minutes, it stands
    // well above that, and short of its most, past which it would begin again.
    JackPotCenter::getInstance()->resetCurrentJackpotData(key(), JACKPOT_GRAND, true);
    skipTime(600);
    const std::int64_t before = coins();
    std::vector<int> counts;
    ASSERT_TRUE(playUntilPaid(counts));
    landCoins(0);
    ASSERT_TRUE(finishTheRound());
    const LinkPayout& payout = paid();
    EXPECT_GT(payout.grand, 0);
    EXPECT_EQ(payout.total, 15 * 2 * totalBet() + payout.grand);
    EXPECT_EQ(coins(), before - totalBet() + payout.total);
    EXPECT_LT(JackPotCenter::getInstance()->valueInPlay(key(), JACKPOT_GRAND), payout.grand)
        << "the Grand starts again once won";
    if (logsByKind()) {
        EXPECT_THAT(logged("jackpot", 1), testing::ElementsAre(payout.grand)) << "the Grand is logged apart";
        EXPECT_THAT(logged("reSpin", 1), testing::ElementsAre(payout.total - payout.grand));
    } else {
        EXPECT_THAT(logged("reSpin", 1), testing::ElementsAre(payout.total));
        EXPECT_THAT(logged("jackpot"), testing::IsEmpty());
    }
}

TEST_P(VedavoDeduvuTest, TheCountUpStartsAPeriodAfterTheGrandAndGoesOnAsAJackpotsPopupCloses) {
    planRound(13, 15, 1);
    setRow(&CsvLevelsInfo::vecRandomOneSymbolRase, always(6)); // every coin a Mini
    std::vector<int> counts;
    ASSERT_TRUE(playUntilPaid(counts));
    landCoins(0);
    ASSERT_TRUE(waitFor<JackpotGrandWinLayer>(20));
    ASSERT_TRUE(tapPopupsUntil([this] { return find<JackpotGrandWinLayer>() == nullptr; }, 60));
    const LinkCollectWalk& walk = linkScreen().walk();
    wait(2.7f);
    EXPECT_FALSE(walk.running()) << "the first coin lifts a period after the Grand's popup closes";
    ASSERT_TRUE(waitUntil([&] { return walk.running(); }, 0.6f));
    const std::size_t left = walk.left();
    // The Mini's popup opens 2.5 s after its coin lifts, a while after its chip has landed (at 1.8 s on
    // Diamond Strike, 2 s on Red Dragon Coins).
    wait(2.2f);
    EXPECT_EQ(find<JackpotWonLayer>(), nullptr) << "the popup waits a while after the chip lands";
    ASSERT_TRUE(waitFor<JackpotWonLayer>(0.6f));
    EXPECT_EQ(walk.left(), left);
    ASSERT_TRUE(tapPopupsUntil([this] { return find<JackpotWonLayer>() == nullptr; }, 60));
    EXPECT_TRUE(waitUntil([&] { return walk.left() < left; }, 0.2f)) << "the next coin lifts at once";
}

// The round's panel plays its collect as the round is collected, and pulses for each chip: on Red Dragon
// Coins 1.3 s after the coin lifts, 0.7 s before its value lands at 2 s; on Diamond Strike as the value lands
// at 1.8 s.
TEST_P(VedavoDeduvuTest, TheRoundsPanelPlaysItsCollectAndPulsesForEachChip) {
    planRound(6, 6, 0);
    setRow(&CsvLevelsInfo::vecRandomOneSymbolRase, always(0)); // no jackpot coin
    std::vector<int> counts;
    ASSERT_TRUE(playUntilPaid(counts));
    landCoins(0);
    engine::WeakPtr<engine::Node> bar;
    ASSERT_TRUE(waitUntil(
        [&] {
            for (engine::Node* node : findAll<engine::Node>()) {
                if (node->lastTimeline() == "jiesuan") {
                    bar = node;
                }
            }
            return bar.get() != nullptr;
        },
        1))
        << "the panel plays its collect";
    const LinkCollectWalk& walk = linkScreen().walk();
    ASSERT_TRUE(waitUntil([&] { return walk.running(); }, 10));
    // When the panel first pulses after the lift, and the win that it then shows.
    float pulsedAt = -1;
    std::int64_t shownThen = -1;
    constexpr float kStep = 0.05f;
    for (float t = kStep; t < 2.3f && pulsedAt < 0; t += kStep) {
        wait(kStep);
        ASSERT_TRUE(bar.get());
        if (bar->runningTimeline() == "link_tip") {
            pulsedAt = t;
            shownThen = linkScreen().counterBar().shownWin();
        }
    }
    const bool early = std::string_view(key()) == "RiduzUvuda";
    EXPECT_NEAR(pulsedAt, early ? 1.3f : 1.8f, 0.1f);
    if (early) {
        EXPECT_EQ(shownThen, 0) << "the value lands after the pulse";
    } else {
        EXPECT_GT(shownThen, 0) << "the pulse comes with the value";
    }
    ASSERT_TRUE(finishTheRound());
}

TEST_P(VedavoDeduvuTest, TheRoundsBannerStandsForFourSecondsAndATenthBeforeThePanelOpens) {
    landCoins(6);
    setRow(&CsvLevelsInfo::vecRandomInrsSpecialSymbolProb, always(6));
    pressSpin();
    ASSERT_TRUE(waitUntil([] { return linkScreen().banner() != nullptr; }, 30));
    landCoins(0);
    wait(3.9f);
    EXPECT_NE(linkScreen().banner(), nullptr);
    EXPECT_FALSE(linkScreen().counterBar().isOpen());
    wait(0.3f);
    EXPECT_EQ(linkScreen().banner(), nullptr);
    EXPECT_TRUE(linkScreen().counterBar().isOpen());
    ASSERT_TRUE(finishTheRound());
}

TEST_P(VedavoDeduvuTest, TheRoundsPanelOpensOnTheRespinsLeftWithItsMusicAndPlaysItsRemovalBeforeTheWin) {
    if (std::string_view(key()) != "VedavoDeduvu") {
        GTEST_SKIP() << "Diamond Strike's own panel";
    }
    EXPECT_EQ(screen().reelLayer(0)->getSymbolTypeZoderMap(SYMBOL_SPECIAL_JACKPOT_MINI + JACKPOT_GRAND), 210)
        << "the coins are drawn over the other symbols";
    const engine::Audio& audio = engine::Audio::shared();
    landCoins(6);
    setRow(&CsvLevelsInfo::vecRandomInrsSpecialSymbolProb, always(6));
    pressSpin();
    ASSERT_TRUE(waitUntil([] { return linkScreen().banner() != nullptr; }, 30));
    EXPECT_NE(audio.currentMusic(), "music_vedavodeduvu_lightning_bg.mp3") << "the round's music waits";
    ASSERT_TRUE(waitUntil([] { return linkScreen().counterBar().isOpen(); }, 30));
    EXPECT_EQ(linkScreen().counterBar().shownCount(), 3) << "no count-in";
    EXPECT_EQ(audio.currentMusic(), "music_vedavodeduvu_lightning_bg.mp3");
    ASSERT_TRUE(waitUntil(collecting, 120));
    landCoins(0);
    bool removing = false;
    ASSERT_TRUE(tapPopupsUntil([&] {
        if (find<CustomRespinWinLayer>()) {
            return true;
        }
        removing = removing || std::ranges::any_of(findAll<engine::Node>(), [](const engine::Node* node) {
                       return node->runningTimeline() == "remove";
                   });
        return false;
    }));
    EXPECT_TRUE(removing) << "the panel plays its removal before the round's win shows";
}

// Both machines' panels open on the respins left: the full three, with its pulse and its sound, and no
// count from nothing.
TEST_P(VedavoDeduvuTest, TheRoundsPanelOpensOnItsThreeRespinsWithItsPulseAndSoundOnce) {
    const std::string three =
        fmt::format("music_{}_lightning_count_3.mp3", logsByKind() ? "vedavodeduvu" : "riduzuvuda");
    const engine::Audio& audio = engine::Audio::shared();
    landCoins(6);
    setRow(&CsvLevelsInfo::vecRandomInrsSpecialSymbolProb, always(6));
    const int sounded = audio.timesPlayed(three);
    pressSpin();
    ASSERT_TRUE(waitUntil([] { return linkScreen().counterBar().isOpen(); }, 30));
    landCoins(0);
    EXPECT_EQ(linkScreen().counterBar().shownCount(), 3);
    const engine::Node* panel = linkScreen().winMoney()->child<engine::Node>(112);
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel->runningTimeline(), "3show");
    EXPECT_EQ(audio.timesPlayed(three), sounded + 1);
    wait(1);
    EXPECT_EQ(audio.timesPlayed(three), sounded + 1) << "the three sounds once as the panel opens";
    ASSERT_TRUE(finishTheRound());
}

// The round's panel takes the title's and the pools' place: it leaves the top bar and the reels clear, as it
// pulses too.
TEST_P(VedavoDeduvuTest, TheRoundsPanelStandsBetweenTheTopBarAndTheReels) {
    landCoins(6);
    setRow(&CsvLevelsInfo::vecRandomInrsSpecialSymbolProb, always(6));
    pressSpin();
    ASSERT_TRUE(waitUntil([] { return linkScreen().counterBar().isOpen(); }, 30));
    const engine::Label* caption = findLabel("RESPINS");
    ASSERT_TRUE(caption && caption->parent());
    const engine::Rect bar = screen().nodes().m_spriteShotTop->worldBounds();
    for (int frame = 0; frame < 120; ++frame) {
        const auto panel = engine::drawnArea(caption->parent());
        ASSERT_TRUE(panel);
        ASSERT_LE(panel->maxY(), bar.minY()) << "on the top bar, " << frame << " frames after it opened";
        for (int reel = 0; reel < reelConfig().getReelColumnNum(); ++reel) {
            ASSERT_FALSE(panel->intersects(screen().reelUnit(reel)->worldBounds()))
                << "on reel " << reel << ": " << panel->minY() << " over "
                << screen().reelUnit(reel)->worldBounds().maxY() << " frame " << frame;
        }
        wait(1.0f / 60);
    }
}

TEST_P(VedavoDeduvuTest, OneMajorARoundPaysItsPoolAndEveryLaterJackpotCoinIsAMinor) {
    landCoins(6);
    setRow(&CsvLevelsInfo::vecRandomInrsSpecialSymbolProb, always(0));
    setRow(&CsvLevelsInfo::vecRandomOneSymbolRase, always(8)); // every coin drawn a Major
    JackPotCenter& pools = *JackPotCenter::getInstance();
    const std::int64_t minor = pools.valueInPlay(key(), JACKPOT_MINOR);
    std::vector<int> counts;
    ASSERT_TRUE(playUntilPaid(counts));
    landCoins(0);
    // The jackpot coins are laid out by their tiers' names, on both machines.
    const auto& sprites = linkScreen().round().coins();
    const auto& locked = linkScreen().round().lockedSpecials();
    ASSERT_EQ(sprites.size(), locked.size());
    constexpr std::array<const char*, 4> kTierNames{"Mini", "Minor", "Major", "Grand"};
    for (std::size_t k = 0; k < sprites.size(); ++k) {
        const int tier = static_cast<int>(locked[k].jackpotType);
        EXPECT_EQ(sprites[k]->getCCBName(),
                  fmt::format("Socre_{}_Special_Jackpot_{}.ccbi", key(), kTierNames.at(tier)))
            << k;
    }
    // The Major grows until it reaches its most and starts again from its least, which a pool that a seed
    // left near its most does during the round: it is noted in each frame until the round pays, and the
    // moment of the payment with it.
    std::int64_t major = 0;
    std::int64_t paidAt = 0;
    ASSERT_TRUE(finishTheRound([&] {
        if (paid().amounts.empty()) {
            major = pools.valueInPlay(key(), JACKPOT_MAJOR);
        } else if (paidAt == 0) {
            paidAt = DataCenter::getCurrSystemMsesTime();
        }
    }));
    const LinkPayout& payout = paid();
    ASSERT_THAT(payout.amounts, testing::SizeIs(6));
    const auto won =
        std::ranges::find_if(payout.amounts, [&](std::int64_t amount) { return amount >= major; });
    ASSERT_NE(won, payout.amounts.end());
    EXPECT_EQ(std::ranges::count_if(payout.amounts, [&](std::int64_t amount) { return amount >= major; }), 1);
    EXPECT_EQ(std::ranges::count(payout.amounts, minor), 5);
    const std::string link = pools.getJackpotLinkNameForMap(key());
    EXPECT_EQ(engine::Settings::shared().getInt64(JackPotCenter::getJackpotTimestampKey(JACKPOT_MAJOR, link)),
              paidAt)
        << "the Major starts again as it is won";
    EXPECT_LT(pools.getCurrentJackpotData(key(), paidAt, gameState().getLastBetValueIdx(), JACKPOT_MAJOR),
              *won);
}

TEST_P(VedavoDeduvuTest, ARoundInsideFreeSpinsPaysIntoTheirWinWhichTheResultPays) {
    // The daily free-spin task's prize stays out of the balance that the round must leave unmoved.
    finishDailyWinTasks();
    ASSERT_TRUE(enterFreeSpins());
    landCoins(6);
    setRow(&CsvLevelsInfo::vecRandomInrsSpecialSymbolProb, always(0));
    const std::int64_t balance = coins();
    const std::int64_t before = lastWin();
    ASSERT_FALSE(engine::Audio::shared().currentMusic().empty()) << "the free spins' music plays";
    ASSERT_TRUE(playNextSpin(losingGrid()));
    ASSERT_TRUE(linkRules().roundRunning());
    EXPECT_TRUE(waitUntil([] { return engine::Audio::shared().currentMusic().empty(); }, 1.5f))
        << "the free spins' music stops as the round is introduced";
    ASSERT_TRUE(waitUntil([] { return linkRules().phase() == LinkRules::Phase::Collecting; }, 120));
    landCoins(0);
    ASSERT_TRUE(finishTheRound());
    const std::int64_t round = 6 * 2 * totalBet();
    EXPECT_EQ(paid().total, round);
    EXPECT_EQ(coins(), balance) << "the round's coins wait for the end of free spins";
    EXPECT_EQ(lastWin(), before + round);
    EXPECT_EQ(unpaidWin(), before + round)
        << "the free spins' kept win holds the round's, so a restart pays it";
    // Each free spin is logged as one too.
    EXPECT_THAT(logged(logsByKind() ? "freeSpin" : "reSpin", 1), testing::Contains(round));
    if (logsByKind()) {
        EXPECT_THAT(logged("reSpin"), testing::IsEmpty()) << "a round in free spins is logged as theirs";
    }
    for (int spin = 0; spin < 20 && !find<RewardFreespinOver>(); ++spin) {
        if (!playNextSpin(losingGrid())) {
            break;
        }
    }
    ASSERT_TRUE(waitForPopup<RewardFreespinOver>());
    EXPECT_EQ(unpaidWin(), before + round) << "the result pays the round with the free spins";
}

TEST_P(VedavoDeduvuTest, ARoundInsideFreeSpinsBringsTheirMusicBackAsItsWinPopupCloses) {
    ASSERT_TRUE(enterFreeSpins());
    // Six coins worth the bet each: short of a big win, whose own music would follow the popup.
    setRow(&CsvLevelsInfo::vecRandomOneSymbolRase, always(0));
    setRow(&CsvLevelsInfo::vecRandomOneSymbolRaseFreespin, always(0));
    landCoins(6);
    setRow(&CsvLevelsInfo::vecRandomInrsSpecialSymbolProb, always(0));
    ASSERT_TRUE(playNextSpin(losingGrid()));
    ASSERT_TRUE(waitUntil(collecting, 120));
    ASSERT_LT(linkScreen().round().lastPayout().total, 8 * totalBet());
    landCoins(0);
    ASSERT_TRUE(tapPopupsUntil([this] { return find<CustomRespinWinLayer>() != nullptr; })) << describe();
    engine::Audio& audio = engine::Audio::shared();
    const std::string music =
        logsByKind() ? "sound_vedavodeduvu_freespin_bg.mp3" : "sound_riduzuvuda_freespin_bg.mp3";
    EXPECT_NE(audio.currentMusic(), music) << "the collect has faded the music out";
    ASSERT_TRUE(tapPopupsUntil([this] { return find<CustomRespinWinLayer>() == nullptr; })) << describe();
    EXPECT_TRUE(gameState().freeSpin.isInFreeSpin);
    EXPECT_FALSE(reelsTurn()) << "before the next free spin";
    EXPECT_EQ(audio.currentMusic(), music);
    ASSERT_TRUE(finishTheRound());
}

TEST_P(VedavoDeduvuTest, ARoundStartedOnTheLastFreeSpinEndsTheFreeSpinsOnlyOnceItIsPaid) {
    ASSERT_TRUE(enterFreeSpins());
    const std::int64_t before = lastWin();
    const int awarded = lineLogic().getFreeSpinCount();
    for (int spin = 1; spin < awarded; ++spin) {
        ASSERT_TRUE(playNextSpin(losingGrid())) << spin;
    }
    ASSERT_FALSE(find<RewardFreespinOver>());
    landCoins(6);
    setRow(&CsvLevelsInfo::vecRandomInrsSpecialSymbolProb, always(0));
    ASSERT_TRUE(playNextSpin(losingGrid()));
    ASSERT_TRUE(linkRules().roundRunning()) << "the last free spin may start a round";
    landCoins(0);
    ASSERT_TRUE(waitUntil(
        [this] { return linkRules().phase() == LinkRules::Phase::Collecting || find<RewardFreespinOver>(); },
        120));
    EXPECT_EQ(linkRules().phase(), LinkRules::Phase::Collecting) << "free spins did not end before the round";
    ASSERT_TRUE(tapPopupsUntil([this] { return find<RewardFreespinOver>() != nullptr; }));
    EXPECT_EQ(unpaidWin(), before + 6 * 2 * totalBet());
}

TEST_P(VedavoDeduvuTest, FreeSpinsLandWildsThatMultiplyTheirLinesAndNoScatter) {
    ASSERT_TRUE(enterFreeSpins());
    setRow(&CsvLevelsInfo::vecRandomOneSymbolNum, always(2));
    setRow(&CsvLevelsInfo::vecRandomOneSymbolRaseFreespin, always(3));
    ASSERT_TRUE(playNextFreeSpin());
    const std::vector<structChangeMultiWild>& wilds = linkRules().multiplierWilds();
    ASSERT_THAT(wilds, testing::SizeIs(2));
    for (const structChangeMultiWild& wild : wilds) {
        EXPECT_EQ(wild.symbolMulti, 3);
        EXPECT_EQ(grid::at({.x = wild.row, .y = wild.reel}), SYMBOL_WILD);
    }
    EXPECT_EQ(ProbabilityCtrl::SharedProbaInfo()->getStructWildMulti(wilds[0].row, wilds[0].reel), 3)
        << "the lines through it are multiplied";
    EXPECT_FALSE(grid::shows(SYMBOL_SCATTER)) << "no scatter stands in free spins";
}

TEST_P(VedavoDeduvuTest, FreeSpinsLightThePoolsPanelAndTheReelsAndTheirEndPutsBothOut) {
    const bool diamond = std::string_view(key()) == "VedavoDeduvu";
    const char* const lit = diamond ? "freespin" : "change_freespin";
    const char* const out = diamond ? "normal" : "change_normal";
    engine::Node* pools = screen().nodes().m_jackpotLayer->child<engine::Node>(106);
    ASSERT_TRUE(pools) << "the pools' panel";
    ASSERT_TRUE(enterFreeSpins());
    const int awarded = lineLogic().getFreeSpinCount();
    ASSERT_TRUE(playNextSpin(losingGrid()));
    EXPECT_EQ(pools->lastTimeline(), "freespin");
    EXPECT_EQ(screen().lastTimeline(), lit);
    EXPECT_EQ(engine::Audio::shared().currentMusic(),
              diamond ? "sound_vedavodeduvu_freespin_bg.mp3" : "sound_riduzuvuda_freespin_bg.mp3");
    for (int spin = 1; spin < awarded; ++spin) {
        ASSERT_TRUE(playNextSpin(losingGrid())) << spin;
    }
    ASSERT_TRUE(waitForPopup<RewardFreespinOver>());
    EXPECT_EQ(pools->lastTimeline(), "freespin") << "the look lasts until the result closes";
    ASSERT_TRUE(tapMember("item_collect"));
    ASSERT_TRUE(waitUntil([&] { return pools->lastTimeline() == "normal"; }));
    EXPECT_EQ(screen().lastTimeline(), out);
}

// The pools stand two a side of the title: each one's figure stays on its plate, grown as it is while the
// Grand is under a billion, and so clear of the title.
TEST_P(VedavoDeduvuTest, EachPoolsFigureStaysOnItsPlate) {
    const engine::Node* pools = screen().nodes().m_jackpotLayer->child<engine::Node>(106);
    ASSERT_TRUE(pools) << "the pools' panel";
    wait(1);
    int figures = 0;
    for (const auto& child : pools->children()) {
        if (child->tag() < 102 || child->tag() > 105) {
            continue;
        }
        ++figures;
        const engine::Rect figure = child->worldBounds();
        const engine::Node* plate = nullptr;
        for (const auto& other : pools->children()) {
            if (other->tag() == engine::kNoTag && !other->size().isEmpty() &&
                other->worldBounds().contains(figure.center())) {
                plate = other.get();
            }
        }
        ASSERT_TRUE(plate) << "the plate of pool " << child->tag();
        EXPECT_GE(figure.minX(), plate->worldBounds().minX()) << child->tag();
        EXPECT_LE(figure.maxX(), plate->worldBounds().maxX()) << child->tag() << " runs off its plate";
    }
    EXPECT_EQ(figures, 4);
}

TEST_P(VedavoDeduvuTest, ALandedCoinRingsOverItsCellUntilTheNextSpin) {
    if (std::string_view(key()) != "RiduzUvuda") {
        GTEST_SKIP() << "Red Dragon Coins' own look";
    }
    auto& dragon = dynamic_cast<RiduzUvudaGameLayer&>(screen());
    landCoins(2);
    pressSpin();
    // The coins land on a drawn grid, whose big win celebrates until it is collected.
    ASSERT_TRUE(finishTheRound());
    const std::vector<specialSymbolRaseInfo> landed = linkRules().stopSpecials();
    ASSERT_THAT(landed, testing::SizeIs(2));
    ASSERT_THAT(dragon.landedCoins(), testing::SizeIs(2)) << "each reel rings the coins it lands";
    for (const auto& coin : dragon.landedCoins()) {
        const engine::Vec2 at = coin->worldPosition();
        EXPECT_TRUE(std::ranges::any_of(landed, [&](const specialSymbolRaseInfo& special) {
            const engine::Vec2 cell = screen().getReelCopySymbol(special.pos)->worldPosition();
            return std::abs(at.x - cell.x) <= 1 && std::abs(at.y - cell.y) <= 1;
        })) << "over its own cell";
    }
    // A jackpot coin rings as its tier's own coin.
    setRow(&CsvLevelsInfo::vecRandomOneSymbolRase, always(8));
    pressSpin();
    ASSERT_TRUE(finishTheRound());
    constexpr std::array<const char*, 4> kTierNames{"Mini", "Minor", "Major", "Grand"};
    std::vector<std::string> tiers;
    for (const specialSymbolRaseInfo& special : linkRules().stopSpecials()) {
        ASSERT_TRUE(special.isJackpot);
        tiers.push_back(fmt::format("Socre_RiduzUvuda_Special_Jackpot_{}.ccbi",
                                    kTierNames.at(static_cast<std::size_t>(special.jackpotType))));
    }
    std::vector<std::string> ringing;
    for (const auto& coin : dragon.landedCoins()) {
        ringing.push_back(coin->getCCBName());
    }
    EXPECT_THAT(ringing, testing::UnorderedElementsAreArray(tiers));
    landCoins(0);
    startSpin(losingGrid());
    ASSERT_TRUE(waitUntilIdle());
    EXPECT_THAT(dragon.landedCoins(), testing::IsEmpty()) << "the next spin takes them away";
}

TEST_P(VedavoDeduvuTest, ACoinThatLandsInTheBaseGameReadsItsAmountInCoins) {
    landCoins(3);
    // Every coin is worth twice the bet.
    setRow(&CsvLevelsInfo::vecRandomOneSymbolRase, always(1));
    pressSpin();
    // The coins land on a drawn grid, whose big win celebrates until it is collected.
    ASSERT_TRUE(finishTheRound());
    const std::string amount = gameState().getStarLevelCoin(2 * totalBet(), 1);
    ASSERT_FALSE(amount.empty());
    int coinsSeen = 0;
    for (int reel = 0; reel < reelConfig().getReelColumnNum(); ++reel) {
        for (int row = 0; row < reelConfig().getReelSymbolNum(reel); ++row) {
            const SymbolSpriteUnit* cell = screen().reelLayer(reel)->getSpUnitInRow(row);
            if (cell && cell->symbolType() == SYMBOL_SPECIAL_1) {
                ++coinsSeen;
                EXPECT_EQ(LinkCells::shownValue(*cell), amount)
                    << "the coin of reel " << reel << ", row " << row;
            }
        }
    }
    EXPECT_EQ(coinsSeen, 3);
    if (auto* dragon = dynamic_cast<RiduzUvudaGameLayer*>(&screen())) {
        ASSERT_THAT(dragon->landedCoins(), testing::SizeIs(3));
        for (const auto& ringing : dragon->landedCoins()) {
            EXPECT_EQ(ringing->valueText(), amount) << "the coin that rings over the reel as it lands";
        }
    }
}

TEST_P(VedavoDeduvuTest, TheUncalledMembersEndTheCoinsShowAndNameTheJackpotLayouts) {
    if (std::string_view(key()) != "VedavoDeduvu") {
        GTEST_SKIP() << "Diamond Strike's own members";
    }
    auto& diamond = dynamic_cast<VedavoDeduvuGameLayer&>(screen());
    landCoins(6);
    pressSpin();
    ASSERT_TRUE(waitUntil([] { return !linkScreen().round().coins().empty(); }, 30));
    diamond.playSymbolEndingAnima();
    for (const auto& coin : linkScreen().round().coins()) {
        EXPECT_EQ(coin->getFirstNode()->runningTimeline(), "buling3");
    }
    landCoins(0);
    ASSERT_TRUE(finishTheRound());

    auto* node = engine::create<engine::Node>();
    rootLayer().addChild(node);
    VedavoDeduvuGameLayer::lightningResultAni(node);
    EXPECT_EQ(node->parent(), nullptr);
    VedavoDeduvuGameLayer::lightningResultAni(nullptr);
    EXPECT_TRUE(VedavoDeduvuGameLayer::compareSpecailSymbolPosCol({.x = 2, .y = 0}, {.x = 0, .y = 1}));
    EXPECT_FALSE(VedavoDeduvuGameLayer::compareSpecailSymbolPosCol({.x = 0, .y = 1}, {.x = 2, .y = 1}));
    for (const auto& [tier, number] : {std::pair{JACKPOT_MINI, 1},
                                       {JACKPOT_MINOR, 2},
                                       {JACKPOT_MAJOR, 3},
                                       {JACKPOT_GRAND, 4},
                                       {JACKPOT_TYPE{7}, 1}}) {
        EXPECT_EQ(VedavoDeduvuGameLayer::getJackpotType(tier), number) << tier;
    }
}

// Scatters in Diamond Strike's free spins bring a banner of five more, which stands until it closes by
// itself; only then do the free spins go on.
TEST_P(VedavoDeduvuTest, ScattersInFreeSpinsHoldThemUnderTheirBannerOfFiveMoreUntilItCloses) {
    if (!logsByKind()) {
        GTEST_SKIP() << "the banner of five more is Diamond Strike's";
    }
    ASSERT_TRUE(enterFreeSpins());
    ASSERT_TRUE(playNextSpin(losingGrid()));
    ASSERT_TRUE(playNextSpin(scatterGrid()));
    ASSERT_TRUE(waitForPopup<CustomFreeSpinLayer>(10)) << "the banner of more free spins";
    EXPECT_EQ(textOf("spintimes"), "5");
    wait(3);
    EXPECT_NE(find<CustomFreeSpinLayer>(), nullptr) << "the banner stands until it closes by itself";
    EXPECT_FALSE(reelsTurn()) << "no free spin starts under the banner";
    ASSERT_TRUE(waitUntil([this] { return find<CustomFreeSpinLayer>() == nullptr; }, 5));
    EXPECT_TRUE(waitUntil(reelsTurn, 10)) << "the free spins go on";
}

TEST(VedavoDeduvuPools, TheGrandAndMajorLabelsGrowAsTheGrandShrinksAndTheOthersByTheMinor) {
    struct Case {
        std::int64_t grand;
        std::int64_t minor;
        float top;
        float bottom;
    };
    for (const Case& shown :
         {Case{2'000'000'000, 1'000'000'001, 1.02f, 0.88f}, Case{1'000'000'000, 1'000'000'000, 1.2f, 0.96f},
          Case{10'000'001, 20'000, 1.2f, 0.96f}, Case{10'000'000, 20'000, 1.4f, 0.96f}}) {
        const std::array<std::int64_t, 4> pools{1, shown.minor, 1, shown.grand};
        EXPECT_FLOAT_EQ(VedavoDeduvuGameLayer::poolScale(JACKPOT_GRAND, pools), shown.top) << shown.grand;
        EXPECT_FLOAT_EQ(VedavoDeduvuGameLayer::poolScale(JACKPOT_MAJOR, pools), shown.top) << shown.grand;
        EXPECT_FLOAT_EQ(VedavoDeduvuGameLayer::poolScale(JACKPOT_MINOR, pools), shown.bottom) << shown.minor;
        EXPECT_FLOAT_EQ(VedavoDeduvuGameLayer::poolScale(JACKPOT_MINI, pools), shown.bottom) << shown.minor;
    }
}

INSTANTIATE_TEST_SUITE_P(Machines, VedavoDeduvuTest, testing::Values("VedavoDeduvu", "RiduzUvuda"),
                         [](const auto& machine) { return std::string(machine.param); });

} // namespace
