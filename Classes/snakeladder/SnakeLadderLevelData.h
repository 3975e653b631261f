#pragma once

#include "engine/io/Json.h"

/// The values are stored. The board list shows each change once, and moves the state on as it does.
enum class BoardState { Locked = 0, Unlocked = 1, Unlocking = 2, Open = 3, JustCleared = 4, Cleared = 5 };

/// One board's saved state: a copy of its map's properties, and the player's progress on it. Setters change
/// memory only, until `flushLevelData`.
class SnakeLadderLevelData {
public:
    static constexpr const char* kRowKey = "currRow";
    static constexpr const char* kColumnKey = "currCol";
    /// Percent that chests have added to the clearance coins.
    static constexpr const char* kIncreaseKey = "clearancerewardincrease";

    static std::string pathOf(const std::string& board);

    SnakeLadderLevelData(std::string board, engine::Json mapProperties, bool isFirst);

    /// Loads the saved state or, with `reset` or without one, starts afresh. Either way it is then written.
    void initLevelData(bool reset);
    void flushLevelData() const;

    /// Empty when there is none.
    std::string getValueForKey(std::string_view key) const { return m_values[key].toString(); }
    int getNumber(std::string_view key) const;
    void setValueForKey(std::string_view key, std::string value) { m_values.set(key, std::move(value)); }
    void setValueForKey(std::string_view key, int value) { setValueForKey(key, std::to_string(value)); }

    BoardState state() const;
    void setState(BoardState state);

    /// The coins for clearing it at a bet tier, without and with the chests' increase. 0 for a tier it lacks.
    std::int64_t baseReward(int tier) const;
    std::int64_t reward(int tier) const;

private:
    std::string m_name;
    engine::Json m_mapProperties;
    engine::Json m_values;
    bool m_isFirst;
};

/// The entry of a list by bet tier; 0 for a tier that it lacks.
std::int64_t atTier(const std::vector<std::int64_t>& list, int tier);

/// Coins x percent / 100; none, with a line in the log, where the product would pass what a count holds.
std::int64_t percentOf(std::int64_t coins, std::int64_t percent);
