#pragma once

class Rovivazad2018GameLayer;

/// Rovivazad2018's sticky wilds belong to the bet at which they were made. While there are any, a change of
/// bet asks first ("Rovivazad2018_activate"); confirming gives the wilds up at the next spin, which is drawn
/// again without them, whatever bet is chosen by then. The wilds' bet is kept across visits.
class Rovivazad2018BetLock {
public:
    static constexpr const char* kBetIdxKey = "Rovivazad2018_betidx";
    /// The number of the confirmation popup; the free spins' intro has 0.
    static constexpr int kConfirmation = 1;
    /// The kinds of change: a step up or down, the maximum bet, and Santa's first step.
    static constexpr int kRaise = 1;
    static constexpr int kLower = 2;
    static constexpr int kMaxBet = 10;
    static constexpr int kSantaStep = 1002;

    explicit Rovivazad2018BetLock(Rovivazad2018GameLayer& screen) : m_screen(screen) {}

    /// Whether the bet may change now; false when it asked the player.
    bool betIsCanChange(int kind);
    void confirmed();
    void cancelled();
    /// After the spin is drawn: a confirmed change gives the wilds up and draws the spin again.
    void spinAfterChangeData();
    /// The spin started: a new change asks again.
    void spinStarted() { m_isBetChangeConfirmed = false; }
    /// The bet in play is the wilds' bet from now on, and is stored.
    void keepBet();
    /// Restores the stored bet, at which the stored wilds were made.
    void restoreBet();

    int wildBetIdx() const { return m_wildBetIdx; }
    int pendingBetIdx() const { return m_pendingBetIdx; }

private:
    void resetNextData();

    Rovivazad2018GameLayer& m_screen;
    int m_wildBetIdx = -1;
    int m_pendingBetIdx = -1;
    int m_betChangeKind = 0;
    bool m_isBetChangeConfirmed = false;
};
