#pragma once

#include "engine/layout/Layout.h"

class GameMainLayer;

/// The jackpot nodes of a link machine's layout: "jackpotLayer", the panel of its pools, which the screen
/// keeps clear of the quest panel; and, on a machine whose top tiers are locked below a bet, "winMoney" and
/// "jackpotLockPrompt". Keep it as a member of the theme's screen, `LinkJackpotNodes m_jackpotNodes{*this};`,
/// and pass on `bind`.
class LinkJackpotNodes {
public:
    enum class Locks { None, BelowABet };

    LinkJackpotNodes(GameMainLayer& screen, Locks locks) : m_screen(screen), m_locks(locks) {}

    void bind(engine::LayoutBinder& layout);

    engine::Node* winMoney() const { return m_winMoney; }
    engine::Node* lockPrompt() const { return m_jackpotLockPrompt; }

private:
    GameMainLayer& m_screen;
    Locks m_locks;
    engine::RefPtr<engine::Node> m_winMoney;
    engine::RefPtr<engine::Node> m_jackpotLockPrompt;
};
