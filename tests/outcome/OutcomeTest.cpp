/*
 * Builds the made-up machine and translates between grids as text and the shared game state.
 * `open` writes a level table, has it parsed and lets the game set itself up from it; the other
 * helpers then act on that machine, so it must come first.
 */
#include "tests/outcome/OutcomeTest.h"

#include "engine/io/Files.h"
#include "tables/CsvUtil.h"

namespace {

// A letter's place is the number of its symbol type: '8' is 8, 'S' 9, 'B' 10 and 'W' 11.
constexpr std::string_view kSymbolLetters = "012345678SBW";

} // namespace

void OutcomeTest::open(TYPE_SLOT_GAME_MODE mode, Rows rows, const std::string& levelKey) {
    const std::string never = "-1;-1;-1;-1;-1;-1";
    // `insert` leaves keys that are already there, so a row given by the caller wins over the
    // default.
    rows.insert({{"level_idx", levelKey},
                 {"matarix_mode", "3x5"},
                 {"line_num", "30"},
                 {"comm_scatter_prob", never},
                 {"comm_bonus_prob", never},
                 {"comm_small_wild_prob", never},
                 {"scatter_prob", "1;0;0;0;0;0"},
                 {"bonus_prob", "1;0;0;0;0;0"},
                 {"five_kind_prob", "1;0"}});
    std::string table;
    for (const auto& [key, cell] : rows) {
        table += key + "," + cell + "\n";
    }
    engine::Files::writeFile(profile() + "sample_level.csv", table);

    ctrl().cleanSpecialVec();
    lines().gameOverBackHomeClear();
    data().setCurrLevelCsvName(levelKey);
    CsvUtil& tables = *CsvUtil::sharedCsvUtil();
    // Emptied before parsing, so that nothing of the machine opened before remains in the level.
    tables.editCsvLevelData([](CsvLevelsInfo& level) { level = {}; });
    // A failure here leaves only this function; the test that called it goes on.
    ASSERT_TRUE(tables.levelsInfoParser("sample_level.csv"));
    config().setSlotMode(mode);
    config().setNewLevelSlotMode(isNewLevelSlotMode(mode, levelKey) ? mode : MODE_NONE);
    tables.updataGameInfoByCsv();
    lines().updateLineTypeByCsv();
}

void OutcomeTest::setGrid(const Picture& picture) {
    for (const MatrixPos& cell : grid::byReel()) {
        // Row 0 is the bottom one, so it comes from the last string.
        grid::put(cell,
                  static_cast<int>(kSymbolLetters.find(picture.at(picture.size() - 1 - cell.x).at(cell.y))));
    }
}

OutcomeTest::Picture OutcomeTest::shownGrid() {
    Picture picture(grid::rows());
    for (const MatrixPos& cell : grid::byReel()) {
        const auto type = static_cast<std::size_t>(grid::at(cell));
        // Appending works only because the cells of a row come in reel order. A type without a
        // letter shows as '?'.
        picture[picture.size() - 1 - cell.x] += type < kSymbolLetters.size() ? kSymbolLetters[type] : '?';
    }
    return picture;
}

void OutcomeTest::evaluate(const Picture& picture) {
    setGrid(picture);
    lines().clearAllEffectAndLineInfo();
    lines().lineLogicCalculate();
}

void OutcomeTest::enterFreeSpins(int spinsLeft) {
    data().freeSpin.isInFreeSpin = true;
    data().setCurrSpinMode(SPIN_MODE::Free);
    lines().setFreeSpinCount(spinsLeft);
}

std::vector<int> OutcomeTest::queuedEffects() {
    std::vector<int> effects;
    for (int effect = 0; effect < EFFECT_NONE; ++effect) {
        if (lines().checkNextSpinEffectType(SymbolLinkTypeTag{effect})) {
            effects.push_back(effect);
        }
    }
    return effects;
}
