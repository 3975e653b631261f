#pragma once

#include <cstdint>
#include <string>
#include <string_view>

/// Offers and boosts that run on the clock. Their whole state is in the settings store, so they survive a
/// restart; a boost's time and switch are also kept as a reward's marks are, so they survive a settings file
/// that could not be read. Times are in seconds; a time left is negative once over, unless said. A base of
/// `DataCenter`.
class TimedOffers {
public:
    static constexpr std::string_view kRepeatTimeKey = "haveRepeatTime";
    static constexpr std::string_view kDoubleExpTimeKey = "haveDoubleExpTime";
    static constexpr std::string_view kOpenPromotionTimeKey = "open_promotion_time";
    static constexpr std::string_view kSaleLeftTimeKey = "sale_left_time";
    static constexpr std::string_view kPiggyCoinsKey = "PiggyBank_Coin_Num";
    static constexpr std::string_view kPiggyBreakNumKey = "PiggyBank_Break_Num";
    static constexpr std::string_view kPiggyBreakTotalKey = "PiggyBank_Break_Total_Num";
    /// What `getSaleLeftTime` gives once the window is over.
    static constexpr std::string_view kNoTimeLeft = "haveNoTime";

    /// The piggy bank's size, 0 to 2, and the coins that it holds at that size.
    static int getPiggyBreakTimes();
    static std::int64_t getPiggyCapacity();
    /// Saves a share of a paid bet in the piggy bank, up to its capacity.
    static void fillPiggyBank(std::int64_t bet);

    /// The sale that follows free spins, and its window of fifteen minutes.
    static bool getIsFSSale();
    static void setIsFSSale(bool running);
    static void setSaleTime();
    static std::int64_t getSaleTime();
    /// "14:05".
    static std::string getSaleLeftTime();
    static bool getHaveSalePromotion(int = 0) { return false; }

    /// The boost that repeats free spins. The setter extends a running boost, or starts one.
    static std::int64_t getRepeatTime();
    static void setRepeatTime(int seconds);
    static bool getIsBuyRepeat();
    static void setIsBuyRepeat(bool running);

    /// Double experience, in the same way.
    static std::int64_t getDoubleExpTime();
    static void setDoubleExpTime(int seconds);
    static bool getIsDoubleExp();
    static void setIsDoubleExp(bool running);
    static void clearDoubleExpData() { setIsDoubleExp(false); }
    /// Switches it off when its time is over.
    static void adjustIsDoubleExp();

    /// Both boosts' ends as a saved game brought them from elsewhere.
    static void restoreBoostEnds(std::int64_t repeatEnd, std::int64_t doubleExpEnd);

    /// Old installs stored a boost's start and not its end. These convert that, once.
    static void changeOldRespinToNewRespin();
    static void changeOldDoubleToNewDouble();

    /// Starts a machine's pass for a day, unless it has had one.
    static void setOneTimesPassTime(std::string_view levelKey);
    /// Never negative.
    static std::int64_t getLeftOneTimePassTime(std::string_view levelKey);
    static bool hasOneTimePassStarted(std::string_view levelKey);
    /// Whether the trial machine's turn has come: the last pass was its own, or ended three days ago.
    static bool isTrialMachineDue(std::string_view levelKey);
    /// Makes a pass that an old install started the last pass, when there is none.
    static void adoptOneTimePass(std::string_view levelKey);

    /// Whether the limited promotion's hour is running.
    static bool getLimitTimeStatus();

    /// The daily reward's wheel spins.
    static constexpr std::string_view kTurnTableSpinsKey = "TurnTableSpinTimes";
    static int getTurnTableSpinTimes();
    static void setTurnTableSpinTimes(int spins);
    static void addTurnTableSpinTimes(int spins);
};
