/*
 * Keeps the tables of handlers that machines add to the screen: how effects play, and what runs at
 * a spin's start, a round's end and the first entry. A row with an empty level key holds for all
 * machines. For an effect just one row is chosen, the machine's own before a general one, whereas
 * the other tables run the general rows and then the machine's own. The choice of effect rows is
 * cached for the machine in play and made anew when the machine changes or an effect is added.
 */
#include "machine/screen/ScreenHooks.h"

#include "engine/core/Registry.h"
#include "machine/MachineServices.h"

#include <algorithm>

ScreenHooks::Rows& ScreenHooks::Rows::effect(SymbolLinkTypeTag effect, EffectHandler play,
                                             EffectHandler settle) {
    // Kept in the order of the effects, and of their adding within one effect, for `findEffect`.
    std::vector<EffectRow>& rows = m_hooks->m_effects;
    // The new row goes behind its equals: with effects 2, 5, 5 in place, another 5 lands at index
    // 3 and a 3 at index 1.
    const auto place = std::ranges::upper_bound(rows, effect, std::less{}, &EffectRow::effect);
    rows.insert(place, {effect, play, settle, m_levelKey});
    // The cache holds indexes into the table, which the insertion may have shifted.
    m_hooks->m_inPlay.chosen = false;
    return *this;
}

ScreenHooks::Rows& ScreenHooks::Rows::spinStart(Later cleanUp, float delay, Spins spins) {
    m_hooks->m_spinStarts.push_back({cleanUp, delay, spins, m_levelKey});
    return *this;
}

ScreenHooks::Rows& ScreenHooks::Rows::roundEnd(Step cleanUp) {
    m_hooks->m_roundEnds.push_back({cleanUp, m_levelKey});
    return *this;
}

ScreenHooks::Rows& ScreenHooks::Rows::firstEntry(Step add) {
    m_hooks->m_firstEntries.push_back({add, m_levelKey});
    return *this;
}

namespace {

bool isInPlay(const std::string& levelKey) {
    return levelKey.empty() || levelKey == machine::levelKey();
}

/// The rows of all machines, then those of the machine in play.
template <class Row, class Run>
void forEachInPlay(const std::vector<Row>& rows, Run run) {
    for (const bool machinesOwn : {false, true}) {
        for (const Row& row : rows) {
            // The first pass takes the rows with an empty key, the second those with a key; within
            // a pass they run in the order of their adding.
            if (row.levelKey.empty() != machinesOwn && isInPlay(row.levelKey)) {
                run(row);
            }
        }
    }
}

} // namespace

ScreenHooks& ScreenHooks::shared() {
    return engine::Registry::get<ScreenHooks>();
}

const ScreenHooks::EffectRow* ScreenHooks::findEffect(SymbolLinkTypeTag effect) const {
    // Asked for every effect of every spin, also by the return runs: the rows that play each effect are
    // chosen once for the machine in play, and found again by the effect alone.
    const std::string& levelKey = machine::levelKey();
    if (!m_inPlay.chosen || m_inPlay.levelKey != levelKey) {
        chooseRowsInPlay(levelKey);
    }
    // The chosen rows come from a sorted table, one per effect at most, so a binary search works.
    // The pointer returned goes into `m_effects` and must not be kept past a later `effect` or
    // `clear`.
    const auto found = std::ranges::lower_bound(m_inPlay.rows, effect, std::less{}, &ChosenRow::effect);
    return found != m_inPlay.rows.end() && found->effect == effect ? &m_effects[found->row] : nullptr;
}

void ScreenHooks::chooseRowsInPlay(const std::string& levelKey) const {
    m_inPlay.levelKey = levelKey;
    m_inPlay.rows.clear();
    for (std::size_t first = 0; first < m_effects.size();) {
        const SymbolLinkTypeTag effect = m_effects[first].effect;
        // The table's size stands for "none found", as no row has that index.
        std::size_t machinesOwn = m_effects.size();
        std::size_t ofAll = m_effects.size();
        std::size_t row = first;
        for (; row < m_effects.size() && m_effects[row].effect == effect; ++row) {
            const std::string& rowKey = m_effects[row].levelKey;
            if (rowKey.empty()) {
                // A later row replaces an earlier one of its kind, so the last added wins. With a
                // general row at 3, the machine's own at 4 and another machine's at 5, row 4 is
                // chosen.
                ofAll = row;
            } else if (rowKey == levelKey) {
                machinesOwn = row;
            }
        }
        const std::size_t chosen = machinesOwn < m_effects.size() ? machinesOwn : ofAll;
        // An effect that has rows for other machines only gets no entry, and `findEffect` answers
        // null for it.
        if (chosen < m_effects.size()) {
            m_inPlay.rows.push_back({effect, chosen});
        }
        first = row;
    }
    m_inPlay.chosen = true;
}

void ScreenHooks::scheduleSpinStart(GameMainLayer& screen, float spinDelay, Spins spins) const {
    forEachInPlay(m_spinStarts, [&](const CleanUpRow& row) {
        // Rows for all spins run each time, the others only when the spin was asked for. The row's
        // delay adds to the spin's: 0.5 and 0.2 make 0.7.
        if (row.spins == Spins::All || spins == Spins::Asked) {
            row.cleanUp.schedule(screen, spinDelay + row.delay);
        }
    });
}

void ScreenHooks::cancelSpinStart(GameMainLayer& screen, Spins spins) const {
    forEachInPlay(m_spinStarts, [&](const CleanUpRow& row) {
        // Uses the same choice of rows as the scheduling, so pass the same `spins` to cancel what
        // was scheduled. A row without a cancel handler is passed over.
        if ((row.spins == Spins::All || spins == Spins::Asked) && row.cleanUp.cancel) {
            row.cleanUp.cancel(screen);
        }
    });
}

void ScreenHooks::endRound(GameMainLayer& screen) const {
    forEachInPlay(m_roundEnds, [&](const StepRow& row) { row.step(screen); });
}

void ScreenHooks::enterFirst(GameMainLayer& screen) const {
    forEachInPlay(m_firstEntries, [&](const StepRow& row) { row.step(screen); });
}

void ScreenHooks::clear() {
    *this = {};
}
