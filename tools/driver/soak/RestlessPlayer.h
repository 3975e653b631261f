#pragma once

#include "engine/core/Random.h"
#include "tools/driver/Driver.h"

/// Spins, stops the reels early, changes the bet, holds for auto spin, and taps on whatever else is put in
/// front of it. It knows the machine's bars, and nothing of any popup or bonus game. Its whims have a random
/// source of their own, so they take no draw from the game's.
class RestlessPlayer {
public:
    explicit RestlessPlayer(Driver& game);

    /// Does one thing, or waits a moment. It starts no more than `spinsLeft` paid spins.
    void act(int spinsLeft);
    /// The same, but heads for the home button.
    void tryToLeave();
    /// Where a popup led the player away, to the lobby or the VIP room (the GO of a new machine or of the VIP
    /// room's invitation), opens `levelKey` again and waits until it is on stage: one who came to play a
    /// machine taps no other's tile there. Whether the player was away.
    bool comeBackTo(const std::string& levelKey);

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

    Driver& m_game;
    engine::Random m_whim;
    int m_autoSpinUntil = 0; ///< The spins left at which auto spin is to end.
};
