#pragma once

#include "outcome/RulesAdapter.h"
#include "themes/vezuriz/VezurizRules.h"

/// Vezuriz's rules in play: `VezurizRules` over the game's spin, and what the screen reads of the stopped
/// spin.
class GameModeVezuriz : public GameModeWith<VezurizRules, &VezurizRules::preStoreEffectDate> {
public:
    virtual std::vector<MatrixPos> getvecChangePosStore() const { return rules().getvecChangePosStore(); }
    virtual void setvecChangePosStore(std::vector<MatrixPos> cells) {
        rules().setvecChangePosStore(std::move(cells));
    }
    virtual TAG_SYMBOL_TYPE getenumType() const { return rules().getenumType(); }
    virtual void setenumType(TAG_SYMBOL_TYPE type) { rules().setenumType(type); }
};
