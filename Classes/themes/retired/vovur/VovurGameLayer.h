#pragma once

#include "machine/screen/ScreenHooks.h"
#include "themes/common/ThemeScreen.h"
#include "themes/retired/vovur/GameModeVovur.h"

namespace engine {
class Sprite;
}

/// Vovur's screen: the fruit reel beside the reels ("reel_unit5", one fruit a row), which rises on every
/// winning spin to show the three fruits whose sum multiplies the spin's line wins.
class VovurGameLayer : public ThemeScreenWith<GameModeVovur> {
public:
    /// The fruit reel's rise, for `ScreenHooks`.
    static void addScreenHooks(ScreenHooks::Rows rows);

    /// The layout of a fruit; empty for a value that is none.
    static std::string getRaseVovurCCBName(VovurType type);

    VovurGameLayer();
    void bind(engine::LayoutBinder& layout) override;
    void onEnter() override;

    /// The fruits that the fruit reel shows, bottom row first.
    const std::vector<engine::WeakPtr<SymbolSpriteUnit>>& shownFruits() const { return m_shownFruits; }

private:
    void playFruitRise();
    /// Builds the fruit reel once: its clip, the strip that waits above the window and one fruit a row.
    void createVovurReelLayer();
    /// Shows the fruits of the rows again and fills the strip above the window with three screens of fruits.
    void initVovurFIFOSymbol();
    /// The rise: the drawn fruits come down the strip onto the rows, and the queue goes on.
    void runRaseReelLayer();
    void riseEnded();
    SymbolSpriteUnit* addStripFruit(VovurType type, engine::Vec2 position);

    std::vector<VovurType> m_vovurTypes;
    engine::WeakPtr<engine::Sprite> m_fruitReelFrame;
    engine::WeakPtr<engine::Node> m_strip;
    std::vector<engine::WeakPtr<SymbolSpriteUnit>> m_shownFruits;
    /// The strip's fruits, with the arrivals and copies of the last rise, which the next refill takes away.
    std::vector<engine::WeakPtr<SymbolSpriteUnit>> m_stripFruits;
};

using CCbLoaderVovurGameLayer = engine::Loader<VovurGameLayer>;
