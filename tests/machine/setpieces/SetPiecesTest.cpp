/*
 * Plays the effects that show a spin's features on an opened machine and checks the result from
 * outside: layouts in the sprite table, sounds played, nodes on show, coins and saved records. A
 * test usually opens a machine, stops a losing spin so the reels have cells, writes the outcome's
 * cells straight into the shared state, and then starts the step through the queue or by calling
 * the piece. What joins them is one flag of the spin state that tells when the effect queue has
 * gone on; the fixture lowers it before a step and watches it afterwards. Further tests check that
 * decoration draws nothing from the game's random stream, that bonuses pay once, and that stored
 * meters survive damage or a kill.
 */
#include "engine/audio/Audio.h"
#include "engine/core/Random.h"
#include "engine/layout/TimelinePlayer.h"
#include "engine/scene/DrawnArea.h"
#include "engine/scene/Label.h"
#include "engine/scene/Particles.h"
#include "engine/scene/Sprite.h"
#include "lines/ResultGrid.h"
#include "machine/freespins/BonusGameOver.h"
#include "machine/screen/ScreenMessages.h"
#include "machine/screen/ScreenNodes.h"
#include "machine/screen/SpinFlow.h"
#include "machine/screen/SpinState.h"
#include "machine/setpieces/PieceContext.h"
#include "machine/setpieces/bigwilds/BigWildDropPiece.h"
#include "machine/setpieces/bigwilds/FixedBigWildPiece.h"
#include "machine/setpieces/bigwilds/WalkingBigWildPiece.h"
#include "machine/setpieces/bigwilds/WildReelPiece.h"
#include "machine/setpieces/layers/ColectProgress.h"
#include "machine/setpieces/layers/QDragonCollectPro.h"
#include "machine/setpieces/symbols/ChangedSymbolPiece.h"
#include "machine/setpieces/symbols/SymbolUpPiece.h"
#include "machine/setpieces/wilds/FlyingWildPiece.h"
#include "machine/setpieces/wilds/HeldWildPiece.h"
#include "machine/setpieces/wilds/RandomWildPiece.h"
#include "machine/setpieces/wilds/RollingWildPiece.h"
#include "outcome/ColumnWildInfo.h"
#include "outcome/OutcomeFeatures.h"
#include "outcome/features/FixedSymbols.h"
#include "outcome/features/MovingBigWild.h"
#include "state/RecordBounds.h"
#include "state/UserDataCenter.h"
#include "tests/state/KilledMoments.h"
#include "tests/support/MachineTest.h"
#include "tests/support/Pixels.h"
#include "tools/driver/MissRecord.h"

using namespace machine;

namespace {

// The helpers go through the screen at each call and keep no pointer of their own, so they stay
// right when a test quits and opens a machine again. Cells are written as row in x and reel in y,
// while the sprite tables take the reel first: cell {2, 1} is asked for as (1, 2).
class SetPiecesTest : public MachineTest {
protected:
    using Cells = SetPiece::Cells;

    static SetPieceState& shared() { return screen().part<SetPieceState>(); }
    // Given as a reference, because tests both read the flag and lower it by hand before they call
    // a step that play() cannot start.
    static bool& isQueueIdle() { return screen().spinState().m_bEffectCallBackOver; }

    /// Starts a step that the queue would have started.
    template <class Piece>
    static void play(void (Piece::*step)()) {
        // Lowered before the call, not after it: a step that ends at once raises the flag within
        // the call, and lowering it later would wipe that out. Left raised from before, it would
        // let the wait pass with nothing done.
        isQueueIdle() = false;
        (screen().part<Piece>().*step)();
    }

    // The flag can tell that the queue went on but not how often, so it is watched twice: first
    // until it rises, then, lowered again, for a further stretch in which it must stay down.
    void expectQueueGoesOnOnce() {
        // A fatal failure here leaves this helper alone; the calling test runs on with the flag
        // still down.
        ASSERT_TRUE(waitUntil([] { return isQueueIdle(); }, 20)) << "the queue has stalled";
        // Without this the first rise would still stand and be taken for a second one.
        isQueueIdle() = false;
        EXPECT_FALSE(waitUntil([] { return isQueueIdle(); }, 6)) << "the queue went on twice";
        // Puts the flag back as a finished queue leaves it, since the second watch ended with it
        // down.
        isQueueIdle() = true;
    }

    /// The symbols on show whose layout's name has the text in it.
    std::vector<SymbolSpriteUnit*> showing(std::string_view layout) {
        // Starts from all the symbol units found and drops those that are hidden or do not match.
        // The match is a plain search within the name: "Big_Wild" finds
        // Score_RiVedidir_Big_Wild.ccbi, while "Wild2" finds Socre_RiVedidir_Wild2.ccbi and not
        // the big one.
        std::vector<SymbolSpriteUnit*> units = findAll<SymbolSpriteUnit>();
        std::erase_if(units, [layout](const SymbolSpriteUnit* unit) {
            return !unit->isShown() || unit->getCCBName().find(layout) == std::string::npos;
        });
        return units;
    }

    // Reads the sprite table, not the reel's own symbol beneath. An empty entry gives the word
    // "nothing", so a test can compare it like any layout name and needs no null check.
    static std::string layoutOn(const MatrixPos& cell) {
        const SymbolSpriteUnit* unit = gameState().getSprite(cell.y, cell.x);
        return unit ? unit->getCCBName() : "nothing";
    }

    // Measured in world space, since the node and the cell's symbol may hang under different
    // parents. The cell must have a reel symbol, for it is used unchecked; the tests take a
    // distance under 1 as standing on the cell.
    static float distanceTo(const engine::Node* node, const MatrixPos& cell) {
        return node->worldPosition().distanceTo(screen().getReelCopySymbol(cell)->worldPosition());
    }

    /// Plays a losing spin, so that the reels show their stopped cells.
    void spinOnce() {
        startSpin(losingGrid());
        ASSERT_TRUE(waitUntilIdle());
    }
};

// One row of the parameterised test: a machine and the effects it must pass through though it has
// nothing to show for them. The machine's name also names the test instance, so two rows cannot
// share a machine.
struct EmptyEffects {
    const char* machine;
    std::vector<SymbolLinkTypeTag> effects;
};

class EmptySetPieceTest : public SetPiecesTest, public testing::WithParamInterface<EmptyEffects> {};

// An effect with nothing to play must still hand the queue on, or the game would stand still after
// the spin.
TEST_P(EmptySetPieceTest, TheQueueGoesOnOnce) {
    ASSERT_TRUE(openMachine(GetParam().machine));
    // The effects are played one by one on the same open machine, so a stall or a double step is
    // pinned to one effect, whose number the trace prints.
    for (const SymbolLinkTypeTag effect : GetParam().effects) {
        SCOPED_TRACE(static_cast<int>(effect));
        playEffects({effect});
        expectQueueGoesOnOnce();
    }
}

// The plain machine has no branch in any of them.
INSTANTIATE_TEST_SUITE_P(SetPieces, EmptySetPieceTest,
                         testing::Values(EmptyEffects{MachineTest::kPlainMachine,
                                                      {CHANGET_TO_WILD,
                                                       CHANGET_FS_TO_WILD,
                                                       CHANGET_TO_MULTI_WILD,
                                                       EFFECT_CHANGE_TO_BIG_WILD,
                                                       EFFECT_MOVE_ROW_CHANGE_TO_WILD,
                                                       EFFECT_WILD_CHANGE_TO_BIGWILD,
                                                       EFFECT_FREESPIN_BIG_WILD_CHANGE_WILD,
                                                       EFFECT_FREESPIN_END_LINE_CHANGE_BIG_WILD,
                                                       EFFECT_SMALL_WILD_CHANG_BIG_WILD,
                                                       EFFECT_MOVE_CHANGE_TO_WILD,
                                                       EFFECT_FIRST_REEL_FIX,
                                                       EFFECT_ROTATE_SMALL_SYMBOL,
                                                       EFFECT_ROLL_BALL,
                                                       EFFECT_COLLECT_LAYER,
                                                       ANIMATION_SQUARE,
                                                       EFFECT_FREESPIN_FIX_DROP_WILD,
                                                       EFFECT_MULTI_WILD,
                                                       EFFECT_FREESPIN_END_LINE_CHANGE_WILD,
                                                       EFFECT_BIG_SYMBOL_CHANGE,
                                                       EFFECT_FREE_CHANGE_RANDOM_WILD,
                                                       EFFECT_ADJUST_SPECIAL_SYMBOL,
                                                       EFFECT_SILENT_23,
                                                       EFFECT_SILENT_131,
                                                       EFFECT_FREESPIN_NOT_LINE_WILD_MOVE}},
                                         EmptyEffects{"Vuver", {EFFECT_FREESPIN_BIG_WILD_CHANGE_WILD}},
                                         EmptyEffects{"Lion", {EFFECT_FIRST_SYMBOL_UP, EFFECT_SYMBOL_UP}},
                                         EmptyEffects{"Vavevo", {EFFECT_ROTARY}}),
                         [](const auto& row) { return std::string(row.param.machine); });

// The change sounds once for each of the three cells, and the reveal that follows sounds once for
// them all.
TEST_F(SetPiecesTest, EveryMysterySymbolChangesAloudAndTheRevealFixesTheChosenSymbol) {
    ASSERT_TRUE(openMachine("Lion"));
    spinOnce();
    const Cells cells{{0, 0}, {1, 2}, {2, 4}};
    shared().m_vecChooseLineSymbolPos = cells;
    // Cleared after the spin and before the step, so that the counts below hold none of the spin's
    // own sounds.
    engine::Audio::shared().clearHistory();
    play(&SymbolUpPiece::playFreeSpinFirstSymbolUp);
    expectQueueGoesOnOnce();

    EXPECT_EQ(engine::Audio::shared().timesPlayed("lion_change.mp3"), 3);
    // The layout the cells showed before the reveal must be gone from the screen, not merely
    // covered.
    EXPECT_TRUE(showing("Socre_Lion_0").empty());
    for (const MatrixPos& cell : cells) {
        // The matrix takes reel before row, so cell {1, 2} is looked up as (2, 1).
        EXPECT_TRUE(shared().m_arrFixUnitMatrix.get(cell.y, cell.x)) << cell.x << "," << cell.y;
    }
    wait(1);
    EXPECT_EQ(engine::Audio::shared().timesPlayed(themed("%s_symbol_up.mp3")), 1);
}

TEST_F(SetPiecesTest, TheCellsToChangeGoOffAgainOnlyWhenTheyOutnumberTheBonusSymbols) {
    struct Case {
        Cells bonuses;
        Cells toChange;
        int booms;
    };
    // One boom falls when there are cells to change, and a second when they outnumber the bonuses.
    // Two cells against no bonus give 2, two against two give 1, three against one give 2, and no
    // cells give 0.
    const Case cases[] = {
        {{}, {{0, 1}, {1, 2}}, 2},
        {{{0, 0}, {2, 4}}, {{0, 1}, {1, 2}}, 1},
        {{{0, 0}}, {{0, 1}, {1, 2}, {2, 3}}, 2},
        {{}, {}, 0},
    };
    ASSERT_TRUE(openMachine("Zuvezur"));
    // A bonus drawn beneath the losing grid would spread its wilds over it, and their win hold the spin.
    drawNoBonus();
    spinOnce();
    for (const Case& row : cases) {
        SCOPED_TRACE(row.toChange.size());
        gameState().addMapForMatrixPos(featureKey::kChangeBonus, row.bonuses);
        gameState().addMapForMatrixPos(featureKey::kSpecialChangeWild, row.toChange);
        // The history runs on from row to row, so each row starts its count afresh.
        engine::Audio::shared().clearHistory();
        playEffects({EFFECT_BONUS_ROUND_CHANGE_WILD});
        expectQueueGoesOnOnce();
        EXPECT_EQ(engine::Audio::shared().timesPlayed("sound_panning_boom.mp3"), row.booms);
    }
}

// A rolled or staying wild stands over a stopped cell until the next spin; a taller symbol there, such as
// Golden Goal's trophy on its shield, would show round it.
TEST_F(SetPiecesTest, TheWildsThatRollAndStayHideTheStoppedSymbolsUnderThem) {
    ASSERT_TRUE(openMachine("Raze"));
    spinOnce();
    // The moving wild starts on row 0 of the last reel and the staying one stands on row 1 of the
    // middle reel, so their cells do not meet.
    const Cells moving{{0, 4}};
    const Cells staying{{1, 2}};
    gameState().addMapForMatrixPos(featureKey::kMoveWild, moving);
    gameState().addMapForMatrixPos(featureKey::kStayWild, staying);
    // Both effects go into one queue, so the flag is expected to rise once for the pair and not
    // after each.
    playEffects({EFFECT_FREESPIN_NOT_LINE_WILD_MOVE, EFFECT_ROLL_BALL});
    expectQueueGoesOnOnce();
    // The cell the wild rolled from, the one it rolled to a reel further left, and the one where a
    // wild stayed: all three stopped symbols are hidden.
    for (const MatrixPos& cell : {MatrixPos{0, 4}, MatrixPos{0, 3}, MatrixPos{1, 2}}) {
        SCOPED_TRACE(testing::Message() << "row " << cell.x << ", reel " << cell.y);
        ASSERT_TRUE(screen().getReelCopySymbol(cell));
        EXPECT_FALSE(screen().getReelCopySymbol(cell)->isShown());
    }
    // A cell that no wild touched keeps its symbol, which shows that the hiding goes by cell and
    // not by grid.
    EXPECT_TRUE(screen().getReelCopySymbol({2, 0})->isShown());
    // The round's end takes the wilds off and shows the last stop whole; a next stop shows its own symbols.
    screen().part<RollingWildPiece>().clearRollingWilds();
    EXPECT_TRUE(screen().getReelCopySymbol({0, 3})->isShown());
    EXPECT_TRUE(screen().getReelCopySymbol({1, 2})->isShown());
    // The cell the wild set out from is looked at after another stop, when the reels show symbols
    // of their own again.
    spinOnce();
    EXPECT_TRUE(screen().getReelCopySymbol({0, 4})->isShown());
}

// The checks of the queue are written out here because the first wait is shorter than the
// helper's: 4 instead of 20, so a diamond that holds the queue too long fails.
TEST_F(SetPiecesTest, TheDiamondHandsTheQueueOnWhenItsTimelineEndsAndThenGoes) {
    constexpr int kDiamondTag = 10013;
    ASSERT_TRUE(openMachine("Diamond"));
    spinOnce();
    playEffects({EFFECT_SYMBOL_CHANGE});
    // Looked for straight after the effects start, with no wait: the diamond has to be there at
    // once.
    ASSERT_TRUE(screen().child(kDiamondTag));
    // Its colour tells the chosen symbol before the next effect takes it off.
    ASSERT_TRUE(waitUntil([] { return isQueueIdle(); }, 4)) << "the diamond's timeline outlasts it";
    // Lowered by hand for the second watch. The diamond is looked for after that watch, which
    // leaves it time to go once the queue has moved on.
    isQueueIdle() = false;
    EXPECT_FALSE(waitUntil([] { return isQueueIdle(); }, 6)) << "the queue went on twice";
    EXPECT_FALSE(screen().child(kDiamondTag));
}

TEST_F(SetPiecesTest, FlipsThatEndFarApartContinueTheQueueOnce) {
    ASSERT_TRUE(openMachine("Rhino"));
    spinOnce();
    Cells all;
    // Counts the fifteen cells reel by reel, three rows to a reel: number 7 becomes row 1 of reel
    // 2, and number 14 becomes row 2 of reel 4.
    for (int cell = 0; cell < 15; ++cell) {
        all.push_back({cell % 3, cell / 3});
    }
    gameState().addMapForMatrixPos(featureKey::kRotateSymbolPos, all);
    // Of all the cells that flip, the first alone, row 0 of reel 0, is to come up as a wild.
    gameState().addMapForMatrixPos(featureKey::kChangeWildPos, {all.front()});
    playEffects({EFFECT_ROTATE_SMALL_SYMBOL});
    expectQueueGoesOnOnce();

    EXPECT_EQ(layoutOn(all.front()), "Socre_Rhino_Wild.ccbi");
    // The last cell in the list, row 2 of reel 4, flipped into an ordinary symbol.
    EXPECT_EQ(gameState().getSprite(4, 2)->symbolType(), SYMBOL_SCORE_5);
    // The extension is part of the text on purpose: "Socre_Rhino" alone would also find the wild's
    // layout, Socre_Rhino_Wild.ccbi, which is rightly on show.
    EXPECT_TRUE(showing("Socre_Rhino.ccbi").empty());
}

TEST_F(SetPiecesTest, AGrowingWildLocksTheBetUntilItFillsItsReel) {
    ASSERT_TRUE(openMachine("RiVedidir"));
    // Sets up a wild on reel 1 that has size 1 at row 2 and no sprite yet; the first effect has to
    // make the sprite. Rows count from the bottom, so on three rows it starts at the top and grows
    // downwards.
    outcome().getWildInfo()[1] = {.bHaveWild = true, .iRow = 2, .iSize = 1, .pWildSprite = {}};
    // Stands for one spin's growth. The wild's record is kept between the calls, so three calls
    // take it from one cell to the whole reel.
    const auto nextSpin = [this] {
        playEffects({EFFECT_WILD_CHANGE_ANIMA});
        expectQueueGoesOnOnce();
    };

    // First step: the sprite is made on the wild's own cell and the bet is locked.
    nextSpin();
    EXPECT_LT(distanceTo(outcome().getWildInfo()[1].pWildSprite, {2, 1}), 1);
    EXPECT_FALSE(outcome().getbetBtnStatus());
    // The cover's padlock stands on a plate that hides the MAX BET letters under it.
    wait(0.5f);
    const engine::Node* padlock = find<engine::Node>("padlock");
    const engine::Node* maxBet = find<engine::Node>("max_bet");
    ASSERT_TRUE(padlock && maxBet && padlock->isShown()) << describe();
    const engine::Rect plate = padlock->worldBounds();
    // The cast serves the search, which is handed the button as its root; the labels found are
    // read and not changed.
    for (const engine::Label* letters : findAll<engine::Label>({}, const_cast<engine::Node*>(maxBet))) {
        const engine::Rect words = letters->worldBounds();
        // The overlap of plate and words equals the words just when they lie wholly within the
        // plate, so a single letter's edge outside it fails.
        EXPECT_EQ(plate.intersection(words), words) << letters->text() << " shows round the padlock";
    }

    // Second step: rows 2 and 1 both hold the grown layout, while row 0 is not reached yet.
    nextSpin();
    EXPECT_EQ(layoutOn({1, 1}), "Socre_RiVedidir_Wild2.ccbi");
    EXPECT_EQ(layoutOn({2, 1}), "Socre_RiVedidir_Wild2.ccbi");
    EXPECT_NE(layoutOn({0, 1}), "Socre_RiVedidir_Wild2.ccbi");

    // Third step: one big unit takes the place of the pieces, is entered from row 0, and ends the
    // record, which opens the bet again.
    nextSpin();
    EXPECT_EQ(layoutOn({0, 1}), "Score_RiVedidir_Big_Wild.ccbi");
    EXPECT_EQ(showing("Big_Wild").size(), 1u);
    EXPECT_TRUE(showing("Wild2").empty());
    EXPECT_FALSE(outcome().getWildInfo()[1].bHaveWild);
    EXPECT_TRUE(outcome().getbetBtnStatus());
}

TEST_F(SetPiecesTest, WildsFlyAsFarAsTheyHaveTargetsAndStayUntilCleared) {
    ASSERT_TRUE(openMachine("Nilequeen"));
    // Two wilds but one target, so the second wild, on the last reel, has nowhere to fly.
    gameState().addMapForMatrixPos(featureKey::kWildPos, {{2, 0}, {0, 4}});
    gameState().addMapForMatrixPos(featureKey::kWillWildPos, {{0, 3}});
    // Called directly and not as a queue effect, so the test waits a fixed time instead of
    // watching the flag.
    screen().part<FlyingWildPiece>().getWildAndWillChangeWildPos();
    wait(3);

    // The table is filed by the cell a wild came from, not by where it lands: the wild of row 2,
    // reel 0 is found at (0, 2) while it stands over row 0 of reel 3. The weak pointer lets the
    // test see later that the sprite is destroyed.
    const engine::WeakPtr<SymbolSpriteUnit> landed = shared().m_flyWildSprite.get(0, 2);
    ASSERT_TRUE(landed);
    EXPECT_LT(distanceTo(landed, {0, 3}), 1);
    // The wild without a target has no flown sprite.
    EXPECT_FALSE(shared().m_flyWildSprite.get(4, 0));
    EXPECT_TRUE(showing("Scarab").empty());

    playEffects({EFFECT_CLEAR_MOVE_SMALL_WILD});
    expectQueueGoesOnOnce();
    // The clearing effect must destroy the sprite, not just hide it; the weak pointer is then
    // empty.
    EXPECT_FALSE(landed);
}

TEST_F(SetPiecesTest, TheDropMakesItsUnitsAndSkipsCellsThatHaveNone) {
    ASSERT_TRUE(openMachine("RuzavezaZid"));
    spinOnce();
    // The first reel has no units, and a reel has only three.
    shared().m_vecToWildPos = {{0, 0}, {0, 3}, {1, 3}, {2, 3}, {2, 3}};
    // Of the five entries three can be served, all on reel 3. The two that get no unit must not
    // leave the queue waiting for a fall that never ends.
    play(&BigWildDropPiece::setBigWildUnit);
    expectQueueGoesOnOnce();

    // The wild lies over a reel symbol as a child with a fixed tag, so a missing child means that
    // the cell was skipped.
    EXPECT_FALSE(screen().getReelCopySymbol({0, 0})->child(ReelTag::kRowOverlay));
    for (int row = 0; row < 3; ++row) {
        EXPECT_TRUE(screen().getReelCopySymbol({row, 3})->child(ReelTag::kRowOverlay)) << row;
    }
    EXPECT_TRUE(showing("Barbecue").empty());

    // Counted after the first drop and compared after a second, for which the cells are not set
    // again: another run must not pile up nodes on the layer.
    const int nodeCount = screen().getNpcLayer()->childCount();
    play(&BigWildDropPiece::setBigWildUnit);
    expectQueueGoesOnOnce();
    EXPECT_EQ(screen().getNpcLayer()->childCount(), nodeCount);
}

TEST_F(SetPiecesTest, TheDropDealsItsWavesInTheOutcomesOrderAndDrawsAgainForATakenWave) {
    ASSERT_TRUE(openMachine("RuzavezaZid"));
    spinOnce();
    const MatrixPos late{0, 2};
    const MatrixPos early{1, 1};
    const MatrixPos middle{1, 2};
    // The list's order differs from the order of falling on purpose, so that waves dealt simply by
    // position would fail.
    shared().m_vecToWildPos = {late, early, middle};
    // Waves: the last for the first cell, the first for the second, then the last again (taken) and the
    // middle one for the third; then the fastest fall for all twelve units. Which unit takes a cell, and how
    // fast it falls, is look alone: drawn from the decoration's stream, and none of the game's.
    engine::Random& look = engine::Random::decoration();
    // The decoration stream is shared, so numbers left in its script would shift the four draws
    // for the waves.
    look.clearScript();
    look.script({2, 0, 2, 1});
    look.script(std::vector<std::uint32_t>(12, 35));
    // Peeking reads the next number without taking it. If the same number is next after the drop,
    // nothing was drawn from the game's stream in between.
    const std::uint32_t next = engine::rng().peek(0);
    const auto wild = [](const MatrixPos& cell) {
        return screen().getReelCopySymbol(cell)->child(ReelTag::kRowOverlay) != nullptr;
    };
    // With an overlay already on a cell, the wait below would end at once and prove nothing of the
    // order.
    ASSERT_FALSE(wild(early) || wild(late) || wild(middle));
    play(&BigWildDropPiece::setBigWildUnit);
    // Stops as soon as either the first or the last wave has landed, while the later ones are
    // still to come; that moment shows the order.
    ASSERT_TRUE(waitUntil([&] { return wild(early) || wild(late); }, 10));
    EXPECT_TRUE(wild(early));
    EXPECT_FALSE(wild(late));
    EXPECT_FALSE(wild(middle));
    expectQueueGoesOnOnce();
    EXPECT_TRUE(wild(late) && wild(middle));
    // All sixteen numbers, four for the waves and twelve for the falls, must be used up, so a drop
    // that drew fewer would show here.
    EXPECT_EQ(look.scriptedLeft(), 0u);
    EXPECT_EQ(engine::rng().peek(0), next) << "the drop drew from the game's stream";
    // Leaves the shared stream without a script for whatever runs next.
    look.clearScript();
}

TEST_F(SetPiecesTest, AMarkedWildOfAFreeSpinCoversItsReel) {
    ASSERT_TRUE(openMachine("Unicorn"));
    // The free spin is put together by hand from the mode, the flag and a count of spins, with no
    // round played to reach it.
    gameState().setCurrSpinMode(SPIN_MODE::Free);
    gameState().freeSpin.isInFreeSpin = true;
    lineLogic().setFreeSpinCount(5);
    // Whether a spin marks a wild is left to chance, so the choice is drawn again on each check
    // until one is marked.
    ASSERT_TRUE(waitUntil([] {
        outcome().randomFreespinChangeSpecialBigwild();
        return !outcome().getVecFreespinChangeBigWild().empty();
    }));
    // The reel varies with the draw, so the expected place is read from the outcome and not
    // written down.
    const int reel = outcome().getVecFreespinChangeBigWild().front().y;
    playEffects({EFFECT_WILD_CHANGE_TO_BIGWILD});
    expectQueueGoesOnOnce();
    EXPECT_EQ(layoutOn({0, reel}), "Score_Unicorn_Big_Wild.ccbi");
}

// Sets the cells by hand and checks two ways to a big wild: one through the queue's effect and one
// by calling the piece itself.
TEST_F(SetPiecesTest, TheChainsThatNoSpinStartsGrowTheirReelsToo) {
    ASSERT_TRUE(openMachine("Vade"));
    outcome().setVecExistBonusChangeBigWildPos({{2, 0}});
    playEffects({EFFECT_WILD_CHANGE_TO_BIGWILD});
    expectQueueGoesOnOnce();
    EXPECT_EQ(layoutOn({0, 0}), "Score_Vade_Big_Wild.ccbi");

    shared().m_vecToWildPos = {{1, 2}};
    // This step takes an argument, which play() cannot pass, so the flag is lowered by hand first.
    isQueueIdle() = false;
    screen().part<FixedBigWildPiece>().playSymbolChangeToBigAni({{1, 4}});
    expectQueueGoesOnOnce();
    EXPECT_EQ(layoutOn({3, 4}), "Score_Vade_Big_Wild.ccbi");
    // The cell waiting in the shared list turns wild on the reel itself, apart from the reel that
    // was handed to the call and grew.
    EXPECT_EQ(screen().getReelCopySymbol({1, 2})->symbolType(), SYMBOL_WILD);
}

TEST_F(SetPiecesTest, VelvetMasqueradesBonusSendsSparksToTheCellsThatGrowAsItsCabinetShakes) {
    ASSERT_TRUE(openMachine("Vade"));
    // No spin of its slot mode feeds cells from a bonus: the cells are laid over a stopped spin's bonus.
    startSpin(fittedToMachine({"13572", "24B81", "35684"}));
    ASSERT_TRUE(waitUntilIdle());
    // The place of the bonus is read from the stopped grid, since the grid was fitted to the
    // machine first.
    const Cells bonuses = grid::value().holding({SYMBOL_BONUS});
    ASSERT_EQ(bonuses.size(), 1U);
    outcome().features().shared.bonusCells = bonuses;
    outcome().setVecExistBonusChangeBigWildPos({{1, 1}, {1, 3}});
    constexpr const char* kShake = "Untitled Timeline copy";
    // Were this timeline running already, the wait for it below would pass without a shake.
    ASSERT_NE(screen().runningTimeline(), kShake);
    // The screen may have particles of its own, so the trails are counted as an increase: one
    // bonus and two cells give two more.
    const std::size_t sparks = findAll<engine::Particles>().size();

    playEffects({EFFECT_WILD_CHANGE_TO_BIGWILD});
    EXPECT_EQ(findAll<engine::Particles>().size(), sparks + 2) << "a trail flies from the bonus to each cell";
    EXPECT_TRUE(waitUntil([&] { return screen().runningTimeline() == kShake; }, 3)) << "the cabinet shakes";
    expectQueueGoesOnOnce();
    EXPECT_EQ(layoutOn({0, 1}), "Score_Vade_Big_Wild.ccbi");
    EXPECT_EQ(layoutOn({0, 3}), "Score_Vade_Big_Wild.ccbi");
}

/// The share of the pixels of a cell's place that change when the reel's own symbol there is hidden: none
/// where what lies over the cell covers it whole. Nothing when the machine cannot draw.
std::optional<float> reelShowingThrough(const MatrixPos& cell) {
    // Draws the scene twice, with the reel's symbol and without it, and compares the two pictures
    // within the cell. A pixel that differs is one where the reel showed through.
    const auto surface = openWindowSurface();
    SymbolSpriteUnit* under = MachineTest::screen().getReelCopySymbol(cell);
    if (!surface || !under) {
        return std::nullopt;
    }
    const auto draw = [&] { return drawScene(*surface); };
    const engine::Image shown = draw();
    under->setVisible(false);
    const engine::Image hidden = draw();
    // Shown again before anything is measured, so the scene is left as it was found.
    under->setVisible(true);
    const engine::Rect reel =
        MachineTest::screen().nodes().m_spriteReelUnit[static_cast<std::size_t>(cell.y)]->worldBounds();
    // The reel's box is shared out evenly among its rows. On a box 300 high with three rows, a row
    // is 100 high and row 1 begins 100 above the lower edge.
    const float rowHeight = reel.size.height / static_cast<float>(reelConfig().getReelRowNum());
    const int bottom = static_cast<int>(reel.minY() + rowHeight * static_cast<float>(cell.x));
    int changed = 0;
    int all = 0;
    for (int y = bottom; y < bottom + static_cast<int>(rowHeight); ++y) {
        for (int x = static_cast<int>(reel.minX()); x < static_cast<int>(reel.maxX()); ++x) {
            // World heights grow upwards while the picture's lines count from the top, so y is
            // turned over: y 0 reads line height - 1.
            changed +=
                shown.pixel(x, shown.height() - 1 - y) != hidden.pixel(x, hidden.height() - 1 - y) ? 1 : 0;
            ++all;
        }
    }
    // A share between 0 and 1. The cell must be at least one pixel wide and high, or there would
    // be nothing to divide by.
    return static_cast<float>(changed) / static_cast<float>(all);
}

// The frozen symbols stay over their cells while the reels run on under them through the rest of the round.
TEST_F(SetPiecesTest, AFrozenSymbolHidesTheReelThatRunsUnderIt) {
    ASSERT_TRUE(openMachine("Stoneage"));
    startSpin({"01234", "01034", "01234"});
    ASSERT_TRUE(waitUntilIdle());
    gameState().setCurrSpinMode(SPIN_MODE::Free);
    gameState().freeSpin.isInFreeSpin = true;
    lineLogic().setFreeSpinCount(5);
    FixedSymbols& frozen = outcome().features().fixedSymbols;
    engine::rng().script({0, 1}); // The first reel freezes, from its middle row.
    // The choice comes first and the replacement works on what it chose; the effect below then
    // shows the result.
    frozen.randomFreeSpinFixSymbolCtrl();
    frozen.replaceFixSymbolInfo();
    const MatrixPos cell{1, 2};
    // Pins the scripted choice down to one cell, so the picture is measured where the frozen
    // symbol really stands.
    ASSERT_EQ(outcome().getVecFreeSpinFixSymbol(), (Cells{cell}));
    playEffects({EFFECT_FIX_SYMBOL});
    expectQueueGoesOnOnce();
    ASSERT_EQ(showing("_9_1").size(), 1u);

    const std::optional<float> share = reelShowingThrough(cell);
    if (!share) {
        // Only the comparison of pixels is skipped; the checks of the queue and of the one frozen
        // symbol have run by then.
        GTEST_SKIP() << "this machine cannot draw";
    }
    // Leaves room for a few differing pixels, under one in fifty, instead of asking for none.
    EXPECT_LT(*share, 0.02f);
}

TEST_F(SetPiecesTest, TheStandingBigWildComesBackInAsEachFreeSpinStarts) {
    ASSERT_TRUE(openMachine("ZazEdurev"));
    spinOnce();
    gameState().setCurrSpinMode(SPIN_MODE::Free);
    gameState().freeSpin.isInFreeSpin = true;
    playEffects({EFFECT_CHANGE_BIG_SYMBOL});
    expectQueueGoesOnOnce();
    const engine::WeakPtr<SymbolSpriteUnit> standing = shared().m_pFixBigWild;
    ASSERT_TRUE(standing);
    // Gives the name of the timeline the big wild is playing, and an empty name while it rests.
    const auto playing = [&standing] { return standing->getFirstNode()->timelines()->running(); };
    // It has to rest first, so that the timeline seen after the reset is known to come from the
    // reset.
    ASSERT_EQ(playing(), "");

    // What a free spin does to the last spin's symbols before its reels move.
    screen().part<SpinFlow>().resetSpriteBlock();
    EXPECT_EQ(playing(), "actionframe2");
    // The sprite table lets go of the reel while the big wild itself lives on, so the two are
    // checked apart.
    EXPECT_FALSE(gameState().getSprite(outcome().getFixReelNum(), 0)) << "the reel's cells are forgotten";
    EXPECT_EQ(shared().m_pFixBigWild, standing) << "it stays for the rest of the round";
}

TEST_F(SetPiecesTest, ARemovedBigWildLeavesTheSpriteTable) {
    ASSERT_TRUE(openMachine("ZazEdurev"));
    // The reel is read before the effect and used for both looks at the table, before and after
    // the removal.
    const int reel = outcome().getFixReelNum();
    playEffects({EFFECT_CHANGE_BIG_SYMBOL});
    expectQueueGoesOnOnce();
    EXPECT_EQ(layoutOn({2, reel}), "Socre_ZazEdurev_Wild_2.ccbi");

    // The removal has to reach both the sprite table and the outcome's flag; a big wild left in
    // either would still count as standing.
    screen().part<FixedBigWildPiece>().removeFixBigWild();
    step();
    EXPECT_EQ(layoutOn({2, reel}), "nothing");
    EXPECT_FALSE(outcome().getHaveFixBigWild());
}

// The leaves' change stands each reel's held bottom symbol for its whole reel; a wild held higher on its reel
// stays the sprite of its own cell.
TEST_F(SetPiecesTest, TheLeafChangeStandsOnlyABottomHeldSymbolForItsReel) {
    ASSERT_TRUE(openMachine("Rereri"));
    // A bonus drawn beneath the losing grid would turn its reel whole, which is not the change this is about.
    drawNoBonus();
    spinOnce();
    constexpr MatrixPos kHigh{2, 4};
    // Builds the held wild by hand and files it in three places that have to agree: on its reel as
    // a child, in the matrix of held wilds, and in the sprite table.
    SymbolSpriteUnit* held = SymbolSpriteUnit::create(SymbolInfoTag::named(themed(art::kWild)));
    screen().reelUnit(kHigh.y)->addChild(held);
    shared().m_arrFixWildMatrix.set(kHigh.y, kHigh.x, held);
    gameState().pushSprite(held, kHigh.y, kHigh.x);

    play(&WildReelPiece::playChangeToBigWildAnima);
    expectQueueGoesOnOnce();
    EXPECT_EQ(gameState().getSprite(kHigh.y, kHigh.x), held);
    // The rows below it, 0 and 1, must not have been handed to it; they would be if it had been
    // stood for the whole reel.
    for (int row = 0; row < kHigh.x; ++row) {
        EXPECT_NE(gameState().getSprite(kHigh.y, row), held) << row;
    }
}

TEST_F(SetPiecesTest, TheWalkingBigWildStandsOnOneReelAtATimeUntilItReachesTheFirst) {
    ASSERT_TRUE(openMachine("Mermaid"));
    spinOnce();
    gameState().setCurrSpinMode(SPIN_MODE::Free);
    gameState().freeSpin.isInFreeSpin = true;
    WalkingBigWildPiece& walk = screen().part<WalkingBigWildPiece>();
    const std::string bigWild = themed(art::kBigWild);
    // Runs from the last reel down to the first, as the wild moves one reel to the left with each
    // draw. The outcome's reel is checked against the loop before anything is shown.
    for (int reel = lastReel(); reel >= 0; --reel) {
        SCOPED_TRACE(reel);
        outcome().features().movingBigWild.randomFreeSpinMoveBigWild();
        ASSERT_EQ(outcome().getFreeSpinChangeColNum(), reel);
        // The move is started directly and given time to end; the step after it goes through the
        // flag, because that one hands the queue on.
        walk.playMoveBigWild();
        wait(3);
        EXPECT_EQ(showing("Big_Wild").size(), 1u) << "the one before has left";
        // The flag of the spin state is raised by the last move alone, the one that reaches reel
        // 0.
        EXPECT_EQ(gameState().spin.movingBigWild, reel == 0);

        play(&WalkingBigWildPiece::addFreeSpinBigWild);
        expectQueueGoesOnOnce();
        // The big wild is one picture but counts for all rows, so each row's entry in the table
        // has to name it.
        for (int row = 0; row < reelConfig().getReelRowNum(); ++row) {
            EXPECT_EQ(layoutOn({row, reel}), bigWild) << row;
        }
    }

    // Takes away the walking wild after the last reel. One big wild is still on show, so the reel
    // does not lose its wild as the walker goes.
    walk.clearFirstReelBigWild();
    step();
    EXPECT_FALSE(walk.getNewBigSymbol());
    EXPECT_EQ(showing("Big_Wild").size(), 1u) << "the first reel's own big wild takes over";
}

TEST_F(SetPiecesTest, TurnedSymbolsThatWonLeaveTheReelsAndTheSpriteTable) {
    ASSERT_TRUE(openMachine("Diamond"));
    // A line of three turns into the chosen symbol and wins; the lone one on the last reel is held.
    startSpin({"10034", "34343", "43431"});
    ASSERT_TRUE(waitUntilIdle());
    OutcomeFeatures& features = outcome().features();
    // The order matters: the chosen symbol is set before the change is worked out from it, and the
    // effects are saved from the changed grid last.
    features.shared.m_eChooseSymbolType = SYMBOL_SCORE_9;
    features.changedSymbols.randomFreeSpinChangeSymbolCtrl();
    lineLogic().saveCurrSpinAllEffectData();
    const Cells turned = outcome().getVecAllChangeSymbolPos();
    const Cells held = outcome().getVecNeedFixSymbolPos();
    // Four cells turn: three make the winning line and one, on the last reel, has to be held. The
    // rest of the test depends on this split.
    ASSERT_EQ(turned.size(), 4u);
    ASSERT_EQ(held.size(), 1u);

    // The result is thrown away on purpose: taking the record empties it, so the next take holds
    // what the effect itself missed.
    MissRecord::find()->take();
    playEffects({EFFECT_NEED_FIX_SYMBOL});
    expectQueueGoesOnOnce();
    EXPECT_THAT(missedTimelines(MissRecord::find()->take()), testing::IsEmpty())
        << "a change sprite plays nothing as it is made, then its chosen symbol's timeline";
    const std::string change = themed("%sChange.ccbi");
    for (const MatrixPos& cell : turned) {
        // The change sprite is what the table holds, while the reel's own symbol beneath already
        // has the new type.
        EXPECT_EQ(layoutOn(cell), change);
        EXPECT_EQ(screen().getReelCopySymbol(cell)->symbolType(), SYMBOL_SCORE_9);
    }

    screen().part<ChangedSymbolPiece>().clearNotNeedFixSymbol();
    step();
    for (const MatrixPos& cell : turned) {
        // The three cells that won lose their entry and the held one keeps its sprite; the reel
        // symbols under all four keep the type they turned into.
        EXPECT_EQ(layoutOn(cell), contains(held, cell) ? change : "nothing") << cell.x << "," << cell.y;
        EXPECT_EQ(screen().getReelCopySymbol(cell)->symbolType(), SYMBOL_SCORE_9);
    }
    EXPECT_EQ(showing("Change").size(), 1u);
}

TEST_F(SetPiecesTest, AWinningTurnedSymbolBeatsAsTheSymbolThatItTurnedInto) {
    ASSERT_TRUE(openMachine("Diamond"));
    // The picture is the first child of the unit's first node. The cast gives null when that child
    // is no sprite, which callers have to allow for.
    const auto faceOf = [](const SymbolSpriteUnit& unit) {
        return dynamic_cast<const engine::Sprite*>(unit.getFirstNode()->childAt(0));
    };
    // The best symbol is the change sprite's first picture too; another shows whether a beat puts that back.
    for (const TAG_SYMBOL_TYPE chosen : {SYMBOL_SCORE_9, SYMBOL_SCORE_7}) {
        SCOPED_TRACE(chosen);
        startSpin({"10034", "34343", "43431"});
        ASSERT_TRUE(waitUntilIdle());
        outcome().features().shared.m_eChooseSymbolType = chosen;
        outcome().features().changedSymbols.randomFreeSpinChangeSymbolCtrl();
        lineLogic().saveCurrSpinAllEffectData();
        playEffects({EFFECT_NEED_FIX_SYMBOL});
        expectQueueGoesOnOnce();

        const MatrixPos cell = outcome().getVecAllChangeSymbolPos().front();
        SymbolSpriteUnit* change = gameState().getSprite(cell.y, cell.x);
        ASSERT_EQ(change->getCCBName(), themed("%sChange.ccbi"));
        const engine::Sprite* face = faceOf(*change);
        ASSERT_TRUE(face);
        const engine::Sprite* beneath = faceOf(*screen().getReelCopySymbol(cell));
        const std::string shown = face->pictureName();
        // Where the reel symbol has no sprite as its first child, the expected name is empty.
        EXPECT_EQ(shown, beneath ? beneath->pictureName() : "") << "it shows what the reel now holds";

        MissRecord::find()->take();
        change->runAnimation(ANIM_ACTION); // as the win display has each winning cell's symbol play
        EXPECT_THAT(missedTimelines(MissRecord::find()->take()), testing::IsEmpty());
        // Looks in the middle of the beat, when the face is larger than its cell, and again after
        // a further 2, when it must be back at scale 1. The picture is compared both times, since
        // a beat could change it and put it back.
        wait(0.14f);
        EXPECT_GT(face->scale(), 1.05f) << "it jumps out of its cell";
        EXPECT_EQ(face->pictureName(), shown);
        wait(2);
        EXPECT_FLOAT_EQ(face->scale(), 1);
        EXPECT_EQ(face->pictureName(), shown) << "the beat leaves the symbol that it showed";

        // Clears the change sprites so that the second chosen symbol starts on clean reels.
        screen().part<ChangedSymbolPiece>().clearChangedSymbols();
        step();
    }
}

TEST_F(SetPiecesTest, EachShotOfTheBigWildBangsAndBurstsOverTheCellThatItHits) {
    ASSERT_TRUE(openMachine("Zaviriv"));
    spinOnce();
    // Two cells on different reels, so a bang for each shot can be told from one bang for the
    // whole effect.
    const Cells cells{{0, 1}, {2, 3}};
    outcome().features().shared.cellsToTurnWild = cells;
    MissRecord::find()->take();
    engine::Audio::shared().clearHistory();
    playEffects({EFFECT_FREESPIN_BIG_WILD_CHANGE_WILD});
    expectQueueGoesOnOnce();

    EXPECT_EQ(engine::Audio::shared().timesPlayed("cowgirl_shoot_gun.mp3"), 2);
    std::vector<std::string> missed;
    // All entries of the record count here, not the missed timelines alone, so a sound that was
    // asked for and not found fails too.
    for (const MissRecord::Entry& entry : MissRecord::find()->take()) {
        missed.push_back(entry.describe());
    }
    EXPECT_THAT(missed, testing::IsEmpty()) << "each burst rests and goes off by its own timelines, aloud";
}

// Which of its timelines the diamond plays is look alone: the spins after it draw as they would have.
TEST_F(SetPiecesTest, TheDiamondsTimelineDrawsNothingOfTheGamesStream) {
    ASSERT_TRUE(openMachine("Diamond"));
    spinOnce();
    // Noted after the spin and right before the effect, so that draws made by the spin itself
    // cannot blur the comparison.
    const std::uint32_t next = engine::rng().peek(0);
    playEffects({EFFECT_SYMBOL_CHANGE});
    ASSERT_TRUE(waitUntil([] { return isQueueIdle(); }, 6));
    EXPECT_EQ(engine::rng().peek(0), next) << "the diamond drew";
}

// The rules have made the shot cells wild already; the order in which the shots hit them is look alone.
TEST_F(SetPiecesTest, TheOrderOfTheGunsShotsDrawsNothingOfTheGamesStream) {
    ASSERT_TRUE(openMachine("Zaviriv"));
    spinOnce();
    // With three cells there is an order to choose; a single shot would have none to draw.
    outcome().features().shared.cellsToTurnWild = Cells{{0, 1}, {2, 3}, {1, 4}};
    const std::uint32_t next = engine::rng().peek(0);
    playEffects({EFFECT_FREESPIN_BIG_WILD_CHANGE_WILD});
    expectQueueGoesOnOnce();
    EXPECT_EQ(engine::rng().peek(0), next) << "the shots drew";
}

// The rules have chosen the oxen's rows and the wilds they leave; which ox runs which gait is look alone.
TEST_F(SetPiecesTest, TheOxensGaitsDrawNothingOfTheGamesStream) {
    ASSERT_TRUE(openMachine("Ox"));
    spinOnce();
    // Two bonuses are laid on the grid so that the rules find two rows to move, as the check of
    // the rows confirms.
    reelConfig().saveSelValidSymbolType(0, 1, SYMBOL_BONUS);
    reelConfig().saveSelValidSymbolType(2, 3, SYMBOL_BONUS);
    outcome().randomMoveRowChangeToWildSymbolCtrl();
    ASSERT_EQ(outcome().getVecMoveRows().size(), 2u);
    // Noted after the rules have made their choice, as that choice belongs to the game's stream
    // and the gaits do not.
    const std::uint32_t next = engine::rng().peek(0);
    playEffects({EFFECT_MOVE_ROW_CHANGE_TO_WILD});
    // Makes sure that oxen are seen at all; otherwise an effect that showed nothing would pass as
    // one that drew nothing.
    ASSERT_TRUE(waitUntil([&] { return !showing("Socre_Ox").empty(); }, 4)) << "the oxen run";
    expectQueueGoesOnOnce();
    EXPECT_EQ(engine::rng().peek(0), next) << "the oxen drew";
}

TEST_F(SetPiecesTest, RandomWildsGoOnWithOrWithoutADolphin) {
    ASSERT_TRUE(openMachine("Dolphin"));
    const Cells cells{{0, 0}, {1, 2}, {2, 4}};
    shared().m_vecSpecialWildPos = cells;
    // The same cells are played twice: the first pass makes the wilds, and the second finds them
    // all in place and must still hand the queue on.
    for (const char* pass : {"all new", "none new"}) {
        SCOPED_TRACE(pass);
        // The held gate keeps the payments from repeating, and the hold keeps the wilds.
        screen().spinState().m_bDoneCallBackOver = false;
        screen().spinState().m_bAutoRestarCtrlLine = true;
        play(&RandomWildPiece::playRandomWildSymbolAnima);
        expectQueueGoesOnOnce();
        // Three after both passes, so the second pass lays no wild over one that is already there.
        EXPECT_EQ(showing("Wild2").size(), cells.size());
    }
    screen().part<HeldWildPiece>().clearSpecialWildSymbol();
    // Cell {1, 2} is (2, 1) in both tables. Once cleared, its entry goes back to the reel's own
    // symbol and is not left empty.
    EXPECT_FALSE(shared().m_arrFixWildMatrix.get(2, 1));
    EXPECT_EQ(gameState().getSprite(2, 1), screen().getReelCopySymbol({1, 2}));
}

TEST_F(SetPiecesTest, TheSledLeavesAMultiplierWildOnEveryReel) {
    ASSERT_TRUE(openMachine("Christmas"));
    std::vector<int> started;
    // Declared after the list that its handler writes to, so it is destroyed first and the handler
    // cannot outlive the list.
    engine::Object watcher;
    watcher.observe(ScreenMessage::kEffectStarted,
                    [&](const engine::Payload& effect) { started.push_back(effect.asInt()); });
    startSpin({"01234", "BBB34", "01234"});
    outcome().randomMoveChangeTowildCtrl();
    // A copy, so the stops can still be checked after the queue has run and whatever it does to
    // the outcome.
    const std::vector<MoveLineInfo> stops = outcome().getVecMoveLineInfo();
    ASSERT_EQ(stops.size(), 5u);
    // Waits for all five gifts to be on show together and then for none, which proves that they
    // came before it is checked that they went.
    ASSERT_TRUE(waitUntil([this] { return showing("Gift").size() == 5; }, 40));
    EXPECT_THAT(started, testing::Contains(EFFECT_MOVE_CHANGE_TO_WILD)) << "the bonus's sled is announced";
    ASSERT_TRUE(waitUntil([this] { return showing("Gift").empty(); }));

    for (const MoveLineInfo& stop : stops) {
        // Each stop is checked on its first cell, where the reel's own symbol must have become the
        // multiplier wild.
        EXPECT_EQ(screen().getReelCopySymbol(stop.vecLinePos.front())->getCCBName(), "Christmas_Wild.ccbi");
    }
    EXPECT_TRUE(showing("Santa").empty());
    EXPECT_TRUE(showing("Snow").empty());
}

TEST_F(SetPiecesTest, TheWheelsPayTheirCoinsOnce) {
    ASSERT_TRUE(openMachine("Vavevo"));
    startSpin({"01234", "SSS34", "01234"});
    scriptDraws({3, 5, 1}); // Coins, 150, times 3.
    outcome().randomRotaryBonusCtrl();
    // 150 times 3 makes 450, paid for each unit of the line bet. The sum is fixed before the
    // wheels turn, from the balance after the bet.
    const std::int64_t expected = coins() + 450 * gameState().getLineBetNum();

    ASSERT_TRUE(waitFor<BonusGameOver>(40));
    // Both balances must be right while the closing dialog is still up: the one in play and the
    // one on record.
    EXPECT_EQ(coins(), expected);
    EXPECT_EQ(savedCoins(), expected);
    // The wheels' tags start at 127, so 128 is the second one, which belongs over the middle
    // scatter.
    EXPECT_LT(distanceTo(rootLayer().child(128), {1, 1}), 1);

    wait(5);
    // Stands for the dialog's end. The balance is compared again afterwards, because that is where
    // a second payment would show.
    engine::post("bonusover");
    EXPECT_TRUE(waitUntilIdle());
    EXPECT_EQ(coins(), expected);
}

TEST_F(SetPiecesTest, TheWheelsCoinsAreNoPartOfAFreeSpinRoundsWin) {
    ASSERT_TRUE(openMachine("Vavevo"));
    lineLogic().addAnimationOrEffectType(EFFECT_FREE_SPIN);
    // 50 plus 400 makes 450 again, this time by adding and not by multiplying.
    scriptDraws({3, 2, 4}); // Coins, 50, plus 400.
    outcome().randomRotaryBonusCtrl();
    const std::int64_t before = coins();
    gameState().setCurrSpinMode(SPIN_MODE::Free);
    playEffects({EFFECT_ROTARY});

    // Read right after the effect starts, with no wait: the coins are paid as the wheels begin,
    // not when they stop.
    EXPECT_EQ(coins() - before, 450 * gameState().getLineBetNum());
    EXPECT_EQ(gameState().getLastWin(), "0");
}

// The first wheel stands in its scatter's cell at rest before it turns: its FREE SPINS read there on a narrow
// window.
TEST_F(SetPiecesTest, TheFirstWheelsFreeSpinsReadInItsCellOnANarrowWindow) {
    options.window = {1024, 768};
    ASSERT_TRUE(openMachine("Vavevo"));
    startSpin({"01234", "SSS34", "01234"});
    scriptDraws({3, 5, 1});
    outcome().randomRotaryBonusCtrl();
    constexpr int kFirstWheel = 127;
    ASSERT_TRUE(waitUntil([this] { return rootLayer().child(kFirstWheel) != nullptr; }));
    wait(0.4f); // Grown in, and not yet turning.
    int shown = 0;
    for (const engine::Label* label : findAll<engine::Label>({}, rootLayer().child(kFirstWheel))) {
        if (label->text() == "FREE\nSPINS") {
            ++shown;
            // Measures the letters as they are drawn on the small window, not by the font size
            // that the label was given.
            EXPECT_GE(letterPixels(*label), 14);
        }
    }
    // Counting the labels keeps the test from passing when none was found and none was measured.
    EXPECT_EQ(shown, 3);
}

// A wheel grows while it turns. On the bottom row it rises as it grows, so that its rim and pointer stay over
// the bottom bar and leave MAX BET in sight, on the design's window and on a narrow one; at 1370 the third
// wheel covered most of the button.
TEST_F(SetPiecesTest, TheGrownWheelsStayClearOfTheBottomBar) {
    for (const engine::Size window : {engine::kDesignSize, engine::Size{1024, 768}}) {
        SCOPED_TRACE(window.width);
        options.window = window;
        ASSERT_TRUE(openMachine("Vavevo"));
        startSpin({"01234", "01234", "SSS34"});
        scriptDraws({3, 5, 1});
        outcome().randomRotaryBonusCtrl();
        const engine::Rect bar = find<engine::Node>("game_spr_middle_bg")->worldBounds();
        const engine::Rect button = find<engine::Node>("max_bet")->worldBounds();
        // Kept over the whole turn, since a wheel may be at its largest or lowest at any moment:
        // the greatest height, the lowest edge, and whether the button was ever touched.
        std::array<float, 3> tallest{};
        std::array<float, 3> lowest{};
        // Starts far above the bar, so that the first part measured replaces it.
        lowest.fill(bar.maxY() + 1000);
        std::array<bool, 3> coversButton{};
        // The condition does the measuring as it is checked again and again, and comes true when
        // the closing dialog appears.
        const bool done = waitUntil(
            [&] {
                for (int wheel = 0; wheel < 3; ++wheel) {
                    engine::Node* layer = rootLayer().child(127 + wheel);
                    const engine::Node* disc = layer ? find<engine::Node>("disc", layer) : nullptr;
                    // A wheel that is not there has no disc; it is passed over and keeps what was
                    // measured before.
                    if (!disc) {
                        continue;
                    }
                    // What does not turn: a turning disc's box is wider than the disc.
                    for (const auto& part : disc->parent()->children()) {
                        // Parts that draw nothing give no area and are left out, as the disc is.
                        const auto area = part.get() == disc ? std::nullopt : engine::drawnArea(part.get());
                        if (area) {
                            tallest[wheel] = std::max(tallest[wheel], area->size.height);
                            lowest[wheel] = std::min(lowest[wheel], area->minY());
                            coversButton[wheel] = coversButton[wheel] || area->intersects(button);
                        }
                    }
                }
                return find<BonusGameOver>() != nullptr;
            },
            40);
        ASSERT_TRUE(done);
        const float row = screen().nodes().m_spriteReelUnit[0]->worldBounds().size.height /
                          static_cast<float>(reelConfig().getReelRowNum());
        for (int wheel = 0; wheel < 3; ++wheel) {
            SCOPED_TRACE(wheel);
            // Guards the two checks below: a wheel that was never seen, or never grew, would stay
            // clear of the bar without proving anything.
            EXPECT_GT(tallest[wheel], 1.7f * row) << "each wheel grows while it turns";
            EXPECT_GE(lowest[wheel], bar.maxY());
            EXPECT_FALSE(coversButton[wheel]);
        }
        // Closes the dialog and lets the queue finish before the machine is opened again on the
        // next window.
        engine::post("bonusover");
        ASSERT_TRUE(waitUntilIdle());
    }
}

// The meter's caption reads whole beside its widest count, on the design's window and on a narrow one.
TEST_F(SetPiecesTest, TheDragonMetersCaptionStandsClearOfItsFullCount) {
    for (const engine::Size window : {engine::kDesignSize, engine::Size{1024, 768}}) {
        SCOPED_TRACE(window.width);
        options.window = window;
        ASSERT_TRUE(openMachine("QDragon"));
        auto* meter = find<ColectProgress>();
        ASSERT_TRUE(meter);
        // Twenty dragons fill the meter, which gives the count its widest text, 20/20.
        for (int dragon = 0; dragon < 20; ++dragon) {
            meter->addCollectCount(1000);
        }
        const engine::Label* count = find<engine::Label>("collectNum", meter);
        const engine::Label* caption = nullptr;
        // The caption is looked up by its words, while the count is found by name.
        for (const engine::Label* label : findAll<engine::Label>({}, meter)) {
            caption = label->text() == "COLLECT DRAGONS TO WIN COINS" ? label : caption;
        }
        ASSERT_TRUE(count && caption);
        ASSERT_EQ(count->text(), "20/20");
        const auto numbers = engine::drawnArea(count);
        const auto words = engine::drawnArea(caption);
        const auto frame = engine::drawnArea(find("progressBG", meter));
        ASSERT_TRUE(numbers && words && frame);
        // At least 8 must lie between the end of the caption and the start of the count, so
        // letters that merely touch fail as well.
        EXPECT_LT(words->maxX() + 8, numbers->minX()) << "the caption runs under the count";
        EXPECT_GT(words->minX(), frame->minX()) << "the caption leaves the frame";
        EXPECT_GE(words->size.height, 10) << "too small to read";
        EXPECT_GE(letterPixels(*caption), 14) << "smaller than the screen's other small words";
        quit();
    }
}

TEST_F(SetPiecesTest, ADamagedDragonMeterStandsWithinItsTwentySteps) {
    // What the record holds before the machine opens, and what the meter shows for it then and
    // after one more dragon.
    struct Case {
        int storedCount;
        std::int64_t storedCoins;
        const char* shown;
        const char* afterADragon;
        /// What the payout prompt offers once the meter is full; none where it is not.
        const char* offered;
    };
    // The largest number the type holds, so adding even one dragon's coins to it unbounded would
    // overflow.
    constexpr std::int64_t kHuge = std::numeric_limits<std::int64_t>::max();
    // The last is full as it is read, so no step stores it again before its prompt reads the record.
    for (const Case& stored :
         {Case{-40, 7'000, "0/20", "1/20", nullptr}, Case{250, 7'000, "20/20", "20/20", "7,000"},
          Case{95, kHuge, "19/20", "20/20", "1,000,000,000,000,001,000"},
          Case{100, kHuge, "20/20", "20/20", "1,000,000,000,000,000,000"}}) {
        SCOPED_TRACE(stored.storedCount);
        ASSERT_TRUE(openMachine("QDragon"));
        // Written to the record and followed by quitting and opening again, so that the meter
        // reads the damaged values as it does at a start.
        UserDataCenter::ShareUserDataCenter()->setQDragonClolectData(stored.storedCoins, stored.storedCount);
        quit();
        ASSERT_TRUE(openMachine("QDragon"));
        EXPECT_EQ(textOf("collectNum"), stored.shown);
        // The record counts five to a step: 95 is 19 of 20. A stored -40 is brought up to 0 and
        // 250 down to 100, and the record itself must hold the mended number.
        EXPECT_EQ(fmt::format("{}/20", UserDataCenter::ShareUserDataCenter()->getQDragonColectNum() / 5),
                  stored.shown)
            << "the record keeps the damaged meter";
        // A meter with room takes the dragon and its 1,000 coins; a full one takes neither. So the
        // hoard of 7,000 is still offered as 7,000, and the one at 19 steps gains 1,000 on top of
        // the bound.
        find<ColectProgress>()->addCollectCount(1000);
        EXPECT_EQ(textOf("collectNum"), stored.afterADragon);
        const std::int64_t hoard = UserDataCenter::ShareUserDataCenter()->getQDragonColectGold();
        EXPECT_GE(hoard, 7'000) << "the hoard wrapped round";
        // The bound is applied as the record is read, and one dragon may still be added after it.
        EXPECT_LE(hoard, RecordBounds::kMaxAmount + 1000);
        if (stored.offered) {
            // With no effects to play, the queue comes straight to the prompt of a full meter.
            playEffects({});
            ASSERT_TRUE(waitFor<QDragonCollectPro>());
            EXPECT_EQ(textOf("winCoinNum"), stored.offered) << "the prompt offers another hoard than it pays";
            ASSERT_TRUE(tapMember("menu_btn", QDragonCollectPro::Button::Later));
        }
        quit();
    }
}

TEST_F(SetPiecesTest, TheFullDragonMeterKeepsItsCoinsUntilTheyAreCollected) {
    ASSERT_TRUE(openMachine("QDragon"));
    const std::int64_t before = coins();
    // Brings the prompt up through an empty queue, checks its offer and gives the answer. Both
    // answers must hand the queue on once.
    const auto answer = [this](QDragonCollectPro::Button button) {
        playEffects({});
        ASSERT_TRUE(waitFor<QDragonCollectPro>());
        wait(1);
        EXPECT_EQ(textOf("winCoinNum"), "20,000");
        ASSERT_TRUE(tapMember("menu_btn", button));
        expectQueueGoesOnOnce();
    };

    for (int step = 0; step < 20; ++step) {
        find<ColectProgress>()->addCollectCount(1000);
    }
    // Putting it off changes neither the meter nor the balance, so the same prompt can come again.
    answer(QDragonCollectPro::Button::Later);
    EXPECT_EQ(textOf("collectNum"), "20/20");
    EXPECT_EQ(coins(), before);

    // The statistics may already hold wins of this visit, so the payout is measured as an
    // increase.
    const std::int64_t booked = screen().visitStats().m_lServerWinTotalA;
    // One dragon more on a full meter: the prompt that follows must still offer 20,000 and not
    // 21,000.
    find<ColectProgress>()->addCollectCount(1000);
    answer(QDragonCollectPro::Button::Collect);
    EXPECT_EQ(textOf("collectNum"), "0/20");
    EXPECT_EQ(savedCoins(), before + 20'000);
    EXPECT_EQ(screen().visitStats().m_lServerWinTotalA - booked, 20'000) << "the payout is the machine's win";
    EXPECT_EQ(UserDataCenter::ShareUserDataCenter()->getQDragonColectGold(), 0);
}

TEST_F(SetPiecesTest, AKillAtAnyMomentOfTheHoardsCollectPaysItOnceOrLeavesItFull) {
    ASSERT_TRUE(openMachine("QDragon"));
    for (int step = 0; step < 20; ++step) {
        find<ColectProgress>()->addCollectCount(1000);
    }
    playEffects({});
    ASSERT_TRUE(waitFor<QDragonCollectPro>());
    wait(1);
    // Taken from the saved balance with the prompt already up, so the one change that follows is
    // the payment.
    const std::int64_t before = savedCoins();
    // Set up on the profile before the tap and stopped right after it, so the moments it can
    // restore are those of the collect.
    KilledMoments moments(profile());
    ASSERT_TRUE(tapMember("menu_btn", QDragonCollectPro::Button::Collect));
    moments.stop();
    ASSERT_EQ(savedCoins(), before + 20'000);
    // Each turn kills the game, puts back the saved state of that moment, and opens the machine as
    // a player would afterwards.
    for (const KilledMoments::Moment moment : KilledMoments::kAll) {
        kill();
        ASSERT_TRUE(moments.restore(moment)) << nameOf(moment);
        ASSERT_TRUE(openMachine("QDragon"));
        // Just one of the moments lies before the payment. There the coins are unpaid and the
        // hoard is full; at the others the coins are paid and the hoard is empty, so the two never
        // count together.
        const bool paid = moment != KilledMoments::Moment::BeforePayment;
        EXPECT_EQ(coins(), before + (paid ? 20'000 : 0)) << nameOf(moment);
        EXPECT_EQ(UserDataCenter::ShareUserDataCenter()->getQDragonColectGold(), paid ? 0 : 20'000)
            << nameOf(moment);
    }
}

TEST_F(SetPiecesTest, ALiftedSymbolReturnsToItsReelOnlyDuringASpin) {
    ASSERT_TRUE(openMachine());
    // The resting reels come first, as the spin is started in the second turn and not waited out.
    for (const bool spinning : {false, true}) {
        if (spinning) {
            pressSpin();
        }
        // Held weakly, because the symbol may be destroyed once its animation ends.
        const engine::WeakPtr<SymbolSpriteUnit> symbol =
            SymbolSpriteUnit::create(reels::symbolInfo(SYMBOL_SCATTER));
        symbol->setSymbolPos({2, 3});
        screen().playSpecialSymbolSpriteAnima(symbol, "buling", 0.2f, true);
        // A second, longer animation is asked for at once with the last argument off. At 0.3 the
        // first one's 0.2 has run out and the second one's 9 has not.
        screen().playSpecialSymbolSpriteAnima(symbol, "buling", 9, false);
        EXPECT_EQ(symbol->parent(), screen().getNpcLayer());
        wait(0.3f);
        // During a spin the symbol goes to the layer of reel 3, the reel of its cell. With the
        // reels at rest it must have no parent, and a destroyed symbol counts as that too.
        EXPECT_EQ(symbol ? symbol->parent() : nullptr, spinning ? screen().reelLayer(3) : nullptr);
    }
}

} // namespace
