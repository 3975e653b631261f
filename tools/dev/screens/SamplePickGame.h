#pragma once

#include "engine/scene/Scene.h"
#include "machine/freespins/pick/BonusGame.h"
#include "machine/freespins/pick/BonusReward.h"

/// The generic pick game with nothing added: three picks of eight items that score 0 to 7, at 100 a line.
class SamplePickGame : public BonusGame {
public:
    static engine::Scene* createScene() {
        auto* scene = engine::create<engine::Scene>();
        scene->addChild(engine::loadLayoutAs<SamplePickGame>("bonus_game", "Sample_BonusGame"));
        return scene;
    }

    SamplePickGame() {
        m_itemLayout = "Sample_BonusItem";
        m_itemCount = 8;
        m_picksLeft = 3;
        m_betPerLine = 100;
    }

private:
    void setBonusRewardScore() override {
        for (int score = 0; BonusReward * item : m_items) {
            item->setLableSocre(score++);
        }
        setAllSymbolCanTouch();
    }
};
