#include "outcome/SpinRules.h"

#include <algorithm>

EffectQueue::EffectQueue(std::vector<SymbolLinkTypeTag> effects) {
    for (const SymbolLinkTypeTag effect : effects) {
        add(effect);
    }
}

void EffectQueue::add(SymbolLinkTypeTag effect) {
    if (!contains(effect)) {
        m_effects.push_back(effect);
    }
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
