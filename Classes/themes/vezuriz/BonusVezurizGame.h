#pragma once

#include "engine/layout/Layout.h"
#include "engine/scene/Layer.h"
#include "themes/common/ShieldedPickItem.h"
#include "themes/vezuriz/VezurizBonusRules.h"

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace engine {
class Label;
class Menu;
class Particles;
class Scene;
class Sprite;
} // namespace engine

class VezurizReward;
class VezurizSymbol;

/// Vezuriz's lantern pick, a scene of its own ("BonusGameVezuriz.ccbi"). Eighteen lanterns hide three of
/// each of six kinds; each pick flies a spark to its kind's row, and the first kind found three times wins
/// the total bet times its multiplier (3, 5, 7, 9, 12 or 15). The win is paid once, as the board reveals
/// itself (to the balance, or inside free spins into the round's win); then the result panel collects it
/// ("button") or spins the multiplier wheel ("increase"), after which the game returns to the machine.
class BonusVezurizGame : public engine::Layer, public engine::LayoutOwner, public ShieldedPickBoard {
public:
    static constexpr float kCurtainShield = 1;
    static constexpr float kShimmerEvery = 1;
    static constexpr float kFlight = 0.7f;
    static constexpr float kFlightHeight = 100;
    static constexpr float kSparkStays = 0.5f;
    static constexpr float kGameOverAfter = 1.5f;
    static constexpr float kResultAfter = 1.5f;

    static engine::Scene* scene();

    void bind(engine::LayoutBinder& layout) override;
    void onNodeLoaded() override;
    void onEnter() override;
    void onExit() override;

    /// Shields the board from every touch until `removeSwallowTouchLayer`; raising it twice changes nothing.
    void addSwallowTouchLayer();
    void removeSwallowTouchLayer();
    /// A lantern of `kind` was picked, its picture standing at `point` in the world.
    void touchRewardBack(int kind, int score, engine::Vec2 point);
    /// Returns to the machine, once.
    void onPressOK();
    /// Opens the multiplier wheel over the win.
    void showReleaseLayer();

    const std::vector<VezurizReward*>& lanterns() const { return m_lanterns; }
    int multiplier() const { return m_multiplier; }
    std::int64_t bonusWin() const { return m_bonusWin; }
    int picksOf(int kind) const { return m_pickCounts.at(static_cast<std::size_t>(kind)); }

    PickShield& pickShield() override;
    void itemPicked(ShieldedPickItem& /*item*/) override {}
    void itemRevealed(ShieldedPickItem& item) override;

private:
    void createChoiceSymbol();
    void setChoiceSymbolInfo();
    /// Whether some kind has three lanterns that a tap can pick: a board without one could never end.
    bool canBeWon() const;
    /// Gives the machine back at once, with nothing won.
    void giveBack();
    void createKindTrackers();
    void playAnimation();
    void updateTouchNum();
    void checkIsSelectOver();
    void gameOver();
    void updateLastWinLable();
    void showJieSuan();
    static void disShowFlyParticle(engine::Node* particle);
    void openBoard();

    std::vector<VezurizReward*> m_lanterns;
    std::array<int, VezurizBonusRules::kKinds> m_pickCounts{};
    int m_currentKind = VezurizBonusRules::kNoKind;
    int m_multiplier = 0;
    std::int64_t m_bonusWin = 0;
    float m_boardScale = 1;
    std::array<VezurizSymbol*, VezurizBonusRules::kKinds> m_kindTrackers{};
    std::optional<PickShield> m_shield;
    bool m_closing = false;

    engine::RefPtr<engine::Menu> m_menu;
    engine::RefPtr<engine::Node> m_choiceSymbolNode;
    engine::RefPtr<engine::Node> m_scaleNode;
    engine::RefPtr<engine::Node> m_scaleNodeDi;
    engine::RefPtr<engine::Node> m_scaleNodeX;
    engine::RefPtr<engine::Node> m_curtain;
    engine::RefPtr<engine::Node> m_stars;
    engine::RefPtr<engine::Sprite> m_wheelBadge;
    engine::RefPtr<engine::Label> m_wheelCount;
    std::array<engine::RefPtr<engine::Label>, VezurizBonusRules::kKinds> m_kindLabels;
    std::array<engine::RefPtr<engine::Node>, VezurizBonusRules::kKinds> m_kindBottoms;
    engine::RefPtr<engine::Label> m_betLabel;
    engine::RefPtr<engine::Label> m_multiplierLabel;
    engine::RefPtr<engine::Label> m_winLabel;
    std::array<engine::RefPtr<engine::Sprite>, VezurizBonusRules::kKinds> m_resultPictures;
};
