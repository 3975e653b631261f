#pragma once

#include "themes/common/OwnEffectsScreen.h"
#include "themes/retired/zovudirazavi/GameModeZovudIrazavi.h"

#include <array>
#include <vector>

/// The directions of the fire that bursts from a cell; each fire sprite's timeline says it.
enum CHILI_FIRE_DIR {
    CHILI_FIRE_RIGHT = 0,
    CHILI_FIRE_LEFT = 1,
    CHILI_FIRE_UP = 2, ///< Towards the higher rows.
    CHILI_FIRE_DOWN = 3,
};

/// ZovudIrazavi's screen: the bonus symbol shows how many big wilds it brings, every half-shown big wild is
/// pushed into place and the board shakes, in free spins on every spin. A fire burst from a special cell,
/// which sets other cells alight, stands ready for a rule that names the cells.
class ZovudIrazaviGameLayer : public OwnEffectsScreenWith<ZovudIrazaviGameLayer, GameModeZovudIrazavi> {
public:
    /// Its own effects, each holding the spin's lines back until it has played: the bonus's and the free
    /// spins' big wilds.
    static std::vector<OwnEffect> ownEffects();

    void bind(engine::LayoutBinder& layout) override;
    void onEnter() override;
    /// At each free spin's start the reels that show a wild lie over the others.
    void showGameAnima() override;

    // The fire burst.

    void showSpecialAnim();
    void showFireAnim();
    void createSymbolFire(const MatrixPos& cell, CHILI_FIRE_DIR direction, float value);
    void changeOtherSymbol();
    void showFireDi() {}
    void disShowFireDi() {}

    SymbolSpriteUnit* fire(CHILI_FIRE_DIR direction) const { return m_fire[direction].get(); }
    engine::Node* clipNode() const { return m_clip.get(); }

private:
    void playBonusBigWilds();
    void playFreeSpinBigWilds();
    void copyFromRules();

    void showBonusAnim();
    void showFlyPisa();
    void pushBigSymbol();
    void resetBigSymbolPos();
    void shakeAllSymbol();
    void changeReelZorder();
    void preCreateAllFire();
    void createClipNpc();

    // Node callbacks.

    static void spCopySetDisVisible(engine::Node* node) { node->setVisible(false); }
    static void showPisaAnim(engine::Node* node);
    static void removeSymbolCaller(engine::Node* node) { node->removeFromParent(); }

    std::array<engine::WeakPtr<SymbolSpriteUnit>, 4> m_fire;
    MatrixPos m_specialPos = ZovudIrazaviRules::kNoCell;
    MatrixPos m_firstBonusPos = ZovudIrazaviRules::kNoCell;
    std::vector<MatrixPos> m_bonusPos;
    std::vector<MatrixPos> m_halfBigWildPos;
    std::vector<MatrixPos> m_halfBigSymbolPos;
    engine::WeakPtr<engine::Node> m_clip;
    engine::RefPtr<engine::Node> m_chiliFlower;
};

using CCbLoaderZovudIrazaviGameLayer = engine::Loader<ZovudIrazaviGameLayer>;
