#pragma once

#include "engine/core/Registry.h"
#include "outcome/OutcomeRecords.h"

#include <array>
#include <map>

struct ColumnWildInfo;
struct LineInfoTag;
struct OutcomeFeatures;
struct SymbolInfoTag;

/// Decides every spin before the reels move, and writes it into the result grid of `Config`.
///
/// Most features work in two halves. A draw before the spin picks cells and lists them here; a rewrite after
/// the stop turns them wild and evaluates again. So the reels stop on plain symbols, and the win that is paid
/// is that of the rewritten grid. This class is the one door to them; each feature's steps and state are in a
/// class of its own, listed in OutcomeFeatures.h.
class ProbabilityCtrl {
public:
    /// The run's instance. Inline, for the spin loop asks for it many times a spin.
    static ProbabilityCtrl* SharedProbaInfo() {
        ProbabilityCtrl* made = engine::Registry::find<ProbabilityCtrl>();
        return made != nullptr ? made : makeShared();
    }
    ProbabilityCtrl();
    ~ProbabilityCtrl();

    OutcomeFeatures& features() { return *m_features; }

    // The draw.

    /// Draws the next spin into the result grid. It runs before the evaluation, so the begin flag and the
    /// free-spin award that it sees are the previous spin's.
    void SlotProbabilityCtrl();
    /// Copies the schedules from the level table, and starts every cycle anew.
    void updataSpecSymProb();
    void clearnAllCountBeforNewBigLevel();
    /// Forgets what one machine could leave behind for the next.
    void cleanSpecialVec();

    // Single symbols.

    /// Keeps a proposed type or replaces it, by its weight in the window, or in the strips' filler.
    static TAG_SYMBOL_TYPE oneSymbolProbCtrl(int reel, TAG_SYMBOL_TYPE type);
    static TAG_SYMBOL_TYPE invalidSpecSymbolProbCtrl(int reel, TAG_SYMBOL_TYPE type);
    static TAG_SYMBOL_TYPE getStackedSymbolProb();
    /// Uniform from `low` to `high`, both included.
    static int randomReplaceSymbol(int low, int high);
    /// Every wild of the grid becomes a pay symbol, row by row.
    static void replaceWildSymbol();

    // Draws over a weight row. Element 0 is a header; the result is the place of a weight after it.

    /// Against the sum of the weights.
    static int getRandomVecProb(const std::vector<int>& row);
    static int getRandomProb(const std::vector<int>& row) { return getRandomVecProb(row); }
    /// Against the total that the header declares; what the weights leave over goes to 0.
    static int getRandomInfo(const std::vector<int>& row);

    // The same over the level table's own rows.

    static int getFSRandomReelBigPro();
    static int getRandomReelBigPro();
    static int getRandomChoiceSymbol();
    static int getFreeSpinWildNum();
    static int getFreeSpinAddFixNum();
    static int getFreeSpinBigWildAndWildProb();
    static int getRewardAutoSpinAddWildProb();
    static int getAppearBootersNum();
    static int getChangeBigWildNum();
    static int getFreeSpinChangeBigWildNum();
    static int getChangeWildNum();
    static int getExistBonusChangeBigWild();
    static int getSpecialChangeBigWildNum();
    static int randomSpecialShowCol();
    static int getEndLineChangeBigWildNum();
    static int getFSChangeBigWildNum();
    static int getExistBonusChangeBigWildNum();
    static int getFSApearChangeWildPos();
    static int getFSAddProb();
    static int getBonusRoundChangeWildNum();
    static int getMoveRowChangeToWild();
    static int getSpecialSymbolNum();
    static int getSymbolChangeToWildNum();
    static int getSymbolFSChangeToWildNum();
    static int getTheWildNum();
    static int getSetWildColumnNum();
    static int getChangeWildProb();
    static int getFreeSpinRowWildNum();
    static int getRandomAddDragonProb();
    static int getFsWildContMoveNum();
    static int getRandomFixBigWildCol();
    /// These three give a multiplier: 1 for the first weight, and 0 for a miss.
    static int getSmallWildMultiProbCtrl();
    static int getWildMultipProb();
    static int getMoveChangeToWildMulti();
    /// Percent tests.
    static bool getIsFreeSpinCross();
    static bool getIsChangeBigSymbol();
    static bool getIsInChangeVaildBigSymbol();
    static bool getIsFixFirstReelProb();
    static bool getInVaildReward();
    static bool getIsRandomWild();
    static bool getIsRandomInvalidWild();
    static bool getIsCanReward();

    // Big symbols.

    /// The row at which a reel's big symbol starts, negative below the window, or `kNoBigSymbol`.
    int getCtrlBigSymLocalData(int reel) const;
    void setBigSymbolPos(int reel, int row);
    void setBigSymbolColFull(int reel) { setBigSymbolPos(reel, 0); }
    void setBigSymLocalDataNull(int reel) { setBigSymbolPos(reel, kNoBigSymbol); }
    void ctrlBigSymbol(int reel);
    /// Writes every reel's big symbol into the grid.
    void updataCtrlBigSymbolAfter();
    /// 1 when the reel's filler may carry a big symbol on this spin.
    int getCtrlInvalidSymbolNum(int reel) const;
    /// These switch to the level table's first and second set of big-symbol schedules.
    void backBigWildSymPorb();
    void updataBigWildSymNewPorb();
    bool getBigWildIsWoman(int reel) const;
    void setBigWildIsWoman(int reel, bool woman);

    // The one big symbol across the middle reels.

    void randomChangeBigSymbolType(bool useGiven, TAG_SYMBOL_TYPE type);
    bool getIsCanChange() const;
    bool getIsInVaildChange() const;
    /// These two clear their flag.
    void setIsCanChange();
    void setIsInVaildChange();
    int getRandomReelLocal() const;
    TAG_SYMBOL_TYPE getRandomBigSymbolType() const;
    int getRandomBigOneSymbolRase() const;

    // Scatter and bonus schedules.

    /// Makes the next spin show three scatters on a line.
    void addThreeScatter();
    /// The reels that scatters may be placed on; empty for all.
    const std::vector<int>& getScatterShowCol() const;
    void setScatterShowCol(std::vector<int> reels);
    void updataRioFsBonusProb();
    void updataRioNormalBonusProb();
    void resetExperienceKeyValue();

    // Relief and forced wins.

    void ctrlOnceBigMegaWin();
    bool getIsReliefFunds() const;
    void setIsReliefFunds(bool relief);
    std::string getReliefFundsLimit() const;
    /// A big win is owed; the feature or the rules that shape it lower the flag.
    bool getIsInBigWinCtrl() const;
    void setIsInBigWinCtrl(bool owed);
    bool getIsLevelBigWinCtrl() const { return m_levelBigWin; }
    void setIsLevelBigWinCtrl(bool value) { m_levelBigWin = value; }
    /// Free spins that have won nothing pay on their last spin: spinning reels, cascading reels, respins.
    void freespinAddVaildLine();
    void freespinAddVadldLineDownMode();
    void respinAddVaildLine();
    /// Whether this round has had its one guaranteed line. The end of the free spins lowers it.
    bool getHasForcedLine() const { return m_hasForcedLine; }
    void setHasForcedLine(bool value) { m_hasForcedLine = value; }

    // Symbol looks.

    void setSymbolZorder(std::map<std::string, int> table);
    int getSymbolZorder(const std::string& name);
    int getSymbolMaxZorder() const;
    static std::string getBonusTypeName(int kind);
    static SymbolInfoTag changeBonusCCBName(const SymbolInfoTag& info);
    static SymbolInfoTag getBonusCCBNameByType(int kind);

    // What several features write.

    /// The last draw rewrote cells, so its caller evaluates again.
    bool getIsChangedSymbol() const;
    bool getIsHaveBonus() const;
    static bool isHaveWildSymbol();
    TAG_SYMBOL_TYPE getEnumChooseSymbolType() const;
    std::vector<int> getChangeReelIdx() const;
    std::vector<MatrixPos> getVecMatrixBonusSymbolPos() const;
    std::vector<MatrixPos> getVecSpecialSymbolPos() const;
    std::vector<MatrixPos> getVecSymbolChangeToWildPos() const;
    std::vector<MatrixPos> getVecBonusRoundChangeBigWild() const;
    std::vector<MatrixPos> getVecMatrixWildSymbolPos() const;
    void clearVecMatrixWildSymbolPos();

    // Rewrites after the stop: they write a feature's wilds, evaluate again and queue its effect.

    void changeBigWildToVaildLineData();
    void changeExistBonusBigWildToVaildLineData();
    void changeMoveRowChangeToWildLineData();
    void changeFreeSpinChangeToBigWildLineData();
    void changeBounsRoundChangeToWildData();
    void changeFreeSpinSpecialAppearChangeWildData();
    void changeFreeSpinBigWildAppearChangeWildData();
    void changeBonusSymbolChangeWildData();
    void changeFreeSpinEndLineChangeBigWildData();
    void changeBootersAppearData();
    void changeBonusWildData();
    void changeExistBonusWildData();
    void changeToRandomPosInfo();
    void changeBigWildInfo();

    // All symbols move one reel to the right.

    void adjustCurrHasValidLine();
    void repeatValidSymbolToNextData();
    void copyLastValidSymbol();
    void setVecValidSymbolInfo();
    std::vector<ValidSymbolTag> getVecValidSymbolInfo() const;

    // Whole reels turn wild.

    void changeToWildProbCtrl();
    void randomChangeToWildCtrlIdx();
    bool ctrlOneChangeWild();
    bool ctrlTwoChangeWild();
    bool ctrlThreeChangeWild();
    bool ctrlFourChangeWild();
    void changeToBigWildProbCtrl();
    std::vector<MatrixPos> getVecBonusPos() const;
    void freeSpinBonusChangeBigWild();
    void setbonusReelNotInLine();
    std::vector<int> getVecBonusNotInLine() const;
    bool iColIsInVecBonus(int reel) const;
    void setBigWildCol(std::vector<int> reels);
    void GameSpinNext_ZORORUZIROVO();
    void GameSpinLast_ZORORUZIROVO();
    std::vector<int> GetFixReelId() const;
    void CleanFixReelIdByID(int reel);

    // Wilds that multiply.

    void changeToMultiWildProbCtrl();
    void randomWildMultiCtrl();
    /// 1 for a cell without a multiplier.
    int getStructWildMulti(int row, int reel) const;
    const std::vector<structChangeMultiWild>& getVecStructChangeMultiWild() const;
    const std::vector<structChangeMultiWild>& getVecStructMultipleWild() const;
    void setVecStructMultipleWild(std::vector<structChangeMultiWild> wilds);
    void clearSturctMultipInfo();
    void randomMoveChangeTowildCtrl();
    const std::vector<MoveLineInfo>& getVecMoveLineInfo() const;
    std::vector<MoveLineInfo> getVecSpecialSymbolInfo() const;
    std::vector<MatrixPos> getVecValidBonusSymbol() const;

    // Wilds and symbols that stay through the free spins.

    std::vector<structFreeSpinFixWild> getVecStructFreeSpinFixWild() const;
    void clearReelIdxVec();
    void randomFixSymbolCtrl();
    void replaceFixSymbolInfo();
    void cleanFreeSpinFixVec();
    std::vector<MatrixPos> getVecFreeSpinFirstFixSymbol() const;
    std::vector<MatrixPos> getVecFreeSpinFixSymbol() const;
    std::vector<MatrixPos> getAllFixSymbolPos() const;
    int getFixColNum() const;
    void randomFreeSpinFirstUpSymbol();
    void replaceChooseLineSymbol();
    void clearChooseLineSymol();
    std::vector<MatrixPos> getVecChooseFirstSymbolPos() const;
    std::vector<MatrixPos> getVecChooseLineSymbolPos() const;
    void randomFreeSpinChangeSymbolCtrl();
    void cleanFreeSpinChangeVec();
    std::vector<MatrixPos> getVecAllChangeSymbolPos() const;
    std::vector<MatrixPos> getVecNeedFixSymbolPos() const;
    void randomFreespinSelectType();
    std::vector<MatrixPos> getVecCollectSymbol() const;
    std::vector<TAG_SYMBOL_TYPE> getVecCollectNum() const;

    // Strips made wholly of blocks and wilds.

    void randomFreeSpinBigWildAllReelSymbolData();
    /// Whether the strips come from `getReelSymbolType` and not from the filler draw.
    bool getIsOtherDataCtrl() const;
    const std::vector<FreeSpinBigWildIndex>& getReelSymbolType(int reel) const;
    /// The block parts that a reel shows at the stop; its next strip starts with them.
    void setVecReelSymbolTypeToSlotReelLayer(std::vector<FreeSpinBigWildIndex> parts, int reel);

    // Reward spins.

    bool getIsRewardAutoSpin() const { return m_rewardAutoSpin; }
    void setIsRewardAutoSpin(bool value) { m_rewardAutoSpin = value; }
    bool getRewardAutoSpinState() const { return getIsRewardAutoSpin(); }
    bool getIsInRewardAutoSpin() const { return getIsRewardAutoSpin(); }
    void setRewardAutoSpinState(bool running) { setIsRewardAutoSpin(running); }
    /// The strips tease a series that does not come.
    bool getInVaildRewardAutoSpin() const;
    void setInVaildRewardAutoSpinState(bool teases);
    void randomRewardAutoSpinCtrl();
    void randomRewardAutoSpinCtrlRidUzur();
    void repeatVecSpecialWildToNextData();
    void specialWildToNextDataInRidUzur();
    void clearVecSpecialWildSymbolPos();
    std::vector<MatrixPos> getVecSpecialWildSymbolPos() const;
    void randomChoiceRewardAutoSpinInfo();
    void randomChoiceAddWildTypeInfo();
    void setFixWildEffect();
    void clearFixWildPosVec();
    void resetMatrixThenRepeatCalculate();
    std::vector<MatrixPos> getFixAllFixWildPos() const;

    // The three wheels.

    void randomRotaryBonusCtrl();
    bool getIsRotaryMode() const;
    StcRotaryInfo getStcRotaryInfo() const;
    std::vector<MatrixPos> getVecScatterPos() const;

    // Symbols that grow into big wilds.

    void randomBootersAppear();
    std::vector<MatrixPos> getVecMatrixDropBooters() const;
    std::vector<MatrixPos> getVecMatrixCatchBooters() const;
    std::vector<MatrixPos> getVecAllBooters() const;
    void randomChangeBigWildCtrl();
    std::vector<MatrixPos> getVecMatrixChangeWildPos() const;
    void clearVecMatrixChangeWildPos();
    std::vector<MatrixPos> getRandomSymboPos() const;
    std::vector<MatrixPos> getVecRandomChangeWildPos() const;
    /// A variant that no machine plays: top symbols mark the free spins' big-wild reels.
    void randomChangeInDididAved();
    void randomFreespinChangeSpecialBigwild();
    void randomFreeSpinBigWildChangeWild();
    void randomFreeSpinBigWildChangeInfo();
    std::vector<MatrixPos> getVecFreespinChangeBigWild() const;
    void clearVecFreespinChangeBigWildPos();
    void randomFreeSpinEndLineChangeBigWild();
    std::vector<MatrixPos> getVecMatrixEndLineBigWild() const;
    std::vector<MatrixPos> getVecExistBigWildChangeWild() const;
    std::vector<MatrixPos> getVecExistBigWildChangeWildWood() const;
    std::vector<MatrixPos> getVecExistBigWildChangeWildGrass() const;
    void randomFSWildSetPos();
    void randomWildInfo();
    void setAnimaInfo();
    /// The records themselves, one a reel, for the screen to move on.
    std::array<ColumnWildInfo, kMaxReels>& getWildInfo();
    std::vector<MatrixPos> getNewWildPos() const;
    bool isHaveNewPos(const MatrixPos& cell) const;
    std::vector<LineInfoTag> getLastLineInfo() const;

    // A big wild that stands on a reel, or walks.

    void randomChangeWildInfo();
    void randomFreeSpinChangeWild();
    void changeSymbolWildInfo();
    std::vector<MatrixPos> getToWildPosVec() const;
    void randomFreeSpinMoveBigWild();
    void changeFreeSpinMoveBigWildData();
    /// The walking big wild's reel, or `kNoReel`.
    int getFreeSpinChangeColNum() const;

    // Bonus symbols that make wilds.

    void randomExistBonusChange();
    /// A variant that no machine plays: a bonus puts markers on the reels that are to turn wild.
    void randomExistBonusFixSymbolCtrl();
    std::vector<MatrixPos> getVecMatrixExistBonusChangeBigWild() const;
    std::vector<MatrixPos> getVecExistBonusChangeBigWildPos() const;
    void setVecExistBonusChangeBigWildPos(std::vector<MatrixPos> cells);
    void clearVecExistBonusChangeBigWildPos() { setVecExistBonusChangeBigWildPos({}); }
    void randomBonusChangeBigWild();
    std::vector<MatrixPos> getVecMatrixChangeBigWild() const;
    std::vector<MatrixPos> getVecMatrixChangeBigWildMuilt() const;
    void randomBonusRoundChangeToWild();
    void randomBonusSymbolChangeWild();
    void randomFreeSpinSpecialSymbolAppear();
    void randomMoveRowChangeToWildSymbolCtrl();
    std::vector<int> getVecMoveRows() const;
    std::vector<MatrixPos> getVecChangeToWild() const;
    void randomChangeWildPos();
    void changeSymbolAndAddEffect();
    MatrixPos getBonusPos() const;

    // Wilds that are carried from spin to spin.

    void randomChangeWildCtrl();
    void replaceFreeSpinRandomWild();
    void cleanRandomWildModeInfo();
    void cleanFreespinRandomWildInfo();
    /// Whether the running series already has a wild in that cell.
    bool adjustVecCtrlRandomWildPos(const MatrixPos& cell) const;
    std::vector<MatrixPos> getVecRandomWildPos() const;
    std::vector<MatrixPos> getVecInValidRandomWildPos() const;
    std::vector<MatrixPos> getVecFreeSpinRandomWildPos() const;
    void changeWildNotLineWildPos();
    void addChangeWildEffect();
    std::vector<MatrixPos> getVecNotLineWildPos() const;
    std::vector<MatrixPos> getVecWillChangeWildPos() const;
    std::vector<MatrixPos> getVecWillChangeWildPosCopy() const;
    void randomBonusCollect();
    void changeBonusCollectData();
    std::vector<MatrixPos> getVecMatrixWildPos() const;
    std::vector<MatrixPos> getVecStayWildPos() const;
    std::vector<MatrixPos> getVecMoveWildPos() const;
    std::vector<MatrixPos> getVecPushSpaceWild() const;
    void clearVecPushSpaceWild();
    std::vector<MatrixPos> getVecCopyMatrixWildPos() const;
    void clearVecCopyMatrixWildPos();

    // What a machine's rules, its screen and the reels tell one another.

    bool getbetBtnStatus() const { return m_betButtonsEnabled; }
    void setbetBtnStatus(bool value) { m_betButtonsEnabled = value; }
    /// The middle reel runs tall, with more pay lines.
    bool isTallReel() const { return m_tallReel; }
    void setTallReel(bool tall) { m_tallReel = tall; }
    bool getIsReSpin() const { return m_reSpin; }
    void setIsReSpin(bool value) { m_reSpin = value; }
    bool getIsSpecialPlay() const { return m_specialPlay; }
    void setIsSpecialPlay(bool value) { m_specialPlay = value; }
    bool getHaveBouns() const { return m_haveBonus; }
    void setHaveBouns(bool value) { m_haveBonus = value; }
    bool getFixBigWildState() const { return m_fixBigWildState; }
    void setFixBigWildState(bool value) { m_fixBigWildState = value; }
    bool getHaveFixBigWild() const { return m_haveFixBigWild; }
    void setHaveFixBigWild(bool value) { m_haveFixBigWild = value; }
    bool getIsFixBigSymbol() const { return m_fixBigSymbol; }
    void setIsFixBigSymbol(bool value) { m_fixBigSymbol = value; }
    bool getFreeSpinDoubleWinCoin() const { return m_freeSpinDoubleWin; }
    void setFreeSpinDoubleWinCoin(bool value) { m_freeSpinDoubleWin = value; }
    int getFixReelNum() const { return m_fixReel; }
    void setFixReelNum(int value) { m_fixReel = value; }
    int getType1WildCol() const { return m_type1WildReel; }
    void setType1WildCol(int value) { m_type1WildReel = value; }
    int getType2WildCol() const { return m_type2WildReel; }
    void setType2WildCol(int value) { m_type2WildReel = value; }
    int getMoveCount() const { return m_moveCount; }
    void setMoveCount(int value) { m_moveCount = value; }
    TAG_SYMBOL_TYPE getNewLevelModeChooseSymbolType() const { return m_newLevelChosenSymbol; }
    void setNewLevelModeChooseSymbolType(TAG_SYMBOL_TYPE value) { m_newLevelChosenSymbol = value; }
    BONUS_CHOICE_TYPE getBonusChoiceType() const { return m_bonusChoice; }
    void setBonusChoiceType(BONUS_CHOICE_TYPE value) { m_bonusChoice = value; }
    SepcialSymbolList getSepcialSymbolInfo() const { return m_rapidSymbols; }
    void setSepcialSymbolInfo(SepcialSymbolList list) { m_rapidSymbols = std::move(list); }
    void clearSepcialSymbolInfo() { m_rapidSymbols.clear(); }
    SepcialSymbolList getSidedRapidSymbolInfo() const { return m_sidedRapidSymbols; }
    void setSidedRapidSymbolInfo(SepcialSymbolList list) { m_sidedRapidSymbols = std::move(list); }
    void clearSidedRapidSymbolInfo() { m_sidedRapidSymbols.clear(); }
    SepcialSymbolList getCountingRapidSymbolInfo() const { return m_countingRapidSymbols; }
    void setCountingRapidSymbolInfo(SepcialSymbolList list) { m_countingRapidSymbols = std::move(list); }
    void clearCountingRapidSymbolInfo() { m_countingRapidSymbols.clear(); }
    SepcialSymbolList getMixedRapidSymbolInfo() const { return m_mixedRapidSymbols; }
    void setMixedRapidSymbolInfo(SepcialSymbolList list) { m_mixedRapidSymbols = std::move(list); }
    void clearMixedRapidSymbolInfo() { m_mixedRapidSymbols.clear(); }

private:
    static ProbabilityCtrl* makeShared();
    void prepareSymbolSet();
    void fillGrid();
    bool drawsBigSymbols() const;
    void carryFeaturesIntoGrid();

    std::unique_ptr<OutcomeFeatures> m_features;

    bool m_tallReel = false;
    bool m_levelBigWin = false;
    bool m_hasForcedLine = false;
    bool m_rewardAutoSpin = false;
    bool m_betButtonsEnabled = true;
    bool m_reSpin = false;
    bool m_specialPlay = false;
    bool m_haveBonus = false;
    bool m_fixBigWildState = false;
    bool m_haveFixBigWild = false;
    bool m_fixBigSymbol = false;
    bool m_freeSpinDoubleWin = false;
    int m_fixReel = 2;
    int m_type1WildReel = 0;
    int m_type2WildReel = 0;
    int m_moveCount = 0;
    TAG_SYMBOL_TYPE m_newLevelChosenSymbol = SYMBOL_WILD;
    BONUS_CHOICE_TYPE m_bonusChoice = 0;
    // The special symbols that a rapid machine's rules placed for the spin, which its reels dress: the plain
    // ones, those that the reels register at their rows, and those that carry an icon (counting and mixed).
    SepcialSymbolList m_rapidSymbols;
    SepcialSymbolList m_sidedRapidSymbols;
    SepcialSymbolList m_countingRapidSymbols;
    SepcialSymbolList m_mixedRapidSymbols;
};
