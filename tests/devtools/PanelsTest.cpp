/*
 * Drives the developer panels in a running game and reads their labels and settings back. The
 * overlay tests set two sound switches, hand a phrase to ShowLogDataManager and look for
 * ShowLogLayer after a restart, because switching it on takes effect only at the next entry. Spins
 * then move the odds pool whose figures the overlay writes out. The remaining tests put a panel
 * straight onto a prepared scene, where one edits the reel motion settings and another feeds spin
 * schedules and compares the resulting texts.
 */
#include "devtools/RunInfoOptionLayer.h"
#include "devtools/ShowLogDataManager.h"
#include "devtools/ShowLogLayer.h"
#include "devtools/ShowProData.h"
#include "engine/scene/TextLabel.h"
#include "engine/ui/EditBox.h"
#include "machine/MachineServices.h"
#include "outcome/OddsManager.h"
#include "outcome/OutcomeRecords.h"
#include "tests/support/MachineTest.h"

using namespace machine;

namespace {

constexpr const char* kPhrase = "open sesame";

struct Overlay : MachineTest {
    // Set in the constructor, so the phrase is in the options before a test body calls prepare()
    // or openMachine().
    Overlay() { options.settings.overlayPhrase = kPhrase; }

    static ShowLogDataManager& manager() { return *ShowLogDataManager::getInstance(); }
    static void setSound(bool effectsOff, bool musicOff) {
        settings().setBool(SoundEffectControl::kEffectsOffKey, effectsOff);
        settings().setBool(SoundEffectControl::kMusicOffKey, musicOff);
    }
};

TEST_F(Overlay, OpensOnlyToThePhraseWithTheEffectsMutedAndTheMusicOn) {
    prepare();
    // Each row breaks one condition: the effects are still on, then the music is off as well, then
    // the sound is right but the phrase is one character too long.
    const std::tuple<std::string, bool, bool> refused[] = {
        {kPhrase, false, false}, {kPhrase, true, true}, {kPhrase + std::string("!"), true, false}};
    for (const auto& [phrase, effectsOff, musicOff] : refused) {
        setSound(effectsOff, musicOff);
        manager().setIsShowLog(phrase);
        EXPECT_FALSE(manager().getIsShowLog()) << phrase << effectsOff << musicOff;
    }
    // The last row left the effects off and the music on, so the sound condition is met here and
    // the cleared phrase alone must cause the refusal.
    AppSettings::current().overlayPhrase.clear();
    manager().setIsShowLog("");
    EXPECT_FALSE(manager().getIsShowLog());
}

TEST_F(Overlay, SurvivesARestartForcesTheTierAndGoesAtOnce) {
    ASSERT_TRUE(openMachine());
    setSound(true, false);
    manager().setIsShowLog(kPhrase);
    // The phrase only sets the flag. The machine already on screen gets no layer until it is
    // entered again.
    EXPECT_FALSE(find<ShowLogLayer>());
    gameState().setCurrLevelIdx(40, true);

    ASSERT_TRUE(restart());
    ASSERT_TRUE(find<ShowLogLayer>());
    OddsManager& odds = *OddsManager::getInstance();
    // Three taps step through the forced tiers in this order, and the loop leaves ODDS_HIGH forced
    // for the next spin.
    for (const OddsType forced : {ODDS_NORMAL, ODDS_LOW, ODDS_HIGH}) {
        ASSERT_TRUE(tapMember("forced_mode"));
        EXPECT_EQ(odds.getCurrOdds(), forced);
    }
    startSpin(losingGrid());
    ASSERT_TRUE(waitUntilIdle());
    EXPECT_TRUE(shows("当前赔率模式为: 1.2"));
    // A spin under a forced tier is not counted in the pool, so the count is still 0 after it.
    EXPECT_EQ(odds.currentPool().spinTimes, 0);

    // The fourth tap ends the forcing: the same losing spin now counts, and spinTimes goes from 0
    // to 1.
    ASSERT_TRUE(tapMember("forced_mode"));
    startSpin(losingGrid());
    ASSERT_TRUE(waitUntilIdle());
    EXPECT_EQ(odds.currentPool().spinTimes, 1);
    EXPECT_THAT(texts(find<ShowLogLayer>()),
                testing::Contains(DataCenter::changeNumToString(odds.currentPool().waterLine)));

    // The same phrase given again switches the overlay off. Unlike switching on, this needs no
    // restart, and the spin that follows must finish without the layer.
    manager().setIsShowLog(kPhrase);
    EXPECT_FALSE(find<ShowLogLayer>());
    startSpin(losingGrid());
    EXPECT_TRUE(waitUntilIdle());
}

TEST_F(Overlay, ThePoolsRowsStandFromSevenTenthsOfTheWindowDownAndTheForcedModeAtEightyPoints) {
    ASSERT_TRUE(openMachine());
    setSound(true, false);
    manager().setIsShowLog(kPhrase);
    ASSERT_TRUE(restart());
    ShowLogLayer* overlay = find<ShowLogLayer>();
    ASSERT_TRUE(overlay);
    // Finds a caption by its exact text among the nodes under the overlay, and gives null when
    // there is none, which the callers check.
    const auto caption = [&](std::string_view text) -> const engine::Node* {
        for (const engine::Node* node : findAll<engine::Node>({}, overlay)) {
            if (const auto* label = dynamic_cast<const engine::TextLabel*>(node);
                label && label->text() == text) {
                return label;
            }
        }
        return nullptr;
    };
    const char* const rows[] = {
        "当前Bet是:",  "当前周期是:", "当前抽水是:",   "当前水位线是:", "当前池顶是:",
        "当前池底是:", "当前水位:",   "当前Spin次数:", "当前赔率:",     "当前赔率Spin次数:",
        "是否触发:",   "当前状态:",   "公共池子:"};
    // The expected height is carried from row to row, so the captions must be listed from top to
    // bottom. In an overlay 768 points high the first row stands at 537.6, and if that row is 20
    // high the next is expected at 513.6.
    float y = 0.7f * overlay->height();
    for (const char* row : rows) {
        const engine::Node* shown = caption(row);
        ASSERT_TRUE(shown) << row;
        EXPECT_NEAR(shown->y(), y, 0.01f) << row;
        // Taking the anchor's share of the width off x gives the left edge for whatever anchor a
        // label has: x 60, width 100 and anchor 0.5 give 10.
        EXPECT_NEAR(shown->x() - (shown->anchor().x * shown->width()), 10, 0.5f)
            << row << ": its left edge at x 10";
        y -= shown->height() + 4;
    }
    const engine::Node* mode = find<engine::Node>("forced_mode", overlay);
    ASSERT_TRUE(mode && mode->parent());
    // The button's own x is relative to its parent, so the 80 points are read from the parent.
    EXPECT_NEAR(mode->parent()->x(), 80, 0.01f);

    // After a spin each row's value stands 10 points right of its caption and reads the pool, its numbers
    // grouped.
    startSpin(losingGrid());
    ASSERT_TRUE(waitUntilIdle());
    // Values have no names of their own here, so one is found by where it stands: at its caption's
    // height, 10 points past the caption's width. A caption at x 10 that is 90 wide has its value
    // at 110. The "(none)" result makes a missing value fail the comparison legibly.
    const auto value = [&](std::string_view row) -> std::string {
        const engine::Node* name = caption(row);
        for (const engine::Node* node : findAll<engine::Node>({}, overlay)) {
            if (const auto* label = dynamic_cast<const engine::TextLabel*>(node);
                label && name && std::abs(label->y() - name->y()) < 0.01f &&
                std::abs(label->x() - (name->x() + name->width() + 10)) < 0.5f) {
                return label->text();
            }
        }
        return "(none)";
    };
    const PoolInfo& pool = OddsManager::getInstance()->currentPool();
    const auto grouped = [](std::int64_t number) { return DataCenter::changeNumToString(number); };
    const std::pair<const char*, std::string> numbers[] = {{"当前Bet是:", grouped(pool.bet)},
                                                           {"当前周期是:", grouped(pool.cycle)},
                                                           {"当前水位线是:", grouped(pool.waterLine)},
                                                           {"当前池顶是:", grouped(pool.top)},
                                                           {"当前池底是:", grouped(pool.bottom)},
                                                           {"当前水位:", grouped(pool.profit)},
                                                           {"当前Spin次数:", grouped(pool.spinTimes)},
                                                           {"当前赔率Spin次数:", grouped(pool.oddsTimes)},
                                                           {"是否触发:", pool.isTrigger ? "true" : "false"}};
    for (const auto& [row, shown] : numbers) {
        EXPECT_EQ(value(row), shown) << row;
    }
    // The only figure checked by its form alone: it has to end in a percent sign, whatever the
    // number is.
    EXPECT_TRUE(value("当前抽水是:").ends_with('%')) << value("当前抽水是:");
}

TEST_F(Overlay, WritesTheReliefRangeOnEntryOnlyWhileReliefsAreLeft) {
    ASSERT_TRUE(openMachine());
    setSound(true, false);
    manager().setIsShowLog(kPhrase);
    // The two counts sit on either side of the limit: after 5 uses the range is still written,
    // after 6 it is not. The phrase is given once, before the loop, because a second time would
    // switch the overlay off.
    for (const auto& [given, written] : {std::pair{5, true}, {6, false}}) {
        settings().setInt(kReliefFundsTimesKey, given);
        // Flushed before the restart, so that the new count is already stored when the machine is
        // entered again.
        settings().flush();
        ASSERT_TRUE(restart());
        ASSERT_TRUE(find<ShowLogLayer>());
        EXPECT_NE(shows("当前救济金区间:"), written) << given;
    }
}

using DeveloperPanels = PreparedGameTest;

TEST_F(DeveloperPanels, TheMotionPanelSlidesInAndWritesWhatIsTyped) {
    RunInfoOptionLayer* panel = RunInfoOptionLayer::create();
    show(panel);
    const float hiddenAt = panel->x();
    ASSERT_TRUE(tapMember("menu_btn"));
    EXPECT_EQ(panel->x(), 0);
    // The boxes carry their RUN_INFO_CONFIG value as tag, which is how one is picked out of the
    // panel.
    const auto box = [panel](RUN_INFO_CONFIG value) { return panel->child<engine::EditBox>(value); };
    EXPECT_EQ(box(RUN_INFO_MOVE_SPEED)->text(), "2500.00");
    EXPECT_EQ(box(RUN_INFO_RUN_TIMES)->text(), "2");

    // One whole-number setting and one fractional setting get the same text, to show that "3.5" is
    // cut to 3 in the first and kept in the second.
    for (const RUN_INFO_CONFIG value : {RUN_INFO_RUN_TIMES, RUN_INFO_QUICK_STOP_JUMP_TIME}) {
        ASSERT_TRUE(tap(box(value)));
        box(value)->setText("");
        type("3.5");
        pressReturn();
    }
    EXPECT_EQ(reelConfig().getNormalRunTimes(), 3);
    EXPECT_EQ(reelConfig().getQuickStopDownJumpTime(), 3.5f);

    ASSERT_TRUE(tapMember("menu_btn"));
    EXPECT_EQ(panel->x(), hiddenAt);
    // Leaving and entering the scene again must not build a second set of boxes, so their number
    // stays at RUN_INFO_COUNT.
    panel->exit();
    panel->enter();
    EXPECT_EQ(findAll<engine::EditBox>().size(), RUN_INFO_COUNT);
}

struct NarrowPanels : GameTest {
    NarrowPanels() {
        // The window and the offline switch are set before prepare(), which starts the game with
        // them.
        options.online = false;
        options.window = {1024, 768};
        prepare();
        show();
    }
};

TEST_F(NarrowPanels, TheMotionPanelKeepsItsBoxesOnANarrowWindow) {
    RunInfoOptionLayer* panel = RunInfoOptionLayer::create();
    show(panel);
    ASSERT_TRUE(tapMember("menu_btn"));
    EXPECT_EQ(panel->x(), 0);
    for (const engine::EditBox* box : findAll<engine::EditBox>()) {
        // Adding half the width takes x as the box's centre. A box at 900 that is 200 wide ends at
        // 1000, inside a panel of 1024.
        EXPECT_LE(box->x() + box->width() / 2, panel->width()) << box->tag();
    }
}

TEST_F(DeveloperPanels, EachScheduleKeepsItsOwnPlaceInItsCycle) {
    ShowProData& schedules = *ShowProData::SharedProbaInfo();
    show(schedules.getShowTestDataLayer());
    schedules.addSpinTimes();
    schedules.addSpinTimes();

    // Two spins are counted before the schedules are updated and one after. Bonus and the updated
    // big symbol therefore stand at 0 in their cycles, while scatter, which is not updated, has
    // gone on to 3.
    schedules.setTotalBonusNum(50);
    schedules.setTwoBonusNum({3, 17, 42});
    schedules.updateBonusShowTestLayer();
    schedules.setStcVaildBigSymble(4, {7});
    schedules.updateBigSymbleShowTestLayer(4);
    schedules.updateBigSymbleShowTestLayer(5);
    schedules.addSpinTimes();

    // Lists are written with a space after each number, hence the trailing spaces. The list {7}
    // set for index 4 is read from the member ending in 5, as its length 1 and then its entry.
    const std::pair<const char*, const char*> expected[] = {
        {"spin_times", "2"},     {"total_bonus", "0/50"},         {"total_scatter", "3/0"},
        {"2_bonus", "3"},        {"bonus2", "3 17 42 "},          {"bonus1", ""},
        {"big_symble_5", "0/0"}, {"big_symble_middle_5", "0 / "}, {"big_symble_vaild_5", "1 / 7 "}};
    for (const auto& [member, text] : expected) {
        EXPECT_EQ(textOf(member), text) << member;
    }
}

} // namespace
