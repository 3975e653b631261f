#pragma once

#include "machine/setpieces/SetPiece.h"

/// Special symbols that turn other cells wild: at once, by a blast, by jumping beans or after an eagle has
/// passed. In free spins the beans grow big wilds.
class BonusWildPiece : public SetPiece {
public:
    using SetPiece::SetPiece;

    void getBonusRoundChangeInfo();
    void getSpecialSymbol();
    void getExistBonusChangeWild();
    void getFSExistBonusChangeWild();
    /// The wilds that a gift choice has added.
    void getChangeWildInfoAniPlayAnima();

private:
    void playMatrixBonusAnima();
    void playSpecialSymbolAnimal();
    void playFlyEagle();
    void clearFlyEagle(engine::Node* eagle);
    void playExistBonusAnima();
    void playFSExistBonusAnima();
    void playExistBonusChangeWild();
    void playFSExistBonusChangeWild();
    void playBeanGrowUp();
    void playBonusRoundChangeToWildAnima();
    void playBonusRoundChangeToWildAnima_PANNING();
    void playChangeToWildAnima();

    void showBonusSymbols(const char* soundFile);
    /// Each bean shows the pictures of `landing`, if any, where it comes down.
    void throwBeans(const Cells& targets, const std::vector<std::string>& landing);

    Cells m_vecBonusSymbolPos;
    Cells m_vecSpecialSymbolPos; ///< Those that open before the eagle flies.
    Cells m_vecCurChangeToWildPos;
    Cells m_vecExistBonusBigWildPos;
    Cells m_changeWildPos; ///< The wilds of a gift choice.
};
