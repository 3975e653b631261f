/*
 * Turns the rows of the lotto table into a prize list for each tier, draws a card's reward from it
 * and builds the texts of the prize table. Loading repeats a prize as often as it weighs, so an
 * even pick of a position is a weighted pick of a prize. The settings keep that position, not the
 * reward: getRewardInfo writes it and reads it back until setResultInvalid clears it. The
 * functions for the cards held read the same settings, but leave storing new counts to their
 * caller.
 */
#include "minigames/LottoManager.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Registry.h"
#include "engine/io/Settings.h"
#include "state/AmountText.h"
#include "tables/CsvUtil.h"
#include "util/GlobalConstants.h"

#include <algorithm>
#include <array>
#include <fmt/format.h>
#include <fmt/printf.h>
#include <functional>
#include <limits>

namespace {

// Means both that no draw is stored and that a list has no matching entry, so it must stay outside
// the valid positions, which start at 0.
constexpr int kNoDraw = -1;
constexpr int kSecondsPerMinute = 60;
constexpr int kShortFormDecimals = 1;

/// The repeat-respin time of the scripted second card, by tier.
constexpr std::array<std::pair<const char*, int>, 3> kScriptedRespinSeconds = {
    {{"copper", 900}, {"silver", 1500}, {"golden", 2400}}};

engine::Settings& settings() {
    return engine::Settings::shared();
}

// The kind's number indexes the picture table, so None, which is -1, must not be passed in.
LottoRewardInfo rewardOf(LottoRewardKind kind, std::int64_t value) {
    return {kind, g_lottoPrizeImages[static_cast<std::size_t>(kind)], value};
}

LottoRewardInfo firstScriptedReward() {
    return rewardOf(LottoRewardKind::WheelSpins, 1);
}

// A tier name that the table lacks gives a reward of 0 seconds; "silver" gives 1500, which is 25
// minutes.
LottoRewardInfo secondScriptedReward(const std::string& tier) {
    int seconds = 0;
    for (const auto& [name, value] : kScriptedRespinSeconds) {
        seconds = tier == name ? value : seconds;
    }
    return rewardOf(LottoRewardKind::RespinSeconds, seconds);
}

// Takes the first and last values as the ends without sorting, so the text reads as a range only
// if the values come in ascending order. A single value appears twice: 5 alone gives "5~5".
template <class List>
std::string range(const List& values, const std::function<std::string(std::int64_t)>& show) {
    return values.empty() ? "0" : fmt::format("{}~{}", show(values.front()), show(values.back()));
}

std::string plain(std::int64_t value) {
    return std::to_string(value);
}

std::string shortCoins(std::int64_t value) {
    return AmountText::shortAmount(value, kShortFormDecimals);
}

// Whole minutes, rounded down: 900 gives "15" and 90 gives "1".
std::string minutes(std::int64_t seconds) {
    return std::to_string(seconds / kSecondsPerMinute);
}

/// The card counts of the prize table, which say "1" for a single value.
std::string cardRange(const std::vector<int>& values) {
    return values.size() == 1 ? "1" : range(values, plain);
}

} // namespace

std::string LottoRewardInfo::kindName() const {
    // None is -1 and would become a huge index in the cast, so it is answered before the lookup.
    return rewardKind == LottoRewardKind::None ? "" : g_lottoPrizeKinds[static_cast<std::size_t>(rewardKind)];
}

LottoConfig::LottoConfig(const LottoConfigInfo& row)
    : m_levelName(row.lottoLevelName), m_coins(row.vecCoins), m_gems(row.vecDiamond),
      m_respinSeconds(row.vecRespinTime), m_doubleExpSeconds(row.vecDoubleExpTime),
      m_wheelSpins(row.multiWheelTime), m_copperCards(row.vecCopperTicket),
      m_silverCards(row.vecSilverTicket), m_goldenCards(row.vecGoldenTicket), m_pool(row.pool),
      m_ratios(row.vecRatio) {}

std::vector<LottoRewardInfo> LottoConfig::rewards() const {
    std::vector<LottoRewardInfo> rewards;
    const auto addAll = [&rewards](LottoRewardKind kind, const auto& values) {
        for (const auto value : values) {
            rewards.push_back(rewardOf(kind, value));
        }
    };
    addAll(LottoRewardKind::Coins, m_coins);
    // The jackpot and the wheel spins take one position each even when their value is 0, whereas
    // an empty list takes none. With two coin values and one copper value, the jackpot is at
    // position 2 and the copper cards at 3.
    rewards.push_back(rewardOf(LottoRewardKind::Jackpot, m_pool));
    addAll(LottoRewardKind::CopperCards, m_copperCards);
    addAll(LottoRewardKind::SilverCards, m_silverCards);
    addAll(LottoRewardKind::GoldenCards, m_goldenCards);
    addAll(LottoRewardKind::Gems, m_gems);
    rewards.push_back(rewardOf(LottoRewardKind::WheelSpins, m_wheelSpins));
    addAll(LottoRewardKind::DoubleExpSeconds, m_doubleExpSeconds);
    addAll(LottoRewardKind::RespinSeconds, m_respinSeconds);
    return rewards;
}

LottoManager* LottoManager::getInstance() {
    return &engine::Registry::get<LottoManager>();
}

LottoManager::LottoManager() {
    loadLottoConfigInfo(CsvUtil::sharedCsvUtil()->loadLottoValue());
}

LottoManager::LottoManager(const std::vector<LottoConfigInfo>& rows) {
    loadLottoConfigInfo(rows);
}

void LottoManager::loadLottoConfigInfo(const std::vector<LottoConfigInfo>& rows) {
    for (const LottoConfigInfo& row : rows) {
        // The first row of a tier wins: try_emplace leaves an existing configuration alone, and
        // the weighted list below is kept or dropped by the same rule.
        const LottoConfig& config = m_configs.try_emplace(row.lottoLevelName, row).first->second;
        const std::vector<LottoRewardInfo> rewards = config.rewards();
        std::vector<LottoRewardInfo> weighted;
        // Weights 3, 0, 2 build a list of five entries, the first prize three times and the third
        // twice. Prizes after the last weight get no entry.
        for (std::size_t index = 0; index < row.vecRatio.size(); ++index) {
            if (index >= rewards.size()) {
                engine::log::fault("lotto table: tier '{}' has a weight for prize {}, which it lacks",
                                   row.lottoLevelName, index + 1);
                break;
            }
            // A negative weight counts as 0; as a count for the insert below it would turn into an
            // enormous number.
            int weight = std::max(row.vecRatio[index], 0);
            if (weight > kMostWeight) {
                // A damaged table: as many copies would not fit in memory.
                engine::log::fault("lotto table: tier '{}' weighs prize {} at {}, past {}",
                                   row.lottoLevelName, index + 1, weight, kMostWeight);
                weight = kMostWeight;
            }
            weighted.insert(weighted.end(), weight, rewards[index]);
        }
        m_weightedRewards.try_emplace(row.lottoLevelName, std::move(weighted));
    }
}

const std::vector<LottoRewardInfo>& LottoManager::weightedRewards(const std::string& tier) const {
    // Static, since the returned reference has to outlive the call.
    static const std::vector<LottoRewardInfo> kNone;
    const auto found = m_weightedRewards.find(tier);
    return found == m_weightedRewards.end() ? kNone : found->second;
}

const LottoConfig* LottoManager::configOf(const std::string& tier) const {
    const auto found = m_configs.find(tier);
    return found == m_configs.end() ? nullptr : &found->second;
}

// Equality covers kind, picture and value, so a scripted reward matches only where the tier has
// that exact amount. Copies of a prize are equal, so any of their positions would bring back the
// same reward.
int LottoManager::lastPositionOf(const std::string& tier, const LottoRewardInfo& reward) const {
    const std::vector<LottoRewardInfo>& list = weightedRewards(tier);
    for (int position = static_cast<int>(list.size()) - 1; position >= 0; --position) {
        if (list[static_cast<std::size_t>(position)] == reward) {
            return position;
        }
    }
    return kNoDraw;
}

// A stored draw goes first, then the two scripted rewards, then a random one. The stored draw
// comes ahead of the script so that opening the same card again uses up no scripted step. Both
// flags are shared by the tiers: a silver card can take one step and a golden card the other.
LottoRewardInfo LottoManager::getRewardInfo(const std::string& tier) {
    const std::string key = resultKey(tier);
    const std::vector<LottoRewardInfo>& list = weightedRewards(tier);
    const int size = static_cast<int>(list.size());
    const int stored = settings().getInt(key, kNoDraw);

    LottoRewardInfo result;
    int position = kNoDraw;
    const auto drawAfresh = [&] {
        if (size > 0) {
            // The remainder keeps the position within 0 to size - 1; the check above avoids a
            // division by zero.
            position = static_cast<int>(engine::rng().next() % static_cast<std::uint32_t>(size));
            result = list[static_cast<std::size_t>(position)];
        }
    };
    const auto script = [&](LottoRewardInfo scripted, const char* flag) {
        // The flag is set at the draw, not at the collection, so the next new draw moves on to the
        // other scripted reward.
        settings().setBool(flag, true);
        settings().flush();
        position = lastPositionOf(tier, scripted);
        result = std::move(scripted);
    };

    if (stored != kNoDraw) {
        if (size == 0) {
            // The tier has no prizes at present, so the result stays empty, but the number is
            // kept: if the table has prizes again at a later start, it still names the draw.
            position = stored;
        } else if (stored >= 0 && stored < size) {
            position = stored;
            // The number is an index into the present list. If the weights or prizes change
            // between two starts, it can name another prize.
            result = list[static_cast<std::size_t>(stored)];
        } else {
            // The list is now too short for the stored position, or the number is damaged. A
            // random prize replaces it without going through the script again.
            drawAfresh();
        }
    } else {
        const bool first = settings().getBool(kFirstRewardKey);
        const bool second = settings().getBool(kSecondRewardKey);
        if (!first && !second) {
            // One random bit decides which scripted reward comes first; the branches below give
            // the one still due.
            if (engine::rng().next() & 1U) {
                script(secondScriptedReward(tier), kSecondRewardKey);
            } else {
                script(firstScriptedReward(), kFirstRewardKey);
            }
        } else if (!first) {
            script(firstScriptedReward(), kFirstRewardKey);
        } else if (!second) {
            script(secondScriptedReward(tier), kSecondRewardKey);
        } else {
            drawAfresh();
        }
    }
    if (position != kNoDraw || stored != kNoDraw) {
        settings().setInt(key, position);
        settings().flush();
    }
    return result;
}

// Call it once the reward is granted: any earlier, opening the card again would draw another
// prize.
void LottoManager::setResultInvalid(const std::string& tier) {
    settings().setInt(resultKey(tier), kNoDraw);
    settings().flush();
}

std::string LottoManager::getLottoCoins(const std::string& tier) const {
    const LottoConfig* config = configOf(tier);
    return config ? range(config->getCoins(), shortCoins) : "0";
}

std::string LottoManager::getLottoDiamonds(const std::string& tier) const {
    const LottoConfig* config = configOf(tier);
    return config ? range(config->getDiamonds(), plain) : "0";
}

std::string LottoManager::getLottoRespinTime(const std::string& tier) const {
    const LottoConfig* config = configOf(tier);
    // An empty list is caught here so that the text is "0" and not "0 min". Values from 900 to
    // 2400 seconds show as "15~40 min".
    return config && !config->getRespinTime().empty() ? range(config->getRespinTime(), minutes) + " min"
                                                      : "0";
}

std::string LottoManager::getLottoDoubleExpTime(const std::string& tier) const {
    const LottoConfig* config = configOf(tier);
    return config && !config->getDoubleExpTime().empty() ? range(config->getDoubleExpTime(), minutes) + " min"
                                                         : "0";
}

int LottoManager::getLottoMultiWheelTimes(const std::string& tier) const {
    const LottoConfig* config = configOf(tier);
    return config ? config->getMultiWheelTimes() : 0;
}

std::string LottoManager::getLottoCopperTickets(const std::string& tier) const {
    const LottoConfig* config = configOf(tier);
    return config ? range(config->getVecCopperTicket(), plain) : "0";
}

std::string LottoManager::getLottoSilverTickets(const std::string& tier) const {
    const LottoConfig* config = configOf(tier);
    // A known tier with an empty list shows "0", which comes from range; an unknown tier shows
    // "1".
    return config ? cardRange(config->getVecSilverTicket()) : "1";
}

std::string LottoManager::getLottoGoldenTickets(const std::string& tier) const {
    const LottoConfig* config = configOf(tier);
    return config ? cardRange(config->getVecGoldenTicket()) : "1";
}

std::string LottoManager::getLottoJackpot(const std::string& tier) const {
    const LottoConfig* config = configOf(tier);
    return config ? shortCoins(config->getPool()) : "0";
}

const char* LottoManager::tierName(LottoStoreType type) {
    const int index = static_cast<int>(type);
    return index >= 0 && index < kTierCount ? g_lottoTicketKinds[static_cast<std::size_t>(index)] : "";
}

std::string LottoManager::resultKey(const std::string& tier) {
    // For "silver" this is "lotto_silver_card_result". Changing the pattern would lose the draws
    // already stored under the old keys.
    return fmt::sprintf("lotto_%s_card_result", tier);
}

int LottoManager::cardCount(LottoStoreType type) {
    const int index = static_cast<int>(type);
    return index >= 0 && index < kTierCount
               ? std::max(settings().getInt(g_lottoTicketCountKeys[static_cast<std::size_t>(index)]), 0)
               : 0;
}

int LottoManager::cardsAfter(int held, std::int64_t more) {
    constexpr std::int64_t kMost = std::numeric_limits<int>::max();
    // The inner clamp keeps the 64-bit sum from overflowing, the outer one brings it back into the
    // range of a count. 5 held with -8 gives 0; 2147483640 with 10 gives 2147483647.
    return static_cast<int>(
        std::clamp(std::int64_t{held} + std::clamp(more, -kMost, kMost), std::int64_t{0}, kMost));
}

// The marks hold whole counts, not differences, so build them at the moment of storing: a list
// made earlier would overwrite cards gained in between. With None as the type no tier matches, and
// the counts stay as held.
std::vector<RewardMarks::Mark> LottoManager::cardCountsWith(LottoStoreType type, int more) {
    std::vector<RewardMarks::Mark> marks;
    for (int tier = 0; tier < kTierCount; ++tier) {
        const auto held = static_cast<LottoStoreType>(tier);
        marks.push_back({g_lottoTicketCountKeys[static_cast<std::size_t>(tier)],
                         std::int64_t{held == type ? cardsAfter(cardCount(held), more) : cardCount(held)}});
    }
    return marks;
}
