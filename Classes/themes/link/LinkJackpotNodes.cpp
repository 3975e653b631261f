/*
 * Binds the jackpot panel into the screen's own nodes, and the lock pair here only for
 * `BelowABet`; otherwise both getters stay null.
 */
#include "themes/link/LinkJackpotNodes.h"

#include "machine/screen/GameMainLayer.h"
#include "machine/screen/ScreenNodes.h"

void LinkJackpotNodes::bind(engine::LayoutBinder& layout) {
    layout.member("jackpotLayer", m_screen.nodes().m_jackpotLayer);
    if (m_locks == Locks::BelowABet) {
        layout.member("winMoney", m_winMoney);
        layout.member("jackpotLockPrompt", m_jackpotLockPrompt);
    }
}
