#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace engine {
class Scene;
}

/// Which bonus game each machine plays. Start-up fills it, so that the game state need not know the games.
class BonusGameTable {
public:
    using Factory = std::function<engine::Scene*()>;

    static BonusGameTable* shared();

    void add(std::string levelKey, Factory game) { m_rows[std::move(levelKey)].game = std::move(game); }
    /// The game that takes its place while the bet reaches the jackpot bet.
    void addJackpot(std::string levelKey, Factory game) {
        m_rows[std::move(levelKey)].jackpotGame = std::move(game);
    }

    /// A new scene of the machine's game, or null when it has none.
    engine::Scene* create(std::string_view levelKey, bool jackpotBet) const;
    /// Whether the machine has a game of its own to start, at least below the jackpot bet.
    bool has(std::string_view levelKey) const;

private:
    struct Row {
        Factory game;
        Factory jackpotGame;
    };

    std::map<std::string, Row, std::less<>> m_rows;
};
