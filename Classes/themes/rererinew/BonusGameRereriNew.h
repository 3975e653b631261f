#pragma once

#include "machine/freespins/pick/BonusGame.h"

namespace engine {
class Label;
class Scene;
} // namespace engine

/// RereriNew's pick bonus, a scene of its own: eight covered cards, each hiding a multiplier of the total
/// bet. The player picks until a 0 turns up, then the others show, and the shared result pays the sum times
/// the bet once (the bet itself when the first card was a 0).
class BonusGameRereriNew : public BonusGame {
public:
    static constexpr float kCoverSeconds = 0.7f;
    static constexpr float kRevealAfter = 1;

    static engine::Scene* scene();

    void bind(engine::LayoutBinder& layout) override;
    void onEnter() override;
    void touchRewardSymble(int score) override;

    std::int64_t total() const { return m_multiplierTotal; }
    int picksLeft() const { return m_picksLeft; }

protected:
    void setBonusRewardScore() override;
    void updateLabelScore() override;
    void showOtherSymbol() override;
    void addLastWinScore() override;

private:
    void openBoard();
    void pulseLabel(engine::Label* label, const std::string& text);

    engine::RefPtr<engine::Node> m_leaves;
    engine::RefPtr<engine::Label> m_bet;
    engine::RefPtr<engine::Label> m_total;
    engine::RefPtr<engine::Label> m_winText;
    float m_totalScale = 1;
    float m_winScale = 1;
};
