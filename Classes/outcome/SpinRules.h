#pragma once

#include "engine/io/Json.h"
#include "lines/LineEvaluation.h"
#include "lines/SymbolGrid.h"
#include "outcome/OutcomeRecords.h"
#include "state/SlotMode.h"
#include "state/SpecialSymbolRaseInfo.h"
#include "tables/CsvLevelsInfo.h"

#include <cstdint>
#include <vector>

namespace engine {
class Random;
}

/// A machine's rules written as plain functions of the spin: they read and rewrite its grid, queue its
/// effects and keep their own state from spin to spin, without a profile, a scene or a saved game. The game
/// hands them each spin through `RulesAdapter` (outcome/RulesAdapter.h); a test builds the `Spin` itself.

/// How the spin in hand is played.
enum class SpinKind {
    Paid,   ///< The player's own spin, by hand or automatic.
    Free,   ///< One of a round of free spins.
    Reward, ///< A spin that a feature gives, outside free spins.
    Respin, ///< One of a link round's respins.
};

struct SpinMode {
    SpinKind kind = SpinKind::Paid;
    TYPE_SLOT_GAME_MODE slotMode = MODE_COMMON_SLOT_GAME_NORMAL;
    /// From the stop that awards free spins to the stop that ends them; the spin that awards them is paid.
    bool inFreeSpins = false;

    bool isFree() const { return kind == SpinKind::Free; }
};

/// The effects that the coming presentation plays, each once. They play in the order of their values.
class EffectQueue {
public:
    EffectQueue() = default;
    explicit EffectQueue(std::vector<SymbolLinkTypeTag> effects);

    void add(SymbolLinkTypeTag effect);
    void remove(SymbolLinkTypeTag effect);
    bool contains(SymbolLinkTypeTag effect) const;
    bool empty() const { return m_effects.empty(); }
    void clear() { m_effects.clear(); }
    /// In the order they were queued.
    const std::vector<SymbolLinkTypeTag>& list() const { return m_effects; }

private:
    std::vector<SymbolLinkTypeTag> m_effects;
};

/// What the spin is played for.
struct SpinBet {
    /// The step of the bet ladder; features locked below a step (the rapid machines' ladder) read it.
    int index = 0;
    /// What the spin costs, in coins: the unit of the specials' values.
    std::int64_t total = 0;
};

/// The free-spin counters that rules may read and move.
struct FreeSpinCounts {
    /// Still to play. A free spin is drawn before it is counted off, so the last one is drawn at 1.
    int left = 0;
    /// Awarded by the spin in hand: its scatters' award, which the rules may raise.
    int awarded = 0;
};

/// A round of respins (the link machines') or reward spins, which rules may start, count and end.
struct RespinRound {
    /// The respins or reward spins still to play. A round's trigger sets it; each is drawn before it is
    /// counted off.
    int left = 0;
    /// The specials stay locked on the reels; the reels and the lines read it.
    bool specialsLocked = false;
    /// The spin's specials with their values, for the screen to lock, light and pay.
    std::vector<specialSymbolRaseInfo> specials;
};

struct Spin;

/// How the reels' anticipation (their long runs before a scatter or bonus) follows a grid that the rules
/// rewrote before the reels run.
enum class ReelRuns {
    Kept,                 ///< As the drawn grid set them.
    FromScatters,         ///< From the scatters on the pay lines of the rewritten grid.
    FromScattersAndBonus, ///< From the scatters and bonus symbols on them, counted together.
};

/// Prices the lines of the spin's grid again, after the rules have rewritten it.
class LineEvaluator {
public:
    virtual ~LineEvaluator() = default;
    /// Replaces the spin's wins and free-spin award, and the effects that lines queue. Everything else
    /// queued before is dropped, but for a level-up and the end of free spins (unless the spin had already
    /// awarded more).
    virtual void evaluate(Spin& spin) const = 0;
    /// The machine's pay lines, in the order of its table.
    virtual const std::vector<LineTypeTag>& payLines() const = 0;

protected:
    LineEvaluator() = default;
    LineEvaluator(const LineEvaluator&) = default;
    LineEvaluator& operator=(const LineEvaluator&) = default;
};

/// The game's pricing of pay lines as a plain function, for rules run outside the game: a win multiplies
/// by the first of the spin's `multipliedWilds` on each wild of its line.
class PayLineEvaluator final : public LineEvaluator {
public:
    PayLineEvaluator(std::vector<LineTypeTag> lines, LineRules rules = {})
        : m_lines(std::move(lines)), m_rules(rules) {}

    void evaluate(Spin& spin) const override;
    const std::vector<LineTypeTag>& payLines() const override { return m_lines; }

private:
    std::vector<LineTypeTag> m_lines;
    LineRules m_rules;
};

/// One spin, as the rules see it. What they may change is a value; what they only read is a reference.
struct Spin {
    /// The result grid being drawn; the reels stop on it.
    SymbolGrid grid;
    /// The effects queued for the coming presentation.
    EffectQueue effects;
    /// The machine's level table in the payout tier in play, and its "_leveldata.plist".
    const CsvLevelsInfo& level;
    const engine::Json& levelData;
    /// The source to draw from (`Draw`'s forms that take one).
    engine::Random& random;
    /// Prices the lines of `grid` again.
    const LineEvaluator& lines;
    SpinMode mode;
    SpinBet bet;
    FreeSpinCounts freeSpins;
    RespinRound respins;
    /// The line wins of the grid, as last priced.
    std::vector<LineInfoTag> wins;
    /// Wilds that multiply the lines through them, the first listed for a cell counting.
    std::vector<structChangeMultiWild> multipliedWilds;
    /// The outcome control owes the player a big win. Rules that give it in a feature of their own clear it.
    bool bigWinOwed = false;
    /// Set by rules that rewrite the grid before the reels run and want the anticipation to follow it.
    ReelRuns reelRuns = ReelRuns::Kept;

    /// Prices the lines of the rewritten grid again (see `LineEvaluator::evaluate`): queue the machine's own
    /// effects after the last call.
    void evaluateLines() { lines.evaluate(*this); }
};

/// A machine's rules, called at the steps of each spin. Each may rewrite the grid and queue effects.
class SpinRules {
public:
    virtual ~SpinRules() = default;

    /// The grid is drawn and its lines not yet priced.
    virtual void beforeLines(Spin& /*spin*/) {}
    /// The grid is drawn and priced: the last word on it before the reels run. Whoever rewrites it here
    /// prices it again.
    virtual void drawn(Spin& /*spin*/) {}
    /// Whether the coming `drawn` will rewrite the grid and price it again wherever it wrote a cell, and
    /// reads nothing of its wins before: the game's pricing of the drawn grid then only marks the reels'
    /// anticipation and sets the free spins it awards, and is made whole after `drawn` where the grid
    /// stands as drawn.
    virtual bool pricesDrawnGridAgain() const { return false; }
    /// The reels have stopped and the win is not yet credited: the place to queue the machine's effects.
    virtual void stopped(Spin& /*spin*/) {}

protected:
    SpinRules() = default;
    SpinRules(const SpinRules&) = default;
    SpinRules& operator=(const SpinRules&) = default;
};
