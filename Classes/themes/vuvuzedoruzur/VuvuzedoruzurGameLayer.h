#pragma once

#include "themes/common/OwnEffectsScreen.h"
#include "themes/common/ReelBigWilds.h"
#include "themes/vuvuzedoruzur/GameModeVuvuzedoruzur.h"

#include <optional>

/// Vuvuzedoruzur's screen: the big dolphin of the free spins. It comes onto the reel that the rules turned
/// wild in the first free spin, swims a reel to the right as each free spin starts, and slides out with its
/// reel in the first spin after the round. The win lines of a free spin wait for the dolphin.
class VuvuzedoruzurGameLayer : public OwnEffectsScreenWith<VuvuzedoruzurGameLayer, GameModeVuvuzedoruzur> {
public:
    static constexpr float kEntrancePause = 2.5f;
    static constexpr float kStayPause = 1;
    static constexpr float kSwimSeconds = 1.1f;

    /// Its own effects, each holding the spin's lines back until it has played: the dolphin's effect.
    static std::vector<OwnEffect> ownEffects();

    void showGameAnima() override;
    void actionDoneSetGameBgAnima() override;

    /// The dolphin on screen, or null.
    SymbolSpriteUnit* dolphin() const { return m_dolphin; }
    int dolphinReel() const { return m_dolphinReel; }
    /// An empty step to schedule: gives the reels' rows and does nothing else; nothing calls it.
    int pushInLineSp() const;

private:
    void showDolphin();
    void addBigSymbol();
    /// A point of a reel's holder in the clipping node.
    engine::Vec2 inClip(engine::Vec2 world) const;

    engine::RefPtr<SymbolSpriteUnit> m_dolphin;
    int m_dolphinReel = -1;
    /// Where the swim of this spin ends, in the clipping node, while it is under way.
    std::optional<engine::Vec2> m_swimTarget;
    ReelBigWilds m_leaving{*this};
};

using CCbLoaderVuvuzedoruzurGameLayer = engine::Loader<VuvuzedoruzurGameLayer>;
