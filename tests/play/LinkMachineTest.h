#pragma once

// What the play tests of the link machines share: the rows that steer a round, and the taps that take it to
// its end through its popups.

#include "engine/io/Settings.h"
#include "engine/scene/DrawnArea.h"
#include "jackpots/popups/JackpotGrandWinLayer.h"
#include "jackpots/popups/JackpotWinTipLayer.h"
#include "jackpots/popups/JackpotWonLayer.h"
#include "machine/MachineServices.h"
#include "machine/freespins/CustomFreeSpinLayer.h"
#include "machine/freespins/FreeSpinLayer.h"
#include "machine/freespins/results/CustomRespinOverLayer.h"
#include "machine/freespins/results/CustomRespinWinLayer.h"
#include "machine/screen/GameMainLayer.h"
#include "machine/screen/ScreenNodes.h"
#include "machine/screen/SpinState.h"
#include "machine/wins/BigAndMegaLayer.h"
#include "outcome/OddsManager.h"
#include "tables/CsvLevelsInfo.h"
#include "tables/CsvUtil.h"
#include "tests/machine/freespins/FeatureTest.h"
#include "tests/support/RoundPopups.h"
#include "themes/dodazezar/DodAzezarGameLayer.h"
#include "themes/link/LinkBigSymbolRules.h"
#include "themes/link/LinkChoicePopup.h"
#include "themes/link/LinkScreen.h"
#include "themes/vuzid/VaultGameLayer.h"
#include "tools/driver/LevelRows.h"

#include <algorithm>
#include <functional>
#include <numeric>
#include <utility>
#include <vector>

class LinkMachineTest : public FeatureTest {
protected:
    /// Opens the machine with every coin worth twice the bet, in free spins too, the coins that a test asks
    /// for, and the free spins' big symbol a plain pay symbol unless a test asks for another. A round's big
    /// win completes the daily task "task_big_win", whose toast pays its reward to the balance: unless a test
    /// counts it, the tasks are done beforehand and leave the balance to the round. No spin draws scatters,
    /// which would open free spins in place of the coins' round: a test that wants them puts them on a grid.
    void open(const char* key, bool finishWinTasks = true) {
        ASSERT_TRUE(openMachine(key));
        wait(4);
        drawNoScatters();
        setRow(&CsvLevelsInfo::vecRandomOneSymbolRase, always(1));
        setRow(&CsvLevelsInfo::vecRandomOneSymbolRaseFreespin, always(1));
        setRow(&CsvLevelsInfo::vecRandomChangeBigSymbolProb, {});
        setRow(&CsvLevelsInfo::vecRandomOneSymbolType, always(SYMBOL_SCORE_5));
        setRow(&CsvLevelsInfo::vecRandomBigOneSymbolRase, always(3));
        landCoins(0);
        landFreeCoins(0);
        if (finishWinTasks) {
            finishDailyWinTasks();
        }
    }

    static void setRow(CsvLevelsInfo::Row CsvLevelsInfo::*row, CsvLevelsInfo::Row weights) {
        CsvUtil::sharedCsvUtil()->editCsvLevelData([&](CsvLevelsInfo& level) { level.*row = weights; });
    }
    static void landCoins(int count) { setRow(&CsvLevelsInfo::vecRandomSpecialSymbolProb, always(count)); }
    /// The next spin lands `count` coins and starts a round whose plan ends with `total` coins, landing
    /// `step` more at each of its steps.
    static void planRound(int count, int total, int step) {
        landCoins(count);
        setRow(&CsvLevelsInfo::vecRandomInrsSpecialSymbolProb, always(total));
        setRow(&CsvLevelsInfo::vecRandomChangeSymbolProb, always(step));
    }
    static void landFreeCoins(int count) {
        setRow(&CsvLevelsInfo::vecRandomSpecialSymbolProbFree, always(count));
    }

    static LinkScreen& linkScreen() { return dynamic_cast<LinkScreen&>(screen()); }

    /// A bolt of the count-up: where its stretched art ends, and the length of that art.
    struct SeenBolt {
        engine::WeakPtr<engine::Node> node;
        engine::Vec2 tip;
        float artLength;
    };

    /// Notes the bolt that carries a coin's value now, the flight of the coin that lifted last.
    void noteBolts(std::vector<SeenBolt>& bolts) {
        engine::Node* node = linkScreen().lastFlight();
        if (!node || node->childCount() == 0 ||
            std::ranges::any_of(bolts, [node](const SeenBolt& bolt) { return bolt.node.get() == node; })) {
            return;
        }
        const float art = node->children().front()->bounds().maxY();
        bolts.push_back({.node = node, .tip = node->toWorld(engine::Vec2{0, art}), .artLength = art});
    }

    /// Where each locked coin stands, and its cell.
    static std::vector<std::pair<engine::Vec2, MatrixPos>> lockedCoins() {
        std::vector<std::pair<engine::Vec2, MatrixPos>> coins;
        const auto& sprites = linkScreen().round().coins();
        const auto& cells = linkScreen().round().lockedSpecials();
        for (std::size_t k = 0; k < sprites.size() && k < cells.size(); ++k) {
            coins.emplace_back(sprites[k]->worldPosition(), cells[k].pos);
        }
        return coins;
    }

    static LinkRules& linkRules() { return linkScreen().linkRules(); }
    static bool collecting() { return linkRules().phase() == LinkRules::Phase::Collecting; }
    static const LinkPayout& paid() { return linkScreen().round().lastPayout(); }
    static std::int64_t coinsPaid(const LinkPayout& payout) {
        return std::reduce(payout.amounts.begin(), payout.amounts.end(), std::int64_t{0});
    }

    /// Taps the round's popups (a jackpot, the Grand, the result, a big or mega win) until `done` holds.
    bool tapPopupsUntil(const std::function<bool()>& done, float seconds = 240) {
        return ::tapPopupsUntil(*this, done, seconds);
    }

    /// Plays on to the round's collect and gives what it booked in the odds pool (the pool's profit before it
    /// less after it), from a level whose return the pool steers, with no public pool to cover the win.
    /// `credited` tells that the collect has paid.
    std::int64_t bookedAtCollect(const std::function<bool()>& credited = [] {
        return !paid().amounts.empty();
    }) {
        EXPECT_TRUE(waitUntil(
            [] { return machine::lineLogic().getNowPlayEffectType() == LinkRules::kRoundEnds; }, 60))
            << describe();
        // Only for the collect: a steered pool would change the spins that follow.
        const int level = machine::gameState().getCurrLevelIdx();
        const std::int64_t reserve = engine::Settings::shared().getInt64(OddsManager::kPublicPoolKey);
        machine::gameState().setCurrLevelIdx(36, false);
        engine::Settings::shared().setInt64(OddsManager::kPublicPoolKey, 0);
        const std::int64_t before = OddsManager::getInstance()->currentPool().profit;
        EXPECT_TRUE(waitUntil(credited, 10)) << describe();
        const std::int64_t booked = before - OddsManager::getInstance()->currentPool().profit;
        machine::gameState().setCurrLevelIdx(level, false);
        engine::Settings::shared().setInt64(OddsManager::kPublicPoolKey, reserve);
        return booked;
    }
    /// What the odds pool books of one win: its worth above the bet, up to 99 bets.
    static std::int64_t booking(std::int64_t won) { return std::min(won, 99 * totalBet()); }

    /// The round has been shown to its end, or the spin started none, and the next spin may start. In free
    /// spins a timer arms the next one and closes the gates again in the very frame they open when its tick
    /// falls there, and it arms a spin only with the gates open: a free spin armed after the round counts as
    /// the gates having opened.
    static bool roundOver() {
        const SpinState& spin = screen().spinState();
        return roundShown() && (spin.areGatesOpen() || spin.m_bIsFreeSpinGeneratorBegan);
    }
    /// No round is in play, or the last has been shown to its end. The screens that play their round on
    /// their own ask it for themselves: the vault, and Emerald Lock's series, whose win has closed once the
    /// gates open after it. A screen with no link round has none to show.
    static bool roundShown() {
        if (auto* vault = dynamic_cast<VaultGameLayer*>(&screen())) {
            return vault->roundShown() || vault->vault().phase() == LinkRules::Phase::Base;
        }
        if (auto* series = dynamic_cast<DodAzezarGameLayer*>(&screen())) {
            return series->seriesEnded() || series->mode().rules().idle();
        }
        if (auto* link = dynamic_cast<LinkScreen*>(&screen())) {
            return link->roundShown() || link->linkRules().phase() == LinkRules::Phase::Base;
        }
        return true;
    }

    /// Until the round has been shown to its end, or the spin that started none has, and the next spin may
    /// start; `eachFrame` notes what the spin shows on its way, in every frame before the end is asked for.
    bool finishTheRound(const std::function<void()>& eachFrame = [] {}) {
        return tapPopupsUntil([&eachFrame] {
            eachFrame();
            return roundOver();
        });
    }

    /// Expects the pools, wherever the machine stands them, within the frame's width less the towers that its
    /// top raises at its corners: `tower` of the frame's own points, their width less their step down.
    static void expectThePoolsBetweenTheFramesTowers(float tower) {
        const ScreenNodes& nodes = screen().nodes();
        const auto pools = engine::drawnArea(nodes.m_jackpotLayer.get());
        ASSERT_TRUE(pools);
        const engine::Rect frame = nodes.m_spriteInvalidReel->worldBounds();
        const float scaled = tower * frame.size.width / nodes.m_spriteInvalidReel->size().width;
        EXPECT_GE(pools->minX(), frame.minX() + scaled);
        EXPECT_LE(pools->maxX(), frame.maxX() - scaled);
    }

    /// Opens the machine and plays a round of six coins to its collect, then taps on until its win popup is
    /// up.
    void openOnARoundsWinPopup(const char* key) {
        open(key);
        landCoins(6);
        setRow(&CsvLevelsInfo::vecRandomInrsSpecialSymbolProb, always(6));
        pressSpin();
        ASSERT_TRUE(waitUntil(collecting, 120));
        landCoins(0);
        ASSERT_TRUE(tapPopupsUntil([this] { return find<CustomRespinWinLayer>() != nullptr; })) << describe();
    }

    /// Presses spin and plays the round to its payment, noting each change of the respins left.
    bool playUntilPaid(std::vector<int>& counts) {
        pressSpin();
        return followUntilPaid(counts);
    }

    /// Notes each change of the respins left until the round is collected.
    bool followUntilPaid(std::vector<int>& counts) {
        return waitUntil(
            [&] {
                const int left = machine::gameState().respin.rewardSpinNum;
                if (linkRules().phase() != LinkRules::Phase::Base &&
                    (counts.empty() || counts.back() != left)) {
                    counts.push_back(left);
                }
                return collecting();
            },
            120);
    }

    /// Lands six small coins on free spins until a scatter of the drawn grid leaves them room, on at most
    /// `tries` spins.
    bool playUntilStarted(int tries = 4) {
        landFreeCoins(6);
        for (int spin = 0; spin < tries && !linkRules().startsRound(); ++spin) {
            if (!playNextSpin(losingGrid())) {
                return false;
            }
        }
        landFreeCoins(0);
        return linkRules().startsRound();
    }

    /// On a free spin: lands the big coin over the middle reels with one small coin beside it and no more to
    /// come, and follows the round that it starts to its collect. A jackpot coin among them is the rows' to
    /// choose.
    void playABigCoinRoundToItsCollect() {
        setRow(&CsvLevelsInfo::vecRandomOneSymbolType, always(SYMBOL_BONUS));
        setRow(&CsvLevelsInfo::vecRandomInrsSpecialSymbolProbFree, always(1));
        ASSERT_TRUE(playNextSpin(losingGrid()));
        setRow(&CsvLevelsInfo::vecRandomOneSymbolType, always(SYMBOL_SCORE_5));
        ASSERT_TRUE(linkRules().roundRunning());
        const auto* rules = dynamic_cast<const LinkBigSymbolRules*>(&linkRules());
        ASSERT_TRUE(rules && rules->bigCoinRound());
        ASSERT_TRUE(waitUntil([] { return linkScreen().bigCoin() != nullptr; }));
        ASSERT_TRUE(waitUntil(collecting, 120));
    }

    /// Closes the game while six coins' round respins, and checks that it comes back as a plain machine that
    /// pays nothing of the round, and that its next spin is a plain one.
    void restartInTheMiddleOfARound() {
        planRound(6, 12, 1);
        drawNoScatters();
        const std::int64_t before = coins();
        pressSpin();
        ASSERT_TRUE(waitUntil([] { return linkRules().phase() == LinkRules::Phase::Respinning; }, 60));
        // The coins that started the round are on show, and owed until the collect pays them.
        const std::int64_t owed = unpaidWin();
        EXPECT_GT(owed, 0);
        ASSERT_TRUE(restart());
        ASSERT_TRUE(GameMainLayer::Instance());
        wait(4);
        // The round goes no further: the spin's bet is taken and the coins on show are paid.
        EXPECT_EQ(coins(), before - totalBet() + owed);
        EXPECT_EQ(unpaidWin(), 0);
        EXPECT_EQ(machine::gameState().respin.rewardSpinNum, 0);
        EXPECT_FALSE(machine::gameState().respin.isInRespinMode);
        landCoins(0);
        const std::int64_t afterRestart = coins();
        startSpin(losingGrid());
        ASSERT_TRUE(waitUntil(reelsTurn, 5));
        ASSERT_TRUE(finishTheRound());
        EXPECT_EQ(coins(), afterRestart - totalBet()) << "the next spin is a plain one, for its bet";
        EXPECT_EQ(savedCoins(), coins());
    }

    /// Enters free spins and waits until the first may be played: where the scatters offer a choice, the free
    /// spins are taken, and the machine's own banner is started.
    bool enterFreeSpins() {
        startSpin(scatterGrid());
        if (!waitUntil(
                [this] {
                    return find<FreeSpinLayer>() || find<CustomFreeSpinLayer>() || find<LinkChoicePopup>();
                },
                20)) {
            return false;
        }
        if (find<LinkChoicePopup>() &&
            !(tapMember("touch_sprite1") &&
              waitUntil([this] { return find<FreeSpinLayer>() || find<CustomFreeSpinLayer>(); }, 20))) {
            return false;
        }
        // A machine's own banner of a new round waits for its button.
        if (find<CustomFreeSpinLayer>()) {
            tapLabel("START");
        }
        return waitUntilIdle();
    }
};
