#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <string_view>
#include <vector>

/// What the player's record can hold and what the game's tables allow. Every number that enters the record
/// from outside (a server's reply, an earlier save read at start) is held against these, so that nothing the
/// game does with it afterwards can wrap, loop without end or read past a table.
///
/// Coins are decimal text, counted digit by digit, and may pass 64 bits; no play or purchase comes near
/// `kMaxCoinDigits` digits. Gems stay at or below `kMaxAmount`, so that any two of them add within 64 bits.
/// A level lies
/// within the level table, or past its end, where every level needs what its last does, up to `kMaxLevel`,
/// beyond all play. Experience within a level is at most what the level bar can walk from it: the experience
/// that passes every level from there to the table's last and one more, so that a walk ends within a few
/// steps. A VIP level lies within the VIP table, and VIP points fit the record's 32 bits.
class RecordBounds {
public:
    static constexpr std::int64_t kMaxAmount = 1'000'000'000'000'000'000;
    static constexpr std::size_t kMaxCoinDigits = 24;
    static constexpr int kMaxLevel = 9'999;
    /// The servers give lengths and times in 32 bits (a discount's length, an old boost's length).
    static constexpr std::int64_t kLatestSavedTime = std::numeric_limits<std::int32_t>::max();
    /// The device keeps its own times in 64 bits, and a clock may stand past January 2038: the last second
    /// of the year 9999, far from where adding any length to it would wrap.
    static constexpr std::int64_t kLatestDeviceTime = 253'402'300'799;

    /// From the tables as the game reads them now; they need not have been loaded for play yet.
    static RecordBounds current();
    /// For a test: the experience that passes each level, from level 1 (0 where it is not known), and the
    /// VIP table's size.
    RecordBounds(std::vector<std::int64_t> experienceToPass, int highestVipLevel);

    /// A coin text of canonical digits (no sign, space or leading zero), of at most `kMaxCoinDigits`.
    static bool isCoins(std::string_view coins);
    static bool isGems(std::int64_t gems) { return gems >= 0 && gems <= kMaxAmount; }
    bool isLevel(std::int64_t level) const {
        return level >= 1 && level <= std::max(kMaxLevel, highestLevel());
    }
    bool isExperience(int level, std::int64_t experience) const {
        return isLevel(level) && experience >= 0 && experience <= walkableExperience(level);
    }
    bool isVipLevel(std::int64_t level) const { return level >= 1 && level <= m_highestVipLevel; }
    static bool isVipPoints(std::int64_t points);
    static bool isSavedTime(std::int64_t seconds) { return seconds >= 0 && seconds <= kLatestSavedTime; }
    static bool isDeviceTime(std::int64_t seconds) { return seconds >= 0 && seconds <= kLatestDeviceTime; }
    /// A time that the device stored, read back. One that it cannot have stored was damaged and reads as
    /// none, long past: what runs until it is over, and what waits for it is due, rather than either lasting
    /// for ever or wrapping round once a length is added to it.
    static std::int64_t savedTime(std::int64_t seconds) { return isDeviceTime(seconds) ? seconds : 0; }
    /// A saved count raised by one. A count below none was damaged and starts again from none; one at the
    /// most the record's 32 bits hold stays there rather than wrap round.
    static int countedOnce(int count) {
        return count < 0 ? 1 : count < std::numeric_limits<int>::max() ? count + 1 : count;
    }

    /// The table's last level.
    int highestLevel() const { return static_cast<int>(m_experienceToPass.size()); }
    int highestVipLevel() const { return m_highestVipLevel; }
    /// What the level bar can walk from the level; 0 for no level.
    std::int64_t walkableExperience(int level) const;
    /// The lowest level whose bar can hold the experience without passing it, as the bar leaves it after a
    /// walk: where a record's level is lost, the least that its experience says it had reached.
    int levelHolding(std::int64_t experience) const;

private:
    std::vector<std::int64_t> m_experienceToPass;
    std::vector<std::int64_t> m_walkable; ///< From each level past the table's end, saturated at 64 bits.
    std::int64_t m_beyondTable = 0;
    int m_highestVipLevel;
};
