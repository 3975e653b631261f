/*
 * Declares a game in which one pick serves a series of races among the same kangaroos. Arrival
 * notifications drive it: they count up the places, and the last one brings on the verdict.
 */
#pragma once

#include "bonus/BonusGameFrame.h"
#include "bonus/ResultPanel.h"
#include "bonus/rules/RaceRound.h"

namespace engine {
class BitmapLabel;
}

/// The player backs one of five kangaroos, once, for up to four races.
class KangarooGameLayer : public BonusGameFrame {
public:
    static engine::Scene* scene();
    KangarooGameLayer();
    ~KangarooGameLayer() override;

    void bind(engine::LayoutBinder& layout) override;

private:
    // Also the number of places, since every kangaroo is ranked.
    static constexpr int kRacers = 5;
    using Labels = std::array<engine::RefPtr<engine::BitmapLabel>, kRacers>;

    bool setUp() override;
    void observeItems() override;
    void onPicked(int index) override;

    bool addKangaroo(float finishX);
    void showRewardNum();
    void gameStar();
    void setKangarooRank(const engine::Payload& payload);
    void judgeIsWinGame();
    void stopKangarooAction();
    void nextLevel();
    void gameOver();

    RaceRound m_round;
    // The initial 0 is never taken for a pick, as no race starts before one.
    int m_chosenIndex = 0;
    // Starts from 0 in each race; its value after an arrival is that kangaroo's place.
    int m_arrivedCount = 0;
    // By kangaroo, in this layer's coordinates, kept to put them back for the next race.
    std::vector<engine::Vec2> m_startPositions;
    engine::RefPtr<engine::Node> m_course;
    engine::RefPtr<engine::Label> m_winLabel;
    engine::RefPtr<engine::Label> m_message;
    Labels m_rankings; ///< By kangaroo; the other two by place.
    Labels m_placePrizes;
    Labels m_placeWords;
    ResultPanel m_panel;
};
