/*
 * Sets up and answers for the machine in play. The constructor loads the tables that do not depend
 * on a machine; `updataSymbolTypeInfo` then rebuilds mode, symbols and layout from one level's
 * row, and the getters derive geometry, strip lengths, bets and rewards from what was stored.
 * Changes to the window go through `changeWindow`, which draws a new edition from a counter
 * outside the class, so that copies of the window's shape can be seen to be out of date.
 */
#include "state/Config.h"

#include "engine/core/Log.h"
#include "engine/core/Registry.h"
#include "engine/io/Settings.h"
#include "state/DataCenter.h"
#include "tables/CsvUtil.h"
#include "util/FeatureCalls.h"
#include "util/SafeMath.h"

namespace {

constexpr int kStripBlocks = 100;

// This mode's reels run long, and whatever motion its screen sets.
constexpr TYPE_SLOT_GAME_MODE kLongStripMode = MODE_SYMBOL_PAIR_CHANGE_BIG_WILD_STACKED;
constexpr int kLongStripBlocks = 150;
constexpr int kLongStripNormalRun = 2;

struct CellSize {
    float symbol;
    int margin;
};

// A symbol's size and the margin above and below. A text that is not matched here, such as
// "3-4-5-4-3", gets the small cell of 64 and 4.
CellSize cellSizeOf(std::string_view matrixMode) {
    if (matrixMode == "3x5") {
        return {170, 10};
    }
    return matrixMode == "4x5" || matrixMode == "4x6" ? CellSize{146, 4} : CellSize{64, 4};
}

/// The row of a table that counts from 1, or its nearest.
template <class Row>
const Row& rowOf(const std::vector<Row>& table, int number) {
    static const Row kEmpty{};
    // In a table of 50 rows, number 0 gives the first row and 51 the last. The empty case goes
    // first because `std::clamp` needs an upper bound of at least 1.
    return table.empty() ? kEmpty : table[std::clamp<std::ptrdiff_t>(number, 1, std::ssize(table)) - 1];
}

/// Editions of the window's shape, counted over every set-up of the run, so that no two share one.
std::uint64_t lastWindowEdition = 0;

int playerLevel() {
    return DataCenter::SharedDataCenter()->getCurrLevelIdx();
}

} // namespace

Config* Config::makeShared() {
    return &engine::Registry::get<Config>();
}

Config::Config() {
    CsvUtil& tables = *CsvUtil::sharedCsvUtil();
    m_levels = tables.getVecLevelExperienceValue(LevelMap::getTotalLevelNum());
    m_rewards = tables.getVecRewardInfo();
    tables.loadVipInfoValue();
    tables.loadLevelUpFixedInfo();
    tables.loadLevelUpInfo();
    tables.loadLocationRateInfo();
    // The array starts all false, so without this the reels would be silent until someone turned
    // them on.
    resetReelSoundState();
    changeWindow();
}

Config::~Config() = default;

void Config::updataSymbolTypeInfo() {
    updataSymbolTypeInfo(*CsvUtil::sharedCsvUtil()->getCsvLevelData());
}

// The order matters: symbol names are built from `m_theme`, and `updataWildType` reads the mode
// that `loadSlotMode` stores.
void Config::updataSymbolTypeInfo(const CsvLevelsInfo& level) {
    m_theme = level.sLevelName;
    m_lineCount = level.iLineTotalNum;
    loadSlotMode(level.sSlotMode);
    loadSymbols(level);
    updataWildType();
    loadLayout(level);
}

// A text that names no mode leaves both modes as they were.
void Config::loadSlotMode(std::string_view text) {
    const auto mode = slotModeFromText(text);
    if (!mode) {
        return;
    }
    m_slotMode = *mode;
    if (isNewLevelSlotMode(*mode, DataCenter::SharedDataCenter()->getcurrLevelCvsName())) {
        m_newLevelSlotMode = *mode;
    }
}

void Config::loadLayout(const CsvLevelsInfo& level) {
    m_matrixMode = level.sMatrixMode;
    m_reelCount = std::min<int>(std::ssize(level.vecColumnRowNum), kMaxReels);
    // Clears the last machine's reels, which would otherwise count in the maximum taken below.
    // `m_reelCount` is already set, since `setReelSymbolNum` ignores reels beyond it.
    m_reelRows = {};
    for (int reel = 0; reel < m_reelCount; ++reel) {
        setReelSymbolNum(reel, level.vecColumnRowNum[reel]);
    }
    if (!std::ranges::equal(level.vecColumnRowNum, std::span(m_reelRows).first(m_reelCount))) {
        engine::log::fault("the layout \"{}\" of {} does not fit the reel window", m_matrixMode, m_theme);
    }
    m_rowCount = std::ranges::max(m_reelRows);

    const CellSize cell = cellSizeOf(m_matrixMode);
    m_symbolSize = cell.symbol;
    m_margin = cell.margin;
    m_sliderSymbolCount = m_rowCount * kStripBlocks;
    updataReelSymbolInterval();
    changeWindow();
}

// Changes one reel's rows and the edition, but not the tallest row count, the strip length or the
// gap, which `loadLayout` works out.
void Config::setReelSymbolNum(int reel, int rows) {
    if (reel >= 0 && reel < m_reelCount) {
        m_reelRows[reel] = std::clamp(rows, 0, kMaxRows);
        changeWindow();
    }
}

void Config::changeWindow() {
    m_windowEdition = ++lastWindowEdition;
}

void Config::clearReelSizeVec() {
    m_reelWidths.clear();
    m_reelHeights.clear();
}

float Config::getReelWidth(int reel) const {
    return reel >= 0 && reel < std::ssize(m_reelWidths) ? m_reelWidths[reel] : m_reelWidth;
}

float Config::getReelHeight(int reel) const {
    return reel >= 0 && reel < std::ssize(m_reelHeights) ? m_reelHeights[reel] : m_reelHeight;
}

float Config::getOneUnitHeigh() const {
    return SafeMath::divide(m_reelHeight, m_rowCount);
}

void Config::updataReelSymbolInterval() {
    // Three rows of 170 with margins of 10 take 530, so a height of 550 leaves 20 for two gaps, 10
    // each. `setReelHeigth` does not refresh the gap; call this after it.
    const float taken = static_cast<float>(2 * m_margin) + static_cast<float>(m_rowCount) * m_symbolSize;
    m_symbolGap = SafeMath::divide(m_reelHeight - taken, m_rowCount - 1);
}

int Config::getReelAnimationSlideTimes() const {
    return m_slotMode == kLongStripMode ? kLongStripBlocks : kStripBlocks;
}

int Config::getReelNormalSlideTimes() const {
    return m_slotMode == kLongStripMode ? kLongStripNormalRun : getNormalRunTimes();
}

int Config::getReelBonusSlideTimes() const {
    return m_slotMode == kLongStripMode ? kLongStripBlocks - 1 : getMaxEffectRunTimes();
}

bool Config::getReelSoundIsPlay(int reel) const {
    return isInsideLargestWindow(reel, 0) && m_reelSounds[reel];
}

void Config::setReelSoundState(bool on, int reel) {
    if (isInsideLargestWindow(reel, 0)) {
        m_reelSounds[reel] = on;
    }
}

void Config::saveValidSymbolPos(int row, int reel, engine::Vec2 position) {
    if (isInsideLargestWindow(reel, row)) {
        m_grid[row][reel].position = position;
    }
}

const EachLevelInfo& Config::levelRow(int level) const {
    return rowOf(m_levels, std::min(level, DataCenter::getTotalLevelNum()));
}

const std::vector<std::int64_t>& Config::getBetCoinNum() const {
    return getBetCoinNum(playerLevel());
}

// The pointer leads into `m_levels`, or to the static empty row, so it stays good as long as
// `m_levels` is not reassigned. Level and currency are both part of the key, as each selects
// another ladder.
const std::vector<std::int64_t>& Config::getBetCoinNum(int level) const {
    const bool gems = DataCenter::SharedDataCenter()->machine.gemBetMode;
    if (m_ladder == nullptr || level != m_ladderLevel || gems != m_ladderInGems) {
        const EachLevelInfo& row = levelRow(level);
        m_ladder = gems ? &row.vecDiamondBet : &row.vecBetCoin;
        m_ladderLevel = level;
        m_ladderInGems = gems;
    }
    return *m_ladder;
}

std::int64_t Config::getPassLevelNeedExperienceVal() const {
    return levelRow(playerLevel()).experience;
}

std::int64_t Config::getPassLevelHaveReward() const {
    return getPassLevelHaveRewrad(playerLevel());
}

std::int64_t Config::getPassLevelHaveRewrad(int level) const {
    return levelRow(level).passReward;
}

const RewardInfo& Config::getRewardLevelInfo(int step) const {
    return rowOf(m_rewards, step);
}

// Setting the same screen twice makes the screen before equal to the current one.
void Config::setCurrGoScreen(TAG_SCREEN_TYPE screen) {
    m_beforeScreen = std::exchange(m_currentScreen, screen);
}

bool Config::getIsShowVideoRewardLayer() const {
    const engine::Settings& settings = engine::Settings::shared();
    return FeatureCalls::ask(FeatureCalls::shared().rewardVideoReady) &&
           settings.getBool("reward_video_show") && !settings.getBool(Purchases::kBoughtSomethingKey) &&
           CsvUtil::sharedCsvUtil()->getMapAdsSize() > 0;
}
