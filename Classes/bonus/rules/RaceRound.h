#pragma once

#include <array>
#include <cstdint>
#include <vector>

struct RaceRules {
    static constexpr int kRaces = 4;

    /// By race and finishing place, in total bets.
    std::array<std::vector<float>, kRaces> prizes;
};

/// Up to four races. The backed racer earns its place's prize in each, and runs on while it qualifies: in
/// the first four places at first, then in one fewer each race. Places count from 1.
class RaceRound {
public:
    enum class Verdict { Lost, NextRace, WonAll };

    RaceRound(const RaceRules& rules, int lines) : m_rules(rules), m_lines(lines) {}

    int qualifyingPlaces() const { return m_qualifyingPlaces; }
    bool qualifies(int place) const { return place <= m_qualifyingPlaces; }
    /// In bets per line, for the current race.
    std::int64_t placePrize(int place) const;

    /// The backed racer has arrived.
    void finish(int place);
    /// Closes the race that was finished.
    Verdict judge();
    /// In bets per line.
    std::int64_t totalPrize() const { return m_totalPrize; }

private:
    const RaceRules& m_rules;
    int m_lines;
    int m_qualifyingPlaces = RaceRules::kRaces;
    int m_chosenPlace = 0;
    std::int64_t m_totalPrize = 0;
};

/// The floes that penguins hop over.
namespace IceCourse {

inline constexpr int kLanes = 6;
inline constexpr int kColumns = 5;

struct WayPointInfo {
    int lane = 0;
    int gridColumn = 0;
    int laneStep = 0; ///< As drawn: it stays when a fourth lane change in a row became a hop forward.
};

/// A random path from a floe to the last column. The penguin with the shortest one wins.
std::vector<WayPointInfo> initJumpWay(int lane, int column);

/// A penguin at the start: its floe in the first column and its path from there.
struct Starter {
    int lane = 0;
    std::vector<WayPointInfo> path;
};

/// The six penguins of a race, one after another: each draws a floe that none before it stands on (again
/// while one does), then its path.
std::vector<Starter> lineUp();

} // namespace IceCourse
