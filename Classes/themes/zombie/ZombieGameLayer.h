#pragma once

#include "outcome/RulesAdapter.h"
#include "themes/common/OwnEffectsScreen.h"
#include "themes/zombie/ZombieRules.h"

namespace engine {
class Particles;
}

using GameModeZombie = GameModeWith<ZombieRules>;

/// Zombie's screen: rain falls over the machine, and the zombies bite one after another, two seconds apart
/// (50): each shakes its bottle, the cell it bit becomes a zombie of the bitten kind, and it settles into its
/// idle wild. The lines wait for the last of them.
class ZombieGameLayer : public OwnEffectsScreenWith<ZombieGameLayer, GameModeZombie> {
public:
    static constexpr float kBiteSeconds = 2;
    static constexpr float kSettleAfter = 1.9f;
    static constexpr float kThunderSeconds = 5;

    ZombieGameLayer();
    /// Its own effects, each holding the spin's lines back until it has played: the bites.
    static std::vector<OwnEffect> ownEffects();

    /// The bites play on the layer over the reels ("npclayer"): a screen layout without it is reported.
    void bind(engine::LayoutBinder& layout) override;
    void onEnter() override;
    void onExit() override;

    /// The layout a bitten cell of the type becomes, in free spins or not.
    static std::string getChangeWildName(TAG_SYMBOL_TYPE bitten, bool inFreeSpins);

private:
    void playBites();
    void delayRunAction();
    void removeSceneAni();
    void playWildAni(std::size_t zombie);
    void playChangeWildAni(std::size_t zombie);
    void wildActionDone(std::size_t zombie);
    void playEffect(int code);

    ZombieRules::Shown m_shown;
    engine::RefPtr<engine::Particles> m_rainParticle;
};

using CCbLoaderZombieGameLayer = engine::Loader<ZombieGameLayer>;
