#pragma once

#include "outcome/RulesAdapter.h"
#include "themes/ruzereraveva/RuzereraVevaRules.h"

/// RuzereraVeva's rules in play. Entering the machine leaves no reward spins of another; a fire ball's reward
/// spin runs the reels its own length, and a stop that changes the reward spins to come tells the screen.
class GameModeRuzereraVeva : public GameModeWith<RuzereraVevaRules, &RuzereraVevaRules::preStoreEffectDate> {
public:
    GameModeRuzereraVeva();

    void operatNextSpinInfo() override;
    void setNowSpinEffect() override;

    virtual MatrixPos getBonusPosStore() const { return rules().getBonusPosStore(); }
    virtual void setBonusPosStore(const MatrixPos& cell) { rules().setBonusPosStore(cell); }
    virtual std::vector<MatrixPos> getChangeWild() const { return rules().getChangeWild(); }
    virtual void setChangeWild(std::vector<MatrixPos> cells) { rules().setChangeWild(std::move(cells)); }
    virtual std::vector<MatrixPos> getSymbol9PosStore() const { return rules().getSymbol9PosStore(); }
    virtual void setSymbol9PosStore(std::vector<MatrixPos> cells) {
        rules().setSymbol9PosStore(std::move(cells));
    }
    virtual int getRewardSpinNum() const { return rules().getRewardSpinNum(); }
    virtual void setRewardSpinNum(int spins) { rules().setRewardSpinNum(spins); }
};
