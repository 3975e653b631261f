#pragma once

#include "machine/setpieces/SetPiece.h"
#include "outcome/OutcomeRecords.h"

/// Three wheels that rise over three scatters and turn one after another: the first picks coins or free
/// spins, the second an amount, and the third adds to it or multiplies it. Coins are paid before any wheel
/// turns.
class RotaryPiece : public SetPiece {
public:
    using SetPiece::SetPiece;

    void playScatterChangeAnima();
    void removeAllRotary();
    /// Pays the coins of the spin's wheels, when they pay coins, and returns them: before the wheels turn,
    /// or in place of them on the measuring path.
    std::int64_t payCoinBonus();

private:
    void pay(std::int64_t win);
    void showScatterChangeAnima();
    void apearThreeRotaryAnima();
    /// Turns a wheel, and after it the rest.
    void turnWheel(int index);
    /// Grows a wheel for the time of its turn, between the screen's bars.
    void growWhileTurning(engine::Node& wheel, float seconds) const;
    void diapearThreeRotaryAnima();

    StcRotaryInfo m_result;
};
