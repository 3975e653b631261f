#pragma once

#include "machine/screen/ScreenHooks.h"
#include "themes/common/ThemeScreen.h"

#include <vector>

/// One of a retired machine's own effects: the step that plays it and, for the measuring tools, the one that
/// settles it without a show (without one they hand it to the screen's `addLevelModeTestCode`).
struct RetiredEffect {
    SymbolLinkTypeTag effect;
    EffectHandler play;
    EffectHandler settle = nullptr;
};

/// The screen of a retired machine whose own effects each play at once and hold the spin's lines back until
/// they have. `Screen` lists them once, in `static std::vector<RetiredEffect> ownEffects()`: that list gives
/// its `ScreenHooks` rows, in its order, and the effects that its lines wait for.
template <class Screen, class Mode>
class RetiredScreenWith : public ThemeScreenWith<Mode> {
public:
    /// The own effects, for `ScreenHooks`.
    static void addScreenHooks(ScreenHooks::Rows rows) {
        for (const RetiredEffect& own : Screen::ownEffects()) {
            rows.effect(own.effect, own.play, own.settle);
        }
    }

protected:
    RetiredScreenWith() {
        std::vector<SymbolLinkTypeTag> held;
        for (const RetiredEffect& own : Screen::ownEffects()) {
            held.push_back(own.effect);
        }
        this->holdLinesFor(std::move(held));
    }
};
