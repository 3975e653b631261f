#pragma once

#include "machine/wins/WinPopup.h"
#include "state/GameEnums.h"

class BonusRoulette;

/// A layer that has something to put away when the wheel that returns to it starts to close.
class WinWheelListener {
public:
    virtual void onWinWheelClosing() = 0;

protected:
    ~WinWheelListener() = default;
};

/// Offers to multiply an amount on a wheel. A big or mega win and a bonus game's win are already credited,
/// and get only what the wheel adds, paid as they were; a bought record and a tournament prize are paid
/// here, spun or not.
///
/// Closing resumes the effect queue of the screen that it returns to; for a bonus game it posts "bonusover".
class BigWinEnhance : public WinPopup {
public:
    /// Null, with a content fault, when the layout is missing.
    static BigWinEnhance* create(engine::Node* returnTo, NODE_ROULETTE_TYPE kind, std::int64_t amount);
    static BigWinEnhance* open(engine::Node* parent, engine::Node* returnTo, NODE_ROULETTE_TYPE kind,
                               std::int64_t amount);
    /// The wheel of a machine's own win, a big one or a bonus game's, stands in the face of the machine's
    /// popups, as does the offer of a spin on it; a bought record's and a tournament prize's keep the stock.
    static bool wearsMachineLook(NODE_ROULETTE_TYPE kind) {
        return kind == NODE_ROULETTE_TYPE::BigWin || kind == NODE_ROULETTE_TYPE::BonusGame;
    }

    /// For a bonus win that was paid before its result showed, and kept out of a free-spin round's win: what
    /// the wheel adds is paid at once too.
    void setWinPaidAhead() { m_winPaidAhead = true; }
    /// The stored result that a tournament prize settles: deleted in one step with the coins that pay it.
    void setTournamentResult(int rowId) { m_tournamentResult = rowId; }

    void bind(engine::LayoutBinder& layout) override;
    void onEnter() override;
    void onExit() override;

private:
    void addWheel();
    /// Another popup's wheel may spin over or under this one.
    bool isOwnWheel(const engine::Payload& wheel) const;
    void setCionStr(std::int64_t coins);
    void setBtnCollectEnable(bool enabled);
    void updateMultipWheelNum(const engine::Payload& wheel);
    void updataCiomNum(const engine::Payload& wheel);
    void creditWheelResult();
    void payHere(std::int64_t coins);
    void buyBigWinMulti(const engine::Payload& result);
    void closeLayerAnima();
    void closeLayer();
    void closeTournamentPrize();
    bool isPaidHere() const;

    engine::RefPtr<engine::Node> m_wheelHolder;
    engine::RefPtr<engine::Node> m_face;
    engine::RefPtr<engine::Node> m_amountRim;
    engine::WeakPtr<BonusRoulette> m_wheel;
    engine::WeakPtr<engine::Node> m_mainLayer;
    NODE_ROULETTE_TYPE m_enhanceType = NODE_ROULETTE_TYPE::None;
    std::int64_t m_rewardCoin = 0;
    int m_tournamentResult = -1;
    std::int64_t m_totalCoin = 0;
    bool m_hasSpun = false;
    bool m_winPaidAhead = false;
};
