#pragma once

#include <string>

/// The offer that a spin without enough coins opens.
enum class NoCionDialgType {
    SaleOrStore = 1,
    PiggyBank = 2,
    OfferAbove20 = 3,
    OfferBelow20 = 4,
    PromotedSale = 5
};

/// Knows whether the player is being led through the offers after running out of coins, and what may be
/// offered next. store/OutOfCoins.h opens them. DataCenter owns the one instance.
class NoCoinProcessManager {
public:
    /// Settings keys, in seconds since the epoch.
    static constexpr const char* kNextSaleTimeKey = "next_sale_begin_time";
    static constexpr const char* kLastVideoTimeKey = "last_watch_video_time";

    NoCionDialgType getCurrLayerType() const { return m_layerType; }
    void setCurrLayerType(NoCionDialgType type) { m_layerType = type; }
    bool getInNoCoinPrecess() const { return m_isRunning; }
    void setInNoCoinPrecess(bool running) { m_isRunning = running; }

    bool getHasSale() const;
    /// One video a day, and none for a player who has paid.
    bool getHasVideo() const;
    bool getPiggyFull() const;

    /// Notes one step for the report, which `sendReport` sends.
    static void noteStep(const std::string& key, std::string value);
    static void sendReport();
    /// Sends the report and ends the chain.
    void finish();

private:
    NoCionDialgType m_layerType = NoCionDialgType::SaleOrStore;
    bool m_isRunning = false;
};
