#pragma once

#include "dialogs/MusicFade.h"
#include "machine/screen/GameMainLayer.h"
#include "tables/SymbolType.h"

#include <map>
#include <string>

namespace engine {
class Scene;
}

/// What a themed machine's screen needs beyond the generic one. Derive from `ThemeScreenWith<Rules>`;
/// docs/themes.md walks through a whole theme.
///
/// The base binds "npclayer" for every machine; a theme that binds it again after the base binds the same
/// member.
class ThemeScreen : public GameMainLayer {
public:
    /// Shows the lines, unless the spin has queued one of the effects that hold them back, and after the
    /// delay of those that put them off.
    void setDisplayVaildLine() override;
    /// Lays a layout over the stopped symbol of a cell (a row overlay, tag 997, that the reel clears at its
    /// next stop), hides the symbol and registers the layout for the cell. Gives it; null without the cell's
    /// symbol or the layout.
    SymbolSpriteUnit* layOverCell(const MatrixPos& cell, const std::string& layout);
    /// Opens on the row's entry sound, and fades its music in after it (`presentation.entry`).
    void onEnter() override;
    /// Free spins turn the machine to its free-spin look and back (the row's `presentation.freeSpinLook`). A
    /// screen that overrides them calls these first.
    void setFsEffectChange() override;
    void setFsOverEffectChange() override;

protected:
    /// A spin that queued one of these effects shows no lines until the effect does, as with
    /// `showNextEffectTime`. A spin that did not queue it shows them as usual.
    void holdLinesFor(std::vector<SymbolLinkTypeTag> effects) { m_lineHolders = std::move(effects); }
    /// A spin that queued some of these effects shows its lines `seconds` after the reels stop for each of
    /// them, for a machine whose effects play for a set time and leave the lines to come after them.
    void delayLinesFor(std::vector<SymbolLinkTypeTag> effects, float seconds) {
        m_lineDelayers = std::move(effects);
        m_lineDelay = seconds;
    }
    /// Covers the machine with a bonus game. When that pops itself, the screen books `bonusGameWin` and goes
    /// on with its effects. Covering the machine keeps a free-spin round's spins left: only leaving the
    /// machine ends them.
    static void pushBonusScene(engine::Scene* scene);

    /// Sets the z-order of a reel's unit, so that one reel's art lies over its neighbours'.
    void setReelZOrder(int reel, int zOrder);
    /// Gives every reel the depth at which each kind of symbol stands in it.
    void setSymbolDepths(const std::map<TAG_SYMBOL_TYPE, int>& depths);
    /// Starts the spins that the feature granted by `respin.rewardSpinNum`: they run as soon as both spin
    /// gates are open, checked every `interval` seconds, behind the touch shield.
    void startRewardSpins(float interval = 0.5f);
    /// Lays the machine's wild over the stopped symbol of a cell (a row overlay, tag 997, that the reel
    /// clears at its next stop), hides the symbol a moment later and registers the wild for the cell. Gives
    /// the wild. A cell listed twice gets two.
    SymbolSpriteUnit* putWildOver(const MatrixPos& cell);
    /// The free spins' music: the look's (`presentation.freeSpinLook.music`), else the machine's
    /// (`presentation.freeSpinMusic`).
    static std::string freeSpinMusic();
    /// Plays it.
    static void playFreeSpinMusic();
    /// Fades in the machine's own music, the one that follows its entry sound (`presentation.entry.music`).
    void playOwnMusic();
    /// A round of the machine's own is running, whose sounds keep the entry's music off when it falls due.
    virtual bool roundHoldsMusic() { return false; }

    MusicFade m_musicFade{*this};

private:
    /// The entry's music, unless a round holds it off.
    void playEntryMusic();

    std::vector<SymbolLinkTypeTag> m_lineHolders;
    std::vector<SymbolLinkTypeTag> m_lineDelayers;
    float m_lineDelay = 0;
    bool m_enteredBefore = false;
};

/// A themed screen that owns its rules, a `GameMode`, and hands them to the spin cycle.
template <class Rules>
class ThemeScreenWith : public ThemeScreen {
public:
    bool init() override {
        if (!ThemeScreen::init()) {
            return false;
        }
        setGameMode(&m_rules);
        return true;
    }

    Rules& rules() { return m_rules; }
    const Rules& rules() const { return m_rules; }

private:
    Rules m_rules;
};
