#pragma once

#include "dialogs/CustomerLayer.h"
#include "engine/layout/Layout.h"
#include "engine/scene/Layer.h"
#include "machine/freespins/pick/PickGames.h"
#include "themes/dodozader/DodozadERBonusRules.h"

#include <array>
#include <cstdint>
#include <vector>

class BonusRewardDodozadER;

namespace engine {
class Label;
class Menu;
class Scene;
} // namespace engine

/// DodozadER's multiplier pick, the scene that the screen pushes when the collect path is full. The
/// collected money is paid times a multiplier that starts at 1: each pick of the twelve items adds the next
/// of a drawn list of values, until the list is used up. The other items then show decoys, and the result
/// layer (`BonusGameOverDodozadER`) shows base, multiplier and total and pays the total; closing it pops the
/// scene.
class BonusGameDodozadER : public engine::Layer, public engine::LayoutOwner, public MultiplierPickGame {
public:
    static constexpr float kTouchableAfter = 1.5f;
    static constexpr float kTotalAfter = 1;
    static constexpr float kNextPickAfter = 2;
    static constexpr float kDecoysAfter = 2.5f;
    static constexpr float kResultAfter = 3.5f;

    static engine::Scene* scene();

    void bind(engine::LayoutBinder& layout) override;
    void onEnter() override;
    void onExit() override;

    void setAllSymbolCanTouch(bool touchable) override;
    std::vector<int> getReelResultSymbolVec() const override { return m_round.pending(); }
    void setClickReward(int itemTag) override { m_pickedTags.push_back(itemTag); }
    void updateResultVec() override;
    void playShowAni();
    /// Closes the game: its "over" timeline, then the scene pops.
    void popDodozadERScene();

    int multiplierTotal() const { return m_round.multiplier(); }
    const DodozadERBonusRules::Round& round() const { return m_round; }
    const std::vector<engine::RefPtr<BonusRewardDodozadER>>& items() const { return m_items; }

private:
    void setBonusRewardScore();
    void createRewardSymbol();
    void showTotalCoinAndMultiple();
    void setSymbolTouch() { setAllSymbolCanTouch(true); }
    void playTotalWinAni();
    void setCanClick();
    void showOtherSymbol();
    void showGameOver();
    void removeSelf();

    engine::RefPtr<engine::Label> m_multipleLab;
    engine::RefPtr<engine::Label> m_totalWinLab;
    engine::RefPtr<engine::Node> m_gameOverNode;
    std::array<engine::RefPtr<engine::Node>, DodozadERBonusRules::kItems> m_itemHolders;
    int m_itemCount = 0;
    std::string m_itemLayout;
    DodozadERBonusRules::Round m_round;
    std::vector<engine::RefPtr<BonusRewardDodozadER>> m_items;
    std::vector<int> m_pickedTags;
    bool m_leaving = false;
};

/// The result of DodozadER's multiplier pick: base, multiplier and total. It pays the total once, when it is
/// filled, and empties the collect path at the same moment, so that a game killed before the close pays once;
/// its button closes the game.
class BonusGameOverDodozadER : public CustomerLayer {
public:
    static BonusGameOverDodozadER* create(BonusGameDodozadER* parent);

    void bind(engine::LayoutBinder& layout) override;
    void onEnter() override;
    void onExit() override;

    void setParent(BonusGameDodozadER* parent) { m_parent = parent; }
    /// Shows and pays the result.
    void setWinCoinBaseAndMultiplier(std::int64_t base, int multiplier);
    /// Takes the layer off its parent; the game's own close takes it with the scene.
    void quitEnd() { removeSelf(); }

private:
    void button();
    void showEnd() {}
    void removeSelf() { removeFromParent(); }

    engine::WeakPtr<BonusGameDodozadER> m_parent;
    engine::RefPtr<engine::Menu> m_menu;
    bool m_closed = false;
    engine::RefPtr<engine::Label> m_baseLabel;
    engine::RefPtr<engine::Label> m_multiplierLabel;
    engine::RefPtr<engine::Label> m_totalLabel;
};
