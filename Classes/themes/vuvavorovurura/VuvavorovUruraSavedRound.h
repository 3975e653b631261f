#pragma once

#include <cstdint>

class VuvavorovUruraGameLayer;
namespace engine {
class Settings;
}

/// VuvavorovUrura's free spins outlive a visit: each free spin stores the spins left after it, the bet and
/// the round's awards in the settings, the game state keeps the round's win, and the next entry resumes the
/// round at that bet with that win, or, with nothing stored, opens the mode popup. A bought repeat stores the
/// first round's win beside it and comes back as a repeat, whose result pays the better of the two.
class VuvavorovUruraSavedRound {
public:
    static constexpr const char* kSpinsLeftKey = "vuvavorovurura_last_freespin_times";
    static constexpr const char* kBetKey = "vuvavorovurura_last_choose_bet_index";
    static constexpr const char* kAwardsKey = "vuvavorovurura_last_freespin_total_times";
    /// Followed by the level key: the round's win so far, which the game state stores.
    static constexpr const char* kWinKeyPrefix = "freespin_continue_level_win_";
    /// While a bought repeat runs, the win of the round as first played, which the repeat's result weighs
    /// against its own; -1, or absent in profiles stored before it was kept, for any other round.
    static constexpr const char* kRepeatFirstWinKey = "vuvavorovurura_repeat_first_win";
    /// Written where the last spin stored the win that the next launch owes: the round goes on, and owes
    /// nothing at launch (`UserDataCenter::kFreeSpinFirstWinKey`).
    static constexpr std::int64_t kRoundGoesOn = -1;

    explicit VuvavorovUruraSavedRound(VuvavorovUruraGameLayer& screen) : m_screen(screen) {}

    /// At the start of every spin: in free spins, the round as it stands after this spin.
    void saveRound();
    /// An award before its round starts: stored as a round of those spins, so that a game ended while its
    /// banner, its offer or the coins traded for it show gives the award back rather than losing it.
    void saveAward();
    /// Spins added inside the round, stored as its banner shows rather than at the next spin; on its last
    /// spin, in the write that lets go of the win that the next launch would pay.
    void saveAddedSpins();
    /// At entry: resumes a stored round, or opens the mode popup.
    void resumeOrChooseMode();
    /// The player took the coins: nothing is left to resume. A win given is owed to the next launch until a
    /// result pays it.
    void forget(std::int64_t owedAtLaunch = 0);

    /// The win of a resumed round, which the round still owes; 0 once it is paid or the round has started.
    std::int64_t resumedWin() const { return m_resumedWin; }
    /// The resumed round has started: its win is the round's again.
    void roundStarted();
    /// The resumed round's win has been paid with the coins.
    void resumedWinPaid() { m_resumedWin = 0; }

private:
    /// What the round's result would pay, were the game to end on its last spin.
    std::int64_t owedAtLaunch() const;
    /// In the round's own write: the first round's win when a bought repeat is left to resume, else -1.
    void storeRepeat(engine::Settings& store, bool resumes) const;

    VuvavorovUruraGameLayer& m_screen;
    std::int64_t m_resumedWin = 0;
};
