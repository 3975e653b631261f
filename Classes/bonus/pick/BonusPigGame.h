#pragma once

#include "bonus/BonusGameFrame.h"
#include "bonus/pick/BombItem.h"
#include "bonus/rules/PickBoards.h"
#include "bonus/rules/PickRound.h"

#include <array>

namespace engine {
class Label;
}

/// The piggy-bank game: nine piggy banks in three looks hide five values and four empties. The player breaks
/// them one at a time until the second empty, when both empties blow up; the values found, times the bet per
/// line, are the win, or the total bet when nothing was found. The result popup returns to the machine when
/// it has played out, or when it is closed.
class BonusPigGame : public BonusGameFrame {
public:
    static const BonusFrameRow kRow;
    static constexpr int kPigs = 9;
    static constexpr int kLooks = 3;
    static constexpr float kJudgeDelay = 0.2f;
    static constexpr float kGameOverDelay = 1;

    static engine::Scene* scene();
    BonusPigGame();

    void bind(engine::LayoutBinder& layout) override;

    /// The look of the item at a place on the board, for the draw `r` (0 to 2) of the deal.
    static int lookOf(int index, int r) { return (index + (r + index) / kLooks) % kLooks; }
    const std::vector<int>& getRandomScore() const { return m_round.values(); }
    std::int64_t sum() const { return m_round.totalScore(); }

    /// Both empties blow up, again each time they have; the result follows a second after the first time.
    void faildAnimationOne();
    /// The same blast, which the flow leaves unplayed.
    void faildAnimationTwo();

private:
    bool setUp() override;
    bool addPig();
    void onPicked(int index) override;
    void judgeIsFail();
    void gameOver();

    PickRound m_round{PickBoards::kPig, stake().lines};
    std::optional<int> m_lastPig;
    std::vector<BombItem*> m_emptyPigs;
    engine::RefPtr<engine::Node> m_board;
    engine::RefPtr<engine::Label> m_winLabel;
};
