#pragma once

#include "themes/common/BonusSettlement.h"

class SymbolSpriteUnit;

/// The settlement of Dazov's bonus game, over the board: the board's points times the total bet, paid at once
/// when it opens, whichever button follows. Its buttons take a touch half a second after it opens: continue
/// ends the game, release spins the win multiplier wheel first, which ends it when it closes.
class DazovBonusGameJiesuan : public BonusSettlement {
public:
    static constexpr float kTouchableAfter = 0.5f;

    /// For the board, whose points stand as the bonus game's win.
    static DazovBonusGameJiesuan* create(engine::Node* owner);
    /// Pays the points without the panel, and ends the game.
    static void payWithout(std::int64_t points);

    DazovBonusGameJiesuan();

    void onEnter() override;
    bool onTouchBegan(const engine::Touch& touch) override;

    bool canTouch() const { return m_canTouch; }

private:
    std::string totalText(std::int64_t total) const override;
    void setCanTouch() { m_canTouch = true; }

    bool m_canTouch = false;
    bool m_isDone = false;
    engine::RefPtr<SymbolSpriteUnit> m_continueBtn;
    engine::RefPtr<SymbolSpriteUnit> m_releaseBtn;
};
