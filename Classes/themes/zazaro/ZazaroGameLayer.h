#pragma once

#include "machine/screen/ScreenHooks.h"
#include "themes/common/ThemeScreen.h"
#include "themes/zazaro/GameModeZazaro.h"

#include <string_view>
#include <vector>

namespace engine {
class Sprite;
}

/// Zazaro's screen: the magnifier. A bonus symbol flashes and a magnifier is laid on it; it moves to the
/// window that the rules chose, searches it along one of three paths while both lights swing onto it, and
/// the cells that the rules turned wild show their wilds one after the other (49). The lines wait for the
/// end.
class ZazaroGameLayer : public ThemeScreenWith<GameModeZazaro> {
public:
    static constexpr float kMagnifierMoves = 2;
    static constexpr float kLightsMove = 2.3f;
    static constexpr float kSearchTests = 3.3f;
    static constexpr float kCleanUp = 6;
    static constexpr float kTestEvery = 0.5f;
    static constexpr float kNextAfterCleanUp = 1;
    static constexpr int kBonusAniTag = 1000;
    static constexpr int kMagnifierTag = 1001;

    /// The magnifier, for `ScreenHooks`.
    static void addScreenHooks(ScreenHooks::Rows rows);

    void bind(engine::LayoutBinder& layout) override;
    void setDisplayVaildLine() override;

    /// The scan order of a pattern (1 to 3), as places in the window's order.
    static std::vector<int> scanOrder(int scanType);

    int scanType() const { return m_scanType; }
    const std::vector<MatrixPos>& scanCells() const { return m_vecScanZazaro; }
    /// The effect's nodes on the npc layer: a bonus animation and a magnifier a bonus cell.
    std::size_t effectNodes() const;
    engine::Node* magnifier() const { return m_pMagnifier.get(); }
    engine::Sprite* lightLeft() const { return m_spriteLightLeft.get(); }
    engine::Sprite* lightRight() const { return m_spriteLightRight.get(); }
    engine::Vec2 magnifierCentre() const { return m_magnifierCentre; }

private:
    void showMagnifier();
    void setWildAniData();
    void playBonusAniZazaro();
    void runMagActioinZazaro();
    void runBonusActionOne();
    void runBonusActionTwo();
    void runBonusActionThree();
    void playSearchSounds();
    void setLightAction();
    void delayRunWildActioinZazaro();
    void runWildActioinZazaro(std::size_t index);
    void delayEndEffectCallBackZazaro();
    void endEffectCallBackZazaro(float delay);

    engine::Vec2 getPos(std::size_t index) const;
    void runCCBAnimation(const MatrixPos& cell, std::string_view timeline);
    engine::Node* playAnimation(std::string_view file, std::string_view timeline);
    void removeSceneAni();

    engine::RefPtr<engine::Sprite> m_spriteLightLeft;
    engine::RefPtr<engine::Sprite> m_spriteLightRight;
    engine::WeakPtr<engine::Node> m_pMagnifier;
    engine::WeakPtr<engine::Node> m_pBonusAni;
    /// Every bonus animation and magnifier laid this effect, the last of each being the two above.
    std::vector<engine::WeakPtr<engine::Node>> m_effectNodes;
    engine::Vec2 m_magnifierCentre;
    int m_scanType = 1;
    std::vector<MatrixPos> m_vecMagnifierZazaro;
    std::vector<MatrixPos> m_vecScanZazaro;
    std::vector<engine::WeakPtr<SymbolSpriteUnit>> m_vecWildCopyZazaro;
    std::vector<MatrixPos> m_vecBonusZazaro;
    std::vector<MatrixPos> m_vecChangeZazaro;
};

using CCbLoaderZazaroGameLayer = engine::Loader<ZazaroGameLayer>;
