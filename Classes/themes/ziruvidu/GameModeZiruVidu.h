#pragma once

#include "outcome/RulesAdapter.h"
#include "themes/ziruvidu/ZiruViduRules.h"

/// ZiruVidu's rules in play: no fixed reel, and the round's guaranteed line read from the outcome control.
class GameModeZiruVidu : public GameModeWith<ZiruViduRules> {
public:
    static constexpr auto kBigWilds = ZiruViduRules::kBigWilds;

    GameModeZiruVidu();

    void operatNextSpinInfo() override;
    void preStoreEffectDate() override { rules().preStoreEffectDate(); }

    std::vector<MatrixPos> getBonusPos() const { return rules().getBonusPos(); }
    std::vector<MatrixPos> getChangeBigWildPos() const { return rules().getChangeBigWildPos(); }
};
