/*
 * Keeps one board's values, made of the map's properties with the player's saved progress laid
 * over them, and works out its rewards. Changes stay in memory until flushLevelData() hands the
 * whole set to RewardMarks. Rewards are computed on each call, so a new increase counts at once.
 */
#include "snakeladder/SnakeLadderLevelData.h"

#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "engine/io/Plist.h"
#include "state/RewardMarks.h"
#include "util/StringUtil.h"

namespace {

constexpr const char* kStateKey = "levelstate";

} // namespace

// A tier outside the list, or a negative entry, gives 0.
std::int64_t atTier(const std::vector<std::int64_t>& list, int tier) {
    return tier >= 0 && tier < std::ssize(list) ? std::max<std::int64_t>(0, list[tier]) : 0;
}

std::int64_t percentOf(std::int64_t coins, std::int64_t percent) {
    std::int64_t product = 0;
    if (__builtin_mul_overflow(coins, percent, &product)) {
        engine::log::error("a snakes and ladders prize of {} coins at {}% cannot be paid; it pays none",
                           coins, percent);
        return 0;
    }
    // Rounds down: 15 percent of 250 is 3750 / 100, so 37.
    return product / 100;
}

namespace {

std::string fileOf(const std::string& board) {
    return "snakeladder_level_" + board + ".plist";
}

} // namespace

std::string SnakeLadderLevelData::pathOf(const std::string& board) {
    return engine::Files::shared().writablePath() + fileOf(board);
}

SnakeLadderLevelData::SnakeLadderLevelData(std::string board, engine::Json mapProperties, bool isFirst)
    : m_name(std::move(board)), m_mapProperties(std::move(mapProperties)), m_isFirst(isFirst) {
    initLevelData(false);
}

void SnakeLadderLevelData::initLevelData(bool reset) {
    const std::optional<engine::Json> saved =
        reset ? std::nullopt : engine::Plist::readOptional(pathOf(m_name));
    // Saved values win over the map's, and a key that only the map has still comes through.
    m_values = m_mapProperties;
    if (saved && saved->isObject()) {
        for (const auto& [key, value] : saved->members()) {
            m_values.set(key, value);
        }
    } else {
        // A reset or a first start puts the piece at row 0, column 0 with no increase, and opens
        // only the first board.
        for (const char* key : {kRowKey, kColumnKey, kIncreaseKey}) {
            setValueForKey(key, 0);
        }
        setState(m_isFirst ? BoardState::Open : BoardState::Locked);
    }
    flushLevelData();
}

void SnakeLadderLevelData::flushLevelData() const {
    // With the coins of a prize, when one is being paid.
    RewardMarks::shared().store({fileOf(m_name), RewardMarks::File{engine::Plist::dump(m_values)}});
}

int SnakeLadderLevelData::getNumber(std::string_view key) const {
    return StringUtil::toInt(getValueForKey(key));
}

BoardState SnakeLadderLevelData::state() const {
    return static_cast<BoardState>(getNumber(kStateKey));
}

void SnakeLadderLevelData::setState(BoardState state) {
    setValueForKey(kStateKey, static_cast<int>(state));
}

std::int64_t SnakeLadderLevelData::baseReward(int tier) const {
    return atTier(StringUtil::tokenizeStrInt64(getValueForKey("clearance_rewardcoin"), ","), tier);
}

std::int64_t SnakeLadderLevelData::reward(int tier) const {
    // An increase of 20 on a base of 1000 pays 120 percent, 1200. A negative increase counts as 0,
    // and the 64-bit sum keeps the largest int from overflowing when 100 is added.
    return percentOf(baseReward(tier), std::int64_t{std::max(0, getNumber(kIncreaseKey))} + 100);
}
