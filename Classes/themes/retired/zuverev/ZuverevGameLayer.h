#pragma once

#include "themes/common/HeldColumnWild.h"
#include "themes/common/OwnEffectsScreen.h"
#include "themes/retired/zuverev/GameModeZuverev.h"

#include <vector>

/// Zuverev's screen: in free spins one big wild stands over the fifth reel and the marked cells turn wild,
/// under a rain that falls for as long as the screen is on.
class ZuverevGameLayer : public OwnEffectsScreenWith<ZuverevGameLayer, GameModeZuverev> {
public:
    /// Its own effects, each holding the spin's lines back until it has played: the big wild and the marked
    /// cells.
    static std::vector<OwnEffect> ownEffects();

    void bind(engine::LayoutBinder& layout) override;
    void onEnter() override;
    void onExit() override;
    /// At the start of a free spin that follows the end of a round, the big wild leaves the screen and a copy
    /// of it stands in the fifth reel until that reel stops.
    void showGameAnima() override;

    SymbolSpriteUnit* bigWild() const { return m_bigWild.wild(); }

private:
    void playChangeToWild();
    void addBigSymbol();
    void showBgKuangAni();
    void showChangeBigSymbol();

    std::vector<MatrixPos> m_specialPos;
    HeldColumnWild m_bigWild{*this};
    engine::RefPtr<engine::Node> m_particleNode;
};

using CCbLoaderZuverevGameLayer = engine::Loader<ZuverevGameLayer>;
