#pragma once

#include "outcome/RulesAdapter.h"
#include "themes/zoriru/ZoriruRules.h"

/// Zoriru's rules in play: `ZoriruRules` over the game's spin. The fixed cells live in the game's named cell
/// lists, which the slot mode keeps from spin to spin and leaving the machine empties, so the rules take them
/// from there before each step and put them back after it.
class GameModeZoriru : public GameModeWith<ZoriruRules> {
public:
    static constexpr const char* kFixedCellsKey = "choiceSymbolPosVec";
    static constexpr const char* kNewFixedCellsKey = "addNewSymbolPosVec";

    void operatNextSpinInfoBeforeLine() override;
    void operatNextSpinInfo() override;
    void setNowSpinEffect() override;

    int getChoiceType() const { return rules().choiceType(); }
    /// Stores empty lists under both names.
    void clearMapInfoZoriru();

private:
    void takeCells();
    void putCells();
};
