#pragma once

#include "tables/JackpotType.h"
#include "themes/link/LinkJackpotLocks.h"

#include <cstdint>

/// The jackpot-lock family of a link machine on which no bet locks a tier, so that nothing of its play shows
/// them: lock marks over the Major and the Grand on the pools' panel and a prompt ("Socre_%s_Lefbar.ccbi",
/// read into "jackpotLayer") that says a tier opened or closed, with a wave across the pools, all over
/// `LinkJackpotLocks`. A screen takes it as its second base, `LinkOpenJackpotLocks(*this, look)`, and
/// attaches `m_locks` once the pools' panel is found.
class LinkOpenJackpotLocks {
public:
    /// The marks for a bet: every tier is open at any bet, so both go and the panel plays "unlocked".
    void setTopJackpotLockState(std::int64_t bet);
    /// A tier's mark shows, and the panel plays "locked"; or it goes, and the panel plays "unlocked".
    void jackpotLockAni(JACKPOT_TYPE tier);
    void jackpotUnlokAni(JACKPOT_TYPE tier);
    /// Reads the prompt into "jackpotLayer", its item hidden.
    void initJackpotUnlokPrompt();
    /// The prompt of a tier that opened or closed, with its sound when the look names one and it is asked,
    /// and the wave; it closes after five seconds.
    void updateJackpotPromptItemShowAni(JACKPOT_TYPE tier, bool unlocked, bool withSound);
    /// The prompt plays its closing.
    void updateJackpotPromptItemCloseAni();
    /// The prompt's item goes at once.
    void hideJackpotPrompt();
    const LinkJackpotLocks& locks() const { return m_locks; }

protected:
    LinkOpenJackpotLocks(engine::Node& screen, LinkJackpotLocks::Look look) : m_locks(screen, look) {}

    LinkJackpotLocks m_locks;
};
