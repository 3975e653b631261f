#pragma once

#include "engine/core/Object.h"
#include "engine/core/Random.h"

#include <optional>

#include <string>
#include <vector>

class Stage;

/// Notes, while it lives, what a visit to a machine played: each grid priced with its win, each spin settled
/// with the visit's wins so far, each effect, each scene that covered the machine, the balance at each rest
/// after a spin, and where the game's random source stood at each grid and spin, so that two visits can be
/// compared line by line. The balance is noted at rest alone: what a level or a task gives comes in while
/// its banner shows, sooner or later as the player taps.
class SpinTrace : public engine::Object {
public:
    explicit SpinTrace(const Stage& game);

    const std::vector<std::string>& lines() const { return m_lines; }
    /// Spins, free spins and respins.
    int settled() const { return m_settled; }
    /// Notes where the balance and the game's source stand at the end.
    void close();

    void update(float dt) override;

private:
    void note(std::string line);
    void noteDraws();
    bool isAtRest() const;

    const Stage& m_game;
    /// The game's source as it stood when its draws were last noted.
    std::optional<engine::Random::Ahead> m_mark;
    std::vector<std::string> m_lines;
    bool m_hasSettled = false; ///< A spin has settled since the last rest.
    int m_sceneCount;
    int m_settled = 0;
};
