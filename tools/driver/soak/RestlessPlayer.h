#pragma once

#include "engine/core/Random.h"
#include "tools/driver/Driver.h"
#include "tools/driver/soak/SoakPlayer.h"

/// Spins, stops the reels early, changes the bet, holds for auto spin, and taps on whatever else is put in
/// front of it. It knows the machine's bars, and nothing of any popup or bonus game. Its whims have a random
/// source of their own, so they take no draw from the game's.
class RestlessPlayer : public SoakPlayer {
public:
    explicit RestlessPlayer(Driver& game);

    void act(int spinsLeft) override;
    void tryToLeave() override;

private:
    using Tappables = std::vector<Stage::Tappable>;

    void answerHost();
    void useBar(const Stage::Tappable& spinButton, int spinsLeft);
    void watchSpin(int spinsLeft);
    void tapSpinButton();
    void tapOffer(const Tappables& offers);
    engine::Vec2 somewhereOn(engine::Node* layer);
    engine::Vec2 anywhere();
    void dawdle(int mostFrames);

    engine::Random m_whim;
    int m_autoSpinUntil = 0; ///< The spins left at which auto spin is to end.
};
