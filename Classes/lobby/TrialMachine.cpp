/*
 * Looks up the trial machine's picture and time left by level key, and starts the passes. The key
 * is the common link: it names the picture file, the setting that records the picture, and the
 * stored pass time.
 */
#include "lobby/TrialMachine.h"

#include "engine/scene/Sprite.h"
#include "lobby/LobbyServices.h"
#include "state/LevelInfoManager.h"
#include "util/BaseUtil.h"
#include "util/GlobalSchedule.h"

#include <fmt/format.h>

namespace TrialMachine {

bool hasPicture() {
    const std::string& name = LevelInfoManager::SharedLevelInfoManager()->sOneTimePassLevelName;
    // The setting's key is the picture's name without ".png".
    return !name.empty() && lobby::settings().getBool(fmt::format("experience_{}", name));
}

std::string pictureOf(const std::string& levelKey) {
    return fmt::format("experience_{}.png", levelKey);
}

void showPicture(engine::Sprite* sprite, const std::string& levelKey) {
    // An empty key would ask for "experience_.png".
    if (sprite && !levelKey.empty()) {
        sprite->setTexture(pictureOf(levelKey));
    }
}

std::string timeLeft(const std::string& levelKey) {
    return BaseUtil::getFormatLeftTime(DataCenter::getLeftOneTimePassTime(levelKey));
}

void startPasses() {
    GlobalSchedule::resume(GlobalSchedule::Timer::TimedMachines);
    for (const std::string& levelKey : LevelInfoManager::SharedLevelInfoManager()->getDynamicLevelInfo()) {
        DataCenter::setOneTimesPassTime(levelKey);
        // Overwritten on each pass of the loop; with nothing offered, the former name stays.
        lobby::gameState().lobby.trialMachineName = levelKey;
    }
}

} // namespace TrialMachine
