#pragma once

#include "outcome/RulesAdapter.h"
#include "themes/common/OwnEffectsScreen.h"
#include "themes/retired/voltaic/VoltaicRules.h"

/// Voltaic's rules in play: `VoltaicRules` over the game's spin, and what the screen reads of the spin that
/// stopped.
using GameModeVoltaic = GameModeWith<VoltaicRules, &VoltaicRules::present>;

class SpecialSymbolUnit;
class BonusVoltaicReward;

/// Voltaic's screen: the bonus symbol's discharge that turns the planted symbols wild, the scatters' values,
/// the counter of the free spins they add, and the train and bell sounds of free spins and the base game.
class VoltaicGameLayer : public OwnEffectsScreenWith<VoltaicGameLayer, GameModeVoltaic> {
public:
    /// Its own effects, each holding the spin's lines back until it has played: the discharge and the scatter
    /// values.
    static std::vector<OwnEffect> ownEffects();

    void onEnter() override;
    void onExit() override;
    void setFsEffectChange() override;
    void setFsOverEffectChange() override;

    SpecialSymbolUnit* freeSpinCounter() const { return m_counter.get(); }

    /// The reward panel of added free spins, which no step attaches: goes when there is one, and the queue
    /// goes on.
    void removeBonusRewardLayer();
    /// The reward panel's show, which this screen leaves to its counter.
    void showScatterRewardLayer() {}

private:
    void playChangeToWild();
    void playScatterValues();

    void electricCloseAnima();
    void playChangeToWildAnima();
    void playScatterMultipAnima();
    void playScatterAnima();
    void showMultySymbol();
    void postChangeFreespinNum();
    void playTrainSound();
    void playDingSound();

    MatrixPos m_bonusPos{.x = 0, .y = 0};
    std::vector<MatrixPos> m_plantedPos;
    std::vector<VoltaicRules::ValuedScatter> m_scatterPos;
    std::vector<engine::WeakPtr<SymbolSpriteUnit>> m_scatterUnits;
    engine::WeakPtr<BonusVoltaicReward> m_rewardLayer;
    engine::WeakPtr<SpecialSymbolUnit> m_counter;
};

using CCbLoaderVoltaicGameLayer = engine::Loader<VoltaicGameLayer>;
