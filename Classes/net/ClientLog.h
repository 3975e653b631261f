#pragma once

// The records that the game reports to its servers. Each fixes its keys, their order and their JSON types,
// and knows nothing of addresses or replies.

#include <cstdint>
#include <string>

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
    std::string version;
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
