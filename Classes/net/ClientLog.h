#pragma once

// The records that the game reports to its servers. Each fixes its keys, their order and their JSON types,
// and knows nothing of addresses or replies.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

/// What the servers call this game.
inline constexpr const char* kProductName = "SlotOrchard";

/// What every record begins with.
struct ClientLog {
    std::string udid;
    std::string type;
};

/// The login and logout report.
struct UserInfo : ClientLog {
    UserInfo(std::string udid, std::string appVersion)
        : ClientLog{std::move(udid), "userinfo"}, version(std::move(appVersion)) {}
    std::string toJson() const;

    int level = 1;
    std::string coin = "0";
    int64_t diamond = 0;
    int iapCount = 0;
    int iapTotal = 0; ///< Cents.
    int spins = 0;
    std::string trigger = "login";
    std::string version;
    std::string facebookid; ///< Written only when it is not empty.
};

/// The stored user values were found out of range.
struct ErrorInfo : ClientLog {
    explicit ErrorInfo(std::string udid) : ClientLog{std::move(udid), "error"} {}
    std::string toJson() const;

    std::string errorPos;
    std::string version = "1.0.0";
    std::string errorData;
};

/// The push token.
struct FireBaseInfo : ClientLog {
    FireBaseInfo(std::string udid, std::string appVersion)
        : ClientLog{std::move(udid), "firebaseinfo"}, clientVersion(std::move(appVersion)) {}
    std::string toJson() const;

    std::string clientVersion;
    std::string token;
};

/// The questionnaire's answers. Unless `ok` is "1", only `ok` and `activate` are written.
struct QuestionInfo : ClientLog {
    explicit QuestionInfo(std::string udid) : ClientLog{std::move(udid), "invest"} {}
    std::string toJson() const;

    std::string ok = "1";
    int star = 5;
    std::string lucky = "Yes";
    std::string bestGame = "Vedudadora";    // key-literal: a sample
    std::string luckiesGame = "Vedudadora"; // key-literal: a sample
    std::string rate = "Rate";
    int level = 1;
    std::string coin = "300000";
    int activate = 0;
};

/// The daily bonus was collected.
struct DailyInfo : ClientLog {
    explicit DailyInfo(std::string udid) : ClientLog{std::move(udid), "dailybonus"} {}
    std::string toJson() const;

    int days = 0;
    int spins = 0;
    int coin = 0;
    int diamond = 0;
};

/// The hourly bonus was collected.
struct CollectInfo : ClientLog {
    explicit CollectInfo(std::string udid) : ClientLog{std::move(udid), "hourbonus"} {}
    std::string toJson() const;

    std::string coin = "0";
};

/// One visit to a machine.
struct SpinInfo : ClientLog {
    explicit SpinInfo(std::string udid) : ClientLog{std::move(udid), "spininfo"} {}
    std::string toJson() const;

    std::string game = "vir777";
    int level = 0;
    int spins = 0;
    std::string bets = "0";
    std::string wins = "0";
    float odds = 0;
};

/// Where the multiplier wheel stopped.
struct RotaryInfo : ClientLog {
    explicit RotaryInfo(std::string udid) : ClientLog{std::move(udid), "rotary"} {}
    std::string toJson() const;

    std::string result;
    std::string resultNum;
};

/// A lotto draw.
struct LottoReward : ClientLog {
    LottoReward(std::string udid, std::string appVersion)
        : ClientLog{std::move(udid), "lottoreward"}, version(std::move(appVersion)) {}
    std::string toJson() const;

    int level = 0;
    std::string coin = "0";
    int64_t diamond = 0;
    std::string version;
    std::string lotto;
    std::string reward;
    std::string num = "0";
};

/// A turn of the bonus wheel.
struct TurnTableInfo : ClientLog {
    explicit TurnTableInfo(std::string udid) : ClientLog{std::move(udid), "roulette"} {}
    std::string toJson() const;

    int spins = 0;
    int star = 0;
    std::string winCoin = "0";
    std::string winDiamond = "0";
    std::string winSpin = "0";
    std::string winStar = "0";
    int payDiamond = 0;
};

/// What followed running out of coins, as one record.
struct CoinNotEnough : ClientLog {
    explicit CoinNotEnough(std::string udid) : ClientLog{std::move(udid), "nocoin"} {}
    std::string toJson() const;

    int level = 0;
    std::string game;
    int64_t bet = 0;
    std::string dialog;
    std::string GOBW;
    int64_t BWS = 0;
    std::string video;
    std::string sale;
    int Snum = 0;
    std::string FP;
    int64_t FPnum = 0;
    std::vector<std::pair<std::string, int64_t>> counts; ///< By kind.
};

/// The older purchase report.
struct IapInfo : ClientLog {
    explicit IapInfo(std::string udid) : ClientLog{std::move(udid), "iap"} {}
    std::string toJson() const;

    std::string productId;
    int price = 0;
    std::string coinValue = "0";
    std::string diamondValue = "0";
    std::string coin = "0";
    int64_t diamond = 0;
    int level = 1;
};

/// The device's side of a purchase record. The three ids are written only when they are not empty.
struct ClientInfo : ClientLog {
    explicit ClientInfo(std::string udid) : ClientLog{std::move(udid), "clientinfo"} {}
    std::string toJson() const;

    int revenue = 0; ///< Whole dollars.
    std::string currency;
    std::string environment = "production";
    std::string idfa;
    std::string android_id;
    std::string gps_adid;
};

/// The purchase record.
struct IapVerify : ClientLog {
    explicit IapVerify(std::string udid) : ClientLog{std::move(udid), "ipadverify"} {}
    /// Adds where the player is, and also tells the host's analytics of the purchase.
    std::string toJson(const ClientInfo& client) const;

    std::string buyType;
    std::string productId;
    std::string receipt;
    std::string signature;
    std::string transactionId;
    int price = 0; ///< Cents.
    std::string coinValue = "0";
    std::string diamondValue = "0";
    std::string coin = "0"; ///< Both balances are those before the grant.
    int64_t diamond = 0;
    int level = 1;
};

/// The cloud-save record. The misspelt names are the server's.
struct UploadData : ClientLog {
    explicit UploadData(std::string udid) : ClientLog{std::move(udid), "uploaddata"} {}
    std::string toJson() const;

    std::string uuid; ///< The save-game id.
    std::string version = "1.0.0";
    std::string coin = "0";
    std::string savetime = "0";
    std::string gameType;
    bool hasPurchase = false;
    int reliefFundsTimes = 0;
    int64_t diamond = 0;
    int level = 1;
    int64_t experience = 0;
    int vipLevle = 0;
    int vipPonits = 0;
    int64_t doubleTimeExp = 0;
    int64_t respinTime = 0;
    int multipWheel = 0;
    int goldCard = 0;
    int silverCard = 0;
    int copperCard = 0;
};

/// A local and a remote save, each as the JSON text of an UploadData.
struct SaveDataInfo : ClientLog {
    explicit SaveDataInfo(std::string udid) : ClientLog{std::move(udid), "uploaddata"} {}
    std::string toJson() const;

    std::string dataType;
    std::string localData = "{}";
    std::string remoteData = "{}";
};

/// The inbox's requests: fetching mail, and marking it read.
struct InboxInfo : ClientLog {
    InboxInfo(std::string udid, std::string appVersion)
        : ClientLog{std::move(udid), "inboxinfo"}, clientVersion(std::move(appVersion)) {}
    std::string toJson() const;
    std::string toJsonRead(const std::vector<int64_t>& mailIds) const;

    std::string clientVersion;
};
