#pragma once

#include "outcome/RulesAdapter.h"
#include "themes/zaraz/ZarazRules.h"

/// Zaraz's rules in play: `ZarazRules` over the game's spin.
class GameModeZaraz : public GameModeWith<ZarazRules> {
public:
    /// The spin on screen's UFO paths: for each bonus cell, itself and then the cells it turns wild.
    const std::vector<MatrixPos>& getChageWildPos() const { return rules().presented().wildCells; }
    /// The spin on screen's bonus cells, where the UFOs take off.
    const std::vector<MatrixPos>& getBonusPos() const { return rules().presented().bonusCells; }
};
