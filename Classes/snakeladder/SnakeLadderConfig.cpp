/*
 * Turns the event's property list of texts into a typed configuration, or into nothing when a rule
 * is broken. The reading step converts each value without judging it; faultOf then checks what
 * later code relies on, above all that each tier tierFor can return has a gear and a reward.
 */
#include "snakeladder/SnakeLadderConfig.h"

#include "engine/core/Log.h"
#include "util/SafePath.h"
#include "util/StringUtil.h"
#include "util/TimeUtil.h"

#include <algorithm>

namespace {

/// Reads "2025.01.31,23:59:59" as local time.
std::int64_t parseTime(std::string text) {
    // The example becomes "2025-01-31 23:59:59" before it is parsed.
    std::ranges::replace(text, '.', '-');
    std::ranges::replace(text, ',', ' ');
    return TimeUtil::getTimeByFormatedString(text);
}

// Returns the reason for the first broken rule, for the log, or null when the configuration can be
// played.
const char* faultOf(const SnakeLadderConfig& config) {
    // A bet may reach none of the thresholds or all of them, so two thresholds make three tiers, 0
    // to 2.
    const std::size_t tiers = config.tierThresholds.size() + 1;
    if (config.levelList.empty() || !std::ranges::all_of(config.levelList, SafePath::isPlainName)) {
        return "a board has no plain name";
    }
    // One board's state is kept once: listed twice, its clearance would count as the last board's, and pay
    // the reward for all boards, before the boards between were played.
    std::vector<std::string> names = config.levelList;
    // Sorting brings equal names together for adjacent_find. It works on the copy, since levelList
    // holds the play order.
    std::ranges::sort(names);
    if (std::ranges::adjacent_find(names) != names.end()) {
        return "a board is listed twice";
    }
    if (config.gears.size() < tiers || config.allLevelRewardCoins.size() < tiers) {
        return "a list lacks a bet tier";
    }
    // Zero passes: such a bar fills but gives no dice.
    if (config.diceExperienceGiveNum < 0) {
        return "a full bar would take dice away";
    }
    // The minimum of an empty list is undefined. The size check above has already ensured at least
    // one gear, so this must come after it.
    return std::ranges::min(config.gears) < 1 ? "a gear is below 1" : nullptr;
}

} // namespace

bool isFlagSet(const engine::Json& value) {
    const std::string text = value.toString();
    return !text.empty() && text != "0" && text != "false";
}

std::optional<SnakeLadderConfig> SnakeLadderConfig::from(const engine::Json& values) {
    const auto text = [&](const char* key) { return values[key].toString(); };
    const auto whole = [&](const char* key) { return StringUtil::toInt(text(key)); };
    const auto real = [&](const char* key) { return static_cast<float>(StringUtil::toDouble(text(key))); };
    const auto list = [&](const char* key) { return StringUtil::tokenizeStrInt64(text(key), ","); };

    // Designated initializers have to follow the order in which the struct declares its fields.
    SnakeLadderConfig config{
        .levelList = StringUtil::tokenizeStr(text("levellist"), ","),
        .maxDiceNum = whole("dicemaxnum"),
        .initialDiceNum = whole("initialdicenum"),
        .diceExperienceGiveNum = whole("diceexperiencegivenum"),
        .experienceGiveDiceNumIsOverflow = isFlagSet(values["experiencegivedicenumisoverflow"]),
        .chestGiveDiceNumIsOverflow = isFlagSet(values["chestgivedicenumisoverflow"]),
        .startTimeStamp = parseTime(text("starttime")),
        .endTimeStamp = parseTime(text("endtime")),
        .resourcesVersion = whole("resourcesversion"),
        .openLevel = whole("openlevel"),
        .helpPagesNum = whole("helppagesnum"),
        .tierThresholds = list("experiencegearhierarchicalcondition"),
        .gears = list("experiencegearhierarchical"),
        .allLevelRewardCoins = list("alllevelrewardcoins"),
        .levelListSpace = real("levellistspace"),
        .coinActionTime = whole("coinnumactiontime"),
        .chessmanMovingSpeed = real("chessmanmovingSpeed"),
        .chessmanJumpTime = real("chessmanjumpTime"),
        .experienceIncreaseTime = real("experienceincreasetime"),
    };
    if (const char* fault = faultOf(config)) {
        engine::log::warning("{} is refused: {}", kFile, fault);
        return std::nullopt;
    }
    return config;
}

int SnakeLadderConfig::tierFor(std::int64_t averageBet) const {
    // Finds the first threshold above the bet; its index is the tier. With thresholds 1000 and
    // 5000, a bet of 999 gives 0, exactly 1000 gives 1, and 5000 finds none above and gives 2. The
    // thresholds have to ascend for this index to equal the number reached.
    const auto above = std::ranges::find_if(
        tierThresholds, [averageBet](std::int64_t threshold) { return threshold > averageBet; });
    return static_cast<int>(above - tierThresholds.begin());
}
