/*
 * Toggles and saves the overlay switch when the phrase and both sound settings agree, and hands
 * out the registered layer only while the switch is on.
 */
#include "devtools/ShowLogDataManager.h"

#include "devtools/ShowLogLayer.h"
#include "engine/core/Registry.h"
#include "engine/io/Settings.h"
#include "util/AppSettings.h"
#include "util/SoundEffectControl.h"

namespace {

bool opensOverlay(const std::string& phrase) {
    const engine::Settings& settings = engine::Settings::shared();
    return !phrase.empty() && phrase == AppSettings::current().overlayPhrase &&
           settings.getBool(SoundEffectControl::kEffectsOffKey) &&
           !settings.getBool(SoundEffectControl::kMusicOffKey);
}

} // namespace

ShowLogDataManager* ShowLogDataManager::getInstance() {
    return &engine::Registry::get<ShowLogDataManager>();
}

ShowLogDataManager::ShowLogDataManager() : m_isShown(engine::Settings::shared().getBool(kShownKey)) {}

// Defined here, where ShowLogLayer is a complete type for the weak pointer.
ShowLogDataManager::~ShowLogDataManager() = default;

void ShowLogDataManager::setIsShowLog(const std::string& phrase) {
    if (opensOverlay(phrase)) {
        m_isShown = !m_isShown;
        engine::Settings::shared().setBool(kShownKey, m_isShown);
        engine::Settings::shared().flush();
    }
    // Tested after every call, whether or not the phrase matched.
    if (!m_isShown && m_layer) {
        // The pointer is cleared before the removal, so nothing that runs during it can reach the
        // layer through the manager.
        std::exchange(m_layer, nullptr)->removeFromParent();
    }
}

ShowLogLayer* ShowLogDataManager::liveLayer() const {
    return m_isShown ? m_layer.get() : nullptr;
}

void ShowLogDataManager::setLiveLayer(ShowLogLayer* layer) {
    m_layer = layer;
}
