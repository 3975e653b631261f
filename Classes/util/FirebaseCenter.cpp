/*
 * Keeps A/B-test values in a map, where a later value replaces an earlier one, and passes push
 * tokens on through FeatureCalls.
 */
#include "util/FirebaseCenter.h"

#include "engine/core/Registry.h"
#include "util/FeatureCalls.h"

FirebaseCenter* FirebaseCenter::SharedFirebaseCenter() {
    return &engine::Registry::get<FirebaseCenter>();
}

void FirebaseCenter::setABTestRemoteConfig(const std::string& key, const std::string& value) {
    m_remoteConfig[key] = value;
}

std::string FirebaseCenter::getABTestRemoteConfigValue(const std::string& key) const {
    const auto entry = m_remoteConfig.find(key);
    return entry == m_remoteConfig.end() ? std::string() : entry->second;
}

void FirebaseCenter::sendFireBaseToken(const std::string& token) {
    // While sendPushToken is unfilled, ask does nothing and the token is dropped.
    FeatureCalls::ask(FeatureCalls::shared().sendPushToken, token);
}
