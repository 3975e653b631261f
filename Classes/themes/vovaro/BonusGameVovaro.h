#pragma once

#include "machine/freespins/pick/BonusGame.h"
#include "themes/common/BonusSettlement.h"
#include "themes/vovaro/VovaroBonusRules.h"

#include <array>

namespace engine {
class Scene;
}

/// Vovaro's bonus game, a scene of its own: eight bottles hide 50 to 350, the player opens four and wins the
/// bet per line times their sum. Its result (`BonusGameVovaroJiesuan`) pays once.
class BonusGameVovaro : public BonusGame {
public:
    static constexpr int kBottles = static_cast<int>(VovaroBottles::kValues.size());
    static constexpr float kPickPause = 1.7f;

    static engine::Scene* scene();

    void bind(engine::LayoutBinder& layout) override;
    void onEnter() override;
    void touchRewardSymble(int score) override;

    std::int64_t total() const { return m_multiplierTotal; }

protected:
    void createRewardSymbol() override;
    void setBonusRewardScore() override;
    void showBgAni(int score) override;
    void showGameOver() override;

private:
    void createJiesuanLayer();

    std::array<engine::RefPtr<engine::Label>, kBottles> m_typeLabels;
};

/// The result of Vovaro's bonus game: bet per line, total and win, paid when it opens.
class BonusGameVovaroJiesuan : public BonusSettlement {
public:
    static BonusGameVovaroJiesuan* create(std::int64_t total);

private:
    std::string totalText(std::int64_t total) const override;
};
