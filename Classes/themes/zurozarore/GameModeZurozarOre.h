#pragma once

#include "outcome/RulesAdapter.h"
#include "themes/zurozarore/ZurozarOreRules.h"

/// ZurozarOre's rules in play: `ZurozarOreRules` over the game's spin, with the reels' big symbols and wild
/// types, which the reels read as they fill, handed to and from the game.
class GameModeZurozarOre : public GameModeWith<ZurozarOreRules> {
public:
    void operatNextSpinInfo() override;

    std::vector<MatrixPos> getVecSymbolStore() const { return rules().symbolStore(); }
    std::vector<int> getFullBigColStore() const { return rules().fullBigColStore(); }
    std::vector<MatrixPos> getVecChangeToBigWildPosStore() const { return rules().bigWildStore(); }
    int getEnumTypeStore() const { return rules().enumTypeStore(); }
    std::vector<MatrixPos> getNextBigWildPos() const { return rules().nextBigWildPos(); }

private:
    /// Where each reel's big symbol starts, read from the game before each draw; kept from spin to spin.
    std::vector<int> m_bigStarts;
};
