#pragma once

#include "themes/common/OwnEffectsScreen.h"
#include "themes/vovaro/GameModeVovaro.h"

class VovaroChooseLayer;

/// Vovaro's screen. A whole special column sends a witch across the dimmed screen, and the loose cells that
/// the rules drew turn wild where she passes (87). A grid that earns the bonus game opens the choice between
/// free spins and the bonus game (88), and starts what the player chose.
class VovaroGameLayer : public OwnEffectsScreenWith<VovaroGameLayer, GameModeVovaro> {
public:
    static constexpr float kChoiceDelay = 2;
    static constexpr float kAnswerDelay = 1.5f;
    static constexpr float kFlight = 2.5f;

    /// The player's answer.
    enum class Choice { None = -1, FreeSpins = 1, BonusGame = 2 };

    /// Its own effects, each holding the spin's lines back until it has played.
    static std::vector<OwnEffect> ownEffects();

    void onEnter() override;

    /// The choice layer's answer: the next spin is prepared now, and the feature starts a moment later.
    void displayChooseView(Choice choice);
    VovaroChooseLayer* chooseLayer() const { return m_chooseLayer; }

private:
    // 87: the witch's flight.
    void showBigWildAni();
    void showFlyAni();
    void showChangeToWildAni();

    // 88: the choice.
    void showChoice();
    static void settleChoice(GameMainLayer& screen);
    void showChooseView();
    void removeChooseLayr();

    engine::RefPtr<engine::Node> m_flyNode;
    engine::RefPtr<engine::Node> m_maskLayer;
    engine::RefPtr<VovaroChooseLayer> m_chooseLayer;
    Choice m_chooseType = Choice::None;
};

using CCbLoaderVovaroGameLayer = engine::Loader<VovaroGameLayer>;
