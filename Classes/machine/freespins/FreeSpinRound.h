#pragma once

#include "machine/freespins/RoundEntryWin.h"
#include "machine/screen/ScreenPart.h"

#include <cstdint>

/// Runs a round of free spins, from its banner to its result.
///
/// A timer arms the next spin whenever both gates are open. The wins pile up in the last win, and reach the
/// balance only when the result popup pays them. Spins won during the round take the same way in as the
/// first.
class FreeSpinRound : public ScreenPart {
public:
    /// The interval of the timers that wait for a spin to end.
    static constexpr float kTick = 0.5f;
    static constexpr float kPauseBetweenSpins = 2.5f;

    using ScreenPart::ScreenPart;

    /// Small wilds have won, so the next spin waits longer, on the machine that has them.
    bool m_bSmallWildDelay = false;

    /// Books the spins granted by the spin on show, and announces them.
    void playFreeSpinEffect();
    void showSelectLayer();
    void showFreeSpinLayer();
    /// Enters the round, or goes on with it, and hands the queue back.
    void initFreeSpinTime();
    void generatorFreeSpin();
    void freeSpinAction();
    bool getIsFreeSpinGeneratorBegan() const;
    /// Coins added to the last win and paid at once between the entry and the first spin other than by
    /// `ResultSteps::payJoinedWin`, which keeps its own count: the round leaves them out with the rest of the
    /// awarding spin's pay.
    void notePaidBeforeFirstSpin(std::int64_t coins);

    /// The random-wild mode counts its round in winning spins. True when that was the last, and the timer has
    /// stopped: the caller queues the round's end.
    bool spendFreeHit();
    void subFreespinHit();

    /// Ends the round when its last spin has been drawn, its effects have all played and nothing is left to
    /// keep it going: no spin left or won, and none to come. That is a last spin whose end a rule took away
    /// with an award it priced away after the spin had started, and which would otherwise wait for good. True
    /// when the round's end now plays.
    bool endIfNothingFollows();

    void playFreeSpinOverEffect();
    void addFreeSpinOverEffect();
    void clearFreespinWinDouble();

private:
    float pauseBeforeSpin();
    bool stopIfUsedUp();
    void dressReels(bool forFreeSpins);
    void resetFreeSpinBack();

    RoundEntryWin m_entryWin;
    /// The last spin of the round has been drawn, and its end not yet played.
    bool m_lastSpinDrawn = false;
};
