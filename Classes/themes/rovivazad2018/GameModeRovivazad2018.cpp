#include "themes/rovivazad2018/GameModeRovivazad2018.h"

#include "engine/io/Settings.h"
#include "lines/GameLineLogic.h"
#include "state/Config.h"

#include <utility>

namespace {

// The reels keep turning while the sled crosses them.
constexpr int kSledRunTimes = 20;
constexpr int kSledMaxEffectRunTimes = 30;
constexpr int kRunTimes = 2;
constexpr int kMaxEffectRunTimes = 25;

} // namespace

GameModeRovivazad2018::GameModeRovivazad2018()
    : m_storedText(engine::Settings::shared().getString(kWildDataKey)) {
    const int reels = Config::SharedConfig()->getReelColumnNum();
    rules().readWildData(m_storedText, reels > 0 ? reels : kMaxReels);
}

void GameModeRovivazad2018::operatNextSpinInfo() {
    GameModeWith::operatNextSpinInfo();
    writeWildData();
    const bool sled = !rules().getVecSantaClausWildPos().empty();
    const int runTimes = sled ? kSledRunTimes : kRunTimes;
    const int maxEffectRunTimes = sled ? kSledMaxEffectRunTimes : kMaxEffectRunTimes;
    Config& config = *Config::SharedConfig();
    if (config.getNormalRunTimes() == runTimes && config.getMaxEffectRunTimes() == maxEffectRunTimes) {
        return;
    }
    config.setNormalRunTimes(runTimes);
    config.setMaxEffectRunTimes(maxEffectRunTimes);
    // The reels' runs were measured with the last spin's rounds: this spin's are measured again.
    GameLineLogic::SharedLineInfo()->setReelLenght();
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
    // Only this machine writes its wilds to the store, so the text last read or written there is what the
    // store holds: a spin whose wilds stay as they were, most often none, writes nothing.
    if (std::string text = rules().wildDataText(); text != m_storedText) {
        engine::Settings::shared().setString(kWildDataKey, text);
        m_storedText = std::move(text);
    }
}
