#pragma once

#include "dialogs/CustomerLayer.h"

#include <array>

class GameModeZoriru;
class SymbolSpriteUnit;
class ZoriruGameLayer;

/// The roulette that shows the symbol the rules chose for a round of free spins. Two wheels turn to its
/// sector (by a touch, or by themselves after a while), the symbol shows large and flies onto the middle
/// reel's top cell, where it stays as the first fixed unit; then the popup goes and the screen's effects go
/// on. The wheels draw nothing: where they stop follows from the symbol. Every touch is taken.
class ZoriruChoiceLayer : public CustomerLayer {
public:
    /// Where the wheels stop for each symbol, in degrees clockwise: six sectors of 60, after six or seven
    /// turns.
    static constexpr std::array<float, 6> kStopRotation{2340, 2460, 2520, 2220, 2400, 2280};
    static constexpr float kAllowTouchAfter = 0.5f;
    static constexpr float kAutoRunAfter = 5.0f;
    static constexpr float kTurn = 5.0f;
    static constexpr float kShowFor = 2.5f;
    static constexpr float kFlight = 0.2f;
    static constexpr float kShakeAfter = 0.3f;
    static constexpr float kCloseAfter = 1.5f;

    static ZoriruChoiceLayer* create(ZoriruGameLayer* screen);
    void setGameMode(GameModeZoriru* rules) { m_gameMode = rules; }

    void bind(engine::LayoutBinder& layout) override;
    void onEnter() override;
    bool onTouchBegan(const engine::Touch& touch) override;

    /// The rotation at which the wheels stop for a symbol; type 0's for an unknown one.
    static float stopRotation(int type);
    bool allowsTouch() const { return m_isAllowTouch; }

private:
    int chosenType() const;
    void createChoiceUnit();
    void setIsAllowTouch();
    void autoRunRoullette();
    void showChoiceAnima();
    void update();
    void playStioAnima();
    void playHideRouletteAnima();
    void playChoiceUnitAnima();
    void playFixUnitAnima();
    void addGameFixUnit();
    void shakeScreenAddFixUnit();
    void closeRoulette();

    engine::WeakPtr<ZoriruGameLayer> m_mainLayer;
    GameModeZoriru* m_gameMode = nullptr;
    engine::RefPtr<engine::Node> m_roulette1;
    engine::RefPtr<engine::Node> m_roulette2;
    engine::RefPtr<SymbolSpriteUnit> m_showUnit;
    engine::RefPtr<SymbolSpriteUnit> m_choiceUnit;
    bool m_isAllowTouch = false;
    float m_lastRotation = 0;
};
