#pragma once

#include "state/RewardMarks.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

struct LottoConfigInfo;

/// A card tier by number; the tier's name is the key of everything per tier.
enum class LottoStoreType { None = -1, Copper = 0, Silver = 1, Golden = 2 };

/// What a lotto card can give. The value is the number that the reward records carry.
enum class LottoRewardKind {
    None = -1,
    Coins = 0,
    Gems = 1,
    RespinSeconds = 2,
    DoubleExpSeconds = 3,
    WheelSpins = 4,
    GoldenCards = 5,
    SilverCards = 6,
    CopperCards = 7,
    Jackpot = 8,
};

/// One reward of a card. The empty one (kind None) grants nothing.
struct LottoRewardInfo {
    LottoRewardKind rewardKind = LottoRewardKind::None;
    std::string picture;
    std::int64_t rewardValue = 0;

    bool operator==(const LottoRewardInfo&) const = default;
    /// The name that the reports carry; empty for the empty reward.
    std::string kindName() const;
};

/// One tier's prizes, as the lotto table gives them.
class LottoConfig {
public:
    explicit LottoConfig(const LottoConfigInfo& row);

    const std::string& getLottoLevelName() const { return m_levelName; }
    std::vector<std::int64_t> getCoins() const { return m_coins; }
    std::vector<int> getDiamonds() const { return m_gems; }
    std::vector<int> getRespinTime() const { return m_respinSeconds; }
    std::vector<int> getDoubleExpTime() const { return m_doubleExpSeconds; }
    int getMultiWheelTimes() const { return m_wheelSpins; }
    std::vector<int> getVecCopperTicket() const { return m_copperCards; }
    std::vector<int> getVecSilverTicket() const { return m_silverCards; }
    std::vector<int> getVecGoldenTicket() const { return m_goldenCards; }
    std::int64_t getPool() const { return m_pool; }
    std::vector<int> getVecRatio() const { return m_ratios; }

    /// Every prize of the tier, in the table's column order: coins, jackpot, copper, silver and golden cards,
    /// gems, wheel spins, double experience, respins. The weights go by these positions.
    std::vector<LottoRewardInfo> rewards() const;

private:
    std::string m_levelName;
    std::vector<std::int64_t> m_coins;
    std::vector<int> m_gems;
    std::vector<int> m_respinSeconds;
    std::vector<int> m_doubleExpSeconds;
    int m_wheelSpins = 0;
    std::vector<int> m_copperCards;
    std::vector<int> m_silverCards;
    std::vector<int> m_goldenCards;
    std::int64_t m_pool = 0;
    std::vector<int> m_ratios;
};

/// The lotto's cards: each tier's weighted prizes, and the draw of a card. A card's draw is kept in the
/// settings until its reward has been handed out, so that a card opened and not collected before the game
/// ends gives the same reward when a card of its tier is opened again. The first two cards that a player ever
/// opens give a wheel spin and some respin time, in either order.
class LottoManager {
public:
    static constexpr const char* kFirstRewardKey = "lotto_first_reward";
    static constexpr const char* kSecondRewardKey = "lotto_second_reward";
    static constexpr const char* kOpenedCardsKey = "lotto_ticket_use_num";
    static constexpr const char* kWheelSpinsKey = "haveMultipWheelNum";
    static constexpr int kTierCount = 3;
    /// The copies of one prize that a weight may ask for; a table's weights are hundreds at most, and one
    /// past this is damage.
    static constexpr int kMostWeight = 10'000;

    static LottoManager* getInstance();

    LottoManager();
    /// For tests: tiers from rows of the table's form.
    explicit LottoManager(const std::vector<LottoConfigInfo>& rows);

    /// The reward of one card of the tier. The empty reward for a tier without prizes.
    LottoRewardInfo getRewardInfo(const std::string& tier);
    /// The card's reward has been handed out: the next card of the tier draws afresh.
    static void setResultInvalid(const std::string& tier);

    LottoStoreType getLottoStoreType() const { return m_storeType; }
    void setLottoStoreType(LottoStoreType type) { m_storeType = type; }
    /// The pack (0 to 2) of the lotto purchase under way; -1 when none.
    int getProductID() const { return m_productIndex; }
    void setProductID(int index) { m_productIndex = index; }

    const std::map<std::string, LottoConfig>& getLottoConfigMap() const { return m_configs; }
    /// The tier's prizes, each as often as its weight says.
    const std::vector<LottoRewardInfo>& weightedRewards(const std::string& tier) const;

    // The prize table's texts of a tier. One without configuration gives what its column's last words say.

    std::string getLottoCoins(const std::string& tier) const;
    std::string getLottoDiamonds(const std::string& tier) const;
    std::string getLottoRespinTime(const std::string& tier) const;
    std::string getLottoDoubleExpTime(const std::string& tier) const;
    int getLottoMultiWheelTimes(const std::string& tier) const;
    std::string getLottoCopperTickets(const std::string& tier) const;
    std::string getLottoSilverTickets(const std::string& tier) const;
    std::string getLottoGoldenTickets(const std::string& tier) const;
    std::string getLottoJackpot(const std::string& tier) const;

    // The cards held, by tier.

    static const char* tierName(LottoStoreType type);
    static std::string resultKey(const std::string& tier);
    /// The cards held of a tier; a damaged count below none holds none.
    static int cardCount(LottoStoreType type);
    /// `held` with `more` cards added or taken, within what the record's count holds: no prize or pack wraps
    /// it round.
    static int cardsAfter(int held, std::int64_t more);
    /// The marks of the cards held of every tier, with `more` cards of `type` added: stored together, so that
    /// a tier that a settings file lost is not counted again from the first start's gift.
    static std::vector<RewardMarks::Mark> cardCountsWith(LottoStoreType type, int more);

private:
    void loadLottoConfigInfo(const std::vector<LottoConfigInfo>& rows);
    const LottoConfig* configOf(const std::string& tier) const;
    /// -1 when the weighted list has no entry like it.
    int lastPositionOf(const std::string& tier, const LottoRewardInfo& reward) const;

    std::map<std::string, std::vector<LottoRewardInfo>> m_weightedRewards;
    std::map<std::string, LottoConfig> m_configs;
    LottoStoreType m_storeType = LottoStoreType::None;
    int m_productIndex = -1;
};
