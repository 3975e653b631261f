#pragma once

#include "machine/screen/ScreenHooks.h"
#include "themes/common/ThemeScreen.h"

#include <vector>

/// One of a themed machine's own effects: the step that plays it and, for the measuring tools, the one that
/// settles it without a show (without one they hand it to the screen's `addLevelModeTestCode`).
struct OwnEffect {
    SymbolLinkTypeTag effect;
    EffectHandler play;
    EffectHandler settle = nullptr;
};

/// The screen of a themed machine whose own effects each hold the spin's lines back until they have played.
/// `Screen` lists them once, in `static std::vector<OwnEffect> ownEffects()`: that list gives its
/// `ScreenHooks` rows, in its order, and the effects that its lines wait for.
template <class Screen, class Mode>
class OwnEffectsScreenWith : public ThemeScreenWith<Mode> {
public:
    /// The own effects, for `ScreenHooks`.
    static void addScreenHooks(ScreenHooks::Rows rows) {
        for (const OwnEffect& own : Screen::ownEffects()) {
            rows.effect(own.effect, own.play, own.settle);
        }
    }

protected:
    OwnEffectsScreenWith() {
        std::vector<SymbolLinkTypeTag> held;
        for (const OwnEffect& own : Screen::ownEffects()) {
            held.push_back(own.effect);
        }
        this->holdLinesFor(std::move(held));
    }
};
