/*
 * Keeps the jackpot pools of all machines, works out what they are worth at a given moment and
 * resets them when won. Set-up builds one configuration per named pool and links each name to the
 * pool it plays for, which may belong to another machine. Only a value and a time are stored per
 * tier; growth is computed on each request from the time passed. Lookups by name go through the
 * link, so machines that share a pool see and reset the same one.
 */
#include "jackpots/JackPotCenter.h"

#include "engine/core/Random.h"
#include "engine/core/Registry.h"
#include "engine/io/Settings.h"
#include "jackpots/JackpotRow.h"
#include "state/Config.h"
#include "state/DataCenter.h"
#include "state/RewardMarks.h"
#include "util/Draw.h"

#include <algorithm>

namespace {

constexpr int kGrowthSeconds = 7200;
constexpr std::int64_t kMillisPerSecond = 1000;

/// Every machine's pools by name, in the order in which a first start seeds them.
struct NamedPool {
    std::string name;
    const JackpotPool* pool;
};

std::vector<NamedPool> namedPools() {
    std::vector<NamedPool> pools;
    for (const auto& [levelKey, row] : jackpotRows()) {
        for (const JackpotPool& pool : row->pools) {
            if (pool.lines > 0) {
                pools.push_back({std::string(levelKey).append(pool.suffix), &pool});
            }
        }
    }
    // The sort is not stable, so pools need distinct seedOrder values for the order of the draws
    // to be fixed.
    std::ranges::sort(pools, {}, [](const NamedPool& named) { return named.pool->seedOrder; });
    return pools;
}

std::string settingsKey(std::string_view stem, JACKPOT_TYPE tier, const std::string& link) {
    // Indexed by tier, so the order must match the enum: tier 2 with the stem "key_jackpot_" gives
    // "key_jackpot_mega_" and then the link. A tier out of range gives an empty key. Changing a
    // prefix would orphan values that players have stored.
    constexpr std::string_view kPrefixes[] = {"min_", "big_", "mega_", "grand_", "grandplus_"};
    return tier >= JACKPOT_MINI && tier <= JACKPOT_GRAND_PLUS
               ? fmt::format("{}{}{}", stem, kPrefixes[tier], link)
               : std::string();
}

} // namespace

JackPotCenter* JackPotCenter::getInstance() {
    return &engine::Registry::get<JackPotCenter>();
}

// ---- Set-up and storage.

JackPotCenter::JackPotCenter() {
    // Must come first: the loop below reads the links and configurations that this fills in.
    initJackpotConfig();
    // In the rows' order, so that a first start seeds every pool with the same draws. A machine that shares a
    // pool seeds it at its own place, and the owner then loads it again.
    for (const NamedPool& named : namedPools()) {
        if (const std::string link = getJackpotLinkNameForMap(named.name); !link.empty()) {
            initSubjectData(link);
        }
    }
    engine::Settings::shared().flush();
}

void JackPotCenter::initJackpotConfig() {
    for (const auto& [name, pool] : namedPools()) {
        JackpotConfig config(0, pool->lines, 1);
        for (int number = 0; const JackpotTier& span : pool->tiers) {
            // The first tier without a maximum ends the list, so tiers are numbered from 0 without
            // gaps and any after the break are ignored.
            if (span.max <= 0) {
                break;
            }
            const JACKPOT_TYPE tier{number++};
            config.addValidJackpotTypes(tier);
            config.setSpanBetAndIncreasementPerSecond(tier, span.min, span.max, kGrowthSeconds);
        }
        for (int row = 0; row < pool->betTableRows; ++row) {
            // Row 0 adds table 0 and each later row adds table 1, so three rows give 0, 1, 1.
            config.addJackpotBetTables(row == 0 ? 0 : 1);
        }
        m_configs.emplace(name, std::move(config));
        // A pool that shares nothing links to itself. A sharesPoolOf must name another entry of
        // namedPools, or the at() calls on its link will throw.
        m_links[name] = pool->sharesPoolOf.empty() ? name : std::string(pool->sharesPoolOf);
    }
}

void JackPotCenter::initSubjectData(const std::string& link) {
    const engine::Settings& settings = engine::Settings::shared();
    const JackpotConfig& config = m_configs.at(link);
    const auto storedTime = [&](JACKPOT_TYPE tier) {
        return settings.getInt64(getJackpotTimestampKey(tier, link));
    };
    // All or nothing: a stored time of zero in even one tier makes every tier of the pool be drawn
    // and saved afresh.
    const bool isStored = std::ranges::all_of(config.getValidJackpotTypes(), storedTime);

    Jackpot& pool = m_pools[link];
    for (const JACKPOT_TYPE tier : config.getValidJackpotTypes()) {
        if (isStored) {
            pool.set(tier, settings.getInt64(getJackpotKey(tier, link)), storedTime(tier));
        } else {
            const std::int64_t min = config.getJackpotMin(tier);
            // A new pool starts at a random point of its span rather than at the minimum, and its
            // growth counts from now.
            pool.set(tier, min + Draw::below64(config.getJackpotMax(tier) - min),
                     DataCenter::getCurrSystemMsesTime());
            updateJackpot(link, tier);
        }
    }
}

void JackPotCenter::updateJackpot(const std::string& link, JACKPOT_TYPE tier) const {
    const Jackpot& pool = m_pools.at(link);
    engine::Settings::shared().setInt64(getJackpotKey(tier, link), pool.getJackpotValue(tier));
    engine::Settings::shared().setInt64(getJackpotTimestampKey(tier, link), pool.getJackpotTimestamp(tier));
}

std::string JackPotCenter::getJackpotKey(JACKPOT_TYPE tier, const std::string& link) {
    return settingsKey("key_jackpot_", tier, link);
}

std::string JackPotCenter::getJackpotTimestampKey(JACKPOT_TYPE tier, const std::string& link) {
    return settingsKey("key_jackpot_time_", tier, link);
}

// ---- Machines.

std::string JackPotCenter::getJackpotLinkNameForMap(const std::string& name) const {
    const auto found = m_links.find(name);
    return found != m_links.end() ? found->second : std::string();
}

// Returns the configuration of the pool that the machine plays for, not the machine's own, or null
// for an unknown name. Callers turn that null into 0 or an empty list.
const JackpotConfig* JackPotCenter::linkedConfig(const std::string& name) const {
    const auto found = m_links.find(name);
    return found != m_links.end() ? &m_configs.at(found->second) : nullptr;
}

int JackPotCenter::getCurrentJackpotBaseBet(const std::string& name) const {
    const JackpotConfig* config = linkedConfig(name);
    return config ? config->getBaseBet() : 0;
}

std::vector<int> JackPotCenter::getCurrentJackpotBetTables(const std::string& name) const {
    const JackpotConfig* config = linkedConfig(name);
    return config ? config->getJackpotBetTables() : std::vector<int>();
}

// Unlike the lookups above, this reads the machine's own configuration, so a sharing machine is
// judged by its own line count and base bet. An unknown name gives false.
bool JackPotCenter::isBetIdxJackpot(const std::string& name, int betIndex) const {
    const auto found = m_configs.find(name);
    return found != m_configs.end() &&
           lineBetAt(Config::SharedConfig()->getBetCoinNum(), betIndex) * found->second.getLineNum() >=
               found->second.baseTotalBet();
}

// ---- Values.

std::int64_t JackPotCenter::getJackpot(const JackpotConfig& config, const Jackpot& pool, std::int64_t now,
                                       std::int64_t totalBet, JACKPOT_TYPE tier) {
    const std::int64_t perSecond = config.getIncreasementPerSecond(tier, totalBet);
    const std::int64_t min = config.getJackpotMin(tier, totalBet);
    const std::int64_t max = config.getJackpotMax(tier, totalBet);
    // A rate of zero means a pool that stands at its maximum. The check also keeps the divisions
    // and remainders below from dividing by zero.
    if (perSecond <= 0 || max <= min) {
        return max;
    }

    // The stored value and time may be anything, and must not overflow.
    using Wide = __int128;
    // Milliseconds needed to climb from min to max. With min 1000, max 5000 and 10 per second that
    // is 400,000; at least 1 is kept, as it is a divisor on the next line.
    const Wide period = std::max<Wide>(1, Wide{max - min} * kMillisPerSecond / perSecond);
    const Wide elapsed = (Wide{now} - pool.getJackpotTimestamp(tier)) % period;
    // The stored value is at the scale of the base bet, so it is multiplied up to the bet in
    // question before the growth is added.
    Wide value =
        Wide{pool.getJackpotValue(tier)} * config.ratioOf(totalBet) + perSecond * elapsed / kMillisPerSecond;
    if (value >= max) {
        // Past the maximum the value starts again from the minimum. In the example, a stored 4500
        // at ratio 1 after 100,000 ms reaches 5500, which becomes 1000 + 4500 % 4000 = 1500.
        value = min + (value - min) % (max - min);
    }
    // Labels ask ten times a second, which must not disturb the draws of the game.
    if (const std::int64_t perMilli = perSecond / kMillisPerSecond; perMilli > 0) {
        value -= engine::Random::decoration().next() % perMilli;
    }
    // A stored time later than now makes the elapsed time negative, and the variation above also
    // subtracts, so the result is held at the minimum.
    return static_cast<std::int64_t>(std::max<Wide>(value, min));
}

std::int64_t JackPotCenter::getCurrentJackpotData(const std::string& name, std::int64_t now, int betIndex,
                                                  JACKPOT_TYPE tier) const {
    const JackpotConfig* config = linkedConfig(name);
    return config
               ? getJackpot(*config, m_pools.at(m_links.at(name)), now, config->getTotalBet(betIndex), tier)
               : 0;
}

std::int64_t JackPotCenter::getCurrentJackpotDataWithoutBet(const std::string& name, std::int64_t now,
                                                            JACKPOT_TYPE tier) const {
    const JackpotConfig* config = linkedConfig(name);
    if (!config) {
        return 0;
    }
    // With no bet to go by, the value is that for the highest bet of the player's level, or of the
    // pool's minimum level if the player is still below it.
    const int level = std::max(DataCenter::SharedDataCenter()->getCurrLevelIdx(), config->getMinLevel());
    const std::vector<std::int64_t>& ladder = Config::SharedConfig()->getBetCoinNum(level);
    const std::int64_t topBet = ladder.empty() ? 0 : ladder.back() * config->getLineNum();
    return getJackpot(*config, m_pools.at(m_links.at(name)), now, topBet, tier);
}

void JackPotCenter::resetCurrentJackpotData(const std::string& name, JACKPOT_TYPE tier, bool reset) {
    const JackpotConfig* config = linkedConfig(name);
    // Nothing changes for an unknown machine or for a tier that its pool does not have.
    if (!reset || !config || std::ranges::count(config->getValidJackpotTypes(), tier) == 0) {
        return;
    }
    const std::string& link = m_links.at(name);
    Jackpot& pool = m_pools.at(link);
    // Memory is updated first, because the entries to be stored below are read back from the pool.
    pool.set(tier, config->getJackpotMin(tier), DataCenter::getCurrSystemMsesTime());
    // With the payment of the win, when a caller pays it in the same step; else in one write of its own.
    const RewardMarks::Paying paying({{getJackpotKey(tier, link), pool.getJackpotValue(tier)},
                                      {getJackpotTimestampKey(tier, link), pool.getJackpotTimestamp(tier)}});
}

std::int64_t JackPotCenter::valueInPlay(const std::string& name, JACKPOT_TYPE tier) const {
    return getCurrentJackpotData(name, DataCenter::getCurrSystemMsesTime(),
                                 DataCenter::SharedDataCenter()->getLastBetValueIdx(), tier);
}

// Sets every growth rate to zero, after which getJackpot takes its early return and gives the
// maximum. The stored values and times are left alone.
void JackPotCenter::holdStill() {
    for (auto& [name, config] : m_configs) {
        for (const JACKPOT_TYPE tier : config.getValidJackpotTypes()) {
            config.setIncreasementPerSecond(tier, 0);
        }
    }
}

std::int64_t JackPotCenter::win(const std::string& name, JACKPOT_TYPE tier) {
    // Read before the reset, which would otherwise leave only the minimum to pay out. The amount
    // is for the last bet used, and the caller has to credit it.
    const std::int64_t coins = valueInPlay(name, tier);
    resetCurrentJackpotData(name, tier, true);
    return coins;
}
