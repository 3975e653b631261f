#pragma once

#include "themes/dudorederav/DudorEderavPlanRules.h"
#include "themes/link/LinkRules.h"

#include <vector>

/// DudorEderav's numbers on the link round: three coins start it, and only a coin that lands lit (joined to
/// the lit group) sets the counter back; jackpot coins stand in the grid as their own symbols, one Major at
/// most a round; free spins land no coins and keep their scatters, which add free spins of their own.
inline constexpr LinkRow kDudorEderavLink{
    .counter = LinkRow::Counter::ResetWhenLit,
    .specialsToStart = 3,
    .grandAbove = 14,
    .freeSpinMiddleReel = false,
    .freeSpinConsolation = false,
    .forcedBigWin = LinkRow::ForcedBigWin::OwnRules,
    .freeSpinCountRows = false,
    .freeSpinValueRow = false,
    .oneMajor = true,
    .jackpotSymbols = true,
    .scatterBar = false,
    .scatterShow = false,
    .freeSpinScatterAdds = true,
    .specialsInFreeSpins = false,
    .fewSpecialsWithFreeSpins = false,
    .scatterCopies = false,
};

/// One moving wild of a free spin: a wild three cells tall that enters a reel at its start row and slides
/// down until it covers the reel.
struct DudorEderavChangeInfo {
    /// The cells it covers as it enters (row 3 and up lie above the window).
    std::vector<MatrixPos> cells;
    int height = 0;
    MatrixPos start;
};

/// DudorEderav's rules: the link round grown from the cells of its start. The coins of the start land as one
/// cluster; at the round's first respin its total is drawn and the coins still to come are planned cell by
/// cell outward from the locked ones (with now and then a surprise coin apart), and every reset of the
/// counter plans which of them land at which respin, those next to the lit group first. Only the lit group
/// pays: the coins of the start and every coin joined to them by a chain of edges; each stop on which the
/// group grows raises the coins lit before it by one multiple. Free spins turn one or more reels without
/// scatters into moving wilds; three to five scatters outside free spins offer the choice of five free spins
/// or a round.
///
/// Where the link core names a step of these rules: the stored new specials and their values are
/// `stopSpecials` (each record carries its value), the respins left `respinsLeft` (`getRewardAutoSpinNum`),
/// the grand `grandMarked` and `clearGrand` (`getIsGrandJackpot`, `setGrandJackpot`), a pool read and won
/// `LinkGame::pool` (`getJackpotWinMoney`), a value's jackpot tier `linkvalue::special`
/// (`setJackpotSymbolInfo`); the edge neighbours are `dudorederav::neighbours` (`getAdjacentPosInfo`) and the
/// window's test `dudorederav::Window::holds` (`adjustPosBeUp`); a cell taken at random from a list is
/// `Draw::take`
/// (`getFinalPushPos`), and a value at the bet is the value itself (`getCurrBetReturnRase`).
class DudorEderavRules : public LinkRules {
public:
    /// The lit group grew: the coins show their raised values (queued by the screen).
    static constexpr auto kLitGroupGrew = EFFECT_THEME_65;
    /// Wilds move onto their reels in free spins.
    static constexpr auto kMovingWilds = EFFECT_THEME_75;
    /// Three to five scatters outside free spins: the choice between free spins and a round.
    static constexpr auto kChoice = EFFECT_THEME_88;
    static constexpr int kOfferedFreeSpins = 5;
    /// A round of this many specials or more ends in the Grand.
    static constexpr int kGrandFrom = 15;

    /// How the next spin's reels run.
    enum class ReelRun {
        Normal,
        /// Long (30 and 40 blocks): the first spin after the choice, or a bought repeat of free spins.
        Long,
        /// Back to normal (2 and 12) after a long run.
        Back,
    };

    explicit DudorEderavRules(LinkGame& game) : LinkRules(kDudorEderavLink, game) {}

    void stopped(Spin& spin) override;
    std::vector<specialSymbolRaseInfo> paidSpecials() const override;

    /// The player chose in the popup (`resetNextData(true)`): outside free spins the next spin lands three
    /// lit coins on the top row of reels 1 to 3 and starts a round; in free spins it only runs long.
    void resetNextData(bool chosen) { m_choiceMade = chosen; }
    /// A bought repeat of free spins begins: its first spin runs long.
    void requestLongRun() { m_restartRequested = true; }
    ReelRun reelRun() const { return m_reelRun; }

    /// Whether a locked coin of the round is lit (it pays).
    bool isLit(const MatrixPos& cell) const;
    /// The cells on which a special of the spin in hand landed lit (next to the lit group, or in a round's
    /// start); only these set the counter back.
    const std::vector<MatrixPos>& landedLit() const { return m_landedLit; }
    /// The cells that turned lit on the stop presented (the coins of a round's start are all lit).
    const std::vector<MatrixPos>& turnedLit() const { return m_turnedLit; }
    /// The lit group grew on the stop presented, and the coins lit before it were raised.
    bool litGroupGrew() const { return m_grew; }
    /// Every lit cell of the round, in locking order.
    std::vector<MatrixPos> litCells() const;
    /// The moving wilds of the stop presented, and the reels whose wild lies on a winning line.
    const std::vector<DudorEderavChangeInfo>& getChangeBigSymbolInfo() const { return m_shownWilds; }
    const std::vector<int>& getInLineWildCol() const { return m_shownInLine; }
    /// The free spins the choice offers on the stop presented; 0 when it offers none.
    int offeredFreeSpins() const { return m_offer; }

    // The round's plan, as it stands.
    int stillToCome() const { return m_stillToCome; }
    int triggerCount() const { return m_triggerCount; }
    bool controlled() const { return m_controlled; }
    const std::vector<MatrixPos>& plannedCells() const { return m_planned; }
    const std::vector<MatrixPos>& extraCells() const { return m_extra; }
    const dudorederav::LandingPlan& landing() const { return m_landing; }
    /// A forced big win runs the round: its total of specials.
    bool bigWinControl() const { return m_bigWinControl; }

    /// True when a moving wild of the spin being drawn has a cell on that reel.
    bool isAreadySetChangeInfoInCol(int reel) const;
    /// The value a developer's test would have set; nothing sets it.
    int getTestRewardOnce() const { return m_testRewardOnce; }
    /// Forgets the round and its plan, the choice and the moving wilds (nothing calls it).
    void resetNextProData(Spin& spin);

protected:
    int drawSpecials(Spin& spin, int counter) override;
    bool lit(const specialSymbolRaseInfo& special) const override;
    void afterSpecials(Spin& spin, int specials) override;
    void afterPricing(Spin& spin) override;
    void stopping(Spin& spin) override;
    void queueScatterShow(Spin& spin) override;
    void afterLocking(Spin& spin) override;
    void present() override;

private:
    void getIsInBigWin(const Spin& spin);
    void clearFeature();
    void clearPlan();
    /// Places `count` coins, the `forced` cells first and then cells taken from `candidates`; both lists are
    /// used up as they go.
    int place(Spin& spin, std::vector<MatrixPos>& candidates, int count, std::vector<MatrixPos>& forced,
              bool roundOn);
    /// The moving wilds' candidates and their placing (`getAllowSetChangeInfo`, `randomChangeType`).
    void gameModeOneChangBigWild(Spin& spin);

    dudorederav::Window m_window;
    // The round's plan.
    bool m_bigWinControl = false;
    int m_bigWinTotal = 0;
    int m_triggerCount = 0;
    int m_stillToCome = 0;
    bool m_controlled = false;
    bool m_planMade = false;
    bool m_majorGiven = false;
    int m_extraStep = 0;
    std::vector<MatrixPos> m_planned;
    std::vector<MatrixPos> m_extra;
    dudorederav::Lighting m_lighting;
    dudorederav::LandingPlan m_landing;
    // The choice and the reels' run.
    bool m_choiceMade = false;
    bool m_restartRequested = false;
    bool m_longRun = false;
    ReelRun m_reelRun = ReelRun::Normal;
    int m_testRewardOnce = 0;
    // The spin in play.
    bool m_triggerSpin = false;
    std::vector<MatrixPos> m_landedLit;
    /// The cells that may take a coin in the draw in hand, kept with their memory from spin to spin.
    std::vector<MatrixPos> m_candidates;
    std::vector<DudorEderavChangeInfo> m_wilds;
    std::vector<int> m_inLine;
    // The round's coins as the lit group sees them, in locking order.
    std::vector<dudorederav::LockedCoin> m_coins;
    // The stop presented.
    std::vector<MatrixPos> m_turnedLit;
    bool m_grew = false;
    std::vector<DudorEderavChangeInfo> m_shownWilds;
    std::vector<int> m_shownInLine;
    int m_offer = 0;
};
