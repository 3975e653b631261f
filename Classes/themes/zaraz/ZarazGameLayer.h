#pragma once

#include "outcome/RulesAdapter.h"
#include "themes/common/OwnEffectsScreen.h"
#include "themes/zaraz/ZarazRules.h"

/// The rules in play: `ZarazRules` over the game's spin, which keep the UFOs' paths of the spin on screen.
using GameModeZaraz = GameModeWith<ZarazRules>;

/// Zaraz's screen: the UFOs. For each bonus symbol of a stopped spin a UFO takes off from its cell, hops from
/// cell to cell along the cells that the rules turned wild, leaving a wild on each, and flies off the top of
/// the screen; the bonus cell becomes a wild too. All of a spin's UFOs fly at once, and the effects go on
/// when the last has left. The win lines of such a spin wait for the flights.
class ZarazGameLayer : public OwnEffectsScreenWith<ZarazGameLayer, GameModeZaraz> {
public:
    /// From take-off to the first hop: a pause, the change-wild sound, another pause.
    static constexpr float kTakeOffPause = 0.6f;
    static constexpr float kHopSeconds = 0.6f;
    static constexpr float kHoverSeconds = 0.6f;
    static constexpr float kLandingSeconds = 0.5f;
    static constexpr float kExitSeconds = 0.6f;
    static constexpr int kZUfo = 127;

    /// Its own effects, each holding the spin's lines back until it has played: the UFOs' effect.
    static std::vector<OwnEffect> ownEffects();

    void onEnter() override;

    /// The UFOs of the effect in play that have flown off.
    int goneUfos() const { return m_goneUfos; }

private:
    void playBonusChangeAnima();
    void playUfoFlyAnima(SymbolSpriteUnit* ufo);
    void playUfoDisAppearAnima(const MatrixPos& cell);
    /// A UFO that stood over its cell leaves a wild there.
    void leaveWild(SymbolSpriteUnit* ufo);

    SymbolSpriteUnit* createUfo(const char* kind, const MatrixPos& cell);
    engine::Vec2 cellOnRoot(const MatrixPos& cell);
    static void playZarazSound(const char* sound);

    int m_goneUfos = 0;
    std::size_t m_ufos = 0;
};

using CCbLoaderZarazGameLayer = engine::Loader<ZarazGameLayer>;
