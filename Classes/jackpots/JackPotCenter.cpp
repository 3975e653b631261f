#include "jackpots/JackPotCenter.h"

#include "engine/core/Random.h"
#include "engine/core/Registry.h"
#include "engine/io/Settings.h"
#include "state/Config.h"
#include "state/DataCenter.h"
#include "state/RewardMarks.h"
#include "util/Draw.h"

namespace {

constexpr int kGrowthSeconds = 7200;
constexpr std::int64_t kMillisPerSecond = 1000;

/// In multiples of the base total bet.
struct TierSpan {
    int min;
    int max;
};

struct MachineRow {
    std::string name;
    int lines;
    std::vector<TierSpan> tiers;
    std::vector<int> betTable{};
    std::string sharesPoolOf{};
};

std::vector<MachineRow> machineRows() {
    const std::vector<TierSpan> twoFixed = {{10, 10}, {20, 20}, {40, 60}, {200, 300}};
    const std::vector<TierSpan> twinPool = {{10, 15}, {20, 30}, {40, 80}, {100, 300}, {1000, 2000}};
    const std::vector<int> fourRows = {0, 1, 1, 1};
    const std::vector<int> fiveRows = {0, 1, 1, 1, 1};
    return {
        {"OrchardNew", 30, {{10, 15}, {20, 30}, {40, 60}, {200, 300}}, fourRows},
        {"VuvedIveru", 30, twoFixed, {}, "VedavoDeduvu"},
        {"DudorEderav", 30, twoFixed},
        {"RuzeZirur", 30, twoFixed},
        {"ViziRirid", 30, twoFixed},
        {"RuvudArav", 30, {{10, 15}, {20, 30}, {50, 70}, {100, 200}, {800, 1000}}, fiveRows},
        {"ZozoVore", 30, twoFixed, fourRows},
        {"ZiDozez", 30, twoFixed},
        {"RazovoZuvedYin", 25, twinPool, fiveRows},
        {"RazovoZuvedYang", 25, twinPool, fiveRows},
        {"ZivoRivoveVizidAzizoYin", 25, twinPool, fiveRows},
        {"ZivoRivoveVizidAzizoYang", 25, twinPool, fiveRows},
        {"VedavoDeduvu", 30, twoFixed},
        {"RiduzUvuda", 30, twoFixed},
        {"Vuzid", 30, {{10, 10}, {20, 20}, {150, 175}, {900, 1000}}},
        {"RorovadArurozav", 30, twoFixed},
        {"VevivOzovivezu", 30, twoFixed},
    };
}

std::string settingsKey(std::string_view stem, JACKPOT_TYPE tier, const std::string& link) {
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
    initJackpotConfig();
    // In this order, so that a first start seeds every pool with the same draws. VuvedIveru seeds the pool
    // that it shares, which VedavoDeduvu then loads again.
    for (const char* name :
         {"ZozoVore", "OrchardNew", "DudorEderav", "RuzeZirur", "RorovadArurozav", "ViziRirid", "VuvedIveru",
          "RuvudArav", "ZiDozez", "VedavoDeduvu", "RiduzUvuda", "Vuzid", "VevivOzovivezu", "RazovoZuvedYin",
          "RazovoZuvedYang", "ZivoRivoveVizidAzizoYin", "ZivoRivoveVizidAzizoYang"}) {
        if (const std::string link = getJackpotLinkNameForMap(name); !link.empty()) {
            initSubjectData(link);
        }
    }
    engine::Settings::shared().flush();
}

void JackPotCenter::initJackpotConfig() {
    for (const MachineRow& row : machineRows()) {
        JackpotConfig config(0, row.lines, 1);
        for (int number = 0; const TierSpan& span : row.tiers) {
            const JACKPOT_TYPE tier{number++};
            config.addValidJackpotTypes(tier);
            config.setSpanBetAndIncreasementPerSecond(tier, span.min, span.max, kGrowthSeconds);
        }
        for (const int betIndex : row.betTable) {
            config.addJackpotBetTables(betIndex);
        }
        m_configs.emplace(row.name, std::move(config));
        m_links[row.name] = row.sharesPoolOf.empty() ? row.name : row.sharesPoolOf;
    }
}

void JackPotCenter::initSubjectData(const std::string& link) {
    const engine::Settings& settings = engine::Settings::shared();
    const JackpotConfig& config = m_configs.at(link);
    const auto storedTime = [&](JACKPOT_TYPE tier) {
        return settings.getInt64(getJackpotTimestampKey(tier, link));
    };
    const bool isStored = std::ranges::all_of(config.getValidJackpotTypes(), storedTime);

    Jackpot& pool = m_pools[link];
    for (const JACKPOT_TYPE tier : config.getValidJackpotTypes()) {
        if (isStored) {
            pool.set(tier, settings.getInt64(getJackpotKey(tier, link)), storedTime(tier));
        } else {
            const std::int64_t min = config.getJackpotMin(tier);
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
    if (perSecond <= 0 || max <= min) {
        return max;
    }

    // The stored value and time may be anything, and must not overflow.
    using Wide = __int128;
    const Wide period = std::max<Wide>(1, Wide{max - min} * kMillisPerSecond / perSecond);
    const Wide elapsed = (Wide{now} - pool.getJackpotTimestamp(tier)) % period;
    Wide value =
        Wide{pool.getJackpotValue(tier)} * config.ratioOf(totalBet) + perSecond * elapsed / kMillisPerSecond;
    if (value >= max) {
        value = min + (value - min) % (max - min);
    }
    // Labels ask ten times a second, which must not disturb the draws of the game.
    if (const std::int64_t perMilli = perSecond / kMillisPerSecond; perMilli > 0) {
        value -= engine::Random::decoration().next() % perMilli;
    }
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
    const int level = std::max(DataCenter::SharedDataCenter()->getCurrLevelIdx(), config->getMinLevel());
    const std::vector<std::int64_t>& ladder = Config::SharedConfig()->getBetCoinNum(level);
    const std::int64_t topBet = ladder.empty() ? 0 : ladder.back() * config->getLineNum();
    return getJackpot(*config, m_pools.at(m_links.at(name)), now, topBet, tier);
}

void JackPotCenter::resetCurrentJackpotData(const std::string& name, JACKPOT_TYPE tier, bool reset) {
    const JackpotConfig* config = linkedConfig(name);
    if (!reset || !config || std::ranges::count(config->getValidJackpotTypes(), tier) == 0) {
        return;
    }
    const std::string& link = m_links.at(name);
    Jackpot& pool = m_pools.at(link);
    pool.set(tier, config->getJackpotMin(tier), DataCenter::getCurrSystemMsesTime());
    // With the payment of the win, when a caller pays it in the same step; else in one write of its own.
    const RewardMarks::Paying paying({{getJackpotKey(tier, link), pool.getJackpotValue(tier)},
                                      {getJackpotTimestampKey(tier, link), pool.getJackpotTimestamp(tier)}});
}

std::int64_t JackPotCenter::valueInPlay(const std::string& name, JACKPOT_TYPE tier) const {
    return getCurrentJackpotData(name, DataCenter::getCurrSystemMsesTime(),
                                 DataCenter::SharedDataCenter()->getLastBetValueIdx(), tier);
}

std::int64_t JackPotCenter::win(const std::string& name, JACKPOT_TYPE tier) {
    const std::int64_t coins = valueInPlay(name, tier);
    resetCurrentJackpotData(name, tier, true);
    return coins;
}
