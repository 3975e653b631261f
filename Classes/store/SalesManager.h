#pragma once

#include "store/PriceLadder.h"
#include "tables/SaleRecords.h"

#include <map>

namespace engine {
class Random;
}

/// The occasions on which sales are offered.
namespace SaleTrigger {
inline constexpr const char* kLogin = "login";
inline constexpr const char* kLobby = "lobby";
inline constexpr const char* kStore = "store";
inline constexpr const char* kSaleButton = "salebtn";
inline constexpr const char* kNoCoin = "nocoin";
} // namespace SaleTrigger

/// The catalogue of the sales that come as archives of their own: which are pending for an occasion, which is
/// shown, and which of its goods comes first. A sale is offered only while its folder is in the profile.
class SalesManager {
public:
    static constexpr const char* kRandomSale = "RandomSale";
    static constexpr const char* kThemeSale = "ThemeSale";
    static constexpr const char* kOneTimePurchase = "OneTimePurchase";
    static constexpr const char* kLimitTimeSale = "LimitTimeSale";
    static constexpr const char* kLottoTicketSale = "LottoTicktSale";
    /// Settings key: how many sales the lobby has shown today.
    static constexpr const char* kLobbyPopupCountKey = "popup_after_lobby_limit_times";
    /// Settings key: the price, in cents, drawn for the limited-time sale's window, which its goods follow.
    static constexpr const char* kWindowPriceKey = "limit_time_sale_ev_value";

    static SalesManager* getInstance();

    /// Whether the name is one of the five kinds of sale.
    bool isContainSale(const std::string& name) const;
    /// Replaces the catalogue.
    void setAllSaleInfo(std::map<std::string, EachSaleInfo> catalogue);
    bool getSaleInfoForTypeExist(const std::string& name) const { return m_catalogue.contains(name); }
    /// True until a catalogue has been handed over.
    bool getIsDownload() const { return m_isDownload; }
    void setIsDownload(bool downloading) { m_isDownload = downloading; }
    /// How many sale popups the lobby may show in a day.
    int getPopupLimit() const { return m_popupLimit; }
    void setPopupLimit(int limit) { m_popupLimit = limit; }

    // The pending sales.

    void updateSalesInfoBy(const std::string& trigger);
    void clearCurrSalesInfo() { m_pending.clear(); }
    /// Whether the first of them can be shown. If so, its folder is put on the search paths.
    bool haveSale();
    bool isCurrSaleLimit() const {
        return !m_pending.empty() && m_pending.front().saleName == kLimitTimeSale;
    }
    /// Whether the last `haveSale` found a one-time sale.
    bool getIsOnlyOneAppear() const { return m_isOnlyOneAppear; }
    void setIsOnlyOneAppear(bool appears) { m_isOnlyOneAppear = appears; }
    /// The last trigger that had any.
    const std::string& getTrigger() const { return m_trigger; }
    void setTrigger(std::string trigger) { m_trigger = std::move(trigger); }
    /// The theme sale has greeted the player.
    bool getIsLoginOver() const { return m_isLoginOver; }
    void setIsLoginOver(bool over) { m_isLoginOver = over; }

    // Whatever the trigger: whether an unbought one-time sale, or the limited-time sale, can be shown.
    bool getOnlyOneSale() const;
    bool getHaveLimitSale();

    /// Whether the sale is in one of its windows. It moves the stored window on, and draws a price for a new
    /// one.
    bool isHaveLimitTimeSale(const EachSaleInfo& sale);
    /// The seconds that were left at the last such question.
    std::int64_t getLeftTime() const { return m_leftTime; }
    void setLeftTime(std::int64_t seconds) { m_leftTime = seconds; }
    /// "00:59:59", for the current sale.
    std::string getLimitTimeLeft() const;

    // The current sale. Both getters also choose its goods index, which is always within its goods.

    /// Takes the first pending sale; with none, the current one stays.
    EachSaleInfo getCurrSaleInfo();
    EachSaleInfo getSaleInfoByName(const std::string& name);
    int getCurrLayerID() const { return m_goodsIndex; }
    void setCurrLayerID(int index) { m_goodsIndex = index; }
    /// Draws a picture for each of its goods, different ones where it can; none when the sale has no
    /// pictures.
    std::vector<std::string> getDisplayPic();
    /// Where a sale popup draws its goods, its pictures and the key of its report session. Which sales are
    /// offered, and when, hangs on the clock (a limited sale's windows, the lobby's daily allowance), so
    /// these draws come apart from the game's source, as the spins after them would otherwise meet other
    /// draws at other hours.
    static engine::Random& chance();

    // The price ladder, in cents.

    void initEVNum() { m_ladder.beginDay(); }
    int getCurrEVNum() const { return m_ladder.level(); }
    int findNextEVNum() const { return m_ladder.rungBelow(); }
    void changeEVNun(int cents) { m_ladder.notePurchase(cents); }

    static bool comparePriority(const EachSaleInfo& a, const EachSaleInfo& b) {
        return a.saleIndex < b.saleIndex;
    }
    /// Where a sale's archive is unpacked, ending in '/'.
    static std::string folderOf(const std::string& saleName);

private:
    int firstGoodsFrom(int cents) const;
    int chooseGoods() const;

    std::map<std::string, EachSaleInfo> m_catalogue;
    std::vector<EachSaleInfo> m_pending;
    EachSaleInfo m_current;
    PriceLadder m_ladder;
    std::string m_trigger;
    std::int64_t m_leftTime = 0;
    int m_goodsIndex = 0;
    int m_popupLimit = 4;
    bool m_isDownload = true;
    bool m_isLoginOver = false;
    bool m_isOnlyOneAppear = false;
};
