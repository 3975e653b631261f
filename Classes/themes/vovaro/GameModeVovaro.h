#pragma once

#include "outcome/RulesAdapter.h"
#include "themes/vovaro/VovaroRules.h"

/// Vovaro's rules in play: `VovaroRules` over the game's spin, with the reels' big symbols and wild types,
/// which the reels read as they fill, handed to and from the game. While a choice waits, reel 0's wild type
/// is -1, so that the next spin is not prepared until the player answers.
class GameModeVovaro : public GameModeWith<VovaroRules, &VovaroRules::present> {
public:
    static constexpr int kChoiceWaits = -1;

    void operatNextSpinInfo() override;
    void setNowSpinEffect() override;

    /// The player answered the choice: the next spin may be prepared.
    void answerChoice();

    // The spin that has stopped, for the screen.

    bool getOneColFullWild() const { return rules().oneColFullWild(); }
    bool getThreeColFullWild() const { return rules().threeColFullWild(); }
    const std::vector<MatrixPos>& getChangeWildStore() const { return rules().changeWildStore(); }
    int getNextFreeSpinTime() const { return rules().nextFreeSpinTime(); }

private:
    /// Where each reel's big symbol starts, read from the game before each draw; kept from spin to spin.
    std::vector<int> m_bigStarts;
};
