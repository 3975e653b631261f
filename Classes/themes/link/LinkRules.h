#pragma once

#include "outcome/SpinRules.h"
#include "state/SpecialSymbolRaseInfo.h"
#include "tables/SymbolType.h"

#include <cstdint>
#include <optional>
#include <vector>

/// The link-respin round that every link machine plays, as plain rules over the spin: special coins land on
/// the grid, each worth a multiple of the total bet or a jackpot tier; enough of them outside a round start a
/// round of respins in which every special stays locked and a new one sets the counter back; the round ends
/// when the counter runs out or the window is full, and then every locked special pays. A machine is this
/// core with its own numbers (a `LinkRow`) and, where it really differs, its own steps (the hooks below).
///
/// The round's phases are the rules' own, so that the stop that fills the window pays the round there and
/// then, whether or not the screen has entered it yet.

/// The numbers in which link machines differ.
struct LinkRow {
    /// What a stop inside a round does to the respin counter.
    enum class Counter {
        ResetOnNewSpecial, ///< Any new special sets it back to `respins`.
        ResetWhenLit,      ///< Only a special that lands lit does (`LinkRules::lit`).
        AddOne,            ///< Each stop with new specials adds one instead.
    };

    /// Respins a round starts with, and what a reset sets the counter back to.
    int respins = 3;
    Counter counter = Counter::ResetOnNewSpecial;
    /// Specials outside a round that start one.
    int specialsToStart = 6;
    /// A planned round whose total is above this ends in the Grand.
    int grandAbove = 14;
    /// Specials that a round started by a forced big win adds.
    int forcedBigWinAdds = 7;
    /// During free spins the middle reel (the column count minus 3) holds specials of its own and counts as
    /// wild for the lines.
    bool freeSpinMiddleReel = true;
    /// The last free spin may start a round; the end of free spins then waits for the round's end.
    bool lastFreeSpinStartsRound = false;
    /// A losing last free spin with nothing won in the round is given a small line.
    bool freeSpinConsolation = true;

    /// How a big win that the outcome control owes is given.
    enum class ForcedBigWin {
        /// A free spin two to four from the end starts a round of `specialsToStart` that adds
        /// `forcedBigWinAdds`.
        OnLateFreeSpin,
        /// The next spin outside a round starts one of 11 to 13 specials whose values are set in advance:
        /// two to four times the bet, and one Mini. The owed big win is taken when the round ends.
        ScriptedRound,
        /// The machine's own rules give it; the round takes it when it ends, if it is still owed.
        OwnRules,
        /// The outcome control builds it on the grid as for any machine; no round takes it.
        OnTheGrid,
        /// Two free spins two to four from the end show a big scatter and then a big coin on the middle reels
        /// (`freeSpinBigSymbol`), unless these came by themselves.
        ThroughBigSymbol,
    };
    ForcedBigWin forcedBigWin = ForcedBigWin::OnLateFreeSpin;
    /// In free spins the counts of specials are drawn from the free spins' own rows.
    bool freeSpinCountRows = true;
    /// In free spins the values of specials are drawn from the free spins' own row. Where it is not, that row
    /// gives the multipliers of `freeSpinMultiplierWilds`.
    bool freeSpinValueRow = true;
    /// Once a Major has landed in a round (or on a spin outside one), every later jackpot special of it lands
    /// as a Minor.
    bool oneMajor = false;
    /// Jackpot specials stand in the grid as their own symbols (1000 to 1003); coins as 20.
    bool jackpotSymbols = false;
    /// No scatter stays on the grid in free spins either.
    bool freeSpinsClearScatters = false;
    /// In free spins no wild of the draw stays, and outside a round a drawn number of wilds lands on free
    /// cells, each multiplying the lines through it; no winning line keeps three of them.
    bool freeSpinMultiplierWilds = false;
    /// Three to five scatters queue the free-spin bar with their show.
    bool scatterBar = true;
    /// Three to five scatters queue their show (88); without, the bar alone.
    bool scatterShow = true;
    /// During free spins the middle reels (1 to the column count minus 2) show one big symbol that the
    /// outcome control draws (`LinkGame::bigSymbol`): they are held for it, so that specials land only on the
    /// first and the last reel, and a big coin there starts a round of its own.
    bool freeSpinBigSymbol = false;
    /// A big coin whose spin draws no small coin still lands one beside it; without, the round starts with
    /// the big coin alone.
    bool bigCoinLandsOne = true;
    /// With a big coin, a planned round above this ends in the Grand too.
    int grandAboveWithBigCoin = kNoGrand;

    static constexpr int kNoGrand = 1 << 20;
    /// In free spins three to five scatters add free spins of their own (effect 89) in place of the show, and
    /// the award's own effect is dropped.
    bool freeSpinScatterAdds = false;
    /// Specials land in free spins; without, free spins play the machine's own feature alone.
    bool specialsInFreeSpins = true;
    /// Outside a round, a spin whose scatters award more than four free spins lands at most two specials.
    bool fewSpecialsWithFreeSpins = true;
    /// That cap holds on the spin that a forced big win would start its round on too: the scatters' free
    /// spins come first, and a big win that its round takes at its end waits for a later spin. Without, the
    /// forced big win's round starts whatever the scatters award.
    bool freeSpinsHoldOffForcedRound = false;
    /// Outside free spins, a spin that draws enough specials to start a round while three to five scatters
    /// lie on the window lands none: the scatters' feature comes first.
    bool scattersHoldOffRound = false;
    /// A planned round whose total is not above the specials that started it lands no more special;
    /// otherwise its first respin lands the drawn count (and, when the total was below, every later one).
    bool spentPlanLandsNone = false;
    /// Each stop queues the scatter copies (effect 2).
    bool scatterCopies = true;
    /// In free spins at least this many specials land on a spin outside a round, the last free spin too.
    int freeSpinLeastSpecials = 0;
    /// The draw at a round's first respin gives its total less this many.
    int roundTotalLess = 0;
    /// Specials that land while respins are left are worth one multiple, whatever the value row says.
    bool roundSpecialsWorthOne = false;
    /// Each special draws its value from the value row; without, every special is worth one multiple and
    /// draws nothing, where what it pays is drawn otherwise (the vault's blocks).
    bool specialValuesDrawn = true;
    /// Whenever a respin locks new specials, every special already locked in the round gains one multiple.
    bool specialsGrow = false;
    /// A round that a forced big win sets in advance holds one Mini among its values; without, its values
    /// are drawn as any other round's.
    bool scriptedMini = true;
    /// Such a round takes the owed big win on the first spin outside a round, whatever that spin lands, and
    /// plays on as any other: its respins land what the rows draw. Its start is drawn after the spin's own
    /// count. Without, the big win is taken when the round ends, and its total is set.
    bool scriptedRoundTakenAtStart = false;
    /// Specials land only on cells that hold no scatter; without, a special may take a scatter's cell.
    bool specialsSkipScatters = true;
    /// Such a round starts with `specialsToStart` specials and up to this many less one more, and totals
    /// `scriptedTotalFrom` to two more.
    int scriptedStartSpread = 1;
    int scriptedTotalFrom = 11;
    /// In free spins at least as many specials as the window has rows are drawn, on a respin too, before the
    /// round's plan cuts them.
    bool freeSpinsLandRows = false;
    /// In free spins the scatters of the next draws land on the reels of the table's own row for them
    /// ("scatter_show_col_fs"), and outside them on the base game's again: the rules hand the outcome control
    /// the row in play as each spin is drawn. Without, it keeps the base game's throughout.
    bool freeSpinScatterReels = false;

    /// When the scatters of the draw turn into pay symbols ahead of the specials, so that a special may land
    /// on a scatter's cell. Otherwise they go after the specials, which never take a scatter's cell.
    enum class ScattersGiveWay {
        Never,
        OnRespins,    ///< On a respin.
        OnRoundSpins, ///< On a respin, and on the spin that starts a round.
    };
    ScattersGiveWay scattersGiveWay = ScattersGiveWay::Never;
    /// Scatters stay on the grid while respins are left, on the spin that starts a round too: three to five
    /// there still win free spins, whose first spin waits for the round's end, though no line pays while it
    /// runs. Without, each becomes one of the nine pay symbols.
    bool respinsKeepScatters = false;
    /// How the reels wait, once the draw has placed its specials: for the scatters still on the rewritten
    /// grid (a respin turns them into pay symbols), or as the drawn grid had them (`ReelRuns::Kept`), where
    /// the rules price the grid again and leave the reels alone.
    ReelRuns reelRunsAfterDraw = ReelRuns::FromScatters;
};

/// The plain link machines whose free spins land wilds that multiply their lines: their counts and values
/// come from the base game's rows, free spins keep no scatter or wild of the draw, a round may start on the
/// last free spin, one Major at most lands in a round, jackpot specials stand in the grid as their own
/// symbols, and a forced big win is a round of 11 to 13 specials set in advance.
inline constexpr LinkRow kMultiplierWildLink{
    .freeSpinMiddleReel = false,
    .lastFreeSpinStartsRound = true,
    .freeSpinConsolation = false,
    .forcedBigWin = LinkRow::ForcedBigWin::ScriptedRound,
    .freeSpinCountRows = false,
    .freeSpinValueRow = false,
    .oneMajor = true,
    .jackpotSymbols = true,
    .freeSpinsClearScatters = true,
    .freeSpinMultiplierWilds = true,
    .scatterBar = false,
};

/// What a special's value code means: 1 to 6 a multiple of the total bet, 7 to 10 the Mini to the Grand.
namespace linkvalue {

inline constexpr int kTopMultiple = 6;

constexpr bool isJackpot(int value) {
    return value > kTopMultiple;
}

/// The tier of a jackpot code; the Mini for any other value.
constexpr JACKPOT_TYPE tierOf(int value) {
    return value >= 7 && value <= 10 ? static_cast<JACKPOT_TYPE>(value - 7) : JACKPOT_MINI;
}

/// The special record of a cell and a value code.
specialSymbolRaseInfo special(const MatrixPos& cell, int value);

} // namespace linkvalue

/// What the rules ask of the game around the spin: the stake, the round's win, the pay lines and the pools.
/// The game's is over the saved state and the jackpot centre; a test writes its own.
class LinkGame {
public:
    virtual ~LinkGame() = default;
    /// The spin's total bet in coins.
    virtual std::int64_t totalBet() const = 0;
    /// The win of the running free-spin round so far (the last win).
    virtual std::int64_t lastWin() const = 0;
    /// Every pay line of the machine.
    virtual std::vector<LineTypeTag> payLines() const = 0;
    /// A tier's pool at the bet in play; `reset` starts the tier again from its minimum once read. Only the
    /// tiers Mini to Grand have pools: any other pays 0 and resets nothing.
    virtual std::int64_t pool(JACKPOT_TYPE tier, bool reset) = 0;

    // The free-spin big symbol, on the machines that show one (`LinkRow::freeSpinBigSymbol`).

    /// The type that the outcome control drew for the spin in hand: a coin (`SYMBOL_SPECIAL_1`), a scatter,
    /// a pay symbol, or `SYMBOL_NONE`.
    virtual TAG_SYMBOL_TYPE bigSymbol() const { return SYMBOL_NONE; }
    /// A big coin's multiple of the total bet.
    virtual int bigCoinMultiple() const { return 0; }
    /// Makes the spin's big symbol a scatter, or a coin (asked for as `SYMBOL_BONUS`, which draws its
    /// multiple).
    virtual void forceBigSymbol(TAG_SYMBOL_TYPE /*type*/) {}
    /// The rules added free spins to the round: the screen counts them again.
    virtual void freeSpinsAdded() {}

protected:
    LinkGame() = default;
    LinkGame(const LinkGame&) = default;
    LinkGame& operator=(const LinkGame&) = default;
};

/// What one special pays: its multiple of the total bet, or its tier's pool (reset as asked).
std::int64_t linkPays(const specialSymbolRaseInfo& special, LinkGame& game, bool reset);

/// Whether a scatter landing on `reel` (of `reels`) flashes, given the reels of every scatter of the grid:
/// always with three or more; with fewer, never on the last reel, and on reel 3 only after one on reels 0-2.
bool linkScatterFlashes(const std::vector<int>& scatterReels, int reel, int reels);

/// Something an ended round pays besides its coins, once, with them: a multiple of the total bet (a free-spin
/// big coin) or a tier's pool (a jackpot won by the coins' shape).
struct LinkExtra {
    int multiple = 0;
    /// Set for a pool; the pool starts again once paid.
    std::optional<JACKPOT_TYPE> tier;
};

/// The plan of a round whose total was fixed at its first respin: how many specials are still to come, and
/// at which count of the counter the next ones land.
struct LinkPlan {
    /// Specials of the spin that started the round, until its first respin.
    int triggerCount = 0;
    /// Specials still to add; kept apart from 0 while `planned`.
    int remainingAdds = 0;
    /// 0, or the counter (1 to `respins`) at which the next specials land.
    int addStep = 0;
    /// The round's total was fixed at its first respin.
    bool planned = false;
    /// The round was started by a forced big win, which fixes the specials it adds.
    bool forced = false;

    /// Forgets the round. Every round ends so, so that a leftover neither stops the specials of later spins
    /// nor leaves later rounds unplanned.
    void clear() { *this = {}; }
};

class LinkRules : public SpinRules {
public:
    // The effects of the round, in the order they play.
    static constexpr auto kScatterCopies = EFFECT_THEME_2;
    static constexpr auto kRoundStarts = EFFECT_THEME_66;
    static constexpr auto kLockNew = EFFECT_THEME_67;
    static constexpr auto kRoundEnds = EFFECT_THEME_68;
    static constexpr auto kScatterShow = EFFECT_THEME_88;
    /// Three to five scatters in free spins, on a machine where they add free spins of their own.
    static constexpr auto kFreeSpinsAdded = EFFECT_THEME_89;
    static constexpr auto kBigWild = EFFECT_THEME_103;
    static constexpr auto kFreeSpinBar = EFFECT_THEME_112;
    /// The screen has shown the round's result; the queue goes on.
    static constexpr auto kRoundShown = EFFECT_THEME_132;

    enum class Phase {
        Base,       ///< No round.
        Triggered,  ///< The stop that starts a round; its respins have not begun.
        Respinning, ///< Respins are running.
        Collecting, ///< The round has ended and is paid on this stop; the next spin is a normal one.
    };

    LinkRules(const LinkRow& row, LinkGame& game) : m_row(row), m_game(game) {}

    /// Places the spin's specials (and whatever the machine adds) on the drawn grid.
    void drawn(Spin& spin) override;
    /// Locks the specials, counts the respins and queues the stop's effects.
    void stopped(Spin& spin) override;

    /// Forgets any round, for a fresh one (a bought repeat of free spins starts so).
    void resetRound(Spin& spin);
    /// The next spin outside free spins lands exactly the specials that start a round, whatever its
    /// scatters: the player chose a round over free spins, and that spin costs nothing.
    void forceRound() { m_roundForced = true; }
    bool roundForced() const { return m_roundForced; }

    const LinkRow& row() const { return m_row; }
    Phase phase() const { return m_phase; }
    /// A round has started and not yet ended.
    bool roundRunning() const { return m_phase == Phase::Triggered || m_phase == Phase::Respinning; }
    const LinkPlan& plan() const { return m_plan; }
    /// The next round started is to end in the Grand; the screen clears it as it shows the Grand.
    bool grandMarked() const { return m_grand; }
    void clearGrand() { m_grand = false; }

    // The stop that was last presented (see `present`), for the screen; good until the next stop.

    /// The specials placed on that spin, in placement order.
    const std::vector<specialSymbolRaseInfo>& stopSpecials() const { return m_stopSpecials; }
    /// Whether that stop starts a round (enough specials, no round running).
    bool startsRound() const { return m_startsRound; }
    /// The respins left after it.
    int respinsLeft() const { return m_respinsLeft; }
    /// The counter changed on it: the screen shows the new count.
    bool counterChanged() const { return m_counterChanged; }
    /// Every cell locked in the running round; in free spins the middle reel too.
    const std::vector<MatrixPos>& lockedCells() const { return m_locked; }
    /// Every special of the running round, the starting spin's included, in landing order.
    const std::vector<specialSymbolRaseInfo>& roundSpecials() const { return m_roundSpecials; }
    /// The specials that the round pays, in landing order: by default every one of them; a machine on which
    /// only some pay (a lit group) gives those.
    virtual std::vector<specialSymbolRaseInfo> paidSpecials() const { return m_roundSpecials; }
    /// What the ended round pays: bet times its multiples plus its pools read without a reset. Set on the
    /// stop that ends it and kept until the next round starts.
    std::int64_t roundTotal() const { return m_roundTotal; }
    /// What the developer hook counts when it plays a round's effect without its pictures: cleared on every
    /// stop, and set by nothing, since the round's pay is counted where it is credited.
    std::int64_t testRewardOnce() const { return m_testRewardOnce; }
    /// The ended round took over the big win that the outcome control owed: it is owed `roundTotal`.
    bool tookBigWin() const { return m_tookBigWin; }
    /// The scatter cells of the stopped grid.
    const std::vector<MatrixPos>& scatterCells() const { return m_scatters; }
    /// The spin last drawn is a free spin whose big symbol is a scatter: no reel of it waits for scatters.
    /// None but the machines of big symbols draw one.
    virtual bool bigScatterDrawn() const { return false; }
    /// What the ended round pays besides its coins, in the order it is shown; none unless a machine adds.
    virtual std::vector<LinkExtra> roundExtras() const { return {}; }
    /// The multiplier wilds of the spin in play (`LinkRow::freeSpinMultiplierWilds`).
    const std::vector<structChangeMultiWild>& multiplierWilds() const { return m_multiplierWilds; }
    /// The round that a forced big win started, with its total and the values still to place.
    struct Script {
        bool on = false;
        /// The specials that start it, and its total.
        int start = 0;
        int total = 0;
        std::vector<int> values;
    };
    const Script& script() const { return m_script; }

    /// The spin in hand is a free spin whose big symbol is a coin: it starts a round on its own, and pays
    /// its multiple at the round's end.
    bool bigCoin(const Spin& spin) const {
        return m_row.freeSpinBigSymbol && inFreeSpins(spin) && m_game.bigSymbol() == SYMBOL_SPECIAL_1;
    }

protected:
    /// A jackpot special's value at the spin's bet: a machine that locks top tiers below a bet lowers them.
    virtual int valueAtBet(int value, const Spin& /*spin*/) const { return value; }
    /// The grid has been priced for the last time before the reels run: a machine's last word on the award.
    virtual void afterPricing(Spin& /*spin*/) {}
    /// Whether a landed special sets the counter back under `Counter::ResetWhenLit`.
    virtual bool lit(const specialSymbolRaseInfo& /*special*/) const { return true; }
    /// The grid is drawn and its specials placed: a machine's own changes (big wilds, wild columns,
    /// multiplier wilds). `specials` is the number placed on this spin.
    virtual void afterSpecials(Spin& /*spin*/, int /*specials*/) {}
    /// The reels have stopped, before the round's steps: a machine queues its own effects here.
    virtual void stopping(Spin& /*spin*/) {}
    /// The stop's specials are locked: a machine that merges them into blocks does so here.
    virtual void afterLocking(Spin& /*spin*/) {}
    /// Keeps the stop's own results for the screen; a machine that adds some extends it.
    virtual void present();
    /// The scatters of the stopped grid are known (`scatterCells`): three to five queue their show (and the
    /// free-spin bar), or in free spins the free spins they add, as the row says. A machine whose scatters
    /// open something else queues that.
    virtual void queueScatterShow(Spin& spin);
    /// What the round that has just ended is worth, its pools read without a reset: by default its
    /// specials' values and its extras; a machine that pays something else (blocks) says so.
    virtual std::int64_t roundWorth();
    /// Whether a spin outside a round with this many specials starts one.
    virtual bool starts(int specials) const { return specials >= m_row.specialsToStart; }
    /// Whether a round planned to this total ends in the Grand.
    virtual bool endsInGrand(int total) const { return total > m_row.grandAbove; }
    /// The cells that a round in this spin holds from its start, which no special takes: in free spins the
    /// middle reel, on a machine whose row says so.
    virtual std::vector<MatrixPos> heldCells(const Spin& spin) const;

    /// Places the spin's specials on the drawn grid and gives the number placed: by default a count drawn
    /// from the row's weights, cut to the round's plan, on cells drawn at random. A machine that plans where
    /// its specials land as well as how many places them itself, through `placeSpecial`, after
    /// `forgetRound` on a spin outside a round, and sets `roundPlan().triggerCount` on a spin that starts
    /// one.
    virtual int drawSpecials(Spin& spin, int counter);
    /// How many specials the default draw places on this spin, once the row's weights, cut to the round's
    /// plan, gave `drawn` and kept the plan: that count, unless a machine's own rules stand for it at times
    /// (an owed big win's round). Either is then placed as any.
    virtual int ownCount(Spin& /*spin*/, int /*counter*/, int drawn) { return drawn; }

    /// A spin outside a round: the cells and specials of the last round are forgotten, and the cells held
    /// from a round's start (`heldCells`) are locked.
    void forgetRound(const Spin& spin);
    /// Places one special of a value code on a cell, locks the cell and writes the special's symbol.
    void placeSpecial(Spin& spin, const MatrixPos& cell, int value);
    LinkPlan& roundPlan() { return m_plan; }
    /// The running round ends in the Grand.
    void markGrand() { m_grand = true; }
    /// The specials of the running round, for a machine whose specials change their value as it runs.
    std::vector<specialSymbolRaseInfo>& roundSpecialsInPlay() { return m_roundSpecials; }

    LinkGame& game() { return m_game; }
    const LinkGame& game() const { return m_game; }

private:
    // The draw's steps.
    void armForcedBigWin(Spin& spin);
    int countToPlace(Spin& spin, int counter);
    int followPlan(Spin& spin, int counter, int count);
    /// Gives the number placed.
    int placeSpecials(Spin& spin, int counter, int count);
    void startRound(Spin& spin, int count);
    void consolation(Spin& spin, int counter);
    void scriptForcedBigWin(Spin& spin);
    void forceThroughBigSymbol(Spin& spin);
    int valueOf(Spin& spin, bool free);
    TAG_SYMBOL_TYPE symbolOf(const specialSymbolRaseInfo& special, bool onMiddle) const;
    void placeMultiplierWilds(Spin& spin);

    // The stop's steps.
    void breakTripleWildLines(Spin& spin);
    void lockSpecials(Spin& spin);
    void countRespins(Spin& spin);
    void endRound(Spin& spin);
    void holdFreeSpinsEnd(Spin& spin);
    int resetCounter(int counter) const;

    bool inFreeSpins(const Spin& spin) const { return spin.mode.inFreeSpins; }
    int middleReel(const Spin& spin) const { return spin.grid.reels() - 3; }

    const LinkRow& m_row;
    LinkGame& m_game;
    Phase m_phase = Phase::Base;
    LinkPlan m_plan;
    bool m_grand = false;
    /// The spin realises the forced big win that the outcome control owed.
    bool m_bigWinSpin = false;
    /// The free-spin count at which a forced big win is realised, when one is armed.
    std::vector<int> m_bigWinAt;
    /// A forced big win through the big symbol has shown its big scatter, and its big coin, this round of
    /// free spins.
    bool m_bigScatterShown = false;
    bool m_bigCoinShown = false;
    Script m_script;
    /// A Major has landed in the round (`LinkRow::oneMajor`).
    bool m_majorDrawn = false;
    /// The end of free spins, held back until the round that the last free spin started has ended.
    bool m_freeSpinsEndHeld = false;
    /// The next spin outside free spins starts a round (`forceRound`).
    bool m_roundForced = false;

    // The spin in play.
    std::vector<specialSymbolRaseInfo> m_newSpecials;
    std::vector<MatrixPos> m_locked;
    std::vector<specialSymbolRaseInfo> m_roundSpecials;
    std::vector<MatrixPos> m_scatters;
    /// The cells that neither a special nor a scatter took in the draw.
    std::vector<MatrixPos> m_freeCells;
    std::vector<structChangeMultiWild> m_multiplierWilds;

    // The stop presented.
    std::vector<specialSymbolRaseInfo> m_stopSpecials;
    bool m_startsRound = false;
    int m_respinsLeft = 0;
    bool m_counterChanged = false;
    std::int64_t m_roundTotal = 0;
    std::int64_t m_testRewardOnce = 0;
    bool m_tookBigWin = false;
};
