#pragma once

#include "dialogs/CountUp.h"
#include "engine/layout/Layout.h"
#include "engine/scene/Layer.h"
#include "minigames/ActivityDataManager.h"
#include "minigames/HolidayVipBar.h"
#include "rewards/RewardNodes.h"
#include "state/RewardMarks.h"

#include <array>
#include <vector>

namespace engine {
class Scene;
}
class ActivitySlotReelNode;
class ActivitySpinNode;

/// What the holiday screen shows after a spin or a purchase, smallest first.
enum class ENUM_ACTIVITY_EFFECT_TYPE {
    EFFECT_SHOW_COIN_AND_DIAMOND = 0,
    EFFECT_SHOW_GIFT = 1,
    EFFECT_SHOW_EGG = 2,
    EFFECT_SHOW_SOCK = 3,
    EFFECT_SHOW_PURCHASE = 4,
    EFFECT_SHOW_VIP_LEVELUP = 5,
};

/// The holiday slot: three reels and one pay row. A spin, today's free one or a bought one, draws one symbol
/// a reel and pays every symbol: coins and gems at once, and each gift box, golden egg and sock through its
/// popup. Spins are sold here too, with VIP points, which fill the screen's VIP bar.
///
/// The three symbols are drawn when the spin is taken, and what they pay is owed from then on (`kOwedKey`),
/// stored in one step with the spin; each payment stores what is left with it, and a start pays what a run
/// that ended meanwhile still owed.
class ActivityLayer : public engine::Layer, public engine::LayoutOwner {
public:
    static constexpr const char* kMsgBought = "msg_activity_buy";
    static constexpr int kReels = 3;

    struct RewardAnimaInfo {
        ActivityRewardInfo reward;
        engine::Vec2 position;
        int reel = 0;
    };

    /// A package of spins, by the tag of its buy button.
    struct SpinPackage {
        const char* productId;
        int cents;
        int spins;
        int vipPoints;
    };
    static constexpr std::array<SpinPackage, 4> kPackages = {{{"reelhaven_christmas_b", 499, 3, 500},
                                                              {"reelhaven_christmas_d", 1999, 15, 2000},
                                                              {"reelhaven_christmas_e", 4999, 45, 5500},
                                                              {"reelhaven_christmas_f", 9999, 100, 10000}}};

    /// Settings key: the prizes of the spin under way that are not paid yet, a record a symbol.
    static constexpr const char* kOwedKey = "activity_prizes_owed";

    static engine::Scene* createScene();
    /// At start: pays, at once, what the last spin of a run that ended before its end still owed.
    static void payOwedPrizes();
    /// Saves the balances and goes back to the lobby.
    static void leaveToLobby();

    ActivityLayer();
    ~ActivityLayer() override;

    void bind(engine::LayoutBinder& layout) override;
    void onNodeLoaded() override;
    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(const engine::Touch&) override { return true; }

    ActivitySlotReelNode* reel(int index) const { return m_reels[static_cast<std::size_t>(index)].get(); }
    bool isSpinning() const { return m_spinning; }
    const HolidayVipBar& vipBar() const { return m_vipBar; }

private:
    void initReels();
    void refreshLabels();
    void updateTimes();
    void addSnow();

    void onPress(engine::Node* button);
    void clickSpinBtn();
    void startReel(int index);
    void onReelStopped(int index);
    void readResults();

    void addAnimationOrEffectType(ENUM_ACTIVITY_EFFECT_TYPE effect);
    void showNewAllEffect();
    void animationStarted();
    void animationEnded();
    void payCoinsAndGems();
    void countUp(bool coins, bool gems);
    void presentBoxedPrize();
    void showRewardPopup();
    void collectRewardCallback();
    void flyRewardLabel(engine::Label* target, engine::Node* anchor, const std::string& text, int tag,
                        std::function<void()> grant);
    void addSparkle(engine::Node* anchor, const char* file);

    void buyClick(engine::Node* item);
    void buyCallBack(bool paid);
    void playPurchaseEffect();

    void setShield(bool raised);
    void showSpinTimes();
    /// The owed prizes as they now stand, to be stored with what was just paid.
    RewardMarks::Mark owedMark() const;
    /// The minutes of a box are granted last: they are no more owed from just before.
    void settleMinutes(ACTIVITY_REWARD_TYPE kind);

    std::array<rewards::NodeRef, kReels> m_reelFrames;
    std::array<rewards::SpriteRef, 4> m_packages;
    rewards::NodeRef m_coinAnchor, m_gemAnchor, m_doubleAnchor, m_respinAnchor, m_wheelAnchor, m_vipAnchor;
    rewards::LabelRef m_coinLabel, m_gemLabel, m_spinTimes, m_doubleLabel, m_respinLabel, m_wheelLabel,
        m_vipLevel;
    rewards::NodeRef m_vipHolder, m_snowHolder, m_machine, m_santa, m_decoration0, m_decoration1;
    engine::RefPtr<engine::Node> m_spinPlace;

    std::array<engine::RefPtr<ActivitySlotReelNode>, kReels> m_reels;
    engine::RefPtr<ActivitySpinNode> m_spinButton;
    float m_scale = 1;
    bool m_freeSpinOffered = false;
    bool m_spinning = false;
    std::int64_t m_shownCoins = 0;
    std::int64_t m_shownGems = 0;
    int m_iAnimaIdx = 0;
    std::vector<ENUM_ACTIVITY_EFFECT_TYPE> m_vecAllEffect;
    std::vector<RewardAnimaInfo> m_vecRewardAnimaInfo;
    std::array<std::string, kReels> m_drawnPictures;
    std::vector<ActivityRewardInfo> m_owed;
    ActivityRewardInfo m_boxedReward;
    int m_shownRewardIndex = -1;
    int m_packageIndex = 0;
    HolidayVipBar m_vipBar{*this};
    CountUp m_coinCount{*this};
    CountUp m_gemCount{*this};
};
