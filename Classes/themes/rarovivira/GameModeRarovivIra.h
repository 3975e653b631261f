#pragma once

#include "outcome/RulesAdapter.h"
#include "themes/rarovivira/RarovivIraRules.h"

/// RarovivIra's rules in play. The machine starts with no fixed reel and no big wild over it; each free
/// spin's wild reel is the outcome control's fixed reel, over which the reels hold their big-wild copy.
class GameModeRarovivIra : public GameModeWith<RarovivIraRules, &RarovivIraRules::preStoreEffectDate> {
public:
    GameModeRarovivIra();
    ~GameModeRarovivIra() override;

    void operatNextSpinInfo() override;

    virtual std::vector<MatrixPos> getvecWildPosStore() const { return rules().getvecWildPosStore(); }
    virtual void setvecWildPosStore(std::vector<MatrixPos> cells) {
        rules().setvecWildPosStore(std::move(cells));
    }
    virtual std::vector<MatrixPos> getvecWildPos() const { return rules().getvecWildPos(); }
    virtual void setvecWildPos(std::vector<MatrixPos> cells) { rules().setvecWildPos(std::move(cells)); }
    virtual std::vector<MatrixPos> getvecSymbol9Pos() const { return rules().getvecSymbol9Pos(); }
    virtual void setvecSymbol9Pos(std::vector<MatrixPos> cells) {
        rules().setvecSymbol9Pos(std::move(cells));
    }
    virtual int getiFixCol() const { return rules().getiFixCol(); }
    virtual void setiFixCol(int reel) { rules().setiFixCol(reel); }
    virtual int getiFixColStore() const { return rules().getiFixColStore(); }
    virtual void setiFixColStore(int reel) { rules().setiFixColStore(reel); }
};
