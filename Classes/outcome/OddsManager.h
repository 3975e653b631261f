#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

/// The state of a pool, which picks the payout tier.
enum OddsType : int { ODDS_NULL = 0, ODDS_HIGH = 1, ODDS_NORMAL = 2, ODDS_LOW = 3 };

/// The house's account for one total bet.
struct PoolInfo {
    std::int64_t bet = 0;
    std::int64_t profit = 0;
    std::int64_t waterLine = 0; ///< The take expected over one cycle.
    std::int64_t top = 0;
    std::int64_t bottom = 0;
    int cycle = 0;          ///< In counted spins.
    int spinTimes = 0;      ///< Counted spins of the running cycle.
    int oddsTimes = 0;      ///< Counted spins since the state changed.
    bool isTrigger = false; ///< This cycle's take is already out of the profit.
    int oddsType = ODDS_NULL;

    bool operator==(const PoolInfo&) const = default;
};

/// The developer overlay, as the pools see it.
class OddsOverlay {
public:
    /// The mode in which the pools run by themselves; "Normal", "Low" and "High" force that state.
    static constexpr char kAutomaticMode[] = "水位线";

    struct Readout {
        PoolInfo pool;
        std::string takeRate;
        std::string stateName;
        std::string phaseName;
        std::string trigger;
        std::int64_t publicPool = 0;
    };

    virtual ~OddsOverlay() = default;
    virtual bool isShown() const = 0;
    virtual std::string mode() const = 0;
    virtual void show(const Readout& readout) = 0;
};

/// Steers the long-run return of players past level 35. It keeps a pool for each total bet: well ahead, the
/// house pays generously until its profit is spent; far behind, it pays tightly for a while.
class OddsManager {
public:
    static constexpr char kPublicPoolKey[] = "public_pool_coin";

    static OddsManager* getInstance();
    /// Loads every stored pool.
    OddsManager();

    /// Saves the pool in play and takes up the one of the current total bet.
    void updateInfoByBet();
    /// Books a payout. A feature passes its payout plus the total bet, and counts no spin.
    void updateAfterSpin(std::int64_t win, bool countSpin);
    /// An `OddsType`.
    int getCurrOdds() const;
    const PoolInfo& currentPool() const { return m_pool; }
    /// The kept copy of a bet's pool (0: the current bet), or an empty record.
    PoolInfo findPoolInfo(std::int64_t bet) const;

    void saveOddsInfo() { saveOddsInfo(m_pool); }
    void saveOddsInfo(const PoolInfo& pool);
    /// Raises the take for a flagged customer group, from each pool's next cycle.
    void setWaterRate();

    void setOverlay(std::shared_ptr<OddsOverlay> overlay) { m_overlay = std::move(overlay); }
    void displayDate() const;
    /// Writes the cycles that finished under the overlay to a file, as JSON.
    void savaJson(const std::string& path) const;
    /// Dumps those cycles and starts the current bet's pool afresh.
    void initDataInTest(const std::string& dumpPath);

private:
    static constexpr std::int64_t kHistoryStartTotal = 200'000'000;

    struct Each_Spin_Result {
        std::int64_t total = 0;
        int oddsType = ODDS_NULL;
    };
    struct One_Cycle_Info {
        PoolInfo start;
        std::vector<Each_Spin_Result> spins;
    };

    void getPoolData();
    void initPool();
    void setBands(PoolInfo& pool) const;
    void book(std::int64_t net);
    void refreshPool();
    void enter(OddsType state);
    bool overlayShown() const { return m_overlay && m_overlay->isShown(); }

    PoolInfo m_pool;
    std::int64_t m_totalBet = 0;
    std::vector<PoolInfo> m_pools;
    int m_takeRate = 0; ///< Percent.

    std::shared_ptr<OddsOverlay> m_overlay;
    One_Cycle_Info m_runningCycle;
    std::vector<One_Cycle_Info> m_finishedCycles;
    std::int64_t m_historyTotal = kHistoryStartTotal;
};
