/*
 * Tests the nodes that show a symbol, the records that describe symbols and wins, and the rules
 * for big symbols and big wilds. The fixture adds layouts whose timelines outlast a test's checks,
 * so the name of the running timeline shows which call took effect. Many tests are tables of
 * machines, as the same call plays differently by the current machine's name. Such a test loads
 * the machine, puts symbols on the reel or the scene, makes one call, and then reads layout names,
 * timelines and sounds.
 */
#include "engine/audio/Audio.h"
#include "lines/LineInfoTag.h"
#include "reels/RotateSpriteNode.h"
#include "reels/effects/BigWilds.h"
#include "reels/strip/StripBigSymbols.h"
#include "tests/reels/ReelTest.h"
#include "tools/driver/MissRecord.h"

using namespace reels;

namespace {

class SymbolNode : public ReelTest {
public:
    /// A layout with a long timeline of each name, so that the one last started is still running.
    void writeLayout(const std::string& name, std::initializer_list<const char*> timelines) const {
        std::string entries;
        for (const char* timeline : timelines) {
            // The first entry has no comma before it: idleframe and buling give "idleframe":
            // {"duration": 9}, "buling": {"duration": 9}.
            entries += fmt::format("{}\"{}\": {{\"duration\": 9}}", entries.empty() ? "" : ", ", timeline);
        }
        // Three braces on each side are a literal brace next to the placeholder, so the entries
        // end up inside an object.
        engine::Files::writeFile(fmt::format("{}{}.ccbi", profile(), name),
                                 fmt::format(R"({{"root": {{}}, "timelines": {{{}}}}})", entries));
        engine::Files::shared().contentChanged();
    }

    SymbolSpriteUnit* onStage(SymbolInfoTag info) const {
        auto* node = SymbolSpriteUnit::create(std::move(info));
        scene()->addChild(node);
        return node;
    }

    static std::string playing(const SymbolSpriteUnit* node) {
        return node->getFirstNode()->runningTimeline();
    }
};

TEST_F(SymbolNode, ShowsOneLayoutAndPlaysOnlyTheTimelinesThatItHas) {
    load("Test", "small_wild");
    writeLayout("Sym_All", {"idleframe", "actionframe1", "buling", "actionframe3"});
    writeLayout("Sym_Bare", {"idleframe"});

    SymbolSpriteUnit* node = SymbolSpriteUnit::createWithName("Sym_All");
    scene()->addChild(node);
    // A node made from a bare layout name has the type and variant of a default record, not values
    // read from the layout.
    EXPECT_EQ(node->symbolType(), SYMBOL_WILD);
    EXPECT_EQ(node->getEnumSymbolSel().variantIndex, SymbolInfoTag::kNoVariant);
    EXPECT_EQ(node->getCCBName(), "Sym_All");
    ASSERT_TRUE(node->getFirstNode());
    EXPECT_EQ(node->getFirstNode()->tag(), VALID_SYMBOL_TAG);
    EXPECT_EQ(node->getFirstNode()->zOrder(), 1);
    EXPECT_EQ(playing(node), "idleframe");
    node->runAnimation(ANIM_BULING);
    EXPECT_EQ(playing(node), "buling");

    SymbolSpriteUnit* bare = onStage(SymbolInfoTag::named("Sym_Bare", SYMBOL_SCORE_6));
    bare->runAnimation(ANIM_BULING);
    // ANIM_COUNT is one past the last animation, so it has no name to play; like the missing
    // buling before it, it must leave idleframe running.
    bare->runAnimation(ANIM_COUNT);
    EXPECT_EQ(playing(bare), "idleframe");

    // The second reload starts the third timeline, and the node goes on naming the layout it had.
    bare->reLoadeSymbolSpriteTwo(SymbolInfoTag::named("Sym_All", SYMBOL_SCORE_4));
    EXPECT_EQ(bare->getCCBName(), "Sym_Bare");
    // The record takes the new name and type while getCCBName stays with the first layout, so the
    // two names differ from here on.
    EXPECT_EQ(bare->getEnumSymbolSel().ccbName, "Sym_All");
    EXPECT_EQ(bare->symbolType(), SYMBOL_SCORE_4);
    EXPECT_EQ(playing(bare), "actionframe1");

    // A nested layout sits in the node's own, and replaces an earlier one.
    engine::Node* overlay = node->AddSymbolSprite(SymbolInfoTag::named("Sym_Bare", SYMBOL_SCORE_8));
    ASSERT_TRUE(overlay);
    const engine::Node* replaced = node->AddSymbolSprite(SymbolInfoTag::named("Sym_Bare", SYMBOL_SCORE_7));
    EXPECT_EQ(replaced, node->layoutChild(VALID_SYMBOL_TAG));
    EXPECT_NE(replaced, overlay);
    // The count shows that the first overlay was taken out and not just covered. The node's type
    // follows the overlay, but its layout name does not.
    EXPECT_EQ(node->getFirstNode()->childCount(), 1);
    EXPECT_EQ(node->layoutChild(VALID_SYMBOL_TAG)->zOrder(), VALID_SYMBOL_TAG);
    EXPECT_EQ(node->symbolType(), SYMBOL_SCORE_7);
    EXPECT_EQ(node->getCCBName(), "Sym_All");

    SymbolSpriteUnit* blank = onStage(SymbolInfoTag::named("", SYMBOL_SCORE_5));
    blank->setZOrder(50);
    // Nothing is nested here and null comes back, yet the type changes to the new symbol's and the
    // order falls from 50 to 1.
    EXPECT_EQ(blank->AddSymbolSprite(SymbolInfoTag::named("Sym_Bare", SYMBOL_SCORE_3)), nullptr);
    EXPECT_EQ(blank->symbolType(), SYMBOL_SCORE_3);
    EXPECT_EQ(blank->zOrder(), 1);

    // A win lifts a node; sinking it back drops what was to follow its timeline.
    int ends = 0;
    node->setZOrder(10000);
    node->runAnimationThen("actionframe3", [&ends] { ++ends; });
    node->resetZorder();
    EXPECT_EQ(node->zOrder(), 1);
    // Longer than the timeline of 9, so a callback that was still attached would have run by now.
    wait(10);
    EXPECT_EQ(ends, 0);
}

TEST_F(SymbolNode, ABonusDrawsItsKindOnTheMachineThatHasKinds) {
    writeLayout("Socre_Riosilver1", {"idleframe"});
    writeLayout("Sym_Bonus", {"idleframe"});
    for (const char* machine : {"Vav", "Test"}) {
        SCOPED_TRACE(machine);
        load(machine, "small_wild");
        // The edit comes after load, which replaces the whole level record.
        CsvUtil::sharedCsvUtil()->editCsvLevelData([](CsvLevelsInfo& level) {
            level.vecRandomBonusType = {1, 0, 1};
        });
        // Cleared on each pass, or the kind stored for the first machine would still be there when
        // the second one is checked.
        gameState().setRioBonusType(SymbolInfoTag::kNoVariant);
        const bool hasKinds = std::string_view(machine) == "Vav";

        const SymbolSpriteUnit* bonus = onStage(SymbolInfoTag::named("Sym_Bonus", SYMBOL_BONUS));
        EXPECT_EQ(bonus->getEnumSymbolSel().variantIndex, hasKinds ? 1 : SymbolInfoTag::kNoVariant);
        // The layout chosen by kind carries its file ending, while a name given by hand is kept as
        // it was written.
        EXPECT_EQ(bonus->getCCBName(), hasKinds ? "Socre_Riosilver1.ccbi" : "Sym_Bonus");
        EXPECT_EQ(gameState().getRioBonusType(), hasKinds ? 1 : SymbolInfoTag::kNoVariant);

        // One whose kind is known keeps it.
        SymbolInfoTag drawn = SymbolInfoTag::named("Sym_Bonus", SYMBOL_BONUS);
        // With a variant already set nothing is drawn, so even the machine with kinds keeps the
        // layout it was given.
        drawn.variantIndex = 0;
        EXPECT_EQ(onStage(drawn)->getCCBName(), "Sym_Bonus");
    }
}

// The special symbol takes its long timeline on the middle reel and the plain one on reel 0, and
// the score symbol uses names of its own. Without a lock, a resting score symbol goes to
// idleframe, a resting special symbol stays as it is, and a scatter plays actionframe except on
// the one machine named for it.
TEST_F(SymbolNode, TheLightningLockPlaysByKindReelAndMachine) {
    const struct {
        const char* machine;
        TAG_SYMBOL_TYPE type;
        int reel;
        bool locked;
        bool idle;
        const char* timeline; ///< What plays after "actionframe3"; that one when nothing else does.
    } kCases[] = {
        {"Test", SYMBOL_SPECIAL_1, 2, true, false, "action10_actionframe2"},
        // A layout without its kind's rest plays nothing: no "action10" here.
        {"Test", SYMBOL_SPECIAL_1, 2, true, true, "actionframe3"},
        {"Test", SYMBOL_SCORE_6, 3, true, false, "action3_actionframe"},
        {"Test", SYMBOL_SCORE_6, 1, true, true, "action3"},
        {"Test", SYMBOL_SPECIAL_1, 0, true, false, "actionframe"},
        {"Test", SYMBOL_SPECIAL_1, 4, true, true, "actionframe3"},
        {"Test", SYMBOL_SPECIAL_1, 2, false, true, "actionframe3"},
        {"Test", SYMBOL_SCORE_6, 2, false, true, "idleframe"},
        {"ViziRirid", SYMBOL_SCATTER, 0, false, false, "idleframe"},
        {"Test", SYMBOL_SCATTER, 0, false, false, "actionframe"},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(fmt::format("{} type {} reel {}", c.machine, c.type, c.reel));
        load("Test", "jackpot_lightning_lock");
        // The level data stays that of "Test"; changing the name alone is enough to reach the
        // branches that depend on the machine.
        gameState().setCurrLevelCsvName(c.machine);
        writeLayout("Sym_Lock", {"idleframe", "actionframe", "actionframe3", "action3", "action3_actionframe",
                                 "action10_actionframe2"});
        gameState().spin.bigSymbolShown = c.locked;
        SymbolSpriteUnit* node = onStage(SymbolInfoTag::named("Sym_Lock", c.type));
        // Starting from a timeline that no case is expected to start makes "nothing was played"
        // visible: the node is then still on actionframe3.
        node->runAnimationByName("actionframe3");
        MissRecord& misses = MissRecord::listen();
        // Empties the record of what loading and creating may have missed, so that the later take
        // holds the misses of the call under test.
        misses.take();
        node->runJackpotLightningLockBigSymbolAni(0, c.reel, c.idle);
        EXPECT_EQ(playing(node), c.timeline);
        EXPECT_THAT(missedTimelines(misses.take()), testing::IsEmpty()) << "it asks for no timeline it lacks";
    }
}

TEST_F(SymbolNode, ACardTurnsSlowThenFastThenSlowAndOnceMoreIntoAWild) {
    load("Test", "small_wild");
    constexpr float kFrame = 1.0f / 60;
    for (const bool turnsWild : {false, true}) {
        SCOPED_TRACE(turnsWild);
        auto* card = RotateSpriteNode::create(symbolInfo(3), symbolInfo(SYMBOL_WILD), turnsWild);
        scene()->addChild(card);
        card->startRotate();
        const engine::Node* front = card->child(200);
        // When the front appears or goes: each time the card has turned half-way.
        std::vector<float> turns;
        bool shown = true;
        // Runs for just under five seconds, enough for the card to come to rest; a turn too many
        // would show in the count.
        for (int frame = 1; frame < 5 * 60; ++frame) {
            step();
            // The exchange stores the new visibility and hands back the old one, so each change is
            // noted once, on the frame where it happens.
            if (front->isVisible() != std::exchange(shown, front->isVisible())) {
                turns.push_back(static_cast<float>(frame) * kFrame);
            }
        }
        // The front starts visible, so an even count of changes ends with it showing and an odd
        // one with it hidden. The extra turn of a wild is the fifteenth.
        ASSERT_EQ(turns.size(), turnsWild ? 15u : 14u);
        EXPECT_EQ(shown, !turnsWild);

        // An ordinary card's quarter turns last 7, 6, 5, 4, 1, 2, 1, 2 ... 8 of 57 parts of a second, and a
        // wild's 8, 7, 6, 5, 4, 1, 2, 1 ... 8 of 59.
        const float part = 1 / std::sqrt(turnsWild ? 3500.0f : 3250.0f);
        const std::vector<int> weights =
            turnsWild ? std::vector{8, 7, 6, 5, 4, 1, 2, 1, 2} : std::vector{7, 6, 5, 4, 1, 2, 1, 2, 3};
        // A turn that ends lets the next one start on the following frame.
        EXPECT_NEAR(turns[0], static_cast<float>(weights[0]) * part + kFrame, kFrame);
        for (std::size_t turn = 1; turn < weights.size(); ++turn) {
            // Between two changes the card finishes one quarter and makes the next: first 7 + 6 =
            // 13 parts for an ordinary card, about 0.228 seconds. The tolerance of one frame is
            // needed because changes are seen on whole frames. The timing is checked for the first
            // nine changes and the rest by their count.
            const float quarters = static_cast<float>(weights[turn - 1] + weights[turn]) * part;
            EXPECT_NEAR(turns[turn] - turns[turn - 1], quarters + kFrame, kFrame) << turn;
        }
    }
}

TEST(SymbolRecords, CompareByRowReelAndWhatTheWinPays) {
    // Two positions are equal when row and reel match; the two state values are left out. The
    // extra parentheses keep the macro from splitting its arguments at the commas inside the
    // braces.
    EXPECT_EQ((MatrixPos{2, 3, 8, 1}), (MatrixPos{2, 3, 0, 0}));
    EXPECT_NE((MatrixPos{2, 3}), (MatrixPos{3, 2}));
    EXPECT_EQ(MatrixPos{}.stateA, 8);
    EXPECT_EQ(MatrixPos{}.stateB, 1);

    const SymbolInfoTag symbol;
    EXPECT_EQ(symbol.symbolType, SYMBOL_WILD);
    EXPECT_EQ(symbol.variantIndex, -1);
    EXPECT_EQ(symbol.specialValue, 0);
    EXPECT_TRUE(symbol.ccbName.empty());
    EXPECT_EQ(symbol.animName[ANIM_BULING], "buling");

    LineInfoTag win{.symbolType = SYMBOL_SCORE_7,
                    .lineIndex = 4,
                    .matchCount = 3,
                    .linePoints = {{0, 0}, {300, 50}},
                    .winCells = {{0, 0}, {0, 1}}};
    LineInfoTag same = win;
    // The match count, the states of the cells and a difference of 1e-8 in a point do not make
    // another win, whereas the effect type does.
    same.matchCount = 5;
    same.winCells = {{0, 0, 0, 0}, {0, 1, 7, 7}};
    same.linePoints[0].y = 1e-8f;
    EXPECT_EQ(win, same);
    same.effectType = EFFECT_FIVE_OF_KIND;
    EXPECT_NE(win, same);
    // Two empty lists of cells are equal, and lists of different lengths are not.
    EXPECT_TRUE(LineInfoTag{}.POSIsEqual({}));
    EXPECT_FALSE(win.POSIsEqual({{0, 0}}));
    // Half a unit is far beyond the tolerance that let 1e-8 pass.
    EXPECT_FALSE(win.PointIsEqual({{0, 0}, {300, 50.5f}}));
}

TEST_F(SymbolNode, BigSymbolsKeepTheirDistanceAndLeaveTheResultAlone) {
    load("Test", "big_symbol");
    const TAG_SYMBOL_TYPE big = config().getBigSymbolType();
    ASSERT_NE(big, SYMBOL_NONE);
    // A reference, so the checks below see what each later call does to the reel's own strip.
    ReelStrip& strip = reel(0).parts().strip;
    // Any symbol but the big one will do; the choice depends on which of them the configuration
    // made big.
    const TAG_SYMBOL_TYPE other = big == SYMBOL_SCORE_8 ? SYMBOL_SCORE_7 : SYMBOL_SCORE_8;

    const struct {
        std::vector<TAG_SYMBOL_TYPE> rows;
        // The row of the block's foot. Two big cells at the bottom are the upper part of a block
        // of three, so its foot is at -1; one big cell at the top is the foot of a block that
        // starts in row 2.
        int start;
    } kWindows[] = {{{big, big, other}, -1},
                    {{other, other, big}, 2},
                    {{big, big, big}, 0},
                    {{other, other, other}, kNoBigSymbol}};
    for (const auto& window : kWindows) {
        // As the outcome placed it.
        outcome().setBigSymbolPos(0, window.start);
        fill(0, window.rows, 10);
        EXPECT_EQ(getValidBigSymbolLcoal(strip), window.start);
    }

    const auto clearStrip = [&] {
        for (int index = 0; index < strip.size(); ++index) {
            strip[index].stripSymbolType = other;
            strip[index].showSprite = true;
        }
    };
    clearStrip();
    // One big cell at a time is put near index 12. A block there would fill 12 to 14, and cells 9
    // to 16 have to be free of other big cells; 8 and 17 are far enough away.
    for (int near = 8; near <= 17; ++near) {
        strip[near].stripSymbolType = big;
        EXPECT_EQ(detectInsertBigSymbol(strip, 12), near < 9 || near > 16) << near;
        strip[near].stripSymbolType = other;
    }

    // A result big symbol that starts a row below the window runs from the block below into the result.
    clearStrip();
    outcome().setBigSymbolPos(0, -1);
    reel(0).coverValidBigSymbol();
    // The result begins at index 30, so a start of -1 puts the block on 29 to 31. Just its foot,
    // 29, draws a sprite; 30 and 31 are big but hidden, or the picture would be drawn again over
    // itself.
    for (int index = 28; index <= 32; ++index) {
        EXPECT_EQ(strip[index].stripSymbolType == big, index >= 29 && index <= 31) << index;
        EXPECT_EQ(strip[index].showSprite, index <= 29 || index > 31) << index;
    }

    // Fillers stay between the first block and the result, and never touch another.
    for (int spin = 0; spin < 50; ++spin) {
        clearStrip();
        reel(0).randomInvalidBigSymbol(3);
        int placed = 0;
        for (int index = 0; index < strip.size(); ++index) {
            // A big cell that shows its sprite is the foot of a block; the hidden cells above it
            // belong to the same one.
            if (strip[index].stripSymbolType != big || !strip[index].showSprite) {
                continue;
            }
            ++placed;
            EXPECT_GE(index, 3);
            // A block from 27 fills 27 to 29 and ends right below the result at 30.
            EXPECT_LE(index, 27);
            EXPECT_EQ(strip[index + 1].stripSymbolType, big);
            EXPECT_FALSE(strip[index + 2].showSprite);
            EXPECT_NE(strip[index + 3].stripSymbolType, big);
        }
        // Without this, a call that placed nothing would pass all the checks in the loop.
        EXPECT_GE(placed, 1);
        for (int index = 30; index < strip.size(); ++index) {
            EXPECT_EQ(strip[index].stripSymbolType, other);
        }
    }
}

TEST_F(SymbolNode, ABigWildComesOverItsReelAsItsMachinePlaysIt) {
    const struct {
        const char* machine;
        const char* timeline; ///< On the big wild a moment after it came.
        const char* sound;
        const char* layoutAfter; ///< Once its timelines have ended.
    } kCases[] = {
        {"Vuver", "actionframe", "Vuver_arrow.mp3", "Score_Vuver_Big_Wild.ccbi"},
        {"Vade", "actionframe2", "Vade_change_to_big_wild_already.mp3", "Score_Vade_Big_Wild.ccbi"},
        {"Roviz", "actionframe", "Roviz_throw_boll.mp3", "Score_Roviz_Big_Wild.ccbi"},
        {"ZadavivaDiz", "actionframe", nullptr, "Score_ZadavivaDiz_Big_Wild_2.ccbi"},
        {"Zovo", "actionframe", nullptr, "Score_Zovo_Big_Wild_2.ccbi"},
        {"Sample", "", nullptr, "Score_Sample_Big_Wild.ccbi"},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.machine);
        load(c.machine, "change_to_big_wild");
        // Written after load, whose own layouts do not include this name. It has idleframe alone,
        // which is enough for the machines that change to it at the end.
        writeLayout(fmt::format("Score_{}_Big_Wild_2", c.machine), {"idleframe"});
        spin(1, {1, 2, 3});
        // Cleared after the spin, so that the counts below belong to the big wild.
        engine::Audio::shared().clearHistory();
        reel(1).addChangeBigWildSymbol();
        const auto* wild = reel(1).child<SymbolSpriteUnit>(ReelTag::kBigWild);
        ASSERT_TRUE(wild);
        EXPECT_EQ(gameState().getSprite(1, 2), wild);
        EXPECT_FLOAT_EQ(wild->y(), std::string_view(c.machine) == "Vuver" ? kCell / 2 : 0);
        EXPECT_EQ(reel(1).parts().bigWilds.hasChangeBigWild(), std::string_view(c.machine) == "Roviz");

        // The layouts from load play their action timelines for half a second, so after a tenth
        // the chosen one is still running. Their idleframe has no length, which is why the last
        // machine shows an empty name.
        wait(0.1f);
        EXPECT_EQ(wild->getFirstNode()->runningTimeline(), c.timeline);
        for (const char* sound :
             {"Vuver_arrow.mp3", "Vade_change_to_big_wild_already.mp3", "Roviz_throw_boll.mp3"}) {
            // The comparison yields 1 for the machine's own sound and 0 for the others. A null
            // sound is tested first, as a string_view must not be made from it.
            EXPECT_EQ(engine::Audio::shared().timesPlayed(sound),
                      c.sound && std::string_view(c.sound) == sound)
                << sound;
        }
        // Together with the wait before, this outlasts the half second, and any change of layout
        // has been made.
        wait(1);
        EXPECT_EQ(wild->getCCBName(), c.layoutAfter);
    }

    // Its second form stops the throwing machine's first, and plays at once as well.
    load("Roviz", "change_to_big_wild");
    // This name has no underscore before the 2, unlike the layouts written in the loop above.
    writeLayout("Score_Roviz_Big_Wild2", {"idleframe", "actionframe"});
    spin(1, {1, 2, 3});
    reel(1).addChangeBigWildSymbol();
    reel(1).parts().bigWilds.addChangeBigWildSymbolTwo();
    EXPECT_FALSE(reel(1).parts().bigWilds.hasChangeBigWild());

    // One machine plays its big wild silently.
    load("Zudorur", "change_to_big_wild");
    spin(1, {1, 2, 3});
    engine::Audio::shared().clearHistory();
    reel(1).addChangeBigWildSymbol();
    // The second call starts the timeline that is expected below; the sound must stay out through
    // both calls.
    reel(1).addBigWildPlayAnima();
    EXPECT_EQ(reel(1).child<SymbolSpriteUnit>(ReelTag::kBigWild)->getFirstNode()->runningTimeline(),
              "actionframe2");
    EXPECT_EQ(engine::Audio::shared().timesPlayed("Zudorur_change_to_big_wild_already.mp3"), 0);
}

TEST_F(SymbolNode, ASpecialWildGoesBackToTheArtOfItsMachine) {
    const struct {
        const char* machine;
        const char*
            bestSymbol; ///< What row 0, which held the best symbol, shows at the end; empty: as before.
        TAG_SYMBOL_TYPE bestSymbolType;
        const char* wild; ///< The same for row 1, which held a wild.
    } kCases[] = {
        {"ZazadozurAviz", "Socre_ZazadozurAviz_9.ccbi", SYMBOL_SCORE_9, "Socre_ZazadozurAviz_Wild.ccbi"},
        {"RidUzur", "", SYMBOL_SCORE_9, "Socre_RidUzur_Wild2.ccbi"},
        {"Sample", "Socre_Sample_Wild2.ccbi", SYMBOL_WILD, ""},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.machine);
        load(c.machine, "small_wild");
        spin(0, {SYMBOL_SCORE_9, SYMBOL_WILD, SYMBOL_SCORE_6});
        // Copies of the names, since the nodes may show other layouts by the time they are
        // compared.
        const std::string before[] = {reel(0).getSpUnitInRow(0)->getCCBName(),
                                      reel(0).getSpUnitInRow(1)->getCCBName()};
        for (const int row : {0, 1}) {
            reel(0).playNormalWildToSpecialWild(row);
        }
        wait(1);
        // The units are looked up again after the wait, so the check also holds if a row was given
        // a new node.
        const SymbolSpriteUnit* best = reel(0).getSpUnitInRow(0);
        const SymbolSpriteUnit* wild = reel(0).getSpUnitInRow(1);
        // An empty entry in the table stands for the name noted before. On "Sample" row 0 turns
        // into a wild while row 1 keeps its layout; on "RidUzur" it is the other way round.
        EXPECT_EQ(best->getCCBName(), *c.bestSymbol ? c.bestSymbol : before[0]);
        EXPECT_EQ(best->symbolType(), c.bestSymbolType);
        EXPECT_EQ(wild->getCCBName(), *c.wild ? c.wild : before[1]);
        EXPECT_EQ(wild->symbolType(), SYMBOL_WILD);
        // No call was made for row 2, so its symbol has to come through unchanged.
        EXPECT_EQ(reel(0).getSpUnitInRow(2)->symbolType(), SYMBOL_SCORE_6);
    }
}

} // namespace
