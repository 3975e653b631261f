#pragma once

#include <map>
#include <string>

/// Receives the host's push token, which it reports to the API server, and its A/B-test values, which it
/// keeps for this run.
class FirebaseCenter {
public:
    static FirebaseCenter* SharedFirebaseCenter();

    void setABTestRemoteConfig(const std::string& key, const std::string& value);
    /// Empty for a key that was never set.
    std::string getABTestRemoteConfigValue(const std::string& key) const;

    /// One signed post for each delivery. The token is neither stored nor logged.
    void sendFireBaseToken(const std::string& token);

private:
    std::map<std::string, std::string> m_remoteConfig;
};
