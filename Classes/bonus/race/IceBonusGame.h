/*
 * Declares a game that repeats pick, race, ranking and verdict until the round stops it. The steps
 * call one another through delays and penguin notifications, so the state between them lives in
 * the members.
 */
#pragma once

#include "bonus/BonusGameFrame.h"
#include "bonus/race/Racers.h"
#include "bonus/rules/RaceRound.h"

namespace engine {
class Label;
class Sprite;
} // namespace engine

/// The player backs one of six new penguins before each of up to four races over the floes.
class IceBonusGame : public BonusGameFrame {
public:
    static engine::Scene* scene();
    IceBonusGame();
    ~IceBonusGame() override;

    void bind(engine::LayoutBinder& layout) override;

private:
    bool setUp() override;
    void observeItems() override;
    void onPicked(int index) override;

    void initEndPoin();
    bool addPenguin();
    // In this layer's coordinates, ready for placing a penguin or as a hop's target.
    engine::Vec2 standingPoint(int lane, int column) const;
    void setPenguinCanTouch();
    void gameStar();
    void setPenguinRank();
    void beforeOverOrNext();
    void judgeIsWinGame();
    void nextLevel();

    RaceRound m_round;
    // Empty while bets are open; a value keeps late penguins from opening them again.
    std::optional<int> m_chosenIndex;
    std::vector<engine::Vec2> m_laneGrid; ///< Column by column.
    // Shared with the penguins, which shorten it as they finish.
    PenguinNode::EndPoints m_endPoints;
    engine::RefPtr<engine::Node> m_floes;
    engine::RefPtr<engine::Node> m_guide;
    engine::RefPtr<engine::Label> m_totalLabel;
    std::array<engine::RefPtr<engine::Node>, PenguinNode::kPlaces> m_places;
    std::array<engine::RefPtr<engine::Label>, PenguinNode::kPlaces> m_placePrizes;
    // Sized by the number of races, not by the places.
    std::array<engine::RefPtr<engine::Sprite>, RaceRules::kRaces> m_placeMarks;
};
