#pragma once

#include "machine/screen/ScreenHooks.h"
#include "themes/common/ThemeScreen.h"
#include "themes/vodizido/GameModeVodizido.h"

/// Vodizido's screen. The reels hatch an egg over each egg cell as they stop; the eggs' effect shows the
/// symbols again once they have hatched, and the lines wait for it. In free spins the wild reel stands as one
/// big symbol, raised over its neighbours. The base's background, free-spin start and free-spin end looks
/// stay off: the machine has none of its own.
class VodizidoGameLayer : public ThemeScreenWith<GameModeVodizido> {
public:
    static constexpr float kHatchSeconds = 1.2f;
    static constexpr float kLinesAfterHatch = 0.5f;

    VodizidoGameLayer();
    /// The eggs, for `ScreenHooks`.
    static void addScreenHooks(ScreenHooks::Rows rows);

    void bind(engine::LayoutBinder& layout) override;
    void showGameAnima() override;

    const std::vector<MatrixPos>& eggsShown() const { return m_vecDanPos; }

private:
    void playEggs();
    void showDanSymbol();
    /// Reels that hold a big symbol this spin draw over their right-hand neighbours.
    void resetReelZorderVodizido();

    std::vector<MatrixPos> m_vecDanPos;
    engine::WeakPtr<engine::Node> m_pParticle;
};

using CCbLoaderVodizidoGameLayer = engine::Loader<VodizidoGameLayer>;
