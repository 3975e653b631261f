#pragma once

#include "engine/layout/Layout.h"
#include "engine/scene/Layer.h"
#include "engine/ui/TouchTargets.h"

#include <cstdint>
#include <vector>

namespace engine {
class Label;
class Scene;
} // namespace engine
class SymbolSpriteUnit;

/// Dazov's bonus game, a scene of its own: a board walk with a die. The player has three throws; each moves
/// the snowman along the nineteen cells of "reward_pos" and adds the value of the cell it lands on. Cells 1
/// and 14 open the box pick (`DazovBonusGameChoose`), whose points are added when it pops; the stars 7, 10
/// and 18 cheer. After the last landing the settlement (`DazovBonusGameJiesuan`) pays the points times the
/// total bet, and "bonusover" pops the scene.
class DazovBonusGame : public engine::Layer, public engine::LayoutOwner, public engine::TouchTargets {
public:
    static constexpr int kTouchPriority = 1;
    static constexpr float kFirstStepAfter = 1.5f;
    static constexpr float kStepEvery = 0.8f;
    static constexpr float kStepSeconds = 0.5f;
    static constexpr float kBoxPickAfter = 1.5f;
    static constexpr float kSettlementAfter = 1;
    /// The tag of the throw button's touch area inside its layout.
    static constexpr int kButtonAreaTag = 100;

    static engine::Scene* scene();

    void bind(engine::LayoutBinder& layout) override;
    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(const engine::Touch& touch) override;
    std::vector<engine::Node*> touchTargets() const override;

    int stepNum() const { return m_stepNum; }
    std::int64_t totalScore() const { return m_totalScore; }
    int curIndex() const { return m_curIndex; }
    int targetIndex() const { return m_targetIndex; }
    bool canThrow() const { return m_canTouch; }
    SymbolSpriteUnit* snowPerson() const { return m_snowPerson.get(); }
    SymbolSpriteUnit* die() const { return m_guzi.get(); }
    engine::Node* throwButtonArea() const;

private:
    void createSymbol();
    /// False, and the game given back with nothing, when the board lacks a cell or its throw button.
    bool servesAThrow();
    void createSwallowLayer();
    void removeSwallowLayer();
    void runAnimationByNameDazov(std::string_view name);

    void playGuziAni();
    void playXuerenAni();
    void playWenziAni();
    void playSnowPersonSound();
    void updateLabelDazov();
    void updateScoreLabelDazov();
    void updateStepLabelDazov();
    void pushSecondBonusGame();
    void showBonusOverLayer();
    void popDazovBonusGame();

    engine::Vec2 cellPosition(int cell) const;

    int m_stepNum = 3;
    std::int64_t m_totalScore = 0;
    int m_curIndex = 0;
    int m_targetIndex = 0;
    int m_rollCount = 0;
    bool m_canTouch = true;
    bool m_isFirstEnter = true;
    std::vector<engine::RefPtr<engine::Node>> m_vecCell;
    std::vector<engine::RefPtr<SymbolSpriteUnit>> m_vecCellUnit;
    engine::RefPtr<SymbolSpriteUnit> m_snowPerson;
    engine::RefPtr<SymbolSpriteUnit> m_oldPerson;
    engine::RefPtr<SymbolSpriteUnit> m_guzi;
    engine::RefPtr<SymbolSpriteUnit> m_startBtn;
    engine::RefPtr<engine::Node> m_swallowLayer;

    engine::RefPtr<engine::Node> m_scaleNode;
    engine::RefPtr<engine::Node> m_scaleNode1;
    engine::RefPtr<engine::Node> m_scaleNode2;
    engine::RefPtr<engine::Node> m_rewardPos;
    engine::RefPtr<engine::Node> m_oldPersonPos;
    engine::RefPtr<engine::Node> m_guziPos;
    engine::RefPtr<engine::Node> m_startPos;
    engine::RefPtr<engine::Label> m_winLabel;
    engine::RefPtr<engine::Label> m_stepLabel;
};
