#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

/// Follows the balance from one moment of rest to the next. The machine says what it took and what it paid;
/// whatever else the balance gained must have a reason, and must not be one of those wins over again.
class CoinLedger {
public:
    struct Closing {
        std::int64_t otherCredits = 0;
        std::optional<std::string> fault;
    };

    explicit CoinLedger(std::int64_t balance) : m_balance(balance) {}

    void noteBet(std::int64_t coins) { m_bets += coins; }
    void noteWin(std::int64_t coins);
    /// Coins that were won and will not be paid, as the worse round of a bought repeat.
    void noteForfeit(std::int64_t coins) { m_won -= coins; }
    /// Coins handed out for a known reason and amount, such as a completed daily task.
    void noteGift(std::int64_t coins) { m_gifts += coins; }
    /// Coins that the soak itself added; they are no credit of the game's.
    void noteTopUp(std::int64_t coins) { m_topUps += coins; }
    /// Something that may hand out coins has happened: a level, a popup.
    void allowGifts() { m_allowsGifts = true; }
    /// The player has been where coins may also be lost, such as on the double-up wheel.
    void allowAnything() { m_allowsAnything = true; }

    /// Compares, and starts afresh from this balance.
    Closing close(std::int64_t balance);

private:
    bool isRepeatedWin(std::int64_t credit) const;

    std::int64_t m_balance;
    std::int64_t m_bets = 0;
    std::int64_t m_won = 0;
    std::int64_t m_gifts = 0;
    std::int64_t m_topUps = 0;
    std::vector<std::int64_t> m_wins;
    bool m_allowsGifts = false;
    bool m_allowsAnything = false;
};
