/*
 * Adds two getters to the rules adapter that pass on the presented stacks and wilds by reference,
 * so reading them copies no list.
 */
#pragma once

#include "outcome/RulesAdapter.h"
#include "themes/dragonfist/DragonfistRules.h"

/// Dragonfist's rules in play.
class GameModeDragonfist : public GameModeWith<DragonfistRules, &DragonfistRules::present> {
public:
    const std::vector<DragonfistRules::DragonfistChangeInfo>& getChangeBigSymbolInfo() const {
        return rules().presentedStacks();
    }
    const std::vector<DragonfistRules::DragonfistWildInfo>& getChangeWildInfo() const {
        return rules().presentedWilds();
    }
};
