#pragma once

#include "machine/wins/BigWinEnhance.h"
#include "themes/common/OwnEffectsScreen.h"
#include "themes/retired/vav/GameModeRio.h"

#include <array>
#include <vector>

class BonusRioReward;

/// One slot of the medal row.
struct BonusCollectInfo {
    RIO_BONUS_TYPE kind = RIO_EMPTY;
    /// The medal resting in the slot, a child of the flight layer.
    engine::WeakPtr<SymbolSpriteUnit> placed;
    /// Where the slot stands: the layout's "slot_layer1" to "slot_layer6".
    engine::RefPtr<engine::Node> slot;
};

/// Vav's screen: every medal that lands flies from its cell into the row of six; the sixth opens the reward,
/// which the player collects or takes to the multiplier wheel, and the row empties.
class RioGameLayer : public OwnEffectsScreenWith<RioGameLayer, GameModeRio>, public WinWheelListener {
public:
    static constexpr int kSlots = GameModeRio::kSlots;

    /// Its own effects, each holding the spin's lines back until it has played: the medals' flight.
    static std::vector<OwnEffect> ownEffects();

    void bind(engine::LayoutBinder& layout) override;
    void onEnter() override;
    void onExit() override;
    /// Every medal in the row shines as a spin starts.
    void playGameScreenAnimation() override;
    /// For the measuring tools: pays each medal of the spin its share of the row's reward at once, which is
    /// what it brings when its row fills.
    void addLevelModeTestCode(SymbolLinkTypeTag effect) override;
    /// The wheel that the reward opened closes: the reward ends, and the wheel goes on with the queue.
    void onWinWheelClosing() override;

    /// Ends a reward: the popup goes, the row empties and the medals that waited fly into it.
    void RemoveBonusRioReward();
    /// Lays a medal of the kind in the slot, and saves the row, as restoring a saved row would.
    void setInitCreateFixUnit(int slot, RIO_BONUS_TYPE kind);

    const std::array<BonusCollectInfo, kSlots>& medalRow() const { return m_row; }
    BonusRioReward* rewardPopup() const { return m_reward.get(); }
    bool rewardShowing() const { return m_rewardShowing; }
    std::size_t pendingMedals() const { return m_pending.size(); }

private:
    void playMedals();
    void createRunAnimaBonusUnit();
    void addFlyBonusUnit(engine::Vec2 point, const SymbolInfoTag& medal);
    void playBonusChangeAnima(SymbolSpriteUnit* medal);
    void medalRotateCallback(SymbolSpriteUnit* medal);
    void arrivedCallback(SymbolSpriteUnit* medal, int slot);
    void addRewardCoin();
    float getRewardPercent() const;
    void resetRewardEffect();
    void showBonusRewardLayer();
    void setBonusRewardLayerCanTouch();
    void playCleanFixUnitAnima();
    void endReward(bool wheelGoesOn);
    /// Lays the saved row's medals in their slots, as the screen first enters.
    void restoreRow();

    bool isSetDelayTime() const;
    int getNextSetPosIndex() const;
    bool isAllArrivedEnd() const;
    void isCleanSetArray(bool clean);
    void setCollectPosType(RIO_BONUS_TYPE kind, int slot);
    void setCollectFixSprite(SymbolSpriteUnit* medal, int slot);
    engine::Vec2 getFlyEndPos(int slot) const;
    static void cleanFixUnit(engine::Node* medal);
    static void setCompleteCallBackNull(SymbolSpriteUnit* /*medal*/) {}
    void playHideBgAnima();
    void playShowBgAnima();

    float m_flyDelay = 0;
    int m_arrived = 0;
    std::vector<MatrixPos> m_bonusPos;
    std::array<BonusCollectInfo, kSlots> m_row;
    engine::WeakPtr<BonusRioReward> m_reward;
    bool m_rewardShowing = false;
    std::vector<engine::WeakPtr<SymbolSpriteUnit>> m_pending;
    /// The wheel of the last reward goes on with the queue: the medals that fly after it do not.
    bool m_queueWithWheel = false;
    /// Whether the saved row was laid out, at the screen's first entry.
    bool m_rowRestored = false;
};

using CCbLoaderRioGameLayer = engine::Loader<RioGameLayer>;
