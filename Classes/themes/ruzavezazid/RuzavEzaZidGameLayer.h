#pragma once

#include "themes/common/OwnEffectsScreen.h"
#include "themes/ruzavezazid/GameModeRuzavEzaZid.h"

#include <array>

/// RuzavEzaZid's screen. Through free spins a big figure stands over the wild first reel; on a free spin with
/// changed cells it calls the small figures, which drop onto their cells, the reels shake, and the cells turn
/// wild (88). The lines wait for them. The last free spin leaves the column's big wild in place of the
/// figure.
class RuzavEzaZidGameLayer : public OwnEffectsScreenWith<RuzavEzaZidGameLayer, GameModeRuzavEzaZid> {
public:
    static constexpr int kSmallFigures = 4;
    static constexpr float kDropSeconds = 1.8f;
    static constexpr float kShakeSeconds = 0.5f;
    static constexpr float kLinesAfter = 1;

    ~RuzavEzaZidGameLayer() override;
    /// Its own effects, each holding the spin's lines back until it has played: the change.
    static std::vector<OwnEffect> ownEffects();

    void onEnter() override;
    void showGameAnima() override;
    void actionDoneSetGameBgAnima() override;

    SymbolSpriteUnit* bigFigure() const { return m_bigFigure.get(); }
    bool bigFigureShown() const { return m_bigFigureShown; }
    /// Hides the small figures.
    void disShowSmallPerson();
    void initChangeCol() { m_changeCells.clear(); }

private:
    void createBigSymbol();
    void createFourFixSymbol();
    void showFixBigSymbolStoneage();
    void playChange();
    void freespinChange();
    void shakeAllSymbol();
    void playFreespinChangWildAnima();

    std::vector<MatrixPos> m_changeCells;
    std::size_t m_nextChange = 0;
    engine::RefPtr<SymbolSpriteUnit> m_bigFigure;
    bool m_bigFigureShown = false;
    std::array<engine::RefPtr<SymbolSpriteUnit>, kSmallFigures> m_smallFigures;
};

using CCbLoaderRuzavEzaZidGameLayer = engine::Loader<RuzavEzaZidGameLayer>;
