#pragma once

#include <string>

class Driver;

/// Whoever plays a soak: one thing a call, as a player's hand does it.
class SoakPlayer {
public:
    explicit SoakPlayer(Driver& game) : m_game(game) {}
    virtual ~SoakPlayer() = default;
    SoakPlayer(const SoakPlayer&) = delete;
    SoakPlayer& operator=(const SoakPlayer&) = delete;

    /// Does one thing, or waits a moment. It starts no more than `spinsLeft` paid spins.
    virtual void act(int spinsLeft) = 0;
    /// The same, but heads for the home button.
    virtual void tryToLeave() = 0;
    /// Where a popup led the player away, to the lobby or the VIP room (the GO of a new machine or of the VIP
    /// room's invitation), opens `levelKey` again and waits until it is on stage: one who came to play a
    /// machine taps no other's tile there. Whether the player was away.
    bool comeBackTo(const std::string& levelKey);

protected:
    Driver& m_game;
};
