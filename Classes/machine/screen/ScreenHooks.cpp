#include "machine/screen/ScreenHooks.h"

#include "engine/core/Registry.h"
#include "machine/MachineServices.h"

#include <algorithm>

ScreenHooks::Rows& ScreenHooks::Rows::effect(SymbolLinkTypeTag effect, EffectHandler play,
                                             EffectHandler settle) {
    // Kept in the order of the effects, and of their adding within one effect, for `findEffect`.
    std::vector<EffectRow>& rows = m_hooks->m_effects;
    const auto place = std::ranges::upper_bound(rows, effect, std::less{}, &EffectRow::effect);
    rows.insert(place, {effect, play, settle, m_levelKey});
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
    // Asked for every effect of every spin, also by the return runs: only the rows of the effect are read,
    // and the machine in play is looked up for those alone.
    const EffectRow* machinesOwn = nullptr;
    const EffectRow* ofAll = nullptr;
    for (auto row = std::ranges::lower_bound(m_effects, effect, std::less{}, &EffectRow::effect);
         row != m_effects.end() && row->effect == effect; ++row) {
        if (row->levelKey.empty()) {
            ofAll = &*row;
        } else if (isInPlay(row->levelKey)) {
            machinesOwn = &*row;
        }
    }
    return machinesOwn ? machinesOwn : ofAll;
}

void ScreenHooks::scheduleSpinStart(GameMainLayer& screen, float spinDelay, Spins spins) const {
    forEachInPlay(m_spinStarts, [&](const CleanUpRow& row) {
        if (row.spins == Spins::All || spins == Spins::Asked) {
            row.cleanUp(screen, spinDelay + row.delay);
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
