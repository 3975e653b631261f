#pragma once

#include "engine/layout/Layout.h"
#include "tables/JackpotType.h"

#include <string>

/// The look of a link machine's Major and Grand locks: a padlock mark over each tier on the pools' panel, the
/// panel's "locked" or "unlocked" timeline, a prompt that says a tier opened or closed ("majorUnlockShow",
/// "grandLockHide" and the like on its item), and a wave that sweeps the pools one way as a tier opens and
/// the other as one closes. Which tiers are locked at which bet is the machine's own; this only shows it.
/// Keep it as a member of the screen, `LinkJackpotLocks m_locks{*this, look};`, and `attach` it once the
/// pools' panel is found.
class LinkJackpotLocks {
public:
    struct Look {
        /// The marks' tags on the pools' panel, and the prompt item's tag in the prompt.
        int grandMarkTag = 107;
        int majorMarkTag = 108;
        int promptItemTag = 109;
        /// The wave's layout ("%s" the level key); null: no wave.
        const char* wave = "Socre_%s_Shuibowen.ccbi";
        /// Played as a prompt shows with its sound ("{lower}" the key in lower case); null: none.
        const char* unlockSound = nullptr;
        const char* lockSound = nullptr;
        /// Played by the panel once its "locked" or "unlocked" has ended; null: nothing.
        const char* afterLocks = nullptr;
        /// A prompt closes by itself after this.
        float promptSeconds = 5.0f;
        float waveSeconds = 2.0f;
    };

    LinkJackpotLocks(engine::Node& owner, Look look) : m_owner(owner), m_look(look) {}
    LinkJackpotLocks(const LinkJackpotLocks&) = delete;
    LinkJackpotLocks& operator=(const LinkJackpotLocks&) = delete;
    ~LinkJackpotLocks();

    /// The pools' panel that carries the marks, "jackpotLayer" that the wave crosses, and the prompt; any may
    /// be null.
    void attach(engine::Node* panel, engine::Node* jackpotLayer, engine::Node* prompt);
    /// Reads the prompt from its own layout ("%s" the level key) into "jackpotLayer", its item hidden; the
    /// prompt it gives is kept. Null without the layer or the layout.
    engine::Node* loadPrompt(const char* layout);

    /// One tier's mark (the Major or the Grand; the others have none).
    void showMark(JACKPOT_TYPE tier, bool locked);
    /// One tier's mark, and the panel's "locked" or "unlocked" for it.
    void showTierLock(JACKPOT_TYPE tier, bool locked);
    /// Both marks, and the panel's "locked" while the Grand is locked, else "unlocked", then `afterLocks`.
    void showLocks(bool majorLocked, bool grandLocked);
    /// The panel's "locked" or "unlocked", then `afterLocks`; the marks stay as they are.
    void showPanelLock(bool locked);
    /// The prompt of a tier that opened or closed, with its sound when asked, and the wave; it closes after
    /// `promptSeconds`.
    void showPrompt(JACKPOT_TYPE tier, bool unlocked, bool withSound);
    /// Plays the closing timeline of the prompt last shown.
    void closePrompt();
    /// The prompt's item goes at once, without its closing.
    void hidePrompt();
    /// The wave across "jackpotLayer": rightwards as a tier opens, leftwards as one closes.
    void playWave(bool unlocked);

    bool majorLocked() const { return m_majorLocked; }
    bool grandLocked() const { return m_grandLocked; }
    /// The prompt last shown, and whether it is up (shown and not yet hidden).
    JACKPOT_TYPE promptTier() const { return m_promptTier; }
    bool promptUnlocked() const { return m_promptUnlocked; }
    bool promptShown() const;
    /// The prompt's timeline to open or close a tier, "majorUnlockShow" to "grandLockHide".
    static std::string promptTimeline(JACKPOT_TYPE tier, bool unlocked, bool showing);
    engine::Node* wave() const { return m_wave.get(); }

private:
    engine::Node* promptItem() const;

    engine::Node& m_owner;
    Look m_look;
    engine::WeakPtr<engine::Node> m_panel;
    engine::WeakPtr<engine::Node> m_jackpotLayer;
    engine::WeakPtr<engine::Node> m_prompt;
    engine::WeakPtr<engine::Node> m_wave;
    bool m_majorLocked = false;
    bool m_grandLocked = false;
    JACKPOT_TYPE m_promptTier = JACKPOT_GRAND;
    bool m_promptUnlocked = false;
};
