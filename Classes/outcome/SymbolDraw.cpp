#include "outcome/SymbolDraw.h"

#include "engine/core/Random.h"
#include "lines/GameLineLogic.h"
#include "lines/ResultGrid.h"
#include "lines/SpinContext.h"
#include "state/Config.h"
#include "tables/CsvUtil.h"
#include "util/Draw.h"
#include "util/Remainder.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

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
    bool operator==(const TypeRange&) const = default;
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

/// A pick among the 12 keeps and `weight` replacements, read from `values`, the source's values ahead of it,
/// where no replacement is drawn again: only the one picked is needed, a value modulo the replacements' count
/// (`byCount`), so the others are passed unmixed. `values` ends past the pick's value.
[[gnu::always_inline]] inline TAG_SYMBOL_TYPE pickAmongAll(engine::Random::Ahead& values,
                                                           TAG_SYMBOL_TYPE type, int weight,
                                                           TAG_SYMBOL_TYPE firstReplacement,
                                                           const Remainder& byCount) {
    const auto entries = static_cast<std::uint32_t>(kKeepWeight + weight);
    const std::uint32_t entry = values.peek(static_cast<std::uint64_t>(weight)) % entries;
    const TAG_SYMBOL_TYPE kept =
        entry < kKeepWeight
            ? type
            : firstReplacement + static_cast<int>(byCount.of(values.peek(entry - kKeepWeight)));
    values.pass(static_cast<std::uint64_t>(weight) + 1);
    return kept;
}

/// The same where each replacement is drawn again while it is the type itself (at most kMaxRedraws times
/// in all), read from `values`: `isItself` tells a value whose remainder by the count is the type's own.
/// Each replacement takes the next value unless it is the type and draws are left to it, about one in
/// `count`: those are drawn again apart, so that the common turn is one value, one test and one store. The
/// values are listed as drawn, and only the one picked is taken modulo the count. `values` ends past the
/// pick's value.
template <class IsItself>
[[gnu::always_inline]] inline TAG_SYMBOL_TYPE
pickAmongOthers(engine::Random::Ahead& values, TAG_SYMBOL_TYPE type, int weight,
                TAG_SYMBOL_TYPE firstReplacement, const Remainder& byCount, IsItself isItself) {
    std::array<std::uint32_t, kMaxListedReplacements> listed; // NOLINT(*-member-init): read only as drawn
    for (int i = 0; i < weight; ++i) {
        std::uint32_t value = values.next();
        for (int tries = 1; isItself(value) && tries < Draw::kMaxRedraws; ++tries)
            [[unlikely]] {
                value = values.next();
            }
        listed[static_cast<std::size_t>(i)] = value;
    }
    const std::uint32_t entry = values.next() % static_cast<std::uint32_t>(kKeepWeight + weight);
    return entry < kKeepWeight ? type
                               : firstReplacement + static_cast<int>(byCount.of(listed[entry - kKeepWeight]));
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
        engine::Random::Ahead values = random.ahead(0);
        const Remainder byCount(count);
        const auto itself = static_cast<std::uint32_t>(type - replacements.first);
        const TAG_SYMBOL_TYPE kept =
            redraws ? pickAmongOthers(values, type, weight, replacements.first, byCount,
                                      [&](std::uint32_t value) { return byCount.of(value) == itself; })
                    : pickAmongAll(values, type, weight, replacements.first, byCount);
        random.takeUpTo(values);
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

/// How the window's draw makes a cell of each type that a reel may propose, from the weight that the record
/// in force gives it there: worked out once for each record, set of proposals and of replacements, where
/// each cell asked the tables its weight and then which way that weight draws it.
class WindowCells {
public:
    enum class Way : std::uint8_t {
        /// The type as proposed: weighed 0, or no replacement can differ from it. Also the first
        /// replacement, which a negative weight gives without a draw when there is no other.
        AsProposed,
        /// A replacement, for a negative weight.
        Replaced,
        /// A pick among the keeps and the replacements, none drawn again.
        Picked,
        /// The same, each replacement drawn again while it is the type itself.
        PickedAmongOthers,
        /// Weighed past the list's room, which only a damaged table does.
        Apart,
    };

    struct Cell {
        TAG_SYMBOL_TYPE type = 0;
        int weight = 0;
        Way way = Way::AsProposed;
        /// For `PickedAmongOthers`, the type's place among the replacements.
        std::uint8_t itself = 0;
    };
    /// The most types that a reel may propose, and that the replacements may hold.
    static constexpr int kTypes = 32;

    /// Works the cells out again when the record, the proposals or the replacements differ from the last
    /// ones. False, with the cells left as they were, when a reel proposes more types than they hold. The
    /// record is held, so that no later one can take its place in memory and pass for it.
    bool follow(const CsvUtil& tables, const std::array<TypeRange, kMaxReels>& proposed,
                TypeRange replacements) {
        std::shared_ptr<const CsvLevelsInfo> record = tables.getCsvLevelData();
        if (record == m_record && proposed == m_proposed && replacements == m_replacements) [[likely]] {
            return true;
        }
        if (replacements.count > kTypes ||
            std::ranges::any_of(proposed, [](TypeRange proposal) { return proposal.count > kTypes; })) {
            return false;
        }
        m_record = std::move(record);
        m_proposed = proposed;
        m_replacements = replacements;
        const Remainder byReplacements(static_cast<std::uint32_t>(std::max(replacements.count, 0)));
        m_leaving.clear();
        for (int itself = 0; itself < replacements.count; ++itself) {
            m_leaving.push_back(byReplacements.valuesLeaving(static_cast<std::uint32_t>(itself)));
        }
        for (int reel = 0; reel < kMaxReels; ++reel) {
            const TypeRange proposal = proposed[static_cast<std::size_t>(reel)];
            // A reel that proposes no type gives its first without a draw.
            for (int index = 0; index < std::max(proposal.count, 1); ++index) {
                const TAG_SYMBOL_TYPE type = proposal.first + index;
                m_cells[static_cast<std::size_t>(reel)][static_cast<std::size_t>(index)] =
                    cellOf(type, tables.getReelSymProByEnumSymType(type, reel));
            }
        }
        return true;
    }

    /// The cells of the types that `reel` proposes, in their order.
    const std::array<Cell, kTypes>& onReel(int reel) const { return m_cells[static_cast<std::size_t>(reel)]; }
    /// The values whose replacement is the `itself`th replacement.
    const Remainder::Span& leaving(std::uint8_t itself) const { return m_leaving[itself]; }

private:
    Cell cellOf(TAG_SYMBOL_TYPE type, int weight) const {
        Cell cell{.type = type, .weight = weight};
        if (weight < 0) {
            if (m_replacements.count > 0) {
                cell.way = Way::Replaced;
            } else {
                cell.type = m_replacements.first;
            }
        } else if (weight == 0 || !m_replacements.canDifferFrom(type)) {
            cell.way = Way::AsProposed;
        } else if (weight > kMaxListedReplacements) {
            cell.way = Way::Apart;
        } else if (m_replacements.holds(type) && m_replacements.count >= 2) {
            cell.way = Way::PickedAmongOthers;
            cell.itself = static_cast<std::uint8_t>(type - m_replacements.first);
        } else {
            cell.way = Way::Picked;
        }
        return cell;
    }

    std::shared_ptr<const CsvLevelsInfo> m_record;
    std::array<TypeRange, kMaxReels> m_proposed{};
    TypeRange m_replacements{};
    std::array<std::array<Cell, kTypes>, kMaxReels> m_cells{};
    /// For each replacement, the values that give it.
    std::vector<Remainder::Span> m_leaving;
};

/// The window cell by cell, as `keepOrReplace` draws each, from the source's values read ahead of it: the
/// source takes them all at once when the window is drawn, so that no draw asks for a script or steps the
/// source. Only a source that holds no script is read so, for a window within the largest whose cells
/// `cells` holds.
void drawWindowAhead(engine::Random& random, Config& config, const WindowCells& cells,
                     const std::array<TypeRange, kMaxReels>& proposed, TypeRange replacements, int reels,
                     int rows) {
    using Way = WindowCells::Way;
    const Remainder byReplacements(static_cast<std::uint32_t>(replacements.count));
    // The reels mostly propose the same count.
    Remainder byProposal(0);
    // The values are read in turn from `values`, which the source takes up to at the end.
    engine::Random::Ahead values = random.ahead(0);
    for (int reel = 0; reel < reels; ++reel) {
        const TypeRange proposal = proposed[static_cast<std::size_t>(reel)];
        const auto proposalCount = static_cast<std::uint32_t>(proposal.count);
        if (proposalCount != byProposal.divisor()) {
            byProposal = Remainder(proposalCount);
        }
        const std::array<WindowCells::Cell, WindowCells::kTypes>& onReel = cells.onReel(reel);
        for (int row = 0; row < rows; ++row) {
            // A range of no types draws nothing, as `below` draws nothing for it.
            std::uint32_t index = 0;
            if (proposal.count > 0) {
                index = byProposal.of(values.next());
            }
            const WindowCells::Cell& cell = onReel[index];
            TAG_SYMBOL_TYPE kept = cell.type;
            switch (cell.way) {
            case Way::AsProposed:
                break;
            case Way::Replaced:
                kept = replacements.first + static_cast<int>(byReplacements.of(values.next()));
                break;
            case Way::Picked:
                // Only the pick's value, and maybe one replacement's, are mixed of the many taken.
                kept = pickAmongAll(values, cell.type, cell.weight, replacements.first, byReplacements);
                break;
            case Way::PickedAmongOthers: {
                const Remainder::Span& itself = cells.leaving(cell.itself);
                kept = pickAmongOthers(values, cell.type, cell.weight, replacements.first, byReplacements,
                                       [&itself](std::uint32_t value) { return itself.holds(value); });
                break;
            }
            case Way::Apart:
                random.takeUpTo(values);
                kept = keepOrReplaceApart(random, cell.type, cell.weight, replacements);
                values = random.ahead(0);
                break;
            }
            config.saveSelValidSymbolType(row, reel, kept);
        }
    }
    random.takeUpTo(values);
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
    const CsvUtil& tables = *CsvUtil::sharedCsvUtil();
    static WindowCells cells;
    if (!random.scripted() && reels <= kMaxReels && rows <= kMaxRows &&
        cells.follow(tables, proposed, replacements)) {
        drawWindowAhead(random, config, cells, proposed, replacements, reels, rows);
        return;
    }
    // A script is read in order, draw by draw; so is a window larger than the largest, or a reel proposing
    // more types than the cells hold, which only a damaged table could make.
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
