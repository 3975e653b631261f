#pragma once

#include "machine/freespins/pick/PickGames.h"
#include "machine/freespins/pick/PickItem.h"

namespace engine {
class Label;
}

/// A pick item with a score. Picked, it plays "actionframe1" ("actionframe3" for a score of 0) and tells its
/// owner, a `ScorePickGame`.
class BonusReward : public PickItem {
public:
    static BonusReward* createReward(engine::Node* owner, std::string_view layoutFile);

    void setLableSocre(int score);
    int getScore() const { return m_score; }

    void bind(engine::LayoutBinder& layout) override;

private:
    void onPicked() override;
    void backToParent();

    int m_score = 0;
    engine::WeakPtr<engine::Node> m_owner;
    engine::RefPtr<engine::Label> m_scoreLabel;
    engine::RefPtr<engine::Label> m_greyedScoreLabel;
};
