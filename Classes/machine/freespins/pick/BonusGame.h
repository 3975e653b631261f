#pragma once

#include "engine/layout/Layout.h"
#include "engine/scene/Layer.h"
#include "machine/freespins/pick/PickGames.h"

class BonusReward;

namespace engine {
class Label;
class Menu;
} // namespace engine

/// The generic pick game: the player picks a fixed number of items, and wins the sum of their scores times
/// the bet per line. It then reveals the rest, shows the result, and pops its scene.
///
/// A subclass names the items before it enters, deals their scores, sets the picks and the bet, and opens the
/// board with `setAllSymbolCanTouch`. The win that the board shows is kept for the next launch, which pays it
/// should the game end before its result does.
class BonusGame : public engine::Layer, public engine::LayoutOwner, public ScorePickGame {
public:
    void bind(engine::LayoutBinder& layout) override;
    void onEnter() override;
    void onExit() override;
    void touchRewardSymble(int score) override;

protected:
    /// Puts an untouchable item on each child of "touch_node", and shuffles the list.
    virtual void createRewardSymbol();
    virtual void setBonusRewardScore() {}
    virtual void updateLabelScore();
    /// The background's answer to a pick.
    virtual void showBgAni(int /*score*/) {}
    virtual void showOtherSymbol();
    virtual void showGameOver();
    virtual void addLastWinScore();
    virtual void buttonRelease() {}
    virtual void buttonCollect();
    virtual void addSwallowLayer();
    virtual void removeSwallowLayer();

    /// Blocks the board and adds a pick's score.
    void countPick(int score);
    /// Keeps `m_win`, as the board shows it, owed to the next launch should the game end before its result
    /// pays it; called at each change of it.
    void keepWinSoFar();
    /// Frees the board for the next pick, or goes on to the reveal.
    void updateLable();
    void setAllSymbolCanTouch();
    void popScene();
    /// Every item of the board's list can be picked, and the list holds as many as the game deals when it
    /// names a count: a board that cannot be played to its end would hold the player for good. A game that
    /// keeps its items in a list of its own looks at that list too.
    virtual bool boardServes() const;

    std::string m_itemLayout;
    int m_itemCount = 0;
    int m_picksLeft = 0;
    std::int64_t m_betPerLine = 0;
    std::int64_t m_multiplierTotal = 0;
    std::int64_t m_win = 0;
    std::vector<engine::RefPtr<BonusReward>> m_items;
    engine::RefPtr<engine::Node> m_touchNode;
    engine::RefPtr<engine::Node> m_scaleNode;
    engine::RefPtr<engine::Node> m_particleNode;
    engine::RefPtr<engine::Menu> m_menu;

private:
    std::int64_t m_winKept = 0;
    engine::RefPtr<engine::Node> m_swallowLayer;
    engine::RefPtr<engine::Label> m_betLabel;
    engine::RefPtr<engine::Label> m_multiplierLabel;
    engine::RefPtr<engine::Label> m_winLabel;
    engine::RefPtr<engine::Label> m_stepLabel;
};
