#pragma once

#include "engine/core/RefPtr.h"
#include "machine/screen/ScreenHooks.h"
#include "themes/common/ThemeScreen.h"
#include "themes/ruzereraveva/GameModeRuzereraVeva.h"

#include <vector>

/// RuzereraVeva's screen. The fire ball (130): the bonus figure rises from its bonus symbol and throws a
/// stone up, and as the reward spin starts it rains stones onto the cells that turn wild, one every 0.3 s,
/// reel by reel. The volcano (88): reel 0 and every reel whose rows are all collected stand as big symbols
/// over the reels, the collected 9s are marked, and when the collection ends the big symbols go into their
/// reels until the next stop. Between the spins of a feature the screen starts the next reward spin.
class RuzereraVevaGameLayer : public ThemeScreenWith<GameModeRuzereraVeva> {
public:
    static constexpr float kStoneAfter = 0.9f;
    static constexpr float kStoneRise = 1000;
    static constexpr float kStoneRiseSeconds = 0.5f;
    static constexpr float kFallHeight = 2000;
    static constexpr float kFallSeconds = 1.2f;
    static constexpr float kFallInterval = 0.3f;
    static constexpr float kAfterBigSymbol = 1.0f;

    /// The two features' effects, for `ScreenHooks`.
    static void addScreenHooks(ScreenHooks::Rows rows);
    /// Reel by reel, and within a reel from the bottom row up.
    static bool resoatVecMatral(const MatrixPos& a, const MatrixPos& b);

    void onEnter() override;
    void spinBtnCallBackForSubclass() override;
    void actionDoneSetGameBgAnima() override;
    void setDisplayVaildLine() override;

    /// What the features show, for tests and the screen tools.
    SymbolSpriteUnit* bonusFigure() const { return m_bonusFigure.get(); }
    const std::vector<int>& bigReels() const { return m_bigReels; }
    std::size_t markCount() const { return m_marks.size(); }

private:
    // 130: the fire ball.
    void playFireBall();
    static void settleReward(GameMainLayer& screen);
    void playBonusAni();
    void createToUpSymbol();
    void rewardSpinModeVolcano();
    void runActionRuzereraVevaBall();
    void playFireBallSound();
    static void removeSender(engine::Node* node);
    // 88: the volcano.
    void playVolcano();
    void createBigSymbolVolcano();
    void addVolcanoBigSymbol(int reel, int zOrder);
    void fixSymbolNine();
    SymbolSpriteUnit* createBigSymbol1(int reel, engine::Node* node);

    MatrixPos m_bonusPos = RuzereraVevaRules::kNoCell;
    std::vector<MatrixPos> m_wildPos;
    std::vector<engine::Vec2> m_fallStarts;
    std::vector<engine::Vec2> m_fallTargets;
    std::vector<engine::RefPtr<SymbolSpriteUnit>> m_stones;
    std::vector<MatrixPos> m_symbol9Pos;
    std::vector<engine::RefPtr<SymbolSpriteUnit>> m_marks;
    std::vector<int> m_bigReels;
    std::vector<engine::RefPtr<SymbolSpriteUnit>> m_bigSymbols;
    engine::RefPtr<SymbolSpriteUnit> m_bonusFigure;
};

using CCbLoaderRuzereraVevaGameLayer = engine::Loader<RuzereraVevaGameLayer>;
