#pragma once

#include "engine/core/Registry.h"
#include "lines/GameLineConfig.h"
#include "lines/LineInfoTag.h"
#include "lines/ReelActionType.h"

class LinePricer;
class SymbolGrid;

#include <algorithm>
#include <array>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <utility>
#include <vector>

/// Turns the result grid into a spin's wins, and keeps what follows from them: the effects to play, each
/// reel's anticipation and run length, and the free-spin counters.
///
/// Effects pass through three lists. The *queue* collects the coming presentation; when the reels stop it
/// becomes the *play list*, which is consumed, and the *saved copy*, which stays whole until the next stop.
class GameLineLogic {
public:
    GameLineLogic();
    ~GameLineLogic();
    GameLineLogic(const GameLineLogic&) = delete;
    GameLineLogic& operator=(const GameLineLogic&) = delete;

    /// The run's instance. Inline, for the spin loop asks for it many times a spin.
    static GameLineLogic* SharedLineInfo() {
        GameLineLogic* made = engine::Registry::find<GameLineLogic>();
        return made != nullptr ? made : makeShared();
    }

    // Pay lines.

    /// Loads every line of the layout.
    void sharedGameLineInfo();
    /// Loads the layout's lines and keeps as many as the machine plays.
    void updateLineTypeByCsv();
    const std::vector<LineTypeTag>& getLineType() const { return m_vecLineType; }
    /// Moves on whenever the lines are loaded or cut, so that what is worked out from them can be kept.
    int linesEdition() const { return m_linesEdition; }

    // Evaluation.

    /// The first evaluation of a grid. Adds to the queue, and marks the reels' anticipation.
    void lineLogicCalculate();
    /// The first evaluation of a grid that the machine's rules will evaluate again wherever they change it:
    /// of what `lineLogicCalculate` does, only what a second evaluation leaves standing. It marks the reels'
    /// anticipation and sets the free spins awarded and whether they begin a round, and queues the effects
    /// of the scatters and the bonuses; the wins are left empty.
    void markDrawnGrid();
    /// Evaluates in full, as `lineLogicCalculate` would have, a grid that `markDrawnGrid` marked and that no
    /// evaluation has followed since: the rules left it unchanged. The reels keep their marks.
    void completeDrawnGrid() {
        if (m_drawnGridMarkedOnly) {
            completeMarkedGrid();
        }
    }
    /// Evaluates again after a feature, with wild multipliers. Empties the queue first.
    void repetCalcLineInfo();
    /// The same, but those of `kept` that were queued stay queued.
    void repetCalcKeeping(std::initializer_list<SymbolLinkTypeTag> kept);
    /// Also keeps a level-up, and the end of the free spins unless the spin had awarded more.
    void repetCalcKeepingRoundEffects(std::initializer_list<SymbolLinkTypeTag> alsoKept = {});
    /// The same, of `inPlay`: the grid in play as its caller has just written it back, which is not read
    /// from the window again.
    void repetCalcKeepingRoundEffects(const SymbolGrid& inPlay);

    /// The first type on a line (a cell a reel) that is not wild; wild when all are.
    TAG_SYMBOL_TYPE getLineSymbolType(const ValidSymbolTag* cells) const;
    /// Gives every wild of a line this type.
    void procLineSymbolInfo(ValidSymbolTag* cells, TAG_SYMBOL_TYPE type) const;
    /// How many leading reels, 0 to 3, merge into one big square.
    int isChange2BigSquare() const;

    // The wins.

    /// Good until the wins next change: copy it to evaluate, add or remove while walking it.
    const std::vector<LineInfoTag>& getSpinValidLineInfo() const { return m_vecSpinValidLineInfo; }
    /// Replaces the earlier record of the same line.
    void addSpinValidLine(LineInfoTag win);
    /// Replaces the wins. Those without points get the centres of their line's cells.
    void setSpinValidLineInfo(std::vector<LineInfoTag> wins);
    /// Takes the wins, leaving none, for whoever hands them back by `setSpinValidLineInfo`.
    std::vector<LineInfoTag> takeSpinValidLineInfo() { return std::exchange(m_vecSpinValidLineInfo, {}); }
    void removeSpinValidLineInfoByType(TAG_SYMBOL_TYPE type);
    /// Drops what the link-respin machines do not pay by lines. Every evaluation ends with it.
    void removeSpecialVaildLine();
    void setAllLineMulti(int factor);
    /// Multiplies each win once for each of its cells that is listed.
    void setSymbolTypeLineMulti(const std::vector<MatrixPos>& cells, int factor);
    /// A record for every pay line, with the line's cell on each reel as `winCells`.
    std::vector<LineInfoTag> getSpinLineEmptyInfo() const;
    /// The same for the lines that did not win.
    std::vector<LineInfoTag> getSpinInValidLineInfo() const;
    /// Those of the reels that hold no winning cell.
    std::vector<int> getBonusNotInLine(const std::vector<int>& reels) const;
    bool isWinningCell(const MatrixPos& cell) const;

    // The queue. It holds each effect once.

    void addAnimationOrEffectType(SymbolLinkTypeTag effect);
    void removeAnimationOrEffectTypeToSymbolEffectType(SymbolLinkTypeTag effect);
    /// Inline, for a spin asks some twenty times.
    bool checkNextSpinEffectType(SymbolLinkTypeTag effect) const {
        return std::ranges::find(m_vecSymbolEffectType, effect) != m_vecSymbolEffectType.end();
    }
    const std::vector<SymbolLinkTypeTag>& getQueuedEffects() const { return m_vecSymbolEffectType; }
    /// Queues these in place of what was queued.
    void setQueuedEffects(const std::vector<SymbolLinkTypeTag>& effects);
    bool checkAnimationOrEffectType(SymbolLinkTypeTag effect) const {
        return checkNextSpinEffectType(effect);
    }
    bool checkBounsGameEffect() const { return checkNextSpinEffectType(EFFECT_BONUS); }
    bool checkFreeSpinEffect() const { return checkNextSpinEffectType(EFFECT_FREE_SPIN); }
    bool checkFreeSpinOverEffect() const { return checkNextSpinEffectType(EFFECT_FREE_SPIN_OVER); }
    bool checkLevelUpEffect() const { return checkNextSpinEffectType(EFFECT_LEVELUP); }
    /// Whether another cascade step follows.
    bool checkDropOverForModeTwo() const { return checkNextSpinEffectType(EFFECT_DOWN_MODE_EXPLOSION); }

    // The play list. It may hold an effect twice.

    /// Moves the queue into the play list and the saved copy, and freezes the spin's data for its effects.
    void saveCurrSpinAllEffectData();
    /// Moves one cascade step's queue into the play list.
    void saveCurrModeTwoEffectData();
    void addNewEffectToCurrSpinEffect(SymbolLinkTypeTag effect) { m_vecCurrSpinEffectType.push_back(effect); }
    void removeAnimationOrEffectType(SymbolLinkTypeTag effect);
    bool checkCurrSpinEffectType(SymbolLinkTypeTag effect) const;
    bool checkFreeSpinCurrEffect() const { return checkCurrSpinEffectType(EFFECT_FREE_SPIN); }
    bool checkFreeSpinOverCurrEffect() const { return checkCurrSpinEffectType(EFFECT_FREE_SPIN_OVER); }
    bool checkLevelUpCurrEffect() const { return checkCurrSpinEffectType(EFFECT_LEVELUP); }
    int getEffectTypeSize() const { return static_cast<int>(m_vecCurrSpinEffectType.size()); }
    /// Orders the play list and names the effect to play next, or `EFFECT_NONE`.
    SymbolLinkTypeTag getOneEffectType();
    void removeUsedEffectType();
    SymbolLinkTypeTag getNowPlayEffectType() const { return m_eNowPlayEffectType; }
    void setNowPlayEffectType(SymbolLinkTypeTag effect) { m_eNowPlayEffectType = effect; }

    // The saved copy.

    bool checkCopyCurrSpinEffectType(SymbolLinkTypeTag effect) const;
    void addCopyCurrSpinEffect(SymbolLinkTypeTag effect);

    /// Empties the wins and the queue.
    void clearAllEffectAndLineInfo();
    /// Empties the wins, the queue and the play list.
    void clearAllCurrEffectAndLineInfo();
    /// Empties all three lists and clears the begin flag, for leaving the machine.
    void gameOverBackHomeClear();

    // Frozen for the spin being presented.

    std::vector<MatrixPos> getVecCurrBonusPos() const { return m_vecCurrBonusPos; }
    std::vector<MatrixPos> getVecCurrScatterPos() const { return m_vecCurrScatterPos; }
    std::vector<MatrixPos> getVecCurrNeedFixSymbolPos() const { return m_vecCurrNeedFixSymbolPos; }
    std::vector<MatrixPos> getVecCurrFirstFixSymbolPos() const { return m_vecCurrFirstFixSymbolPos; }
    std::vector<MatrixPos> getVecCurrRandomWildPos() const { return m_vecCurrRandomWildPos; }
    std::vector<MatrixPos> getVecCurrFreespinRandomWildPos() const { return m_vecCurrFreespinRandomWildPos; }
    std::vector<int> getCurrChangeWildReelIdx() const { return m_vecCurrChangeWildReelIdx; }
    int getCurrChangeMultiWildNum() const { return m_iCurrChangeMultiWildNum; }
    void setCurrChangeMultiWildNum(int count) { m_iCurrChangeMultiWildNum = count; }
    int getHaveSquareAnimation() const { return m_iHaveSquareAnimation; }

    // Anticipation and run lengths. A reel that no machine has reads as normal and takes no writes.

    ReelActionType getReelActionInfo(int reel) const;
    void changeReelActionInfo(int reel, ReelActionType state);
    int getReelActionLength(int reel) const;
    void setReelLenght();
    void setReelLenght(int baseLength);
    void changeReelLengthSameLastReel(int reel);
    /// The one reel that gets no anticipation frame.
    void setReelNotHaveEffectIdx(int reel) { m_iReelNotHaveEffectIdx = reel; }
    int getReelNotSetEffectIdx() const { return m_iReelNotHaveEffectIdx; }
    /// These mark the reels anew after a feature has changed the grid.
    void repeatScatterAction();
    void repeatSetBounsAction();
    void repeatScatterAndBonusAction();
    void repeatScatterActionByColLimt();
    void repeatRerEriBonusAction();

    // Free spins.

    /// Awarded by the spin just evaluated.
    int getNextFreeTimes() const { return m_iFreeSpinTimes; }
    void setNextFreeTimes(int spins) { m_iFreeSpinTimes = spins; }
    void setFreeSpinTimes(int spins) { setNextFreeTimes(spins); }
    /// Granted by the spin being presented.
    int getCurrFreeSpinEffectTimes() const { return m_iCurrFreeSpinTimes; }
    void setCurrFreeSpinTimes(int spins) { m_iCurrFreeSpinTimes = spins; }
    void addDownModeProgFreespinNum(int spins) { setCurrFreeSpinTimes(spins); }
    /// Still to play. A free spin is drawn before it is counted off, so the last one is drawn at 1.
    int getFreeSpinCount() const { return m_iFreeSpinCount; }
    void setFreeSpinCount(int spins) { m_iFreeSpinCount = spins; }
    void setFreeSpinConut(int spins) { setFreeSpinCount(spins); }
    void addFreeSpinCount() { m_iFreeSpinCount += m_iCurrFreeSpinTimes; }
    void subOnceFreeSpinCount() { m_iFreeSpinCount -= m_iFreeSpinCount > 0 ? 1 : 0; }
    /// Whether the spin just evaluated starts a round.
    bool getFreeSpinBeginFlag() const { return m_bFreeSpinBeginFlag; }
    void setFreeSpinBeginFlag(bool begins) { m_bFreeSpinBeginFlag = begins; }

private:
    static GameLineLogic* makeShared();
    class ReelMarks;

    /// Prices the grid in play, read from the window unless `inPlay` is given: the first evaluation marks
    /// the reels, a later one multiplies through wilds.
    bool scan(bool first, bool marksReels = true, const SymbolGrid* inPlay = nullptr);
    /// `repetCalcLineInfo`, `repetCalcKeeping` and `repetCalcKeepingRoundEffects` of the grid in play.
    void reprice(const SymbolGrid* inPlay);
    void repriceKeeping(std::initializer_list<SymbolLinkTypeTag> kept, const SymbolGrid* inPlay);
    void repriceKeepingRoundEffects(std::initializer_list<SymbolLinkTypeTag> alsoKept,
                                    const SymbolGrid* inPlay);
    /// Whether the free spins just awarded begin a round.
    bool beginsFreeSpins() const;
    void completeMarkedGrid();

    void resetReelActions();
    /// Marks the reels for one line, on which `hits` has a bit for each reel that shows the symbol.
    void markLine(unsigned hits, int reels, bool speedsUpLaterReels);
    void markAllLines(TAG_SYMBOL_TYPE symbol);
    void setRunLengths(int normal, int normalStep, int longest, int longStep);
    void adjustEffPrioForDownMode();
    void adjustEffRwardForLevelUp();

    GameLineConfig m_lineConfig;
    std::vector<LineTypeTag> m_vecLineType;
    /// Counted on whenever the lines change, so that the pricer knows them for others.
    int m_linesEdition = 0;
    /// For each cell of the largest window, a bit for each of the first 128 lines through it: the lines
    /// of the edition `m_linesThroughEdition`, made again when the lines change.
    std::array<std::array<std::array<std::uint64_t, 2>, kMaxRows>, kMaxReels> m_linesThrough{};
    int m_linesThroughEdition = -1;
    std::unique_ptr<LinePricer> m_pricer;
    /// The grid in play was marked by `markDrawnGrid` and not yet evaluated, and these effects queued for it.
    bool m_drawnGridMarkedOnly = false;
    std::vector<SymbolLinkTypeTag> m_markedEffects;
    std::vector<LineInfoTag> m_vecSpinValidLineInfo;
    int m_iSquareResult = 0;

    std::vector<SymbolLinkTypeTag> m_vecSymbolEffectType;
    /// The queue as it stood before a pricing again, which keeps some of it.
    std::vector<SymbolLinkTypeTag> m_queuedBeforePricing;
    std::vector<SymbolLinkTypeTag> m_vecCurrSpinEffectType;
    std::vector<SymbolLinkTypeTag> m_vecCopyCurrSpinEffectType;
    SymbolLinkTypeTag m_eNowPlayEffectType = EFFECT_NONE;

    std::vector<MatrixPos> m_vecCurrBonusPos;
    std::vector<MatrixPos> m_vecCurrScatterPos;
    std::vector<MatrixPos> m_vecCurrNeedFixSymbolPos;
    std::vector<MatrixPos> m_vecCurrFirstFixSymbolPos;
    std::vector<MatrixPos> m_vecCurrRandomWildPos;
    std::vector<MatrixPos> m_vecCurrFreespinRandomWildPos;
    std::vector<int> m_vecCurrChangeWildReelIdx;
    int m_iCurrChangeMultiWildNum = 0;
    int m_iHaveSquareAnimation = 0;

    std::array<ReelActionType, kMaxReels> m_arrReelActionType{};
    std::array<int, kMaxReels> m_arrReelActionLength{};
    int m_iReelNotHaveEffectIdx = 0;

    int m_iFreeSpinTimes = 0;
    int m_iCurrFreeSpinTimes = 0;
    int m_iFreeSpinCount = 0;
    bool m_bFreeSpinBeginFlag = false;
};
