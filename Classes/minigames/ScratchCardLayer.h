#pragma once

#include "engine/layout/Layout.h"
#include "engine/scene/Layer.h"
#include "minigames/ScratchCards.h"
#include "rewards/RewardNodes.h"

#include <array>
#include <vector>

class EraserSprite;

/// The scratch card popup. It deals a card of nine symbols whose prize was drawn in advance, lays the cover
/// over it, and when enough is rubbed off shows the three prize symbols and hands over to `ScratchCardOver`,
/// which pays. With no card in hand a touch on the cover offers a video for one, or a tip.
class ScratchCardLayer : public engine::Layer, public engine::LayoutOwner {
public:
    /// The tag under which the lobby holds it.
    static constexpr int kLobbyTag = 8975;
    static constexpr int kShieldTag = 678;
    static constexpr int kGuideTag = 506;

    /// The owner is not kept.
    static ScratchCardLayer* create(engine::Node* owner);

    void bind(engine::LayoutBinder& layout) override;
    void onNodeLoaded() override;
    void onEnter() override;
    void onExit() override;

    REWARD_SYMBOL_TYPE getRewardType() const { return m_rewardType; }
    void setRewardType(REWARD_SYMBOL_TYPE type) { m_rewardType = type; }
    /// Plays the effect of a card just earned.
    void updateScratchCardNumEffect();

    EraserSprite* eraser() const { return m_eraser.get(); }

private:
    /// The cover's priority and the close button's after it, fresh from `DialogManager`.
    void takeTouchPriorities();
    void showGuide();
    void removeGuide();
    void animationCallBack();
    void initData();
    void initEraserSprite();
    void initSymbols();
    void showCardCount(const char* format);
    void onPress();
    void clearUp();
    void showReward();
    void noChance();
    void addShield();
    void removeEffect();
    engine::Node* cardHolder() const;

    rewards::SpriteRef m_cover;
    /// Over the fresh cover that a player without cards cannot scratch: says why.
    rewards::NodeRef m_noCards;
    rewards::MenuRef m_close;
    rewards::LabelRef m_cardCount;
    std::array<rewards::SpriteRef, ScratchCards::kCells> m_cells;
    std::array<rewards::LabelRef, ScratchCards::kSymbols> m_prizeLabels;
    rewards::NodeRef m_effectAnchor;

    engine::RefPtr<EraserSprite> m_eraser;
    REWARD_SYMBOL_TYPE m_rewardType = REWARD_SYMBOL_TYPE::Million;
    std::vector<engine::WeakPtr<engine::Sprite>> m_winningSymbols;
    bool m_closeAfterCard = false;
    bool m_justOpened = false;
    bool m_revealed = false;
    int m_eraserTouchPriority = 0;
    int m_closeTouchPriority = 0;
};
