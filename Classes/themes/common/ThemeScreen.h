#pragma once

#include "dialogs/MusicFade.h"
#include "machine/screen/GameMainLayer.h"

namespace engine {
class Scene;
}

/// What a themed machine's screen needs beyond the generic one. Derive from `ThemeScreenWith<Rules>`;
/// docs/themes.md walks through a whole theme.
class ThemeScreen : public GameMainLayer {
public:
    /// Shows the lines, unless the spin has one of the effects that hold them back.
    void setDisplayVaildLine() override;

protected:
    /// A spin with one of these effects shows no lines until the effect does, as with `showNextEffectTime`.
    void holdLinesFor(std::vector<SymbolLinkTypeTag> effects) { m_lineHolders = std::move(effects); }
    /// Covers the machine with a bonus game. When that pops itself, the screen books `bonusGameWin` and goes
    /// on with its effects.
    static void pushBonusScene(engine::Scene* scene);

    MusicFade m_musicFade{*this};

private:
    std::vector<SymbolLinkTypeTag> m_lineHolders;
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

private:
    Rules m_rules;
};
