#pragma once

#include "outcome/RulesAdapter.h"
#include "themes/doruzodorudi/DoruZodorUdiRules.h"

/// DoruZodorUdi's rules in play: each spin starts with no fixed reel, and a free spin's big wild column is
/// the outcome control's fixed reel, over which the reels hold their big-wild copy.
class GameModeDoruZodorUdi : public GameModeWith<DoruZodorUdiRules, &DoruZodorUdiRules::preStoreEffectDate> {
public:
    ~GameModeDoruZodorUdi() override;

    void operatNextSpinInfo() override;

    virtual int getFixColStore() const { return rules().getFixColStore(); }
    virtual void setFixColStore(int reel) { rules().setFixColStore(reel); }
    virtual int getMultyStore() const { return rules().getMultyStore(); }
    virtual void setMultyStore(int multiplier) { rules().setMultyStore(multiplier); }
    virtual std::vector<MatrixPos> getvecWildPosStore() const { return rules().getvecWildPosStore(); }
    virtual void setvecWildPosStore(std::vector<MatrixPos> cells) {
        rules().setvecWildPosStore(std::move(cells));
    }
    virtual std::vector<MatrixPos> getvec789PosStore() const { return rules().getvec789PosStore(); }
    virtual void setvec789PosStore(std::vector<MatrixPos> cells) {
        rules().setvec789PosStore(std::move(cells));
    }
    virtual std::vector<int> getvecIMultyStore() const { return rules().getvecIMultyStore(); }
    virtual void setvecIMultyStore(std::vector<int> multipliers) {
        rules().setvecIMultyStore(std::move(multipliers));
    }
};
