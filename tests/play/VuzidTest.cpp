// Vault Breaker (Vuzid): coins lock, merge into vault doors for a round of respins, and the round pays its
// doors once; three scatters offer free spins or a round that costs nothing.

#include "engine/audio/Audio.h"
#include "engine/core/Random.h"
#include "engine/io/Files.h"
#include "engine/layout/Layout.h"
#include "engine/scene/DrawnArea.h"
#include "engine/scene/Label.h"
#include "engine/scene/ScissorClip.h"
#include "jackpots/JackPotCenter.h"
#include "jackpots/popups/JackpotWinLayer.h"
#include "machine/MachineServices.h"
#include "machine/freespins/CustomFreeSpinLayer.h"
#include "machine/freespins/FreeSpinLayer.h"
#include "machine/freespins/results/CustomRespinWinLayer.h"
#include "machine/freespins/results/RewardFreespinOver.h"
#include "machine/screen/GameMainLayer.h"
#include "machine/screen/ScreenHooks.h"
#include "machine/screen/ScreenNodes.h"
#include "machine/screen/SpinState.h"
#include "machine/wins/BigAndMegaLayer.h"
#include "reels/ReelTags.h"
#include "reels/SlotReelLayer.h"
#include "state/AmountText.h"
#include "state/DataCenter.h"
#include "tables/CsvLevelsInfo.h"
#include "tables/CsvUtil.h"
#include "tests/play/LinkMachineTest.h"
#include "tests/play/TapsBeneath.h"
#include "tests/support/QuestOnMachine.h"
#include "tests/support/Spoil.h"
#include "themes/vuzid/VaultGameLayer.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>

using namespace machine;

namespace {

constexpr const char* kVuzid = "Vuzid";

class VuzidTest : public LinkMachineTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(openMachine(kVuzid));
        // A big win would complete the daily task "task_big_win", whose toast pays its reward.
        finishDailyWinTasks();
        // Doors are worth their first multiple, and spins land the coins that a test asks for, or none.
        for (auto row :
             {&CsvLevelsInfo::vecRandomMartixRase2x2Prob, &CsvLevelsInfo::vecRandomMartixRase3x2Prob,
              &CsvLevelsInfo::vecRandomMartixRase2x3Prob, &CsvLevelsInfo::vecRandomMartixRase3x3Prob}) {
            setRow(row, always(0));
        }
        setRow(&CsvLevelsInfo::vecRandomChangeBigSymbolProb, {});
        landCoins(0);
        // Scatters drawn with the coins would open free spins in place of their round.
        drawNoScatters();
    }

    static VaultGameLayer& machine() { return dynamic_cast<VaultGameLayer&>(screen()); }
    static VuzidRules& rules() { return machine().vault(); }

    /// The reel's cell at the origin of each block that the last round paid, which shows the block once the
    /// round's doors are handed to the reels; null where it shows anything else.
    static std::vector<const SymbolSpriteUnit*> blocksOnTheReels() {
        std::vector<const SymbolSpriteUnit*> cells;
        for (const ValidMatrixInfo& block : machine().lastPayout().blocks) {
            const SlotReelLayer* reel = screen().reelLayer(block.originPos.y);
            const SymbolSpriteUnit* cell = reel ? reel->getSpUnitInRow(block.originPos.x) : nullptr;
            const bool shows =
                cell && cell->isVisible() &&
                cell->getCCBName() == fmt::format("Socre_Vuzid_TemplateMartix_{}.ccbi", block.templateName);
            cells.push_back(shows ? cell : nullptr);
        }
        return cells;
    }

    /// Waits for a running round's win to show, collecting a jackpot's celebration on the way.
    bool roundWinShows() {
        return tapPopupsUntil([this] { return find<CustomRespinWinLayer>() != nullptr; }, 120);
    }

    /// Plays a running round to its paid end: its celebration, when it is one, and its win collected.
    bool finishRound() {
        if (!roundWinShows()) {
            ADD_FAILURE() << "no win layer: " << describe();
            return false;
        }
        landCoins(0);
        if (!tapLabel("COLLECT")) {
            ADD_FAILURE() << "no button: " << describe(find<CustomRespinWinLayer>());
            return false;
        }
        if (waitForPopup<BigAndMegaLayer>(5)) {
            tap(engine::screenCenter() + engine::Vec2{0, 200});
            tapLabel("COLLECT");
        }
        return waitUntilIdle();
    }

    /// What the doors of the round just ended are worth at this bet, without the pools.
    static std::int64_t doorsWorth() {
        std::int64_t worth = 0;
        for (const auto& [key, block] : rules().blocks()) {
            worth += block.isJackpot ? 0 : block.rase * totalBet();
        }
        return worth;
    }
};

/// A seed at which the six coins of a spin fall apart into more than one door, one of them a single coin.
constexpr std::uint64_t kSplitCoins = 2;
/// A seed at which the twelve coins of a spin join into a door wider than one reel: where the coins land is
/// the draw's, and some draws leave no door of more than one reel's three cells.
constexpr std::uint64_t kWideDoor = 1;

TEST_F(VuzidTest, SixCoinsStartARoundWhoseDoorsPayOnceAndTheNextSpinIsAPlainOne) {
    landCoins(6);
    setRow(&CsvLevelsInfo::vecRandomInrsSpecialSymbolProb, always(9)); // three coins come in the round
    setRow(&CsvLevelsInfo::vecRandomChangeSymbolProb, always(1));
    const std::int64_t before = coins();
    wait(5);
    ASSERT_TRUE(engine::Audio::shared().isMusicPlaying()) << "the machine's music plays at rest";
    pressSpin();
    ASSERT_TRUE(waitUntil([] { return machine().showsDoors(); }, 20))
        << "the coins stand over the reels as doors";
    wait(0.6f);
    EXPECT_FALSE(engine::Audio::shared().isMusicPlaying()) << "the round's introduction is silent";
    ASSERT_TRUE(screen().reelLayer(2)->child(ReelTag::kCover)) << "the reels are dimmed under the doors";
    ASSERT_TRUE(finishRound());
    EXPECT_FALSE(screen().reelLayer(2)->child(ReelTag::kCover)) << "the paid blocks stand on lit reels";
    EXPECT_FALSE(machine().showsDoors()) << "the doors are handed to the reels";
    EXPECT_THAT(blocksOnTheReels(), testing::Not(testing::Contains(nullptr)))
        << "each block stands in the reel's cell of its origin";

    EXPECT_THAT(rules().lockedCells(), testing::SizeIs(9));
    int cells = 0;
    for (const auto& [key, block] : rules().blocks()) {
        cells += block.cellNum;
    }
    EXPECT_EQ(cells, 9) << "every coin is in one door";
    const VuzidRules::Payout& paid = machine().lastPayout();
    EXPECT_EQ(paid.total, doorsWorth());
    EXPECT_EQ(coins(), before - totalBet() + paid.total) << "the respins cost nothing, and no line pays";
    EXPECT_EQ(savedCoins(), coins());

    const std::int64_t after = coins();
    startSpin(losingGrid());
    ASSERT_TRUE(waitUntilIdle());
    EXPECT_EQ(rules().phase(), LinkRules::Phase::Base);
    EXPECT_FALSE(machine().showsDoors());
    EXPECT_THAT(blocksOnTheReels(), testing::Each(nullptr)) << "the blocks scrolled away with the spin";
    EXPECT_EQ(coins(), after - totalBet() + lastWin());
}

// The blocks handed to the reels scroll away with the next spin; a game ended as they go comes back to a
// plain machine, the spin's bet not taken and no door or block on show.
TEST_F(VuzidTest, TheHandedBlocksScrollAwayWithTheNextSpinAndAGameEndedAsTheyGoComesBackPlain) {
    landCoins(6);
    setRow(&CsvLevelsInfo::vecRandomInrsSpecialSymbolProb, always(6)); // the round adds no coin
    pressSpin();
    ASSERT_TRUE(waitUntil([] { return machine().showsDoors(); }, 20));
    ASSERT_TRUE(finishRound());
    const std::int64_t after = coins();
    ASSERT_EQ(savedCoins(), after);
    const std::vector<const SymbolSpriteUnit*> cells = blocksOnTheReels();
    ASSERT_THAT(cells, testing::Not(testing::Contains(nullptr)));
    // What a block holds over the reels to its right draws over their drums, which would cut it at its own
    // reel's edge.
    for (int column = 0; column + 1 < reelConfig().getReelColumnNum(); ++column) {
        ASSERT_EQ(screen().reelUnit(column)->parent(), screen().reelUnit(column + 1)->parent());
        EXPECT_GT(screen().reelUnit(column)->zOrder(), screen().reelUnit(column + 1)->zOrder()) << column;
    }
    const ValidMatrixInfo first = machine().lastPayout().blocks.front();
    const SlotReelLayer* reel = screen().reelLayer(first.originPos.y);
    const float restY = cells.front()->transformToWorld().apply(engine::Vec2{}).y;

    pressSpin();
    const auto scrolled = [&] {
        return blocksOnTheReels().front() == cells.front() &&
               cells.front()->transformToWorld().apply(engine::Vec2{}).y != restY;
    };
    EXPECT_TRUE(waitUntil(scrolled, 2)) << "the block moves with its reel: " << reel->y();
    kill();
    ASSERT_TRUE(openMachine(kVuzid));
    EXPECT_EQ(coins(), after) << "the spin cut short took no bet";
    EXPECT_EQ(savedCoins(), coins());
    EXPECT_EQ(rules().phase(), LinkRules::Phase::Base);
    EXPECT_FALSE(machine().showsDoors());
    for (int column = 0; column < reelConfig().getReelColumnNum(); ++column) {
        for (int row = 0; row < reelConfig().getReelRowNum(); ++row) {
            const SymbolSpriteUnit* cell = screen().reelLayer(column)->getSpUnitInRow(row);
            EXPECT_FALSE(cell && cell->getCCBName().starts_with("Socre_Vuzid_TemplateMartix_"))
                << row << "," << column;
        }
    }
}

// On a quest of this machine a round's doors count their coins, each once, and the round is no bonus game:
// the vault's round counts as none, where the other machines of its kind count their rounds' starts.
TEST_F(VuzidTest, OnAQuestARoundCountsItsCoinsOnceAndIsNoBonusGame) {
    ASSERT_TRUE(questOnMachine(kVuzid, {{"BonusGame", 100}, {"WinCoin", 1'000'000'000'000}}));
    landCoins(6);
    setRow(&CsvLevelsInfo::vecRandomInrsSpecialSymbolProb, always(9));
    setRow(&CsvLevelsInfo::vecRandomChangeSymbolProb, always(1));
    const std::int64_t before = coins();
    pressSpin();
    ASSERT_TRUE(waitUntil([] { return machine().showsDoors(); }, 20)) << describe();
    ASSERT_TRUE(finishRound());
    const std::int64_t paid = machine().lastPayout().total;
    ASSERT_GT(paid, 0);
    ASSERT_EQ(coins(), before - totalBet() + paid) << "no line paid: the doors are the spin's whole win";
    EXPECT_EQ(questProgress("WinCoin"), paid);
    EXPECT_EQ(questProgress("BonusGame"), 0);
}

// The round's start keeps its beats: the reels dim, the coins become doors half a second later and the
// introduction's sting half a second after that; its banner comes two seconds on and stands three and a half,
// whatever its own animation, and goes half a second after the round's music has started.
TEST_F(VuzidTest, TheRoundsIntroductionKeepsItsBeatsFromTheDimmedReelsToTheBannersEnd) {
    landCoins(6);
    setRow(&CsvLevelsInfo::vecRandomInrsSpecialSymbolProb, always(6)); // the round adds no coin
    engine::Audio& audio = engine::Audio::shared();
    audio.clearHistory();
    pressSpin();
    ASSERT_TRUE(waitUntil([] { return screen().reelLayer(2)->child(ReelTag::kCover) != nullptr; }, 20));
    constexpr const char* kSting = "music_vault_goin_respin.mp3";
    constexpr int kBanner = 106;
    const auto banner = [] { return rootLayer().child(kBanner); };
    EXPECT_FALSE(machine().showsDoors()) << "the doors come half a second after the reels dim";
    wait(0.6f);
    EXPECT_TRUE(machine().showsDoors());
    EXPECT_EQ(audio.timesPlayed(kSting), 0) << "the introduction waits half a second more";
    wait(0.5f);
    EXPECT_EQ(audio.timesPlayed(kSting), 1);
    EXPECT_FALSE(audio.isMusicPlaying());
    wait(1.8f);
    EXPECT_FALSE(banner()) << "the banner comes two seconds into the introduction";
    wait(0.3f);
    ASSERT_TRUE(banner());
    wait(3.2f);
    EXPECT_TRUE(banner()) << "it stands three and a half seconds";
    EXPECT_FALSE(audio.isMusicPlaying());
    wait(0.5f);
    EXPECT_EQ(audio.currentMusic(), "music_vault_respin_bg.mp3");
    EXPECT_TRUE(banner()) << "it goes half a second after the round's music starts";
    wait(0.5f);
    EXPECT_FALSE(banner());
    ASSERT_TRUE(finishRound());
}

TEST_F(VuzidTest, TheReelsUnderTheDoorsLightUpHalfASecondAfterTheRoundsWinHasClosed) {
    landCoins(6);
    setRow(&CsvLevelsInfo::vecRandomInrsSpecialSymbolProb, always(6)); // the round adds no coin
    pressSpin();
    ASSERT_TRUE(waitUntil([this] { return find<CustomRespinWinLayer>() != nullptr; }, 120)) << describe();
    landCoins(0);
    ASSERT_TRUE(tapLabel("COLLECT"));
    ASSERT_TRUE(waitUntil([this] { return find<CustomRespinWinLayer>() == nullptr; }, 10));
    const auto dimmed = [] { return screen().reelLayer(2)->child(ReelTag::kCover) != nullptr; };
    EXPECT_TRUE(dimmed()) << "the reels stay dimmed as the win closes";
    wait(0.6f);
    EXPECT_FALSE(dimmed());
    ASSERT_TRUE(waitUntilIdle());
}

TEST_F(VuzidTest, TheRoundIsCreditedAtOnceWhileTheLastWinCountsUpDoorByDoor) {
    landCoins(6);
    setRow(&CsvLevelsInfo::vecRandomInrsSpecialSymbolProb, always(6)); // the round adds no coin
    const std::int64_t before = coins();
    engine::rng().seed(kSplitCoins);
    pressSpin();
    ASSERT_TRUE(waitUntil([] { return machine().openedBlocks() == 1; }, 60));
    const VuzidRules::Payout& paid = machine().lastPayout();
    ASSERT_GT(paid.blocks.size(), 1U) << "the coins make more than one door";
    EXPECT_EQ(coins(), before - totalBet() + paid.total) << "the whole round is on the balance";
    EXPECT_EQ(lastWin(), paid.total);
    const auto shown = [] { return screen().nodes().m_labelLastWin->text(); };
    EXPECT_EQ(shown(), AmountText::changeNumToString(paid.amounts.front())) << "only the first door so far";
    ASSERT_TRUE(waitUntil([] { return machine().openedBlocks() == 2; }, 20));
    EXPECT_EQ(shown(), AmountText::changeNumToString(paid.amounts[0] + paid.amounts[1]));
    ASSERT_TRUE(finishRound());
    EXPECT_EQ(shown(), AmountText::changeNumToString(paid.total));
}

// A coin is worth what its door is worth, which the round's end decides: it lands with no plate for a value
// that it does not have, and each door that opens reads what it pays, in coins.
TEST_F(VuzidTest, ACoinLandsWithoutAValuePlateAndAnOpenedDoorReadsWhatItPaysInCoins) {
    SymbolSpriteUnit* landed = SymbolSpriteUnit::createWithName("Socre_Vuzid_Special_1.ccbi");
    EXPECT_FALSE(landed->layoutChild(ReelTag::kValueLabel)) << "no empty plate";
    landCoins(6);
    setRow(&CsvLevelsInfo::vecRandomInrsSpecialSymbolProb, always(6)); // the round adds no coin
    pressSpin();
    // Every door has opened once the round's win shows.
    ASSERT_TRUE(roundWinShows());
    const auto valueOf = [](const engine::Node* art) {
        const engine::Node* holder = art ? art->child(123) : nullptr;
        const auto* label = holder ? holder->child<engine::Label>(ReelTag::kValueLabel) : nullptr;
        return label ? std::optional<std::string>(label->text()) : std::nullopt;
    };
    int valued = 0;
    for (const auto& [key, door] : machine().doors()) {
        const ValidMatrixInfo& block = rules().blocks().at(key);
        const std::optional<std::string> value = valueOf(door->getFirstNode());
        if (!block.isJackpot && value) {
            ++valued;
            EXPECT_EQ(*value, gameState().getStarLevelCoin(block.rase * totalBet(), 1));
        }
    }
    EXPECT_GT(valued, 0);
    // Handed to the reels, each block reads the same.
    ASSERT_TRUE(finishRound());
    const std::vector<const SymbolSpriteUnit*> cells = blocksOnTheReels();
    for (std::size_t index = 0; index < cells.size(); ++index) {
        const ValidMatrixInfo& block = machine().lastPayout().blocks[index];
        ASSERT_NE(cells[index], nullptr) << index;
        if (!block.isJackpot) {
            EXPECT_EQ(valueOf(cells[index]->getFirstNode()),
                      gameState().getStarLevelCoin(block.rase * totalBet(), 1));
        }
    }
}

// A new door of more coins than one is wiped in behind the sweep: a copy of it shows through a window that
// opens from the door's left edge as the sweep passes, never narrowing; the door itself stands once the sweep
// has crossed, and the windows go. The sweep crosses in silence: each door sounds as it opens at the payout.
TEST_F(VuzidTest, TheSweepWipesEachNewDoorInFromItsLeftEdgeAndTheDoorStandsOnceItHasCrossed) {
    // Twelve coins of fifteen cells fill a reel at least: a door of more than one coin.
    landCoins(12);
    setRow(&CsvLevelsInfo::vecRandomInrsSpecialSymbolProb, always(6)); // the round adds no coin
    engine::Audio& audio = engine::Audio::shared();
    audio.clearHistory();
    constexpr const char* kDoorOpens = "music_vault_open_door.mp3";
    engine::rng().seed(kWideDoor);
    pressSpin();
    const auto wipe = [this] { return find<engine::ScissorClip>({}, screen().getNpcLayer()); };
    const auto hiddenDoors = [] {
        return std::ranges::count_if(machine().doors(),
                                     [](const auto& door) { return !door.second->isVisible(); });
    };
    ASSERT_TRUE(waitUntil([&] { return wipe() != nullptr; }, 30)) << "a door of more coins than one comes";
    EXPECT_EQ(wipe()->size().width, 0) << "its window opens only as the sweep reaches it";
    std::vector<float> widths;
    while (wipe() && widths.size() < 200) {
        widths.push_back(wipe()->size().width);
        EXPECT_GT(hiddenDoors(), 0) << "the door waits behind its copy";
        step();
    }
    EXPECT_EQ(wipe(), nullptr) << "the windows go once the sweep has crossed";
    EXPECT_TRUE(std::ranges::is_sorted(widths)) << testing::PrintToString(widths);
    EXPECT_GT(widths.back(), reelConfig().getReelWidth())
        << "the window opens over more than one reel's width";
    EXPECT_EQ(hiddenDoors(), 0) << "every door stands";
    EXPECT_EQ(audio.timesPlayed(kDoorOpens), 0);
    ASSERT_TRUE(finishRound());
    EXPECT_EQ(audio.timesPlayed(kDoorOpens), std::ssize(rules().blocks())) << "once a door, as it opens";
}

TEST_F(VuzidTest, AOneCellDoorLiesOverTheDoorsOfTheRowsAboveItAndBiggerDoorsOverEveryOne) {
    landCoins(6);
    setRow(&CsvLevelsInfo::vecRandomInrsSpecialSymbolProb, always(6)); // the round adds no coin
    engine::rng().seed(kSplitCoins);
    pressSpin();
    ASSERT_TRUE(waitUntil([] { return machine().showsDoors(); }, 20));
    int singles = 0;
    int highestSingle = 0;
    int lowestBig = 1 << 20;
    for (const auto& [key, door] : machine().doors()) {
        const ValidMatrixInfo& block = rules().blocks().at(key);
        if (block.cellNum == 1) {
            ++singles;
            EXPECT_EQ(door->zOrder(), 3000 - block.originPos.x) << "row " << block.originPos.x;
            highestSingle = std::max(highestSingle, door->zOrder());
        } else {
            lowestBig = std::min(lowestBig, door->zOrder());
        }
    }
    EXPECT_GT(singles, 0) << "the six coins leave a coin on its own";
    EXPECT_LT(highestSingle, lowestBig);
    ASSERT_TRUE(finishRound());
}

TEST_F(VuzidTest, AFullWindowIsOneDoorThatMayWinAPoolWhichThenStartsAgain) {
    struct Case {
        int drawn;
        JACKPOT_TYPE tier;
    };
    for (const Case& c : {Case{7, JACKPOT_MAJOR}, Case{8, JACKPOT_GRAND}}) {
        SCOPED_TRACE(c.tier);
        landCoins(15);
        setRow(&CsvLevelsInfo::vecRandomMartixRase5x3Prob, always(c.drawn));
        const std::int64_t pool = JackPotCenter::getInstance()->valueInPlay(kVuzid, c.tier);
        const std::int64_t before = coins();
        pressSpin();
        // The jackpot door's popup shows its pool and holds the payout until it is collected.
        ASSERT_TRUE(waitUntil([this] { return find<JackpotWinLayer>() != nullptr; }, 120));
        EXPECT_TRUE(machine().showsJackpot());
        wait(3);
        EXPECT_FALSE(find<CustomRespinWinLayer>()) << "the round's win waits for the jackpot";
        ASSERT_TRUE(finishRound());
        landCoins(0);
        EXPECT_FALSE(machine().showsJackpot());
        ASSERT_THAT(rules().blocks(), testing::SizeIs(1));
        const ValidMatrixInfo& door = rules().blocks().begin()->second;
        EXPECT_EQ(door.templateName, "5x3");
        EXPECT_TRUE(door.isJackpot);
        EXPECT_EQ(door.jackpotType, c.tier);
        EXPECT_GE(machine().lastPayout().total, pool);
        EXPECT_EQ(coins(), before - totalBet() + machine().lastPayout().total) << "paid once";
        EXPECT_LT(JackPotCenter::getInstance()->valueInPlay(kVuzid, c.tier), machine().lastPayout().total);
    }
    EXPECT_EQ(savedCoins(), coins());
}

// The round's own win layer is its one celebration: a round worth many bets is not shown again as a big
// or mega win once that layer has closed, and the round still pays once.
TEST_F(VuzidTest, ARoundWorthManyBetsIsCelebratedOnlyByItsOwnWin) {
    landCoins(15);
    setRow(&CsvLevelsInfo::vecRandomMartixRase5x3Prob, always(7)); // one door, the Major
    const std::int64_t before = coins();
    pressSpin();
    ASSERT_TRUE(roundWinShows());
    const std::int64_t total = machine().lastPayout().total;
    ASSERT_GE(total, 16 * totalBet()) << "worth a mega win, were it rated as a spin";
    landCoins(0);
    ASSERT_TRUE(tapLabel("COLLECT"));
    ASSERT_TRUE(waitUntil([this] { return find<CustomRespinWinLayer>() == nullptr; }, 10));
    EXPECT_FALSE(waitForPopup<BigAndMegaLayer>(6)) << "the round's win is not celebrated twice";
    ASSERT_TRUE(waitUntilIdle());
    EXPECT_EQ(coins(), before - totalBet() + total) << "paid once";
    EXPECT_EQ(savedCoins(), coins());
}

TEST_F(VuzidTest, ChoosingTheRoundOverTheScattersFreeSpinsStartsItOnASpinThatCostsNothing) {
    setRow(&CsvLevelsInfo::vecRandomInrsSpecialSymbolProb, always(6)); // the round adds no coin
    startSpin(scatterGrid());
    ASSERT_TRUE(waitUntil([] { return !machine().scatterOverlays().empty(); }, 20));
    EXPECT_EQ(machine().chooseLayer(), nullptr) << "the scatters play first";
    EXPECT_EQ(machine().scatterOverlays().size(), rules().scatterCells().size());
    ASSERT_TRUE(waitUntil([] { return machine().chooseLayer() != nullptr; }, 20));
    EXPECT_EQ(machine().chooseLayer()->offeredFreeSpins(), 5);
    EXPECT_TRUE(shows("5"));
    const std::int64_t balance = coins();
    ASSERT_TRUE(tapMember("touch_sprite1"));
    ASSERT_TRUE(waitUntil([] { return rules().roundRunning(); }, 20));
    EXPECT_THAT(rules().lockedCells(), testing::SizeIs(6));
    EXPECT_THAT(machine().scatterOverlays(), testing::IsEmpty())
        << "the round's spin takes the scatters away";
    EXPECT_EQ(gameState().getCurrSpinMode(), SPIN_MODE::Normal) << "no free spins were started";
    ASSERT_TRUE(finishRound());
    EXPECT_EQ(coins(), balance + machine().lastPayout().total) << "the round's spin took no bet";
}

TEST_F(VuzidTest, ChoosingFreeSpinsPlaysFiveInWhichNoCoinLands) {
    startSpin(scatterGrid());
    ASSERT_TRUE(waitUntil([] { return machine().chooseLayer() != nullptr; }, 20));
    landCoins(8); // what a spin outside free spins would land
    ASSERT_TRUE(tapMember("touch_sprite2"));
    ASSERT_TRUE(waitFor<CustomFreeSpinLayer>()) << "the vault's own banner";
    EXPECT_EQ(find<FreeSpinLayer>(), nullptr);
    EXPECT_EQ(lineLogic().getFreeSpinCount(), 5);
    ASSERT_TRUE(tapLabel("START"));
    ASSERT_TRUE(waitUntilIdle());
    const std::int64_t balance = coins();
    // Three scatters in free spins add free spins under a banner that closes by itself: no choice there.
    const int before = lineLogic().getFreeSpinCount();
    ASSERT_TRUE(playNextSpin(scatterGrid()));
    ASSERT_TRUE(waitFor<CustomFreeSpinLayer>()) << "the banner of the spins added";
    EXPECT_EQ(machine().chooseLayer(), nullptr);
    EXPECT_GT(lineLogic().getFreeSpinCount(), before);
    ASSERT_TRUE(waitUntil([this] { return find<CustomFreeSpinLayer>() == nullptr; }, 10));
    for (int spin = 0; spin < 20 && gameState().freeSpin.isInFreeSpin && !find<RewardFreespinOver>();
         ++spin) {
        ASSERT_TRUE(playNextSpin(losingGrid())) << spin;
        EXPECT_THAT(rules().stopSpecials(), testing::IsEmpty());
        EXPECT_FALSE(rules().roundRunning());
    }
    // Outside free spins coins land again.
    landCoins(0);
    EXPECT_TRUE(waitForPopup<RewardFreespinOver>());
    EXPECT_GE(coins(), balance) << "free spins take no bet";
}

// Once answered, the choice lets every tap through to the machine, whose buttons wait while the answer is
// carried out; before the answer it takes every tap, also one beside both pictures.
class VuzidChoiceTest : public VuzidTest, public testing::WithParamInterface<const char*> {};

TEST_P(VuzidChoiceTest, TapsAfterTheAnswerReachTheMachineWhichWaitsForTheAnswer) {
    setRow(&CsvLevelsInfo::vecRandomInrsSpecialSymbolProb, always(6)); // the round adds no coin
    startSpin(scatterGrid());
    ASSERT_TRUE(waitUntil([] { return machine().chooseLayer() != nullptr; }, 20));
    wait(1);
    const std::int64_t balance = coins();
    // Its popup goes three seconds after the answer, as the answer is carried out.
    ASSERT_NO_FATAL_FAILURE(expectTheChoiceLetsTapsThroughOnlyAfterItsAnswer(
        *this, [] { return machine().chooseLayer(); }, GetParam(), 20));
    if (GetParam() == std::string_view("touch_sprite2")) {
        ASSERT_TRUE(waitUntil([] { return lineLogic().getFreeSpinCount() == 5; }, 20)) << describe();
    } else {
        ASSERT_TRUE(waitUntil([] { return rules().roundRunning(); }, 20)) << describe();
    }
    EXPECT_EQ(coins(), balance) << "no tap beneath started a spin that took a bet";
}

INSTANTIATE_TEST_SUITE_P(Answers, VuzidChoiceTest, testing::Values("touch_sprite1", "touch_sprite2"));

// A choice whose layout lost the round's picture offers no choice: the machine plays on with the free spins
// it offered, as when the layout cannot be read, where only one answer could ever be given. The damaged
// layout is read from a folder searched before the pack's.
TEST_F(VuzidTest, AChoiceWithoutBothPicturesStartsTheOfferedFreeSpins) {
    const std::string layout = "Vault_ChooseView.ccbi";
    const std::string damaged =
        losingMember(engine::Files::shared().read(layout).value_or(""), "touch_sprite1");
    ASSERT_FALSE(damaged.empty()) << "the choice binds the round's picture";
    const std::string folder = profile() + "faulty/";
    engine::Files::makeFolders(folder);
    engine::Files::shared().addSearchPath(folder, true);
    engine::Files::writeFile(folder + layout, damaged);
    engine::purgeLayoutCache();
    expectFault("lacks the member \"touch_sprite1\"");
    expectFault("lacks one of its pictures");
    startSpin(scatterGrid());
    ASSERT_TRUE(waitUntil([] { return lineLogic().getFreeSpinCount() == 5; }, 20)) << describe();
    EXPECT_EQ(machine().chooseLayer(), nullptr);
    EXPECT_FALSE(rules().roundRunning());
    engine::Files::remove(folder + layout);
    engine::purgeLayoutCache();
}

TEST_F(VuzidTest, TheDeveloperHookHoldsTheRespinsWhileAnyAreLeftAndLeavesTheRoundOnceItHasEnded) {
    RespinFields& respin = gameState().respin;
    landCoins(6);
    setRow(&CsvLevelsInfo::vecRandomInrsSpecialSymbolProb, always(0));
    pressSpin();
    ASSERT_TRUE(waitUntil([] { return rules().roundRunning() && rules().respinsLeft() > 0; }, 60));
    landCoins(0);
    screen().spinState().m_bRewardSpinMode = false;
    const std::int64_t counted = gameState().getTestTotalWinCoin();
    screen().addLevelModeTestCode(LinkRules::kLockNew);
    EXPECT_TRUE(screen().spinState().m_bRewardSpinMode);
    EXPECT_EQ(gameState().getTestTotalWinCoin(), counted);
    screen().addLevelModeTestCode(LinkRules::kRoundStarts);
    EXPECT_TRUE(respin.isInRespinMode) << "66 enters the round";

    ASSERT_TRUE(finishRound());
    respin.isInRespinMode = true;
    screen().spinState().m_bRewardSpinMode = true;
    screen().addLevelModeTestCode(LinkRules::kRoundEnds);
    EXPECT_FALSE(respin.isInRespinMode);
    EXPECT_FALSE(screen().spinState().m_bRewardSpinMode);

    // Scatters in free spins add the spin's free spins once, by their effect's own row, which the
    // measuring run settles before it would reach the hook; the choice leaves effect 99 to start the five.
    const ScreenHooks::EffectRow* added = ScreenHooks::shared().findEffect(VuzidRules::kMoreFreeSpins);
    ASSERT_TRUE(added && added->settle);
    lineLogic().setFreeSpinCount(4);
    lineLogic().setCurrFreeSpinTimes(3);
    added->settle(screen());
    EXPECT_EQ(lineLogic().getFreeSpinCount(), 7);
    const ScreenHooks::EffectRow* choice = ScreenHooks::shared().findEffect(VuzidRules::kChoice);
    ASSERT_TRUE(choice && choice->settle);
}

TEST(VaultPools, TheMinorAndMiniLabelsShrinkAboveNineHundredNinetyNineMillion) {
    for (const auto& [amount, scale] :
         {std::pair<std::int64_t, float>{999'999'999, 1.0f}, {1'000'000'000, 0.8f}}) {
        const std::array<std::int64_t, 4> pools{amount, amount, amount, amount};
        EXPECT_FLOAT_EQ(VaultGameLayer::poolScale(JACKPOT_MINI, pools), scale) << amount;
        EXPECT_FLOAT_EQ(VaultGameLayer::poolScale(JACKPOT_MINOR, pools), scale) << amount;
        EXPECT_FLOAT_EQ(VaultGameLayer::poolScale(JACKPOT_MAJOR, pools), 1.0f) << "the Major keeps its scale";
        EXPECT_FLOAT_EQ(VaultGameLayer::poolScale(JACKPOT_GRAND, pools), 1.0f) << "the Grand keeps its scale";
    }
}

TEST_F(VuzidTest, ThePoolsLabelsShowThePoolsAtTheBetInPlay) {
    wait(0.3f);
    for (const JACKPOT_TYPE tier : {JACKPOT_MINI, JACKPOT_MINOR, JACKPOT_MAJOR, JACKPOT_GRAND}) {
        engine::Label* label = machine().pools().label(tier);
        ASSERT_TRUE(label) << tier;
        EXPECT_EQ(label->text(),
                  AmountText::changeNumToString(JackPotCenter::getInstance()->valueInPlay(kVuzid, tier)))
            << tier;
    }
}

// The pools stand two a side of the title, Grand over Major and Minor over Mini, on a board within the
// frame's width: in a row they stood wider than the frame and hid the towers that its top raises at its
// corners, on the design's window and on a 4:3 one, where the frame stands at 0.65.
using VuzidHeaderTest = LinkMachineTest;

TEST_F(VuzidHeaderTest, ThePoolsStandBetweenTheTowersAtTheFramesTopCorners) {
    constexpr float kTower = 80; // Of the frame's own points, the towers' width less their step down.
    for (const float width : {1370.0f, 1024.0f}) {
        SCOPED_TRACE(width);
        options.window = {width, 768};
        ASSERT_TRUE(openMachine(kVuzid));
        expectThePoolsBetweenTheFramesTowers(kTower);
        quit();
    }
}

} // namespace
