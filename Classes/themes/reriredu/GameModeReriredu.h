#pragma once

#include "themes/fixedreel/FixedReelGameMode.h"
#include "themes/reriredu/RerireduRules.h"

/// Reriredu's rules in play, with the outcome control's fixed reel. Before each step they are told the round
/// around them (the backed candidate, whether the player has chosen, whether the round's guaranteed line has
/// been given); after it the spin's vote cells go to the game's cell list "choiceSymbolPosVec", which the
/// screen reads while the votes fly.
class GameModeReriredu : public FixedReelGameMode<RerireduRules> {
public:
    static constexpr const char* kVoteCellsKey = "choiceSymbolPosVec";

    void operatNextSpinInfo() override;
    void setNowSpinEffect() override;

    /// The big-win and vote steps on the game's spin, for the choice popup's answer and the developer hook.
    void setInfoToMapByLevel();
    /// The published vote cells, as the game keeps them.
    static std::vector<MatrixPos> voteCells();

private:
    void takeRound();
    void putVoteCells();
};
