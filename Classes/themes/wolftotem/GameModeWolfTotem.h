#pragma once

#include "outcome/RulesAdapter.h"
#include "themes/wolftotem/WolfTotemRules.h"

/// WolfTotem's rules in play.
class GameModeWolfTotem : public GameModeWith<WolfTotemRules> {
public:
    static constexpr auto kGoldWolves = WolfTotemRules::kGoldWolves;

    void preStoreEffectDate() override { rules().preStoreEffectDate(); }
    std::vector<MatrixPos> getChangePos() const { return rules().getChangePos(); }
};
