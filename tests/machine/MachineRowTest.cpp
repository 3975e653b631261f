// Every machine's row is found by its level key, the row in play follows the machine in play, and the fields
// that say what a slot mode does on the screen agree with the slot mode that the machine's level table names.

#include "machine/MachineRow.h"
#include "state/DataCenter.h"
#include "state/LevelInfoManager.h"
#include "state/SlotMode.h"
#include "tables/CsvUtil.h"
#include "tests/support/GameTest.h"
#include "util/SceneManage.h"

#include <map>
#include <set>

namespace {

// Gathers the table's rows by address. The using line keeps the base's other forms of add visible,
// which the override would otherwise hide.
struct Gathered final : MachineRows::Collector {
    using Collector::add;
    // Keeps the address rather than a copy, because the tests check that a lookup returns this
    // very row. The rows must therefore outlive the collector.
    void add(const MachineRow& row) override { rows.push_back(&row); }
    std::vector<const MachineRow*> rows;
};

using MachineRowTest = PreparedGameTest;

TEST_F(MachineRowTest, EachRowIsFoundByItsOwnKeyAndEveryListedMachineHasOne) {
    Gathered gathered;
    MachineRows::collect(gathered);
    // The views point into the rows' own keys, so the set copies no text.
    std::set<std::string_view> keys;
    for (const MachineRow* row : gathered.rows) {
        EXPECT_FALSE(row->levelKey.empty());
        // insert reports false in second when the key is already there, which catches two rows
        // sharing one key.
        EXPECT_TRUE(keys.insert(row->levelKey).second) << "twice: " << row->levelKey;
        // Addresses are compared, not contents: a lookup that fell back to the generic row, or
        // found another row with the same key, would fail here.
        EXPECT_EQ(&MachineRows::of(row->levelKey), row) << row->levelKey;
    }

    LevelInfoManager machines;
    for (const eSceneId list : {eSceneId::Lobby, eSceneId::VipRoom}) {
        for (const std::string& key : machines.getLevelInfo(static_cast<int>(list))) {
            // The lobby lists also hold empty entries and tiles that are no machine. These have no
            // row, so they are passed over.
            if (!key.empty() && key != "ComingSoon" && key != "WelcomeVipRoom") {
                EXPECT_TRUE(keys.contains(key)) << key << " has no row";
            }
        }
    }
}

TEST_F(MachineRowTest, TheRowInPlayFollowsTheLevelKeyAndAnUnknownKeyGetsTheGenericRow) {
    DataCenter& data = *DataCenter::SharedDataCenter();
    // Setting the key is all that is needed: machine() and reelRow() are asked afresh after each
    // change and must give the new machine's row. The two machines differ in lightCoins, so a
    // stale reel row would show.
    data.setCurrLevelCsvName("ViziRirid");
    EXPECT_EQ(machine().levelKey, "ViziRirid");
    EXPECT_TRUE(reelRow().lightCoins);

    data.setCurrLevelCsvName("Eskimo");
    EXPECT_EQ(machine().levelKey, "Eskimo");
    EXPECT_FALSE(reelRow().lightCoins);

    data.setCurrLevelCsvName("NoSuchMachine");
    // An unknown key and an empty one both lead to the one shared generic row, so callers get a
    // usable row either way.
    EXPECT_EQ(&machine(), &MachineRows::generic());
    EXPECT_EQ(&MachineRows::of(""), &MachineRows::generic());

    // A tile tapped in a list makes its machine the one in play, and the row follows it too.
    const std::string listed = data.getCsvNameByTag(1, false, static_cast<int>(eSceneId::Lobby));
    // An empty name would lead to the generic row, and the comparison below would then prove
    // nothing.
    ASSERT_FALSE(listed.empty());
    EXPECT_EQ(&machine(), &MachineRows::of(listed));
    // Were the listed machine without a row, both sides of the check above would be the generic
    // row and agree. This one rules that out.
    EXPECT_NE(&machine(), &MachineRows::generic());
    EXPECT_EQ(data.getCsvNameByTag(1, true, static_cast<int>(eSceneId::Lobby)), listed);
    // After the tile's choice, a key set directly must still take over.
    data.setCurrLevelCsvName("Eskimo");
    EXPECT_EQ(machine().levelKey, "Eskimo");
}

/// A field of the row that a slot mode decides: set on the machines of these modes, and on no other. Where
/// `onlyThese` is false, machines of the modes may also leave it off (their row takes the step its own way).
struct ModeField {
    // Names the field in the trace of a failed check. Where the field is compared with one value,
    // the name says which.
    const char* name;
    // A plain function pointer suffices because the lambdas in the table capture nothing.
    bool (*isSet)(const MachineRow&);
    std::vector<TYPE_SLOT_GAME_MODE> modes;
    // Entries that leave this out get true, the strict reading: each machine of the listed modes
    // must have the field set.
    bool everyOne = true;
};

using Clearing = ScreenRow::RoundClearing;

// The table is built once, at the first call, and shared after that. Fields with several values,
// wholeGridMove and roundClears, have an entry for each value checked, because isSet can only
// answer yes or no. A mode may stand in several entries: a machine of MODE_RANDOM_WILD must have
// both freeSpinsCountHits and the clearing of random wilds. MODE_FREESPIN_FIX_FIRST_REEL must
// clear fixed reels, but may leave clearsFixedSymbolsAfterFreeSpins off.
const std::vector<ModeField>& modeFields() {
    static const std::vector<ModeField> fields{
        {"screen.cascadeBar",
         [](const MachineRow& r) { return r.screen.cascadeBar; },
         {MODE_DOWN_PORGRESS_MODE}},
        {"screen.reelBackgroundPicture",
         [](const MachineRow& r) { return r.screen.reelBackgroundPicture; },
         {MODE_MOVE_ALL_SYMBOL}},
        {"screen.laysBigSymbolsEverySpin",
         [](const MachineRow& r) { return r.screen.laysBigSymbolsEverySpin; },
         {MODE_MOVE_ALL_SYMBOL}},
        {"screen.pressStartsArmedGridMove",
         [](const MachineRow& r) { return r.screen.pressStartsArmedGridMove; },
         {MODE_MOVE_ALL_SYMBOL}},
        {"screen.wholeGridMove is the set piece's",
         [](const MachineRow& r) { return r.screen.wholeGridMove == ScreenRow::WholeGridMove::SetPiece; },
         {MODE_MOVE_ALL_SYMBOL}},
        {"screen.preloadsSquareSymbol",
         [](const MachineRow& r) { return r.screen.preloadsSquareSymbol; },
         {MODE_SQUARE_SYMBOL}},
        {"screen.drawsFreeSpinSymbolType",
         [](const MachineRow& r) { return r.screen.drawsFreeSpinSymbolType; },
         {MODE_FREESPIN_SELECT_TYPE}},
        {"screen.raisesHoldingReel",
         [](const MachineRow& r) { return r.screen.raisesHoldingReel; },
         {MODE_FREE_SPIN_FIX_SYMBOL, MODE_BIG_WILD_AND_FIX_SYMBOL}},
        {"screen.raisesFixedBigWildReel",
         [](const MachineRow& r) { return r.screen.raisesFixedBigWildReel; },
         {MODE_FREESPIN_FIX_BIG_WILD},
         false},
        {"screen.freeSpinsCountHits",
         [](const MachineRow& r) { return r.screen.freeSpinsCountHits; },
         {MODE_RANDOM_WILD}},
        {"screen.grantedSpinsRunReels",
         [](const MachineRow& r) { return r.screen.grantedSpinsRunReels; },
         {MODE_JACKPOT_LOCK_IT_LINK, MODE_JACKPOT_LIGHTNING_LOCK, MODE_LONG_COLUMN_WILD,
          MODE_SPECIAL_SYMBOL_HIGHT_LIGHT_MERGE}},
        {"screen.rewardSpinsClearLastWin",
         [](const MachineRow& r) { return r.screen.rewardSpinsClearLastWin; },
         {MODE_BONUS_CHOICE_PLAY_MODE}},
        {"screen.bonusIsAGift",
         [](const MachineRow& r) { return r.screen.bonusIsAGift; },
         {MODE_BONUS_CHOICE_PLAY_MODE}},
        {"screen.bonusChangesGrid",
         [](const MachineRow& r) { return r.screen.bonusChangesGrid; },
         {MODE_MOVE_CHANGE_TO_WILD}},
        {"screen.movesWildsBeforeSpin",
         [](const MachineRow& r) { return r.screen.movesWildsBeforeSpin; },
         {MODE_MOVE_WILD_AND_BIG_WILD}},
        {"screen.walksBigWildInFreeSpins",
         [](const MachineRow& r) { return r.screen.walksBigWildInFreeSpins; },
         {MODE_FREESPIN_MOVE_BIG_WILD}},
        {"wins.multiWildsNeverRest",
         [](const MachineRow& r) { return r.wins.multiWildsNeverRest; },
         {MODE_CHANGE_TO_SMALL_WILD}},
        {"wins.lockedSymbolWins",
         [](const MachineRow& r) { return r.wins.lockedSymbolWins; },
         {MODE_JACKPOT_LIGHTNING_LOCK}},
        {"freeSpins.repeatsOwnRound",
         [](const MachineRow& r) { return r.freeSpins.repeatsOwnRound; },
         {MODE_JACKPOT_LOCK_IT_LINK, MODE_JACKPOT_LIGHTNING_LOCK}},
        {"freeSpins.repeatStartsByChoice",
         [](const MachineRow& r) { return r.freeSpins.repeatStartsByChoice; },
         {MODE_FREESPIN_SELECT_TYPE}},
        {"freeSpins.repeatClearsMovingWilds",
         [](const MachineRow& r) { return r.freeSpins.repeatClearsMovingWilds; },
         {MODE_MOVE_WILD_AND_BIG_WILD}},
        {"freeSpins.hidesUnitsAfterFreeSpins",
         [](const MachineRow& r) { return r.freeSpins.hidesUnitsAfterFreeSpins; },
         {MODE_FREESPIN_MOVE_END_LINE_UNIT}},
        {"freeSpins.repeatsChosenFreeSpins",
         [](const MachineRow& r) { return r.freeSpins.repeatsChosenFreeSpins; },
         {MODE_BONUS_CHANGE_TO_BIG_WILD},
         false},
        {"reels.newWildsActOnLanding",
         [](const MachineRow& r) { return r.reels.newWildsActOnLanding; },
         {MODE_OUSIDE_LINE_CHANGE_BIG_WILD}},
        {"reels.noReelStopSounds",
         [](const MachineRow& r) { return r.reels.noReelStopSounds; },
         {MODE_CHANGE_TO_BIG_SYMBOL}},
        {"reels.middleReelsStartTogether",
         [](const MachineRow& r) { return r.reels.middleReelsStartTogether; },
         {MODE_CHANGE_TO_BIG_SYMBOL}},
        {"reels.noFrameOnFixedReels",
         [](const MachineRow& r) { return r.reels.noFrameOnFixedReels; },
         {MODE_CHANGE_RANDOM_TO_BIG_WILD}},
        {"setPieces.walkingBigWild",
         [](const MachineRow& r) { return r.setPieces.walkingBigWild; },
         {MODE_MOVE_WILD_AND_BIG_WILD}},
        {"setPieces.clearsGrownBigWildsAfterFreeSpins",
         [](const MachineRow& r) { return r.setPieces.clearsGrownBigWildsAfterFreeSpins; },
         {MODE_FREESPIN_CHANGE_TO_BIGWILD, MODE_EXIST_BONUS_CHANGE_TO_BIG_WILD}},
        {"setPieces.clearsFixedSymbolsAfterFreeSpins",
         [](const MachineRow& r) { return r.setPieces.clearsFixedSymbolsAfterFreeSpins; },
         {MODE_FREESPIN_FIX_FIRST_REEL},
         false},
        {"screen.roundClears chosen line symbols",
         [](const MachineRow& r) { return r.screen.roundClears == Clearing::ChosenLineSymbols; },
         {MODE_FREE_SPIN_FIX_SYMBOL, MODE_BIG_WILD_AND_FIX_SYMBOL}},
        {"screen.roundClears changed reels",
         [](const MachineRow& r) { return r.screen.roundClears == Clearing::ChangedReels; },
         {MODE_FREE_SPIN_CHANGE_WILD}},
        {"screen.roundClears changed symbols",
         [](const MachineRow& r) { return r.screen.roundClears == Clearing::ChangedSymbols; },
         {MODE_FREESPIN_CHANGE_TYPE}},
        {"screen.roundClears fixed reels",
         [](const MachineRow& r) { return r.screen.roundClears == Clearing::FixedReels; },
         {MODE_FREESPIN_FIX_FIRST_REEL}},
        {"screen.roundClears the selected symbol",
         [](const MachineRow& r) { return r.screen.roundClears == Clearing::SelectedSymbol; },
         {MODE_FREESPIN_SELECT_TYPE}},
        {"screen.roundClears random wilds",
         [](const MachineRow& r) { return r.screen.roundClears == Clearing::RandomWilds; },
         {MODE_RANDOM_WILD}},
        {"screen.roundClears fixed units",
         [](const MachineRow& r) { return r.screen.roundClears == Clearing::FixedUnits; },
         {MODE_BIG_WILD_MODE_FREESPIN_NORMAL_FIX_SYMBOL_MODE}},
        {"screen.roundClears fixed units later",
         [](const MachineRow& r) { return r.screen.roundClears == Clearing::FixedUnitsLater; },
         {MODE_FREESPIN_DIVIDE_WILD}},
    };
    return fields;
}

TEST_F(MachineRowTest, TheFieldsThatASlotModeDecidesAgreeWithTheModeThatTheLevelTableNames) {
    Gathered gathered;
    MachineRows::collect(gathered);
    DataCenter& data = *DataCenter::SharedDataCenter();
    std::map<TYPE_SLOT_GAME_MODE, int> machinesOfMode;
    // Works in two passes: the first pairs each row with the slot mode from its level table, the
    // second holds each field against those pairs. That way each level table is loaded once, not
    // once for each field.
    std::vector<std::pair<const MachineRow*, TYPE_SLOT_GAME_MODE>> machines;
    for (const MachineRow* row : gathered.rows) {
        const std::string key(row->levelKey);
        // The machine is put in play before its level table is loaded.
        data.setCurrLevelCsvName(key);
        ASSERT_TRUE(CsvUtil::sharedCsvUtil()->getCsvForPayoutCtrlOpenLevel(key))
            << key << " has no level table";
        // The level data is shared and asked for again after each load, so the mode is read out
        // here and kept by value before the next machine's table is loaded.
        const auto mode = slotModeFromText(CsvUtil::sharedCsvUtil()->getCsvLevelData()->sSlotMode);
        // The mode is read through the optional just below, so a text that matches no mode has to
        // end the test here.
        ASSERT_TRUE(mode.has_value()) << key << " names no slot mode";
        machines.emplace_back(row, *mode);
        ++machinesOfMode[*mode];
    }
    for (const ModeField& field : modeFields()) {
        SCOPED_TRACE(field.name);
        int set = 0;
        for (const auto& [row, mode] : machines) {
            const bool ofItsModes = std::ranges::count(field.modes, mode) > 0;
            const bool isSet = field.isSet(*row);
            // A strict field is checked on each machine, in both directions. A field with everyOne
            // false is checked only where it is set: a machine of its modes that leaves it off is
            // passed over, while a machine of another mode that sets it still fails.
            if (isSet || field.everyOne) {
                EXPECT_EQ(isSet, ofItsModes) << row->levelKey << ", slot mode " << mode;
            }
            // Counts the machines that set the field, whatever their mode, for the check after the
            // loop.
            set += isSet ? 1 : 0;
        }
        // A field that no machine sets decides nothing: its modes are not played, or the table has drifted.
        EXPECT_GT(set, 0);
    }
    // The map has one entry for each distinct mode, so at least 11 different modes must have
    // turned up. Tables that all gave the same few modes would fail here.
    EXPECT_GT(machinesOfMode.size(), 10U);
}

} // namespace
