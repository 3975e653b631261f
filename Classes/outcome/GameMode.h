#pragma once

#include "engine/io/Json.h"
#include "lines/LineTypeTag.h"
#include "state/MatrixPos.h"
#include "tables/SymbolType.h"

#include <vector>

class GameMainLayer;

/// The base of every machine's own rules: the hooks that the spin cycle calls, and the grid operations
/// that machines share. A pick with nothing to pick from does nothing.
///
/// Positions are (row, reel) as everywhere, except where a comment says *reel first*.
class GameMode {
public:
    /// Loads the level data of the machine in play.
    GameMode();
    virtual ~GameMode() = default;
    GameMode(const GameMode&) = delete;
    GameMode& operator=(const GameMode&) = delete;

    /// The grid is drawn but not yet evaluated.
    virtual void operatNextSpinInfoBeforeLine() {}
    /// The last word on the coming spin's grid. Whoever changes cells here evaluates again.
    virtual void operatNextSpinInfo() {}
    /// Whether `operatNextSpinInfo` evaluates the coming grid again wherever it changes a cell, so that its
    /// first evaluation need only mark what a second leaves standing (`GameLineLogic::markDrawnGrid`).
    virtual bool evaluatesDrawnGridAgain() { return false; }
    /// The reels have stopped and the win is not yet credited: the place to queue effects.
    virtual void setNowSpinEffect() {}
    /// For a machine's own use, to keep the spin's lists for its screen.
    virtual void preStoreEffectDate() {}
    /// The spin's jackpot symbols, which advance a quest task.
    virtual int jpSymbolNum() { return 0; }

    virtual bool getHaveBouns() const { return m_haveBonus; }
    virtual void setHaveBouns(bool have) { m_haveBonus = have; }
    virtual bool getHaveWild() const { return m_haveWild; }
    virtual void setHaveWild(bool have) { m_haveWild = have; }
    virtual bool getHaveScatter() const { return m_haveScatter; }
    virtual void setHaveScatter(bool have) { m_haveScatter = have; }
    /// Each rebuilds its flag and its list, reel first, from the grid.
    virtual void setBonus();
    virtual void setWild();
    virtual void setScatter();
    /// Notes whether free spins are running, and whether this spin awards some.
    virtual void setFreeSpinFlag();

    std::vector<MatrixPos> getBonusPos() const { return m_bonusPos; }
    std::vector<MatrixPos> getWildPos() const { return m_wildPos; }
    std::vector<MatrixPos> getScatterPos() const { return m_scatterPos; }

    /// The screen that owns these rules; null while they run without one.
    GameMainLayer* getOwner() const { return m_owner; }
    void setOwner(GameMainLayer* owner) { m_owner = owner; }

    /// The machine's "_leveldata.plist". Read it with `toInt` and its kin: a missing key gives 0.
    const engine::Json& getLevelData() const { return m_levelData; }

    /// Evaluates the grid again, keeping a queued level-up and end of free spins.
    static void repeatAddEffect();

    // Looking at the grid.

    static bool isHaveCommonSymbol();
    static bool isValidSymbol(TAG_SYMBOL_TYPE type);
    static bool judgePosIsInLine(const MatrixPos& cell);
    /// Reel first, row by row.
    static std::vector<MatrixPos> getVecPosByType(TAG_SYMBOL_TYPE type);
    static std::vector<MatrixPos> getBonusVecPos();
    static std::vector<MatrixPos> getOneSymbolPosVec(TAG_SYMBOL_TYPE type);
    static std::vector<MatrixPos> getSymbolPosVec(const std::vector<TAG_SYMBOL_TYPE>& types);
    /// The cells that hold no scatter, bonus, wild, special or jackpot symbol.
    static std::vector<MatrixPos> getNormalSymbolPos();
    /// The cells that hold none of the types.
    static std::vector<MatrixPos> getAllowChangeVecPos(const std::vector<TAG_SYMBOL_TYPE>& types);
    /// The cells that are not listed.
    static std::vector<MatrixPos> getAllowChangeVecPosM(const std::vector<MatrixPos>& cells);
    static std::vector<MatrixPos> getExcpetTypePos(std::vector<MatrixPos> cells,
                                                   const std::vector<TAG_SYMBOL_TYPE>& types);
    static std::vector<MatrixPos> getExcpetColAndPosVec(const std::vector<MatrixPos>& cells,
                                                        const std::vector<int>& reels);
    /// The reels that hold none of the types.
    static std::vector<int> getAllowChangeCol(const std::vector<TAG_SYMBOL_TYPE>& types);
    /// The pay lines, less the first one through each of the cells.
    static std::vector<LineTypeTag> getExcpetPosInLineVec(std::vector<MatrixPos> cells);

    // Picking at random.

    static std::vector<MatrixPos> getRandomChangePos(std::vector<MatrixPos> cells, int count);
    /// One cell of each reel that holds no scatter, bonus or wild.
    static std::vector<MatrixPos> getAllChangePosEachCol();
    /// The range of types that the next two pick from: at first the pay symbols.
    void setValibalSymBol(TAG_SYMBOL_TYPE upper, TAG_SYMBOL_TYPE lower);
    /// One of the types on the grid; the lower bound when none is in range.
    TAG_SYMBOL_TYPE getOneRandomValibleSymbolType() const;
    /// Reel first.
    MatrixPos getOneRandomValidSymbolPos() const;

    // Writing the grid.

    /// Reel first.
    static void updateOneSymbolTypeByPos(const MatrixPos& reelFirst, TAG_SYMBOL_TYPE type);
    static void updateOneColSymbol(int reel, TAG_SYMBOL_TYPE type);
    static void changeOneColTypeToWild(int reel) { updateOneColSymbol(reel, SYMBOL_WILD); }
    static void updateSymbolType(TAG_SYMBOL_TYPE from, TAG_SYMBOL_TYPE to);
    /// Every cell of the type becomes some other pay symbol.
    static void replaceOneValidToOther(TAG_SYMBOL_TYPE type);
    static void changeSymbolTypeFromVec(int count, std::vector<MatrixPos> cells, TAG_SYMBOL_TYPE type);
    /// Moves a symbol to a reel that has none, other than `excludedReel`, and not onto `avoid`.
    static void changeOneSymbolToOtherPlace(TAG_SYMBOL_TYPE type, TAG_SYMBOL_TYPE avoid, int excludedReel,
                                            const MatrixPos& from);
    /// These deal the symbols of the types out again, at most one to a reel.
    void updateOneSymbolCol(TAG_SYMBOL_TYPE type) const { spreadOverReels({type}); }
    void updateSymbolCol(TAG_SYMBOL_TYPE first, TAG_SYMBOL_TYPE second) const {
        spreadOverReels({first, second});
    }

    // Lists. The removals take the first match, if there is one.

    static bool judgeNumInVec(const std::vector<int>& list, int value);
    static void removeUseColInColVec(std::vector<int>& list, int value);
    static bool checkPosInVecPos(const std::vector<MatrixPos>& list, const MatrixPos& cell);
    static void removeUsePosInPosVec(std::vector<MatrixPos>& list, MatrixPos cell);

protected:
    std::vector<MatrixPos> m_bonusPos;
    std::vector<MatrixPos> m_wildPos;
    std::vector<MatrixPos> m_scatterPos;
    bool m_wasInFreeSpin = false;
    bool m_wasFreeSpinQueued = false;

private:
    void spreadOverReels(const std::vector<TAG_SYMBOL_TYPE>& types) const;

    GameMainLayer* m_owner = nullptr;
    engine::Json m_levelData;
    bool m_haveBonus = false;
    bool m_haveWild = false;
    bool m_haveScatter = false;
    TAG_SYMBOL_TYPE m_upperType = SYMBOL_SCORE_1;
    TAG_SYMBOL_TYPE m_lowerType = SYMBOL_SCORE_9;
};
