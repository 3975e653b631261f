#include "outcome/SymbolDraw.h"

#include "engine/core/Random.h"
#include "lines/GameLineLogic.h"
#include "lines/ResultGrid.h"
#include "lines/SpinContext.h"
#include "state/Config.h"
#include "tables/CsvUtil.h"
#include "util/Draw.h"
#include "util/Remainder.h"

#include <array>
#include <cstdint>
#include <memory>

namespace symbolDraw {
namespace {

constexpr int kKeepWeight = 12;
/// The largest weight whose replacements are each drawn; the pack's heaviest is some 500.
constexpr int kMaxListedReplacements = 4096;

/// `count` types from `first` on.
struct TypeRange {
    TAG_SYMBOL_TYPE first;
    int count;

    TAG_SYMBOL_TYPE draw() const { return first + Draw::below(count); }
    /// The same from a source already at hand, which a cell's many draws look up once.
    TAG_SYMBOL_TYPE draw(engine::Random& from) const { return first + from.below(count); }

    bool holds(TAG_SYMBOL_TYPE type) const { return type >= first && type < first + count; }
    bool canDifferFrom(TAG_SYMBOL_TYPE type) const { return count > 1 || (count == 1 && !holds(type)); }

    /// Drawn again until it differs from `type`.
    TAG_SYMBOL_TYPE drawOtherThan(TAG_SYMBOL_TYPE type) const {
        if (!holds(type) || count < 2) {
            return draw();
        }
        return Draw::until([this] { return draw(); },
                           [type](TAG_SYMBOL_TYPE drawn) { return drawn != type; });
    }
};

constexpr TypeRange paySymbolsFrom(TAG_SYMBOL_TYPE first) {
    return {first, kPaySymbolCount - first};
}

/// The top symbol is the big one in these modes, and comes only from its schedule.
bool topSymbolIsBig() {
    return spin::modeIn({MODE_BIG_SYMBOL, MODE_SQUARE_SYMBOL, MODE_CHANGE_TO_WILD});
}

bool topSymbolIsBigInFreeSpins() {
    return spin::slotMode() == MODE_BONUS_CHANGE_BIG_WILD_ZOMBIE && spin::inFreeSpins();
}

TypeRange fillerReplacements() {
    const bool sparesTop =
        topSymbolIsBig() || topSymbolIsBigInFreeSpins() || spin::slotMode() == MODE_WILD_RANDOM_MOVE;
    return paySymbolsFrom(sparesTop ? SYMBOL_SCORE_8 : SYMBOL_SCORE_9);
}

TypeRange gridReplacements() {
    return spin::slotMode() == MODE_CHANGE_TWO_BIG_WILD ? paySymbolsFrom(SYMBOL_SCORE_7)
                                                        : fillerReplacements();
}

TypeRange symbolsInPlay() {
    const int types = spin::symbolTypeCount();
    if (topSymbolIsBig()) {
        return {1, types};
    }
    return topSymbolIsBigInFreeSpins() ? TypeRange{1, types - 1} : TypeRange{0, types};
}

/// The types that the draw proposes on each reel of this spin.
std::array<TypeRange, kMaxReels> proposals() {
    const int types = spin::symbolTypeCount();
    const auto freeSpin = [] {
        return spin::isFreeSpin() || GameLineLogic::SharedLineInfo()->getFreeSpinBeginFlag();
    };
    std::array<TypeRange, kMaxReels> onReel{};
    switch (spin::slotMode()) {
    case MODE_FREE_SPIN_CHANGE_WILD:
        onReel.fill({0, freeSpin() ? types - 1 : types});
        break;
    case MODE_FREESPIN_FIX_FIRST_REEL:
        onReel.fill({0, types});
        if (freeSpin()) {
            onReel[0] = {1, types - 1};
        }
        break;
    case MODE_WILD_RANDOM_MOVE:
        onReel.fill({1, types - 1});
        break;
    case MODE_CHANGE_TWO_BIG_WILD:
        onReel.fill({2, types});
        break;
    default:
        onReel.fill(symbolsInPlay());
        break;
    }
    return onReel;
}

/// The list's replacements as the source's own values make them, read ahead of the source from `taken`
/// values on, which the source then takes all at once with the pick's: each is a draw modulo `count`, drawn
/// again while it is `itself` (at most kMaxRedraws times in all) when `redraws`, and only the replacement
/// picked is needed when none is. `taken` ends past the pick's value. Made in place, as `keepOrReplace` is.
/// `byCount` takes the remainders by the replacements' count.
[[gnu::always_inline]] inline TAG_SYMBOL_TYPE pickAhead(const engine::Random& random, std::uint64_t& taken,
                                                        TAG_SYMBOL_TYPE type, int weight,
                                                        TypeRange replacements, bool redraws,
                                                        const Remainder& byCount) {
    const auto entries = static_cast<std::uint32_t>(kKeepWeight + weight);
    if (!redraws) {
        const std::uint32_t entry = random.peek(taken + static_cast<std::uint64_t>(weight)) % entries;
        const TAG_SYMBOL_TYPE kept =
            entry < kKeepWeight
                ? type
                : replacements.first + static_cast<int>(byCount.of(random.peek(taken + entry - kKeepWeight)));
        taken += static_cast<std::uint64_t>(weight) + 1;
        return kept;
    }
    const auto itself = static_cast<std::uint32_t>(type - replacements.first);
    std::array<std::uint8_t, kMaxListedReplacements> listed; // NOLINT(*-member-init): only the drawn are read
    // Each replacement takes the next value unless it is `itself` and draws are left to it, about one in
    // `count`: those are drawn again apart, so that the common turn is one value, one test and one store.
    engine::Random::Ahead values = random.ahead(taken);
    std::uint64_t redrawn = 0;
    for (int i = 0; i < weight; ++i) {
        std::uint32_t drawn = byCount.of(values.next());
        for (int tries = 1; drawn == itself && tries < Draw::kMaxRedraws; ++tries)
            [[unlikely]] {
                drawn = byCount.of(values.next());
                ++redrawn;
            }
        listed[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(drawn);
    }
    taken += static_cast<std::uint64_t>(weight) + redrawn;
    const std::uint32_t entry = random.peek(taken++) % entries;
    return entry < kKeepWeight ? type : replacements.first + listed[entry - kKeepWeight];
}

/// A positive weight w lists the type 12 times and then w replacements, each drawn again until it differs,
/// and picks one entry of the list: the same draws give the same cells as that list would. Made in the loop
/// of the window's draw, some forty cells a spin of a few draws each, where a call's own work was a third
/// of a cell's; its list's room would otherwise keep it a call.
[[gnu::always_inline]] inline TAG_SYMBOL_TYPE keepOrReplace(engine::Random& random, TAG_SYMBOL_TYPE type,
                                                            int weight, TypeRange replacements) {
    if (weight < 0) {
        return replacements.draw(random);
    }
    if (weight == 0 || !replacements.canDifferFrom(type)) {
        return type;
    }
    if (weight > kMaxListedReplacements) {
        // Only a damaged table weighs a symbol so: the same odds, without thousands of draws for one cell.
        if (random.below(std::int64_t{kKeepWeight} + weight) < kKeepWeight) {
            return type;
        }
        return replacements.drawOtherThan(type);
    }
    const auto count = static_cast<std::uint32_t>(replacements.count);
    const bool redraws = replacements.holds(type) && count >= 2;
    if (!random.scripted()) {
        // A heavy weight makes hundreds of draws a cell, of which one is kept.
        std::uint64_t taken = 0;
        const TAG_SYMBOL_TYPE kept =
            pickAhead(random, taken, type, weight, replacements, redraws, Remainder(count));
        random.skip(taken);
        return kept;
    }
    // A script is read in order, draw by draw, each as `drawOtherThan` takes it.
    const auto itself = static_cast<std::uint32_t>(type - replacements.first);
    std::array<std::uint8_t, kMaxListedReplacements> listed; // NOLINT(*-member-init): only the drawn are read
    for (int i = 0; i < weight; ++i) {
        std::uint32_t drawn = random.next() % count;
        for (int tries = 1; redraws && drawn == itself && tries < Draw::kMaxRedraws; ++tries) {
            drawn = random.next() % count;
        }
        listed[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(replacements.first + drawn);
    }
    const int entry = random.below(kKeepWeight + weight);
    return entry < kKeepWeight ? type
                               : TAG_SYMBOL_TYPE{listed[static_cast<std::size_t>(entry - kKeepWeight)]};
}

/// `keepOrReplace` for a cell weighed past the list's room, which only a damaged table weighs so: a call of
/// its own, out of the window's loop, which without it keeps more of its values in registers.
[[gnu::noinline]] TAG_SYMBOL_TYPE keepOrReplaceApart(engine::Random& random, TAG_SYMBOL_TYPE type, int weight,
                                                     TypeRange replacements) {
    return keepOrReplace(random, type, weight, replacements);
}

/// The level table's weight of each type on each reel, as the record in force gives them: asked of the
/// tables once for each type and reel that the window's draw meets, where each of its cells asked them.
class WindowWeights {
public:
    /// Forgets the weights of an earlier record. The record is held, so that no later one can take its place
    /// in memory and pass for it.
    void follow(const CsvUtil& tables) {
        std::shared_ptr<const CsvLevelsInfo> record = tables.getCsvLevelData();
        if (record != m_record) {
            m_record = std::move(record);
            m_known.fill(0);
        }
    }

    /// The weight of `type` on `reel`, a reel of the largest window.
    int of(const CsvUtil& tables, TAG_SYMBOL_TYPE type, int reel) {
        const auto index = static_cast<unsigned>(type);
        const auto onReel = static_cast<std::size_t>(reel);
        if (index >= kTypes) [[unlikely]] {
            return tables.getReelSymProByEnumSymType(type, reel);
        }
        if ((m_known[onReel] >> index & 1U) == 0) [[unlikely]] {
            m_weights[onReel][index] = tables.getReelSymProByEnumSymType(type, reel);
            m_known[onReel] |= 1U << index;
        }
        return m_weights[onReel][index];
    }

private:
    /// The types kept; any past them is asked of the tables each time.
    static constexpr unsigned kTypes = 32;

    std::shared_ptr<const CsvLevelsInfo> m_record;
    /// For each reel, a bit for each type whose weight is kept.
    std::array<std::uint32_t, kMaxReels> m_known{};
    std::array<std::array<int, kTypes>, kMaxReels> m_weights{};
};

/// The window cell by cell, as `keepOrReplace` draws each, from the source's values read ahead of it: the
/// source takes them all at once when the window is drawn, so that no draw asks for a script or steps the
/// source. Only a source that holds no script is read so, for a window within the largest.
void drawWindowAhead(engine::Random& random, Config& config, const std::array<TypeRange, kMaxReels>& proposed,
                     TypeRange replacements, int reels, int rows) {
    const CsvUtil& tables = *CsvUtil::sharedCsvUtil();
    static WindowWeights weights;
    weights.follow(tables);
    const auto replacementCount = static_cast<std::uint32_t>(replacements.count);
    const Remainder byReplacements(replacementCount);
    // The reels mostly propose the same count.
    Remainder byProposal(0);
    std::uint64_t taken = 0;
    for (int reel = 0; reel < reels; ++reel) {
        const TypeRange proposal = proposed[static_cast<std::size_t>(reel)];
        const auto proposalCount = static_cast<std::uint32_t>(proposal.count);
        if (proposalCount != byProposal.divisor()) {
            byProposal = Remainder(proposalCount);
        }
        for (int row = 0; row < rows; ++row) {
            // A range of no types draws nothing, as `below` draws nothing for it.
            const TAG_SYMBOL_TYPE type =
                proposal.count > 0 ? proposal.first + static_cast<int>(byProposal.of(random.peek(taken++)))
                                   : proposal.first;
            const int weight = weights.of(tables, type, reel);
            TAG_SYMBOL_TYPE kept = type;
            if (weight < 0) {
                kept = replacements.count > 0
                           ? replacements.first + static_cast<int>(byReplacements.of(random.peek(taken++)))
                           : replacements.first;
            } else if (weight == 0 || !replacements.canDifferFrom(type)) {
                kept = type;
            } else if (weight <= kMaxListedReplacements) [[likely]] {
                kept = pickAhead(random, taken, type, weight, replacements,
                                 replacements.holds(type) && replacementCount >= 2, byReplacements);
            } else {
                random.skip(taken);
                taken = 0;
                kept = keepOrReplaceApart(random, type, weight, replacements);
            }
            config.saveSelValidSymbolType(row, reel, kept);
        }
    }
    random.skip(taken);
}

} // namespace

TAG_SYMBOL_TYPE oneSymbolProbCtrl(int reel, TAG_SYMBOL_TYPE type) {
    return keepOrReplace(Draw::source(), type,
                         CsvUtil::sharedCsvUtil()->getReelSymProByEnumSymType(type, reel),
                         gridReplacements());
}

TAG_SYMBOL_TYPE invalidSpecSymbolProbCtrl(int reel, TAG_SYMBOL_TYPE type) {
    return keepOrReplace(Draw::source(), type, CsvUtil::sharedCsvUtil()->getInvalidSpecSymbProb(type, reel),
                         fillerReplacements());
}

void reelSymbolProbCtrl() {
    // Every cell written lies in the window, so the writes go straight to the set-up's grid.
    Config& config = *Config::SharedConfig();
    const TypeRange replacements = gridReplacements();
    const std::array<TypeRange, kMaxReels> proposed = proposals();
    const int reels = grid::reels();
    const int rows = grid::rows();
    engine::Random& random = Draw::source();
    if (!random.scripted() && reels <= kMaxReels && rows <= kMaxRows) {
        drawWindowAhead(random, config, proposed, replacements, reels, rows);
        return;
    }
    // A script is read in order, draw by draw; so is a window larger than the largest, which only a damaged
    // table could make.
    const CsvUtil& tables = *CsvUtil::sharedCsvUtil();
    for (int reel = 0; reel < reels; ++reel) {
        for (int row = 0; row < rows; ++row) {
            const TAG_SYMBOL_TYPE type = proposed[reel].draw(random);
            config.saveSelValidSymbolType(
                row, reel,
                keepOrReplace(random, type, tables.getReelSymProByEnumSymType(type, reel), replacements));
        }
    }
}

TAG_SYMBOL_TYPE randomExceptSpeciSymbol(TAG_SYMBOL_TYPE first, TAG_SYMBOL_TYPE second) {
    const TypeRange range = symbolsInPlay();
    return Draw::until([&] { return range.draw(); },
                       [=](TAG_SYMBOL_TYPE type) { return type != first && type != second; });
}

TAG_SYMBOL_TYPE anyPay() {
    return paySymbolsFrom(SYMBOL_SCORE_9).draw();
}

TAG_SYMBOL_TYPE payBelowTop() {
    return paySymbolsFrom(SYMBOL_SCORE_8).draw();
}

TAG_SYMBOL_TYPE machinePay() {
    return Draw::below(spin::symbolTypeCount() - 3);
}

TAG_SYMBOL_TYPE highPay() {
    return Draw::below(spin::symbolTypeCount() - kPaySymbolCount);
}

TAG_SYMBOL_TYPE payOtherThan(TAG_SYMBOL_TYPE type) {
    return paySymbolsFrom(SYMBOL_SCORE_9).drawOtherThan(type);
}

} // namespace symbolDraw
