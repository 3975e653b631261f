#include "themes/rovivazad2018/GameModeRovivazad2018.h"

#include "engine/io/Settings.h"
#include "state/Config.h"

namespace {

// The reels keep turning while the sled crosses them.
constexpr int kSledRunTimes = 20;
constexpr int kSledMaxEffectRunTimes = 30;
constexpr int kRunTimes = 2;
constexpr int kMaxEffectRunTimes = 25;

} // namespace

GameModeRovivazad2018::GameModeRovivazad2018() {
    rules().readWildData(engine::Settings::shared().getString(kWildDataKey));
}

void GameModeRovivazad2018::operatNextSpinInfo() {
    GameModeWith::operatNextSpinInfo();
    writeWildData();
    const bool sled = !rules().getVecSantaClausWildPos().empty();
    Config& config = *Config::SharedConfig();
    config.setNormalRunTimes(sled ? kSledRunTimes : kRunTimes);
    config.setMaxEffectRunTimes(sled ? kSledMaxEffectRunTimes : kMaxEffectRunTimes);
}

void GameModeRovivazad2018::setNowSpinEffect() {
    GameModeWith::setNowSpinEffect();
    m_scatterPos = rules().getScatters();
}

void GameModeRovivazad2018::removeAllWild() {
    rules().removeAllWild();
    writeWildData();
}

void GameModeRovivazad2018::writeWildData() const {
    engine::Settings& store = engine::Settings::shared();
    // The store leaves a value that it already holds as it stands; no wilds make no entry.
    if (const std::string text = rules().wildDataText(); !text.empty() || store.has(kWildDataKey)) {
        store.setString(kWildDataKey, text);
    }
}
