#pragma once

#include "machine/screen/ScreenPart.h"

#include <cstdint>

enum class BarButton;

/// Steps the bet through the ladder of the player's level, wrapping at both ends, and keeps its label, its
/// lock and the player's average bet. The chosen step is `DataCenter`'s and always lies on the ladder.
class BetSelector : public ScreenPart {
public:
    static constexpr const char* kAverageBetKey = "last_xx_spin_average_bets";
    static constexpr const char* kAverageBetSpinsKey = "spin_times_4_average_bets";

    /// Loads the average bet.
    explicit BetSelector(GameMainLayer& screen);

    /// The ladder's bet for all lines at the chosen step.
    static std::int64_t coinBet();
    /// The gems that a spin costs at the chosen step of a gem machine's ladder (the experience table's).
    static int gemBet();

    /// Chooses the step that a visit starts on.
    void chooseOpeningBet();
    /// A press of raise, lower or maximum, which the machine or the lock may refuse.
    void press(BarButton button);
    void setBetCoinNum(int step, bool withSound);
    /// Goes down to a step that the balance affords.
    void lowerTheBet();
    void updateBetLable();
    /// Steps an eleven-step ladder, and shows the bet in full.
    void addBetCoinHighNum() { stepHighLadder(1); }
    void subBetCoinHighNum() { stepHighLadder(-1); }

    /// Whether the bet may change; a refusal plays the screen's tip.
    bool getBetBtnStatus();
    void setBetBtnStatus(bool canChange);

    /// Notes the ladder's top before a spin's experience can lengthen it.
    void rememberTopBet();
    /// Points at the maximum button when the ladder has grown since.
    void addNewMaxBetTip();

    void foldIntoAverage(std::int64_t totalBet);
    void saveLastSpinAverageBets() const;
    std::int64_t averageBet() const { return m_lLastXxSpinAverageBets; }
    int spinsInAverage() const { return m_iSpinTimes4AverageBets; }

private:
    void addBetCoinNum();
    void subBetCoinNum();
    void addBetDiamondNum();
    void subBetDimaondNum();
    void selectCoinStep(int step);
    void selectGemStep(int step);
    void stepHighLadder(int direction);
    void setScaleBetLable(std::int64_t value);
    void setTipStatusCallBack() { m_bCanPlayTip = true; }
    void publishAverage() const;

    std::int64_t m_lMaxBetValue = 0;
    std::int64_t m_lLastXxSpinAverageBets = 0;
    int m_iSpinTimes4AverageBets = 0;
    bool m_bCanPlayTip = true;
};
