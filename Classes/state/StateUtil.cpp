/*
 * Assembles a small JSON event from the device and the current level, and derives a resource
 * folder from the level key; both work from the shared state at the moment of the call and keep
 * none of their own.
 */
#include "state/StateUtil.h"

#include "engine/io/Files.h"
#include "engine/io/Json.h"
#include "state/DataCenter.h"
#include "state/LevelInfoManager.h"
#include "util/FeatureCalls.h"
#include "util/JniGameForAndroidNS.h"
#include "util/StringUtil.h"

void StateUtil::sendSimpleInfo(const std::string& type, const std::string& value, const std::string& game) {
    const bool isRating = StringUtil::contains(type, "Rate");
    if (!isRating && type != "try" && type != "delete") {
        return;
    }
    auto event = engine::Json::object({{"udid", JniGameForAndroidNS::getDeviceUuid()}, {"type", type}});
    // Only a "delete" event carries `value`; for a "try" or a rating it is dropped.
    if (type == "delete") {
        event.set("delete", value);
    }
    event.set("version", JniGameForAndroidNS::getVersionName());
    if (!isRating) {
        event.set("game", game);
    }
    event.set("level", std::to_string(DataCenter::SharedDataCenter()->getCurrLevelIdx()));
    FeatureCalls::ask(FeatureCalls::shared().report, event.dump());
}

std::string StateUtil::getLevelPath() {
    const std::string& key = DataCenter::SharedDataCenter()->getcurrLevelCvsName();
    const auto& lobby = LevelInfoManager::SharedLevelInfoManager()->getLevelInfo(0);
    // The size check keeps a row without a second cell from being read past its end; such a
    // machine counts as downloaded, so its path starts at the writable folder.
    const bool shipped = lobby.size() > 1 && lobby[1] == key;
    return (shipped ? "" : engine::Files::shared().writablePath()) + "Level_" + key;
}
