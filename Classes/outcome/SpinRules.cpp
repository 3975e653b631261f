#include "outcome/SpinRules.h"

#include <algorithm>
#include <utility>

EffectQueue::EffectQueue(std::vector<SymbolLinkTypeTag> effects) : m_effects(std::move(effects)) {
    // Each once, where first queued: the list is taken as it comes, in its own memory, as every hook of the
    // rules takes the game's queue, which holds each once already.
    auto kept = m_effects.begin();
    for (auto next = m_effects.begin(); next != m_effects.end(); ++next) {
        if (std::find(m_effects.begin(), kept, *next) == kept) {
            *kept++ = *next;
        }
    }
    m_effects.erase(kept, m_effects.end());
}

void EffectQueue::add(SymbolLinkTypeTag effect) {
    if (contains(effect)) {
        return;
    }
    // A hook that adds one effect most often adds a few: the queue, taken at its own length, takes room
    // for them at once.
    constexpr std::size_t kRoom = 8;
    if (m_effects.size() == m_effects.capacity()) {
        m_effects.reserve(std::max(kRoom, 2 * m_effects.capacity()));
    }
    m_effects.push_back(effect);
}

void EffectQueue::remove(SymbolLinkTypeTag effect) {
    std::erase(m_effects, effect);
}

bool EffectQueue::contains(SymbolLinkTypeTag effect) const {
    return std::ranges::find(m_effects, effect) != m_effects.end();
}

void PayLineEvaluator::evaluate(Spin& spin) const {
    const bool roundEnds =
        spin.effects.contains(EFFECT_FREE_SPIN_OVER) && !spin.effects.contains(EFFECT_FREE_SPIN);
    const bool levelUp = spin.effects.contains(EFFECT_LEVELUP);
    const auto multiplier = [&wilds = spin.multipliedWilds](int row, int reel) {
        const auto wild = std::ranges::find_if(wilds, [=](const structChangeMultiWild& listed) {
            return listed.row == row && listed.reel == reel;
        });
        return wild == wilds.end() ? 1 : wild->symbolMulti;
    };
    LineWins found = evaluateLines(spin.grid, m_lines, m_rules, multiplier);
    spin.wins = std::move(found.wins);
    spin.freeSpins.awarded = found.freeSpins;
    spin.effects.clear();
    for (const SymbolLinkTypeTag effect : found.effects) {
        spin.effects.add(effect);
    }
    if (roundEnds) {
        spin.effects.add(EFFECT_FREE_SPIN_OVER);
    }
    if (levelUp) {
        spin.effects.add(EFFECT_LEVELUP);
    }
}
