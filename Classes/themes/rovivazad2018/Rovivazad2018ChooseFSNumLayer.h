#pragma once

#include "dialogs/CustomerLayer.h"
#include "engine/io/Json.h"

#include <vector>

namespace engine {
class Label;
}
class Rovivazad2018GameLayer;
class Rovivazad2018ChooseFSNumNode;

/// Rovivazad2018's free-spin pick: numbered balls fall in swaying batches, never two of a batch in one lane,
/// and the player taps "choose_num" of them. Each picked ball shows the next value of the rules' split of the
/// award and flies to the free-spin label, which adds it up. The pick only shows the award: the free spins
/// are the rules' total. After the last pick the layer closes and the effects go on.
class Rovivazad2018ChooseFSNumLayer : public CustomerLayer {
public:
    static constexpr float kCloseAfterLastPick = 2;
    static constexpr float kRemoveAfterClosing = 1;

    static Rovivazad2018ChooseFSNumLayer* createLayer(Rovivazad2018GameLayer* owner);

    void bind(engine::LayoutBinder& layout) override;
    void onEnter() override;

    void initData();
    const engine::Json& getLevelData() const { return m_levelData; }
    void setParentNode(Rovivazad2018GameLayer* owner);
    /// The lanes that balls fall in, across a window of this width: their x.
    static std::vector<float> lanes(float width, float radius, float moveRange);

    void ballChoose(Rovivazad2018ChooseFSNumNode& ball);
    void ballCollect(Rovivazad2018ChooseFSNumNode& ball);
    bool isPickOpen() const { return m_isPickOpen; }
    /// The collect point in the layer's space, where the effect node stands.
    engine::Vec2 getFreespinNumChageEffectPos();
    engine::Vec2 getFreespinNumLabPos() const;

    /// The picks that the player makes.
    int chooseNum() const { return m_chooseNum; }
    int chosenNum() const { return m_chosenNum; }
    int collectedFreespinNum() const { return m_collectedFreespinNum; }
    const std::vector<engine::RefPtr<Rovivazad2018ChooseFSNumNode>>& balls() const { return m_vecBall; }

private:
    void addFreespinNumChageEffect();
    void update(float dt) override;
    void updateBornBall();
    void BornBall(int count);
    void BornOneBall(engine::Vec2 point);
    void ChangeBg();

    engine::RefPtr<engine::Label> m_currChooseNumLab;
    engine::RefPtr<engine::Label> m_currFreespinNumLab;
    engine::RefPtr<engine::Node> m_leftNode;
    engine::RefPtr<engine::Node> m_rightNode;
    engine::RefPtr<engine::Node> m_freegameEffectNode;
    engine::WeakPtr<Rovivazad2018GameLayer> m_parentLayer;
    engine::Json m_levelData;
    std::vector<int> m_vecBallValue;
    std::vector<engine::RefPtr<Rovivazad2018ChooseFSNumNode>> m_vecBall;
    int m_chooseNum = 0;
    int m_chosenNum = 0;
    int m_collectedFreespinNum = 0;
    bool m_isPickOpen = true;
};
