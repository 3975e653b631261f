#pragma once

#include <string>

namespace engine {
class Random;
}

/// The price, in cents, at which sales are first shown to this player. Buying at or above it raises it;
/// without purchases it falls a rung every few days of play. It is kept in the table `sale_ev_num`.
class PriceLadder {
public:
    int level() const { return m_level; }

    /// Loads the level and, at the first start of a day, lets it age.
    void beginDay();
    void notePurchase(int cents);

    int rungBelow() const;
    /// The level or one of its neighbours, at random.
    int drawNearby(engine::Random& from) const;

private:
    void fall(const std::string& today);

    int m_level = 1999;
};
