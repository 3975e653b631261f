#pragma once

#include "engine/core/Registry.h"
#include "state/GameEnums.h"
#include "state/MatrixPos.h"
#include "state/ReelMotion.h"
#include "state/SlotMode.h"
#include "tables/SymbolInfoTag.h"
#include "tables/SymbolType.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

struct CsvLevelsInfo;
struct EachLevelInfo;
struct RewardInfo;

/// The reel set-up of the machine in play: slot mode, layout, motion, symbol table and the result grid, with
/// the bets and experience of each player level. Main thread only.
class Config {
public:
    /// The run's instance. Inline, for the spin loop asks for it many times a spin.
    static Config* SharedConfig() {
        Config* made = engine::Registry::find<Config>();
        return made != nullptr ? made : makeShared();
    }

    Config();
    ~Config();
    // It keeps pointers into its own tables.
    Config(const Config&) = delete;
    Config& operator=(const Config&) = delete;

    /// Rebuilds all that depends on the machine from the level table now loaded, or from the one given.
    void updataSymbolTypeInfo();
    void updataSymbolTypeInfo(const CsvLevelsInfo& level);

    // Slot mode and layout.

    TYPE_SLOT_GAME_MODE getSlotMode() const { return m_slotMode; }
    void setSlotMode(TYPE_SLOT_GAME_MODE mode) { m_slotMode = mode; }
    void setNewLevelSlotMode(TYPE_SLOT_GAME_MODE mode) { m_newLevelSlotMode = mode; }
    /// Whether the machine runs on a rules class of its own.
    bool getCurrModeIsNewLevelMode() const {
        return m_newLevelSlotMode != MODE_NONE && m_newLevelSlotMode == m_slotMode;
    }
    int getGameLineNum() const { return m_lineCount; }
    /// "3x5", "3-4-5-4-3".
    const std::string& getMatrixMode() const { return m_matrixMode; }
    int getReelColumnNum() const { return m_reelCount; }
    /// The rows of the tallest reel.
    int getReelRowNum() const { return m_rowCount; }
    /// The rows of one reel; 0 for a reel that the machine lacks.
    int getReelSymbolNum(int reel) const { return reel >= 0 && reel < m_reelCount ? m_reelRows[reel] : 0; }
    void setReelSymbolNum(int reel, int rows);
    /// Changes whenever the window's reels or rows may have, and differs between two set-ups: a copy of the
    /// window's shape made at one edition holds until the next.
    std::uint64_t windowEdition() const { return m_windowEdition; }

    // Geometry in points, which the machine screen sets when its layout has loaded.

    float getReelHeigth() const { return m_reelHeight; }
    void setReelHeigth(float height) { m_reelHeight = height; }
    float getReelWidth() const { return m_reelWidth; }
    void setReelWidth(float width) { m_reelWidth = width; }
    void clearReelSizeVec();
    void pushReelWidth(float width) { m_reelWidths.push_back(width); }
    void pushReelHeight(float height) { m_reelHeights.push_back(height); }
    /// One reel's own size; the common one when none was pushed for it.
    float getReelWidth(int reel) const;
    float getReelHeight(int reel) const;
    /// The height of a row.
    float getOneUnitHeigh() const;
    float getSymboleSize() const { return m_symbolSize; }
    /// The margin above and below a reel's symbols.
    int getFeelTopBottomInterval() const { return m_margin; }
    /// The gap between two symbols; it may be negative.
    float getReelSymbolInterval() const { return m_symbolGap; }
    void updataReelSymbolInterval();

    // Strips and motion.

    int getSliderSymbolNum() const { return m_sliderSymbolCount; }
    void setSliderSymbolNum(float count) { m_sliderSymbolCount = static_cast<int>(count); }
    int getReelAnimationSlideTimes() const;
    int getSlideSymbolNum() const { return m_rowCount * getReelAnimationSlideTimes(); }
    int getReelNormalSlideTimes() const;
    int getReelBonusSlideTimes() const;

    const ReelMotion& getReelMotion() const { return m_motion; }
    void setReelMotion(const ReelMotion& motion) { m_motion = motion; }
    float getNormalMoveSpeed() const { return m_motion.normalMoveSpeed; }
    void setNormalMoveSpeed(float speed) { m_motion.normalMoveSpeed = speed; }
    int getNormalRunTimes() const { return m_motion.normalRunTimes; }
    void setNormalRunTimes(int blocks) { m_motion.normalRunTimes = blocks; }
    int getMaxEffectRunTimes() const { return m_motion.maxEffectRunTimes; }
    void setMaxEffectRunTimes(int blocks) { m_motion.maxEffectRunTimes = blocks; }
    int getNormalRunIntervalReel() const { return m_motion.normalRunIntervalReel; }
    void setNormalRunIntervalReel(int blocks) { m_motion.normalRunIntervalReel = blocks; }
    int getEffectRunIntervalReel() const { return m_motion.effectRunIntervalReel; }
    void setEffectRunIntervalReel(int blocks) { m_motion.effectRunIntervalReel = blocks; }
    float getBeginRunReelIntervalTime() const { return m_motion.beginRunReelIntervalTime; }
    void setBeginRunReelIntervalTime(float seconds) { m_motion.beginRunReelIntervalTime = seconds; }
    float getBeginJumpTime() const { return m_motion.beginJumpTime; }
    void setBeginJumpTime(float seconds) { m_motion.beginJumpTime = seconds; }
    float getBeginJumpHeight() const { return m_motion.beginJumpHeight; }
    void setBeginJumpHeight(float height) { m_motion.beginJumpHeight = height; }
    float getDownJumpTime() const { return m_motion.downJumpTime; }
    void setDownJumpTime(float seconds) { m_motion.downJumpTime = seconds; }
    float getDownJumpHeight() const { return m_motion.downJumpHeight; }
    void setDownJumpHeight(float height) { m_motion.downJumpHeight = height; }
    float getQuickStopDownJumpTime() const { return m_motion.quickStopDownJumpTime; }
    void setQuickStopDownJumpTime(float seconds) { m_motion.quickStopDownJumpTime = seconds; }
    float getQuickStopDownJumpHeight() const { return m_motion.quickStopDownJumpHeight; }
    void setQuickStopDownJumpHeight(float height) { m_motion.quickStopDownJumpHeight = height; }

    /// Whether a reel plays its stop sound.
    bool getReelSoundIsPlay(int reel) const;
    void setReelSoundState(bool on, int reel);
    void resetReelSoundState() { m_reelSounds.fill(true); }

    // The symbol table.

    /// The nine pay symbols, scatter, bonus and wild, so indexed by type, and then any added symbols.
    const std::vector<SymbolInfoTag>& getSymbolTypeInfo() const { return m_symbols; }
    /// The descriptor to show now: the wild and the specials vary with the slot mode and the feature. A type
    /// that the table lacks gives its last entry.
    SymbolInfoTag seachSymbolTypeInfo(TAG_SYMBOL_TYPE type) const;
    SymbolInfoTag seachSymbolTypeInfo(const ValidSymbolTag& cell) const {
        return seachSymbolTypeInfo(cell.symbolType);
    }
    /// The table's own entry, or its last one.
    SymbolInfoTag getSymbolTypeByEnumSymbolType(TAG_SYMBOL_TYPE type) const;
    /// Always the first pay symbol.
    SymbolInfoTag getRandomNormalSymbolType() const { return seachSymbolTypeInfo(SYMBOL_SCORE_9); }
    std::string getBigSymbolCCbName() const;
    /// The type of an old-style layout name, such as "socre_wild".
    static TAG_SYMBOL_TYPE getSymBolTypeByCCBName(std::string_view name);

    /// How many kinds of symbol the draw picks from.
    int getSymbolTypeNum() const { return m_symbolTypeCount; }
    /// The twelve kinds of symbol up to the wild; the big-wild free spins play them too.
    void setSymbolTypeNumAddOne() { m_symbolTypeCount = SYMBOL_WILD + 1; }
    TAG_SYMBOL_TYPE getWildType() const { return SYMBOL_WILD; }
    /// `SYMBOL_NONE` on a machine without big symbols.
    TAG_SYMBOL_TYPE getBigSymbolType() const { return m_bigSymbolType; }
    void setBigSymbolType(TAG_SYMBOL_TYPE type) { m_bigSymbolType = type; }
    /// Sets the count and the big symbol from the slot mode.
    void updataWildType();

    // The result grid, by row (0 at the bottom) and reel. Outside the largest window a write is ignored and
    // a cell reads as `SYMBOL_UNKNOWN`.

    ValidSymbolTag getSelValidSymbolData(int row, int reel) const {
        return isInsideLargestWindow(reel, row) ? m_grid[row][reel]
                                                : ValidSymbolTag{SYMBOL_UNKNOWN, SYMBOL_UNKNOWN};
    }
    TAG_SYMBOL_TYPE symbolAt(int row, int reel) const { return getSelValidSymbolData(row, reel).symbolType; }
    void saveSelValidSymbolType(int row, int reel, TAG_SYMBOL_TYPE type,
                                TAG_SYMBOLICON_TYPE icon = ICON_SAME_AS_SYMBOL) {
        if (isInsideLargestWindow(reel, row)) {
            m_grid[row][reel].symbolType = type;
            m_grid[row][reel].iconType = icon == ICON_SAME_AS_SYMBOL ? type : icon;
            ++m_cellsEdition;
        }
    }
    /// Changes whenever a cell's symbol may have: with `windowEdition`, a copy of the grid made at one pair
    /// of editions holds until either changes.
    std::uint64_t cellsEdition() const { return m_cellsEdition; }
    void saveValidSymbolPos(int row, int reel, engine::Vec2 position);

    // Player levels, from 1. A level beyond a table uses its last row.

    /// The bet ladder, ascending: coins a line, or gems on a diamond machine. Good for the whole run.
    const std::vector<std::int64_t>& getBetCoinNum() const;
    const std::vector<std::int64_t>& getBetCoinNum(int level) const;
    std::int64_t getPassLevelNeedExperienceVal() const;
    std::int64_t getPassLevelHaveReward() const;
    std::int64_t getPassLevelHaveRewrad(int level) const;
    /// A step of the reward ladder, from 1.
    const RewardInfo& getRewardLevelInfo(int step) const;

    // Screens.

    TAG_SCREEN_TYPE getCurrGoScreen() const { return m_currentScreen; }
    TAG_SCREEN_TYPE getBeforeGoScreen() const { return m_beforeScreen; }
    void setCurrGoScreen(TAG_SCREEN_TYPE screen);
    /// Whether to offer a rewarded video now.
    bool getIsShowVideoRewardLayer() const;

private:
    static Config* makeShared();
    void loadSlotMode(std::string_view text);
    void loadSymbols(const CsvLevelsInfo& level);
    void loadLayout(const CsvLevelsInfo& level);
    bool showsSecondWild() const;
    const EachLevelInfo& levelRow(int level) const;
    void changeWindow();

    TYPE_SLOT_GAME_MODE m_slotMode = MODE_NONE;
    TYPE_SLOT_GAME_MODE m_newLevelSlotMode = MODE_NONE;
    std::string m_theme;
    std::string m_matrixMode;
    int m_lineCount = 0;
    int m_reelCount = 0;
    int m_rowCount = 0;
    std::array<int, kMaxReels> m_reelRows{};
    std::uint64_t m_windowEdition = 0;

    float m_reelWidth = 0;
    float m_reelHeight = 0;
    std::vector<float> m_reelWidths;
    std::vector<float> m_reelHeights;
    float m_symbolSize = 0;
    float m_symbolGap = 0;
    int m_margin = 0;
    int m_sliderSymbolCount = 0;
    ReelMotion m_motion;
    std::array<bool, kMaxReels> m_reelSounds{};

    std::vector<SymbolInfoTag> m_symbols;
    int m_symbolTypeCount = SYMBOL_WILD + 1;
    TAG_SYMBOL_TYPE m_bigSymbolType = SYMBOL_NONE;
    std::array<std::array<ValidSymbolTag, kMaxReels>, kMaxRows> m_grid{};
    std::uint64_t m_cellsEdition = 0;

    std::vector<EachLevelInfo> m_levels;
    /// The bet ladder last asked for, by the level and the currency asked: a spin asks some ten times, and
    /// the levels' table never changes.
    mutable const std::vector<std::int64_t>* m_ladder = nullptr;
    mutable int m_ladderLevel = 0;
    mutable bool m_ladderInGems = false;
    std::vector<RewardInfo> m_rewards;
    TAG_SCREEN_TYPE m_currentScreen = TAG_SCREEN_TYPE::Lobby;
    TAG_SCREEN_TYPE m_beforeScreen = TAG_SCREEN_TYPE::Lobby;
};
