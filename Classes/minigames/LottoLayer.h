#pragma once

#include "dialogs/CountUp.h"
#include "engine/layout/Layout.h"
#include "engine/scene/Layer.h"
#include "minigames/LottoManager.h"
#include "rewards/RewardNodes.h"

#include <array>

namespace engine {
class Scene;
}

/// The lotto screen. A card of a tier is opened, its reward shown on a panel and granted when the player
/// collects it, once for each card; only then is the lower card count saved. Every tenth card gives a free
/// silver one. From here the shop of each tier and the prize table open.
class LottoLayer : public engine::Layer, public engine::LayoutOwner {
public:
    static constexpr const char* kMsgCardsChanged = "update_lotto_card_num";
    static constexpr const char* kFirstVisitKey = "first_enter_lotto_layer";
    static constexpr int kCardsPerSilver = 10;

    /// The buttons, by tag. Open and buy come in three, a hundred apart by tier.
    enum Button { Back = 0, Info = 1, Collect = 2, OpenCopper = 100, BuyCopper = 101 };

    static engine::Scene* createScene();
    static LottoLayer* createLottoLayer();

    void bind(engine::LayoutBinder& layout) override;
    void onNodeLoaded() override;
    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(const engine::Touch&) override { return true; }

    /// Whether a card is open and its reward not yet collected.
    bool isCardOpen() const { return m_cardOpen; }

private:
    struct Tier {
        rewards::MenuRef menu;
        rewards::LabelRef count;
        engine::WeakPtr<engine::Node> open, buy;
        int held = 0;
    };

    void initMapSceneData();
    void setLabTicketNum();
    void updateLeftTime();
    void setMenuItemStatus();
    void resetMenu();
    void enableMenus(bool enabled);
    void addGuide();

    void onPress(engine::Node* button);
    void playLotto(int tag);
    void showDrawn();
    void reportDraw() const;
    void lottoChooseAnimation();
    void collect();
    void addReward();
    void addMoveEffect(engine::Vec2 target);
    void endAnimation();
    void progressReward();
    /// The bar and its count show the cards opened toward the next free silver card.
    void showProgress();
    /// The silver card has reached its count.
    void progressRewardEnd();
    void updateLottoCard();
    void leave();
    void openShop(int tier);

    void addCoinOrDiamond();

    rewards::MenuRef m_infoMenu, m_backMenu;
    std::array<Tier, LottoManager::kTierCount> m_tiers;
    rewards::NodeRef m_progressHolder, m_background, m_interface, m_rewardPanel, m_ball;
    rewards::LabelRef m_coinLabel, m_gemLabel, m_respinLabel, m_doubleLabel, m_wheelLabel, m_rewardAmount,
        m_rewardName, m_progressCount;
    rewards::SpriteRef m_rewardIcon, m_silverCard;
    engine::RefPtr<engine::Progress> m_bar;

    int m_openedCount = 0;
    /// The full bar's silver card, stored with the tenth card's prize, has yet to fly to its count.
    bool m_barCardOnItsWay = false;
    std::int64_t m_respinLeft = 0;
    std::int64_t m_doubleExpLeft = 0;
    std::int64_t m_shownCoins = 0;
    std::int64_t m_shownGems = 0;
    float m_screenScale = 1;
    LottoRewardInfo m_drawn;
    std::string m_currentTier;
    int m_currentTierIndex = 0;
    bool m_cardOpen = false;
    CountUp m_coinCount{*this};
    CountUp m_gemCount{*this};
};
