#pragma once

#include "engine/core/RefPtr.h"
#include "tables/JackpotType.h"

#include <array>
#include <functional>

namespace engine {
class Label;
class Node;
} // namespace engine

/// The three lowest tiers of a pool in blue, green and yellow glyphs. Its owner refreshes it.
class TierNumbers {
public:
    static constexpr float kRefreshInterval = 0.1f;
    enum class Glyphs { Small, Large };
    /// From the lowest tier up.
    using Holders = std::array<engine::RefPtr<engine::Node>, 3>;

    void addTo(const Holders& holders, Glyphs glyphs);
    /// At the chosen bet, or at the player's largest.
    void showInPlay(const std::string& name);
    void showAtTopBet(const std::string& name);

private:
    void show(const std::function<std::int64_t(JACKPOT_TYPE)>& valueOf);

    std::vector<engine::RefPtr<engine::Label>> m_labels;
};
