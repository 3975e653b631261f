#pragma once

#include <map>
#include <string>

/// Gathers the steps of a player's journey as pairs of texts, and sends them as one report when it ends.
class SendInfo2Server {
public:
    /// What happens after the player runs out of coins.
    static constexpr const char* kNoCoin = "nocoin";

    /// Keeps the pair until the next `sendInfo` of the type; a key that is stored again has the later value.
    void toJsonByType(const std::string& type, const std::string& key, std::string value);
    void sendInfo(const std::string& type);
    /// A report without pairs, which leaves the gathered ones alone.
    void sendInfoByType(const std::string& type) const;

private:
    std::map<std::string, std::map<std::string, std::string>> m_pendingPairs;
};
